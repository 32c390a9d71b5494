// The program as main() runs it, on the program folder given as the argument; once the main
// window is up it closes it through the command "Konec", writing "zavreno" to the standard
// output at that moment, so that a test can measure how long the program lives on.
// Usage: zavreni_programu <program folder>
#include "aplikace.h"
#include "hlavni_f.h"
#include "modul_fr_dm.h"

#include <QAction>
#include <QTimer>

#include <cstdio>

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
    if (okno.UkonceniPozadovano())
        return 3;
    QTimer::singleShot(0, &okno, [&okno] {
        auto *konec = okno.findChild<QAction *>(QStringLiteral("Akce_Konec"));
        if (!konec) {
            std::fputs("no command Akce_Konec\n", stderr);
            QCoreApplication::exit(4);
            return;
        }
        std::puts("zavreno");
        std::fflush(stdout);
        konec->trigger();
    });
    return app.exec();
}
