// The expression language: one table of results and one of every error.
#include "report/vyraz.h"

#include "text_radku.h"

#include <gtest/gtest.h>

#include <ostream>

#include <map>
#include <string>
#include <vector>

namespace {

using report::THodnota;

// Variables are expressions themselves; sums return a fixed value.
class TKontext : public report::TKontextVyrazu {
public:
    // Matches names through StejnaJmena, so "pocatecnistav" finds PocatecniStav. It then parses
    // the stored text as an expression and evaluates it against this same context, which lets one
    // variable use another: Odvozeny is "PocatecniStav * 2", giving 1234.5 * 2 = 2469.
    THodnota Promenna(const std::string &nazev) const override
    {
        // A linear scan instead of map::find, because names are matched through StejnaJmena and
        // not by exact key comparison.
        for (const auto &[n, v] : promenne)
            if (report::StejnaJmena(n, nazev))
                return report::TVyraz::Preloz(v).Vyhodnot(*this);
        // The NeznamaPromenna row compares this message word for word, quotes included.
        throw report::EChybaVyrazu("neznámá proměnná \"" + nazev + "\"");
    }
    // Serves only two fields: Kniha.Datum as a text date and Kniha.Prijem as a number. Any other
    // query or field throws with both names quoted, as NeznamePole expects.
    THodnota Pole(const std::string &dotaz, const std::string &pole) const override
    {
        if (report::StejnaJmena(dotaz, "Kniha") && report::StejnaJmena(pole, "Datum"))
            return THodnota::ZTextu("2025-03-07");
        if (report::StejnaJmena(dotaz, "Kniha") && report::StejnaJmena(pole, "Prijem"))
            return THodnota::ZCisla(1500.5);
        throw report::EChybaVyrazu("dotaz \"" + dotaz + "\" nemá pole \"" + pole + "\"");
    }
    // Every sum is 42, whatever its argument, so the Soucet row's three sums give 3 * 42 = 126.
    double Soucet(const void *) const override { return 42; }
    // Page 2 of 3: Mensi gives 2 < 3 as "ano", and VetsiRovno gives 2 >= 3 as "ne".
    int Strana() const override { return 2; }
    int PocetStran() const override { return 3; }

