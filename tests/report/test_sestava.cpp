// Templates rendered to PDF and read back with pdftotext: a cash book over three pages, groups
// by month with hidden rows, a voucher from variables; the report object's variables; bad input.
#include "report/pdf.h"
#include "report/sestava.h"

#include "docasna_slozka.h"
#include "prikaz.h"
#include "slova_pdf.h"
#include "soubory.h"
#include "obdobi_testu.h"
#include "utf8.h"
#include "text_radku.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;
using testpodpora::VystupPrikazu;
using testreport::Opakuj;

// Counts the occurrences of co that do not overlap, since each search resumes where the last match
// ended: "aaaa" holds "aa" twice, not three times. The tests use it to count page breaks,
// carry-over lines and item rows.
std::size_t Vyskytu(const std::string &text, const std::string &co)
{
    std::size_t n = 0;
    for (auto i = text.find(co); i != std::string::npos; i = text.find(co, i + co.size()))
        ++n;
    return n;
}

// A program folder with the period database of 2025.
class Sestava : public testing::Test {
protected:
    // Each test gets a fresh temporary folder with the 2025 period database, and four variables
    // written as template expressions: text inside apostrophes, numbers bare. Later checks depend
    // on them. PocatecniStav 1234.5 prints as "1 234,50", Nazev appears in headings and bound
    // query parameters, and ChybejiciSablonaNicNemeni counts exactly these four.
    void SetUp() override
    {
        testreport::VytvorObdobi(Databaze());
        // The database has to be named before Priprav, because the report's queries read from this
        // file.
        sestava.NastavSouborDatabaze(Databaze());
        sestava.NastavPromennou("Nazev", "'Obec Horní Dolní'");
        sestava.NastavPromennou("UcetniObdobi", "'2025'");
        sestava.NastavPromennou("JednotkaMeny", "'CZK'");
        sestava.NastavPromennou("PocatecniStav", "1234.5");
    }

    // The file sits in the test's own folder and is named after the 2025 period.
    // ChybejiciDatabazeObdobiSeNevytvori uses the 2031 name beside it, and the voucher test
    // deletes this file.
    std::string Databaze() const { return slozka.Soubor("BrevantaLux2025.sqlite"); }

    // Prepares the report, writes it as PDF and returns the PDF's text, read in layout order
    // with every run of spaces (the no-break thousands separator too) made one space.
    std::string Text()
    {
        // Preparing comes first and may throw EChybaSestavy. When it does, neither out.pdf nor its
        // text is produced, which the bad-template cases rely on.
        const report::TPripravenaSestava p = sestava.Priprav();
        // The three metadata strings are the ones PokladniKnihaNaTriStranySPrevody reads back
        // through pdfinfo as Title, Author and Producer.
        report::UlozPdf(p, slozka.Soubor("out.pdf"), {"Titulek", "Autor", "Výrobce"});
        std::string text = testpodpora::TextPdf(slozka.Soubor("out.pdf"));
        for (auto i = text.find("\u00A0"); i != std::string::npos; i = text.find("\u00A0", i))
            text.replace(i, 2, " ");
        // Runs of spaces from pdftotext's layout shrink to one, so "Celkem   60 000,00" matches
        // "Celkem 60 000,00". Newlines and form feeds are kept, which lets the tests count pages
        // by "\f".
        std::string out;
        for (char c : text)
            if (c != ' ' || out.empty() || out.back() != ' ')
                out += c;
        return out;
    }

    // Templates shipped for the tests live under SABLONY_TESTU, which the build defines.
    std::string Sablona(const char *nazev) const
    {
        return std::string(SABLONY_TESTU) + "/" + nazev;
    }

    // Loads a template written inline; returns its path.
    std::string Zapis(const std::string &xml)
    {
        // Every inline template goes to the same file name, so the bad-template messages can be
        // predicted from the returned path.
        const std::string soubor = slozka.Soubor("sablona.xml");
        // The stream is written in binary, so the bytes land exactly as given. It is a temporary,
        // which is closed, and therefore flushed, at the end of this statement, before the file is
        // loaded.
        std::ofstream(soubor, std::ios::binary) << xml;
        // The check is non-fatal, and the bad-template cases expect loading to succeed even for
        // text that is not XML. Their fault shows only when the report is prepared.
        EXPECT_TRUE(sestava.NactiZeSouboru(soubor));
        return soubor;
    }

    // The folder is declared before the report object, so it is destroyed after it and outlives
    // everything the report holds open.
    testpodpora::TDocasnaSlozka slozka;
    report::TSestava sestava;
};

// The three-page cash book. Each page ends with its own sum and a carry-over, and the next page
// starts from that carry-over. The numbers are chained: page 1 sums 24 000 / 6 012, page 2 adds 25
// 000 / 6 262,50 to give 49 000 / 12 274,50, and the totals are 60 000 / 15 030.
TEST_F(Sestava, PokladniKnihaNaTriStranySPrevody)
{
    ASSERT_TRUE(sestava.NactiZeSouboru(Sablona("kniha.xml")));
    const std::string text = Text();

    EXPECT_NE(text.find("Pokladní kniha 2025 – Obec Horní Dolní"), std::string::npos);
    EXPECT_NE(text.find("Počáteční stav: 1 234,50 CZK"), std::string::npos);
    EXPECT_NE(text.find("Položka č. 7 – žluťoučký kůň"), std::string::npos);
    EXPECT_NE(text.find("3. 1. 2025"), std::string::npos);
    // pdftotext ends every page with a form feed, so three form feeds mean three pages.
    EXPECT_EQ(Vyskytu(text, "\f"), 3u);
    EXPECT_NE(text.find("Strana 1 z 3"), std::string::npos);
    EXPECT_NE(text.find("Strana 3 z 3"), std::string::npos);
    // 48 rows on the first page, 24 receipts and 24 expenditures.
    EXPECT_EQ(Vyskytu(text, "Převod na další stranu"), 2u);
    EXPECT_EQ(Vyskytu(text, "Převod z předchozí strany"), 2u);
    // Everything from the first page break on. The incoming carry-over must therefore stand on
    // page 2 or later, never on page 1.
    const std::string stranka2 = text.substr(text.find('\f'));
    EXPECT_NE(stranka2.find("Převod z předchozí strany"), std::string::npos);
    // The outgoing carry-over of page 1 equals page 1's own sum, and page 2 takes it over
    // unchanged.
    EXPECT_NE(text.find("Převod na další stranu 24 000,00 6 012,00"), std::string::npos);
    EXPECT_NE(stranka2.find("Převod z předchozí strany 24 000,00 6 012,00"), std::string::npos);
    EXPECT_NE(text.find("Součet strany: 24 000,00 / 6 012,00"), std::string::npos);
    // The second carry-over accumulates: 24 000 + 25 000 = 49 000 and 6 012 + 6 262,50 = 12
    // 274,50.
    EXPECT_NE(text.find("Převod na další stranu 49 000,00 12 274,50"), std::string::npos);
    EXPECT_NE(text.find("Součet strany: 25 000,00 / 6 262,50"), std::string::npos);
    EXPECT_NE(text.find("Celkem 60 000,00 15 030,00"), std::string::npos);
    // Running balance of the last row and the closing balance.
    EXPECT_NE(text.find("46 204,50"), std::string::npos);
    EXPECT_NE(text.find("Konečný stav: 46 204,50 CZK"), std::string::npos);

    // The path is quoted for the shell. pdfinfo pads each field name to a fixed column, so the
    // expected lines carry that padding.
    const std::string info = VystupPrikazu("pdfinfo '" + slozka.Soubor("out.pdf") + "'");
    EXPECT_NE(info.find("Title:           Titulek\n"), std::string::npos);
    EXPECT_NE(info.find("Author:          Autor\n"), std::string::npos);
    EXPECT_NE(info.find("Producer:        Výrobce\n"), std::string::npos);
    // The page count read from the file must agree with the three form feeds counted in the text.
    EXPECT_NE(info.find("Pages:           3\n"), std::string::npos);
}

// The page is given portrait, 210 × 297 mm, with a landscape orientation. The PDF must be 297 ×
// 210 mm, that is 297 / 25.4 × 72 ≈ 842 by 210 / 25.4 × 72 ≈ 595 points.
TEST_F(Sestava, StranaNaSirkuZustaneNaSirku)
{
    Zapis("<sestava>\n<stranka sirka=\"210\" vyska=\"297\" orientace=\"na-sirku\"/>\n"
          "<titul vyska=\"5\">\n<text sirka=\"100\" vyska=\"5\">Na šířku</text>\n</titul>\n"
          "</sestava>");
    EXPECT_NE(Text().find("Na šířku"), std::string::npos);
    const std::string info = VystupPrikazu("pdfinfo '" + slozka.Soubor("out.pdf") + "'");
    EXPECT_NE(info.find("Page size:       842 x 595 pts"), std::string::npos) << info;
}

