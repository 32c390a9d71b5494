#pragma once
// A temporary program folder made from the built one, with helpers that prepare what a test
// needs in it: the settings file and a period database with records.

#include "docasna_slozka.h"
#include "strazce.h"

#include <QString>

#include <cstdint>
#include <string>

namespace testpodpora {

// The year the tests' clock is set to.
inline constexpr int Rok = 2026;

class TProgramovaSlozka {
public:
    // Copies the shipped folders (Ses, Lokalizace) of the built program folder and sets the
    // clock to a fixed day of the test year (15 March, 10:00) while the folder exists.
    TProgramovaSlozka();

    QString Adresar() const;
    std::string Soubor(const std::string &nazev) const;
    std::string Databaze(int rok = Rok) const;

    // Writes the settings file: the given lines, joined with CR LF.
    void ZapisNastaveni(const std::string &obsah) const;
    std::string CtiSoubor(const std::string &nazev) const;
    void ZapisSoubor(const std::string &nazev, const std::string &obsah) const;
    bool Existuje(const std::string &nazev) const;

    // Creates the period database of the year with its opening balance and `pocet` records
    // (ZaznamyRoku: record i is a receipt of i, every third one an expenditure of i instead).
    void VytvorObdobi(int pocet, double pocatecniStav = 0, int rok = Rok) const;

private:
    TDocasnaSlozka slozka_;
    TStrazHodin hodiny_;
};

} // namespace testpodpora
