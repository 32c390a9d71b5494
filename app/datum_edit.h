#pragma once
// A date edit that types as a desktop user expects: a click into the date selects the part
// under the mouse, so that typed digits replace it; a date typed as it is written ("5. 1.
// 2026", "05.01.2026") goes part by part, a separator ending a day or a month of one digit
// and never skipping a part; a typed day that does not exist (29.02.2025) stays as typed and
// shows red instead of silently becoming another day; on request a two-digit year reads as a
// year of a hundred-year window. Formats of day, month (number or name) and year only.

#include <QDateEdit>

#include <optional>
#include <vector>

class TDatumEdit : public QDateEdit {
    Q_OBJECT

public:
    explicit TDatumEdit(QWidget *parent = nullptr);

    // A year of one or two digits typed into the year part reads, when the edit is left or
    // Enter pressed, as the year from prvniRok to prvniRok + 99 that ends in those digits.
    void NastavDvoucifernyRok(int prvniRok);
    // False while the text holds a day that does not exist; date() then still gives the last
    // day typed that did.
    bool DatumExistuje() const;

protected:
    QValidator::State validate(QString &text, int &pos) const override;
    void fixup(QString &text) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One part of the text: 'd', 'M' or 'y', where it starts, its text and its number (0 while
    // it has none).
    struct TCast {
        QChar Druh;
        qsizetype Od = 0;
        QString Text;
        int Hodnota = 0;
    };
    std::optional<std::vector<TCast>> Casti(const QString &text) const;
    bool Neexistuje(const QString &text) const;
    // The text with a year of one or two digits written in full; otherwise the text as it is.
    QString CelyRok(const QString &text) const;
    void DoplnRok();
    // The part that holds the selection or the cursor.
    std::optional<std::size_t> CastUKurzoru() const;
    void DoplnCast();
    // Selects the part Posun parts after the one at the cursor; false when there is none.
    bool VyberCast(std::size_t posun);
    void DalsiCast();
    void VyberCastPodKurzorem();
    void Obarvi();

    int prvniRok_ = 0;   // 0: years of two digits are not read
    // A part that typing has just moved to (a full part, or a separator), nothing typed in it
    // yet: a separator typed now belongs to the part before.
    bool novaCast_ = false;
};
