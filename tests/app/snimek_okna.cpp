// Makes the picture of the main window for the README: a program folder with a few records of
// a small municipality, the main window shown under the offscreen platform, saved as PNG.
// Usage: snimek_okna <output.png>
#include "aplikace.h"
#include "hlavni_f.h"
#include "okno_testu.h"
#include "ukazka_obce.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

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
    ukazka::VytvorObdobi(slozka);

    TOknoTestu okno(slozka.Adresar());
    okno.show();
    QApplication::processEvents();
    if (!okno.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
