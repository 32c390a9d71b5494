#pragma once
// Finds a control of a window by its object name (a missing control fails the test), and the
// small things the widget tests do with what they find.

#include <QAction>
#include <QLabel>
#include <QObject>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace testpodpora {

template <class T>
T *Najdi(const QObject &okno, const char *nazev)
{
    T *o = okno.findChild<T *>(QString::fromLatin1(nazev));
    EXPECT_NE(o, nullptr) << nazev;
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
