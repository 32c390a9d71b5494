// The program's entry: the application object, the main window, the report data module, the
// event loop.
#include "aplikace.h"
#include "hlavni_f.h"
#include "modul_fr_dm.h"

#include <QTimer>

int main(int argc, char *argv[])
{
    // Qt 6 scales every window to the screen's pixel density by itself.
    aplikace::TAplikace program(argc, argv);
    aplikace::NastavFormatZProstredi();

    // The report module reads the language of its screens from the settings before the
    // window, which receives it, is built.
    Tmodul_fr modul(QCoreApplication::applicationDirPath());
    Thlavni okno(QCoreApplication::applicationDirPath(), modul);
    okno.show();
    if (okno.UkonceniPozadovano())
        QTimer::singleShot(0, &program, &QCoreApplication::quit);
    return program.exec();
}
