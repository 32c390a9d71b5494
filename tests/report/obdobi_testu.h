#pragma once
// The period database of 2025 that the report tests print: 120 records, every other day from
// 3 January, odd ones receipts of 1000, even ones expenditures of 250.50.

#include "datastore/SQLiteWrap.h"
#include "datastore/databaze.h"

#include <string>

namespace testreport {

inline void VytvorObdobi(const std::string &soubor)
{
    databaze::VytvorDatabazi(soubor);
    sqlitewrap::TSQLiteDatabase db(soubor);
    db.ExecSQL("INSERT INTO Data (Datum, CisloDokladu, Popis, Prijem, Vydaj) "
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 120) "
               "SELECT date('2025-01-01', '+' || (i * 2) || ' days'), 'D' || i, "
               "'Položka č. ' || i || ' – žluťoučký kůň', "
               "CASE WHEN i % 2 THEN 1000 ELSE 0 END, CASE WHEN i % 2 THEN 0 ELSE 250.5 END "
               "FROM n");
}

} // namespace testreport
