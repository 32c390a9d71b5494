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

// A file that a command is making: removed again when the command ends without keeping it.
class TNovySoubor {
public:
    explicit TNovySoubor(const std::string &soubor) : soubor_(std::filesystem::u8path(soubor)) {}
    ~TNovySoubor()
    {
        std::error_code chyba;
        if (!ponechat_)
            std::filesystem::remove(soubor_, chyba);
    }
    TNovySoubor(const TNovySoubor &) = delete;
    TNovySoubor &operator=(const TNovySoubor &) = delete;

    void Ponech() { ponechat_ = true; }

private:
    std::filesystem::path soubor_;
    bool ponechat_ = false;
};

} // namespace

void Thlavni::Akce_NoveObdobiExecute()
{
    const std::int32_t letos = funkce::AktualniRok();
    std::int32_t rok = letos;
    if (!dialogy::ZadejCeleCislo(rok, letos - 10, letos + 1, QStringLiteral("Nové období"),
                                 QStringLiteral("Zadejte rok pro nové období")))
        return;

    const std::string soubor = Stav.SouborDatabaze(rok);
    std::error_code chyba;
    if (std::filesystem::exists(std::filesystem::u8path(soubor), chyba)) {
        funkce::InformaceTitulek(QString(),
                                 QStringLiteral("Soubor pro období %1 již existuje!").arg(rok));
        return;
    }

    // The new period is made whole before the state, the settings file and the window switch
    // to it; until then the open period stays what it was.
    bool zalozeno = false;
    {
        TNovySoubor novy(soubor);
        zalozeno = databaze::ZalozObdobi(soubor);
        if (zalozeno) {
            Stav.ZmenUcetniObdobi(rok);
            novy.Ponech();
        }
    }
    if (!zalozeno) {
        funkce::Upozorneni(QStringLiteral("Upozornění"),
                           QStringLiteral("Nepodařilo se založení databáze pro nové období!"));
        return;
    }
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