// The same data grouped by month, with TypSestavy as a variable that the template's visibility
// expressions read. It is set after loading, because variables live in the report object, not in
// the template.
TEST_F(Sestava, SkupinyPoMesicichASkryteRadky)
{
    ASSERT_TRUE(sestava.NactiZeSouboru(Sablona("mesice.xml")));
    sestava.NastavPromennou("TypSestavy", "0");
    std::string text = Text();
    EXPECT_NE(text.find("Příjmy a výdaje za období 2025"), std::string::npos);
    EXPECT_NE(text.find("Měsíc leden 2025"), std::string::npos);
    EXPECT_NE(text.find("Měsíc srpen 2025"), std::string::npos);
    // One group footer for each of the eight months, January to August.
    EXPECT_EQ(Vyskytu(text, "Za měsíc celkem"), 8u);
    // January: 3., 5., ... 31. – 15 days, 8 receipts and 7 expenditures.
    EXPECT_NE(text.find("Za měsíc celkem 8 000,00 1 753,50"), std::string::npos);
    // With TypSestavy 0, all 120 item rows are printed, receipts and expenditures alike.
    EXPECT_NE(text.find("Za období: 60 000,00 / 15 030,00"), std::string::npos);
    EXPECT_EQ(Vyskytu(text, "žluťoučký"), 120u);

    // Receipts only: the title and the expenditure rows are hidden, the sums stay whole.
    sestava.NastavPromennou("TypSestavy", "1");
    text = Text();
    EXPECT_EQ(text.find("Příjmy a výdaje za období"), std::string::npos);
    // Half the rows remain: the 60 receipts.
    EXPECT_EQ(Vyskytu(text, "žluťoučký"), 60u);
    // The trailing space keeps "Položka č. 2" from matching items 20 to 29. By these checks item 2
    // is an expenditure and item 3 a receipt.
    EXPECT_EQ(text.find("Položka č. 2 "), std::string::npos);
    EXPECT_NE(text.find("Položka č. 3 "), std::string::npos);
}

TEST_F(Sestava, DokladZPromennych)
{
    // A voucher filled only from variables.
    ASSERT_TRUE(sestava.NactiZeSouboru(Sablona("doklad.xml")));
    // The period database is removed first. The voucher needs no data, and the check at the end
    // shows that preparing does not create the file again.
    fs::remove(Databaze());
    // The values are template expressions. The doubled apostrophe in 'Spolek O''Brien & syn'
    // prints as one apostrophe, and the "&" must come through the XML and the PDF unchanged.
    // Pzn_kod_pouzit '0' hides the note line, and an empty Platce_prijemce still prints its label.
    const std::pair<const char *, const char *> promenne[] = {
        {"Nazev", "'Spolek O''Brien & syn'"}, {"Ulice", "'Náměstí 1'"}, {"PSC", "'123 45'"},
        {"Mesto", "'Třebíč'"}, {"Nadpis", "'Příjmový pokladní doklad'"},
        {"CisloDokladu", "'PPD_0001'"}, {"Datum", "'7. března 2025'"}, {"Pohyb", "'1'"},
        {"Castka", "'1 234,56'"}, {"CastkaSlovy", "'jedentisícdvěstětřicetčtyři'"},
        {"Platce_prijemce", "''"}, {"Pzn_kod", "'K7'"}, {"Pzn_kod_pouzit", "'0'"},
    };
    for (const auto &[n, v] : promenne)
        sestava.NastavPromennou(n, v);
    const std::string text = Text();
    EXPECT_NE(text.find("Příjmový pokladní doklad č. PPD_0001"), std::string::npos);
    EXPECT_NE(text.find("Spolek O'Brien & syn, Náměstí 1, 123 45 Třebíč"), std::string::npos);
    EXPECT_NE(text.find("Částka: 1 234,56 CZK"), std::string::npos);
    EXPECT_NE(text.find("Přijato od:"), std::string::npos);
    EXPECT_EQ(text.find("Pozn.:"), std::string::npos);
    EXPECT_FALSE(fs::exists(Databaze()));

    // The note appears once its flag is '1'. Nothing else changes, so this line alone decides it.
    sestava.NastavPromennou("Pzn_kod_pouzit", "'1'");
    EXPECT_NE(Text().find("Pozn.: K7"), std::string::npos);
    // Priprav is called again to inspect the layout. The voucher's page comes out wider than tall.
    const report::TPripravenaSestava p = sestava.Priprav();
    EXPECT_GT(p.Strany.at(0).SirkaMm, p.Strany.at(0).VyskaMm);
}

// Variable names are matched without regard to case. Setting "nazev" replaces the value of "Nazev"
// but keeps its first spelling and its place, so there are still two entries in the order they
// were first set. An unknown name gives a null pointer.
TEST_F(Sestava, PromenneVPoradiNastaveni)
{
    sestava.SmazPromenne();
    EXPECT_TRUE(sestava.Promenne().empty());
    sestava.NastavPromennou("Nazev", "'A'");
    sestava.NastavPromennou("PocatecniStav", "1234.5");
    sestava.NastavPromennou("nazev", "'O''Brien'");
    ASSERT_EQ(sestava.Promenne().size(), 2u);
    EXPECT_EQ(sestava.Promenne()[0].Nazev, "Nazev");
    EXPECT_EQ(sestava.Promenne()[0].Vyraz, "'O''Brien'");
    EXPECT_EQ(sestava.Promenne()[1].Nazev, "PocatecniStav");
    EXPECT_EQ(*sestava.Promenna("POCATECNISTAV"), "1234.5");
    EXPECT_EQ(sestava.Promenna("Ulice"), nullptr);
}

// Failed loads leave the report as it was. Here one path names a file in a folder that does not
// exist and the other is a directory. The loaded template path stays, and so do the four variables
// from SetUp.
TEST_F(Sestava, ChybejiciSablonaNicNemeni)
{
    ASSERT_TRUE(sestava.NactiZeSouboru(Sablona("doklad.xml")));
    EXPECT_FALSE(sestava.NactiZeSouboru(slozka.Soubor("Ses/Neni.fr3")));
    EXPECT_FALSE(sestava.NactiZeSouboru(slozka.Cesta().string()));
    EXPECT_EQ(sestava.Soubor(), Sablona("doklad.xml"));
    EXPECT_EQ(sestava.Promenne().size(), 4u);
}

// One bad-template case. Xml and Zprava are given either as a literal or as a lambda that builds a
// very long text, and the test calls them to get the string.
struct TSpatnaSablona {
    const char *Nazev;
    testreport::TTextRadku Xml;
    testreport::TTextRadku Zprava;   // the message after "Šablona "…/sablona.xml", "
};

// How a message quotes a long text: its first 100 bytes and "…".
std::string Ukazka(const std::string &s) { return s.substr(0, 100) + "…"; }

// A name, value or statement far longer than any message should quote.
std::string Dlouhe() { return std::string(200000, 'N'); }
// The same of two-byte characters, after one byte: 100 bytes would end inside a character.
std::string DlouheCeske() { return "N" + Opakuj("č", 100000); }
// Its excerpt: the byte and 49 characters.
std::string UkazkaCeskeho() { return "N" + Opakuj("č", 49) + "…"; }

// Test names show the case by its name, not as a byte dump.
void PrintTo(const TSpatnaSablona &p, std::ostream *os) { *os << p.Nazev; }

// Deriving from the fixture gives every case its own folder, database and variables.
class SpatnaSablona : public Sestava, public testing::WithParamInterface<TSpatnaSablona> {};

// Every fault gives one clear message naming the template, the place and the expression;
// no PDF is written and the period database stays as it was.
TEST_P(SpatnaSablona, HlasiChybuANicNezmeni)
{
    // The database's bytes are taken before anything runs and compared at the end. A template that
    // fails, including SQL that tries to write, must leave the file exactly as it was.
    const std::string pred = testpodpora::ObsahSouboru(Databaze());
    // The message starts with this path, so it must be the path the template was loaded from.
    const std::string soubor = Zapis(GetParam().Xml());
    try {
        Text();
        // FAIL returns from the test at once, so a template that wrongly succeeds skips the file
        // checks below.
        FAIL() << "žádná chyba";
    } catch (const report::EChybaSestavy &e) {
        // The whole message is compared, not a part of it: the template prefix, then the place,
        // the expression and the cause.
        EXPECT_EQ(std::string(e.what()), "Šablona \"" + soubor + "\", " + GetParam().Zprava());
        // Long quotes are cut by bytes. This catches a cut through a two-byte character such as
        // "č".
        EXPECT_TRUE(testpodpora::PlatneUtf8(e.what()));
    }
    // The error arises while preparing, before UlozPdf runs, so no output file may exist.
    EXPECT_FALSE(fs::exists(slozka.Soubor("out.pdf")));
    EXPECT_EQ(testpodpora::ObsahSouboru(Databaze()), pred);
}

// The XML declaration and the opening element. Inline templates append their bands and the closing
// element to it.
const char *const c_uvod = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sestava>\n";

