#pragma once
// The organisation's data: eleven edits filled from the application state and copied back
// into it when the dialog is closed with Ok.

#include "core/stav.h"

#include <QDialog>

#include <memory>

namespace Ui {
class Tnastav_sub;
}

class Tnastav_sub : public QDialog {
    Q_OBJECT

public:
    Tnastav_sub(stav::TStav &stav, QWidget *parent = nullptr);
    ~Tnastav_sub() override;

    // Copies the eleven texts into the state, then closes with Ok.
    void accept() override;

protected:
    // Neither button is the default or the cancel button: Enter presses only a button that has
    // the focus, Esc nothing.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Ed_NazevChange();

    std::unique_ptr<Ui::Tnastav_sub> ui_;
    stav::TStav &stav_;
};
