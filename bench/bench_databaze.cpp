// The period database's everyday queries on a 100,000-record period, each beside a bare loop
// that runs the same statement over a fresh connection. Pages go into the real record grid on
// both sides: the program's page loader through the main window's grid, the bare loop straight
// into a table widget of its own. Before timing, both sides must show the same cells and give
// the same totals, count and next document number; the calls checked are the calls timed.
//     bench_databaze [--check] [RECORDS]

#include "obdobi.h"
#include "srovnani.h"

#include "datastore/databaze.h"
#include "mrizka_sgrid.h"
#include "platform/format.h"

#include <QApplication>
#include <QTableWidget>

#include <sqlite3.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int velikostStrany = 20;

// The bare loop: open, prepare, bind, step through the rows, close.
template <typename Bind, typename Read>
void Holy(const std::string &soubor, const char *sql, Bind bind, Read read)
{
    sqlite3 *db = nullptr;
    sqlite3_open(soubor.c_str(), &db);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    bind(st);
    while (sqlite3_step(st) == SQLITE_ROW)
        read(st);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// An amount as "#,##0.00" shows it with the Czech separators.
QString HolaCastka(double x)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", std::fabs(x));
    const int cele = int(std::strchr(buf, '.') - buf);
    QString s = x < 0 ? QStringLiteral("-") : QString();
    for (int i = 0; i < cele; ++i) {
        if (i > 0 && (cele - i) % 3 == 0)
            s += QChar(0x00A0);
        s += QChar(buf[i]);
    }
    return s + QChar(',') + QLatin1String(buf + cele + 1);
}

// One page straight into a table widget, aligned as the main window's grid aligns it.
void HolaStranka(const std::string &soubor, int strana, QTableWidget &tabulka)
{
    static const Qt::Alignment zarovnani[] = {
        Qt::AlignRight, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignLeft,
        Qt::AlignLeft,  Qt::AlignLeft,  Qt::AlignRight,   Qt::AlignRight};
    std::vector<QString> bunky;
    Holy(soubor, "SELECT * FROM Data LIMIT :max OFFSET :offset",
         [&](sqlite3_stmt *st) {
             sqlite3_bind_int64(st, 1, velikostStrany);
             sqlite3_bind_int64(st, 2, std::int64_t(strana - 1) * velikostStrany);
         },
         [&](sqlite3_stmt *st) {
             for (int c = 0; c < 9; ++c)
                 bunky.push_back(c >= 7 ? HolaCastka(sqlite3_column_double(st, c))
                            : QString::fromUtf8(
                                  reinterpret_cast<const char *>(sqlite3_column_text(st, c)),
                                  sqlite3_column_bytes(st, c)));
         });
    const int radku = int(bunky.size() / 9);
    tabulka.setRowCount(0);
    tabulka.setRowCount(radku);
    for (int r = 0; r < radku; ++r)
        for (int c = 0; c < 9; ++c) {
            const QString &text = bunky[std::size_t(r * 9 + c)];
            if (text.isEmpty())
                continue;
            auto *polozka = new QTableWidgetItem(text);
            polozka->setTextAlignment(zarovnani[c] | Qt::AlignVCenter);
            tabulka.setItem(r, c + 1, polozka);
        }
    if (radku > 0)
        tabulka.setCurrentCell(0, 1);
}

// The grid's cells, a line for each row with the cells separated by tabs.
std::string Bunky(const QTableWidget &tabulka)
{
    QString text;
    for (int r = 0; r < tabulka.rowCount(); ++r) {
        for (int c = 0; c < tabulka.columnCount(); ++c) {
            const auto *polozka = tabulka.item(r, c);
            text += (polozka ? polozka->text() : QString()) + QLatin1Char('\t');
        }
        text += QLatin1Char('\n');
    }
    return text.toStdString();
}

std::int64_t HolaHodnota(const std::string &soubor, const char *sql)
{
    std::int64_t v = 0;
    Holy(soubor, sql, [](sqlite3_stmt *) {}, [&](sqlite3_stmt *st) { v = sqlite3_column_int64(st, 0); });
    return v;
}

// The next four-digit document number as the bare side finds it; nothing past 9999.
std::string HoleDalsiCislo(const std::string &soubor)
{
    const std::int64_t posledni = HolaHodnota(
        soubor, "SELECT SUBSTR(Data.CisloDokladu, -4) AS NoveCislo FROM Data WHERE "
                "NoveCislo GLOB '[0-9][0-9][0-9][0-9]' ORDER BY NoveCislo DESC LIMIT 1");
    if (posledni >= 9999)
        return "(none)";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04lld", static_cast<long long>(posledni + 1));
    return buf;
}

