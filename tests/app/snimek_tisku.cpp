// Makes the README's pictures of a printed voucher and a cash-book page: a program folder with
// a few records of a small municipality, the print commands run on the main window, and the
// first page of each prepared report drawn by the report engine into a PNG (not a test).
// Usage: snimek_tisku <voucher.png> <cash-book.png>
#include "aplikace.h"
#include "hledani.h"
#include "hlavni_f.h"
#include "okno_testu.h"
#include "ukazka_obce.h"

#include "report/pdf.h"
#include "report/qt/okna.h"

#include <QImage>
#include <QPainter>
#include <QTableWidget>

#include <cstdio>
#include <cstdlib>

namespace {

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
    ukazka::VytvorObdobi(slozka);

    TPrvniStrana strana;
    report::qt::TRozhraniSestavyGuard guard(strana);
    TOknoTestu okno(slozka.Adresar());
    okno.show();

    // The voucher of the last expenditure, then the cash book.
    testpodpora::Najdi<QTableWidget>(okno, "SGrid")->setCurrentCell(7, 1);
    testpodpora::Spust(okno, "Akce_TiskDokladu");
    if (!strana.Ukazano || !UlozStranu(strana.Strana, argv[1]))
        return 1;
    strana.Ukazano = false;
    testpodpora::Spust(okno, "Akce_TiskPokladniKnihy");
    if (!strana.Ukazano || !UlozStranu(strana.Strana, argv[2]))
        return 1;
    return 0;
}
