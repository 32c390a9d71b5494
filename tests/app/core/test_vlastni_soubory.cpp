/*
 * Checks how vlastnisoubory::JeVlastniSoubor sorts a path as the program's own file or not, given
 * the program folder and the launcher's path. The fixture builds a temporary tree: a program
 * folder with subfolders and a few files, a launcher in another folder, a directory symlink to the
 * program folder, a hard link to the launcher and a symlink to the settings file. Each case names
 * a path inside that tree and the expected answer.
 */
#include "app/core/vlastni_soubory.h"

#include "docasna_slozka.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct TPripad {
    const char *nazev;
    std::string soubor;   // in the program folder "program" of a temporary folder
    bool vlastni;
};

void PrintTo(const TPripad &p, std::ostream *os) { *os << p.nazev; }

class VlastniSoubory : public ::testing::TestWithParam<TPripad> {
protected:
    VlastniSoubory()
    {
        for (const char *s : {"program/Ses", "program/Cis", "program/Lokalizace", "jinde"})
            fs::create_directories(slozka.Cesta() / s);
        // Only some of the named files are created. The cases for FastReport.ini, a new period and
        // Cis/CisPopis.txt show that a file need not exist to count as the program's own.
        for (const char *s : {"program/BrevantaLux", "program/BrevantaLux.ini",
                              "program/Ses/PokladniKniha1.fr3", "jinde/Spoustec"})
            std::ofstream(slozka.Cesta() / s) << "x";
        fs::create_directory_symlink(slozka.Cesta() / "program", slozka.Cesta() / "odkaz");
        fs::create_hard_link(slozka.Cesta() / "jinde/Spoustec", slozka.Cesta() / "jinde/Kopie");
        fs::create_symlink(slozka.Cesta() / "program/BrevantaLux.ini",
                           slozka.Cesta() / "jinde/odkaz.ini");
    }

    testpodpora::TDocasnaSlozka slozka;
};

TEST_P(VlastniSoubory, PoznaSouborProgramu)
{
    const std::string koren = slozka.Cesta().string() + "/";
    // The cases show that paths are compared after resolving ".." and directory symlinks. A hard
    // link to the launcher counts as the launcher, but a symlink elsewhere pointing at the
    // settings file does not. A period file needs a four-character year, and a settings name above
    // the program folder is foreign.
    EXPECT_EQ(vlastnisoubory::JeVlastniSoubor(koren + GetParam().soubor, koren + "program/",
                                              koren + "jinde/Spoustec"),
              GetParam().vlastni);
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, VlastniSoubory,
    ::testing::Values(
        TPripad{"spustitelnyVeSlozce", "program/BrevantaLux", true},
        TPripad{"nastaveni", "program/BrevantaLux.ini", true},
        TPripad{"nastaveniSestav", "program/FastReport.ini", true},
        TPripad{"obdobi", "program/BrevantaLux2026.sqlite", true},
        TPripad{"noveObdobi", "program/BrevantaLux2031.sqlite", true},
        TPripad{"sablona", "program/Ses/PokladniKniha1.fr3", true},
        TPripad{"ciselnik", "program/Cis/CisPopis.txt", true},
        TPripad{"preklad", "program/Lokalizace/Czech.xml", true},
        TPripad{"jinymZapisem", "program/Ses/../BrevantaLux.ini", true},
        TPripad{"odkazemNaSlozku", "odkaz/BrevantaLux", true},
        TPripad{"spoustecJinde", "jinde/Spoustec", true},
        TPripad{"pevnyOdkazNaSpoustec", "jinde/Kopie", true},
        TPripad{"exportVeSlozce", "program/BrevantaLux.xml", false},
        TPripad{"kratkyRok", "program/BrevantaLux26.sqlite", false},
        TPripad{"vypis", "program/report.html", false},
        TPripad{"exportJinde", "jinde/BrevantaLux", false},
        TPripad{"odkazMistoSouboru", "jinde/odkaz.ini", false},
        TPripad{"slozkaNadProgramem", "BrevantaLux.ini", false}),
    [](const auto &i) { return std::string(i.param.nazev); });

} // namespace
