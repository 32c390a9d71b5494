// Templates rendered to PDF and read back with pdftotext: a cash book over three pages, groups
// by month with hidden rows, a voucher from variables; the report object's variables; bad input.
#include "report/pdf.h"
#include "report/sestava.h"

#include "docasna_slozka.h"
#include "prikaz.h"
#include "soubory.h"
#include "obdobi_testu.h"

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using testpodpora::VystupPrikazu;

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
    void SetUp() override
    {
        testreport::VytvorObdobi(Databaze());
        sestava.NastavSouborDatabaze(Databaze());
        sestava.NastavPromennou("Nazev", "'Obec Horní Dolní'");
        sestava.NastavPromennou("UcetniObdobi", "'2025'");
        sestava.NastavPromennou("JednotkaMeny", "'CZK'");
        sestava.NastavPromennou("PocatecniStav", "1234.5");
    }

    std::string Databaze() const { return slozka.Soubor("BrevantaLux2025.sqlite"); }

    // Prepares the report, writes it as PDF and returns the PDF's text, read in layout order
    // with every run of spaces (the no-break thousands separator too) made one space.
    std::string Text()
    {
        const report::TPripravenaSestava p = sestava.Priprav();
        report::UlozPdf(p, slozka.Soubor("out.pdf"), {"Titulek", "Autor", "Výrobce"});
        std::string text = testpodpora::TextPdf(slozka.Soubor("out.pdf"));
        for (auto i = text.find("\u00A0"); i != std::string::npos; i = text.find("\u00A0", i))
            text.replace(i, 2, " ");
        std::string out;
        for (char c : text)
            if (c != ' ' || out.empty() || out.back() != ' ')
                out += c;
        return out;
    }

    std::string Sablona(const char *nazev) const
    {
        return std::string(SABLONY_TESTU) + "/" + nazev;
    }

    // Loads a template written inline; returns its path.
    std::string Zapis(const std::string &xml)
    {
        const std::string soubor = slozka.Soubor("sablona.xml");
        std::ofstream(soubor, std::ios::binary) << xml;
        EXPECT_TRUE(sestava.NactiZeSouboru(soubor));
        return soubor;
    }

    testpodpora::TDocasnaSlozka slozka;
    report::TSestava sestava;
};

TEST_F(Sestava, PokladniKnihaNaTriStranySPrevody)
{
    ASSERT_TRUE(sestava.NactiZeSouboru(Sablona("kniha.xml")));
    const std::string text = Text();

    EXPECT_NE(text.find("Pokladní kniha 2025 – Obec Horní Dolní"), std::string::npos);
    EXPECT_NE(text.find("Počáteční stav: 1 234,50 CZK"), std::string::npos);
    EXPECT_NE(text.find("Položka č. 7 – žluťoučký kůň"), std::string::npos);
    EXPECT_NE(text.find("3. 1. 2025"), std::string::npos);
    EXPECT_EQ(Vyskytu(text, "\f"), 3u);
    EXPECT_NE(text.find("Strana 1 z 3"), std::string::npos);
    EXPECT_NE(text.find("Strana 3 z 3"), std::string::npos);
    // 48 rows on the first page, 24 receipts and 24 expenditures.
    EXPECT_EQ(Vyskytu(text, "Převod na další stranu"), 2u);
    EXPECT_EQ(Vyskytu(text, "Převod z předchozí strany"), 2u);
    const std::string stranka2 = text.substr(text.find('\f'));
    EXPECT_NE(stranka2.find("Převod z předchozí strany"), std::string::npos);
    EXPECT_NE(text.find("Převod na další stranu 24 000,00 6 012,00"), std::string::npos);
    EXPECT_NE(stranka2.find("Převod z předchozí strany 24 000,00 6 012,00"), std::string::npos);
    EXPECT_NE(text.find("Součet strany: 24 000,00 / 6 012,00"), std::string::npos);
    EXPECT_NE(text.find("Převod na další stranu 49 000,00 12 274,50"), std::string::npos);
    EXPECT_NE(text.find("Součet strany: 25 000,00 / 6 262,50"), std::string::npos);
    EXPECT_NE(text.find("Celkem 60 000,00 15 030,00"), std::string::npos);
    // Running balance of the last row and the closing balance.
    EXPECT_NE(text.find("46 204,50"), std::string::npos);
    EXPECT_NE(text.find("Konečný stav: 46 204,50 CZK"), std::string::npos);

    const std::string info = VystupPrikazu("pdfinfo '" + slozka.Soubor("out.pdf") + "'");
    EXPECT_NE(info.find("Title:           Titulek\n"), std::string::npos);
    EXPECT_NE(info.find("Author:          Autor\n"), std::string::npos);
    EXPECT_NE(info.find("Producer:        Výrobce\n"), std::string::npos);
    EXPECT_NE(info.find("Pages:           3\n"), std::string::npos);
}

