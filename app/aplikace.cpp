/*
 * Turns exceptions from commands and event handlers into a critical message box and lets the
 * program go on, and fills the program's folder path and format settings from Qt. Proved wraps any
 * callable, and TAplikace::notify sends every event dispatch through it, so a handler's exception
 * ends in the dialog instead of leaving Qt's event loop.
 */
#include "aplikace.h"

#include "common/qt/obrazky.h"
#include "common/qt/rozhrani.h"
#include "platform/format.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace aplikace {

namespace {

void ZobrazChybovouZpravu(const QString &text)
{
    rozhrani::TZprava z;
    z.Titulek = rozhrani::TitulekAplikace();
    z.Text = text;
    z.Ikona = QMessageBox::Critical;
    rozhrani::Rozhrani().Zprava(z);
}

} // namespace

void ZobrazChybu(const std::exception &e)
{
    // The message of what() is taken as UTF-8, so Czech text in exception messages keeps its
    // letters.
    ZobrazChybovouZpravu(QString::fromUtf8(e.what()));
}

bool Proved(const std::function<void()> &prikaz)
{
    try {
        prikaz();
        return true;
    } catch (const std::exception &e) {
        ZobrazChybu(e);
    } catch (...) {
        // An exception not derived from std::exception carries no message, so a fixed text is
        // shown.
        ZobrazChybovouZpravu(QStringLiteral("Neznámá chyba."));
    }
    return false;
}

std::string AdresarProgramu(const QString &adresar)
{
    std::string a = QDir(adresar).absolutePath().toStdString();
    // A trailing '/' is added when missing, so callers can append file names directly, e.g.
    // "/opt/app" becomes "/opt/app/".
    if (a.empty() || a.back() != '/')
        a += '/';
    return a;
}

void NastavFormatZProstredi(const QLocale &jazyk)
{
    platform::TFormatSettings &fs = platform::FormatSettings();
    fs.DecimalSeparator = jazyk.decimalPoint().toStdString();
    fs.ThousandSeparator = jazyk.groupSeparator().toStdString();
    // QLocale numbers months from 1, so slot m-1 fills indexes 0 to 11; the standalone form is the
    // bare name, monthName the form used inside a date.
    for (int m = 1; m <= 12; ++m) {
        fs.LongMonthNames[std::size_t(m - 1)] =
            jazyk.standaloneMonthName(m, QLocale::LongFormat).toStdString();
        fs.DateMonthNames[std::size_t(m - 1)] =
            jazyk.monthName(m, QLocale::LongFormat).toStdString();
    }
}

TAplikace::TAplikace(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // The standard buttons ("Ano", "Ne", "Zrušit") and dialogs of Qt; without the file they
    // stay English and the program goes on.
    if (prekladQt_.load(QStringLiteral("qtbase_cs"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&prekladQt_);
    obrazky::NastavNahradniTema();
}

bool TAplikace::notify(QObject *receiver, QEvent *event)
{
    bool vysledek = false;
    // When the dispatch throws, Proved shows the error and vysledek stays false, so the event
    // counts as not handled.
    Proved([&] { vysledek = QApplication::notify(receiver, event); });
    return vysledek;
}

} // namespace aplikace
