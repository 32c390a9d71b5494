#pragma once
// Finds a control of a window by its object name, and the small things the widget tests do
// with what they find. A missing control throws, naming the control: the test fails with that
// name (in a test body, and in a modal window's action, which TObsluhaModalu runs), instead
// of using a null pointer.

#include <QAction>
#include <QLabel>
#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

namespace testpodpora {

template <class T>
T *Najdi(const QObject &okno, const char *nazev)
{
    T *o = okno.findChild<T *>(QString::fromLatin1(nazev));
    if (!o)
        throw std::runtime_error("control not found: " + std::string(nazev) + " (window "
                                 + okno.objectName().toStdString() + ")");
    return o;
}

// A text of the test's source, which is UTF-8.
inline QString U(const char *s) { return QString::fromUtf8(s); }

// What the window's label shows.
inline std::string Text(const QObject &okno, const char *nazev)
{
    return Najdi<QLabel>(okno, nazev)->text().toStdString();
}

// Runs the window's command as its menu item would.
inline void Spust(const QObject &okno, const char *akce) { Najdi<QAction>(okno, akce)->trigger(); }

} // namespace testpodpora
