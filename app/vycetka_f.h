#pragma once
// The cash-count sheet: a count of notes and coins for each of twelve face values, their
// amounts and total, and the difference to an amount that the calling command transfers from
// the cash book. "Export" hands the count to the caller, who writes the cash-count XML; "Tisk"
// confirms it.

#include "core/vycetka.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Ui {
class Tvycetka;
}
class QLineEdit;
class QSpinBox;

class Tvycetka : public QDialog {
    Q_OBJECT

public:
    // Mena is the currency text, prenos the transferred amount, datum the day of the count.
    Tvycetka(const std::string &mena, std::int64_t prenos, const funkce::TDatum &datum,
             QWidget *parent = nullptr);
    ~Tvycetka() override;

    // The text field, shown whole however long (the limit of the .ui binds typing only), and
    // the captions of the transferred amount and of the text field.
    void NastavText(const std::string &text);
    void NastavPopiskuCastky(const QString &popiska);
    void NastavPopiskuTextu(const QString &popiska);

    // The counts with the transferred amount, the text field and the date as they stand.
    vycetka::TVycetka Vycetka() const;
    std::string Text() const;
    funkce::TDatum Datum() const;

    // Recomputes the amounts, the total and the difference (every count field's change).
    void SE_5000Change();
    void Tl_ResetClick();
    void Tl_ExportClick();

signals:
    // The count to export (a difference was confirmed) and the currency the sheet shows.
    void ExportPozadovan(const vycetka::TVycetka &vycetka, const std::string &mena);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int vysledek) override;

private:
    void FormShow();
    // Whether the sheet may close with OK: a difference asks first.
    bool FormCloseQuery();

    std::unique_ptr<Ui::Tvycetka> ui_;
    std::array<QSpinBox *, vycetka::PocetRadku> pocty_{};
    std::array<QLineEdit *, vycetka::PocetRadku> castky_{};
    std::int64_t prenos_ = 0;
};