// One message per kind of fault. Quoted texts, names and statements over 100 bytes are cut to 100
// bytes plus "…", but never inside a character. "N" plus 49 two-byte "č" is 99 bytes. In the last
// case, "Premature end of data in tag " (29 bytes) plus 35 "č" (70 bytes) is also 99, because a
// 100th byte would begin a character. Ranges are 0 to 10000 mm for sizes and 1 to 1000 pt for
// fonts.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, SpatnaSablona,
    testing::Values(
        TSpatnaSablona{"NeniXml", "Toto není XML",
                       "řádek 1: není platný soubor XML (Start tag expected, '<' not found)."},
        TSpatnaSablona{"NeuzavrenyPrvek", "<sestava><titul vyska=\"5\"></sestava>",
                       "řádek 1: není platný soubor XML (Premature end of data in tag sestava line 1)."},
        TSpatnaSablona{"NeznamyPrvek", "<sestava>\n<obrazek/>\n</sestava>",
                       "řádek 2: neznámý prvek \"obrazek\"."},
        TSpatnaSablona{"NeznamyAtribut",
                       "<sestava>\n<titul vyska=\"5\">\n<text x=\"0\" barvicka=\"#000000\">a</text>\n</titul>\n</sestava>",
                       "řádek 3: neznámý atribut \"barvicka\" prvku \"text\"."},
        TSpatnaSablona{"SpatneCislo",
                       "<sestava>\n<titul vyska=\"pět\"/>\n</sestava>",
                       "řádek 2: atribut \"vyska\" má hodnotu \"pět\", čekáno nezáporné číslo v milimetrech nebo bodech."},
        TSpatnaSablona{"EntitaVTextu",
                       "<!DOCTYPE sestava [<!ENTITY x \"y\">]>\n<sestava>\n<titul vyska=\"5\">\n<text>&x;</text>\n</titul>\n</sestava>",
                       "řádek 4: odkazy na entity nejsou dovoleny."},
        TSpatnaSablona{"NeznamaPromenna",
                       "<sestava>\n<titul vyska=\"5\">\n<text nazev=\"Hlavicka\">Pro [Nazev + Obec]</text>\n</titul>\n</sestava>",
                       "text \"Hlavicka\" v pásu titul (řádek 3), výraz \"Nazev + Obec\": neznámá proměnná \"Obec\"."},
        TSpatnaSablona{"NevyvazeneZavorky",
                       "<sestava>\n<titul vyska=\"5\">\n<text>[(1 + 2]</text>\n</titul>\n</sestava>",
                       "text č. 1 v pásu titul (řádek 3), výraz \"[(1 + 2]\": chybí \")\" na konci výrazu."},
        TSpatnaSablona{"SpatnaViditelnost",
                       "<sestava>\n<titul vyska=\"5\" viditelny=\"Nazev\"/>\n</sestava>",
                       "pás titul, výraz \"Nazev\": viditelnost potřebuje logickou hodnotu."},
        TSpatnaSablona{"ChybaPriVyhodnoceni",
                       "<sestava>\n<titul vyska=\"5\">\n<text>[PocatecniStav + Nazev]</text>\n</titul>\n</sestava>",
                       "text č. 1 v pásu titul (řádek 3), výraz \"PocatecniStav + Nazev\": operátor + nelze použít na číslo a text."},
        TSpatnaSablona{"SqlSelze",
                       "<sestava>\n<dotaz nazev=\"K\">SELECT Nic FROM Data</dotaz>\n<data dotaz=\"K\" vyska=\"5\"/>\n</sestava>",
                       "dotaz \"K\" (řádek 2): Error executing SQL\r\nSQLITE_ERROR [1]: no such column: Nic\r\nSELECT Nic FROM Data."},
        TSpatnaSablona{"EntitaVAtributu",
                       "<!DOCTYPE sestava [<!ENTITY x \"y\">]>\n<sestava nazev=\"&x;\">\n</sestava>",
                       "řádek 2: odkazy na entity nejsou dovoleny (atribut \"nazev\")."},
        TSpatnaSablona{"SqlZapisuje",
                       "<sestava>\n<dotaz nazev=\"K\">DELETE FROM Data RETURNING Id</dotaz>\n<data dotaz=\"K\" vyska=\"5\"/>\n</sestava>",
                       "dotaz \"K\" (řádek 2): dotaz smí data jen číst (SELECT), příkaz byl odmítnut: Error executing SQL\r\nSQLITE_AUTH [23]: authorization denied\r\nDELETE FROM Data RETURNING Id."},
        TSpatnaSablona{"SqlVytvariDocasnouTabulku",
                       "<sestava>\n<dotaz nazev=\"K\">CREATE TEMP TABLE T (A)</dotaz>\n</sestava>",
                       "dotaz \"K\" (řádek 2): dotaz smí data jen číst (SELECT), příkaz byl odmítnut: Error executing SQL\r\nSQLITE_AUTH [23]: authorization denied\r\nCREATE TEMP TABLE T (A)."},
        TSpatnaSablona{"SqlPripojujeDatabazi",
                       "<sestava>\n<dotaz nazev=\"K\">ATTACH ':memory:' AS M</dotaz>\n</sestava>",
                       "dotaz \"K\" (řádek 2): dotaz smí data jen číst (SELECT), příkaz byl odmítnut: Error executing SQL\r\nSQLITE_AUTH [23]: authorization denied\r\nATTACH ':memory:' AS M."},
        TSpatnaSablona{"SqlMeniNastaveniDatabaze",
                       "<sestava>\n<dotaz nazev=\"K\">PRAGMA query_only = 0</dotaz>\n</sestava>",
                       "dotaz \"K\" (řádek 2): dotaz smí data jen číst (SELECT), příkaz byl odmítnut: Error executing SQL\r\nSQLITE_AUTH [23]: authorization denied\r\nPRAGMA query_only = 0."},
        TSpatnaSablona{"NeznamePole",
                       "<sestava>\n<dotaz nazev=\"K\">SELECT Popis FROM Data</dotaz>\n<data dotaz=\"K\" vyska=\"5\">\n<text>[K.Castka]</text>\n</data>\n</sestava>",
                       "text č. 1 v pásu data (řádek 4), výraz \"K.Castka\": dotaz \"K\" nemá pole \"Castka\"."},
        TSpatnaSablona{"ParametrBezPromenne",
                       "<sestava>\n<dotaz nazev=\"K\">SELECT * FROM Data WHERE Datum > :Od</dotaz>\n</sestava>",
                       "dotaz \"K\" (řádek 2): parametr \":Od\" nemá proměnnou \"Od\"."},
        TSpatnaSablona{"ParametrBezPromennePoKomentari",
                       "<sestava>\n<dotaz nazev=\"K\">SELECT 1 AS A -- 10:30\n, :Od AS B</dotaz>\n</sestava>",
                       "dotaz \"K\" (řádek 2): parametr \":Od\" nemá proměnnou \"Od\"."},
        TSpatnaSablona{"SqlDruhyPrikaz",
                       "<sestava>\n<dotaz nazev=\"K\">SELECT 1 AS A; DELETE FROM Data</dotaz>\n<data dotaz=\"K\" vyska=\"5\"/>\n</sestava>",
                       "dotaz \"K\" (řádek 2): dotaz smí být jen jeden příkaz, za prvním stojí ještě \"DELETE FROM Data\"."},
        TSpatnaSablona{"SqlDruhyPrikazZaKomentarem",
                       "<sestava>\n<dotaz nazev=\"K\">SELECT 1 AS A; -- a pak\n/* ještě */ SELECT 2</dotaz>\n</sestava>",
                       "dotaz \"K\" (řádek 2): dotaz smí být jen jeden příkaz, za prvním stojí ještě \"SELECT 2\"."},
        TSpatnaSablona{"SqlPrazdnyDruhyPrikaz",
                       "<sestava>\n<dotaz nazev=\"K\">SELECT 1 AS A;;</dotaz>\n</sestava>",
                       "dotaz \"K\" (řádek 2): dotaz smí být jen jeden příkaz, za prvním stojí ještě \";\"."},
        TSpatnaSablona{"SqlDlouhyDruhyPrikaz",
                       [] { return "<sestava>\n<dotaz nazev=\"K\">SELECT 1 AS A; SELECT '" + Dlouhe() + "'</dotaz>\n</sestava>"; },
                       [] {
                           // Only the first 100 bytes of the second statement are quoted, counted
                           // from its first non-blank character "S".
                           return "dotaz \"K\" (řádek 2): dotaz smí být jen jeden příkaz, za prvním stojí ještě \""
                               + Ukazka("SELECT '" + Dlouhe()) + "\".";
                       }},
        TSpatnaSablona{"DlouhyNazevObjektu",
                       [] { return "<sestava>\n<titul vyska=\"5\">\n<text nazev=\"" + Dlouhe() + "\">[Obec]</text>\n</titul>\n</sestava>"; },
                       [] {
                           // The object is named by its name attribute, which is cut like any
                           // other quote. The short expression "Obec" stays whole.
                           return "text \"" + Ukazka(Dlouhe()) + "\" v pásu titul (řádek 3), výraz \"Obec\": neznámá proměnná \"Obec\".";
                       }},
        TSpatnaSablona{"DlouhaHodnotaAtributu",
                       [] { return "<sestava>\n<titul vyska=\"" + Dlouhe() + "\"/>\n</sestava>"; },
                       [] {
                           // An attribute value that is not a number is quoted shortened, while
                           // the element's line number still comes first.
                           return "řádek 2: atribut \"vyska\" má hodnotu \"" + Ukazka(Dlouhe()) + "\", čekáno nezáporné číslo v milimetrech nebo bodech.";
                       }},
        TSpatnaSablona{"DlouheJmenoVeVyrazu",
                       [] { return "<sestava>\n<titul vyska=\"5\">\n<text>[" + Dlouhe() + "]</text>\n</titul>\n</sestava>"; },
                       [] {
                           // Both the expression and the unknown name in it are over 100 bytes, so
                           // both are cut independently.
                           return "text č. 1 v pásu titul (řádek 3), výraz \"" + Ukazka(Dlouhe()) + "\": neznámá proměnná \"" + Ukazka(Dlouhe()) + "\".";
                       }},
        TSpatnaSablona{"DlouhySymbolVeVyrazu",
                       [] { return "<sestava>\n<titul vyska=\"5\">\n<text>[1 + 2 " + Dlouhe() + "]</text>\n</titul>\n</sestava>"; },
                       [] {
                           // Here the expression quote starts with its opening bracket. The
                           // unexpected symbol is quoted on its own, likewise cut.
                           return "text č. 1 v pásu titul (řádek 3), výraz \"" + Ukazka("[1 + 2 " + Dlouhe()) + "\": neočekávaný symbol \"" + Ukazka(Dlouhe()) + "\" na pozici 7.";
                       }},
        TSpatnaSablona{"DlouhyDotazSChybou",
                       [] { return "<sestava>\n<dotaz nazev=\"K\">SELECT Nic, '" + Dlouhe() + "' FROM Data</dotaz>\n</sestava>"; },
                       [] {
                           // SQLite's error text is kept whole. Only the statement after it is
                           // shortened, then closed with the usual full stop.
                           return "dotaz \"K\" (řádek 2): Error executing SQL\r\nSQLITE_ERROR [1]: no such column: Nic\r\n" + Ukazka("SELECT Nic, '" + Dlouhe()) + ".";
                       }},
        TSpatnaSablona{"VyskaPoleMimoRozsah",
                       "<sestava>\n<titul vyska=\"5\">\n<text vyska=\"1e300\" dlouhy-text=\"natahnout\">a</text>\n</titul>\n</sestava>",
                       "řádek 3: atribut \"vyska\" má hodnotu \"1e300\", čekáno číslo od 0 do 10000 (milimetry)."},
        TSpatnaSablona{"SirkaPoleMimoRozsah",
                       "<sestava>\n<titul vyska=\"5\">\n<text sirka=\"1e12\">a</text>\n</titul>\n</sestava>",
                       "řádek 3: atribut \"sirka\" má hodnotu \"1e12\", čekáno číslo od 0 do 10000 (milimetry)."},
        TSpatnaSablona{"VyskaPasuMimoRozsah",
                       "<sestava>\n<titul vyska=\"20000\"/>\n</sestava>",
                       "řádek 2: atribut \"vyska\" má hodnotu \"20000\", čekáno číslo od 0 do 10000 (milimetry)."},
        TSpatnaSablona{"StrankaMimoRozsah",
                       "<sestava>\n<stranka sirka=\"1e9\"/>\n</sestava>",
                       "řádek 2: atribut \"sirka\" má hodnotu \"1e9\", čekáno číslo od 0 do 10000 (milimetry)."},
        TSpatnaSablona{"PismoVelke",
                       "<sestava>\n<titul vyska=\"5\">\n<text velikost=\"5000\">a</text>\n</titul>\n</sestava>",
                       "řádek 3: atribut \"velikost\" má hodnotu \"5000\", čekáno číslo od 1 do 1000 (body)."},
        TSpatnaSablona{"PismoDrobne",
                       "<sestava>\n<titul vyska=\"5\">\n<text velikost=\"1e-300\">a</text>\n</titul>\n</sestava>",
                       "řádek 3: atribut \"velikost\" má hodnotu \"1e-300\", čekáno číslo od 1 do 1000 (body)."},
        TSpatnaSablona{"TloustkaMimoRozsah",
                       "<sestava>\n<titul vyska=\"5\">\n<cara sirka=\"5\" tloustka=\"1e308\"/>\n</titul>\n</sestava>",
                       "řádek 3: atribut \"tloustka\" má hodnotu \"1e308\", čekáno číslo od 0 do 10000 (milimetry)."},
        TSpatnaSablona{"AtributDelsiNezCteniDovoli",
                       [] { return "<sestava>\n<titul vyska=\"5\">\n<text nazev=\"" + Opakuj("N", 10000001) + "\">x</text>\n</titul>\n</sestava>"; },
                       "řádek 3: hodnota atributu je delší, než čtení šablony dovoluje (nejvýš 10 MB)."},
        TSpatnaSablona{"VnoreniHlubsiNezCteniDovoli",
                       [] { return "<sestava>\n" + Opakuj("<titul>", 300) + Opakuj("</titul>", 300) + "\n</sestava>"; },
                       "řádek 2: prvky šablony jsou vnořené příliš hluboko (víc než 256 úrovní)."},
        TSpatnaSablona{"DlouhyTextMimoObjekt",
                       [] { return "<sestava>\n" + DlouheCeske() + "\n</sestava>"; },
                       [] { return "řádek 2: text \"" + UkazkaCeskeho() + "\" nemůže stát přímo v prvku \"sestava\"."; }},
        TSpatnaSablona{"DlouhyNazevPrvkuVeZpraveCteni",
                       [] { return "<" + Opakuj("N", 5000) + ">\n"; },
                       [] { return "řádek 2: není platný soubor XML (" + Ukazka("Premature end of data in tag " + Opakuj("N", 5000)) + ")."; }},
        TSpatnaSablona{"DlouhyCeskyNazevPrvkuVeZpraveCteni",
                       [] { return "<" + Opakuj("č", 5000) + ">\n"; },
                       [] { return "řádek 2: není platný soubor XML (Premature end of data in tag " + Opakuj("č", 35) + "…)."; }}),
    [](const testing::TestParamInfo<TSpatnaSablona> &i) { return std::string(i.param.Nazev); });