std::string Soucty(double prijmy, double vydaje)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.2f / %.2f", prijmy, vydaje);
    return buf;
}

std::string HoleSoucty(const std::string &soubor)
{
    double p = 0, v = 0;
    Holy(soubor, "SELECT SUM(Prijem) AS CelkemPrijem, SUM(Vydaj) AS CelkemVydaj FROM Data",
         [](sqlite3_stmt *) {},
         [&](sqlite3_stmt *st) {
             p = sqlite3_column_double(st, 0);
             v = sqlite3_column_double(st, 1);
         });
    return Soucty(p, v);
}

std::string NaseSoucty(const std::string &soubor)
{
    double p = 0, v = 0;
    databaze::SoucetPrijmuVydaju(soubor, p, v);
    return Soucty(p, v);
}

// One side of a query: its run, and what the last run gave, for the check.
struct TStranaDotazu {
    std::function<void()> Beh;
    std::function<std::string()> Odpoved;
};

// A side whose run gives its answer as a value; the value is kept for the check.
TStranaDotazu Hodnota(std::function<std::string()> dotaz)
{
    auto odpoved = std::make_shared<std::string>();
    return {[dotaz = std::move(dotaz), odpoved] { *odpoved = dotaz(); },
            [odpoved] { return *odpoved; }};
}

// A query of the comparison. Its sides' runs are both the ones checked and the ones timed, so
// what is timed is the very work whose answers agreed.
struct TDotaz {
    std::string Nazev;
    TStranaDotazu Nase;
    TStranaDotazu Hola;
    double Cil;
};

} // namespace

int main(int argc, char **argv)
{
    const srovnani::TBeh beh(argc, argv, 1, "[--check] [RECORDS]");
    const int pocetZaznamu = beh.Cislo(0, 100000, 1500);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    platform::FormatSettings() = platform::TFormatSettings::Czech();

    const srovnani::TSlozka slozka;
    const std::string obdobi = slozka.Soubor("BrevantaLux2025.sqlite");
    testpodpora::VytvorObdobi(obdobi, pocetZaznamu, 0, testpodpora::PlneZaznamyRoku(2025));
    const int posledni = databaze::PocetStranek(pocetZaznamu, velikostStrany);

    QTableWidget nase(0, 10);
    QTableWidget hola(0, 10);
    TMrizkaSGrid mrizka(&nase);
    const auto stranka = [&](const char *nazev, int strana) {
        return TDotaz{
            nazev,
            {[&, strana] { databaze::NactiStranku(obdobi, strana, velikostStrany, mrizka); },
             [&] { return Bunky(nase); }},
            {[&, strana] { HolaStranka(obdobi, strana, hola); },
             [&] {
                 srovnani::Over(hola.rowCount() > 0, "the page is empty");
                 return Bunky(hola);
             }},
            1.3};
    };
    const std::vector<TDotaz> dotazy = {
        stranka("NactiStranku first", 1),
        stranka("NactiStranku last", posledni),
        {"SoucetPrijmuVydaju",
         Hodnota([&] { return NaseSoucty(obdobi); }),
         Hodnota([&] { return HoleSoucty(obdobi); }),
         1.5},
        {"DalsiCisloDokladu",
         Hodnota([&] { return databaze::DalsiCisloDokladu(obdobi).value_or("(none)"); }),
         Hodnota([&] { return HoleDalsiCislo(obdobi); }),
         1.5},
        {"SpoctiZaznamy",
         Hodnota([&] { return std::to_string(databaze::SpoctiZaznamy(obdobi)); }),
         Hodnota([&] { return std::to_string(HolaHodnota(obdobi, "SELECT Count(*) FROM Data")); }),
         1.5},
    };

    std::vector<srovnani::TPripad> pripady;
    for (const TDotaz &d : dotazy) {
        d.Nase.Beh();
        d.Hola.Beh();
        srovnani::Shoda(d.Nase.Odpoved(), d.Hola.Odpoved(), d.Nazev);
        pripady.push_back({d.Nazev, {{}, d.Nase.Beh}, {{}, d.Hola.Beh}, d.Cil});
    }
    const int neuspechu = srovnani::Porovnej(pripady, beh);
    return neuspechu == 0 ? 0 : 1;
}
