// The application object: Qt's own buttons speak Czech.
#include "modalni.h"

#include "common/qt/obrazky.h"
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

// The two print modes' pictures, which the print commands take from here.
TEST(Aplikace, ObrazkyRezimuTisku)
{
    EXPECT_EQ(obrazky::ObrazekRezimuTisku(0).name(), "document-print-preview");
    EXPECT_EQ(obrazky::ObrazekRezimuTisku(3).name(), "document-properties");
    EXPECT_EQ(obrazky::NahledTisku().name(), "document-print-preview");
    EXPECT_EQ(obrazky::NavrhTisku().name(), "document-properties");
    EXPECT_FALSE(obrazky::NavrhTisku().pixmap(22).isNull());
    EXPECT_TRUE(obrazky::ZTematu({"brevanta-neexistuje"}).isNull());
}

} // namespace