// One layout case for text in boxes. Titul holds the title band's objects, Text lists strings that
// must appear in the PDF's text, and NeniVTextu lists strings that must not.
struct TTextVPoli {
    const char *Nazev;
    const char *Titul;                    // the objects of the title band
    std::vector<const char *> Text;       // in the PDF's text
    std::vector<const char *> NeniVTextu;
};

void PrintTo(const TTextVPoli &p, std::ostream *os) { *os << p.Nazev; }

class TextVPoli : public Sestava, public testing::WithParamInterface<TTextVPoli> {};

// A text longer than its box is wrapped, drawn smaller or shortened with "…", never drawn past
// the box or over another text; a framed cell keeps its text off the frame.
TEST_P(TextVPoli, NicNepresahne)
{
    // A 60 mm title band gives every case room, so only the boxes' own sizes decide how the text
    // is fitted.
    Zapis(std::string(c_uvod) + "<titul vyska=\"60\">\n" + GetParam().Titul
          + "</titul>\n</sestava>");
    const report::TPripravenaSestava p = sestava.Priprav();
    const std::string pdf = slozka.Soubor("out.pdf");
    // Empty metadata: these cases check only layout.
    report::UlozPdf(p, pdf, {});
    // Each message PresahyTextu returns, a text past its box or over another, counts as one
    // failure.
    for (const std::string &chyba : testpodpora::PresahyTextu(p, pdf))
        ADD_FAILURE() << chyba;
    std::string text = testpodpora::TextPdf(pdf);
    // Unlike Text(), spaces and newlines are kept here. The wrapped case expects
    // "Sdružení\ndobrovolných hasič…" with its line break.
    for (auto i = text.find("\u00A0"); i != std::string::npos; i = text.find("\u00A0", i))
        text.replace(i, 2, " ");
    for (const char *t : GetParam().Text)
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    for (const char *t : GetParam().NeniVTextu)
        EXPECT_EQ(text.find(t), std::string::npos) << t << "\n" << text;
}

// Two bold amounts, right-aligned in 22 mm boxes side by side. The no-break separators keep each
// amount one word, so it cannot wrap. It must be drawn smaller, and "…" must not appear.
const char *const c_castky =
    "<text x=\"0\" sirka=\"22\" vyska=\"5\" velikost=\"8\" tucne=\"ano\" zarovnani=\"vpravo\">"
    "999\u00A0999\u00A0999,99</text>\n"
    "<text x=\"22\" sirka=\"22\" vyska=\"5\" velikost=\"8\" tucne=\"ano\" zarovnani=\"vpravo\">"
    "-888\u00A0888\u00A0888,88</text>\n";

// The long name that NazevSeZmensi expects to find whole after it is drawn smaller.
const char *const c_nazev =
    "Sdružení obcí mikroregionu Horní Pootaví, Šumava a Podbrdsko, zájmový spolek";

