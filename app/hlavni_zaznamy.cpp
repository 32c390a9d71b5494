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
#include "platform/format.h"
#include "platform/hodiny.h"

#include <QCoreApplication>

namespace {

using funkce::Q;

// The text without the control characters and spaces at its ends.
std::string Orez(const std::string &s)
{
    const auto jeBily = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    std::size_t od = 0;
    std::size_t po = s.size();
    while (od < po && jeBily(s[od]))
        ++od;
    while (po > od && jeBily(s[po - 1]))
        --po;
    return s.substr(od, po - od);
}

std::string Castka(double x)
{
    return platform::FormatFloat("#,##0.00", x);
}

// Columns 2 to 9 of a grid row from the entry; the number only when asked to.
void ZapisRadek(databaze::TMrizka &mrizka, int radek, const databaze::TZazn &z, bool sCislem)
{
    mrizka.SetCell(2, radek, platform::FormatDateTime("yyyy-mm-dd", platform::TDatumCas(z.Datum)));
    if (sCislem)
        mrizka.SetCell(3, radek, z.CisloDokladu);
    mrizka.SetCell(4, radek, z.Popis);
    mrizka.SetCell(5, radek, z.Platce_prijemce);
    mrizka.SetCell(6, radek, z.Pzn_kod);
    mrizka.SetCell(7, radek, z.UctovaciPredpis);
    mrizka.SetCell(8, radek, Castka(z.Prijem));
    mrizka.SetCell(9, radek, Castka(z.Vydaj));
}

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

bool Thlavni::CisloDokladuObsazene(const std::string &cislo) const
{
    return cislovani::CisloDokladuObsazene(Stav, cislo);
}

std::int64_t Thlavni::VelikostSouboru(const std::string &soubor) const
{
    return ciselniky::VelikostSouboru(soubor);
}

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
        std::int32_t vlozeno = 0;
        try {
            const auto cislo = cislovani::CisloKUlozeni(Stav, zaznam);
            if (!cislo) {
                VycerpanaRada();
                znovu = true;
                continue;
            }
            ulozeny = zaznam;
            ulozeny.CisloDokladu = *cislo;
            vlozeno = databaze::VlozZaznam(SouborDatabaze(), ulozeny);
        } catch (const std::exception &e) {
            aplikace::ZobrazChybu(e);
            znovu = true;
            continue;
        }
        if (vlozeno != 1) {
            funkce::Upozorneni(QStringLiteral("Chyba"),
                               QStringLiteral("Nový záznam se nepodařilo založit!"));
            return;
        }
        break;
    }

    QCoreApplication::processEvents();
    ++Stav.PocetZaznamu;
    if (mrizka_->RowCount() - mrizka_->FixedRows() < Stav.StrankaLimit()) {
        const int radek = mrizka_->RowCount();
        mrizka_->SetRowCount(radek + 1);
        mrizka_->SetCell(1, radek, std::to_string(databaze::PosledniId(SouborDatabaze())));
        ZapisRadek(*mrizka_, radek, ulozeny, true);
        AktualizujPocitadla();
    } else {
        ui->Akce_NaKonec->setEnabled(true);
        Akce_NaKonecExecute();
    }
    if (Stav.VychoziDatum == 1)
        Stav.DatumPoslednihoZaznamu = ulozeny.Datum;
    ui->SGrid->setCurrentCell(ui->SGrid->rowCount() - 1, std::max(ui->SGrid->currentColumn(), 1));
    AktualizujSoucty();
}

void Thlavni::Akce_OpravaZaznamuExecute()
{
    const int radek = mrizka_->Row();
    if (Orez(mrizka_->Cell(1, radek)).empty()) {
        funkce::Informace(
            QStringLiteral("Není dostupná identifikace záznamu. Záznam nelze opravit."));
        return;
    }
    const std::int32_t id = funkce::TextNaCeleCislo(mrizka_->Cell(1, radek));

    databaze::TZazn zaznam;
    zaznam.Datum = funkce::ISONaDatum(mrizka_->Cell(2, radek));
    zaznam.CisloDokladu = mrizka_->Cell(3, radek);
    zaznam.Popis = mrizka_->Cell(4, radek);
    zaznam.Platce_prijemce = mrizka_->Cell(5, radek);
    zaznam.Pzn_kod = mrizka_->Cell(6, radek);
    zaznam.UctovaciPredpis = mrizka_->Cell(7, radek);
    zaznam.Prijem = funkce::TextNaCislo(mrizka_->Cell(8, radek));
    zaznam.Vydaj = funkce::TextNaCislo(mrizka_->Cell(9, radek));
    const std::string puvodniCislo = zaznam.CisloDokladu;
    const bool rucne = Stav.RezimVkladaniCislaDokladu == cislovani::Rucne;

    std::int32_t opraveno = 0;
    for (;;) {
        if (!UpravZaznam(Stav, this, QStringLiteral("Oprava záznamu"), zaznam, puvodniCislo))
            return;
        // A failed update shows its error and opens the dialog again with what was typed.
        try {
            opraveno = rucne && zaznam.CisloDokladu != puvodniCislo
                           ? databaze::OpravZaznamSCislem(SouborDatabaze(), zaznam, id)
                           : databaze::OpravZaznam(SouborDatabaze(), zaznam, id);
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
    ZapisRadek(*mrizka_, radek, zaznam, rucne);
    AktualizujSoucty();
}

void Thlavni::Akce_SmazatZaznamExecute()
{
    const int radek = mrizka_->Row();
    if (Orez(mrizka_->Cell(1, radek)).empty()) {
        funkce::Informace(
            QStringLiteral("Není dostupná identifikace záznamu. Záznam nelze smazat."));
        return;
    }
    const std::int32_t id = funkce::TextNaCeleCislo(mrizka_->Cell(1, radek));
    if (funkce::Dotaz(QStringLiteral("Varování"),
                      QStringLiteral("Opravdu chcete odstranit záznam \"%1\" ?")
                          .arg(Q(mrizka_->Cell(3, radek))),
                      2)
        != funkce::OdpovedAno)
        return;

    if (databaze::SmazZaznam(SouborDatabaze(), id) != 1) {
        funkce::Upozorneni(QStringLiteral("Chyba"), QStringLiteral("Záznam se nepodařilo smazat!"));
        return;
    }
    --Stav.PocetZaznamu;
    if (mrizka_->RowCount() > mrizka_->FixedRows() + 1) {
        ui->SGrid->removeRow(radek - mrizka_->FixedRows());
    } else {
        Stav.AktualniStrana = Stav.AktualniStrana > 1 ? Stav.AktualniStrana - 1 : 1;
        databaze::NactiStranku(SouborDatabaze(), Stav.AktualniStrana, Stav.StrankaLimit(),
                               *mrizka_);
    }
    AktualizujPocitadla();
    AktualizujSoucty();
}

void Thlavni::Akce_SpravaCiselnikuExecute()
{
    Tciselnik ciselnik(Stav.AdresarProgramu, ui->Akce_SpravaCiselniku->text(), this);
    ciselnik.exec();
}
