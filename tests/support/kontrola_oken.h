#pragma once
// A check after every widget test: no top-level window may be left open. A window left open
// fails the test and is closed, so the next test starts on a clean screen.

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace testpodpora {

class TKontrolaOken : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::string otevrena;
        for (QWidget *okno : QApplication::topLevelWidgets()) {
            if (!okno->isVisible())
                continue;
            otevrena += std::string(" ") + okno->metaObject()->className() + " \""
                        + okno->windowTitle().toStdString() + "\"";
            okno->close();
        }
        EXPECT_TRUE(otevrena.empty()) << "top-level windows left open:" << otevrena;
    }
};

// Adds the check to the test program; call after InitGoogleTest.
inline void HlidejOkna()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new TKontrolaOken);
}

} // namespace testpodpora
