// A bare Qt program for comparison: a window with an empty 10-column table, shown, then quit,
// printing what the window shows for the benchmark to check, as the program's start-up does:
// whether it is shown and the table's columns.
#include <QApplication>
#include <QMainWindow>
#include <QTableWidget>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow okno;
    auto *tabulka = new QTableWidget(0, 10, &okno);
    okno.setCentralWidget(tabulka);
    okno.resize(900, 582);
    okno.show();
    QTimer::singleShot(0, &app, [&] {
        std::printf("window %s, table of %d columns\n", okno.isVisible() ? "shown" : "hidden",
                    tabulka->columnCount());
        app.quit();
    });
    return app.exec();
}
