// The record commands of the main window: new record in every numbering mode, edit, delete,
// the code-list editor command; the database checked with SQL after each command.
#include "hledani.h"
#include "hlavni_f.h"
#include "okno_testu.h"
#include "program_slozka.h"
#include "strazce.h"
#include "zaznam_rozhrani.h"
#include "zaznamy_podpora.h"

#include "castka_edit.h"
#include "editace_f.h"

#include "datastore/SQLiteWrap.h"
#include "datastore/databaze.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using testpodpora::Najdi;
using testpodpora::Spust;
using testpodpora::Text;
using zaznamypodpora::Dotaz;
using zaznamypodpora::TModaly;

namespace {

using testpodpora::U;

// A record written straight into the period database before the window opens; cislo is stored as
// CisloDokladu and also builds the description "Doklad <cislo>", which keeps seeded rows apart
// from the "Nájem" rows the dialog creates.
struct TDoklad {
    std::string cislo;
    double prijem;
    double vydaj;
};

// What the user types into the record dialog; a null text leaves its field alone.
struct TVstup {
    const char *cislo = nullptr;
    // Tests find the record a dialog created by this description (WHERE Popis = 'Nájem'); passing
    // nullptr keeps whatever description the dialog already shows, as the retry handlers do.
    const char *popis = "Nájem";
    // Unlike the texts, both amounts are always written into the dialog, so a zero here clears the
    // field; whichever amount is non-zero decides income or expense.
    double prijem = 0;
    double vydaj = 0;
};

// The column order matches the grid columns 1 to 9 that Radek reads, so a database row and a grid
// row compare piece by piece; the three empty middle columns give the "||||" in expected rows.
const char *const Sloupce =
    "SELECT Id, Datum, CisloDokladu, Popis, Platce_prijemce, Pzn_kod, UctovaciPredpis, Prijem, "
    "Vydaj FROM Data";

// Each test gets its own program folder in slozka; rozhrani collects the messages the window
// reports (Zpravy) and hands out the answers queued in Odpovedi.
class Zaznamy : public ::testing::Test {
protected:
    // Writes the settings file for accounting period 2026; every test calls it before Okno. rezim
    // is the numbering mode the cases below exercise (0 one series, 1 income/expense series, 2
    // typed by hand), e.g. Nastaveni(1, true) gives RezimVkladaniCislaDokladu=1 and
    // CislovaniProKazdouRadu=1.
    void Nastaveni(int rezim, bool kazdaRada, int strankaLimit = 20, int vychoziDatum = 0)
    {
        slozka.ZapisNastaveni("[Nastaveni]\nUcetniObdobi=2026\nRezimVkladaniCislaDokladu="
                              + std::to_string(rezim) + "\nCislovaniProKazdouRadu="
                              + (kazdaRada ? "1" : "0") + "\nStrankaLimit="
                              + std::to_string(strankaLimit) + "\nVychoziDatum="
                              + std::to_string(vychoziDatum) + "\n");
    }
    // The period database is created only when its file is missing, so Doklady({}) just makes an
    // empty period and a second call adds rows to the same file; every seeded record is dated
    // 2026-02-01. A failed ASSERT_GT returns from this helper only, and the test goes on.
    void Doklady(const std::vector<TDoklad> &doklady)
    {
        if (!slozka.Existuje("BrevantaLux2026.sqlite"))
            slozka.VytvorObdobi(0);
        for (const auto &d : doklady) {
            databaze::TZazn z;
            z.Datum = std::chrono::year{2026} / 2 / 1;
            z.CisloDokladu = d.cislo;
            z.Popis = "Doklad " + d.cislo;
            z.Prijem = d.prijem;
            z.Vydaj = d.vydaj;
            ASSERT_GT(databaze::VlozZaznam(slozka.Databaze(), z), 0);
        }
    }
    // The window is shown so its widgets are visible and the grid's viewport takes the mouse
    // clicks of OpravaDvojklikem.
    std::unique_ptr<Thlavni> Okno()
    {
        auto o = std::make_unique<TOknoTestu>(slozka.Adresar());
        o->show();
        return o;
    }
    // konec is appended as it stands, so it must begin with a space; " WHERE Popis = 'Nájem'"
    // replaces the default ordering.
    std::vector<std::string> Db(const std::string &konec = " ORDER BY Id")
    {
        return Dotaz(slozka.Databaze(), Sloupce + konec);
    }
    // Fills the record dialog and confirms it.
    static std::function<void(QWidget *)> Vypln(TVstup v, QString *cislo = nullptr)
    {
        // v is captured by value, so the handler keeps its own copy after Vypln returns; cislo
        // must still point to live storage when the dialog opens. The proposed number is read
        // before any text is typed, so the caller sees what the dialog offered. Clicking Tl_Ulozit
        // does not always close the dialog: OpravaRucnihoCisla shows a refused save keeps it open.
        return [v, cislo](QWidget *okno) {
            if (cislo)
                *cislo = Najdi<QLineEdit>(*okno, "Ed_CisloDokladu")->text();
            if (v.cislo)
                Najdi<QLineEdit>(*okno, "Ed_CisloDokladu")->setText(U(v.cislo));
            if (v.popis)
                Najdi<QLineEdit>(*okno, "Ed_Popis")->setText(U(v.popis));
            Najdi<TCastkaEdit>(*okno, "Ed_Prijem")->setValue(v.prijem);
            Najdi<TCastkaEdit>(*okno, "Ed_Vydaj")->setValue(v.vydaj);
            Najdi<QPushButton>(*okno, "Tl_Ulozit")->click();
        };
    }
    // The grid of the main window, found by its object name "SGrid".
    QTableWidget *Mrizka(const Thlavni &o) const { return Najdi<QTableWidget>(o, "SGrid"); }
    // Joins grid columns 1 to 9 with '|' in the order of Sloupce: 1 is Id, 2 date, 3 number, 4
    // description. Column 0 is skipped, and an empty cell adds an empty piece, so the row still
    // has nine pieces.
    std::string Radek(const Thlavni &o, int r) const
    {
        std::string s;
        for (int c = 1; c < 10; ++c) {
            const QTableWidgetItem *i = Mrizka(o)->item(r, c);
            s += (c > 1 ? "|" : "") + (i ? i->text().toStdString() : std::string());
        }
        return s;
    }

