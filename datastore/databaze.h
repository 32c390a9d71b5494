#pragma once
// The cash-book's database functions. Each takes the period database's file name first,
// opens its own connection, runs its statements and closes the connection before it returns.

#include "common/funkce.h"
#include "mrizka.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace databaze {

// The columns of table Data in table order, as "SELECT *" gives them. The record grid shows
// them from its column 1 on (column 0 stays empty), the records XML writes and reads its
// elements under their names, and the insert lists them from Datum on.
namespace sloupec {
enum TSloupec : int {
    Id,
    Datum,
    CisloDokladu,
    Popis,
    Platce_prijemce,
    Pzn_kod,
    UctovaciPredpis,
    Prijem,
    Vydaj,
    Pocet
};
} // namespace sloupec

inline constexpr std::array<std::string_view, sloupec::Pocet> NazvySloupcu = {
    "Id",      "Datum",           "CisloDokladu", "Popis", "Platce_prijemce",
    "Pzn_kod", "UctovaciPredpis", "Prijem",       "Vydaj"};

// The two amount columns, which the grid and the records XML show with two decimals.
constexpr bool JeCastka(int sloupec)
{
    return sloupec == sloupec::Prijem || sloupec == sloupec::Vydaj;
}

// The grid column that shows a column of Data.
constexpr int SloupecMrizky(int sloupec)
{
    return sloupec + 1;
}

// The insert of a new record, run by VlozZaznam and by the XML import for each record.
inline constexpr std::string_view SqlVlozZaznam =
    "INSERT INTO Data(Datum, CisloDokladu, Popis, Platce_prijemce, Pzn_kod, UctovaciPredpis, "
    "Prijem, Vydaj) VALUES(:Datum, :CisloDokladu, :Popis, :Platce_prijemce, :Pzn_kod, "
    ":UctovaciPredpis, :Prijem, :Vydaj);";

// The largest amount of a record, as the record dialog takes it: 0 to this, two decimals.
inline constexpr double NejvyssiCastka = 99999999.99;
inline constexpr int DesetinCastky = 2;

// One cash-book entry as the application hands it to the store and as a page reads it back.
// A stored date text that is no calendar date reads as a Datum that is not ok().
struct TZazn {
    std::int32_t Id = 0;
    funkce::TDatum Datum{};
    std::string CisloDokladu;
    std::string Popis;
    std::string Platce_prijemce;
    std::string Pzn_kod;
    std::string UctovaciPredpis;
    double Prijem = 0;
    double Vydaj = 0;

    bool operator==(const TZazn &) const = default;
};

// Schema, opening balance, counts, totals and pages
bool VytvorDatabazi(const std::string &soubor);
std::int32_t VlozPocatecniStav(const std::string &soubor);
// A new period's database: both tables and its opening-balance row. False when the file could
// not be opened or any of it could not be written, never an exception; what was written of the
// file is then the caller's to remove.
bool ZalozObdobi(const std::string &soubor);
std::int32_t ZmenPocatecniStav(const std::string &soubor, double pocatecniStav);
double NactiPocatecniStav(const std::string &soubor);
std::int32_t SpoctiZaznamy(const std::string &soubor);
std::int32_t PosledniId(const std::string &soubor);
void SoucetPrijmuVydaju(const std::string &soubor, double &prijmy, double &vydaje);
void NactiHodnotyPole(const std::string &soubor, const std::string &pole,
                      std::vector<std::string> &seznam);
// A page of the records in the grid: the grid emptied, then the page's rows added. The two
// halves apart let the page be read where no grid is (a worker thread) and shown only once it
// was read whole: the page's records in table order.
void NactiStranku(const std::string &soubor, std::int32_t strana, std::int32_t velikostStrany,
                  TMrizka &mrizka);
std::vector<TZazn> CtiStranku(const std::string &soubor, std::int32_t strana,
                              std::int32_t velikostStrany);
void VyprazdniMrizku(TMrizka &mrizka);
void PridejStranku(const std::vector<TZazn> &zaznamy, TMrizka &mrizka);
// Columns 1 to 9 of a grid row from the record: the one place the grid is formatted. The date
// as "yyyy-mm-dd" (a stored text that is no calendar date keeps its numbers), the amounts with
// the mask "#,##0.00".
void ZapisRadek(TMrizka &mrizka, int radek, const TZazn &z);
std::int32_t PocetStranek(std::int32_t pocetZaznamu, std::int32_t velikostStrany);

// Record changes and document numbers. VlozZaznam gives the new record's Id, 0 when no row was
// inserted; the others the number of rows changed.
std::int32_t VlozZaznam(const std::string &soubor, const TZazn &z);
std::int32_t OpravZaznam(const std::string &soubor, const TZazn &z, std::int32_t id);
std::int32_t OpravZaznamSCislem(const std::string &soubor, const TZazn &z, std::int32_t id);
std::int32_t SmazZaznam(const std::string &soubor, std::int32_t id);

// The next four-digit sequence number: one above the greatest of the numbers that end in four
// digits (others take no part), or nothing when the series has reached 9999.
std::optional<std::string> DalsiCisloDokladu(const std::string &soubor);
// Kind 0: expenditures, 1: receipts, anything else: all records.
std::optional<std::string> DalsiCisloDokladuDleTypu(const std::string &soubor, int typ);
bool CisloDokladuExistuje(const std::string &soubor, const std::string &doklad);

} // namespace databaze
