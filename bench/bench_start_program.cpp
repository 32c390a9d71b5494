// The program's own start-up on the program folder given as the argument: the main window
// opens the period, shows its last page, and the program quits as soon as the window is up.
#include "aplikace.h"
#include "hlavni_f.h"
#include "modul_fr_dm.h"

#include <QTimer>

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    aplikace::TAplikace app(argc, argv);
    aplikace::NastavFormatZProstredi();
    const QString adresar = QString::fromLocal8Bit(argv[1]);
    Tmodul_fr modul(adresar);
    Thlavni okno(adresar, modul);
    okno.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    const int vysledek = app.exec();
    // Started with a period of records, the window must show its last page.
    return vysledek == 0 && okno.Stav.AktualniStrana > 1 ? 0 : 1;
}
