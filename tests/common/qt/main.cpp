// Widget tests run under the offscreen platform unless told otherwise, also while ctest
// lists the tests. No test may leave a window open.
#include "kontrola_oken.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication aplikace(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    testpodpora::HlidejOkna();
    return RUN_ALL_TESTS();
}
