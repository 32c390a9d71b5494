/*
 * Gives a test a program folder of its own, a copy of the program's Ses and Lokalizace folders
 * inside a temporary folder. It starts hodiny_ at 15 March of Rok, 10:00:00. It also names, reads
 * and writes files and period databases in that folder.
 */
#include "program_slozka.h"

#include "obdobi.h"
#include "platform/hodiny.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace testpodpora {

TProgramovaSlozka::TProgramovaSlozka()
    : hodiny_(platform::TDatumCas(std::chrono::year{Rok} / 3 / 15, 10, 0, 0))
{
    // The recursive copy brings along the whole subtree; fs::copy throws if any part of it fails.
    for (const char *s : {"Ses", "Lokalizace"})
        fs::copy(fs::path(BREVANTALUX_PROGRAM_DIR) / s, slozka_.Cesta() / s,
                 fs::copy_options::recursive);
}

QString TProgramovaSlozka::Adresar() const
{
    return QString::fromStdString(slozka_.Cesta().string());
}

std::string TProgramovaSlozka::Soubor(const std::string &nazev) const
{
    return slozka_.Soubor(nazev);
}

std::string TProgramovaSlozka::Databaze(int rok) const
{
    // For rok 2025 this gives BrevantaLux2025.sqlite.
    return Soubor("BrevantaLux" + std::to_string(rok) + ".sqlite");
}

void TProgramovaSlozka::ZapisNastaveni(const std::string &obsah) const
{
    // Each newline gets a carriage return before it, so "a\nb" is written as "a\r\nb".
    std::string crlf;
    for (char c : obsah) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    ZapisSoubor("BrevantaLux.ini", crlf);
}

std::string TProgramovaSlozka::CtiSoubor(const std::string &nazev) const
{
    // A file that cannot be opened yields an empty string.
    std::ifstream f(Soubor(nazev), std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void TProgramovaSlozka::ZapisSoubor(const std::string &nazev, const std::string &obsah) const
{
    std::ofstream f(Soubor(nazev), std::ios::binary);
    f << obsah;
    // ASSERT_TRUE fails the test and leaves only this function, not the test body.
    ASSERT_TRUE(f.good());
}

bool TProgramovaSlozka::Existuje(const std::string &nazev) const
{
    return fs::exists(Soubor(nazev));
}

void TProgramovaSlozka::VytvorObdobi(int pocet, double pocatecniStav, int rok) const
{
    // The generator uses the same year as the file name, so the records are dated within that
    // period.
    testpodpora::VytvorObdobi(Databaze(rok), pocet, pocatecniStav, ZaznamyRoku(rok));
}

} // namespace testpodpora
