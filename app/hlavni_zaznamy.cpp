// The main window's record commands (new, edit, delete) with the document numbering, and the
// code-list editor command.
#include "hlavni_f.h"
#include "ui_hlavni_f.h"

#include "aplikace.h"
#include "ciselnik_f.h"
#include "editace_f.h"
#include "mrizka_sgrid.h"

#include "app/core/ciselniky.h"
#include "app/core/cislovani.h"
#include "common/qt/prevody.h"
#include "common/qt/zpravy.h"
#include "datastore/databaze.h"
#include "platform/hodiny.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

using funkce::Q;

void VycerpanaRada()
{
    funkce::Upozorneni(QStringLiteral("Chyba"),
                       QStringLiteral("Číselná řada dokladů je vyčerpána. Další doklad nelze "
                                      "v tomto období očíslovat automaticky."));
}

// Shows the record dialog over the entry; true, with the entry read back, when confirmed.
bool UpravZaznam(stav::TStav &stav, QWidget *vlastnik, const QString &titulek,
                 databaze::TZazn &zaznam, const std::string &puvodniCislo)
{
    Teditace editace(stav, vlastnik);
    editace.setWindowTitle(titulek);
    if (stav.RezimVkladaniCislaDokladu != cislovani::Rucne)
        editace.NastavCisloJenProCteni();
    editace.NastavZaznam(zaznam);
    editace.NastavPuvodniCisloDokladu(puvodniCislo);
    if (editace.exec() != QDialog::Accepted)
        return false;
    zaznam = editace.Zaznam();
    return true;
}

} // namespace

void Thlavni::Akce_NovyZaznamExecute()
{
    databaze::TZazn zaznam;
    zaznam.Datum = Stav.VychoziDatum == 1 ? Stav.DatumPoslednihoZaznamu : platform::Dnes();
    databaze::TZazn ulozeny;
    bool znovu = false;   // the dialog opens again with what was typed
    for (;;) {
        // A generated number is taken afresh each time the dialog opens; a typed one stays.
        // Opened again, the entry keeps its number when no fresh one can be read.
        if (Stav.RezimVkladaniCislaDokladu != cislovani::Rucne) {
            std::optional<std::string> cislo;
            try {
                cislo = cislovani::CisloNovehoZaznamu(Stav);
            } catch (const std::exception &e) {
                if (!znovu)
                    throw;
                aplikace::ZobrazChybu(e);
                cislo = zaznam.CisloDokladu;
            }
            if (!cislo) {
                VycerpanaRada();
                return;
            }
            zaznam.CisloDokladu = *cislo;
        }
        if (!UpravZaznam(Stav, this, QStringLiteral("Nový záznam"), zaznam, {}))
            return;

        // A failed insert shows its error and opens the dialog again with what was typed.
        try {
            const auto cislo = cislovani::CisloKUlozeni(Stav, zaznam);
            if (!cislo) {
                VycerpanaRada();
                znovu = true;
                continue;
            }
            ulozeny = zaznam;
            ulozeny.CisloDokladu = *cislo;
            ulozeny.Id = databaze::VlozZaznam(SouborDatabaze(), ulozeny);
        } catch (const std::exception &e) {
            aplikace::ZobrazChybu(e);
            znovu = true;
            continue;
        }
        if (ulozeny.Id == 0) {
            funkce::Upozorneni(QStringLiteral("Chyba"),
                               QStringLiteral("Nový záznam se nepodařilo založit!"));
            return;
        }
        break;
    }

    QCoreApplication::processEvents();
    ++Stav.PocetZaznamu;
    if (mrizka_->RowCount() - mrizka_->FixedRows() < Stav.StrankaLimit()) {
        PridejRadek(ulozeny);
        // The first records of an empty period are on its first page.
        Stav.AktualniStrana = std::max(Stav.AktualniStrana, 1);
        AktualizujPocitadla();
    } else {
        ui_->Akce_NaKonec->setEnabled(true);
        Akce_NaKonecExecute();
    }
    if (Stav.VychoziDatum == 1)
        Stav.DatumPoslednihoZaznamu = ulozeny.Datum;
    ui_->SGrid->setCurrentCell(ui_->SGrid->rowCount() - 1, std::max(ui_->SGrid->currentColumn(), 1));
    AktualizujSoucty();
}

