#include "platform/zapis_souboru.h"

#include "docasna_slozka.h"
#include "plny_disk.h"
#include "soubory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <vector>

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