    // A program folder of its own for each test, holding the settings file and the period
    // database.
    testpodpora::TProgramovaSlozka slozka;
    testpodpora::TZaznamRozhrani rozhrani;
};

// ---------------------------------------------------------------------------------------------
// New record

struct TCislovani {
    // Names the generated test through the suite's name generator and PrintTo.
    const char *nazev;
    int rezim;
    bool kazdaRada;
    std::vector<TDoklad> doklady;
    TVstup vstup;
    // The number the dialog proposes before anything is typed; "@0042" and "@0000" are the texts
    // shown in the two-series mode, and an empty text is expected in manual mode.
    const char *vDialogu;
    // The number that ends up in the database and in grid column 3.
    const char *ulozeno;
};

// Makes gtest print a failing case by its name rather than as raw bytes of the struct.
void PrintTo(const TCislovani &c, std::ostream *os) { *os << c.nazev; }

class NovyZaznam : public Zaznamy, public ::testing::WithParamInterface<TCislovani> {};

TEST_P(NovyZaznam, CisloDokladu)
{
    const TCislovani &c = GetParam();
    Nastaveni(c.rezim, c.kazdaRada);
    Doklady(c.doklady);
    auto okno = Okno();
    // Row count before the command; the new record must land at index radku, right after the
    // existing rows.
    const int radku = Mrizka(*okno)->rowCount();

    QString vDialogu;
    bool jenProCteni = false;
    QString titulek;
    // One handler is given for the one dialog the command should open; VseProvedeno is asserted
    // after the command.
    TModaly modaly("editace", {[&](QWidget *d) {
        titulek = d->windowTitle();
        // Read before Vypln types anything; only manual mode 2 leaves the number field editable,
        // which is checked below.
        jenProCteni = Najdi<QLineEdit>(*d, "Ed_CisloDokladu")->isReadOnly();
        Vypln(c.vstup, &vDialogu)(d);
    }});
    Spust(*okno, "Akce_NovyZaznam");
    ASSERT_TRUE(modaly.VseProvedeno());
    EXPECT_EQ(titulek, U("Nový záznam"));
    EXPECT_EQ(vDialogu, U(c.vDialogu));
    EXPECT_EQ(jenProCteni, c.rezim != 2);

    // Seeded rows are described "Doklad ...", so this selects only the row the dialog saved.
    const auto db = Db(" WHERE Popis = 'Nájem'");
    ASSERT_EQ(db.size(), 1u);
    // Income 100 gives "|100|0" and expense 100 gives "|0|100"; substr(1) drops the leading '|'
    // because the expected text already ends with "||||".
    const std::string castky = c.vstup.prijem > 0 ? "|" + std::to_string(int(c.vstup.prijem)) + "|0"
                                                   : "|0|" + std::to_string(int(c.vstup.vydaj));
    // Text after the first '|' skips the Id, which is compared against the grid below instead. The
    // expected date 2026-03-15 is the one the dialog left in its date field, as Vypln never
    // touches it.
    EXPECT_EQ(db[0].substr(db[0].find('|') + 1),
              std::string("2026-03-15|") + c.ulozeno + "|Nájem||||" + castky.substr(1));

    // The grid shows the new row, selected, with the Id read back.
    ASSERT_EQ(Mrizka(*okno)->rowCount(), radku + 1);
    // The new row is made current, so a following edit or delete acts on it.
    EXPECT_EQ(Mrizka(*okno)->currentRow(), radku);
    // The Id in the grid row matches the Id read back from the database row.
    EXPECT_EQ(Radek(*okno, radku).substr(0, db[0].find('|')), db[0].substr(0, db[0].find('|')));
    EXPECT_EQ(Mrizka(*okno)->item(radku, 3)->text(), U(c.ulozeno));
    EXPECT_TRUE(rozhrani.Zpravy.empty());
}

// With one series, PoD_0041 leads to PoD_0042 and the X-0040 record does not lower it; in the
// shared two-series mode the same seeds lead to "@0042" and an expense is stored as VPD_0042. With
// a series for each kind, income continues PPD_0012 as PPD_0013 and expense continues VPD_0030 as
// VPD_0031. In manual mode the typed text is stored as it stands.
INSTANTIATE_TEST_SUITE_P(
    Zaznamy, NovyZaznam,
    ::testing::Values(
        TCislovani{"JednaRadaPrazdneObdobi", 0, false, {}, {nullptr, "Nájem", 100, 0}, "PoD_0001",
                   "PoD_0001"},
        TCislovani{"JednaRadaPokracuje", 0, false, {{"PoD_0041", 5, 0}, {"X-0040", 0, 5}},
                   {nullptr, "Nájem", 0, 100}, "PoD_0042", "PoD_0042"},
        TCislovani{"DveRadySpolecnePrazdne", 1, false, {}, {nullptr, "Nájem", 100, 0}, "@0001",
                   "PPD_0001"},
        TCislovani{"DveRadySpolecnePokracuji", 1, false, {{"PoD_0041", 5, 0}, {"X-0040", 0, 5}},
                   {nullptr, "Nájem", 0, 100}, "@0042", "VPD_0042"},
        TCislovani{"OddeleneRadyPrazdne", 1, true, {}, {nullptr, "Nájem", 0, 100}, "@0000",
                   "VPD_0001"},
        TCislovani{"OddeleneRadyPrijem", 1, true,
                   {{"PPD_0012", 5, 0}, {"VPD_0030", 0, 5}}, {nullptr, "Nájem", 100, 0}, "@0000",
                   "PPD_0013"},
        TCislovani{"OddeleneRadyVydaj", 1, true,
                   {{"PPD_0012", 5, 0}, {"VPD_0030", 0, 5}}, {nullptr, "Nájem", 0, 100}, "@0000",
                   "VPD_0031"},
        TCislovani{"RucnePrazdne", 2, false, {}, {"RUČ-2026/1", "Nájem", 100, 0}, "",
                   "RUČ-2026/1"},
        TCislovani{"RucneVedleJinych", 2, false, {{"PoD_0041", 5, 0}},
                   {"PoD_0042x", "Nájem", 0, 100}, "", "PoD_0042x"}),
    [](const auto &info) { return std::string(info.param.nazev); });

// Checks the status line, the totals and paging after the first record of an empty period.
TEST_F(Zaznamy, NovyZaznamStavovyRadekASoucty)
{
    Nastaveni(0, false);
    Doklady({});
    auto okno = Okno();
    EXPECT_EQ(Text(*okno, "La_PocitadloZaz"), "0 (0 - 0)");
    TModaly modaly("editace", {Vypln({nullptr, "Nájem", 1234.5, 0})});
    Spust(*okno, "Akce_NovyZaznam");
    ASSERT_TRUE(modaly.VseProvedeno());
    // Czech formats group thousands with a no-break space and use a decimal comma: 1234.5 shows as
    // "1 234,50"; the text from the first '|' skips the Id.
    EXPECT_EQ(Radek(*okno, 0).substr(Radek(*okno, 0).find('|')),
              U("|2026-03-15|PoD_0001|Nájem||||1\u00a0234,50|0,00").toStdString());
    EXPECT_EQ(Text(*okno, "La_Prijem"), U("1\u00a0234,50 CZK").toStdString());
    EXPECT_EQ(Text(*okno, "La_Zustatek"), U("1\u00a0234,50 CZK").toStdString());
    EXPECT_EQ(okno->Stav.PocetZaznamu, 1);
    // The first record of an empty period is shown on the page that holds it.
    EXPECT_EQ(okno->Stav.AktualniStrana, 1);
    EXPECT_EQ(Text(*okno, "La_Pocitadlo1"), "Strana: 1 z 1");
    EXPECT_EQ(Text(*okno, "La_PocitadloZaz"), "1 (1 - 1)");
}

// With a page limit of 3 and three records the first page is full, so the fourth record moves the
// view to page 2, which holds only the new row.
TEST_F(Zaznamy, NovyZaznamNaPlneStrance)
{
    Nastaveni(0, false, 3);
    slozka.VytvorObdobi(3);
    auto okno = Okno();
    ASSERT_EQ(Mrizka(*okno)->rowCount(), 3);
    TModaly modaly("editace", {Vypln({nullptr, "Nájem", 10, 0})});
    Spust(*okno, "Akce_NovyZaznam");
    ASSERT_TRUE(modaly.VseProvedeno());
    EXPECT_EQ(okno->Stav.AktualniStrana, 2);
    ASSERT_EQ(Mrizka(*okno)->rowCount(), 1);
    EXPECT_EQ(Mrizka(*okno)->currentRow(), 0);
    EXPECT_EQ(Mrizka(*okno)->item(0, 4)->text(), U("Nájem"));
    EXPECT_EQ(Text(*okno, "La_Pocitadlo1"), "Strana: 2 z 2");
    EXPECT_EQ(Db(" WHERE Popis = 'Nájem'").size(), 1u);
}

// VychoziDatum=1: the first dialog saves a record dated 2026-02-07, and the second dialog must
// offer that same date. The second dialog is rejected, so one row is stored.
TEST_F(Zaznamy, DatumPoslednihoZaznamu)
{
    Nastaveni(0, false, 20, 1);
    Doklady({});
    auto okno = Okno();
    QDate druhe;
    TModaly modaly("editace", {[](QWidget *d) {
                        Najdi<QDateEdit>(*d, "DT_Datum")->setDate(QDate(2026, 2, 7));
                        Vypln({nullptr, "Nájem", 10, 0})(d);
                    },
                    [&druhe](QWidget *d) {
                        druhe = Najdi<QDateEdit>(*d, "DT_Datum")->date();
                        static_cast<QDialog *>(d)->reject();
                    }});
    Spust(*okno, "Akce_NovyZaznam");
    Spust(*okno, "Akce_NovyZaznam");
    ASSERT_TRUE(modaly.VseProvedeno());
    EXPECT_EQ(druhe, QDate(2026, 2, 7));
    EXPECT_EQ(Dotaz(slozka.Databaze(), "SELECT Datum FROM Data"),
              std::vector<std::string>{"2026-02-07"});
}

// PoD_9999 is the last four-digit number, so no dialog opens at all (no handler is given); only
// the warning appears and the one seeded row stays alone.
TEST_F(Zaznamy, VycerpanaRadaNeotevreDialog)
{
    Nastaveni(0, false);
    Doklady({{"PoD_9999", 5, 0}});
    auto okno = Okno();
    TModaly modaly("editace", {});
    Spust(*okno, "Akce_NovyZaznam");
    EXPECT_TRUE(modaly.VseProvedeno());
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Titulek, "Chyba");
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Warning);
    EXPECT_EQ(rozhrani.Zpravy[0].Text, U("Číselná řada dokladů je vyčerpána. Další doklad nelze "
                                         "v tomto období očíslovat automaticky."));
    EXPECT_EQ(Db().size(), 1u);
}