    // Values are expression source, so texts carry their own apostrophes and 'Obec O''Brien'
    // yields one apostrophe. UcetniObdobi and Pohyb are texts, so comparing either with a bare
    // number is a type error.
    std::map<std::string, std::string> promenne = {
        {"Nazev", "'Obec O''Brien'"}, {"PocatecniStav", "1234.5"}, {"UcetniObdobi", "'2025'"},
        {"Pohyb", "'1'"}, {"Prazdny", "''"}, {"Odvozeny", "PocatecniStav * 2"},
    };
};

// One row of the results table: the case name, the source text and the expected printed value.
struct TPripad {
    const char *Nazev;
    const char *Vyraz;
    const char *Vysledek;   // the value as printed; numbers with a decimal comma
};

// Test names show the case by its name, not as a byte dump.
void PrintTo(const TPripad &p, std::ostream *os) { *os << p.Nazev; }

class Vyraz : public testing::TestWithParam<TPripad> {};

// Parses and evaluates each row and compares the JakoText rendering; comparisons print as "ano" or
// "ne", and numbers with a decimal comma.
TEST_P(Vyraz, VyhodnotiSe)
{
    const TKontext k;
    EXPECT_EQ(report::TVyraz::Preloz(GetParam().Vyraz).Vyhodnot(k).JakoText(),
              GetParam().Vysledek);
}

// Precedence example: "1 + 2 * 3 - 4 / 2" is 1 + 6 - 2 = 5. In KdyzVyhodnotiJenVetev, evaluating 1
// / 0 would raise "dělení nulou", so "ok" shows that only the chosen branch runs. The final lambda
// names each test after its Nazev, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, Vyraz,
    testing::Values(
        TPripad{"Retezec", "'abc'", "abc"},
        TPripad{"ZdvojenyApostrof", "'it''s'", "it's"},
        TPripad{"PrazdnyRetezec", "''", ""},
        TPripad{"Diakritika", "'Příliš žluťoučký kůň'", "Příliš žluťoučký kůň"},
        TPripad{"CeleCislo", "2025", "2025"},
        TPripad{"DesetinneCislo", "1234.5", "1234,5"},
        TPripad{"Exponent", "2.5e3", "2500"},
        TPripad{"PromennaText", "Nazev", "Obec O'Brien"},
        TPripad{"PromennaCislo", "PocatecniStav", "1234,5"},
        TPripad{"PromennaBezOhleduNaVelikost", "pocatecnistav", "1234,5"},
        TPripad{"PromennaZPromenne", "Odvozeny", "2469"},
        TPripad{"Pole", "Kniha.Prijem", "1500,5"},
        TPripad{"Aritmetika", "1 + 2 * 3 - 4 / 2", "5"},
        TPripad{"Zavorky", "(1 + 2) * 3", "9"},
        TPripad{"UnarniMinus", "-PocatecniStav + 1", "-1233,5"},
        TPripad{"SpojeniTextu", "'Rok ' + UcetniObdobi", "Rok 2025"},
        TPripad{"RovnostTextu", "Pohyb = '1'", "ano"},
        TPripad{"NerovnostCisel", "2 <> 2", "ne"},
        TPripad{"Mensi", "Strana < PocetStran", "ano"},
        TPripad{"VetsiRovno", "Strana >= 3", "ne"},
        TPripad{"PorovnaniTextu", "'a' < 'b'", "ano"},
        TPripad{"AndOrNot", "not (1 = 2) and (1 = 2 or 2 = 2)", "ano"},
        TPripad{"KlicovaSlovaVelkymi", "NOT 1 = 1 OR 1 = 1", "ano"},
        TPripad{"KdyzAno", "Kdyz(Pohyb = '1', 'Příjem', 'Výdaj')", "Příjem"},
        TPripad{"KdyzVyhodnotiJenVetev", "Kdyz(1 = 1, 'ok', 1 / 0)", "ok"},
        TPripad{"FormatCisla", "FormatCisla('#,##0.00', 1234567.891)", "1\u00A0234\u00A0567,89"},
        TPripad{"FormatCislaSMenou", "FormatCisla('#,##0.00 CZK', -5)", "-5,00 CZK"},
        TPripad{"FormatData", "FormatData('d. mmmm yyyy', Kniha.Datum)", "7. března 2025"},
        TPripad{"FormatDataMesicARok", "FormatData('mmmm yyyy', Kniha.Datum)", "březen 2025"},
        TPripad{"FormatDataKratky", "FormatData('d. m. yyyy', '2025-12-31')", "31. 12. 2025"},
        TPripad{"Soucet", "Soucet(Kniha.Prijem) + SoucetStrany(1) + SoucetSkupiny(1)", "126"},
        TPripad{"Strany", "'Strana ' + FormatCisla('0', Strana) + ' z ' + FormatCisla('0', PocetStran)",
                "Strana 2 z 3"}),
    [](const testing::TestParamInfo<TPripad> &i) { return std::string(i.param.Nazev); });

// One error row, where Zprava is the exact what() text expected.
struct TChyba {
    const char *Nazev;
    const char *Vyraz;
    const char *Zprava;
};

// Test names show the case by its name, not as a byte dump.
void PrintTo(const TChyba &p, std::ostream *os) { *os << p.Nazev; }

class ChybaVyrazu : public testing::TestWithParam<TChyba> {};

TEST_P(ChybaVyrazu, HlasiCoJeSpatne)
{
    const TKontext k;
    // Parsing and evaluation both sit inside the try, so an error from either stage is checked. An
    // exception of any other type escapes and fails the test.
    try {
        report::TVyraz::Preloz(GetParam().Vyraz).Vyhodnot(k);
        // Reached only when the whole expression evaluated without throwing.
        FAIL() << "žádná chyba";
    } catch (const report::EChybaVyrazu &e) {
        EXPECT_EQ(std::string(e.what()), GetParam().Zprava);
    }
}

