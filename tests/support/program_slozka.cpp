#include "program_slozka.h"

#include "datastore/databaze.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace testpodpora {

TProgramovaSlozka::TProgramovaSlozka()
    : hodiny_(platform::TDatumCas(std::chrono::year{Rok} / 3 / 15, 10, 0, 0))
{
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
    return Soubor("BrevantaLux" + std::to_string(rok) + ".sqlite");
}

void TProgramovaSlozka::ZapisNastaveni(const std::string &obsah) const
{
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
    std::ifstream f(Soubor(nazev), std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void TProgramovaSlozka::ZapisSoubor(const std::string &nazev, const std::string &obsah) const
{
    std::ofstream f(Soubor(nazev), std::ios::binary);
    f << obsah;
    ASSERT_TRUE(f.good());
}

bool TProgramovaSlozka::Existuje(const std::string &nazev) const
{
    return fs::exists(Soubor(nazev));
}

void TProgramovaSlozka::VytvorObdobi(int pocet, double pocatecniStav, int rok) const
{
    const std::string db = Databaze(rok);
    ASSERT_TRUE(databaze::VytvorDatabazi(db));
    ASSERT_EQ(databaze::VlozPocatecniStav(db), 1);
    if (pocatecniStav != 0) {
        ASSERT_EQ(databaze::ZmenPocatecniStav(db, pocatecniStav), 1);
    }
    for (int i = 1; i <= pocet; ++i) {
        databaze::TZazn z;
        z.Datum = std::chrono::year{rok} / 1 / 2;
        z.CisloDokladu = "PD" + std::to_string(10000 + i);
        z.Popis = "Záznam " + std::to_string(i);
        z.Platce_prijemce = "Obec";
        (i % 3 == 0 ? z.Vydaj : z.Prijem) = i;
        ASSERT_EQ(databaze::VlozZaznam(db, z), 1);
    }
}

} // namespace testpodpora