// The cases cover the ways a long text is fitted. By default it is drawn smaller. "zkratit" cuts
// it with "…". A box too narrow even for smaller type is both shrunk and cut. "zalamovat" wraps,
// and a wrapped box may cut its last line. Framed boxes must keep accents and descenders inside
// the frame.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, TextVPoli,
    testing::Values(
        TTextVPoli{"CastkySeZmensi", c_castky, {"999 999 999,99", "-888 888 888,88"}, {"…"}},
        TTextVPoli{"NazevSeZmensi",
                   "<text x=\"0\" sirka=\"120\" vyska=\"6\" velikost=\"11\" tucne=\"ano\">"
                   "Sdružení obcí mikroregionu Horní Pootaví, Šumava a Podbrdsko, zájmový spolek"
                   "</text>\n<text x=\"120\" sirka=\"60\" vyska=\"6\" velikost=\"11\" "
                   "tucne=\"ano\" zarovnani=\"vpravo\">Účetní období: 2026</text>\n",
                   {c_nazev, "Účetní období: 2026"}, {"…"}},
        TTextVPoli{"NazevSeZkrati",
                   "<text x=\"0\" sirka=\"60\" vyska=\"4\" velikost=\"7\" dlouhy-text=\"zkratit\">"
                   "Sdružení obcí mikroregionu Horní Pootaví, Šumava a Podbrdsko, zájmový spolek"
                   "</text>\n<text x=\"60\" sirka=\"30\" vyska=\"4\" velikost=\"7\" "
                   "zarovnani=\"vpravo\">Strana 1 z 1</text>\n",
                   {"Sdružení obcí", "…", "Strana 1 z 1"}, {"zájmový spolek"}},
        TTextVPoli{"PrilisDlouhyNazevSeZkratiIZmenseny",
                   "<text x=\"0\" sirka=\"25\" vyska=\"4\" velikost=\"7\">"
                   "Sdružení obcí mikroregionu Horní Pootaví, Šumava a Podbrdsko, zájmový spolek"
                   "</text>\n<text x=\"25\" sirka=\"30\" vyska=\"4\" velikost=\"7\">Vedle</text>\n",
                   {"Sdružení", "…", "Vedle"}, {"zájmový spolek"}},
        TTextVPoli{"ZalomiSeIDlouheSlovo",
                   "<text x=\"0\" sirka=\"40\" vyska=\"20\" velikost=\"10\" zalamovat=\"ano\">"
                   "Sdružení dobrovolných hasičů Horní Dolní, Dlouhoslovoopravdubezmezernakonci"
                   "konce</text>\n<text x=\"40\" sirka=\"30\" vyska=\"20\">Vedle</text>\n",
                   {"Sdružení dobrovolných", "Vedle"}, {"…"}},
        TTextVPoli{"ZalomeniSeZkratiNaPoslednimRadku",
                   "<text x=\"0\" sirka=\"40\" vyska=\"9\" velikost=\"10\" zalamovat=\"ano\" "
                   "dlouhy-text=\"zkratit\">Sdružení dobrovolných hasičů a přátel historické "
                   "techniky Horní Dolní, zapsaný spolek</text>\n"
                   "<text x=\"0\" y=\"9\" sirka=\"40\" vyska=\"5\">Pod ním</text>\n",
                   {"Sdružení\ndobrovolných hasič…", "Pod ním"}, {"zapsaný spolek"}},
        TTextVPoli{"RamecekMaVnitrniOkraj",
                   "<text x=\"0\" sirka=\"30\" vyska=\"5\" velikost=\"9\" ramecek=\"vse\" "
                   "tloustka=\"0.4\">ÚČET Ůžě</text>\n"
                   "<text x=\"30\" sirka=\"30\" vyska=\"5\" velikost=\"9\" ramecek=\"vse\" "
                   "zarovnani=\"vpravo\" svisle=\"dole\">Částka gjý</text>\n"
                   "<text x=\"60\" sirka=\"30\" vyska=\"5\" velikost=\"9\" ramecek=\"vlevo dole\" "
                   "svisle=\"stred\">Účel ÝĚ</text>\n",
                   {"ÚČET Ůžě", "Částka gjý", "Účel ÝĚ"}, {}}),
    [](const testing::TestParamInfo<TTextVPoli> &i) { return std::string(i.param.Nazev); });

// A page 60 mm high with a footer: 35 mm for the rows (from 10 to 45 mm). The rows of K.P stand
// in a framed box that stretches, beside a framed box that reaches the same bottom edge, a small
// text that does not, and above a line below them.
std::string SablonaNatahovani(const std::string &radky)
{
    // Page 60 mm high with 10 mm margins and a 5 mm footer, so rows run from 10 to 45 mm. The data
    // band is 6 mm: the two framed boxes end at 5 mm, "vedle" ends at 4 mm, and the line is at 5.5
    // mm. radky must yield columns N and P, and rows come out ordered by N.
    return std::string(c_uvod)
           + "<stranka sirka=\"210\" vyska=\"60\" orientace=\"na-sirku\" okraj-levy=\"10\" "
             "okraj-horni=\"10\" okraj-pravy=\"10\" okraj-dolni=\"10\"/>\n"
             "<dotaz nazev=\"K\">SELECT N, P FROM (" + radky + ") ORDER BY N</dotaz>\n"
             "<data dotaz=\"K\" vyska=\"6\">\n"
             "<text x=\"0\" sirka=\"25\" vyska=\"5\" velikost=\"8\" ramecek=\"vse\" "
             "svisle=\"stred\" dlouhy-text=\"natahnout\">[K.P]</text>\n"
             "<text x=\"25\" sirka=\"20\" vyska=\"5\" velikost=\"8\" ramecek=\"vse\" "
             "svisle=\"stred\">[K.N]</text>\n"
             "<text x=\"45\" y=\"1\" sirka=\"20\" vyska=\"3\" velikost=\"6\">vedle</text>\n"
             "<cara x=\"0\" y=\"5.5\" sirka=\"65\" vyska=\"0\"/>\n"
             "</data>\n"
             "<paticka-stranky vyska=\"5\">\n<text sirka=\"100\" vyska=\"5\">Strana [Strana]"
             "</text>\n</paticka-stranky>\n</sestava>";
}

// Templates with a stretching box, prepared and written as PDF, every word inside its box.
class Natahovani : public Sestava {
protected:
    // Writes the template, prepares it and saves the PDF, reporting every overflow as a failure.
    // It returns the prepared pages so the test can check positions and heights.
    report::TPripravenaSestava Priprav(const std::string &radky)
    {
        Zapis(SablonaNatahovani(radky));
        const report::TPripravenaSestava p = sestava.Priprav();
        const std::string pdf = slozka.Soubor("out.pdf");
        report::UlozPdf(p, pdf, {});
        for (const std::string &chyba : testpodpora::PresahyTextu(p, pdf))
            ADD_FAILURE() << chyba;
        return p;
    }
};

// A box that stretches wraps its text at its own font and grows to hold every line: its band
// grows by as much, a box beside it that reaches its bottom edge grows with it, what stands
// below moves down, and a row that no longer fits its page starts the next one.
TEST_F(Natahovani, ZvetsiPasAPosuneCoJePodNim)
{
    // Four pieces of "5xx=x000,00|". The 25 mm box at 8 pt holds no two of them, so each line ends
    // after a "|".
    const std::string dlouhy = "501=1000,00|502=2000,00|503=3000,00|504=4000,00";
    const report::TPripravenaSestava p =
        Priprav("SELECT 1 AS N, '211=10,00' AS P UNION ALL SELECT 2, '" + dlouhy
                + "' UNION ALL SELECT 3, '" + dlouhy + "'");
    // Rows 1 and 2 fit on page 1. Row 3 needs the second page.
    ASSERT_EQ(p.Strany.size(), 2u);

    // Objects: the stretching box, the number, the small text, the line.
    auto prvky = [](const report::TStrana &s) {
        std::vector<const report::TPrvek *> out;
        for (const report::TPrvek &p : s.Prvky)
            if (p.Druh != report::TPrvek::TDruh::Text || !p.Text.starts_with("Strana"))
                out.push_back(&p);
        return out;
    };
    const std::vector<const report::TPrvek *> s1 = prvky(p.Strany[0]);
    const std::vector<const report::TPrvek *> s2 = prvky(p.Strany[1]);
    ASSERT_EQ(s1.size(), 8u);
    ASSERT_EQ(s2.size(), 4u);
    // The short row keeps the template's heights.
    EXPECT_EQ(s1[0]->Text, "211=10,00");
    EXPECT_DOUBLE_EQ(s1[0]->Y, 10);
    EXPECT_DOUBLE_EQ(s1[0]->Vyska, 5);
    EXPECT_DOUBLE_EQ(s1[1]->Vyska, 5);
    // Row 1 is unchanged, so its line stands at 10 + 5.5.
    EXPECT_DOUBLE_EQ(s1[3]->Y, 15.5);
    // The long row: four lines, each after "|".
    const report::TPrvek &natazene = *s1[4];
    EXPECT_EQ(natazene.Text, "501=1000,00|\n502=2000,00|\n503=3000,00|\n504=4000,00");
    // Row 2 begins where row 1's unchanged 6 mm band ends: 10 + 6 = 16.
    EXPECT_DOUBLE_EQ(natazene.Y, 16);
    // The growth over the template's 5 mm. The bounds allow for three more lines at 3 to 4 mm
    // each.
    const double narust = natazene.Vyska - 5;
    EXPECT_GT(narust, 3 * 3);
    EXPECT_LT(narust, 3 * 4);
    EXPECT_EQ(s1[5]->Text, "2");
    EXPECT_DOUBLE_EQ(s1[5]->Y, 16);
    // The number's box ends on the same bottom edge as the stretching box, so it takes the same
    // height.
    EXPECT_DOUBLE_EQ(s1[5]->Vyska, natazene.Vyska);
    EXPECT_EQ(s1[6]->Text, "vedle");
    // "vedle" ends at 4 mm, above the bottom edge, so it neither moves nor grows: 16 + 1 = 17.
    EXPECT_DOUBLE_EQ(s1[6]->Y, 17);
    EXPECT_DOUBLE_EQ(s1[6]->Vyska, 3);
    // The line stands below the box, so it moves down by the growth.
    EXPECT_DOUBLE_EQ(s1[7]->Y, 16 + 5.5 + narust);
    // The third row would end below 45 mm: it opens the second page.
    EXPECT_GT(16 + 6 + 2 * narust + 6, 45);
    EXPECT_EQ(s2[0]->Text, natazene.Text);
    EXPECT_DOUBLE_EQ(s2[0]->Y, 10);
    EXPECT_DOUBLE_EQ(s2[0]->Vyska, natazene.Vyska);
    // On page 2 the row restarts at the top margin and keeps the same growth.
    EXPECT_DOUBLE_EQ(s2[3]->Y, 10 + 5.5 + narust);
}