// Positions count from 1: in "1 + 2)" the ")" is the sixth character, so it is reported at 6. In
// "12abc" the bad number starts at position 1, and "1e999" is out of range for a double.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, ChybaVyrazu,
    testing::Values(
        TChyba{"Prazdny", "  ", "prázdný výraz"},
        TChyba{"NeukoncenyRetezec", "'abc", "neukončený řetězec od pozice 1"},
        TChyba{"ChybiPravaZavorka", "(1 + 2", "chybí \")\" na konci výrazu"},
        TChyba{"NadbytecnaPravaZavorka", "1 + 2)", "neočekávaný symbol \")\" na pozici 6"},
        TChyba{"ChybiOperand", "1 +", "neočekávaný konec výrazu"},
        TChyba{"DvaOperandy", "1 2", "neočekávaný symbol \"2\" na pozici 3"},
        TChyba{"NeznamyZnak", "1 # 2", "neočekávaný znak \"#\" na pozici 3"},
        TChyba{"NeplatneCislo", "12abc", "neplatné číslo na pozici 1"},
        TChyba{"CisloMimoRozsah", "1e999", "číslo \"1e999\" je mimo rozsah"},
        TChyba{"KlicoveSlovoMistoHodnoty", "1 = and", "neočekávané slovo \"and\" na pozici 5"},
        TChyba{"NeznamaFunkce", "Soucet2(1)", "neznámá funkce \"Soucet2\""},
        TChyba{"PocetArgumentu", "Kdyz(1 = 1, 2)", "funkce Kdyz má 3 argumenty, ne 2"},
        TChyba{"ChybiPole", "Kniha.", "za \"Kniha.\" chybí název pole"},
        TChyba{"NeznamaPromenna", "Neznama + 1", "neznámá proměnná \"Neznama\""},
        TChyba{"NeznamePole", "Kniha.Nic", "dotaz \"Kniha\" nemá pole \"Nic\""},
        TChyba{"TextPlusCislo", "Nazev + 1", "operátor + nelze použít na text a číslo"},
        TChyba{"TextKratCislo", "'a' * 2", "operátor * nelze použít na text a číslo"},
        TChyba{"PorovnaniTextuSCislem", "UcetniObdobi = 2025",
               "operátor = nelze použít na text a číslo"},
        TChyba{"DeleniNulou", "1 / (2 - 2)", "dělení nulou"},
        TChyba{"MinusTextu", "-Nazev", "znaménko - potřebuje číslo, ne text"},
        TChyba{"NotCisla", "not 1", "not potřebuje logickou hodnotu, ne číslo"},
        TChyba{"AndTextu", "Pohyb and 1 = 1", "and potřebuje logickou hodnotu, ne text"},
        TChyba{"KdyzBezLogicke", "Kdyz(1, 2, 3)", "Kdyz potřebuje logickou hodnotu, ne číslo"},
        TChyba{"FormatCislaTextu", "FormatCisla('0.00', Nazev)",
               "FormatCisla potřebuje číslo, ne text"},
        TChyba{"FormatDataNeniDatum", "FormatData('d. m. yyyy', '2025-02-30')",
               "text \"2025-02-30\" není datum ve tvaru rrrr-mm-dd"},
        TChyba{"FormatDataCisla", "FormatData('yyyy', 2025)",
               "FormatData potřebuje text, ne číslo"}),
    [](const testing::TestParamInfo<TChyba> &i) { return std::string(i.param.Nazev); });

using testreport::Opakuj;

// Each TTextRadku is called to produce its text. A row gives either a literal or a lambda, so the
// long inputs are built only when the test runs.
struct TTvar {
    const char *Nazev;
    testreport::TTextRadku Vyraz;
    testreport::TTextRadku Vysledek;   // the value as printed, or the message of the error
};

// Test names show the case by its name, not as a byte dump.
void PrintTo(const TTvar &p, std::ostream *os) { *os << p.Nazev; }

class TvarVyrazu : public testing::TestWithParam<TTvar> {};

// Deep nesting and long runs of signs end with an error instead of exhausting the stack; a long
// chain of one operator is evaluated whole.
TEST_P(TvarVyrazu, NevycerpaZasobnik)
{
    const TKontext k;
    // One expected string serves both outcomes: a row may expect a printed value or an error
    // message.
    const std::string vysledek = GetParam().Vysledek();
    try {
        EXPECT_EQ(report::TVyraz::Preloz(GetParam().Vyraz()).Vyhodnot(k).JakoText(), vysledek);
    } catch (const report::EChybaVyrazu &e) {
        EXPECT_EQ(std::string(e.what()), vysledek);
    }
}

