// Makes the picture of the main window for the README: a program folder with a few records of
// a small municipality, the main window shown under the offscreen platform, saved as PNG.
// Usage: snimek_okna <output.png>
#include "aplikace.h"
#include "hlavni_f.h"
#include "program_slozka.h"

#include "datastore/databaze.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

namespace {

struct TRadek {
    unsigned mesic, den;
    const char *cislo, *popis, *platce, *pzn;
    double prijem, vydaj;
};

const TRadek Zaznamy[] = {
    {1, 5, "PPD_0001", "Poplatek za odpad", "Jan Novák", "1340", 1200, 0},
    {1, 9, "VPD_0001", "Kancelářské potřeby", "Papírnictví Hora", "5139", 0, 486.5},
    {1, 14, "PPD_0002", "Pronájem sálu", "Spolek rybářů", "2132", 2500, 0},
    {1, 20, "VPD_0002", "Poštovné", "Česká pošta", "5161", 0, 132},
    {2, 2, "PPD_0003", "Poplatek ze psů", "Marie Dvořáková", "1341", 300, 0},
    {2, 11, "VPD_0003", "Občerstvení na schůzi", "Obchod U Lípy", "5175", 0, 754},
    {2, 18, "PPD_0004", "Prodej map obce", "Petr Svoboda", "2111", 150, 0},
    {2, 25, "VPD_0004", "Drobný materiál", "Železářství Kovo", "5139", 0, 1289.9},
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output.png>\n", argv[0]);
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    aplikace::TAplikace program(argc, argv);

    testpodpora::TProgramovaSlozka slozka;
    slozka.ZapisNastaveni("[Subjekt]\nNazev=Obec Lhota\n");
    slozka.VytvorObdobi(0, 5000);
    for (const TRadek &r : Zaznamy) {
        databaze::TZazn z;
        z.Datum = std::chrono::year{testpodpora::Rok} / r.mesic / r.den;
        z.CisloDokladu = r.cislo;
        z.Popis = r.popis;
        z.Platce_prijemce = r.platce;
        z.Pzn_kod = r.pzn;
        z.Prijem = r.prijem;
        z.Vydaj = r.vydaj;
        databaze::VlozZaznam(slozka.Databaze(), z);
    }

    Thlavni okno(slozka.Adresar());
    okno.show();
    QApplication::processEvents();
    if (!okno.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
