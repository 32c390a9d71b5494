// The period database's everyday queries on a 100,000-record period, each beside a bare
// SQLite loop that runs the same statement over a fresh connection.

#include "obdobi.h"
#include "srovnani.h"

#include "datastore/databaze.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int pocetZaznamu = 100000;
constexpr int velikostStrany = 20;

class TMrizka : public databaze::TMrizka {
public:
    int RowCount() const override { return int(m_bunky.size() / 10); }
    void SetRowCount(int rows) override { m_bunky.resize(std::size_t(rows) * 10); }
    int FixedRows() const override { return 1; }
    int ColCount() const override { return 10; }
    std::string Cell(int col, int row) const override { return m_bunky[std::size_t(row * 10 + col)]; }
    void SetCell(int col, int row, const std::string &text) override
    {
        m_bunky[std::size_t(row * 10 + col)] = text;
    }

private:
    std::vector<std::string> m_bunky = std::vector<std::string>(10);
};

// A period of 100,000 records, written once.
const std::string &Obdobi()
{
    static const std::string soubor = [] {
        const auto slozka = std::filesystem::temp_directory_path() / "brevanta-bench";
        std::filesystem::create_directories(slozka);
        const std::string f = (slozka / "BrevantaLux2025.sqlite").string();
        testpodpora::VytvorObdobi(f, pocetZaznamu, 0, testpodpora::PlneZaznamyRoku(2025));
        return f;
    }();
    return soubor;
}

// The bare loop: open, prepare, bind, step through the rows reading every column, close.
template <typename Bind, typename Read>
void Holy(const std::string &sql, Bind bind, Read read)
{
    sqlite3 *db = nullptr;
    sqlite3_open(Obdobi().c_str(), &db);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &st, nullptr);
    bind(st);
    while (sqlite3_step(st) == SQLITE_ROW)
        read(st);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

void StrankaNase(benchmark::State &state, int strana)
{
    TMrizka mrizka;
    for (auto _ : state) {
        databaze::NactiStranku(Obdobi(), strana, velikostStrany, mrizka);
        benchmark::DoNotOptimize(mrizka.RowCount());
    }
}

void StrankaHola(benchmark::State &state, int strana)
{
    std::vector<std::string> bunky;
    for (auto _ : state) {
        bunky.clear();
        Holy("SELECT * FROM Data LIMIT :max OFFSET :offset",
             [&](sqlite3_stmt *st) {
                 sqlite3_bind_int64(st, 1, velikostStrany);
                 sqlite3_bind_int64(st, 2, std::int64_t(strana - 1) * velikostStrany);
             },
             [&](sqlite3_stmt *st) {
                 for (int c = 0; c < 7; ++c) {
                     const auto *t = sqlite3_column_text(st, c);
                     bunky.emplace_back(t ? reinterpret_cast<const char *>(t) : "");
                 }
                 bunky.push_back(std::to_string(sqlite3_column_double(st, 7)));
                 bunky.push_back(std::to_string(sqlite3_column_double(st, 8)));
             });
        benchmark::DoNotOptimize(bunky.size());
    }
}

void HodnotaHola(benchmark::State &state, const char *sql)
{
    for (auto _ : state) {
        std::int64_t v = 0;
        Holy(sql, [](sqlite3_stmt *) {}, [&](sqlite3_stmt *st) { v = sqlite3_column_int64(st, 0); });
        benchmark::DoNotOptimize(v);
    }
}

const int posledniStrana = databaze::PocetStranek(pocetZaznamu, velikostStrany);

} // namespace

BENCHMARK_CAPTURE(StrankaNase, NactiStranku_first_ours, 1)
    ->Name("NactiStranku_first/ours")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StrankaHola, NactiStranku_first_bare, 1)
    ->Name("NactiStranku_first/bare")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StrankaNase, NactiStranku_last_ours, posledniStrana)
    ->Name("NactiStranku_last/ours")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StrankaHola, NactiStranku_last_bare, posledniStrana)
    ->Name("NactiStranku_last/bare")
    ->Unit(benchmark::kMicrosecond);

static void SoucetNas(benchmark::State &state)
{
    for (auto _ : state) {
        double p = 0, v = 0;
        databaze::SoucetPrijmuVydaju(Obdobi(), p, v);
        benchmark::DoNotOptimize(p + v);
    }
}
static void SoucetHoly(benchmark::State &state)
{
    for (auto _ : state) {
        double p = 0, v = 0;
        Holy("SELECT SUM(Prijem) AS CelkemPrijem, SUM(Vydaj) AS CelkemVydaj FROM Data",
             [](sqlite3_stmt *) {},
             [&](sqlite3_stmt *st) {
                 p = sqlite3_column_double(st, 0);
                 v = sqlite3_column_double(st, 1);
             });
        benchmark::DoNotOptimize(p + v);
    }
}
BENCHMARK(SoucetNas)->Name("SoucetPrijmuVydaju/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(SoucetHoly)->Name("SoucetPrijmuVydaju/bare")->Unit(benchmark::kMicrosecond);

static void DalsiCisloNase(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(databaze::DalsiCisloDokladu(Obdobi()));
}
BENCHMARK(DalsiCisloNase)->Name("DalsiCisloDokladu/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HodnotaHola, DalsiCisloDokladu_bare,
                  "SELECT SUBSTR(Data.CisloDokladu, -4) AS NoveCislo FROM Data ORDER BY "
                  "NoveCislo DESC LIMIT 1")
    ->Name("DalsiCisloDokladu/bare")
    ->Unit(benchmark::kMicrosecond);

static void PocetNas(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(databaze::SpoctiZaznamy(Obdobi()));
}
BENCHMARK(PocetNas)->Name("SpoctiZaznamy/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HodnotaHola, SpoctiZaznamy_bare, "SELECT Count(*) FROM Data")
    ->Name("SpoctiZaznamy/bare")
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    Obdobi(); // written before the first measurement
    return srovnani::Spust(argc, argv, 1.5);
}
