#pragma once
// The accounting-entry breakdown dialog: up to four accounts with their amounts, the running
// sum and its difference to the record's amount, built into the record's accounting entry.

#include <QDialog>

#include <array>
#include <memory>
#include <string>

namespace Ui {
class Tupdialog;
}
namespace stav {
class TStav;
}
class QLineEdit;
class TCastkaEdit;

class Tupdialog : public QDialog {
    Q_OBJECT

public:
    Tupdialog(const stav::TStav &stav, QWidget *parent);
    ~Tupdialog() override;

    // The record's amount (receipt plus expenditure) and the breakdown text; set before
    // showing.
    void NastavCelkovouCastku(double castka) { celkovaCastka_ = castka; }
    void NastavTextPredpisu(const std::string &text) { textPredpisu_ = text; }
    // The breakdown text, rebuilt when the user confirmed.
    const std::string &TextPredpisu() const { return textPredpisu_; }

    // Confirms only when the rows pass every check.
    void accept() override;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void FormActivate();
    void Ed_Castka1Change();
    void Tl_Cis1Click(int radek);
    bool FormCloseQuery();

    std::unique_ptr<Ui::Tupdialog> ui_;
    const stav::TStav &stav_;
    std::array<QLineEdit *, 4> ucty_;
    std::array<TCastkaEdit *, 4> castky_;
    double celkovaCastka_ = 0;
    std::string textPredpisu_;
    bool vyplneno_ = false;
    int sirkaNavrhu_ = 0;
};
