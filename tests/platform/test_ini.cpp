/*
 * Runs TIniFile against real files in a fresh temporary folder. Reads fall back to the caller's
 * default, and each write rewrites the file at once unless DeferWrites holds writes in memory
 * until UpdateFile. A rewrite keeps hand-edited lines, comments and unknown sections as they were.
 * The zapis and obsah helpers move raw bytes, so line endings and encoding are compared exactly.
 * The failure cases check that an EIniError leaves both the values in memory and the file on disk
 * unchanged.
 */
#include "platform/ini.h"

#include "docasna_slozka.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <sys/stat.h>
#include <vector>

using platform::EIniError;
using platform::TIniFile;

namespace {

// Binary mode writes the bytes as given, so the CRLF or LF endings a test chooses reach the file
// unchanged.
void zapis(const std::string &soubor, const std::string &obsah)
{
    std::ofstream out(soubor, std::ios::binary);
    out << obsah;
}

std::string obsah(const std::string &soubor)
{
    // Binary mode again, so CR bytes are compared rather than translated.
    std::ifstream in(soubor, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class Ini : public ::testing::Test {
protected:
    testpodpora::TDocasnaSlozka slozka;
    // slozka is declared before soubor, so it is built first and Soubor can be called on it; the
    // file itself exists only once a test creates it.
    std::string soubor = slozka.Soubor("BrevantaLux.ini");
};

TEST_F(Ini, ChybejiciSouborDaVychoziHodnotyANevznikne)
{
    TIniFile ini(soubor);
    EXPECT_EQ(ini.ReadString("Nastaveni", "JednotkaMeny", "CZK"), "CZK");
    EXPECT_EQ(ini.ReadInteger("Nastaveni", "StrankaLimit", 20), 20);
    EXPECT_TRUE(ini.ReadBool("Nastaveni", "CislovaniProKazdouRadu", true));
    EXPECT_FALSE(std::filesystem::exists(soubor));
}

TEST_F(Ini, PrvniZapisVytvoriSouborUtf8SCrLf)
{
    TIniFile ini(soubor);
    ini.WriteString("Subjekt", "Nazev", "Obec Příkladov");
    ini.WriteInteger("Nastaveni", "StrankaLimit", 25);
    ini.WriteBool("Nastaveni", "UkladatFormular", true);
    ini.WriteBool("Nastaveni", "UvadetPznNaDoklad", false);
    // Keys and sections appear in first-write order, booleans are stored as 1 and 0, non-ASCII
    // text stays as UTF-8, and every line ends in CRLF.
    EXPECT_EQ(obsah(soubor), "[Subjekt]\r\nNazev=Obec Příkladov\r\n"
                             "[Nastaveni]\r\nStrankaLimit=25\r\nUkladatFormular=1\r\n"
                             "UvadetPznNaDoklad=0\r\n");
}

TEST_F(Ini, KazdyZapisIhnedNaDisk)
{
    TIniFile ini(soubor);
    ini.WriteInteger("Formular", "Zleva", 150);
    // A second TIniFile reads the disk afresh, which shows the write reached the file and was not
    // only kept in memory.
    EXPECT_EQ(TIniFile(soubor).ReadInteger("Formular", "Zleva", 0), 150);
    ini.WriteInteger("Formular", "Zleva", -40);
    EXPECT_EQ(TIniFile(soubor).ReadInteger("Formular", "Zleva", 0), -40);
}

TEST_F(Ini, OdlozeneZapisyJednimPrepsanimSouboru)
{
    zapis(soubor, "[Nastaveni]\r\nJazyk=Czech\r\n");
    TIniFile ini(soubor);
    // From here writes change only the values in memory; the file keeps its old bytes until
    // UpdateFile.
    ini.DeferWrites();
    ini.WriteString("Nastaveni", "Jazyk", "Slovak");
    ini.WriteInteger("Formular", "Zleva", 40);
    EXPECT_EQ(ini.ReadString("Nastaveni", "Jazyk", ""), "Slovak");
    EXPECT_EQ(obsah(soubor), "[Nastaveni]\r\nJazyk=Czech\r\n");
    // One rewrite applies all pending changes: the existing key is changed in place and the new
    // section is appended.
    ini.UpdateFile();
    EXPECT_EQ(obsah(soubor), "[Nastaveni]\r\nJazyk=Slovak\r\n[Formular]\r\nZleva=40\r\n");
    // Afterwards every write goes to disk at once again.
    ini.WriteInteger("Formular", "Zleva", 41);
    EXPECT_EQ(TIniFile(soubor).ReadInteger("Formular", "Zleva", 0), 41);
}

TEST_F(Ini, NezdareneOdlozeneZapisyVratiPredchoziHodnoty)
{
    // The folder chybi does not exist, so no write to this path can succeed.
    TIniFile ini(slozka.Soubor("chybi/BrevantaLux.ini"));
    ini.DeferWrites();
    ini.WriteInteger("Nastaveni", "StrankaLimit", 30);
    EXPECT_THROW(ini.UpdateFile(), EIniError);
    // The deferred 30 is dropped after the failure, and the file never held the key, so the
    // default 20 is returned.
    EXPECT_EQ(ini.ReadInteger("Nastaveni", "StrankaLimit", 20), 20);
}

TEST_F(Ini, SekceAKliceBezOhleduNaVelikostPismen)
{
    zapis(soubor, "[NASTAVENI]\r\nstrankalimit=40\r\n");
    TIniFile ini(soubor);
    EXPECT_EQ(ini.ReadInteger("Nastaveni", "StrankaLimit", 20), 40);
    // Lookup ignores ASCII case, and writing an existing key keeps the file's own spelling of the
    // section and key, replacing only the value.
    ini.WriteInteger("nastaveni", "STRANKALIMIT", 50);
    EXPECT_EQ(obsah(soubor), "[NASTAVENI]\r\nstrankalimit=50\r\n");
}

TEST_F(Ini, RucneUpravenyObsahZapisPonecha)
{
    // Comments, blank lines, spaces around = and unknown sections stay byte for byte; a new key
    // goes after the section's last key, before its trailing blank line.
    const std::string rucne = "; poznámka\r\n"
                              "[Neznamy]\r\nKlic = hodnota \r\n\r\n"
                              "[Nastaveni]\r\nJazyk=Slovak\r\nNeco=42\r\n\r\n"
                              "[Grid]\r\nSl_6=99\r\n";
    zapis(soubor, rucne);
    TIniFile ini(soubor);
    ini.WriteString("Nastaveni", "JednotkaMeny", "EUR");
    ini.WriteInteger("Grid", "Sl_0", 60);
    EXPECT_EQ(obsah(soubor), "; poznámka\r\n"
                             "[Neznamy]\r\nKlic = hodnota \r\n\r\n"
                             "[Nastaveni]\r\nJazyk=Slovak\r\nNeco=42\r\nJednotkaMeny=EUR\r\n\r\n"
                             "[Grid]\r\nSl_6=99\r\nSl_0=60\r\n");
}

TEST_F(Ini, CteSouboryJenSLfASBom)
{
    // The leading byte-order mark is skipped, LF alone ends a line, and spaces around a value are
    // trimmed, as the ICO value shows.
    zapis(soubor, "\xEF\xBB\xBF[Subjekt]\nNazev=Obec\nICO= 123 \n");
    TIniFile ini(soubor);
    EXPECT_EQ(ini.ReadString("Subjekt", "Nazev", ""), "Obec");
    EXPECT_EQ(ini.ReadString("Subjekt", "ICO", ""), "123");
}

TEST_F(Ini, UvedenyPrazdnyTextJePrazdnyNeVychozi)
{
    zapis(soubor, "[Nastaveni]\r\nJednotkaMeny=\r\n");
    // A key that is present with nothing after = reads as empty text; only a missing key gives the
    // default.
    EXPECT_EQ(TIniFile(soubor).ReadString("Nastaveni", "JednotkaMeny", "CZK"), "");
}

// One row of the integer table: the raw text after = and what ReadInteger must return with default
// 20.
struct CeleCislo {
    const char *hodnota;
    std::int32_t ocekavano;
};

// Test names show the parameter by this, not as a byte dump.
void PrintTo(const CeleCislo &c, std::ostream *os)
{
    *os << "StrankaLimit=" << c.hodnota << " reads " << c.ocekavano;
}

class IniCeleCislo : public Ini, public ::testing::WithParamInterface<CeleCislo> {};

TEST_P(IniCeleCislo, CteCelaCislaJinakVychozi)
{
    zapis(soubor, std::string("[Nastaveni]\r\nStrankaLimit=") + GetParam().hodnota + "\r\n");
    EXPECT_EQ(TIniFile(soubor).ReadInteger("Nastaveni", "StrankaLimit", 20), GetParam().ocekavano);
}

// Only whole-text decimal integers that fit int32 are taken, with one optional sign: 2147483647 is
// the int32 maximum, and one more falls back to 20. Fractions, trailing letters, inner spaces, a
// lone sign and a doubled sign do the same.
INSTANTIATE_TEST_SUITE_P(Hodnoty, IniCeleCislo, ::testing::Values(
    CeleCislo{"35", 35}, CeleCislo{"-7", -7}, CeleCislo{"+5", 5}, CeleCislo{"0", 0},
    CeleCislo{"", 20}, CeleCislo{"abc", 20}, CeleCislo{"12.5", 20}, CeleCislo{"12x", 20},
    CeleCislo{"1 000", 20}, CeleCislo{"2147483647", 2147483647},
    CeleCislo{"2147483648", 20}, CeleCislo{"-", 20}, CeleCislo{"+-3", 20}));

struct Logicka {
    const char *radek;  // the key's line, or nothing when absent
    bool vychozi;
    bool ocekavano;
};

void PrintTo(const Logicka &l, std::ostream *os)
{
    // Trailing CR and LF are stripped so the printed parameter stays on one line, and an empty
    // line is shown as absent.
    std::string radek = l.radek;
    while (!radek.empty() && (radek.back() == '\n' || radek.back() == '\r'))
        radek.pop_back();
    *os << (radek.empty() ? std::string("absent") : radek) << " with default " << l.vychozi
        << " reads " << l.ocekavano;
}

class IniLogicka : public Ini, public ::testing::WithParamInterface<Logicka> {};

TEST_P(IniLogicka, PravdaPraveKdyzHodnotaZacinaJednickou)
{
    zapis(soubor, std::string("[Nastaveni]\r\n") + GetParam().radek);
    EXPECT_EQ(TIniFile(soubor).ReadBool("Nastaveni", "UkladatFormular", GetParam().vychozi),
              GetParam().ocekavano);
}

// Only the first character decides: a value starting with 1 is true, and any other non-empty value
// is false, so true and 2 read false. An empty value or a missing key gives the default.
INSTANTIATE_TEST_SUITE_P(Hodnoty, IniLogicka, ::testing::Values(
    Logicka{"UkladatFormular=1\r\n", false, true},
    Logicka{"UkladatFormular=10\r\n", false, true},
    Logicka{"UkladatFormular=1abc\r\n", false, true},
    Logicka{"UkladatFormular=0\r\n", true, false},
    Logicka{"UkladatFormular=true\r\n", true, false},
    Logicka{"UkladatFormular=2\r\n", true, false},
    Logicka{"UkladatFormular=\r\n", true, true},
    Logicka{"UkladatFormular=\r\n", false, false},
    Logicka{"", true, true},
    Logicka{"", false, false}));

TEST_F(Ini, ZalomeniVHodnoteNepridaRadky)
{
    TIniFile ini(soubor);
    // Each CR and each LF in the value is written as a space, as the read-back shows, so a value
    // cannot open a new section or add a key.
    ini.WriteString("Subjekt", "Nazev", "Obec\r\n[Nastaveni]\r\nStrankaLimit=1");
    TIniFile znovu(soubor);
    EXPECT_EQ(znovu.ReadInteger("Nastaveni", "StrankaLimit", 20), 20);
    EXPECT_EQ(znovu.ReadString("Subjekt", "Nazev", ""), "Obec  [Nastaveni]  StrankaLimit=1");
}

TEST_F(Ini, PlatiPrvniZeZdvojenychKlicu)
{
    // The read returns the first Jazyk, Czech, over the later Slovak in the same section and the X
    // in the second same-named section.
    zapis(soubor, "[Nastaveni]\r\nJazyk=Czech\r\nJazyk=Slovak\r\n[nastaveni]\r\nJazyk=X\r\n");
    EXPECT_EQ(TIniFile(soubor).ReadString("Nastaveni", "Jazyk", ""), "Czech");
}

TEST_F(Ini, KlicePredPrvniSekciAKomentareNejsouHodnoty)
{
    // A key before any section header belongs to no section, and a line starting with ; is a
    // comment, so the default Czech is returned.
    zapis(soubor, "Jazyk=Slovak\r\n[Nastaveni]\r\n;Jazyk=Slovak\r\n");
    EXPECT_EQ(TIniFile(soubor).ReadString("Nastaveni", "Jazyk", "Czech"), "Czech");
}

TEST_F(Ini, NezdarenyZapisVyvolaChybuAStavNezmeni)
{
    TIniFile ini(slozka.Soubor("chybi/BrevantaLux.ini"));
    // An immediate write that fails throws and also does not keep 30 in memory.
    EXPECT_THROW(ini.WriteInteger("Nastaveni", "StrankaLimit", 30), EIniError);
    EXPECT_EQ(ini.ReadInteger("Nastaveni", "StrankaLimit", 20), 20);
}

TEST_F(Ini, NenahraditelnySouborZustaneADocasnyNezbude)
{
    // A folder at the target path cannot be replaced by the rewrite; the temporary name, the path
    // plus .tmp, must be gone after the failure.
    std::filesystem::create_directory(soubor);  // a folder in the file's place
    TIniFile ini(soubor);
    EXPECT_THROW(ini.WriteString("Subjekt", "Nazev", "Obec"), EIniError);
    EXPECT_TRUE(std::filesystem::is_directory(soubor));
    EXPECT_FALSE(std::filesystem::exists(soubor + ".tmp"));
}

// The superuser may write any file; the test also runs as an ordinary user (BezOpravneni).
TEST_F(Ini, SouborJenProCteniVyvolaChybuANechaHoBeze)
{
    zapis(soubor, "[Subjekt]\r\nNazev=Obec\r\n");
    ASSERT_EQ(chmod(soubor.c_str(), 0444), 0);
    // If the file can still be opened for appending, the process ignores permission bits, and the
    // test is skipped rather than fail falsely.
    if (std::ofstream(soubor, std::ios::app).good())
        GTEST_SKIP() << "root zapisuje i do souboru jen pro čtení";
    TIniFile ini(soubor);
    EXPECT_THROW(ini.WriteInteger("Nastaveni", "StrankaLimit", 30), EIniError);
    EXPECT_EQ(obsah(soubor), "[Subjekt]\r\nNazev=Obec\r\n");
}

TEST_F(Ini, ZapisNesledujeOdkazStarehoDocasnehoJmenaAZachovaPrava)
{
    namespace fs = std::filesystem;
    const std::string obet = slozka.Soubor("obet.txt");
    zapis(obet, "cizí soubor");
    // A symlink left at the temporary name points at an unrelated file; the write must neither
    // follow it nor remove it.
    fs::create_symlink(obet, soubor + ".tmp");
    zapis(soubor, "[Subjekt]\r\nNazev=Obec\r\n");
    ASSERT_EQ(chmod(soubor.c_str(), 0600), 0);

    TIniFile(soubor).WriteInteger("Nastaveni", "StrankaLimit", 30);

    EXPECT_EQ(obsah(soubor), "[Subjekt]\r\nNazev=Obec\r\n[Nastaveni]\r\nStrankaLimit=30\r\n");
    EXPECT_EQ(obsah(obet), "cizí soubor");
    EXPECT_EQ(fs::read_symlink(soubor + ".tmp"), obet);
    // The target must end up a regular file that keeps its 0600 mode rather than a link or a file
    // with new permissions.
    struct stat s {};
    ASSERT_EQ(lstat(soubor.c_str(), &s), 0);
    EXPECT_TRUE(S_ISREG(s.st_mode));
    EXPECT_EQ(s.st_mode & 07777, 0600u);
    // Nothing of the writing is left behind.
    std::vector<std::string> jmena;
    for (const auto &f : fs::directory_iterator(slozka.Cesta()))
        jmena.push_back(f.path().filename().string());
    std::sort(jmena.begin(), jmena.end());
    // The stale link is still there, so the writer's own temporary file had another name and was
    // not left behind.
    EXPECT_EQ(jmena, (std::vector<std::string>{"BrevantaLux.ini", "BrevantaLux.ini.tmp", "obet.txt"}));
}

} // namespace
