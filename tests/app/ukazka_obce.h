#pragma once
// A few records of a small municipality for the README's pictures: receipts and expenditures of
// January and February of the test year, with their accounting entries.

#include "program_slozka.h"

#include "datastore/databaze.h"

#include <chrono>

namespace ukazka {

struct TRadek {
    unsigned mesic, den;
    const char *cislo, *popis, *platce, *pzn, *predpis;
    double prijem, vydaj;
};

inline const TRadek Zaznamy[] = {
    {1, 5, "PPD_0001", "Poplatek za odpad", "Jan Novák", "1340", "1340=1200,00", 1200, 0},
    {1, 9, "VPD_0001", "Kancelářské potřeby", "Papírnictví Hora", "5139", "5139=486,50", 0, 486.5},
    {1, 14, "PPD_0002", "Pronájem sálu", "Spolek rybářů", "2132", "2132=2500,00", 2500, 0},
    {1, 20, "VPD_0002", "Poštovné", "Česká pošta", "5161", "5161=132,00", 0, 132},
    {2, 2, "PPD_0003", "Poplatek ze psů", "Marie Dvořáková", "1341", "1341=300,00", 300, 0},
    {2, 11, "VPD_0003", "Občerstvení na schůzi", "Obchod U Lípy", "5175", "5175=754,00", 0, 754},
    {2, 18, "PPD_0004", "Prodej map obce", "Petr Svoboda", "2111", "2111=150,00", 150, 0},
    {2, 25, "VPD_0004", "Drobný materiál", "Železářství Kovo", "5139",
     "5139=1000,00|5137=289,90", 0, 1289.9},
};

// The period of the test year with an opening balance of 5000 and the records above.
inline void VytvorObdobi(const testpodpora::TProgramovaSlozka &slozka)
{
    slozka.VytvorObdobi(0, 5000);
    for (const TRadek &r : Zaznamy) {
        databaze::TZazn z;
        z.Datum = std::chrono::year{testpodpora::Rok} / r.mesic / r.den;
        z.CisloDokladu = r.cislo;
        z.Popis = r.popis;
        z.Platce_prijemce = r.platce;
        z.Pzn_kod = r.pzn;
        z.UctovaciPredpis = r.predpis;
        z.Prijem = r.prijem;
        z.Vydaj = r.vydaj;
        databaze::VlozZaznam(slozka.Databaze(), z);
    }
}

} // namespace ukazka