// The income series ends at PPD_9999, so the first save as income is refused with one message and
// the dialog opens again with the text kept. The second entry sets income 0 and expense 10 and
// keeps the description, so it is numbered VPD_0001 from the expense series.
TEST_F(Zaznamy, VycerpanaOddelenaRadaVratiDialog)
{
    Nastaveni(1, true);
    Doklady({{"PPD_9999", 5, 0}});
    auto okno = Okno();
    TModaly modaly("editace", {Vypln({nullptr, "Nájem", 10, 0}), [](QWidget *d) {
                        EXPECT_EQ(Najdi<QLineEdit>(*d, "Ed_Popis")->text(), U("Nájem"));
                        Vypln({nullptr, nullptr, 0, 10})(d);
                    }});
    Spust(*okno, "Akce_NovyZaznam");
    ASSERT_TRUE(modaly.VseProvedeno());
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(Dotaz(slozka.Databaze(), "SELECT CisloDokladu FROM Data WHERE Popis = 'Nájem'"),
              std::vector<std::string>{"VPD_0001"});
}

// The lock makes the first save fail with SQLITE_BUSY; the dialog opens again holding what was
// typed, and the second handler releases the lock and saves. Exactly one row and one error message
// prove the retry neither lost nor doubled the record.
TEST_F(Zaznamy, NeuspesneVlozeniNicNeztrati)
{
    Nastaveni(2, false);
    Doklady({});
    auto okno = Okno();
    zaznamypodpora::TZamek zamek(slozka.Databaze());
    TModaly modaly("editace", {Vypln({"RUC-000001", "Nájem haly", 0, 750}), [&zamek](QWidget *d) {
                        EXPECT_EQ(Najdi<QLineEdit>(*d, "Ed_CisloDokladu")->text(), "RUC-000001");
                        EXPECT_EQ(Najdi<QLineEdit>(*d, "Ed_Popis")->text(), U("Nájem haly"));
                        EXPECT_EQ(Najdi<TCastkaEdit>(*d, "Ed_Vydaj")->value(), 750);
                        zamek.Uvolni();
                        Najdi<QPushButton>(*d, "Tl_Ulozit")->click();
                    }});
    Spust(*okno, "Akce_NovyZaznam");
    ASSERT_TRUE(modaly.VseProvedeno());
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Critical);
    EXPECT_NE(rozhrani.Zpravy[0].Text.indexOf("SQLITE_BUSY"), -1)
        << rozhrani.Zpravy[0].Text.toStdString();
    EXPECT_EQ(Dotaz(slozka.Databaze(), "SELECT CisloDokladu, Popis, Vydaj FROM Data"),
              std::vector<std::string>{"RUC-000001|Nájem haly|750"});
    EXPECT_EQ(Mrizka(*okno)->rowCount(), 1);
}

