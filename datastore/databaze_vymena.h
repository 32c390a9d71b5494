#pragma once
// Moving records between a period database and files: the records XML (export and import)
// and the HTML listing of a SELECT statement.

#include "platform/chyba_souboru.h"

#include <cstdint>
#include <string>

namespace databaze {

// A file of the exchange that cannot be read, is no well-formed XML, or cannot be written.
using EChybaSouboru = platform::EChybaSouboru;

// The organisation name and the currency code that head and close the HTML listing.
struct TUdajeVypisu {
    std::string Nazev;
    std::string JednotkaMeny;
};

// What an import left out: every record not imported, and of those the records of another
// year.
struct TVysledekImportu {
    std::int32_t Nevlozeno = 0;
    std::int32_t JinehoRoku = 0;
};

// Inserts the records of the file that belong to the year rok, and counts the records not
// imported: those of another year, those whose date cannot be read, those whose amount is none
// that a record may hold (the record dialog's rules: 0 to NejvyssiCastka with at most two
// decimals; "1 250,00" and "1250.00" are read, "1.234" and "-50" are not), and those whose
// insert breaks a rule of table Data (a document number the period already has, a missing
// field). Raises EChybaSouboru, before any insert, when the file cannot be read or is no
// well-formed XML; EConvertError for a dotted date that is no calendar date and
// ESQLiteException for any other failure of an insert, keeping the records stored before.
TVysledekImportu ImportujXML(const std::string &soubor, const std::string &souborXML,
                             std::int32_t rok);

// Writes the rows of the statement as a records XML file (its columns those of table Data).
void ExportujXML(const std::string &soubor, const std::string &sql, const std::string &vystup);

// Writes the rows of the statement as the HTML listing with totals and a time stamp, headed
// and closed with the organisation's name and currency code.
void ExportujHTML(const std::string &soubor, const std::string &sql, const std::string &vystup,
                  const TUdajeVypisu &udaje);

// The import's date text in the database's form "yyyy-mm-dd" ("2000-01-01" for texts that are
// no date): a dashed "yyyy-m-d" (a time part after it is dropped) or a dotted "d. m. yyyy".
std::string DatumNaISO(const std::string &text);
// The year of the import's date text; RokBezData when the text is no date, so that its record
// is never inserted.
inline constexpr std::int32_t RokBezData = 9999;
std::int32_t RokZData(const std::string &text);

} // namespace databaze
