// The application object: Qt's own buttons speak Czech; the format settings come from the locale.
#include "aplikace.h"
#include "modalni.h"
#include "strazce.h"

#include "common/qt/obrazky.h"
#include "common/qt/zpravy.h"
#include "platform/format.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

TEST(Aplikace, TlacitkaQtMluviCesky)
{
    QStringList texty;
    testpodpora::TObsluhaModalu obsluha("QMessageBox", [&](QWidget *okno) {
        auto *box = static_cast<QMessageBox *>(okno);
        QAbstractButton *b = nullptr;
        for (auto tlacitko : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}) {
            b = box->button(tlacitko);
            ASSERT_NE(b, nullptr) << tlacitko;
            texty << b->text();
        }
        b->click();   // Cancel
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

// A date takes the month's name as the locale writes it in a date, a month on its own its
// standalone name; the separators are the locale's.
TEST(Aplikace, FormatZProstrediPiseDatumJakoJazyk)
{
    const testpodpora::TStrazFormatu straz;
    const platform::TDatumCas den(std::chrono::year{2026} / 5 / 17);
    aplikace::NastavFormatZProstredi(QLocale(QLocale::Czech, QLocale::Czechia));
    EXPECT_EQ(platform::FormatDateTime("d. mmmm yyyy", den), "17. května 2026");
    EXPECT_EQ(platform::FormatDateTime("mmmm yyyy", den), "květen 2026");
    EXPECT_EQ(platform::FormatFloat("#,##0.00", 1234.5), "1\u00A0234,50");
    aplikace::NastavFormatZProstredi(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(platform::FormatDateTime("d. mmmm yyyy", den), "17. May 2026");
    EXPECT_EQ(platform::FormatFloat("#,##0.00", 1234.5), "1,234.50");
}

} // namespace
