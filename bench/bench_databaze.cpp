// The period database's everyday queries on a 100,000-record period, each beside a bare loop
// that runs the same statement over a fresh connection. Pages go into the real record grid on
// both sides: the program's page loader through the main window's grid, the bare loop straight
// into a table widget of its own; both grids are checked to show the same cells.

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
#include <string>
#include <vector>

namespace {

constexpr int pocetZaznamu = 100000;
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

bool StejneBunky(const QTableWidget &a, const QTableWidget &b)
{
    if (a.rowCount() != b.rowCount() || a.rowCount() == 0)
        return false;
    for (int r = 0; r < a.rowCount(); ++r)
        for (int c = 0; c < a.columnCount(); ++c) {
            const auto *x = a.item(r, c);
            const auto *y = b.item(r, c);
            if ((x ? x->text() : QString()) != (y ? y->text() : QString()))
                return false;
        }
    return true;
}

std::int64_t HolaHodnota(const std::string &soubor, const char *sql)
{
    std::int64_t v = 0;
    Holy(soubor, sql, [](sqlite3_stmt *) {}, [&](sqlite3_stmt *st) { v = sqlite3_column_int64(st, 0); });
    return v;
}

} // namespace

int main(int argc, char **argv)
{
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
    for (int strana : {1, posledni}) {
        databaze::NactiStranku(obdobi, strana, velikostStrany, mrizka);
        HolaStranka(obdobi, strana, hola);
        srovnani::Over(StejneBunky(nase, hola), "the grids show different cells");
    }

    const auto stranka = [&](const char *nazev, int strana) {
        return srovnani::TPripad{
            nazev,
            {{}, [&, strana] { databaze::NactiStranku(obdobi, strana, velikostStrany, mrizka); }},
            {{}, [&, strana] { HolaStranka(obdobi, strana, hola); }},
            1.3};
    };
    const char *const sqlDalsi = "SELECT SUBSTR(Data.CisloDokladu, -4) AS NoveCislo FROM Data "
                                 "ORDER BY NoveCislo DESC LIMIT 1";
    const int neuspechu = srovnani::Porovnej({
        stranka("NactiStranku first", 1),
        stranka("NactiStranku last", posledni),
        {"SoucetPrijmuVydaju",
         {{},
          [&] {
              double p = 0, v = 0;
              databaze::SoucetPrijmuVydaju(obdobi, p, v);
          }},
         {{},
          [&] {
              double p = 0, v = 0;
              Holy(obdobi, "SELECT SUM(Prijem) AS CelkemPrijem, SUM(Vydaj) AS CelkemVydaj FROM Data",
                   [](sqlite3_stmt *) {},
                   [&](sqlite3_stmt *st) {
                       p = sqlite3_column_double(st, 0);
                       v = sqlite3_column_double(st, 1);
                   });
          }},
         1.5},
        {"DalsiCisloDokladu",
         {{}, [&] { databaze::DalsiCisloDokladu(obdobi); }},
         {{}, [&] { HolaHodnota(obdobi, sqlDalsi); }},
         1.5},
        {"SpoctiZaznamy",
         {{}, [&] { databaze::SpoctiZaznamy(obdobi); }},
         {{}, [&] { HolaHodnota(obdobi, "SELECT Count(*) FROM Data"); }},
         1.5},
    });
    return neuspechu == 0 ? 0 : 1;
}