TEST_F(Zaznamy, NeuspesneVlozeniSGenerovanymCislemNicNeztrati)
{
    // A lock that blocks reading too fails the insert and then the next-number query of the
    // dialog opened again; the entry comes back with the number it had.
    Nastaveni(0, false);
    Doklady({});
    auto okno = Okno();
    std::optional<zaznamypodpora::TZamek> zamek;
    TModaly modaly("editace", {[&](QWidget *d) {
                        // The lock is taken only after the dialog has fetched PoD_0001, and true
                        // makes it block reading too, so both the insert and the next-number query
                        // of the reopened dialog fail, giving two critical messages.
                        zamek.emplace(slozka.Databaze(), true);
                        Vypln({nullptr, "Nájem haly", 0, 750})(d);
                    },
                    [&zamek](QWidget *d) {
                        EXPECT_EQ(Najdi<QLineEdit>(*d, "Ed_CisloDokladu")->text(), "PoD_0001");
                        EXPECT_EQ(Najdi<QLineEdit>(*d, "Ed_Popis")->text(), U("Nájem haly"));
                        EXPECT_EQ(Najdi<TCastkaEdit>(*d, "Ed_Vydaj")->value(), 750);
                        zamek->Uvolni();
                        Najdi<QPushButton>(*d, "Tl_Ulozit")->click();
                    }});
    Spust(*okno, "Akce_NovyZaznam");
    ASSERT_TRUE(modaly.VseProvedeno());
    ASSERT_EQ(rozhrani.Zpravy.size(), 2u);
    for (const auto &z : rozhrani.Zpravy)
        EXPECT_EQ(z.Ikona, QMessageBox::Critical);
    EXPECT_EQ(Dotaz(slozka.Databaze(), "SELECT CisloDokladu, Popis, Vydaj FROM Data"),
              std::vector<std::string>{"PoD_0001|Nájem haly|750"});
    EXPECT_EQ(Mrizka(*okno)->rowCount(), 1);
}