// A text that would need more than a whole page grows as far as a page lets its band, and is
// shortened there with "…"; the rows after it follow on the next page.
TEST_F(Natahovani, NejvysNaCelouStranu)
{
    // Forty pieces of 12 characters, which at one line each is far more than the 35 mm of rows.
    std::string dlouhy;
    for (int i = 0; i < 40; ++i)
        dlouhy += std::to_string(500 + i) + "=1000,00|";
    const report::TPripravenaSestava p =
        Priprav("SELECT 1 AS N, '211' AS P UNION ALL SELECT 2, '" + dlouhy
                + "' UNION ALL SELECT 3, '311'");
    // Row 1 on page 1, the long row alone on page 2, and row 3 on page 3.
    ASSERT_EQ(p.Strany.size(), 3u);
    const report::TPrvek &natazene = p.Strany[1].Prvky.at(0);
    EXPECT_DOUBLE_EQ(natazene.Y, 10);
    // The band is 1 mm taller than the box, so box bottom + 1 is the band's bottom. It must not
    // pass 45 mm, with a little slack for rounding.
    EXPECT_LE(natazene.Y + natazene.Vyska + 1, 45 + 1e-9);
    // The box grew well past its 5 mm and took most of the 35 mm.
    EXPECT_GT(natazene.Vyska, 25);
    EXPECT_TRUE(natazene.Text.ends_with("…")) << natazene.Text;
    EXPECT_EQ(p.Strany[2].Prvky.at(0).Text, "311");
}

// One stretching layout. Telo holds the bands between the page definition and the footer. Mez is
// the limit in millimetres from the top of the page.
struct TRust {
    const char *Nazev;
    std::string Telo;    // the bands between the template's page and its footer
    double Mez;          // mm from the page's top: no word but the footer's goes lower
};

void PrintTo(const TRust &r, std::ostream *os) { *os << r.Nazev; }

class RustPoli : public Sestava, public testing::WithParamInterface<TRust> {};

// A stretching box of the long text at x, y, with the given height.
std::string NatahovanePole(double x, double y, double vyska)
{
    // std::to_string prints a double with six decimals, for example "60.000000", so the template
    // reader must accept that form.
    return "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y)
           + "\" sirka=\"60\" vyska=\"" + std::to_string(vyska)
           + "\" velikost=\"9\" dlouhy-text=\"natahnout\">[Dlouhy]</text>\n";
}

// However many stretching boxes a band has and however they stand, what they print stays
// above the top of the page footer (and above the bottom of a band that keeps its height);
// what does not fit ends with "…"; nothing runs past its box or over another text.
TEST_P(RustPoli, NikdyPodPatickuStranky)
{
    // 400 × "slovo " is 2400 characters, more than any box here can show at 9 pt.
    std::string dlouhy;
    for (int i = 0; i < 400; ++i)
        dlouhy += "slovo ";
    // Quoted in apostrophes so that the variable is a text expression.
    sestava.NastavPromennou("Dlouhy", "'" + dlouhy + "'");
    // The page is 100 mm high with 10 mm margins and a 10 mm footer, so the footer starts at 80
    // mm. Mez is 80 for the bands that may grow. The fixed 40 mm title ends at 10 + 40 = 50.
    Zapis(std::string(c_uvod)
          + "<stranka sirka=\"210\" vyska=\"100\" orientace=\"na-sirku\" okraj-levy=\"10\" "
            "okraj-horni=\"10\" okraj-pravy=\"10\" okraj-dolni=\"10\"/>\n"
            "<dotaz nazev=\"K\">SELECT 1 AS N UNION ALL SELECT 2</dotaz>\n"
          + GetParam().Telo
          + "<paticka-stranky vyska=\"10\">\n<text sirka=\"100\" vyska=\"10\">Patička</text>\n"
            "</paticka-stranky>\n</sestava>");
    const report::TPripravenaSestava p = sestava.Priprav();
    const std::string pdf = slozka.Soubor("out.pdf");
    report::UlozPdf(p, pdf, {});
    for (const std::string &chyba : testpodpora::PresahyTextu(p, pdf))
        ADD_FAILURE() << chyba;
    // Counts words whose bottom lies more than 0.15 mm below the limit. The footer and the summary
    // are left out because they stand below it by design.
    std::size_t pod = 0;
    for (const testpodpora::TSlovo &s : testpodpora::SlovaPdf(pdf))
        if (s.Text != "Patička" && s.Text != "Souhrn" && s.Y1 > GetParam().Mez + 0.15)
            ++pod;
    EXPECT_EQ(pod, 0u);
    const std::string text = testpodpora::TextPdf(pdf);
    // Something was cut, so a "…" appears. Yet the text below the boxes is still printed.
    EXPECT_NE(text.find("…"), std::string::npos);
    EXPECT_NE(text.find("Pod nimi"), std::string::npos);
}

// The cases: two boxes stacked, three stacked beside two more, the same in a data band, and a band
// of fixed height. In the fixed band the limit is the band's own bottom, not the footer.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, RustPoli,
    testing::Values(
        TRust{"DvaNadSebou",
              "<titul vyska=\"15\">\n" + NatahovanePole(0, 0, 5) + NatahovanePole(0, 5, 5)
                  + "<text y=\"10\" sirka=\"60\" vyska=\"5\">Pod nimi</text>\n</titul>\n",
              80},
        TRust{"TriNadSebouAVedle",
              "<titul vyska=\"20\">\n" + NatahovanePole(0, 0, 5) + NatahovanePole(0, 5, 5)
                  + NatahovanePole(0, 10, 5) + NatahovanePole(60, 0, 10)
                  + NatahovanePole(120, 2, 3)
                  + "<text y=\"15\" sirka=\"60\" vyska=\"5\">Pod nimi</text>\n</titul>\n",
              80},
        TRust{"VPasuDat",
              "<data dotaz=\"K\" vyska=\"15\">\n" + NatahovanePole(0, 0, 5)
                  + NatahovanePole(0, 5, 5)
                  + "<text y=\"10\" sirka=\"60\" vyska=\"5\">Pod nimi</text>\n</data>\n",
              80},
        TRust{"PasSPevnouVyskou",
              "<titul vyska=\"40\" pevna-vyska=\"ano\">\n" + NatahovanePole(0, 0, 5)
                  + NatahovanePole(0, 5, 5)
                  + "<text y=\"10\" sirka=\"60\" vyska=\"5\">Pod nimi</text>\n</titul>\n"
                    "<souhrn vyska=\"5\">\n<text sirka=\"60\" vyska=\"5\">Souhrn</text>\n"
                    "</souhrn>\n",
              50}),
    [](const testing::TestParamInfo<TRust> &i) { return std::string(i.param.Nazev); });

// A stretching box lower than one line grows by whole lines: the box below it starts under
// its last line.
TEST_F(Sestava, NizkePoleRosteOCeleRadky)
{
    // The 3 mm box is lower than one 10 pt line and holds two lines. "Pod ním" is placed right at
    // its bottom edge, 3 mm.
    Zapis(std::string(c_uvod)
          + "<titul vyska=\"10\">\n<text sirka=\"40\" vyska=\"3\" velikost=\"10\" "
            "dlouhy-text=\"natahnout\">První řádek textu a druhý řádek textu</text>\n"
            "<text y=\"3\" sirka=\"40\" vyska=\"5\">Pod ním</text>\n</titul>\n</sestava>");
    const report::TPripravenaSestava p = sestava.Priprav();
    const std::string pdf = slozka.Soubor("out.pdf");
    report::UlozPdf(p, pdf, {});
    for (const std::string &chyba : testpodpora::PresahyTextu(p, pdf))
        ADD_FAILURE() << chyba;
    const std::vector<testpodpora::TSlovo> slova = testpodpora::SlovaPdf(pdf);
    // The lowest bottom edge of the stretched text's words, and the highest top edge of "Pod ním".
    // The start values 0 and 1e9 let the first word of each set them.
    double dolniRadek = 0;
    double pod = 1e9;
    for (const testpodpora::TSlovo &s : slova)
        if (s.Text == "Pod" || s.Text == "ním")
            pod = std::min(pod, s.Y0);
        else
            dolniRadek = std::max(dolniRadek, s.Y1);
    EXPECT_GT(dolniRadek, 10 + 6);   // two lines
    // The text below starts no higher than the stretched text's last line ends.
    EXPECT_LE(dolniRadek, pod);
    ASSERT_EQ(p.Strany.at(0).Prvky.size(), 2u);
    // The second object's position in the prepared page is also under the last line, within the
    // same 0.15 mm tolerance.
    EXPECT_GE(p.Strany[0].Prvky[1].Y, dolniRadek - 0.15);
}

// One kind of box for the very wide text. Pole is pasted into the text element as its attributes.
struct TSirokyText {
    const char *Nazev;
    const char *Pole;    // the attributes of the box that holds the text
};

