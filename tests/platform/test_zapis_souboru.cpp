#include "platform/zapis_souboru.h"

#include "docasna_slozka.h"
#include "plny_disk.h"
#include "soubory.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The flushes and renames of this test program, noted while a test asks for them: the writer is
// linked into the program, so its calls reach these definitions, which hand them on to the C
// library.
namespace {

std::vector<std::string> *volaniDisku = nullptr;

// Notes the calls for as long as it lives.
class TZaznamDisku {
public:
    TZaznamDisku() { volaniDisku = &Volani; }
    ~TZaznamDisku() { volaniDisku = nullptr; }
    TZaznamDisku(const TZaznamDisku &) = delete;
    TZaznamDisku &operator=(const TZaznamDisku &) = delete;

    std::vector<std::string> Volani;
};

std::string CestaPopisovace(int popisovac)
{
    char cesta[PATH_MAX];
    const std::string odkaz = "/proc/self/fd/" + std::to_string(popisovac);
    const ssize_t delka = ::readlink(odkaz.c_str(), cesta, sizeof cesta);
    return delka < 0 ? "?" : std::string(cesta, std::size_t(delka));
}

template <class TFunkce>
TFunkce *Skutecna(const char *nazev)
{
    return reinterpret_cast<TFunkce *>(::dlsym(RTLD_NEXT, nazev));
}

} // namespace

extern "C" int fsync(int popisovac)
{
    static auto *const skutecna = Skutecna<int(int)>("fsync");
    if (volaniDisku)
        volaniDisku->push_back("fsync " + CestaPopisovace(popisovac));
    return skutecna(popisovac);
}

extern "C" int rename(const char *stary, const char *novy) noexcept
{
    static auto *const skutecna = Skutecna<int(const char *, const char *)>("rename");
    if (volaniDisku)
        volaniDisku->push_back("rename " + std::string(stary) + " " + novy);
    return skutecna(stary, novy);
}

using platform::EChybaSouboru;
using platform::TZapisSouboru;
using testpodpora::ObsahSouboru;

namespace {

namespace fs = std::filesystem;

const std::string Puvodni = "Nájem\r\nEnergie\r\n";

class ZapisSouboru : public ::testing::Test {
protected:
    ZapisSouboru() { std::ofstream(soubor, std::ios::binary) << Puvodni; }

    // The names in the folder: nothing of a failed writing is left behind.
    std::vector<std::string> Jmena() const
    {
        std::vector<std::string> jmena;
        for (const auto &f : fs::directory_iterator(slozka.Cesta()))
            jmena.push_back(f.path().filename().string());
        return jmena;
    }

    testpodpora::TDocasnaSlozka slozka;
    std::string soubor = slozka.Soubor("CisPopis.txt");
};

TEST_F(ZapisSouboru, NahradiObsahSouboru)
{
    platform::ZapisSoubor(soubor, "nový");
    EXPECT_EQ(ObsahSouboru(soubor), "nový");
    EXPECT_EQ(Jmena(), std::vector<std::string>{"CisPopis.txt"});
}

TEST_F(ZapisSouboru, DoNeexistujiciSlozkyHlasiChybu)
{
    EXPECT_THROW(platform::ZapisSoubor(slozka.Soubor("chybi/Vycetka.xml"), "x"), EChybaSouboru);
}

// A power cut leaves the old file or the new one: the new file is on the disk before it takes
// the old one's place, and the folder is flushed after the rename, so the rename is too.
TEST_F(ZapisSouboru, NovySouborJeNaDiskuPredPrejmenovanimASlozkaPoNem)
{
    std::vector<std::string> volani;
    {
        TZaznamDisku zaznam;
        platform::ZapisSoubor(soubor, "nový");
        volani = zaznam.Volani;
    }

    // The temporary file beside the target, flushed under its own name, then renamed.
    ASSERT_EQ(volani.size(), 3u) << ::testing::PrintToString(volani);
    const std::string prejmenovani = "rename " + soubor + ".";
    ASSERT_EQ(volani[1].rfind(prejmenovani, 0), 0u) << volani[1];
    const std::string docasny = volani[1].substr(std::string("rename ").size(),
                                                 soubor.size() + 7);
    EXPECT_EQ(volani[1], "rename " + docasny + " " + soubor);
    const fs::path slozkaNaDisku = fs::canonical(slozka.Cesta());
    EXPECT_EQ(volani[0], "fsync " + (slozkaNaDisku / fs::path(docasny).filename()).string());
    EXPECT_EQ(volani[2], "fsync " + slozkaNaDisku.string());
    EXPECT_EQ(ObsahSouboru(soubor), "nový");
}

struct TZpusob {
    const char *nazev;
    std::function<void(const std::string &, const std::string &)> zapis;
};

void PrintTo(const TZpusob &p, std::ostream *os) { *os << p.nazev; }

class PlnyDisk : public ZapisSouboru, public ::testing::WithParamInterface<TZpusob> {};

TEST_P(PlnyDisk, NechaStarySouborCelyAHlasiChybu)
{
    const std::string novy(100000, 'x');
    {
        testpodpora::TPlnyDisk disk(4096);
        EXPECT_THROW(GetParam().zapis(soubor, novy), EChybaSouboru);
    }
    EXPECT_EQ(ObsahSouboru(soubor), Puvodni);
    EXPECT_EQ(Jmena(), std::vector<std::string>{"CisPopis.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    ZapisSouboru, PlnyDisk,
    ::testing::Values(
        TZpusob{"najednou", [](const std::string &s, const std::string &t) { platform::ZapisSoubor(s, t); }},
        TZpusob{"prubezne",
                [](const std::string &s, const std::string &t) {
                    TZapisSouboru zapis(s);
                    for (char c : t) {
                        zapis.Text() += c;
                        zapis.Prubezne();
                    }
                    zapis.Dokonci();
                }}),
    [](const auto &i) { return std::string(i.param.nazev); });

// The superuser may write any file; the test also runs as an ordinary user (BezOpravneni).
TEST_F(ZapisSouboru, CilJenProCteniVyvolaChybuANechaHoBeze)
{
    ASSERT_EQ(::chmod(soubor.c_str(), 0444), 0);
    if (std::ofstream(soubor, std::ios::app).good())
        GTEST_SKIP() << "root zapisuje i do souboru jen pro čtení";
    EXPECT_THROW(platform::ZapisSoubor(soubor, "nový"), EChybaSouboru);
    EXPECT_THROW(TZapisSouboru{soubor}, EChybaSouboru);
    EXPECT_EQ(ObsahSouboru(soubor), Puvodni);
    struct stat s {};
    ASSERT_EQ(::stat(soubor.c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 07777, 0444u);
    EXPECT_EQ(Jmena(), std::vector<std::string>{"CisPopis.txt"});
}

} // namespace
