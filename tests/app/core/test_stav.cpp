// The application state without a window: the settings file's values, their checks and
// the writers of its sections.
#include "docasna_slozka.h"
#include "strazce.h"

#include "app/core/stav.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

using stav::TStav;

class Stav : public ::testing::Test {
protected:
    // Members are built in declaration order, so slozka_ exists before the body points
    // AdresarProgramu at it with a trailing '/'.
    Stav() { stav_.AdresarProgramu = slozka_.Cesta().string() + "/"; }

    // Writes the settings file: the given lines, joined with CR LF.
    void ZapisNastaveni(const std::string &radky) const
    {
        // A '\r' goes before each '\n', so tests can write plain "\n" strings. Binary mode keeps
        // the CR LF as written, and the temporary stream closes at the end of the statement.
        std::string crlf;
        for (char c : radky) {
            if (c == '\n')
                crlf += '\r';
            crlf += c;
        }
        std::ofstream(stav_.SouborNastaveni(), std::ios::binary) << crlf;
    }
    // Reads the raw bytes, so comparisons see CR LF exactly. With no file nothing is copied and
    // the result is empty, which BezSouboruVychoziHodnoty relies on.
    std::string Nastaveni() const
    {
        std::ifstream f(stav_.SouborNastaveni(), std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }

    testpodpora::TDocasnaSlozka slozka_;
    // hodiny_ is built with a 2026 date, the year that BezSouboruVychoziHodnoty expects as the
    // current one.
    testpodpora::TStrazHodin hodiny_{platform::TDatumCas(std::chrono::year{2026} / 3 / 15, 10)};
    TStav stav_;
};

TEST_F(Stav, BezSouboruVychoziHodnoty)
{
    // With no settings file the values fall back to their defaults, and the window comes back with
    // nine default column widths.
    const stav::TUlozeneOkno okno = stav_.NactiNastaveni();
    EXPECT_TRUE(stav_.Nazev.empty());
    EXPECT_TRUE(stav_.Pokladnik.empty());
    EXPECT_EQ(stav_.UcetniObdobi, 2026);   // the current year
    EXPECT_EQ(stav_.JednotkaMeny, "CZK");
    EXPECT_EQ(stav_.Jazyk, "Czech");
    EXPECT_EQ(stav_.StrankaLimit(), 20);
    EXPECT_EQ(stav_.VychoziDatum, 0);
    EXPECT_EQ(stav_.RezimVkladaniCislaDokladu, 1);
    EXPECT_EQ(stav_.PrefixPrijemVydaj, "PoD_");
    EXPECT_EQ(stav_.PrefixPrijem, "PPD_");
    EXPECT_EQ(stav_.PrefixVydaj, "VPD_");
    EXPECT_TRUE(stav_.CislovaniProKazdouRadu);
    EXPECT_FALSE(stav_.PouzivatUctovaciPredpis);
    EXPECT_FALSE(stav_.UvadetPznNaDoklad);
    EXPECT_EQ(stav_.PocetDokladu, 1);
    EXPECT_FALSE(stav_.UkladatFormular);
    EXPECT_EQ(okno.Zleva, 150);
    EXPECT_EQ(okno.Zhora, 70);
    EXPECT_EQ(okno.Sirka, 900);
    EXPECT_EQ(okno.Vyska, 560);
    EXPECT_EQ(okno.SirkySloupcu, (stav::TSirkySloupcu{50, 80, 80, 150, 150, 100, 100, 70, 70}));
    EXPECT_TRUE(Nastaveni().empty());   // reading writes nothing
}

TEST_F(Stav, HodnotyZeSouboru)
{
    // Section and key names match without regard to case.
    ZapisNastaveni("[subjekt]\nNAZEV=Obec Lhota\nUlice=Návesní 1\nPokladnik=Jana Malá\n"
                   "[Nastaveni]\nUcetniObdobi=2025\nJednotkaMeny=EUR\nJazyk=Slovak\n"
                   "StrankaLimit=35\nVychoziDatum=1\nRezimVkladaniCislaDokladu=2\n"
                   "PrefixPrijemVydaj=D-\nPrefixPrijem=P-\nPrefixVydaj=V-\n"
                   "CislovaniProKazdouRadu=0\nPouzivatUctovaciPredpis=1\nUvadetPznNaDoklad=1\n"
                   "PocetDokladu=0\nUkladatFormular=1\n"
                   "[Formular]\nZleva=-300\nZhora=20\nSirka=1000\nVyska=600\n"
                   "[Grid]\nSl_0=51\nSl_1=81\nSl_2=82\nSl_3=153\nSl_4=154\nSl_5=105\nSl_6=106\n"
                   "Sl_7=77\nSl_8=78\n");
    // Section and key names match in any case. A negative Zleva is kept as read. SouborDatabaze
    // and UdajeVypisu follow the loaded year and values.
    const stav::TUlozeneOkno okno = stav_.NactiNastaveni();
    EXPECT_EQ(stav_.Nazev, "Obec Lhota");
    EXPECT_EQ(stav_.Ulice, "Návesní 1");
    EXPECT_EQ(stav_.Pokladnik, "Jana Malá");
    EXPECT_EQ(stav_.UcetniObdobi, 2025);
    EXPECT_EQ(stav_.SouborDatabaze(), stav_.AdresarProgramu + "BrevantaLux2025.sqlite");
    EXPECT_EQ(stav_.JednotkaMeny, "EUR");
    EXPECT_EQ(stav_.Jazyk, "Slovak");
    EXPECT_EQ(stav_.StrankaLimit(), 35);
    EXPECT_EQ(stav_.VychoziDatum, 1);
    EXPECT_EQ(stav_.RezimVkladaniCislaDokladu, 2);
    EXPECT_EQ(stav_.PrefixPrijemVydaj, "D-");
    EXPECT_EQ(stav_.PrefixPrijem, "P-");
    EXPECT_EQ(stav_.PrefixVydaj, "V-");
    EXPECT_FALSE(stav_.CislovaniProKazdouRadu);
    EXPECT_TRUE(stav_.PouzivatUctovaciPredpis);
    EXPECT_TRUE(stav_.UvadetPznNaDoklad);
    EXPECT_EQ(stav_.PocetDokladu, 0);
    EXPECT_TRUE(stav_.UkladatFormular);
    EXPECT_EQ(okno.Zleva, -300);
    EXPECT_EQ(okno.Zhora, 20);
    EXPECT_EQ(okno.Sirka, 1000);
    EXPECT_EQ(okno.Vyska, 600);
    EXPECT_EQ(okno.SirkySloupcu, (stav::TSirkySloupcu{51, 81, 82, 153, 154, 105, 106, 77, 78}));
    EXPECT_EQ(stav_.UdajeVypisu().Nazev, "Obec Lhota");
    EXPECT_EQ(stav_.UdajeVypisu().JednotkaMeny, "EUR");
}

struct TChybnaHodnota {
    const char *Nazev;
    const char *Radky;
    int StrankaLimit;
    bool UctovaciPredpis;
};

// Prints the expected values rather than Radky, which holds raw control bytes.
void PrintTo(const TChybnaHodnota &h, std::ostream *os)
{
    *os << "StrankaLimit " << h.StrankaLimit << ", accounting entries "
        << (h.UctovaciPredpis ? "on" : "off");
}

class ChybneHodnoty : public Stav, public ::testing::WithParamInterface<TChybnaHodnota> {};

TEST_P(ChybneHodnoty, PadajiNaVychozi)
{
    ZapisNastaveni(GetParam().Radky);
    stav_.NactiNastaveni();
    EXPECT_EQ(stav_.StrankaLimit(), GetParam().StrankaLimit);
    EXPECT_EQ(stav_.PouzivatUctovaciPredpis, GetParam().UctovaciPredpis);
}

// A page size that is text, 0, negative or fractional reads as 20. The flag follows a leading
// number, not a word, so "1yes" is on while "true" or an empty value is off. Junk lines before a
// section are skipped, and the later StrankaLimit=7 still reads.
INSTANTIATE_TEST_SUITE_P(
    Nastaveni, ChybneHodnoty,
    ::testing::Values(
        TChybnaHodnota{"Text", "[Nastaveni]\nStrankaLimit=abc\nPouzivatUctovaciPredpis=true\n",
                       20, false},
        TChybnaHodnota{"Nula", "[Nastaveni]\nStrankaLimit=0\nPouzivatUctovaciPredpis=1yes\n",
                       20, true},
        TChybnaHodnota{"Zaporne", "[Nastaveni]\nStrankaLimit=-5\nPouzivatUctovaciPredpis=\n",
                       20, false},
        TChybnaHodnota{"Desetinne", "[Nastaveni]\nStrankaLimit=12.5\n", 20, false},
        TChybnaHodnota{"Smeti", "\x01\x02[[[\n=\n\xff\xfe\n[Nastaveni]\nStrankaLimit=7\n", 7,
                       false}),
    [](const auto &info) { return std::string(info.param.Nazev); });

// A numbering mode, default date or voucher count outside its list (a hand-edited file, or the
// -1 of a dialog with nothing chosen) reads as the key's default.
TEST_F(Stav, VolbaMimoSeznamJeVychozi)
{
    const struct {
        const char *radky;
        int rezim, datum, doklady;
    } pripady[] = {
        {"RezimVkladaniCislaDokladu=-1\nVychoziDatum=2\nPocetDokladu=-1\n", 1, 0, 1},
        {"RezimVkladaniCislaDokladu=3\nVychoziDatum=-1\nPocetDokladu=2\n", 1, 0, 1},
        {"RezimVkladaniCislaDokladu=0\nVychoziDatum=1\nPocetDokladu=0\n", 0, 1, 0},
        {"RezimVkladaniCislaDokladu=2\nVychoziDatum=0\nPocetDokladu=1\n", 2, 0, 1},
    };
    // The allowed values are 0 to 2 for the numbering mode (default 1), 0 or 1 for the date
    // (default 0) and 0 or 1 for the count (default 1). The same stav_ reads each file, so every
    // pass also shows a later read replacing earlier values.
    for (const auto &p : pripady) {
        ZapisNastaveni(std::string("[Nastaveni]\n") + p.radky);
        stav_.NactiNastaveni();
        EXPECT_EQ(stav_.RezimVkladaniCislaDokladu, p.rezim) << p.radky;
        EXPECT_EQ(stav_.VychoziDatum, p.datum) << p.radky;
        EXPECT_EQ(stav_.PocetDokladu, p.doklady) << p.radky;
    }
}

// A page size set later goes through the same check as the one read from the file.
TEST_F(Stav, NastavStrankaLimitKontroluje)
{
    const std::pair<int, int> pripady[] = {{0, 20}, {-1, 20}, {1, 1}, {35, 35}, {100, 100}};
    for (const auto &[limit, ocekavany] : pripady) {
        // Zero and negatives become 20, while positive values stay, up to 100 among these cases.
        stav_.NastavStrankaLimit(limit);
        EXPECT_EQ(stav_.StrankaLimit(), ocekavany) << limit;
    }
}

TEST_F(Stav, NazvySouboru)
{
    stav_.AdresarProgramu = "/opt/pokladna/";
    stav_.UcetniObdobi = 2025;
    // The year goes into the name as a plain integer, unchecked, so -5 gives
    // "BrevantaLux-5.sqlite". The settings file name does not depend on the year.
    EXPECT_EQ(stav_.SouborDatabaze(), "/opt/pokladna/BrevantaLux2025.sqlite");
    stav_.UcetniObdobi = -5;
    EXPECT_EQ(stav_.SouborDatabaze(), "/opt/pokladna/BrevantaLux-5.sqlite");
    EXPECT_EQ(stav_.SouborNastaveni(), "/opt/pokladna/BrevantaLux.ini");
}

TEST_F(Stav, NazevSouboruObdobiTamAZpet)
{
    EXPECT_EQ(stav::NazevSouboruObdobi(2024), "BrevantaLux2024.sqlite");
    EXPECT_TRUE(stav::JeSouborObdobi("BrevantaLux2024.sqlite"));
    EXPECT_EQ(stav::RokSouboruObdobi("BrevantaLux2024.sqlite"), 2024);
    EXPECT_TRUE(stav::JeSouborObdobi("BrevantaLuxabcd.sqlite"));   // four characters of any kind
    // JeSouborObdobi wants the exact prefix in the same case, four characters of any kind and
    // ".sqlite". RokSouboruObdobi gives 0 for any other name, and for "20a5" it yields 205, as if
    // the letter were left out.
    EXPECT_EQ(stav::RokSouboruObdobi("BrevantaLux20a5.sqlite"), 205);
    for (const char *jiny : {"BrevantaLux12345.sqlite", "BrevantaLux.sqlite", "BrevantaLux2024.db",
                             "Brevanta2024.sqlite", "brevantalux2024.sqlite", ""}) {
        EXPECT_FALSE(stav::JeSouborObdobi(jiny)) << jiny;
        EXPECT_EQ(stav::RokSouboruObdobi(jiny), 0) << jiny;
    }
}

// What the file held before each writer: another section, a comment, a key of Nastaveni that
// the program-settings writer does not own.
const char *const CiziObsah =
    "; poznámka\n[Vlastni]\nKlic=hodnota\n[Nastaveni]\nUcetniObdobi=2024\nJednotkaMeny=USD\n";

TEST_F(Stav, UlozSubjektZapiseKliceVPoradi)
{
    ZapisNastaveni(CiziObsah);
    stav_.Nazev = "Obec Lhota";
    stav_.Ulice = "Návesní 1";
    stav_.PSC = "123 45";
    stav_.Mesto = "Lhota";
    stav_.ICO = "00012345";
    stav_.Tel = "+420 123 456 789";
    stav_.Email = "obec@lhota.invalid";
    stav_.WEB = "www.lhota.invalid";
    stav_.PrikazceOperace = "Jan Novák";
    stav_.SpravceRozpoctu = "Eva Dvořáková";
    stav_.Pokladnik = "Jana Malá";
    stav_.UlozSubjekt();
    // Everything else in the file stays, the comment and foreign sections included. The absent
    // [Subjekt] is appended at the end with its eleven keys in a fixed order, and every line ends
    // in CR LF.
    EXPECT_EQ(Nastaveni(), "; poznámka\r\n[Vlastni]\r\nKlic=hodnota\r\n[Nastaveni]\r\n"
                           "UcetniObdobi=2024\r\nJednotkaMeny=USD\r\n"
                           "[Subjekt]\r\nNazev=Obec Lhota\r\nUlice=Návesní 1\r\nPSC=123 45\r\n"
                           "Mesto=Lhota\r\nICO=00012345\r\nTel=+420 123 456 789\r\n"
                           "Email=obec@lhota.invalid\r\nWEB=www.lhota.invalid\r\n"
                           "PrikazceOperace=Jan Novák\r\nSpravceRozpoctu=Eva Dvořáková\r\n"
                           "Pokladnik=Jana Malá\r\n");
}

TEST_F(Stav, UlozNastaveniZapiseKliceVPoradi)
{
    ZapisNastaveni(CiziObsah);
    stav_.JednotkaMeny = "EUR";
    stav_.Jazyk = "Slovak";
    stav_.NastavStrankaLimit(25);
    stav_.VychoziDatum = 1;
    stav_.RezimVkladaniCislaDokladu = 2;
    stav_.PrefixPrijemVydaj = "D-";
    stav_.PrefixPrijem = "P-";
    stav_.PrefixVydaj = "V-";
    stav_.CislovaniProKazdouRadu = false;
    stav_.PouzivatUctovaciPredpis = true;
    stav_.UvadetPznNaDoklad = true;
    stav_.PocetDokladu = 0;
    stav_.UkladatFormular = true;
    stav_.UcetniObdobi = 2030;   // not a key of the program settings
    stav_.UlozNastaveni();
    // Only owned keys change. JednotkaMeny is replaced in place, and the foreign UcetniObdobi=2024
    // stays although stav_ holds 2030. The other keys follow within [Nastaveni] in a fixed order.
    EXPECT_EQ(Nastaveni(), "; poznámka\r\n[Vlastni]\r\nKlic=hodnota\r\n[Nastaveni]\r\n"
                           "UcetniObdobi=2024\r\nJednotkaMeny=EUR\r\nJazyk=Slovak\r\n"
                           "StrankaLimit=25\r\nVychoziDatum=1\r\nRezimVkladaniCislaDokladu=2\r\n"
                           "PrefixPrijemVydaj=D-\r\nPrefixPrijem=P-\r\nPrefixVydaj=V-\r\n"
                           "CislovaniProKazdouRadu=0\r\nPouzivatUctovaciPredpis=1\r\n"
                           "UvadetPznNaDoklad=1\r\nPocetDokladu=0\r\nUkladatFormular=1\r\n");

    // The year has its own writer. A fresh TStav reading the same folder sees it together with the
    // program settings, so neither writer erased the other's keys.
    stav_.UlozUcetniObdobi();
    TStav znovu;
    znovu.AdresarProgramu = stav_.AdresarProgramu;
    znovu.NactiNastaveni();
    EXPECT_EQ(znovu.UcetniObdobi, 2030);
    EXPECT_EQ(znovu.StrankaLimit(), 25);
    EXPECT_EQ(znovu.PrefixVydaj, "V-");
}

TEST_F(Stav, UlozOknoBezSloupcePredpisu)
{
    ZapisNastaveni(std::string(CiziObsah) + "[Grid]\nSl_6=106\n");
    stav_.PouzivatUctovaciPredpis = false;
    stav_.UlozOkno({40, 50, 950, 600, {51, 81, 82, 222, 154, 105, 133, 77, 78}});
    // With the flag off, the width at index 6 (133) is not written and the stored Sl_6=106 keeps
    // its place. The other widths are appended after it in the existing [Grid], and [Formular] is
    // added at the end.
    EXPECT_EQ(Nastaveni(), "; poznámka\r\n[Vlastni]\r\nKlic=hodnota\r\n[Nastaveni]\r\n"
                           "UcetniObdobi=2024\r\nJednotkaMeny=USD\r\n"
                           "[Grid]\r\nSl_6=106\r\nSl_0=51\r\nSl_1=81\r\nSl_2=82\r\nSl_3=222\r\n"
                           "Sl_4=154\r\nSl_5=105\r\nSl_7=77\r\nSl_8=78\r\n"
                           "[Formular]\r\nZleva=40\r\nZhora=50\r\nSirka=950\r\nVyska=600\r\n");
}

TEST_F(Stav, UlozOknoSeSloupcemPredpisu)
{
    stav_.PouzivatUctovaciPredpis = true;
    stav_.UlozOkno({40, 50, 950, 600, {51, 81, 82, 222, 154, 105, 133, 77, 78}});
    // With no file to start from, both sections are created, [Formular] first, and all nine widths
    // are written.
    EXPECT_EQ(Nastaveni(), "[Formular]\r\nZleva=40\r\nZhora=50\r\nSirka=950\r\nVyska=600\r\n"
                           "[Grid]\r\nSl_0=51\r\nSl_1=81\r\nSl_2=82\r\nSl_3=222\r\nSl_4=154\r\n"
                           "Sl_5=105\r\nSl_6=133\r\nSl_7=77\r\nSl_8=78\r\n");
}

// How often the settings file is put in place of the old one while a writer runs: each
// replacement may wait for the disk, and closing the window ran the window writer.
int NahradySouboru(const std::string &slozka, const std::function<void()> &zapisovac)
{
    // The watch covers the folder, since a replacement arrives as a move into it. IN_NONBLOCK
    // makes read return -1 once the queue is empty, which ends the loop. Events differ in length
    // (a header plus len name bytes), so p steps over both, and alignas lets the buffer be read as
    // inotify_event.
    const int fd = inotify_init1(IN_NONBLOCK);
    EXPECT_GE(fd, 0);
    // With the temporary file's move watched too, no two events in a row are alike, so the
    // kernel merges none of them.
    EXPECT_GE(inotify_add_watch(fd, slozka.c_str(), IN_MOVED_FROM | IN_MOVED_TO), 0);
    zapisovac();
    int nahrad = 0;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        for (char *p = buffer; p < buffer + n;) {
            const auto *u = reinterpret_cast<const inotify_event *>(p);
            // Only moves onto the settings file's name count; the temporary file's own events are
            // skipped.
            if ((u->mask & IN_MOVED_TO) && u->len && std::string(u->name) == "BrevantaLux.ini")
                ++nahrad;
            p += sizeof(inotify_event) + u->len;
        }
    close(fd);
    return nahrad;
}

TEST_F(Stav, KazdyZapisovacNahradiSouborJednou)
{
    ZapisNastaveni(CiziObsah);
    stav_.PouzivatUctovaciPredpis = true;
    const std::string slozka = slozka_.Cesta().string();
    // Each writer must replace the file exactly once, so all the keys it writes land in a single
    // replacement. The flag is on so UlozOkno writes every column, and UlozOkno({}) writes a
    // default-built window.
    EXPECT_EQ(NahradySouboru(slozka, [&] { stav_.UlozSubjekt(); }), 1);
    EXPECT_EQ(NahradySouboru(slozka, [&] { stav_.UlozNastaveni(); }), 1);
    EXPECT_EQ(NahradySouboru(slozka, [&] { stav_.UlozOkno({}); }), 1);
}

TEST_F(Stav, BankovniUcetCteJenKdyzSeZepta)
{
    ZapisNastaveni("[Subjekt]\nBankaUcet=123456789/0100\n");
    stav_.NactiNastaveni();
    // NactiBankaUcet returns the stored value. UlozBankaUcet rewrites it inside the existing
    // [Subjekt] section and adds nothing else to the file.
    EXPECT_EQ(stav_.NactiBankaUcet(), "123456789/0100");
    stav_.UlozBankaUcet("987654321/0300");
    EXPECT_EQ(Nastaveni(), "[Subjekt]\r\nBankaUcet=987654321/0300\r\n");
}

} // namespace