void Thlavni::Akce_OpravaZaznamuExecute()
{
    const int radek = mrizka_->Row();
    const std::optional<databaze::TZazn> vybrany = VybranyZaznam();
    if (!vybrany) {
        funkce::Informace(
            QStringLiteral("Není dostupná identifikace záznamu. Záznam nelze opravit."));
        return;
    }
    // A stored date that is no calendar date ends the command before the dialog.
    funkce::PlatneDatum(vybrany->Datum);
    databaze::TZazn zaznam = *vybrany;
    const std::string puvodniCislo = zaznam.CisloDokladu;
    const bool rucne = Stav.RezimVkladaniCislaDokladu == cislovani::Rucne;

    std::int32_t opraveno = 0;
    for (;;) {
        if (!UpravZaznam(Stav, this, QStringLiteral("Oprava záznamu"), zaznam, puvodniCislo))
            return;
        // Confirmed without a change: there is nothing to write.
        zaznam.Id = vybrany->Id;
        if (zaznam == *vybrany)
            return;
        // A failed update shows its error and opens the dialog again with what was typed.
        try {
            opraveno = rucne && zaznam.CisloDokladu != puvodniCislo
                           ? databaze::OpravZaznamSCislem(SouborDatabaze(), zaznam, vybrany->Id)
                           : databaze::OpravZaznam(SouborDatabaze(), zaznam, vybrany->Id);
        } catch (const std::exception &e) {
            aplikace::ZobrazChybu(e);
            continue;
        }
        break;
    }
    if (opraveno != 1) {
        funkce::Upozorneni(QStringLiteral("Chyba"), QStringLiteral("Záznam se nepodařilo uložit!"));
        return;
    }
    QCoreApplication::processEvents();
    // The record as stored: the number changes only when typed in manual numbering.
    zaznam.Id = vybrany->Id;
    if (!rucne)
        zaznam.CisloDokladu = puvodniCislo;
    PrepisRadek(radek, zaznam);
    AktualizujSoucty();
}

void Thlavni::Akce_SmazatZaznamExecute()
{
    const int radek = mrizka_->Row();
    const std::optional<databaze::TZazn> vybrany = VybranyZaznam();
    if (!vybrany) {
        funkce::Informace(
            QStringLiteral("Není dostupná identifikace záznamu. Záznam nelze smazat."));
        return;
    }
    if (funkce::Dotaz(QStringLiteral("Varování"),
                      QStringLiteral("Opravdu chcete odstranit záznam \"%1\" ?")
                          .arg(Q(vybrany->CisloDokladu)),
                      2)
        != funkce::OdpovedAno)
        return;

    if (databaze::SmazZaznam(SouborDatabaze(), vybrany->Id) != 1) {
        funkce::Upozorneni(QStringLiteral("Chyba"), QStringLiteral("Záznam se nepodařilo smazat!"));
        return;
    }
    --Stav.PocetZaznamu;
    // The row now standing at the deleted one's place becomes the chosen one; the last row
    // when the deleted one was the last.
    int naMiste = radek - mrizka_->FixedRows();
    if (mrizka_->RowCount() > mrizka_->FixedRows() + 1) {
        OdeberRadek(radek);
    } else {
        NactiStranu(Stav.AktualniStrana > 1 ? Stav.AktualniStrana - 1 : 1);
        naMiste = ui_->SGrid->rowCount();
    }
    if (ui_->SGrid->rowCount() > 0)
        ui_->SGrid->setCurrentCell(std::min(naMiste, ui_->SGrid->rowCount() - 1),
                                  std::max(ui_->SGrid->currentColumn(), 1));
    AktualizujPocitadla();
    AktualizujSoucty();
}

void Thlavni::Akce_SpravaCiselnikuExecute()
{
    Tciselnik ciselnik(Stav.AdresarProgramu, ui_->Akce_SpravaCiselniku->text(), this);
    ciselnik.exec();
}
