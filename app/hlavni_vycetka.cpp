// The main window's cash count: the inventory record of the cash box and the bank cash count
// of the selected record, both counted on the cash-count sheet.
#include "hlavni_f.h"

#include "soubor_exportu.h"
#include "vycetka_f.h"

#include "common/funkce.h"
#include "common/qt/zpravy.h"
#include "core/vycetka.h"
#include "datastore/databaze.h"
#include "platform/hodiny.h"
#include "platform/zapis_souboru.h"
#include "common/qt/prevody.h"

// The template is checked first, so a missing file ends the command before the database reads and
// the counting sheet.
void Thlavni::Akce_InventarizacniZapisExecute()
{
    const std::string sablona = CestaSablony("Inventura.fr3");
    if (!SablonaExistuje(sablona))
        return;

    // The opening balance is read from the database file, not taken from Stav.PocatecniStav, and
    // the balance shown on the sheet is computed from it and the stored sums.
    const double pocatecniStav = databaze::NactiPocatecniStav(SouborDatabaze());
    double prijmy = 0;
    double vydaje = 0;
    databaze::SoucetPrijmuVydaju(SouborDatabaze(), prijmy, vydaje);

    std::vector<tisk::TPromenna> promenne;
    {
        // The sheet lives only inside this block, so it is destroyed before printing; cancelling
        // it returns without printing.
        Tvycetka list(Stav.JednotkaMeny,
                      vycetka::ZustatekPokladniKnihy(prijmy, vydaje, pocatecniStav),
                      platform::Dnes(), this);
        PripojExportVycetky(list);
        list.setWindowTitle(QStringLiteral("Inventarizace penežních prostředků"));
        list.NastavPopiskuCastky(QStringLiteral("Zůstatek pokladní knihy"));
        list.NastavText(Stav.SpravceRozpoctu);
        list.NastavPopiskuTextu(QStringLiteral("Zaúčtoval"));
        if (list.exec() != QDialog::Accepted)
            return;
        // The variables are taken while the sheet still exists, since they come from its counts,
        // text and date.
        promenne = vycetka::PromenneInventury(list.Vycetka(), list.Text(), list.Datum());
    }
    Tiskni(sablona, promenne);
}

void Thlavni::Akce_VycetkaExecute()
{
    const std::optional<databaze::TZazn> zaznam = VybranyZaznam();
    if (!zaznam) {
        funkce::Informace(
            QStringLiteral("Není dostupná identifikace záznamu. Záznam nelze opravit."));
        return;
    }
    const std::string sablona = CestaSablony("Vycetka.fr3");
    if (!SablonaExistuje(sablona))
        return;

    // PohybVycetky derives the sheet's amount, title and text from the record's income and
    // expense.
    const vycetka::TPohyb pohyb = vycetka::PohybVycetky(zaznam->Prijem, zaznam->Vydaj);

    std::vector<tisk::TPromenna> promenne;
    {
        Tvycetka list(Stav.JednotkaMeny, pohyb.Castka, platform::Dnes(), this);
        PripojExportVycetky(list);
        list.setWindowTitle(funkce::Q(pohyb.Titulek));
        // The account stored in the settings is offered as the sheet's text.
        std::string ucet = Stav.NactiBankaUcet();
        list.NastavText(ucet);
        if (list.exec() != QDialog::Accepted)
            return;
        // The settings file is written only when the confirmed account differs.
        if (list.Text() != ucet) {
            ucet = list.Text();
            Stav.UlozBankaUcet(ucet);
        }
        // ucet holds the confirmed account here, whether or not it was changed.
        promenne = vycetka::PromenneVycetky(list.Vycetka(), pohyb.Text, list.Datum(), ucet);
    }
    Tiskni(sablona, promenne);
}

// Each export request of the sheet writes its counts through ExportVycetky; Qt drops the
// connection when the sheet is destroyed, so the lambda never outlives it.
void Thlavni::PripojExportVycetky(Tvycetka &list)
{
    connect(&list, &Tvycetka::ExportPozadovan, this,
            [this](const vycetka::TVycetka &vycetka, const std::string &mena) {
                ExportVycetky(Stav.AdresarProgramu, vycetka, mena);
            });
}

// The file is chosen with Vycetka.xml offered as the name; an empty choice writes nothing, and the
// QString path is passed on as UTF-8.
void Thlavni::ExportVycetky(const std::string &adresarProgramu, const vycetka::TVycetka &vycetka,
                            const std::string &mena)
{
    const QString soubor =
        souborexportu::ZvolSouborXML(adresarProgramu, QStringLiteral("Vycetka.xml"));
    if (soubor.isEmpty())
        return;
    platform::ZapisSoubor(soubor.toStdString(), vycetka::XmlVycetky(vycetka, mena));
}
