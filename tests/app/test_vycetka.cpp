// The cash-count sheet: counting, the difference and its colour, Reset, the questions on
// "Tisk" and "Export", the tab order, the export compared with its golden file, bad input.
#include "hledani.h"
#include "hlavni_f.h"
#include "modalni.h"
#include "plny_disk.h"
#include "strazce_jazyka.h"
#include "zaznam_rozhrani.h"
#include "docasna_slozka.h"
#include "soubory.h"
#include "vycetka_f.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <fstream>
#include <limits>

using testpodpora::Najdi;

namespace {

using testpodpora::U;

// Face values in the order the sheet lists them; object names such as "SE_5000" and
// "Ed_Castka_5000" are built from these strings, so they must match the widget names exactly.
const char *const Hodnoty[] = {"5000", "2000", "1000", "500", "200", "100",
                               "50",   "20",   "10",   "5",   "2",   "1"};

// Fixed date passed to every sheet, so the date field's text and Datum() can be compared with
// known values.
const funkce::TDatum Den = std::chrono::year{2026} / 3 / 5;

// Expected colour of the difference label when the difference is zero; Cervena is the colour
// expected for any other difference.
const QColor Zelena(0, 128, 0);
const QColor Cervena(255, 0, 0);

// Fixture that finds the sheet's widgets by object name and reads or drives them; the tests fill
// the Odpovedi and Soubory lists of rozhrani before acting and check its Zpravy and
// SouboroveDialogy lists afterwards.
class Vycetka : public ::testing::Test {
protected:
    // The count spin box for a face value, named "SE_" followed by the value.
    QSpinBox *Pocet(const QWidget &okno, const char *hodnota) const
    {
        return Najdi<QSpinBox>(okno, ("SE_" + std::string(hodnota)).c_str());
    }
    // Text of the amount field for a face value, which is the count times the value: 3 × 5000
    // shows "15000".
    QString Castka(const QWidget &okno, const char *hodnota) const
    {
        return Najdi<QLineEdit>(okno, ("Ed_Castka_" + std::string(hodnota)).c_str())->text();
    }
    QString Text(const QWidget &okno, const char *nazev) const
    {
        return Najdi<QLabel>(okno, nazev)->text();
    }
    // The colour is read from the label's palette, WindowText role, so these checks pass only if
    // the sheet sets the colour there.
    QColor BarvaRozdilu(const QWidget &okno) const
    {
        return Najdi<QLabel>(okno, "La_Rozdil")->palette().color(QPalette::WindowText);
    }
    // A real mouse click, so the button's clicked signal runs as it would for a user.
    void Klikni(const QWidget &okno, const char *tlacitko) const
    {
        QTest::mouseClick(Najdi<QPushButton>(okno, tlacitko), Qt::LeftButton);
    }
    // 3 × 5000, 1 × 200 and 7 × 1, typed over the selected zeros.
    void Spocitej(const QWidget &okno) const
    {
        // 3 × 5000 + 1 × 200 + 7 × 1 = 15000 + 200 + 7 = 15207, the carry-over several tests use
        // to get a zero difference.
        for (const auto &[hodnota, pocet] :
             {std::pair{"5000", "3"}, std::pair{"200", "1"}, std::pair{"1", "7"}}) {
            QSpinBox *s = Pocet(okno, hodnota);
            // Without the selection the typed digits would go in beside the 0 instead of replacing
            // it.
            s->selectAll();
            QTest::keyClicks(s, pocet);
        }
    }

    // The main window's command writes what the sheet exports, the built program's folder
    // being the program's.
    static void Propoj(Tvycetka &okno)
    {
        // Without this connection the sheet's export request reaches no writer, which is why every
        // export test calls Propoj.
        QObject::connect(&okno, &Tvycetka::ExportPozadovan, &okno,
                         [](const vycetka::TVycetka &vycetka, const std::string &mena) {
                             // The folder is passed with a trailing slash.
                             Thlavni::ExportVycetky(BREVANTALUX_PROGRAM_DIR "/", vycetka, mena);
                         });
    }

