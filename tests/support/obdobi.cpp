/*
 * Builds record generators for a given year and fills a freshly created period database with their
 * records. The records are inserted with the program's own insert statement, bound by column-named
 * parameters, all in one transaction on one connection.
 */
#include "obdobi.h"

#include "datastore/SQLiteWrap.h"
#include "platform/format.h"

#include <filesystem>
#include <stdexcept>

namespace testpodpora {

TGeneratorZaznamu ZaznamyRoku(int rok)
{
    return [rok](int i) {
        databaze::TZazn z;
        // This is 2 January of the given year.
        z.Datum = std::chrono::year{rok} / 1 / 2;
        z.CisloDokladu = "PD" + std::to_string(10000 + i);
        z.Popis = "Záznam " + std::to_string(i);
        z.Platce_prijemce = "Obec";
        (i % 3 == 0 ? z.Vydaj : z.Prijem) = i;
        return z;
    };
}

TGeneratorZaznamu PlneZaznamyRoku(int rok)
{
    return [rok](int i) {
        databaze::TZazn z;
        z.Datum = std::chrono::year{rok} / 6 / 15;
        z.CisloDokladu = "D" + std::to_string(i);
        z.Popis = "Nákup materiálu & služeb č. " + std::to_string(i);
        z.Platce_prijemce = "Obec Lhota";
        z.Pzn_kod = "K7";
        z.UctovaciPredpis = "501=100";
        if (i % 2)
            z.Prijem = 1234.5;
        else
            z.Vydaj = 99.9;
        return z;
    };
}

void VytvorObdobi(const std::string &soubor, int pocet, double pocatecniStav,
                  const TGeneratorZaznamu &zaznam)
{
    std::filesystem::remove(soubor);
    // Fails unless exactly one opening-balance row was inserted; the balance is changed only when
    // it is nonzero, otherwise the row is kept as inserted.
    if (!databaze::VytvorDatabazi(soubor) || databaze::VlozPocatecniStav(soubor) != 1
        || (pocatecniStav != 0 && databaze::ZmenPocatecniStav(soubor, pocatecniStav) != 1))
        throw std::runtime_error("cannot create the period database " + soubor);
    // With no records, the function returns before any connection is opened.
    if (pocet == 0)
        return;

    // The parameters as the program's insert binds them, named after the columns.
    const auto parametr = [](int s) { return ":" + std::string(databaze::NazvySloupcu[s]); };
    const std::string insert(databaze::SqlVlozZaznam);
    sqlitewrap::TSQLiteDatabase db(soubor);
    // One transaction around all inserts commits them together instead of once per row.
    db.ExecSQL("BEGIN");
    for (int i = 1; i <= pocet; ++i) {
        const databaze::TZazn z = zaznam(i);
        namespace s = databaze::sloupec;
        // Clears the previous record's bindings before this record's parameters are bound.
        db.ParamsClear();
        // The date is bound as text in the form yyyy-mm-dd.
        db.AddParamText(parametr(s::Datum),
                        platform::FormatDateTime("yyyy-mm-dd", platform::TDatumCas(z.Datum)));
        db.AddParamText(parametr(s::CisloDokladu), z.CisloDokladu);
        db.AddParamText(parametr(s::Popis), z.Popis);
        db.AddParamText(parametr(s::Platce_prijemce), z.Platce_prijemce);
        db.AddParamText(parametr(s::Pzn_kod), z.Pzn_kod);
        db.AddParamText(parametr(s::UctovaciPredpis), z.UctovaciPredpis);
        db.AddParamFloat(parametr(s::Prijem), z.Prijem);
        db.AddParamFloat(parametr(s::Vydaj), z.Vydaj);
        db.ExecSQL(insert);
    }
    db.ExecSQL("COMMIT");
}

} // namespace testpodpora
