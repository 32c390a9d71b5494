#pragma once
// The record dialog: one cash-book entry to enter or correct, checked when the user confirms,
// with the code lists and the accounting-entry breakdown at hand.

#include "datastore/databaze.h"

#include <QDialog>

#include <array>
#include <memory>
#include <string>

namespace Ui {
class Teditace;
}
namespace stav {
class TStav;
}
class QLineEdit;
class TCastkaEdit;

class Teditace : public QDialog {
    Q_OBJECT

public:
    // Placed where the previous record dialog of the run was closed.
    Teditace(stav::TStav &stav, QWidget *parent);
    ~Teditace() override;

    // The command's presets: every field of the entry but its Id.
    void NastavZaznam(const databaze::TZazn &z);
    // The entry as the dialog holds it; Id 0.
    databaze::TZazn Zaznam() const;
    // The number is generated: it cannot be typed, shows grey and is left out by Tab.
    void NastavCisloJenProCteni();
    // The number the dialog starts with (empty for a new record); a typed number that
    // differs from it must be free.
    void NastavPuvodniCisloDokladu(const std::string &cislo) { PuvodniCisloDokladu = cislo; }

    // Confirms only when the entry passes every check.
    void accept() override;
    // Every close remembers the dialog's position for the next one.
    void done(int vysledek) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    bool FormCloseQuery();
    // The first amount edit whose text is no amount it can take; nullptr when both are.
    TCastkaEdit *NeprijataCastka() const;
    void Akce_CiselnikExecute();
    void Akce_DialogUPExecute();
    void SB_UctovaciPredpisClick();
    void VyberZCiselniku(int cislo);

    std::unique_ptr<Ui::Teditace> ui_;
    stav::TStav &stav_;
    std::string PuvodniCisloDokladu;
    // The four edits with a code list and their buttons, by code-list number.
    std::array<QLineEdit *, 4> editySCiselnikem_;
};