// ---------------------------------------------------------------------------------------------
// Edit record

TEST_F(Zaznamy, OpravaDvojklikem)
{
    // The single click makes the row current and the double click then opens it for editing.
    Nastaveni(0, false);
    Doklady({{"PoD_0001", 1234.5, 0}, {"PoD_0002", 0, 20}});
    auto okno = Okno();
    const QRect r = Mrizka(*okno)->visualItemRect(Mrizka(*okno)->item(0, 4));
    double prijem = 0;
    QString titulek;
    TModaly modaly("editace", {[&](QWidget *d) {
        titulek = d->windowTitle();
        prijem = Najdi<TCastkaEdit>(*d, "Ed_Prijem")->value();
        EXPECT_TRUE(Najdi<QLineEdit>(*d, "Ed_CisloDokladu")->isReadOnly());
        Najdi<QLineEdit>(*d, "Ed_CisloDokladu")->setText("PoD_0777");   // not stored
        Vypln({nullptr, "Opraveno", 0, 99})(d);
    }});
    QTest::mouseClick(Mrizka(*okno)->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(Mrizka(*okno)->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_TRUE(modaly.VseProvedeno());
    EXPECT_EQ(titulek, U("Oprava záznamu"));
    EXPECT_EQ(prijem, 1234.5);
    const auto db = Db();
    ASSERT_EQ(db.size(), 2u);
    // The edit changes the description and amounts, but the number stays PoD_0001 although the
    // read-only field was overwritten.
    EXPECT_EQ(db[0], "1|2026-02-01|PoD_0001|Opraveno||||0|99");
    EXPECT_EQ(Radek(*okno, 0), "1|2026-02-01|PoD_0001|Opraveno||||0,00|99,00");
    // The expense total sums both records: 99 from the edited one plus 20 from PoD_0002.
    EXPECT_EQ(Text(*okno, "La_Vydaj"), "119,00 CZK");
    EXPECT_EQ(okno->Stav.PocetZaznamu, 2);
}

// The edit dialog is filled from the record's stored values, not from the grid's text: where
// the decimal separator is a point, 45.50 is offered as 45.50, and saving it unchanged stores
// it unchanged.
TEST_F(Zaznamy, OpravaZUlozenychHodnotVKazdemLocale)
{
    // The database is kept between the two loop passes, so the second pass checks again that
    // unchanged saves left 45.5 and 1234.5 as they were.
    const platform::TFormatSettings anglicke = testpodpora::TeckoveFormaty();
    Nastaveni(0, false);
    Doklady({{"PoD_0001", 45.5, 0}, {"PoD_0002", 0, 1234.5}});
    for (const platform::TFormatSettings &f : {platform::TFormatSettings::Czech(), anglicke}) {
        // Each pass opens a new window while this guard keeps the chosen format in force.
        const testpodpora::TStrazFormatu format(f);
        auto okno = Okno();
        for (int r = 0; r < 2; ++r) {
            double prijem = -1, vydaj = -1;
            QDate datum;
            TModaly modaly("editace", {[&](QWidget *d) {
                prijem = Najdi<TCastkaEdit>(*d, "Ed_Prijem")->value();
                vydaj = Najdi<TCastkaEdit>(*d, "Ed_Vydaj")->value();
                datum = Najdi<QDateEdit>(*d, "DT_Datum")->date();
                Najdi<QPushButton>(*d, "Tl_Ulozit")->click();
            }});
            // Picks the record to edit; the column does not matter as the command uses the row.
            Mrizka(*okno)->setCurrentCell(r, 1);
            Spust(*okno, "Akce_OpravaZaznamu");
            ASSERT_TRUE(modaly.VseProvedeno());
            EXPECT_EQ(prijem, r == 0 ? 45.5 : 0) << f.DecimalSeparator;
            EXPECT_EQ(vydaj, r == 0 ? 0 : 1234.5) << f.DecimalSeparator;
            EXPECT_EQ(datum, QDate(2026, 2, 1));
        }
        EXPECT_EQ(Db(), (std::vector<std::string>{"1|2026-02-01|PoD_0001|Doklad PoD_0001||||45.5|0",
                                                  "2|2026-02-01|PoD_0002|Doklad PoD_0002||||0|1234.5"}))
            << f.DecimalSeparator;
        // The grid shows two decimals with the active separator: 45.5 becomes "45,50" in Czech and
        // "45.50" with a point.
        EXPECT_EQ(Radek(*okno, 0), "1|2026-02-01|PoD_0001|Doklad PoD_0001||||45" + f.DecimalSeparator
                                       + "50|0" + f.DecimalSeparator + "00");
    }
}

// A stored amount that the record dialog could not take is shown as it is and refused, so the
// record cannot be saved with another amount than the one the cashier sees.
TEST_F(Zaznamy, OpravaUlozeneCastkyMimoRozsahNicNezmeni)
{
    // 123456789 and 1.005 are the amounts the dialog must show verbatim yet refuse; the snapshot
    // taken here must still match after both passes.
    const platform::TFormatSettings anglicke = testpodpora::TeckoveFormaty();
    Nastaveni(0, false);
    Doklady({{"PoD_0001", 123456789, 0}, {"PoD_0002", 0, 1.005}});
    const auto ulozeno = Db();
    for (const platform::TFormatSettings &f : {platform::TFormatSettings::Czech(), anglicke}) {
        const testpodpora::TStrazFormatu format(f);
        auto okno = Okno();
        for (int r = 0; r < 2; ++r) {
            SCOPED_TRACE(std::to_string(r) + " " + f.DecimalSeparator);
            QString zobrazeno;
            bool otevreny = false;
            TModaly modaly("editace", {[&](QWidget *d) {
                zobrazeno = Najdi<TCastkaEdit>(*d, r == 0 ? "Ed_Prijem" : "Ed_Vydaj")
                                ->findChild<QLineEdit *>()->text();
                Najdi<QPushButton>(*d, "Tl_Ulozit")->click();
                // Read right after the save click: the dialog stays visible because the save was
                // refused, and Tl_Storno then closes it.
                otevreny = d->isVisible();
                Najdi<QPushButton>(*d, "Tl_Storno")->click();
            }});
            Mrizka(*okno)->setCurrentCell(r, 1);
            Spust(*okno, "Akce_OpravaZaznamu");
            ASSERT_TRUE(modaly.VseProvedeno());
            EXPECT_EQ(zobrazeno.toStdString(),
                      r == 0 ? "123456789" + f.DecimalSeparator + "00" : "1" + f.DecimalSeparator + "005");
            EXPECT_TRUE(otevreny);
        }
        EXPECT_EQ(Db(), ulozeno);
    }
}

// A record confirmed without a change is not written: with the database locked against
// writing, nothing fails.
TEST_F(Zaznamy, OpravaBezZmenyNicNezapise)
{
    Nastaveni(0, false);
    Doklady({{"PoD_0001", 45.5, 0}});
    auto okno = Okno();
    // The database is locked against writing before the dialog opens; a save that wrote anything
    // would fail and add a message.
    zaznamypodpora::TZamek zamek(slozka.Databaze());
    TModaly modaly("editace", {[](QWidget *d) { Najdi<QPushButton>(*d, "Tl_Ulozit")->click(); }});
    Mrizka(*okno)->setCurrentCell(0, 1);
    Spust(*okno, "Akce_OpravaZaznamu");
    EXPECT_TRUE(modaly.VseProvedeno());
    EXPECT_TRUE(rozhrani.Zpravy.empty());
    // Released before Db reads the table back.
    zamek.Uvolni();
    EXPECT_EQ(Db(), std::vector<std::string>{"1|2026-02-01|PoD_0001|Doklad PoD_0001||||45.5|0"});
}

TEST_F(Zaznamy, OpravaRucnihoCisla)
{
    // Manual mode, so the number of an existing record can be changed in the edit dialog.
    Nastaveni(2, false);
    Doklady({{"DOK-000001", 10, 0}, {"DOK-000002", 0, 20}});
    auto okno = Okno();
    // Row 1 holds DOK-000002, the record edited here.
    Mrizka(*okno)->setCurrentCell(1, 4);
    TModaly modaly("editace", {[this](QWidget *d) {
        // DOK-000001 belongs to the other record, so the save is refused with the "already taken"
        // message and the same dialog takes a second entry.
        Vypln({"DOK-000001", nullptr, 0, 20})(d);   // taken: refused, the dialog stays open
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
        EXPECT_EQ(rozhrani.Zpravy[0].Text,
                  U("Zadané číslo dokladu je již obsazené! Zvolte jiný výraz."));
        Vypln({"NOVÉ-0002", nullptr, 0, 25})(d);
    }});
    Spust(*okno, "Akce_OpravaZaznamu");
    ASSERT_TRUE(modaly.VseProvedeno());
    // The description was never given, so it stays "Doklad DOK-000002" while the number and
    // expense change.
    EXPECT_EQ(Db(" WHERE Id = 2"),
              std::vector<std::string>{"2|2026-02-01|NOVÉ-0002|Doklad DOK-000002||||0|25"});
    EXPECT_EQ(Radek(*okno, 1), "2|2026-02-01|NOVÉ-0002|Doklad DOK-000002||||0,00|25,00");
}

TEST_F(Zaznamy, NeuspesnaOpravaNicNeztrati)
{
    Nastaveni(0, false);
    // With one record, Akce_OpravaZaznamu acts on it without a row being chosen here.
    Doklady({{"PoD_0001", 10, 0}});
    auto okno = Okno();
    zaznamypodpora::TZamek zamek(slozka.Databaze());
    // The first save fails on the lock; the reopened dialog must still hold "Nový popis", and the
    // second save after Uvolni stores both the new description and amount 15.
    TModaly modaly("editace", {Vypln({nullptr, "Nový popis", 15, 0}), [&zamek](QWidget *d) {
                        EXPECT_EQ(Najdi<QLineEdit>(*d, "Ed_Popis")->text(), U("Nový popis"));
                        zamek.Uvolni();
                        Najdi<QPushButton>(*d, "Tl_Ulozit")->click();
                    }});
    Spust(*okno, "Akce_OpravaZaznamu");
    ASSERT_TRUE(modaly.VseProvedeno());
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Critical);
    EXPECT_EQ(Db(), std::vector<std::string>{"1|2026-02-01|PoD_0001|Nový popis||||15|0"});
}

TEST_F(Zaznamy, DatumVMrizceNeniDatum)
{
    Nastaveni(0, false);
    Doklady({{"PoD_0001", 10, 0}});
    // Writes a date that cannot be parsed, straight through SQL; the grid shows the raw text.
    sqlitewrap::TSQLiteDatabase(slozka.Databaze()).ExecSQL("UPDATE Data SET Datum = '2026-13-45'");
    auto okno = Okno();
    EXPECT_EQ(Mrizka(*okno)->item(0, 2)->text(), "2026-13-45");
    TModaly modaly("editace", {});
    // The edit command refuses before opening a dialog and names the bad value in a critical
    // message; the stored row stays as it was.
    Spust(*okno, "Akce_OpravaZaznamu");
    EXPECT_TRUE(modaly.VseProvedeno());
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Critical);
    EXPECT_NE(rozhrani.Zpravy[0].Text.indexOf("2026-13-45"), -1);
    EXPECT_EQ(Db(), std::vector<std::string>{"1|2026-13-45|PoD_0001|Doklad PoD_0001||||10|0"});
}

