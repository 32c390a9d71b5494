#pragma once
// A date edit that types as a desktop user expects. It shows day, month and year as numbers
// with leading zeros, in the order and with the separators of the locale's short date. A click
// into the date, Home, End and the arrows Left and Right select a whole part, so that typed
// digits replace it; a date typed as it is written ("5. 1. 2026", "05.01.2026") goes part by
// part, a separator ending a day or a month of one digit and never skipping a part; a year of
// one or two digits reads as the year from 1941 to 2040 that ends in them. A text that holds
// no date the edit takes (a day that does not exist, a part left empty, a date out of range)
// stays as typed, red once every part is there, until the user corrects it: the edit never
// puts its last date back over it. Tab and Shift+Tab leave the edit from any part.

#include <QDateEdit>

#include <optional>
#include <vector>

class TDatumEdit : public QDateEdit {
    Q_OBJECT

public:
    explicit TDatumEdit(QWidget *parent = nullptr);

    // Writes a date typed in short (a day or a month of one digit, a year of two) in full, as
    // leaving the edit does; false while the text holds no date the edit takes. date() then
    // still gives the last one it did.
    bool DatumExistuje();

protected:
    QValidator::State validate(QString &text, int &pos) const override;
    void fixup(QString &text) const override;
    QDateTime dateTimeFromText(const QString &text) const override;
    QString textFromDateTime(const QDateTime &dateTime) const override;
    void stepBy(int steps) override;
    bool event(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One part of the text: 'd', 'M' or 'y', where it starts, its digits and their number.
    struct TCast {
        QChar Druh;
        qsizetype Od = 0;
        QString Text;
        int Hodnota = 0;
    };
    std::optional<std::vector<TCast>> Casti(const QString &text) const;
    // The date the text holds when the edit takes it: every part there, a calendar day, in
    // the edit's range.
    std::optional<QDate> Datum(const QString &text) const;
    // Every part typed in full: two digits of the day and the month, four of the year.
    bool Plny(const QString &text) const;
    // Every part typed, the year with one, two or four digits.
    bool Uplny(const QString &text) const;
    // The text is not yet, or not at all, a date the edit takes.
    bool Rozepsano() const;
    // A date typed in short written in full.
    void Dopln();
    // The part that holds the selection or the cursor.
    std::optional<std::size_t> CastUKurzoru() const;
    void DoplnCast();
    // Selects the part posun parts after the one at the cursor; false when there is none.
    bool VyberCast(int posun);
    void VyberCastCislo(std::size_t cislo);
    void VyberCastNa(qsizetype pozice);
    void DalsiCast();
    void Obarvi();

    // A part that typing has just moved to (a full part, or a separator), nothing typed in it
    // yet: a separator typed now belongs to the part before.
    bool novaCast_ = false;
    // Depth of the edit's own event handling: the user is at work in it.
    int obsluha_ = 0;
};
