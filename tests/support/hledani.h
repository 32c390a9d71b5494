#pragma once
// Finds a control of the main window by its object name; a missing control fails the test.

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

namespace testpodpora {

template <class T>
T *Najdi(const QObject &okno, const char *nazev)
{
    T *o = okno.findChild<T *>(QString::fromLatin1(nazev));
    EXPECT_NE(o, nullptr) << nazev;
    return o;
}

} // namespace testpodpora
