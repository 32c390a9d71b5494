#include "databaze.h"

#include "SQLiteWrap.h"
#include "platform/format.h"

#include <algorithm>
#include <charconv>

using sqlitewrap::ESQLiteException;
using sqlitewrap::TSQLiteDatabase;

namespace databaze {

namespace {

// The insert names the columns of Data from Datum on, in table order, each bound to the
// parameter of its name. Checked piece by piece on string views, which every C++20 compiler
// evaluates at compile time.
constexpr bool VlozeniOdpovidaSloupcum()
{
    std::string_view sql = SqlVlozZaznam;
    const auto odeber = [&sql](std::string_view cast) {
        if (!sql.starts_with(cast))
            return false;
        sql.remove_prefix(cast.size());
        return true;
    };
    const auto seznam = [&](std::string_view predpona) {
        for (int s = sloupec::Datum; s < sloupec::Pocet; ++s)
            if (!(s == sloupec::Datum || odeber(", ")) || !odeber(predpona)
                || !odeber(NazvySloupcu[s]))
                return false;
        return true;
    };
    return odeber("INSERT INTO Data(") && seznam("") && odeber(") VALUES(") && seznam(":")
           && odeber(");") && sql.empty();
}
static_assert(VlozeniOdpovidaSloupcum());

// The greatest sequence part among the numbers that end in four digits; a number typed with
// letters or fewer digits at its end takes no part, as it would sort above every digit.
const char *const sqlDalsiCislo = "SELECT SUBSTR(Data.CisloDokladu, -4) AS NoveCislo FROM Data WHERE ";
const char *const sqlCtyriCislice = "NoveCislo GLOB '[0-9][0-9][0-9][0-9]'";
const char *const sqlDalsiCisloKonec = " ORDER BY NoveCislo DESC LIMIT 1";

// The sequence part of a document number has four digits.
constexpr std::int64_t nejvyssiPoradi = 9999;

// The date of a stored text. A text that is no calendar date keeps the numbers it has (an
// unreadable part reads as 0), so that the grid shows them and a command can refuse it.
funkce::TDatum DatumZDatabaze(const std::string &text)
{
    try {
        return funkce::ISONaDatum(text);
    } catch (const funkce::EConvertError &) {
        int casti[3] = {};
        std::size_t od = 0;
        for (int &cast : casti) {
            const std::size_t po = std::min(text.find('-', od), text.size());
            std::from_chars(text.data() + od, text.data() + po, cast);
            od = std::min(po + 1, text.size());
        }
        return funkce::TDatum{std::chrono::year{std::clamp(casti[0], -32767, 32767)},
                              std::chrono::month(unsigned(std::clamp(casti[1], 0, 255))),
                              std::chrono::day(unsigned(std::clamp(casti[2], 0, 255)))};
    }
}

std::string Castka(double x)
{
    return platform::FormatFloat("#,##0.00", x);
}

// The parameters that the insert and both updates share.
void PridejPolozkyZaznamu(TSQLiteDatabase &db, const TZazn &z)
{
    db.AddParamText(":Datum", funkce::DatumNaTextISO(z.Datum));
    db.AddParamText(":Popis", z.Popis);
    db.AddParamText(":Platce_prijemce", z.Platce_prijemce);
    db.AddParamText(":Pzn_kod", z.Pzn_kod);
    db.AddParamText(":UctovaciPredpis", z.UctovaciPredpis);
    db.AddParamFloat(":Prijem", z.Prijem);
    db.AddParamFloat(":Vydaj", z.Vydaj);
}

std::optional<std::string> DalsiCislo(const std::string &soubor, const std::string &sql)
{
    TSQLiteDatabase db(soubor);
    db.ParamsClear();
    const std::int64_t posledni = db.GetTableValue(sql);
    if (posledni >= nejvyssiPoradi)
        return std::nullopt;
    return funkce::DoplnNulyZleva(std::to_string(posledni + 1), 4);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Schema, opening balance, counts, totals and pages

bool VytvorDatabazi(const std::string &soubor)
{
    TSQLiteDatabase db(soubor);
    try {
        db.ExecSQL("CREATE TABLE Data (Id INTEGER PRIMARY KEY AUTOINCREMENT, Datum DATE NOT NULL, "
                   "CisloDokladu VARCHAR(10) NOT NULL UNIQUE, Popis VARCHAR(100) NOT NULL, "
                   "Platce_prijemce VARCHAR(80), Pzn_kod VARCHAR(40), UctovaciPredpis "
                   "VARCHAR(100), Prijem NUMERIC(8, 2) NOT NULL DEFAULT 0, Vydaj NUMERIC(8, 2) "
                   "NOT NULL DEFAULT 0 );");
        db.ExecSQL("CREATE TABLE Stavy (PocatecniStav NUMERIC(8, 2) NOT NULL DEFAULT 0);");
    } catch (const ESQLiteException &) {
        return false;
    }
    return true;
}

std::int32_t VlozPocatecniStav(const std::string &soubor)
{
    TSQLiteDatabase db(soubor);
    db.ParamsClear();
    db.AddParamFloat(":PocStav", 0);
    db.ExecSQL("INSERT INTO Stavy (PocatecniStav) VALUES(:PocStav);");
    return db.RowsChanged();
}

bool ZalozObdobi(const std::string &soubor)
{
    // A file that cannot even be opened is a period not made, like tables that do not fit.
    try {
        return VytvorDatabazi(soubor) && VlozPocatecniStav(soubor) == 1;
    } catch (const ESQLiteException &) {
        return false;
    }
}

std::int32_t ZmenPocatecniStav(const std::string &soubor, double pocatecniStav)
{
    TSQLiteDatabase db(soubor);
    db.ParamsClear();
    db.AddParamFloat(":PocStav", pocatecniStav);
    db.ExecSQL("UPDATE Stavy SET PocatecniStav = :PocStav");
    return db.RowsChanged();
}

double NactiPocatecniStav(const std::string &soubor)
{
    TSQLiteDatabase db(soubor);
    db.ParamsClear();
    const auto t = db.GetTable("SELECT Sum(PocatecniStav) AS PStav FROM Stavy");
    return t->FieldAsDouble(0);
}

std::int32_t SpoctiZaznamy(const std::string &soubor)
{
    TSQLiteDatabase db(soubor);
    db.ParamsClear();
    return std::int32_t(db.GetTableValue("SELECT Count(*) FROM Data"));
}

std::int32_t PosledniId(const std::string &soubor)
{
    TSQLiteDatabase db(soubor);
    db.ParamsClear();
    return std::int32_t(db.GetTableValue("SELECT Max(id) FROM Data"));
}

void SoucetPrijmuVydaju(const std::string &soubor, double &prijmy, double &vydaje)
{
    TSQLiteDatabase db(soubor);
    db.ParamsClear();
    const auto t = db.GetTable(
        "SELECT SUM(Prijem) AS CelkemPrijem, SUM(Vydaj) AS CelkemVydaj FROM Data");
    prijmy = t->FieldAsDouble(0);
    vydaje = t->FieldAsDouble(1);
}

void NactiHodnotyPole(const std::string &soubor, const std::string &pole,
                      std::vector<std::string> &seznam)
{
    seznam.clear();
    // The column name is one of the table's own, chosen by the program, never typed by a user.
    TSQLiteDatabase db(soubor);
    db.ParamsClear();
    const auto t = db.GetTable("SELECT DISTINCT " + pole + " FROM Data " + "WHERE NOT (" + pole
                               + " = " + "\"\"" + ")");
    for (; !t->Eof(); t->Next())
        seznam.push_back(t->FieldAsString(0));
}

std::vector<TZazn> CtiStranku(const std::string &soubor, std::int32_t strana,
                              std::int32_t velikostStrany)
{
    // 32-bit wrap-around as the page arithmetic has always had; SQLite reads a negative
    // offset as 0.
    const auto offset =
        std::int32_t((std::uint32_t(strana) - 1u) * std::uint32_t(velikostStrany));

    TSQLiteDatabase db(soubor);
    db.ParamsClear();
    db.AddParamInt(":offset", offset);
    db.AddParamInt(":max", velikostStrany);
    const auto t = db.GetTable("SELECT * FROM Data LIMIT :max OFFSET :offset");
    std::vector<TZazn> zaznamy;
    for (; !t->Eof(); t->Next()) {
        TZazn z;
        z.Id = std::int32_t(t->FieldAsInteger(sloupec::Id));
        z.Datum = DatumZDatabaze(t->FieldAsString(sloupec::Datum));
        z.CisloDokladu = t->FieldAsString(sloupec::CisloDokladu);
        z.Popis = t->FieldAsString(sloupec::Popis);
        z.Platce_prijemce = t->FieldAsString(sloupec::Platce_prijemce);
        z.Pzn_kod = t->FieldAsString(sloupec::Pzn_kod);
        z.UctovaciPredpis = t->FieldAsString(sloupec::UctovaciPredpis);
        z.Prijem = t->FieldAsDouble(sloupec::Prijem);
        z.Vydaj = t->FieldAsDouble(sloupec::Vydaj);
        zaznamy.push_back(std::move(z));
    }
    return zaznamy;
}

void VyprazdniMrizku(TMrizka &mrizka)
{
    // The rows below the title go with their cells.
    mrizka.SetRowCount(mrizka.FixedRows());
}

void PridejStranku(const std::vector<TZazn> &zaznamy, TMrizka &mrizka)
{
    // The grid grows by all the rows at once, since a grid grows faster by many rows than by
    // one row many times.
    const int prvni = mrizka.RowCount();
    mrizka.SetRowCount(prvni + int(zaznamy.size()));
    for (std::size_t r = 0; r < zaznamy.size(); ++r)
        ZapisRadek(mrizka, prvni + int(r), zaznamy[r]);
}

void ZapisRadek(TMrizka &mrizka, int radek, const TZazn &z)
{
    const auto bunka = [&](int s, const std::string &text) {
        mrizka.SetCell(SloupecMrizky(s), radek, text);
    };
    bunka(sloupec::Id, std::to_string(z.Id));
    bunka(sloupec::Datum, funkce::DatumNaTextISO(z.Datum));
    bunka(sloupec::CisloDokladu, z.CisloDokladu);
    bunka(sloupec::Popis, z.Popis);
    bunka(sloupec::Platce_prijemce, z.Platce_prijemce);
    bunka(sloupec::Pzn_kod, z.Pzn_kod);
    bunka(sloupec::UctovaciPredpis, z.UctovaciPredpis);
    bunka(sloupec::Prijem, Castka(z.Prijem));
    bunka(sloupec::Vydaj, Castka(z.Vydaj));
}

void NactiStranku(const std::string &soubor, std::int32_t strana, std::int32_t velikostStrany,
                  TMrizka &mrizka)
{
    VyprazdniMrizku(mrizka);
    PridejStranku(CtiStranku(soubor, strana, velikostStrany), mrizka);
}

std::int32_t PocetStranek(std::int32_t pocetZaznamu, std::int32_t velikostStrany)
{
    if (velikostStrany < 1)
        return 0;
    std::int32_t q = pocetZaznamu / velikostStrany;
    if (pocetZaznamu - q * velikostStrany > 0)
        ++q;
    return q;
}

// ---------------------------------------------------------------------------------------------
// Record changes and document numbers

std::int32_t VlozZaznam(const std::string &soubor, const TZazn &z)
{
    TSQLiteDatabase db(soubor);
    db.ParamsClear();
    PridejPolozkyZaznamu(db, z);
    db.AddParamText(":CisloDokladu", z.CisloDokladu);
    db.ExecSQL(std::string(SqlVlozZaznam));
    return db.RowsChanged() == 1 ? std::int32_t(db.LastInsertRowId()) : 0;
}

std::int32_t OpravZaznam(const std::string &soubor, const TZazn &z, std::int32_t id)
{
    TSQLiteDatabase db(soubor);
    db.ParamsClear();
    PridejPolozkyZaznamu(db, z);
    db.AddParamInt(":Id", id);
    db.ExecSQL("UPDATE Data SET Datum = :Datum, Popis = :Popis, Platce_prijemce = "
               ":Platce_prijemce, Pzn_kod = :Pzn_kod, UctovaciPredpis = :UctovaciPredpis, "
               "Prijem = :Prijem, Vydaj = :Vydaj WHERE Id = :Id");
    return db.RowsChanged();
}

std::int32_t OpravZaznamSCislem(const std::string &soubor, const TZazn &z, std::int32_t id)
{
    TSQLiteDatabase db(soubor);
    db.ParamsClear();
    PridejPolozkyZaznamu(db, z);
    db.AddParamText(":CisloDokladu", z.CisloDokladu);
    db.AddParamInt(":Id", id);
    db.ExecSQL("UPDATE Data SET Datum = :Datum, CisloDokladu = :CisloDokladu, Popis = :Popis, "
               "Platce_prijemce = :Platce_prijemce, Pzn_kod = :Pzn_kod, UctovaciPredpis = "
               ":UctovaciPredpis, Prijem = :Prijem, Vydaj = :Vydaj WHERE Id = :Id");
    return db.RowsChanged();
}

std::int32_t SmazZaznam(const std::string &soubor, std::int32_t id)
{
    TSQLiteDatabase db(soubor);
    try {
        db.ParamsClear();
        db.AddParamInt(":id", id);
        db.ExecSQL("DELETE FROM Data WHERE id = :id");
    } catch (const std::exception &) {
        // A failed delete is reported through the count of deleted rows.
        return 0;
    }
    return db.RowsChanged();
}

std::optional<std::string> DalsiCisloDokladu(const std::string &soubor)
{
    return DalsiCislo(soubor,
                      std::string(sqlDalsiCislo) + sqlCtyriCislice + sqlDalsiCisloKonec);
}

std::optional<std::string> DalsiCisloDokladuDleTypu(const std::string &soubor, int typ)
{
    std::string podminka;
    if (typ == 0)
        podminka = "(Prijem < Vydaj) AND ";
    else if (typ == 1)
        podminka = "(Prijem > Vydaj) AND ";
    return DalsiCislo(soubor, sqlDalsiCislo + podminka + sqlCtyriCislice + sqlDalsiCisloKonec);
}

bool CisloDokladuExistuje(const std::string &soubor, const std::string &doklad)
{
    TSQLiteDatabase db(soubor);
    db.ParamsClear();
    db.AddParamText(":doklad", doklad);
    return db.GetTableValue("SELECT Count(Id) as Celkem FROM Data WHERE Data.CisloDokladu = "
                            ":doklad")
           != 0;
}

} // namespace databaze
