#pragma once
// A decimal spin edit for amounts: two decimals written with the program's decimal separator
// and no thousands separator, right-aligned, no negative values.

#include <QDoubleSpinBox>

class TCastkaEdit : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit TCastkaEdit(QWidget *parent = nullptr);

protected:
    QString textFromValue(double value) const override;
    double valueFromText(const QString &text) const override;
    QValidator::State validate(QString &text, int &pos) const override;
    void fixup(QString &text) const override;
};
