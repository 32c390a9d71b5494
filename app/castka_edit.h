#pragma once
// A decimal spin edit for amounts: two decimals written with the program's decimal separator
// and no thousands separator, right-aligned, no negative values. Typing takes an amount as
// people write it (TCisloEdit).

#include "common/qt/cislo_edit.h"

class TCastkaEdit : public TCisloEdit {
    Q_OBJECT

public:
    explicit TCastkaEdit(QWidget *parent = nullptr);

protected:
    QString textFromValue(double value) const override;
};