// An empty period has no row to act on, so both commands only report it; only the delete report is
// checked for its information icon.
TEST_F(Zaznamy, BezIdentifikace)
{
    Nastaveni(0, false);
    Doklady({});
    auto okno = Okno();
    TModaly modaly("editace", {});
    Spust(*okno, "Akce_OpravaZaznamu");
    Spust(*okno, "Akce_SmazatZaznam");
    EXPECT_TRUE(modaly.VseProvedeno());
    ASSERT_EQ(rozhrani.Zpravy.size(), 2u);
    EXPECT_EQ(rozhrani.Zpravy[0].Text, U("Není dostupná identifikace záznamu. Záznam nelze opravit."));
    EXPECT_EQ(rozhrani.Zpravy[1].Text, U("Není dostupná identifikace záznamu. Záznam nelze smazat."));
    EXPECT_EQ(rozhrani.Zpravy[1].Ikona, QMessageBox::Information);
}

// ---------------------------------------------------------------------------------------------
// Delete record

TEST_F(Zaznamy, SmazaniSDotazem)
{
    Nastaveni(0, false);
    Doklady({{"PoD_0001", 10, 0}, {"PoD_0002", 0, 4}, {"PoD_0003", 7, 0}});
    auto okno = Okno();
    Mrizka(*okno)->setCurrentCell(1, 3);

    // The first answer is No: nothing is deleted, and the question shows the record number with No
    // as its default button.
    rozhrani.Odpovedi = {QMessageBox::No};
    Spust(*okno, "Akce_SmazatZaznam");
    EXPECT_EQ(Db().size(), 3u);
    EXPECT_EQ(Mrizka(*okno)->rowCount(), 3);
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Titulek, U("Varování"));
    EXPECT_EQ(rozhrani.Zpravy[0].Text, U("Opravdu chcete odstranit záznam \"PoD_0002\" ?"));
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Warning);
    EXPECT_EQ(rozhrani.Zpravy[0].Vychozi, QMessageBox::No);

    // Answering Yes deletes PoD_0002; income 10 + 7 leaves the balance at 17,00 and the expense
    // total at 0,00.
    rozhrani.Odpovedi = {QMessageBox::Yes};
    Spust(*okno, "Akce_SmazatZaznam");
    EXPECT_EQ(Dotaz(slozka.Databaze(), "SELECT CisloDokladu FROM Data ORDER BY Id"),
              (std::vector<std::string>{"PoD_0001", "PoD_0003"}));
    ASSERT_EQ(Mrizka(*okno)->rowCount(), 2);
    EXPECT_EQ(Mrizka(*okno)->item(1, 3)->text(), "PoD_0003");
    EXPECT_EQ(Text(*okno, "La_PocitadloZaz"), "2 (1 - 2)");
    EXPECT_EQ(Text(*okno, "La_Vydaj"), "0,00 CZK");
    EXPECT_EQ(Text(*okno, "La_Zustatek"), "17,00 CZK");
}