void PrintTo(const TSirokyText &t, std::ostream *os) { *os << t.Nazev; }

class SirokyText : public Sestava, public testing::WithParamInterface<TSirokyText> {};

// A text hundreds of metres wide (wider than Qt sums in its 32-bit fixed point) stays in its
// box in every kind of box: it is wrapped, shortened or drawn smaller, and ends with "…".
TEST_P(SirokyText, ZustaneVPoli)
{
    // Half a million "W" in one variable.
    sestava.NastavPromennou("Dlouhy", "'" + Opakuj("W", 500000) + "'");
    // The title is 270 mm tall. "Vedle" at 260 mm checks that the wide text stays clear of a
    // neighbour far below it.
    Zapis(std::string(c_uvod) + "<titul vyska=\"270\">\n<text " + GetParam().Pole
          + ">[Dlouhy]</text>\n<text y=\"260\" sirka=\"40\" vyska=\"10\">Vedle</text>\n"
            "</titul>\n</sestava>");
    const report::TPripravenaSestava p = sestava.Priprav();
    const std::string pdf = slozka.Soubor("out.pdf");
    report::UlozPdf(p, pdf, {});
    for (const std::string &chyba : testpodpora::PresahyTextu(p, pdf))
        ADD_FAILURE() << chyba.substr(0, 300);
    const std::string text = testpodpora::TextPdf(pdf);
    EXPECT_NE(text.find("…"), std::string::npos);
    EXPECT_NE(text.find("Vedle"), std::string::npos);
    // Only what fits in the box reaches the PDF, not the 500 000 letters.
    EXPECT_LT(text.size(), 10000u);
}

// Each way a box handles long text gets a case, and one box combines a 500 pt font with a large
// box.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, SirokyText,
    testing::Values(
        TSirokyText{"Zmensit", "sirka=\"60\" vyska=\"10\""},
        TSirokyText{"Zkratit", "sirka=\"60\" vyska=\"10\" dlouhy-text=\"zkratit\""},
        TSirokyText{"Natahnout", "sirka=\"60\" vyska=\"10\" dlouhy-text=\"natahnout\""},
        TSirokyText{"ZalomitAZmensit", "sirka=\"60\" vyska=\"10\" zalamovat=\"ano\""},
        TSirokyText{"ZalomitAZkratit",
                    "sirka=\"60\" vyska=\"10\" zalamovat=\"ano\" dlouhy-text=\"zkratit\""},
        TSirokyText{"VelkePismo", "sirka=\"190\" vyska=\"250\" velikost=\"500\""}),
    [](const testing::TestParamInfo<TSirokyText> &i) { return std::string(i.param.Nazev); });

// Blanks and comments after a dataset's one statement are no second statement.
TEST_F(Sestava, DotazSKomentariZaPrikazemSeVytiskne)
{
    // After the one statement come a line comment, a block comment, a tab, a CR LF, and a final
    // line comment with no line end. None of it may count as a second statement.
    Zapis(std::string(c_uvod) + "<dotaz nazev=\"K\">SELECT 'Jediný příkaz' AS A; -- konec\n"
          "  /* poznámka */ \t\r\n-- poslední řádek bez konce</dotaz>\n<titul vyska=\"5\">\n"
          "<text sirka=\"100\" vyska=\"5\">[K.A]</text>\n</titul>\n</sestava>");
    EXPECT_NE(Text().find("Jediný příkaz"), std::string::npos);
}

// One query case. Sql must produce column A, and Text is what its printed value must contain.
struct TParametrDotazu {
    const char *Nazev;
    const char *Sql;          // its column A is printed
    const char *Text;         // in the PDF's text
};

void PrintTo(const TParametrDotazu &p, std::ostream *os) { *os << p.Nazev; }

class ParametrDotazu : public Sestava, public testing::WithParamInterface<TParametrDotazu> {};

// A ":" in a comment, a string literal or a quoted or bracketed name is no parameter; the real
// parameter beside it is bound to its variable.
TEST_P(ParametrDotazu, JenMimoKomentareRetezceAJmena)
{
    // A 150 mm box, so the printed value fits whole.
    Zapis(std::string(c_uvod) + "<dotaz nazev=\"K\">" + GetParam().Sql + "</dotaz>\n"
          "<titul vyska=\"5\">\n<text sirka=\"150\" vyska=\"5\">[K.A]</text>\n</titul>\n"
          "</sestava>");
    const std::string text = Text();
    EXPECT_NE(text.find(GetParam().Text), std::string::npos) << text;
}

// Every ":Nic" stands in a comment, a string or a quoted or bracketed name. Read as a parameter,
// it would fail with "parametr nemá proměnnou", as ParametrBezPromenne shows. "@" and "$" prefixes
// bind too, and PocatecniStav comes through as its expression text 1234.5.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, ParametrDotazu,
    testing::Values(
        TParametrDotazu{"KomentarDoKonceTextu", "SELECT :Nazev AS A -- čas 10:30",
                        "Obec Horní Dolní"},
        TParametrDotazu{"KomentarDoKonceRadku", "SELECT 'Od 8:00 ' -- do 10:30\n|| :Nazev AS A",
                        "Od 8:00 Obec Horní Dolní"},
        TParametrDotazu{"KomentarVHvezdickach", "SELECT /* :Nic */ :Nazev AS A",
                        "Obec Horní Dolní"},
        TParametrDotazu{"ApostrofVKomentari", "SELECT /* it's */ :Nazev AS A",
                        "Obec Horní Dolní"},
        TParametrDotazu{"Retezec", "SELECT ':Nic ' || :Nazev AS A", ":Nic Obec Horní Dolní"},
        TParametrDotazu{"RetezecSeZdvojenymApostrofem", "SELECT 'it''s :Nic, ' || :Nazev AS A",
                        "it's :Nic, Obec Horní Dolní"},
        TParametrDotazu{"UvozeneJmeno", "SELECT \":Nic\" AS A FROM (SELECT :Nazev AS \":Nic\")",
                        "Obec Horní Dolní"},
        TParametrDotazu{"JmenoVHranatychZavorkach",
                        "SELECT [:Nic] AS A FROM (SELECT :Nazev AS [:Nic])", "Obec Horní Dolní"},
        TParametrDotazu{"JmenoVObracenychApostrofech",
                        "SELECT `:Nic` AS A FROM (SELECT :Nazev AS `:Nic`)", "Obec Horní Dolní"},
        TParametrDotazu{"ZavinacADolar", "SELECT @Nazev || ' ' || $PocatecniStav AS A",
                        "Obec Horní Dolní 1234.5"}),
    [](const testing::TestParamInfo<TParametrDotazu> &i) { return std::string(i.param.Nazev); });

// A dataset may only read: a copy of the period database to a path the template names is
// refused before anything is written.
TEST_F(Sestava, VacuumIntoSeOdmitneANicNezapise)
{
    // The file the statement would create. It must not exist afterwards.
    const std::string kopie = slozka.Soubor("kopie.sqlite");
    const std::string pred = testpodpora::ObsahSouboru(Databaze());
    const std::string soubor = Zapis("<sestava>\n<dotaz nazev=\"K\">VACUUM INTO '" + kopie
                                     + "'</dotaz>\n</sestava>");
    // ADD_FAILURE does not return, so the checks that no copy exists and that the database is
    // unchanged run even if preparing succeeds.
    try {
        sestava.Priprav();
        ADD_FAILURE() << "žádná chyba";
    } catch (const report::EChybaSestavy &e) {
        EXPECT_EQ(std::string(e.what()),
                  "Šablona \"" + soubor + "\", dotaz \"K\" (řádek 2): dotaz smí data jen číst "
                  "(SELECT), příkaz byl odmítnut: Error executing SQL\r\nSQLITE_AUTH [23]: "
                  "authorization denied\r\nVACUUM INTO '" + kopie + "'.");
    }
    EXPECT_FALSE(fs::exists(kopie));
    EXPECT_EQ(testpodpora::ObsahSouboru(Databaze()), pred);
}

// How a command ended (its exit code, or 128 + the signal that ended it) and what it wrote.
struct TBeh {
    int Kod = -1;
    std::string Vystup;
};

// Runs a command through the shell with its error output merged into the output, reads it to end
// of file, then turns the wait status into one number. For example, a command killed by signal 9
// gives 137.
TBeh Spust(const std::string &prikaz)
{
    TBeh beh;
    FILE *p = popen((prikaz + " 2>&1").c_str(), "r");
    if (!p) {
        ADD_FAILURE() << "nelze spustit: " << prikaz;
        return beh;
    }
    std::array<char, 4096> buf{};
    // Reads in 4 kB pieces until fread returns 0.
    for (std::size_t n; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;)
        beh.Vystup.append(buf.data(), n);
    const int stav = pclose(p);
    beh.Kod = WIFEXITED(stav) ? WEXITSTATUS(stav) : 128 + WTERMSIG(stav);
    return beh;
}

// One expression shape. With Zprava non-empty, preparing must fail with that cause. With it empty,
// the printed value must contain Hodnota.
struct TTvarVyrazuVSablone {
    const char *Nazev;
    testreport::TTextRadku Vyraz;
    const char *Zprava;      // empty: the expression prints its value
    const char *Hodnota;
};

