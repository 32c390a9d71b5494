// Export of 10,000 records as records XML and as the HTML listing beside writing the same
// bytes, and the import of 10,000 records beside the same INSERTs through the bare C API.

#include "obdobi.h"
#include "srovnani.h"

#include "datastore/databaze.h"
#include "datastore/databaze_vymena.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr int pocetZaznamu = 10000;

const std::filesystem::path &Slozka()
{
    static const auto slozka = [] {
        const auto s = std::filesystem::temp_directory_path() / "brevanta-bench-vymena";
        std::filesystem::remove_all(s);
        std::filesystem::create_directories(s);
        return s;
    }();
    return slozka;
}

std::string Soubor(const std::string &nazev)
{
    return (Slozka() / nazev).string();
}

// An empty period database.
std::string NoveObdobi(const std::string &nazev)
{
    const std::string f = Soubor(nazev);
    std::filesystem::remove(f);
    databaze::VytvorDatabazi(f);
    databaze::VlozPocatecniStav(f);
    return f;
}

// A period of 10,000 records, written once.
const std::string &Obdobi()
{
    static const std::string soubor = [] {
        const std::string f = Soubor("BrevantaLux2025.sqlite");
        testpodpora::VytvorObdobi(f, pocetZaznamu, 0, testpodpora::PlneZaznamyRoku(2025));
        return f;
    }();
    return soubor;
}

std::string CtiSoubor(const std::string &soubor)
{
    std::ifstream in(soubor, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

using TExport = void (*)(const std::string &, const std::string &, const std::string &);

void ExportNas(benchmark::State &state, TExport exportuj)
{
    const std::string vystup = Soubor("vystup");
    for (auto _ : state)
        exportuj(Obdobi(), "SELECT * FROM Data", vystup);
}

// Writes the bytes that one export produced.
void ExportHoly(benchmark::State &state, TExport exportuj)
{
    const std::string vystup = Soubor("vystup");
    exportuj(Obdobi(), "SELECT * FROM Data", vystup);
    const std::string text = CtiSoubor(vystup);
    for (auto _ : state) {
        std::ofstream out(vystup, std::ios::binary | std::ios::trunc);
        out.write(text.data(), std::streamsize(text.size()));
    }
}

// Reading the rows alone, every column as text: what no export can go below.
void JenDotaz(benchmark::State &state)
{
    for (auto _ : state) {
        sqlite3 *db = nullptr;
        sqlite3_open(Obdobi().c_str(), &db);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM Data", -1, &st, nullptr);
        std::size_t bajtu = 0;
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < 9; ++c) {
                sqlite3_column_text(st, c);
                bajtu += std::size_t(sqlite3_column_bytes(st, c));
            }
        sqlite3_finalize(st);
        sqlite3_close(db);
        benchmark::DoNotOptimize(bajtu);
    }
}

// The records file of the whole period.
const std::string &SouborXML()
{
    static const std::string soubor = [] {
        const std::string f = Soubor("zaznamy.xml");
        databaze::ExportujXML(Obdobi(), "SELECT * FROM Data", f);
        return f;
    }();
    return soubor;
}

void ImportNas(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const std::string cil = NoveObdobi("import.sqlite");
        state.ResumeTiming();
        databaze::ImportujXML(cil, SouborXML(), 2025);
    }
}

// The same rows inserted one autocommitted statement at a time.
void ImportHoly(benchmark::State &state)
{
    struct TRadek {
        std::string Datum, CisloDokladu, Popis, Platce_prijemce, Pzn_kod, UctovaciPredpis;
        double Prijem, Vydaj;
    };
    std::vector<TRadek> radky;
    {
        sqlite3 *db = nullptr;
        sqlite3_open(Obdobi().c_str(), &db);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM Data", -1, &st, nullptr);
        const auto text = [&](int c) {
            const auto *t = sqlite3_column_text(st, c);
            return std::string(t ? reinterpret_cast<const char *>(t) : "");
        };
        while (sqlite3_step(st) == SQLITE_ROW)
            radky.push_back({text(1), text(2), text(3), text(4), text(5), text(6),
                             sqlite3_column_double(st, 7), sqlite3_column_double(st, 8)});
        sqlite3_finalize(st);
        sqlite3_close(db);
    }

    for (auto _ : state) {
        state.PauseTiming();
        const std::string cil = NoveObdobi("import.sqlite");
        state.ResumeTiming();
        sqlite3 *db = nullptr;
        sqlite3_open(cil.c_str(), &db);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO Data(Datum, CisloDokladu, Popis, Platce_prijemce, "
                           "Pzn_kod, UctovaciPredpis, Prijem, Vydaj) VALUES(?,?,?,?,?,?,?,?)",
                           -1, &st, nullptr);
        for (const TRadek &r : radky) {
            sqlite3_bind_text(st, 1, r.Datum.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 2, r.CisloDokladu.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 3, r.Popis.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 4, r.Platce_prijemce.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 5, r.Pzn_kod.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 6, r.UctovaciPredpis.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_double(st, 7, r.Prijem);
            sqlite3_bind_double(st, 8, r.Vydaj);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
}

} // namespace

BENCHMARK_CAPTURE(ExportNas, xml, databaze::ExportujXML)
    ->Name("ExportujXML/ours")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExportHoly, xml, databaze::ExportujXML)
    ->Name("ExportujXML/bare")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExportNas, html, databaze::ExportujHTML)
    ->Name("ExportujHTML/ours")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExportHoly, html, databaze::ExportujHTML)
    ->Name("ExportujHTML/bare")->Unit(benchmark::kMillisecond);
BENCHMARK(JenDotaz)->Name("Export_rows_only")->Unit(benchmark::kMillisecond);
// Each import commits every record by itself: a few runs are enough.
BENCHMARK(ImportNas)->Name("ImportujXML/ours")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ImportHoly)->Name("ImportujXML/bare")->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    databaze::NastavZdrojUdajuVypisu([] { return databaze::TUdajeVypisu{"Obec Lhota", "CZK"}; });
    Obdobi();   // written before the first measurement
    SouborXML();

    benchmark::Initialize(&argc, argv);
    srovnani::TReporter exporty;
    benchmark::RunSpecifiedBenchmarks(&exporty, "^Export");
    exporty.VypisPomery(2.0);
    srovnani::TReporter importy;
    benchmark::RunSpecifiedBenchmarks(&importy, "^Import");
    importy.VypisPomery(1.2);
    benchmark::Shutdown();
    std::filesystem::remove_all(Slozka());
    return 0;
}
