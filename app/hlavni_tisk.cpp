// The main window's printing: the print mode, the common report variables and the print
// commands of vouchers, cash books and period overviews.
#include "hlavni_f.h"
#include "ui_hlavni_f.h"

#include "modul_fr_dm.h"

#include "common/qt/obrazky.h"
#include "common/qt/prevody.h"
#include "common/qt/zpravy.h"
#include "report/qt/okna.h"

#include <QFileInfo>

#include <filesystem>
#include <stdexcept>

namespace {

// When the print mode equals this value, Tiskni opens the report designer instead of the preview.
const int RezimNavrhar = 3;

using funkce::Q;

} // namespace

// Derives one icon from the current print mode and sets it on every print action and both print
// buttons, so they all show the mode; it has to run again after each mode change.
void Thlavni::NastavObrazkyTisku()
{
    const QIcon obrazek = obrazky::ObrazekRezimuTisku(Stav.RezimTisku);
    for (QAction *a : {ui_->Akce_TiskPokladniKnihy, ui_->Akce_TiskPokladniKnihy2,
                       ui_->Akce_TiskPokladniKnihy3, ui_->Akce_TiskPrijmyVydajeZaObdobi,
                       ui_->Akce_TiskPrijmyZaObdobi, ui_->Akce_TiskVydajeZaObdobi,
                       ui_->Akce_TiskDokladu, ui_->Akce_TiskPruvodky, ui_->Akce_Vycetka,
                       ui_->Akce_InventarizacniZapis})
        a->setIcon(obrazek);
    ui_->Tl_TiskPokladniKnihy->setIcon(obrazek);
    ui_->Tl_TiskDokladu->setIcon(obrazek);
}

// Joins without a separator of its own, so AdresarProgramu must already end in one: with "dir/"
// and '/' as the separator, "Inventura.fr3" gives "dir/Ses/Inventura.fr3".
std::string Thlavni::CestaSablony(const std::string &soubor) const
{
    return Stav.AdresarProgramu + "Ses" + char(std::filesystem::path::preferred_separator)
           + soubor;
}

// True only for an existing regular file; a missing path or a directory shows a message naming the
// path and gives false, which every caller treats as the end of its command.
bool Thlavni::SablonaExistuje(const std::string &cesta) const
{
    if (QFileInfo(Q(cesta)).isFile())
        return true;
    funkce::Zprava(QStringLiteral("Nebyl nalezen soubor předlohy pro tisk \"%1\".").arg(Q(cesta)));
    return false;
}

// Choosing the mode already set only shows a message; any other mode is stored in the state and
// the icons follow it.
void Thlavni::AkceTiskovehoModulu(int rezim)
{
    if (rezim == Stav.RezimTisku) {
        funkce::Zprava(QStringLiteral("Tento režim tiskového modulu je již navolen."));
        return;
    }
    Stav.RezimTisku = rezim;
    NastavObrazkyTisku();
}

// Points the report at the open period's database, clears its variables so none from an earlier
// print remain, then sets the variables every template shares.
void Thlavni::NastavPromenneTisku()
{
    report::TSestava &sestava = modulTisku_.frxReport1;
    sestava.NastavSouborDatabaze(SouborDatabaze());
    sestava.SmazPromenne();
    for (const tisk::TPromenna &p : tisk::SpolecnePromenne(Stav))
        sestava.NastavPromennou(p.Nazev, p.Hodnota);
}

void Thlavni::Tiskni(const std::string &sablona, const std::vector<tisk::TPromenna> &promenne)
{
    Tmodul_fr &modul = modulTisku_;
    report::TSestava &sestava = modul.frxReport1;
    // A template that is there but cannot be read must not print the previous one.
    if (!sestava.NactiZeSouboru(sablona))
        throw std::runtime_error("Soubor předlohy \"" + sablona + "\" nelze přečíst.");
    // The common variables are set after the template is loaded, and the command's own ones after
    // them.
    NastavPromenneTisku();
    for (const tisk::TPromenna &p : promenne)
        sestava.NastavPromennou(p.Nazev, p.Hodnota);
    if (Stav.RezimTisku == RezimNavrhar)
        report::qt::OtevriNavrhar(sestava, modul.frLocalizationController1, this);
    else
        report::qt::ZobrazSestavu(sestava, modul.frxPDFExport1, modul.frLocalizationController1,
                                  this);
}

// The record is checked before the template, so a missing selection ends the command without any
// file lookup.
void Thlavni::Akce_TiskDokladuExecute()
{
    const std::optional<databaze::TZazn> zaznam = VybranyZaznam();
    if (!zaznam) {
        funkce::Informace(
            QStringLiteral("Není dostupná identifikace záznamu. Tisk bude přerušen."));
        return;
    }
    const std::vector<tisk::TPromenna> promenne =
        tisk::PromenneDokladu(*zaznam, Stav.UvadetPznNaDoklad, Stav.PocetDokladu);

    // The template follows the accounting-entry setting: DokladUcto.fr3 when it is on,
    // DokladJednoduchy.fr3 otherwise.
    const std::string sablona = CestaSablony(Stav.PouzivatUctovaciPredpis
                                                 ? "DokladUcto.fr3"
                                                 : "DokladJednoduchy.fr3");
    if (!SablonaExistuje(sablona))
        return;
    Tiskni(sablona, promenne);
}

void Thlavni::Akce_TiskPokladniKnihyExecute(int uroven)
{
    // The level becomes part of the file name, e.g. uroven 2 gives "PokladniKniha2.fr3".
    const std::string sablona = Stav.AdresarProgramu + "Ses/PokladniKniha"
                                + std::to_string(uroven) + ".fr3";
    // A missing template shows a warning with the path on its own line and prints nothing.
    if (!QFileInfo(Q(sablona)).isFile()) {
        funkce::Upozorneni(QStringLiteral("Chyba"),
                           QStringLiteral("Nebyl nalezen soubor předlohy.\r\n\r\n(%1)")
                               .arg(Q(sablona)));
        return;
    }
    Tiskni(sablona, {});
}

void Thlavni::Akce_TiskPrijmyVydajeZaObdobiExecute(int typ)
{
    // Any positive typ takes Prehled2.fr3; zero or a negative value takes Prehled.fr3.
    const std::string sablona = CestaSablony(typ > 0 ? "Prehled2.fr3" : "Prehled.fr3");
    if (!SablonaExistuje(sablona))
        return;
    // The type reaches the template as the text variable TypSestavy, e.g. typ 1 as "1".
    Tiskni(sablona, {{"TypSestavy", std::to_string(typ)}});
}

void Thlavni::Akce_TiskPruvodkyExecute()
{
    // Only shows a message; nothing is printed.
    funkce::Informace(QStringLiteral("Tato sestava se teprve připravuje... Ocením případnou "
                                     "spolupráci na podobě tohoto tiskového výstupu."));
}