TEST_F(Zaznamy, SmazaniPoslednihoNaStrance)
{
    // With a page limit of 2 and three records, the window opens on page 2 holding one row;
    // deleting it leaves page 2 empty, so the view goes back to page 1.
    Nastaveni(0, false, 2);
    slozka.VytvorObdobi(3);
    auto okno = Okno();
    ASSERT_EQ(okno->Stav.AktualniStrana, 2);
    ASSERT_EQ(Mrizka(*okno)->rowCount(), 1);
    rozhrani.Odpovedi = {QMessageBox::Yes};
    Spust(*okno, "Akce_SmazatZaznam");
    EXPECT_EQ(okno->Stav.AktualniStrana, 1);
    EXPECT_EQ(Mrizka(*okno)->rowCount(), 2);
    EXPECT_EQ(Text(*okno, "La_Pocitadlo1"), "Strana: 1 z 1");
    EXPECT_EQ(Db().size(), 2u);
    // The last record went: the page's last row is the one chosen now.
    EXPECT_EQ(Mrizka(*okno)->currentRow(), 1);
    EXPECT_TRUE(Mrizka(*okno)->selectionModel()->isRowSelected(1, {}));
}

// After a delete the row now standing at the deleted one's place is current and selected, so
// the next command acts on a row the user sees chosen.
TEST_F(Zaznamy, PoSmazaniVybranRadekNaJehoMiste)
{
    // For each case: the row deleted, the row that must be current afterwards and the number it
    // shows.
    struct {
        const char *nazev;
        int smazany;
        int vybrany;
        const char *cislo;
    } const pripady[] = {
        {"Prvni", 0, 0, "PoD_0002"},
        {"Prostredni", 1, 1, "PoD_0003"},
        {"Posledni", 2, 1, "PoD_0002"},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Removing the file makes Doklady create a new database, so each case starts with Ids 1 to
        // 3 again.
        std::filesystem::remove(slozka.Databaze());
        Nastaveni(0, false);
        Doklady({{"PoD_0001", 10, 0}, {"PoD_0002", 0, 4}, {"PoD_0003", 7, 0}});
        auto okno = Okno();
        // Deleting the last row (2) leaves only rows 0 and 1, so row 1 with PoD_0002 becomes
        // current.
        Mrizka(*okno)->setCurrentCell(p.smazany, 3);
        rozhrani.Odpovedi = {QMessageBox::Yes};
        Spust(*okno, "Akce_SmazatZaznam");
        ASSERT_EQ(Mrizka(*okno)->rowCount(), 2);
        EXPECT_EQ(Mrizka(*okno)->currentRow(), p.vybrany);
        EXPECT_TRUE(Mrizka(*okno)->selectionModel()->isRowSelected(p.vybrany, {}));
        EXPECT_EQ(Mrizka(*okno)->item(p.vybrany, 3)->text().toStdString(), p.cislo);
    }
}

// ---------------------------------------------------------------------------------------------
// Code lists

TEST_F(Zaznamy, SpravaCiselniku)
{
    Nastaveni(0, false);
    Doklady({});
    auto okno = Okno();
    QString titulek;
    // The code-list dialog is rejected at once; only its title is checked.
    TModaly modaly("ciselnik", {[&titulek](QWidget *d) {
        titulek = d->windowTitle();
        static_cast<QDialog *>(d)->reject();
    }});
    Spust(*okno, "Akce_SpravaCiselniku");
    EXPECT_TRUE(modaly.VseProvedeno());
    EXPECT_EQ(titulek, U("Správa číselníků"));
}

} // namespace