    // gtest builds a new fixture for each test, so queued answers and recorded messages never
    // carry over between tests.
    testpodpora::TZaznamRozhrani rozhrani;
};

// At opening every count is 0, with step 1 and the full 32-bit range, so negative counts are
// allowed. The difference equals the carry-over (1234) and is red; with a carry-over of 0 it is 0
// and green.
TEST_F(Vycetka, OtevreniVseNulaRozdilJePrenos)
{
    // The date reads in the locale's order and separators.
    const testpodpora::TStrazJazyka cesky{QLocale(QLocale::Czech, QLocale::Czechia)};
    Tvycetka okno("CZK", 1234, Den);
    for (const char *h : Hodnoty) {
        QSpinBox *s = Pocet(okno, h);
        EXPECT_EQ(s->value(), 0) << h;
        EXPECT_EQ(s->singleStep(), 1) << h;
        EXPECT_EQ(s->minimum(), std::numeric_limits<std::int32_t>::min()) << h;
        EXPECT_EQ(s->maximum(), std::numeric_limits<std::int32_t>::max()) << h;
        EXPECT_EQ(Castka(okno, h), U("0")) << h;
    }
    EXPECT_EQ(Text(okno, "La_Soucet"), U("0"));
    EXPECT_EQ(Text(okno, "La_CastkaPrenos"), U("1234"));
    EXPECT_EQ(Text(okno, "La_Rozdil"), U("1234"));
    EXPECT_EQ(BarvaRozdilu(okno), Cervena);
    EXPECT_EQ(Text(okno, "La_Mena"), U("CZK"));
    EXPECT_EQ(Najdi<QDateEdit>(okno, "Da_Datum")->text(), U("05.03.2026"));
    EXPECT_EQ(okno.Datum(), Den);
    EXPECT_EQ(Text(okno, "La_PopiskaCastka"), U("Částka (přenos z pokl. knihy):"));
    EXPECT_EQ(Text(okno, "La_BankovniUcet"), U("Bankovní účet"));
    // Banknote labels group thousands ("5 000"), while amounts and sums are shown without
    // grouping.
    EXPECT_EQ(Text(okno, "La_Bankovka_5000"), U("5 000"));

    Tvycetka nula("CZK", 0, Den);
    EXPECT_EQ(Text(nula, "La_Rozdil"), U("0"));
    EXPECT_EQ(BarvaRozdilu(nula), Zelena);
}

TEST_F(Vycetka, PrikladDavaSoucet15207)
{
    Tvycetka okno("CZK", 15207, Den);
    Spocitej(okno);
    EXPECT_EQ(Castka(okno, "5000"), U("15000"));
    EXPECT_EQ(Castka(okno, "200"), U("200"));
    EXPECT_EQ(Castka(okno, "1"), U("7"));
    EXPECT_EQ(Castka(okno, "2000"), U("0"));
    EXPECT_EQ(Text(okno, "La_Soucet"), U("15207"));
    EXPECT_EQ(Text(okno, "La_Rozdil"), U("0"));
    EXPECT_EQ(BarvaRozdilu(okno), Zelena);

    // The 1 count goes from 7 to 6, so the sum is 15206 and the difference is 15207 − 15206 = 1,
    // shown in red.
    Pocet(okno, "1")->stepDown();
    EXPECT_EQ(Text(okno, "La_Rozdil"), U("1"));
    EXPECT_EQ(BarvaRozdilu(okno), Cervena);
}

TEST_F(Vycetka, ZapornyPrenosAZaporneHodnoty)
{
    // The difference is the carry-over minus the sum. Here −10 − 0 = −10; then a count of −2 × 5
    // gives a sum of −10 and a difference of −10 − (−10) = 0.
    Tvycetka okno("CZK", -10, Den);
    EXPECT_EQ(Text(okno, "La_Rozdil"), U("-10"));
    Pocet(okno, "5")->setValue(-2);
    EXPECT_EQ(Castka(okno, "5"), U("-10"));
    EXPECT_EQ(Text(okno, "La_Soucet"), U("-10"));
    EXPECT_EQ(Text(okno, "La_Rozdil"), U("0"));
}

// 2147483647 × 5000 = 10737418235000 and × 2000 = 4294967294000, both beyond 32 bits; their sum,
// the difference 0 − sum and Soucet() all show 64-bit arithmetic.
TEST_F(Vycetka, PoctyPretekajici32BituSePocitajiV64Bitech)
{
    Tvycetka okno("CZK", 0, Den);
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    Pocet(okno, "5000")->setValue(max);
    Pocet(okno, "2000")->setValue(max);
    EXPECT_EQ(Castka(okno, "5000"), U("10737418235000"));
    EXPECT_EQ(Castka(okno, "2000"), U("4294967294000"));
    EXPECT_EQ(Text(okno, "La_Soucet"), U("15032385529000"));
    EXPECT_EQ(Text(okno, "La_Rozdil"), U("-15032385529000"));
    EXPECT_EQ(okno.Vycetka().Soucet(), 15032385529000LL);

    // A typed count beyond the 32-bit range is not taken.
    QSpinBox *s = Pocet(okno, "1");
    // Eleven digits exceed the int32 maximum; the check only requires that the value stays within
    // range, not which value remains.
    s->selectAll();
    QTest::keyClicks(s, "99999999999");
    EXPECT_LE(std::int64_t(s->value()), std::int64_t(max));
}

// Reset clears the counts and amounts but keeps the carry-over, so the difference returns to 15207
// and to red.
TEST_F(Vycetka, ResetVraciStavJakoPriOtevreni)
{
    Tvycetka okno("CZK", 15207, Den);
    Spocitej(okno);
    ASSERT_EQ(BarvaRozdilu(okno), Zelena);
    Klikni(okno, "Tl_Reset");
    for (const char *h : Hodnoty) {
        EXPECT_EQ(Pocet(okno, h)->value(), 0) << h;
        EXPECT_EQ(Castka(okno, h), U("0")) << h;
    }
    EXPECT_EQ(Text(okno, "La_Soucet"), U("0"));
    EXPECT_EQ(Text(okno, "La_Rozdil"), U("15207"));
    EXPECT_EQ(BarvaRozdilu(okno), Cervena);
}

// The tab chain starts at the 5000 count, runs through all twelve counts, then Tisk and Storno,
// and wraps to 5000, so 14 Tab presses visit 15 widgets. Focus entering a count selects its text:
// "0" at opening and the preset "25" on the first Tab.
TEST_F(Vycetka, PoradiTabulatoruAOznaceniTextu)
{
    Tvycetka okno("CZK", 0, Den);
    Pocet(okno, "2000")->setValue(25);
    QString oznacenoPriOtevreni;
    QStringList poradi;
    QString oznacenoTabulatorem;
    // The focus and the selection settle once pending events are handled.
    const auto oznaceno = [&](QWidget &dialog, const char *hodnota) {
        QSpinBox *pole = Pocet(dialog, hodnota);
        QLineEdit *e = pole->findChild<QLineEdit *>();
        EXPECT_TRUE(QTest::qWaitFor([pole, e] {
            return QApplication::focusWidget() == pole && e->hasSelectedText();
        })) << hodnota;
        return e->selectedText();
    };
    // The lambda works on the open dialog while exec() blocks and ends with reject(), so that
    // exec() returns.
    testpodpora::TObsluhaModalu obsluha("Tvycetka", [&](QWidget *dialog) {
        oznacenoPriOtevreni = oznaceno(*dialog, "5000");
        poradi << QApplication::focusWidget()->objectName();
        for (int i = 0; i < 14; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            poradi << QApplication::focusWidget()->objectName();
            // Only after the first Tab, when focus is on the 2000 count holding 25.
            if (i == 0)
                oznacenoTabulatorem = oznaceno(*dialog, "2000");
        }
        static_cast<QDialog *>(dialog)->reject();
    });
    okno.exec();
    ASSERT_TRUE(obsluha.Provedeno());
    QStringList ocekavane;
    for (const char *h : Hodnoty)
        ocekavane << QStringLiteral("SE_") + QLatin1String(h);
    ocekavane << QStringLiteral("Tl_Tisk") << QStringLiteral("Tl_Storno")
              << QStringLiteral("SE_5000");
    EXPECT_EQ(poradi, ocekavane);
    EXPECT_EQ(oznacenoPriOtevreni, U("0"));
    EXPECT_EQ(oznacenoTabulatorem, U("25"));
}

// The bank-account field keeps at most 21 characters: of the 25 typed, the first 21 remain.
// NastavText stores shorter text unchanged.
TEST_F(Vycetka, PoleTextuMaNejvyse21Znaku)
{
    Tvycetka okno("CZK", 0, Den);
    QLineEdit *e = Najdi<QLineEdit>(okno, "Ed_BankaUcet");
    QTest::keyClicks(e, "1234567890123456789012345");
    EXPECT_EQ(okno.Text(), "123456789012345678901");
    okno.NastavText("Jana");
    EXPECT_EQ(okno.Text(), "Jana");
    for (const char *h : Hodnoty) {
        QLineEdit *c = Najdi<QLineEdit>(okno, ("Ed_Castka_" + std::string(h)).c_str());
        EXPECT_TRUE(c->isReadOnly()) << h;
        // Read-only amount fields outside the Tab chain are why the expected tab order holds only
        // the counts and the two buttons.
        EXPECT_FALSE(c->focusPolicy() & Qt::TabFocus) << h;
    }
}

// ---------------------------------------------------------------------------------------------
// Closing

struct TZavreni {
    // Used as the test-name suffix and by PrintTo.
    const char *nazev;
    std::int64_t prenos;
    QMessageBox::StandardButton odpoved;   // NoButton: the sheet closes without a question
    // The value that exec() is expected to return.
    int vysledek;
};

// Test names show the case by its name, not as a byte dump.
void PrintTo(const TZavreni &p, std::ostream *os) { *os << p.nazev; }

class ZavreniVycetky : public Vycetka, public ::testing::WithParamInterface<TZavreni> {};

// Tisk with a difference asks a Yes/No question whose default is No; without a difference the
// sheet closes without a question. Carry-over 15000 against a sum of 15207 gives a difference.
TEST_P(ZavreniVycetky, TiskSRozdilemSePta)
{
    const TZavreni &p = GetParam();
    // The queued answer to the question; in the bezRozdilu case it goes unused and Zpravy must
    // stay empty.
    rozhrani.Odpovedi = {p.odpoved};
    Tvycetka okno("CZK", p.prenos, Den);
    testpodpora::TObsluhaModalu obsluha("Tvycetka", [&](QWidget *dialog) {
        Spocitej(*dialog);
        Klikni(*dialog, "Tl_Tisk");
    });
    EXPECT_EQ(okno.exec(), p.vysledek);
    EXPECT_TRUE(obsluha.Provedeno());
    if (p.odpoved == QMessageBox::NoButton) {
        EXPECT_TRUE(rozhrani.Zpravy.empty());
        return;
    }
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    const rozhrani::TZprava &z = rozhrani.Zpravy[0];
    EXPECT_EQ(z.Titulek, U("Pozor"));
    EXPECT_EQ(z.Text, U("Součet kolonek výčetky neodpovídá přenesené částce. Chcete přesto "
                        "nastavení potvrdit a pokračovat?"));
    EXPECT_EQ(z.Ikona, QMessageBox::Question);
    EXPECT_EQ(z.Tlacitka, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(z.Vychozi, QMessageBox::No);
}

// The last argument names each case by nazev, so the tests appear as …/bezRozdilu and …/rozdilAno.
INSTANTIATE_TEST_SUITE_P(
    Vycetka, ZavreniVycetky,
    ::testing::Values(TZavreni{"bezRozdilu", 15207, QMessageBox::NoButton, QDialog::Accepted},
                      TZavreni{"rozdilAno", 15000, QMessageBox::Yes, QDialog::Accepted}),
    [](const auto &i) { return std::string(i.param.nazev); });

// Answering No keeps the dialog visible with its counts; Pocty[0] holds 3, the count typed for
// 5000. Storno then closes without a second question, so exactly one message is recorded.
TEST_F(Vycetka, OdpovedNeNechaListOtevrenyBezeZmeny)
{
    rozhrani.Odpovedi = {QMessageBox::No};
    Tvycetka okno("CZK", 100, Den);
    bool otevreno = false;
    QString soucet;
    testpodpora::TObsluhaModalu obsluha("Tvycetka", [&](QWidget *dialog) {
        Spocitej(*dialog);
        Klikni(*dialog, "Tl_Tisk");
        otevreno = dialog->isVisible();
        soucet = Text(*dialog, "La_Soucet");
        Klikni(*dialog, "Tl_Storno");
    });
    EXPECT_EQ(okno.exec(), QDialog::Rejected);
    EXPECT_TRUE(obsluha.Provedeno());
    EXPECT_TRUE(otevreno);
    EXPECT_EQ(soucet, U("15207"));
    EXPECT_EQ(okno.Vycetka().Pocty[0], 3);
    EXPECT_EQ(rozhrani.Zpravy.size(), 1u);
}

// Return in a count field accepts the sheet when there is no difference. Storno, Escape and
// close() reject it without a question even with a difference of 500.
TEST_F(Vycetka, EnterPotvrzujeEscAZavreniNeseNeptaji)
{
    {
        Tvycetka okno("CZK", 0, Den);
        testpodpora::TObsluhaModalu obsluha("Tvycetka", [&](QWidget *dialog) {
            QTest::keyClick(Pocet(*dialog, "5000"), Qt::Key_Return);
        });
        EXPECT_EQ(okno.exec(), QDialog::Accepted);
    }
    // zpusob picks the way of closing: 0 Storno, 1 Escape, 2 close().
    for (int zpusob = 0; zpusob < 3; ++zpusob) {
        Tvycetka okno("CZK", 500, Den);
        testpodpora::TObsluhaModalu obsluha("Tvycetka", [&](QWidget *dialog) {
            if (zpusob == 0)
                Klikni(*dialog, "Tl_Storno");
            else if (zpusob == 1)
                QTest::keyClick(Pocet(*dialog, "5000"), Qt::Key_Escape);
            else
                dialog->close();
        });
        EXPECT_EQ(okno.exec(), QDialog::Rejected) << zpusob;
        EXPECT_TRUE(obsluha.Provedeno()) << zpusob;
    }
    EXPECT_TRUE(rozhrani.Zpravy.empty());
}

// ---------------------------------------------------------------------------------------------
// Export

TEST_F(Vycetka, ExportShodnySeVzorem)
{
    testpodpora::TDocasnaSlozka slozka;
    // A name without ".xml"; the file must be written under exactly this name.
    const std::string soubor = slozka.Soubor("Vycetka");
    // The name the save dialog hands back.
    rozhrani.Soubory = {QString::fromStdString(soubor)};
    Tvycetka okno("CZK", 15207, Den);
    Propoj(okno);
    Spocitej(okno);
    Klikni(okno, "Tl_Export");

    EXPECT_TRUE(rozhrani.Zpravy.empty());
    ASSERT_EQ(rozhrani.SouboroveDialogy.size(), 1u);
    const rozhrani::TSouborovyDialog &d = rozhrani.SouboroveDialogy[0];
    EXPECT_EQ(d.Titulek, U("Uložit do souboru ..."));
    // The suggested name "Vycetka.xml" arrives as the dialog's directory argument.
    EXPECT_EQ(d.Adresar, U("Vycetka.xml"));
    EXPECT_EQ(d.Filtr, U("Dokument XML (*.xml)"));

    // The name is used as typed, without an extension added.
    const auto radky = testpodpora::RadkyCrLf(testpodpora::ObsahSouboru(soubor));
    const auto vzor = testpodpora::RadkyCrLf(testpodpora::ObsahSouboru(VYCETKA_DATA "/Vycetka.xml"));
    // Comparing line by line reports the first differing line number; the whole-content comparison
    // after it also covers bytes the line split may not show.
    ASSERT_EQ(radky.size(), 94u);
    ASSERT_EQ(radky.size(), vzor.size());
    for (std::size_t i = 0; i < radky.size(); ++i)
        EXPECT_EQ(radky[i], vzor[i]) << "řádek " << i + 1;
    EXPECT_EQ(testpodpora::ObsahSouboru(soubor), testpodpora::ObsahSouboru(VYCETKA_DATA "/Vycetka.xml"));
    // Exporting leaves the sheet's counts and sum unchanged.
    EXPECT_EQ(Text(okno, "La_Soucet"), U("15207"));
}

TEST_F(Vycetka, ExportSRozdilemSePta)
{
    testpodpora::TDocasnaSlozka slozka;
    const std::string soubor = slozka.Soubor("Vycetka.xml");
    rozhrani.Odpovedi = {QMessageBox::No, QMessageBox::Yes};
    rozhrani.Soubory = {QString::fromStdString(soubor)};
    Tvycetka okno("A&B", 1, Den);
    Propoj(okno);

    Klikni(okno, "Tl_Export");
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Titulek, U("Pozor"));
    EXPECT_EQ(rozhrani.Zpravy[0].Text, U("Součet kolonek výčetky neodpovídá přenesené částce. "
                                          "Chcete přesto dokončit export?"));
    EXPECT_EQ(rozhrani.Zpravy[0].Vychozi, QMessageBox::No);
    EXPECT_TRUE(rozhrani.SouboroveDialogy.empty());
    EXPECT_FALSE(std::filesystem::exists(soubor));

    Klikni(okno, "Tl_Export");
    EXPECT_EQ(rozhrani.Zpravy.size(), 2u);
    const auto radky = testpodpora::RadkyCrLf(testpodpora::ObsahSouboru(soubor));
    ASSERT_EQ(radky.size(), 94u);
    EXPECT_EQ(radky[7], "    <Mena>A&amp;B</Mena>");
    EXPECT_EQ(radky[91], "    <Mena>A&amp;B</Mena>");
}

// With no file name queued, the save dialog yields none: no file is written and no message is
// shown.
TEST_F(Vycetka, ZrusenyDialogNezapiseNic)
{
    testpodpora::TDocasnaSlozka slozka;
    Tvycetka okno("CZK", 0, Den);
    Propoj(okno);
    Klikni(okno, "Tl_Export");
    EXPECT_EQ(rozhrani.SouboroveDialogy.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(slozka.Cesta()));
    EXPECT_TRUE(rozhrani.Zpravy.empty());
}

// The TPlnyDisk object lives only for the click. The old export must stay whole, and a Critical
// message must name the path.
TEST_F(Vycetka, PlnyDiskNechaStaryExportCelyAUkazeChybu)
{
    testpodpora::TDocasnaSlozka slozka;
    const std::string soubor = slozka.Soubor("Vycetka.xml");
    // The old content is written first, so the test can show that a failed write neither truncates
    // nor replaces it.
    std::ofstream(soubor, std::ios::binary) << "starý export";
    rozhrani.Soubory = {QString::fromStdString(soubor)};
    Tvycetka okno("CZK", 15207, Den);
    Propoj(okno);
    Spocitej(okno);
    {
        testpodpora::TPlnyDisk disk(1024);
        Klikni(okno, "Tl_Export");
    }
    EXPECT_EQ(testpodpora::ObsahSouboru(soubor), "starý export");
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Critical);
    EXPECT_TRUE(rozhrani.Zpravy[0].Text.contains(QString::fromStdString(soubor)));
}

