// A bare Qt program for comparison: a window with an empty 10-column table, shown, then quit.
#include <QApplication>
#include <QMainWindow>
#include <QTableWidget>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow okno;
    auto *tabulka = new QTableWidget(0, 10, &okno);
    okno.setCentralWidget(tabulka);
    okno.resize(900, 582);
    okno.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
