// The main window's period commands: a new period, choosing another one, and the opening
// balance of the open period.
#include "hlavni_f.h"
#include "ui_hlavni_f.h"

#include "otevrit_f.h"

#include "common/funkce.h"
#include "common/qt/dialogy.h"
#include "common/qt/prevody.h"
#include "common/qt/zpravy.h"
#include "datastore/databaze.h"

#include <filesystem>
#include <system_error>

namespace {

// The oldest year whose period file can be chosen.
const std::int32_t NejstarsiRok = 1990;

using funkce::Q;

} // namespace

void Thlavni::Akce_NoveObdobiExecute()
{
    const std::int32_t letos = funkce::AktualniRok();
    std::int32_t rok = letos;
    if (!dialogy::ZadejCeleCislo(rok, letos - 10, letos + 1, QStringLiteral("Nové období"),
                                 QStringLiteral("Zadejte rok pro nové období")))
        return;

    std::error_code chyba;
    if (std::filesystem::exists(std::filesystem::u8path(Stav.SouborDatabaze(rok)), chyba)) {
        funkce::InformaceTitulek(QString(),
                                 QStringLiteral("Soubor pro období %1 již existuje!").arg(rok));
        return;
    }

    Stav.ZmenUcetniObdobi(rok);
    if (!databaze::VytvorDatabazi(SouborDatabaze())) {
        funkce::Upozorneni(QStringLiteral("Upozornění"),
                           QStringLiteral("Nepodařilo se založení databáze pro nové období!"));
        return;
    }
    databaze::VlozPocatecniStav(SouborDatabaze());
    // A new period holds nothing yet.
    ZobrazObdobi({}, {});
}

void Thlavni::Akce_VybratObdobiExecute()
{
    std::string soubor;
    {
        Totevrit dialog(Stav.AdresarProgramu, this);
        if (dialog.exec() == QDialog::Accepted)
            soubor = dialog.VybranySoubor();
    }
    if (soubor.empty())
        return;

    const std::int32_t rok = stav::RokSouboruObdobi(soubor);
    if (rok < NejstarsiRok || rok > funkce::AktualniRok() + 2) {
        funkce::Informace(QStringLiteral("Název souboru databáze je mimo platný rozsah. "
                                         "Ujistěte se, že je název správný."));
        return;
    }
    if (rok == Stav.UcetniObdobi) {
        funkce::Informace(
            QStringLiteral("Soubor databáze pro vybrané období %1 je právě používané.").arg(rok));
        return;
    }

    Stav.ZmenUcetniObdobi(rok);
    NactiObdobi();
}

void Thlavni::Akce_NastavPocStavuExecute()
{
    double castka = Stav.PocatecniStav;
    if (!dialogy::ZadejCislo(castka, 0, 9999999, QStringLiteral("Počáteční stav"),
                             QStringLiteral("Zadejte zůstatek z minulého období")))
        return;
    if (castka == Stav.PocatecniStav)
        return;

    Stav.PocatecniStav = funkce::Zaokrouhli(castka, -2);
    if (databaze::ZmenPocatecniStav(SouborDatabaze(), Stav.PocatecniStav) == 1)
        AktualizujSoucty();
    else
        funkce::Upozorneni(QStringLiteral("Pozor"),
                           QStringLiteral("Zadanou částku se nepodařilo zapsat do databáze!"));
}
