// The program's own start-up on the program folder given as the argument: the main window
// opens the period, shows its last page, and the program quits as soon as the window is up,
// printing what the window shows for the benchmark to check: whether it is shown, the record
// grid's columns, the page counter and the Ids of the grid's first and last rows.
#include "aplikace.h"
#include "hlavni_f.h"
#include "modul_fr_dm.h"

#include "datastore/databaze.h"

#include <QLabel>
#include <QTableWidget>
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
    // What the window shows is printed as the program quits, which closes it.
    QTimer::singleShot(0, &app, [&] {
        const auto *mrizka = okno.findChild<QTableWidget *>(QStringLiteral("SGrid"));
        const auto *pocitadlo = okno.findChild<QLabel *>(QStringLiteral("La_Pocitadlo1"));
        if (!mrizka || !pocitadlo) {
            app.exit(1);
            return;
        }
        const int id = databaze::SloupecMrizky(databaze::sloupec::Id);
        const auto text = [&](int radek) {
            const auto *polozka = mrizka->item(radek, id);
            return polozka ? polozka->text() : QStringLiteral("none");
        };
        std::printf("window %s, table of %d columns\n%s\nrecords %s to %s\n",
                    okno.isVisible() ? "shown" : "hidden", mrizka->columnCount(),
                    pocitadlo->text().toUtf8().constData(), text(0).toUtf8().constData(),
                    text(mrizka->rowCount() - 1).toUtf8().constData());
        app.quit();
    });
    return app.exec();
}
