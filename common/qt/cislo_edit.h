#pragma once
// A decimal spin edit that takes a number as people type it, whatever the locale: "," and "."
// both as the decimal separator, spaces and no-break spaces between groups of three digits
// ("1 234,50" pasted gives 1234.5). A key or a paste that would make the text no number of
// at most decimals() decimals within the range is refused, and a message says so, so that the
// rest of the typing cannot turn into another number unnoticed. A group still short of three
// digits ("12 50") is kept as typed when the edit loses the focus and on Enter: such a text is
// no acceptable input (hasAcceptableInput()), so the dialog refuses it once when the user
// confirms, and a cancel closes the dialog without a word.

#include <QDoubleSpinBox>
#include <QString>

class TCisloEdit : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit TCisloEdit(QWidget *parent = nullptr);

    // Shows a stored value as it is. One that the edit could not take (outside the range, more
    // decimals than decimals()) is shown whole, with every decimal it has, and is no acceptable
    // input (hasAcceptableInput()) until the user changes it; leaving the edit or pressing
    // Enter in it keeps it, so the dialog refuses it instead of taking the nearest number.
    void UkazHodnotu(double hodnota);
    // What the edit takes: the range, spaces between the digit groups, the decimals.
    QString ZpravaORozsahu() const;

protected:
    double valueFromText(const QString &text) const override;
    QValidator::State validate(QString &text, int &pos) const override;
    // A text without a digit (empty, a lone separator) becomes the minimum.
    void fixup(QString &text) const override;
    void showEvent(QShowEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool NedopsanaSkupina() const;
    // The text stays as it stands instead of becoming a number: a stored value the edit could
    // not take, a group still short of three digits.
    bool DrziText() const;
    void OhlasOdmitnuti();
    // The value with every decimal it has, at least decimals(), written as textFromValue()
    // writes numbers.
    QString TextJakJe(double hodnota) const;
    bool UkazujeUlozenyText() const;

    QString ulozenyText_;   // the stored value that the edit could not take; empty for none
};
