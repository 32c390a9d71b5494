#pragma once
// The program settings: document numbering, currency, report language, page size, default date
// of a new record, accounting entries, printing and the window's geometry. Filled from
// a copy of the application state; Ok copies them into that copy, which the caller takes back
// with Vysledek().

#include "core/stav.h"

#include <QDialog>

#include <memory>

namespace Ui {
class Tnastav_programu;
}
class QButtonGroup;

class Tnastav_programu : public QDialog {
    Q_OBJECT

public:
    Tnastav_programu(const stav::TStav &stav, QWidget *parent = nullptr);
    ~Tnastav_programu() override;

    // Runs the prefix check; when it passes, copies the values into the dialog's state and
    // closes with Ok.
    void accept() override;
    // The state with the confirmed settings.
    const stav::TStav &Vysledek() const { return stav_; }

private:
    void FormCreate();
    void NactiZeStavu();
    void RB_AutoJednaRadaClick();
    void Ed_JednotkaMenyChange();
    void RG_VychoziDatumSelectionChanged();
    void CBox_FormatDatumuSelect();
    bool FormCloseQuery();

    std::unique_ptr<Ui::Tnastav_programu> ui_;
    stav::TStav stav_;
    QButtonGroup *rezim_;
    QButtonGroup *vychoziDatum_;
    QButtonGroup *pocetDokladu_;
};
