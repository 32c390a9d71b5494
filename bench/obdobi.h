#pragma once
// A period database filled with generated records, for the benchmarks.

#include "datastore/SQLiteWrap.h"
#include "datastore/databaze.h"

#include <filesystem>
#include <string>

namespace bench {

// Creates the period database anew with `pocet` records, receipts and expenditures in turn,
// written by one statement.
inline void VytvorObdobi(const std::string &soubor, int pocet)
{
    std::filesystem::remove(soubor);
    databaze::VytvorDatabazi(soubor);
    databaze::VlozPocatecniStav(soubor);
    sqlitewrap::TSQLiteDatabase db(soubor);
    db.ExecSQL("INSERT INTO Data (Datum, CisloDokladu, Popis, Platce_prijemce, Pzn_kod, "
               "UctovaciPredpis, Prijem, Vydaj) "
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
               + std::to_string(pocet)
               + ") SELECT '2025-06-15', 'D' || i, 'Nákup materiálu & služeb č. ' || i, "
                 "'Obec Lhota', 'K7', '501=100', CASE WHEN i % 2 THEN 1234.5 ELSE 0 END, "
                 "CASE WHEN i % 2 THEN 0 ELSE 99.9 END FROM n");
}

} // namespace bench
