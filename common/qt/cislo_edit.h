#pragma once
// A decimal spin edit that takes a number as people type it, whatever the locale: "," and "."
// both as the decimal separator, spaces and no-break spaces between groups of three digits
// ("1 234,50" pasted gives 1234.5). A key or a paste that would make the text no number of
// at most decimals() decimals within the range is refused, and a message says so, so that the
// rest of the typing cannot turn into another number unnoticed. A group still short of three
// digits ("12 50") is refused with the same message when the number is to be taken: on Enter,
// which keeps the text for correcting, and when the edit loses the focus, which puts back the
// last number.

#include <QDoubleSpinBox>

class TCisloEdit : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit TCisloEdit(QWidget *parent = nullptr);

protected:
    double valueFromText(const QString &text) const override;
    QValidator::State validate(QString &text, int &pos) const override;
    // A text without a digit (empty, a lone separator) becomes the minimum.
    void fixup(QString &text) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool NedopsanaSkupina() const;
    void OhlasOdmitnuti();
};
