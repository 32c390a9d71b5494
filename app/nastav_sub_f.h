#pragma once
// The organisation's data: eleven edits filled from a copy of the application state; Ok copies
// them into that copy, which the caller takes back with Vysledek().

#include "core/stav.h"

#include <QDialog>

#include <memory>

namespace Ui {
class Tnastav_sub;
}

class Tnastav_sub : public QDialog {
    Q_OBJECT

public:
    Tnastav_sub(const stav::TStav &stav, QWidget *parent = nullptr);
    ~Tnastav_sub() override;

    // Copies the eleven texts into the dialog's state, then closes with Ok.
    void accept() override;
    // The state with the confirmed texts.
    const stav::TStav &Vysledek() const { return stav_; }

protected:
    // Neither button is the default or the cancel button: Enter presses only a button that has
    // the focus, Esc nothing.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Ed_NazevChange();

    std::unique_ptr<Ui::Tnastav_sub> ui_;
    stav::TStav stav_;
};