TEST_F(Sestava, StranaNaSirkuZustaneNaSirku)
{
    Zapis("<sestava>\n<stranka sirka=\"210\" vyska=\"297\" orientace=\"na-sirku\"/>\n"
          "<titul vyska=\"5\">\n<text sirka=\"100\" vyska=\"5\">Na šířku</text>\n</titul>\n"
          "</sestava>");
    EXPECT_NE(Text().find("Na šířku"), std::string::npos);
    const std::string info = VystupPrikazu("pdfinfo '" + slozka.Soubor("out.pdf") + "'");
    EXPECT_NE(info.find("Page size:       842 x 595 pts"), std::string::npos) << info;
}

TEST_F(Sestava, SkupinyPoMesicichASkryteRadky)
{
    ASSERT_TRUE(sestava.NactiZeSouboru(Sablona("mesice.xml")));
    sestava.NastavPromennou("TypSestavy", "0");
    std::string text = Text();
    EXPECT_NE(text.find("Příjmy a výdaje za období 2025"), std::string::npos);
    EXPECT_NE(text.find("Měsíc leden 2025"), std::string::npos);
    EXPECT_NE(text.find("Měsíc srpen 2025"), std::string::npos);
    EXPECT_EQ(Vyskytu(text, "Za měsíc celkem"), 8u);
    // January: 3., 5., ... 31. – 15 days, 8 receipts and 7 expenditures.
    EXPECT_NE(text.find("Za měsíc celkem 8 000,00 1 753,50"), std::string::npos);
    EXPECT_NE(text.find("Za období: 60 000,00 / 15 030,00"), std::string::npos);
    EXPECT_EQ(Vyskytu(text, "žluťoučký"), 120u);

    // Receipts only: the title and the expenditure rows are hidden, the sums stay whole.
    sestava.NastavPromennou("TypSestavy", "1");
    text = Text();
    EXPECT_EQ(text.find("Příjmy a výdaje za období"), std::string::npos);
    EXPECT_EQ(Vyskytu(text, "žluťoučký"), 60u);
    EXPECT_EQ(text.find("Položka č. 2 "), std::string::npos);
    EXPECT_NE(text.find("Položka č. 3 "), std::string::npos);
}

TEST_F(Sestava, DokladZPromennych)
{
    ASSERT_TRUE(sestava.NactiZeSouboru(Sablona("doklad.xml")));
    fs::remove(Databaze());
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

    sestava.NastavPromennou("Pzn_kod_pouzit", "'1'");
    EXPECT_NE(Text().find("Pozn.: K7"), std::string::npos);
    const report::TPripravenaSestava p = sestava.Priprav();
    EXPECT_GT(p.Strany.at(0).SirkaMm, p.Strany.at(0).VyskaMm);
}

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

TEST_F(Sestava, ChybejiciSablonaNicNemeni)
{
    ASSERT_TRUE(sestava.NactiZeSouboru(Sablona("doklad.xml")));
    EXPECT_FALSE(sestava.NactiZeSouboru(slozka.Soubor("Ses/Neni.fr3")));
    EXPECT_FALSE(sestava.NactiZeSouboru(slozka.Cesta().string()));
    EXPECT_EQ(sestava.Soubor(), Sablona("doklad.xml"));
    EXPECT_EQ(sestava.Promenne().size(), 4u);
}