// The nesting limit is 100. A hundred parentheses pass, and the 101st "(" sits at position 101.
// Each "Kdyz(1 = 1, " is 12 characters, so the 101st starts at 1201 and its "(" is at 1205. "- "
// is 2 characters, giving 201, and "not " is 4, giving 401. The chain rows check values: 0 +
// 100000 * (-1 + 2) = 100000, and each " * 2 / 2" leaves 1.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, TvarVyrazu,
    testing::Values(
        TTvar{"StoZavorek", [] { return Opakuj("(", 100) + "1" + Opakuj(")", 100); }, "1"},
        TTvar{"StoFunkci", [] { return Opakuj("Kdyz(1 = 1, ", 100) + "2" + Opakuj(", 3)", 100); }, "2"},
        TTvar{"ZavorkyOsmTisicHluboko", [] { return Opakuj("(", 8000) + "1" + Opakuj(")", 8000); },
              "výraz je vnořený příliš hluboko (víc než 100 úrovní závorek, funkcí, not a -) "
              "na pozici 101"},
        TTvar{"FunkceOsmTisicHluboko", [] { return Opakuj("Kdyz(1 = 1, ", 8000) + "2" + Opakuj(", 3)", 8000); },
              "výraz je vnořený příliš hluboko (víc než 100 úrovní závorek, funkcí, not a -) "
              "na pozici 1205"},
        TTvar{"PadesatTisicMinusu", [] { return Opakuj("- ", 50000) + "1"; },
              "výraz je vnořený příliš hluboko (víc než 100 úrovní závorek, funkcí, not a -) "
              "na pozici 201"},
        TTvar{"PadesatTisicNot", [] { return Opakuj("not ", 50000) + "1 = 1"; },
              "výraz je vnořený příliš hluboko (víc než 100 úrovní závorek, funkcí, not a -) "
              "na pozici 401"},
        TTvar{"RetezDveSteTisicScitancu", [] { return "1" + Opakuj("+1", 199999); }, "200000"},
        TTvar{"RetezOdcitani", [] { return "0" + Opakuj(" - 1 + 2", 100000); }, "100000"},
        TTvar{"RetezNasobeni", [] { return "1" + Opakuj(" * 2 / 2", 100000); }, "1"},
        TTvar{"RetezTextu", [] { return "''" + Opakuj(" + 'ab'", 200000); }, [] { return Opakuj("ab", 200000); }},
        TTvar{"RetezAnd", [] { return "1 = 1" + Opakuj(" and 1 = 1", 100000); }, "ano"},
        TTvar{"RetezOr", [] { return "1 = 2" + Opakuj(" or 1 = 2", 100000); }, "ne"}),
    [](const testing::TestParamInfo<TTvar> &i) { return std::string(i.param.Nazev); });

// Every sum refers to its expression's one text: sixteen thousand sums in one expression hold
// no copy of it, so that memory grows with the expression's length, not with its square.
TEST(SouctyVyrazu, NekopirujiText)
{
    // Sixteen thousand sums in one expression, all with the same argument text.
    const report::TVyraz v =
        report::TVyraz::Preloz("0" + Opakuj(" + Soucet(Kniha.Prijem)", 16000));
    // Soucty lists one TSoucet per Soucet call in the expression.
    const std::vector<report::TVyraz::TSoucet> soucty = v.Soucty();
    // ASSERT stops here if the count is wrong, because the copy count below would then mean
    // nothing.
    ASSERT_EQ(soucty.size(), 16000u);
    std::size_t kopii = 0;
    // Counts arguments whose Text() does not start at the same address as the expression's own
    // text; zero means every argument shares the one buffer.
    for (const report::TVyraz::TSoucet &s : soucty)
        kopii += s.Argument.Text().data() != v.Text().data();
    EXPECT_EQ(kopii, 0u);
}

// One template row: a text with bracketed expressions and the error it should raise.
struct TTextSPoli {
    const char *Nazev;
    const char *Text;
    const char *Zprava;   // empty: it parses
};

// Test names show the case by its name, not as a byte dump.
void PrintTo(const TTextSPoli &p, std::ostream *os) { *os << p.Nazev; }

class TextSablony : public testing::TestWithParam<TTextSPoli> {};

// RozdelText splits the template into parts that hold either a literal or a parsed expression.
// Evaluating and joining them rebuilds the page line.
TEST_P(TextSablony, RozdeliSeNaCasti)
{
    try {
        const auto casti = report::RozdelText(GetParam().Text);
        // A row that expects an error fails here if the split succeeds.
        EXPECT_STREQ(GetParam().Zprava, "");
        std::string slozeno;
        const TKontext k;
        for (const auto &c : casti)
            slozeno += c.Vyraz ? c.Vyraz->Vyhodnot(k).JakoText() : c.Literal;
        EXPECT_EQ(slozeno, "Strana 2 [z] 3");
    } catch (const report::EChybaVyrazu &e) {
        EXPECT_EQ(std::string(e.what()), GetParam().Zprava);
    }
}

// In "Strana [Strana" the "[" is the eighth character, hence position 8. In SpatnyVyraz the inner
// expression's message comes through unchanged, with no position inside the template.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, TextSablony,
    testing::Values(
        TTextSPoli{"Zastupne", "Strana [Strana] ['[z]'] [PocetStran]", ""},
        TTextSPoli{"NeuzavrenaZavorka", "Strana [Strana", "chybí \"]\" k \"[\" na pozici 8"},
        TTextSPoli{"SpatnyVyraz", "Strana [Strana +]", "neočekávaný konec výrazu"}),
    [](const testing::TestParamInfo<TTextSPoli> &i) { return std::string(i.param.Nazev); });

} // namespace
