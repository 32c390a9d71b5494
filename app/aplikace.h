#pragma once
// The application object and its error dialog. A command that fails raises an exception
// (the data store's, a conversion error, a file error); it is caught here, its message is
// shown in the error dialog and the program goes on. No exception crosses Qt's event loop.

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include <exception>
#include <functional>
#include <string>

namespace aplikace {

// Shows the error dialog: the application title, the exception's message, an OK button.
void ZobrazChybu(const std::exception &e);

// Runs a command; whatever it raises ends in the error dialog. Returns false when it raised.
bool Proved(const std::function<void()> &prikaz);

// The program folder as the program keeps it: absolute, ending with a separator.
std::string AdresarProgramu(const QString &adresar);

// Fills the program's format settings (separators, month names) from the user's locale.
void NastavFormatZProstredi(const QLocale &jazyk = QLocale::system());

// The application object: Qt's own buttons and dialogs speak Czech (Qt's Czech translation,
// when the system has it), pictures come from the icon theme, and no exception leaves an
// event handler.
class TAplikace : public QApplication {
public:
    TAplikace(int &argc, char **argv);

    // Last line of defence: an exception that escaped an event handler is shown, not passed on.
    bool notify(QObject *receiver, QEvent *event) override;

private:
    QTranslator prekladQt_;
};

} // namespace aplikace
