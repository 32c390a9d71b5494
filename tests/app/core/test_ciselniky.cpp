// The code lists' files, their emptiness and the picker's filter.
#include "app/core/ciselniky.h"

#include "docasna_slozka.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// SouborCiselniku builds the path as the directory plus "Cis/Cis", the list's name and ".txt", so
// "Ucto" gives "Cis/CisUcto.txt". A file that does not exist reports size -1, and JePrazdny counts
// that as empty.
TEST(Ciselniky, SouborAPrazdnota)
{
    testpodpora::TDocasnaSlozka slozka;
    const std::string adresar = slozka.Cesta().string() + "/";
    EXPECT_EQ(ciselniky::SouborCiselniku(adresar, "Ucto"), adresar + "Cis/CisUcto.txt");
    EXPECT_EQ(ciselniky::VelikostSouboru(adresar + "neni.txt"), -1);
    EXPECT_TRUE(ciselniky::JePrazdny(-1));
    // The cases set the emptiness limit by byte count alone: 0 and 2 bytes ("", "\r\n", "ab") are
    // empty, and 3 bytes ("a\r\n") already are not, whatever the bytes are.
    struct {
        const char *obsah;
        bool prazdny;
    } const pripady[] = {{"", true}, {"\r\n", true}, {"ab", true}, {"a\r\n", false},
                         {"Nájem", false}};
    for (const auto &p : pripady) {
        // One file is rewritten for each case. Binary mode keeps "\r\n" as two bytes, so the size
        // on disk matches the string's length.
        const std::string soubor = slozka.Soubor("c.txt");
        std::ofstream(soubor, std::ios::binary) << p.obsah;
        const auto velikost = ciselniky::VelikostSouboru(soubor);
        EXPECT_EQ(velikost, std::int64_t(std::string(p.obsah).size())) << p.obsah;
        EXPECT_EQ(ciselniky::JePrazdny(velikost), p.prazdny) << p.obsah;
    }
}

// The cases show that a filter of spaces alone is off, and that a leading space is part of the
// search, so " h" finds "Nájem haly" but not "Hala". A lowercase ASCII letter finds its uppercase
// form, but an uppercase filter does not find lowercase text, and lowercase accented letters do
// not find uppercase ones.
TEST(Ciselniky, Filtr)
{
    struct {
        const char *nazev;
        const char *polozka;
        const char *filtr;
        bool zapnuty;
        bool odpovida;
    } const pripady[] = {
        {"MezeryNefiltruji", "Nájem", "   ", false, false},
        {"MalePismenoNajdeVelke", "Nájem", "n", true, true},
        {"VelkePismenoNajdeMale", "nájem", "NÁ", true, false},
        {"DiakritikaVeStejneVelikosti", "Účet", "úč", true, false},
        {"DiakritikaPresne", "Účet", "Úč", true, true},
        {"DiakritikaUvnitr", "Elektřina", "TŘI", true, false},
        {"UvodniMezeraSeHleda", "Nájem haly", " h", true, true},
        {"UvodniMezeraChybi", "Hala", " h", true, false},
    };
    for (const auto &p : pripady) {
        EXPECT_EQ(ciselniky::FiltrZapnuty(p.filtr), p.zapnuty) << p.nazev;
        // PolozkaOdpovida is asked only for a filter that is on, so the spaces-only case checks
        // FiltrZapnuty alone.
        if (p.zapnuty) {
            EXPECT_EQ(ciselniky::PolozkaOdpovida(p.polozka, p.filtr), p.odpovida) << p.nazev;
        }
    }
}

} // namespace
