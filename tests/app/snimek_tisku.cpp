// Makes the README's pictures of a printed voucher and a cash-book page: a program folder with
// a few records of a small municipality, the print commands run on the main window, and the
// first page of each prepared report drawn by the report engine into a PNG (not a test).
// Usage: snimek_tisku <voucher.png> <cash-book.png>
#include "aplikace.h"
#include "hlavni_f.h"
#include "modul_fr_dm.h"
#include "program_slozka.h"

#include "datastore/databaze.h"
#include "report/pdf.h"
#include "report/qt/okna.h"

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QTableWidget>

#include <cstdio>
#include <cstdlib>

namespace {

struct TRadek {
    unsigned mesic, den;
    const char *cislo, *popis, *platce, *pzn, *predpis;
    double prijem, vydaj;
};

const TRadek Zaznamy[] = {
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

// Keeps the first page of the report that a print command would preview.
class TPrvniStrana : public report::qt::TRozhraniSestavy {
public:
    void Nahled(const report::TPripravenaSestava &pripravena, const report::TSestava &,
                const report::qt::TExportPdf &, const report::qt::TLokalizace &,
                QWidget *) override
    {
        if (!pripravena.Strany.empty())
            Strana = pripravena.Strany.front();
        Ukazano = true;
    }

    report::TStrana Strana;
    bool Ukazano = false;
};

bool UlozStranu(const report::TStrana &strana, const char *soubor)
{
    const double dpi = 110;
    QImage obrazek(int(strana.SirkaMm / 25.4 * dpi), int(strana.VyskaMm / 25.4 * dpi),
                   QImage::Format_RGB32);
    obrazek.setDotsPerMeterX(int(dpi / 0.0254));
    obrazek.setDotsPerMeterY(int(dpi / 0.0254));
    obrazek.fill(Qt::white);
    QPainter painter(&obrazek);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    report::VykresliStranu(painter, strana, dpi);
    painter.end();
    if (obrazek.save(QString::fromLocal8Bit(soubor)))
        return true;
    std::fprintf(stderr, "cannot write %s\n", soubor);
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <voucher.png> <cash-book.png>\n", argv[0]);
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    aplikace::TAplikace app(argc, argv);

    testpodpora::TProgramovaSlozka slozka;
    slozka.ZapisNastaveni("[Subjekt]\nNazev=Obec Lhota\nUlice=Náves 12\nPSC=543 21\n"
                          "Mesto=Lhota pod Horou\nICO=00234567\nPrikazceOperace=Jana Horáková\n"
                          "SpravceRozpoctu=Karel Dvořák\nPokladnik=Marie Svobodová\n"
                          "[Nastaveni]\nPouzivatUctovaciPredpis=1\nUvadetPznNaDoklad=1\n");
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

    TPrvniStrana strana;
    report::qt::TRozhraniSestavyGuard guard(strana);
    Thlavni okno(slozka.Adresar());
    Tmodul_fr modul(okno.Stav.AdresarProgramu, okno.Stav.Jazyk);
    okno.show();

    // The voucher of the last expenditure, then the cash book.
    okno.findChild<QTableWidget *>(QStringLiteral("SGrid"))->setCurrentCell(7, 1);
    okno.findChild<QAction *>(QStringLiteral("Akce_TiskDokladu"))->trigger();
    if (!strana.Ukazano || !UlozStranu(strana.Strana, argv[1]))
        return 1;
    strana.Ukazano = false;
    okno.findChild<QAction *>(QStringLiteral("Akce_TiskPokladniKnihy"))->trigger();
    if (!strana.Ukazano || !UlozStranu(strana.Strana, argv[2]))
        return 1;
    return 0;
}
