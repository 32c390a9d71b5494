#pragma once
// The program settings: document numbering, currency, report language, page size, default date
// of a new record, accounting entries, printing and the window's geometry. Filled from the
// application state and copied back into it when the dialog is closed with Ok.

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
    Tnastav_programu(stav::TStav &stav, QWidget *parent = nullptr);
    ~Tnastav_programu() override;

    // Runs the prefix check; when it passes, copies the values into the state and closes with Ok.
    void accept() override;

private:
    void FormCreate();
    void NactiZeStavu();
    void RB_AutoJednaRadaClick();
    void Ed_JednotkaMenyChange();
    void RG_VychoziDatumSelectionChanged();
    void CBox_FormatDatumuSelect();
    bool FormCloseQuery();

    std::unique_ptr<Ui::Tnastav_programu> ui_;
    stav::TStav &stav_;
    QButtonGroup *rezim_;
    QButtonGroup *vychoziDatum_;
    QButtonGroup *pocetDokladu_;
};
