// The application object: Qt's own buttons speak Czech.
#include "modalni.h"

#include "common/qt/zpravy.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

TEST(Aplikace, TlacitkaQtMluviCesky)
{
    QStringList texty;
    testpodpora::TObsluhaModalu obsluha([&](QWidget *okno) {
        auto *box = qobject_cast<QMessageBox *>(okno);
        ASSERT_NE(box, nullptr);
        for (auto tlacitko : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            texty << box->button(tlacitko)->text();
        box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_EQ(funkce::Dotaz(QStringLiteral("Číselník Popis"), QStringLiteral("Uložit?"), 3),
              funkce::OdpovedStorno);
    EXPECT_TRUE(obsluha.Provedeno());
    EXPECT_EQ(texty, (QStringList{"&Ano", "&Ne", QStringLiteral("Zrušit")}));
}

} // namespace