// Test names show the case by its name, not as a byte dump.
void PrintTo(const TTvarVyrazuVSablone &p, std::ostream *os) { *os << p.Nazev; }

class TvarVyrazuVSablone : public Sestava, public testing::WithParamInterface<TTvarVyrazuVSablone> {};

// Deep nesting and long runs of signs end with the usual message naming the template, the
// object and the expression (shortened), in the engine and in the command-line renderer alike;
// a long chain of one operator prints its value.
TEST_P(TvarVyrazuVSablone, KonciZpravouNeboHodnotou)
{
    // The expression is built once and used for both the engine and the command-line renderer.
    const std::string vyraz = GetParam().Vyraz();
    const std::string soubor =
        Zapis("<sestava>\n<titul vyska=\"5\">\n<text sirka=\"100\" vyska=\"5\">["
              + vyraz + "]</text>\n</titul>\n</sestava>");
    // Every failing case is far longer than 100 bytes, so the quoted expression, brackets
    // included, is always cut to 100 bytes plus "…".
    const std::string zdroj = "[" + vyraz + "]";
    const std::string zprava = "Šablona \"" + soubor + "\", text č. 1 v pásu titul (řádek 3), "
                               "výraz \"" + zdroj.substr(0, 100) + "…\": " + GetParam().Zprava
                               + ".";
    const std::string pdf = slozka.Soubor("out.pdf");
    // The command-line renderer gets the template, the temporary folder and the output path, each
    // quoted for the shell.
    const std::string tisk = std::string(TISK_SABLONY) + " '" + soubor + "' '"
                             + slozka.Cesta().string() + "' '" + pdf + "'";
    // A non-empty message selects the failing branch.
    if (*GetParam().Zprava) {
        try {
            sestava.Priprav();
            ADD_FAILURE() << "žádná chyba";
        } catch (const report::EChybaSestavy &e) {
            EXPECT_EQ(std::string(e.what()), zprava);
        }
        const TBeh beh = Spust(tisk);
        // Both paths must agree. The renderer exits with 1, prints the engine's message on its own
        // line, and writes no PDF.
        EXPECT_EQ(beh.Kod, 1);
        EXPECT_NE(beh.Vystup.find(zprava + "\n"), std::string::npos) << beh.Vystup;
        EXPECT_FALSE(fs::exists(pdf));
    } else {
        // The engine prints the sum of 200 000 ones.
        EXPECT_NE(Text().find(GetParam().Hodnota), std::string::npos);
        // Text() has just written out.pdf, so it is removed. The next check must then read the
        // renderer's own file.
        fs::remove(pdf);
        const TBeh beh = Spust(tisk);
        EXPECT_EQ(beh.Kod, 0) << beh.Vystup;
        EXPECT_NE(testpodpora::TextPdf(pdf).find(GetParam().Hodnota), std::string::npos);
    }
}

// Nesting is limited to 100 levels. One level costs one "(", two characters of "- " or four of
// "not ", so the 101st level is reported at position 101, 201 and 401 respectively.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, TvarVyrazuVSablone,
    testing::Values(
        TTvarVyrazuVSablone{"ZavorkyOsmTisicHluboko",
                    [] { return Opakuj("(", 8000) + "1" + Opakuj(")", 8000); },
                    "výraz je vnořený příliš hluboko (víc než 100 úrovní závorek, funkcí, not a "
                    "-) na pozici 101", ""},
        TTvarVyrazuVSablone{"PadesatTisicMinusu", [] { return Opakuj("- ", 50000) + "1"; },
                    "výraz je vnořený příliš hluboko (víc než 100 úrovní závorek, funkcí, not a "
                    "-) na pozici 201", ""},
        TTvarVyrazuVSablone{"PadesatTisicNot", [] { return Opakuj("not ", 50000) + "1 = 1"; },
                    "výraz je vnořený příliš hluboko (víc než 100 úrovní závorek, funkcí, not a "
                    "-) na pozici 401", ""},
        TTvarVyrazuVSablone{"RetezDveSteTisicScitancu", [] { return "1" + Opakuj("+1", 199999); }, "",
                    "200000"}),
    [](const testing::TestParamInfo<TTvarVyrazuVSablone> &i) { return std::string(i.param.Nazev); });

// Sixteen thousand sums in one text print their total in a bounded address space: the memory of
// the sums grows with their number, not with its square (which took gigabytes).
TEST_F(Sestava, TisiceSouctuVJednomTextuVOmezenePameti)
{
    // 16 000 sums over rows 1 and 2 of the period data, each added to the 0 in front.
    const std::string soubor = Zapis(
        std::string(c_uvod) + "<dotaz nazev=\"K\">SELECT Prijem FROM Data WHERE Id IN (1, 2)</dotaz>\n"
        "<data dotaz=\"K\" vyska=\"5\"/>\n<souhrn vyska=\"5\">\n"
        "<text sirka=\"100\" vyska=\"5\">[0" + Opakuj(" + Soucet(K.Prijem)", 16000)
        + "]</text>\n</souhrn>\n</sestava>");
    const std::string pdf = slozka.Soubor("out.pdf");
    // ulimit -v counts kilobytes, so the renderer gets 512 × 1024 kB, that is 512 MB of address
    // space. It runs in the same shell after the limit, so the limit binds it.
    const TBeh beh = Spust("ulimit -v " + std::to_string(512 * 1024) + " && " + TISK_SABLONY
                           + " '" + soubor + "' '" + Databaze() + "' '" + pdf + "'");
    // Only the start of the output is shown, since a failure could print a long message.
    EXPECT_EQ(beh.Kod, 0) << beh.Vystup.substr(0, 500);
    // Rows 1 and 2: a receipt of 1000 and an expenditure (0).
    EXPECT_NE(testpodpora::TextPdf(pdf).find("16000000"), std::string::npos);
}

TEST_F(Sestava, ChybejiciDatabazeObdobiSeNevytvori)
{
    ASSERT_TRUE(sestava.NactiZeSouboru(Sablona("kniha.xml")));
    // A period for which no database file exists.
    sestava.NastavPromennou("UcetniObdobi", "'2031'");
    const std::string databaze = slozka.Soubor("BrevantaLux2031.sqlite");
    sestava.NastavSouborDatabaze(databaze);
    try {
        sestava.Priprav();
        FAIL() << "žádná chyba";
    } catch (const report::EChybaSestavy &e) {
        EXPECT_NE(std::string(e.what()).find("databáze účetního období \"" + databaze
                                             + "\" neexistuje"),
                  std::string::npos);
    }
    // The failed preparation must not leave an empty database behind under that name.
    EXPECT_FALSE(fs::exists(databaze));
}

TEST_F(Sestava, PdfKamNelzeZapsatNechaSouborBeze)
{
    ASSERT_TRUE(sestava.NactiZeSouboru(Sablona("doklad.xml")));
    sestava.NastavPromennou("Nadpis", "'X'");
    // An empty prepared report saved into a folder that does not exist must throw.
    EXPECT_THROW(report::UlozPdf({}, slozka.Soubor("neni/out.pdf"), {}), report::EChybaSestavy);
    std::ofstream(slozka.Soubor("out.pdf")) << "puvodni";
    // Without write permission on the folder, no file can be created there.
    fs::permissions(slozka.Cesta(), fs::perms::owner_write, fs::perm_options::remove);
    // A probe file: if it can still be created, the process ignores permissions, and the rest
    // would prove nothing.
    if (std::ofstream(slozka.Soubor("zkouska")).good())
        GTEST_SKIP() << "root zapisuje i bez práva zápisu";
    EXPECT_THROW(report::UlozPdf({}, slozka.Soubor("out.pdf"), {}), report::EChybaSestavy);
    // The failed save must leave the existing file's contents as they were.
    EXPECT_EQ(testpodpora::ObsahSouboru(slozka.Soubor("out.pdf")), "puvodni");
}

// Drawing the PDF stops once the watcher asks, also in the middle of a page, and an existing
// file stays as it was, with nothing left beside it.
TEST_F(Sestava, PrerusenyZapisPdfNechaSouborBeze)
{
    ASSERT_TRUE(sestava.NactiZeSouboru(Sablona("kniha.xml")));
    const report::TPripravenaSestava p = sestava.Priprav();
    const std::string pdf = slozka.Soubor("out.pdf");
    std::ofstream(pdf) << "puvodni";
    // Asked once per object: the second page is half drawn when the answer turns.
    const std::size_t otazek = p.Strany[0].Prvky.size() + p.Strany[1].Prvky.size() / 2;
    std::size_t polozeno = 0;
    EXPECT_THROW(report::UlozPdf(p, pdf, {}, {[&] { return ++polozeno > otazek; }}),
                 report::EPrerusenaSestava);
    // After the one "stop", no further question is asked.
    EXPECT_EQ(polozeno, otazek + 1);
    EXPECT_EQ(testpodpora::ObsahSouboru(pdf), "puvodni");
    // The folder holds only the database and the untouched out.pdf, so no temporary output
    // remains.
    std::vector<std::string> soubory;
    for (const auto &z : fs::directory_iterator(slozka.Cesta()))
        soubory.push_back(z.path().filename().string());
    std::sort(soubory.begin(), soubory.end());
    EXPECT_EQ(soubory, (std::vector<std::string>{"BrevantaLux2025.sqlite", "out.pdf"}));
}

} // namespace