struct TSpatnaSablona {
    const char *Nazev;
    const char *Xml;
    const char *Zprava;      // the message after "Šablona "…/sablona.xml", "
};

// Test names show the case by its name, not as a byte dump.
void PrintTo(const TSpatnaSablona &p, std::ostream *os) { *os << p.Nazev; }

class SpatnaSablona : public Sestava, public testing::WithParamInterface<TSpatnaSablona> {};

// Every fault gives one clear message naming the template, the place and the expression;
// no PDF is written and the period database stays as it was.
TEST_P(SpatnaSablona, HlasiChybuANicNezmeni)
{
    const std::string pred = testpodpora::ObsahSouboru(Databaze());
    const std::string soubor = Zapis(GetParam().Xml);
    try {
        Text();
        FAIL() << "žádná chyba";
    } catch (const report::EChybaSestavy &e) {
        EXPECT_EQ(std::string(e.what()), "Šablona \"" + soubor + "\", " + GetParam().Zprava);
    }
    EXPECT_FALSE(fs::exists(slozka.Soubor("out.pdf")));
    EXPECT_EQ(testpodpora::ObsahSouboru(Databaze()), pred);
}

const char *const c_uvod = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sestava>\n";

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
        TSpatnaSablona{"SqlZapisuje",
                       "<sestava>\n<dotaz nazev=\"K\">DELETE FROM Data RETURNING Id</dotaz>\n<data dotaz=\"K\" vyska=\"5\"/>\n</sestava>",
                       "dotaz \"K\" (řádek 2): Could not retrieve data\r\nSQLITE_READONLY [8]: attempt to write a readonly database\r\nDELETE FROM Data RETURNING Id."},
        TSpatnaSablona{"NeznamePole",
                       "<sestava>\n<dotaz nazev=\"K\">SELECT Popis FROM Data</dotaz>\n<data dotaz=\"K\" vyska=\"5\">\n<text>[K.Castka]</text>\n</data>\n</sestava>",
                       "text č. 1 v pásu data (řádek 4), výraz \"K.Castka\": dotaz \"K\" nemá pole \"Castka\"."},
        TSpatnaSablona{"ParametrBezPromenne",
                       "<sestava>\n<dotaz nazev=\"K\">SELECT * FROM Data WHERE Datum > :Od</dotaz>\n</sestava>",
                       "dotaz \"K\" (řádek 2): parametr \":Od\" nemá proměnnou \"Od\"."}),
    [](const testing::TestParamInfo<TSpatnaSablona> &i) { return std::string(i.param.Nazev); });

TEST_F(Sestava, ChybejiciDatabazeObdobiSeNevytvori)
{
    ASSERT_TRUE(sestava.NactiZeSouboru(Sablona("kniha.xml")));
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
    EXPECT_FALSE(fs::exists(databaze));
}

TEST_F(Sestava, PdfKamNelzeZapsatNechaSouborBeze)
{
    ASSERT_TRUE(sestava.NactiZeSouboru(Sablona("doklad.xml")));
    sestava.NastavPromennou("Nadpis", "'X'");
    EXPECT_THROW(report::UlozPdf({}, slozka.Soubor("neni/out.pdf"), {}), report::EChybaSestavy);
    std::ofstream(slozka.Soubor("out.pdf")) << "puvodni";
    fs::permissions(slozka.Cesta(), fs::perms::owner_write, fs::perm_options::remove);
    if (std::ofstream(slozka.Soubor("zkouska")).good())
        GTEST_SKIP() << "root zapisuje i bez práva zápisu";
    EXPECT_THROW(report::UlozPdf({}, slozka.Soubor("out.pdf"), {}), report::EChybaSestavy);
    EXPECT_EQ(testpodpora::ObsahSouboru(slozka.Soubor("out.pdf")), "puvodni");
}

} // namespace