// The subfolder "chybi" is never created, so the write fails. A Critical message names the path,
// while the sheet stays open and is still accepted by Tisk, since the difference is 0.
TEST_F(Vycetka, ExportDoNezapisovatelneSlozkyUkazeChybuListZustane)
{
    testpodpora::TDocasnaSlozka slozka;
    rozhrani.Soubory = {QString::fromStdString(slozka.Soubor("chybi/Vycetka.xml"))};
    Tvycetka okno("CZK", 15207, Den);
    Propoj(okno);
    bool otevreno = false;
    testpodpora::TObsluhaModalu obsluha("Tvycetka", [&](QWidget *dialog) {
        Spocitej(*dialog);
        Klikni(*dialog, "Tl_Export");
        otevreno = dialog->isVisible();
        Klikni(*dialog, "Tl_Tisk");
    });
    EXPECT_EQ(okno.exec(), QDialog::Accepted);
    EXPECT_TRUE(obsluha.Provedeno());
    EXPECT_TRUE(otevreno);
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Critical);
    EXPECT_TRUE(rozhrani.Zpravy[0].Text.contains(QStringLiteral("chybi/Vycetka.xml")));
    // A failed export keeps the counts, so the sum is still 15207.
    EXPECT_EQ(okno.Vycetka().Soucet(), 15207);
}

} // namespace
