/*
 * Tests the number dialogs, the item picker, the about box and the helper that selects an edit's
 * whole text when it gets the focus. Each dialog test first creates a TObsluhaModalu for the
 * dialog's object name, with an action that finds widgets by name through Najdi, records what it
 * sees and then closes the window in one of the TZavreni ways. Only then does the test call the
 * blocking dialog function, so the action runs while that call waits. After the call returns, the
 * test checks the result, the out-parameter and Provedeno. A TZaznamRozhrani in scope records the
 * messages (Zpravy) and opened addresses (Adresy) that the tests count. The layout tests pin exact
 * pixel geometry, so any change to a dialog's layout must update them.
 */
#include "hledani.h"
#include "modalni.h"
#include "strazce_jazyka.h"
#include "zaznam_rozhrani.h"

#include "common/qt/dialogy.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEnterEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <ostream>

using namespace dialogy;
using testpodpora::Najdi;
using testpodpora::TObsluhaModalu;
using testpodpora::TZaznamRozhrani;

namespace {

// Ways of closing an input dialog.
enum class TZavreni { Ok, Enter, Storno, Esc, ZaviraciTlacitko };

// Closes the dialog in the chosen way. Enter goes to the focused widget when there is one, so the
// key takes the path a user's press would, and falls back to the window otherwise.
// ZaviraciTlacitko calls close(), as the title bar's close button does.
void Zavri(QWidget *okno, TZavreni jak)
{
    switch (jak) {
    case TZavreni::Ok:
        Najdi<QPushButton>(*okno, "Tl_Ok")->click();
        break;
    case TZavreni::Enter:
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : okno, Qt::Key_Return);
        break;
    case TZavreni::Storno:
        Najdi<QPushButton>(*okno, "Tl_Storno")->click();
        break;
    case TZavreni::Esc:
        QTest::keyClick(okno, Qt::Key_Escape);
        break;
    case TZavreni::ZaviraciTlacitko:
        okno->close();
        break;
    }
}

// Selects the whole text of the spin box's inner line edit before typing, so the new text replaces
// the old value instead of being inserted next to it. It relies on the spin box having a QLineEdit
// child.
void NastavText(QAbstractSpinBox *edit, const QString &text)
{
    auto *radek = edit->findChild<QLineEdit *>();
    radek->selectAll();
    QTest::keyClicks(radek, text);
}

// Every value is captured inside the action because the window no longer exists once
// ZadejCeleCislo returns. With an empty title and label text, the title becomes the application's
// name and the label is built from the range: 1 and 12 give "Zadejte číslo v rozsahu od 1 do 12".
TEST(ZadejCeleCislo, RozvrzeniPopiskaATitulek)
{
    QString titulek, popis;
    QRect geoPopis, geoEdit, geoPanel, geoOk, geoStorno;
    QSize velikost;
    Qt::Alignment zarovnani;
    bool pevna = false, vychozi = false;
    TObsluhaModalu o("ZadejCislo", [&](QWidget *w) {
        titulek = w->windowTitle();
        velikost = w->size();
        pevna = w->minimumSize() == w->maximumSize();
        auto *l = Najdi<QLabel>(*w, "La_Popiska");
        popis = l->text();
        geoPopis = l->geometry();
        auto *e = Najdi<QSpinBox>(*w, "Ed_Cislo");
        geoEdit = e->geometry();
        zarovnani = e->alignment();
        geoPanel = Najdi<QFrame>(*w, "SpodniPanel")->geometry();
        auto *ok = Najdi<QPushButton>(*w, "Tl_Ok");
        geoOk = ok->geometry();
        vychozi = ok->isDefault();
        EXPECT_EQ(ok->text(), QStringLiteral("Ok"));
        EXPECT_EQ(ok->parentWidget()->objectName(), QStringLiteral("SpodniPanel"));
        auto *storno = Najdi<QPushButton>(*w, "Tl_Storno");
        geoStorno = storno->geometry();
        EXPECT_EQ(storno->text(), QStringLiteral("Storno"));
        // Storno makes the call return false, which is checked right after the call.
        Zavri(w, TZavreni::Storno);
    });
    std::int32_t hodnota = 5;
    EXPECT_FALSE(ZadejCeleCislo(hodnota, 1, 12, {}, {}));
    // If the action never ran, every captured value is still default-constructed, so the test
    // stops here instead of reporting misleading mismatches.
    ASSERT_TRUE(o.Provedeno());
    EXPECT_EQ(titulek, QStringLiteral("test_common_qt"));
    EXPECT_EQ(popis, QStringLiteral("Zadejte číslo v rozsahu od 1 do 12"));
    EXPECT_EQ(velikost, QSize(220, 169));
    EXPECT_TRUE(pevna);
    EXPECT_EQ(geoPopis, QRect(8, 8, 201, 33));
    EXPECT_EQ(geoEdit.topLeft(), QPoint(56, 56));
    EXPECT_EQ(geoEdit.width(), 104);
    EXPECT_TRUE(zarovnani & Qt::AlignHCenter);
    // The bottom panel is 41 pixels high and ends at the window's bottom edge: 169 - 41 = 128 is
    // its top.
    EXPECT_EQ(geoPanel, QRect(0, 169 - 41, 220, 41));
    EXPECT_EQ(geoOk.topLeft(), QPoint(32, 8));
    EXPECT_EQ(geoStorno.topLeft(), QPoint(120, 8));
    EXPECT_TRUE(vychozi);
}

TEST(ZadejCeleCislo, OkAEnterVratiCislo)
{
    // Each pass builds its own TObsluhaModalu, because one handler serves one dialog.
    for (auto jak : {TZavreni::Ok, TZavreni::Enter}) {
        TObsluhaModalu o("ZadejCislo", [&](QWidget *w) {
            NastavText(Najdi<QSpinBox>(*w, "Ed_Cislo"), "7");
            Zavri(w, jak);
        });
        std::int32_t hodnota = 3;
        EXPECT_TRUE(ZadejCeleCislo(hodnota, 1, 12, "Přechod na stránku", "Zadejte stránku"));
        ASSERT_TRUE(o.Provedeno());
        EXPECT_EQ(hodnota, 7);
    }
}

// The start value 2026 lies inside 2016 … 2027 and must be shown unchanged. The action first tries
// 99, which is refused while the dialog stays open, and then 2020.
TEST(ZadejCeleCislo, PredvolenaHodnotaVRozsahu)
{
    TZaznamRozhrani rozhrani;
    std::int32_t zobrazeno = 0;
    TObsluhaModalu o("ZadejCislo", [&](QWidget *w) {
        zobrazeno = Najdi<QSpinBox>(*w, "Ed_Cislo")->value();
        NastavText(Najdi<QSpinBox>(*w, "Ed_Cislo"), "99");
        Zavri(w, TZavreni::Ok);
        // A number outside the range is refused; the dialog waits for one within it.
        NastavText(Najdi<QSpinBox>(*w, "Ed_Cislo"), "2020");
        Zavri(w, TZavreni::Ok);
    });
    std::int32_t rok = 2026;
    EXPECT_TRUE(ZadejCeleCislo(rok, 2016, 2027, "Nové období", "Zadejte rok pro nové období"));
    ASSERT_TRUE(o.Provedeno());
    EXPECT_EQ(zobrazeno, 2026);
    EXPECT_GE(rok, 2016);
    EXPECT_LE(rok, 2027);
}

// A typed number outside Min … Max stays as typed; Ok and Enter then say the range and leave
// the dialog open, and nothing is returned.
TEST(ZadejCeleCislo, MimoRozsahZustaneOtevreny)
{
    // Each case pairs text with a closing key; "-5" checks a negative number far below 2016.
    struct {
        const char *nazev;
        const char *text;
        TZavreni jak;
    } const pripady[] = {
        {"NadRozsahemOk", "2030", TZavreni::Ok},
        {"NadRozsahemEnter", "2030", TZavreni::Enter},
        {"PodRozsahem", "99", TZavreni::Ok},
        {"Zaporne", "-5", TZavreni::Enter},
    };
    // Each case gets a fresh TZaznamRozhrani, so exactly one message is expected: the range
    // message from the refused close. The later Storno adds none.
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        TZaznamRozhrani rozhrani;
        QString zobrazeno;
        bool otevreny = false;
        TObsluhaModalu o("ZadejCislo", [&](QWidget *w) {
            auto *e = Najdi<QSpinBox>(*w, "Ed_Cislo");
            NastavText(e, QString::fromLatin1(p.text));
            zobrazeno = e->findChild<QLineEdit *>()->text();
            Zavri(w, p.jak);
            // Reading visibility right after the refused close shows that the dialog stayed open.
            // Storno then ends it, so the call returns false and rok keeps 2026.
            otevreny = w->isVisible();
            Zavri(w, TZavreni::Storno);
        });
        std::int32_t rok = 2026;
        EXPECT_FALSE(ZadejCeleCislo(rok, 2016, 2027, "Nové období", "Zadejte rok pro nové období"));
        ASSERT_TRUE(o.Provedeno());
        // The shown text equals the typed text, so the edit did not clamp 2030 down to 2027, for
        // example.
        EXPECT_EQ(zobrazeno, QString::fromLatin1(p.text));
        EXPECT_TRUE(otevreny);
        EXPECT_EQ(rok, 2026);
        ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
        EXPECT_EQ(rozhrani.Zpravy[0].Text, QStringLiteral("Zadejte číslo v rozsahu od 2016 do 2027"));
    }
}

// For the decimal dialog, "12345678" is one digit too long for 9999999 and "-5" lies below 0. Esc
// ends the dialog after the refusal.
TEST(ZadejCislo, MimoRozsahZustaneOtevreny)
{
    for (const char *text : {"12345678", "-5"}) {
        SCOPED_TRACE(text);
        TZaznamRozhrani rozhrani;
        QString zobrazeno;
        bool otevreny = false;
        TObsluhaModalu o("ZadejCislo", [&](QWidget *w) {
            auto *e = Najdi<QDoubleSpinBox>(*w, "Ed_Cislo");
            NastavText(e, QString::fromLatin1(text));
            zobrazeno = e->findChild<QLineEdit *>()->text();
            Zavri(w, TZavreni::Ok);
            otevreny = w->isVisible();
            Zavri(w, TZavreni::Esc);
        });
        double hodnota = 10;
        EXPECT_FALSE(ZadejCislo(hodnota, 0, 9999999, "Počáteční stav", {}));
        ASSERT_TRUE(o.Provedeno());
        EXPECT_EQ(zobrazeno, QString::fromLatin1(text));
        EXPECT_TRUE(otevreny);
        EXPECT_EQ(hodnota, 10);
        ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
        EXPECT_EQ(rozhrani.Zpravy[0].Text, QStringLiteral("Zadejte číslo v rozsahu od 0 do 9999999"));
    }
}

TEST(ZadejCeleCislo, StornoEscAZavreniNechajiHodnotu)
{
    // Although 9 was typed, all three ways of cancelling leave hodnota at 4.
    for (auto jak : {TZavreni::Storno, TZavreni::Esc, TZavreni::ZaviraciTlacitko}) {
        TObsluhaModalu o("ZadejCislo", [&](QWidget *w) {
            NastavText(Najdi<QSpinBox>(*w, "Ed_Cislo"), "9");
            Zavri(w, jak);
        });
        std::int32_t hodnota = 4;
        EXPECT_FALSE(ZadejCeleCislo(hodnota, 1, 12, "Skok", {}));
        ASSERT_TRUE(o.Provedeno());
        EXPECT_EQ(hodnota, 4);
    }
}

// Typing into the edit that has the focus when the dialog opens replaces the value shown.
TEST(ZadejCeleCislo, PsaniNahradiHodnotu)
{
    // The selected text "5" shows that the whole value is selected when the dialog opens. Typing
    // "3" without NastavText therefore gives 3 rather than 53 or 35.
    QString vybrano;
    TObsluhaModalu o("ZadejCislo", [&](QWidget *w) {
        auto *e = Najdi<QSpinBox>(*w, "Ed_Cislo");
        vybrano = e->findChild<QLineEdit *>()->selectedText();
        QTest::keyClicks(e, "3");
        QTest::keyClick(e, Qt::Key_Return);
    });
    std::int32_t hodnota = 5;
    EXPECT_TRUE(ZadejCeleCislo(hodnota, 1, 12, "Skok na stránku", {}));
    ASSERT_TRUE(o.Provedeno());
    EXPECT_EQ(vybrano, QStringLiteral("5"));
    EXPECT_EQ(hodnota, 3);
}

TEST(ZadejCislo, PsaniNahradiHodnotu)
{
    QString vybrano;
    TObsluhaModalu o("ZadejCislo", [&](QWidget *w) {
        auto *e = Najdi<QDoubleSpinBox>(*w, "Ed_Cislo");
        vybrano = e->findChild<QLineEdit *>()->selectedText();
        // The whole text is selected, not just part of it.
        EXPECT_EQ(vybrano, e->findChild<QLineEdit *>()->text());
        QTest::keyClicks(e, "250");
        QTest::keyClick(e, Qt::Key_Return);
    });
    double hodnota = 1234.5;
    EXPECT_TRUE(ZadejCislo(hodnota, 0, 9999999, {}, "Počáteční stav"));
    ASSERT_TRUE(o.Provedeno());
    // The shown text follows the locale's decimal separator, so it is parsed back to a number
    // before comparing.
    EXPECT_EQ(QLocale().toDouble(vybrano), 1234.5);
    EXPECT_DOUBLE_EQ(hodnota, 250);
}

// The opening balance is typed as people write amounts, whatever the locale.
TEST(ZadejCislo, CarkaITeckaAMezery)
{
    // The cases cover a decimal point, a decimal comma and a space between thousands. The text is
    // typed straight into the edit, which relies on the initial 0 being selected and so replaced.
    const struct {
        const char *text;
        double hodnota;
    } pripady[] = {{"4999.99", 4999.99}, {"4999,99", 4999.99}, {"1 000", 1000}, {"12,50", 12.5}};
    for (const auto &p : pripady) {
        TObsluhaModalu o("ZadejCislo", [&](QWidget *w) {
            auto *e = Najdi<QDoubleSpinBox>(*w, "Ed_Cislo");
            QTest::keyClicks(e, p.text);
            QTest::keyClick(e, Qt::Key_Return);
        });
        double hodnota = 0;
        EXPECT_TRUE(ZadejCislo(hodnota, 0, 9999999, {}, "Počáteční stav"));
        ASSERT_TRUE(o.Provedeno());
        EXPECT_DOUBLE_EQ(hodnota, p.hodnota) << p.text;
    }
}

// A stored value that the dialog could not take (above its range, more than two decimals) is
// shown as it is, not as the nearest number the edit takes; Ok and Enter refuse it with the
// range message until the user changes it, and Storno leaves it alone. The edit writes numbers
// as its locale does: with a decimal comma in Czech, with a point in the C locale.
TEST(ZadejCislo, UlozenaHodnotaMimoRozsahSeUkazeJakJe)
{
    // 3000000000 lies above 9999999, and 1.005 has three decimals while the edit shows two (see
    // PopiskaVObecnemFormatuSDesetinnouCarkou).
    const struct {
        const char *nazev;
        double hodnota;
        const char *text;   // with a decimal comma
    } pripady[] = {
        {"NadRozsahem", 3000000000, "3000000000,00"},
        {"TriDesetinnaMista", 1.005, "1,005"},
    };
    // Both locales run through TStrazJazyka for the inner loops, so the expected text must follow
    // the locale's decimal point.
    for (const QLocale &jazyk : {QLocale(QLocale::Czech), QLocale::c()}) {
        const testpodpora::TStrazJazyka straz(jazyk);
        for (const auto &p : pripady) {
            for (auto jak : {TZavreni::Ok, TZavreni::Enter}) {
                SCOPED_TRACE(std::string(p.nazev) + " " + jazyk.name().toStdString()
                             + (jak == TZavreni::Ok ? " Ok" : " Enter"));
                TZaznamRozhrani rozhrani;
                QString zobrazeno, poOdmitnuti;
                bool otevreny = false;
                TObsluhaModalu o("ZadejCislo", [&](QWidget *w) {
                    auto *e = Najdi<QDoubleSpinBox>(*w, "Ed_Cislo");
                    zobrazeno = e->findChild<QLineEdit *>()->text();
                    Zavri(w, jak);
                    otevreny = w->isVisible();
                    poOdmitnuti = e->findChild<QLineEdit *>()->text();
                    // The second close is refused too, so two range messages are expected: one per
                    // refused close. Only the first one's text is checked.
                    Zavri(w, jak);   // again: still refused
                    Zavri(w, TZavreni::Esc);
                });
                double hodnota = p.hodnota;
                EXPECT_FALSE(ZadejCislo(hodnota, 0, 9999999, "Počáteční stav",
                                        "Zadejte zůstatek z minulého období"));
                ASSERT_TRUE(o.Provedeno());
                // In the C locale "1,005" becomes "1.005"; in Czech it stays "1,005".
                const QString ocekavany =
                    QString::fromLatin1(p.text).replace(QLatin1Char(','), jazyk.decimalPoint());
                EXPECT_EQ(zobrazeno.toStdString(), ocekavany.toStdString());
                EXPECT_EQ(poOdmitnuti.toStdString(), ocekavany.toStdString());
                EXPECT_TRUE(otevreny);
                // Esc ends the dialog, so the stored value stays exactly as it was.
                EXPECT_EQ(hodnota, p.hodnota);
                ASSERT_EQ(rozhrani.Zpravy.size(), 2u);
                EXPECT_EQ(rozhrani.Zpravy[0].Text.toStdString(),
                          "Zadejte číslo v rozsahu od 0 do 9999999");
            }
        }
    }
}

// Changed by the user, a stored value that the dialog refused goes through.
TEST(ZadejCislo, UlozenaHodnotaMimoRozsahPoZmenePrijata)
{
    // Typing replaces the whole stored text, so Enter accepts "250,5" without a message, even
    // though the start value 3000000000 was out of range.
    TZaznamRozhrani rozhrani;
    TObsluhaModalu o("ZadejCislo", [&](QWidget *w) {
        auto *e = Najdi<QDoubleSpinBox>(*w, "Ed_Cislo");
        QTest::keyClicks(e, "250,5");
        QTest::keyClick(e, Qt::Key_Return);
    });
    double hodnota = 3000000000;
    EXPECT_TRUE(ZadejCislo(hodnota, 0, 9999999, "Počáteční stav", {}));
    ASSERT_TRUE(o.Provedeno());
    EXPECT_DOUBLE_EQ(hodnota, 250.5);
    EXPECT_TRUE(rozhrani.Zpravy.empty());
}

// How an edit gets the focus, and whether its text is then selected as a whole.
struct TZiskaniFokusu {
    const char *Nazev;
    Qt::FocusReason Duvod;
    bool Vybrano;
};

// Test names show the case by its name, not as a byte dump.
void PrintTo(const TZiskaniFokusu &p, std::ostream *os) { *os << p.Nazev; }

// A value-parameterized fixture with one instance per way of getting the focus.
class VyberTextPriVstupu : public ::testing::TestWithParam<TZiskaniFokusu> {};

TEST_P(VyberTextPriVstupu, EdityVyberouCelyText)
{
    // A plain QDialog holds one edit of each kind the helper handles, plus a button that takes the
    // focus away between checks.
    QDialog okno;
    auto *rozlozeni = new QVBoxLayout(&okno);
    auto *text = new QLineEdit(QStringLiteral("Obec Lhota"), &okno);
    auto *cele = new QSpinBox(&okno);
    cele->setRange(0, 100);
    cele->setValue(42);
    auto *desetinne = new QDoubleSpinBox(&okno);
    desetinne->setValue(7.5);
    auto *vyber = new QComboBox(&okno);
    vyber->setEditable(true);
    vyber->setEditText(QStringLiteral("Nákup"));
    auto *jine = new QPushButton(QStringLiteral("Ok"), &okno);
    for (QWidget *w : std::initializer_list<QWidget *>{text, cele, desetinne, vyber, jine})
        rozlozeni->addWidget(w);
    // The helper is applied before show(); the check at 636 expects every edit's text to be
    // selected from the moment the window opens.
    dialogy::VyberTextPriVstupu(&okno);
    okno.show();
    QApplication::setActiveWindow(&okno);

    for (QWidget *edit : std::initializer_list<QWidget *>{text, cele, desetinne, vyber}) {
        // A QLineEdit is used directly; the spin boxes and the editable combo box hold an inner
        // QLineEdit, which is found as a child.
        auto *radek = qobject_cast<QLineEdit *>(edit);
        if (!radek)
            radek = edit->findChild<QLineEdit *>();
        const QString obsah = radek->text();
        SCOPED_TRACE(obsah.toStdString());
        // Earlier passes only touch earlier edits, so this edit still has the selection it got
        // when the window opened.
        EXPECT_EQ(radek->selectedText(), obsah);   // when the window opened
        // The focus is moved to the button and the selection is cleared, so only the following
        // setFocus with the tested reason decides the selection.
        jine->setFocus();
        radek->deselect();
        edit->setFocus(GetParam().Duvod);
        // Only the mouse reason expects no selection.
        EXPECT_EQ(radek->selectedText(), GetParam().Vybrano ? obsah : QString());
    }
}

// The last argument names each instance by Nazev, for example
// Dialogy/VyberTextPriVstupu.EdityVyberouCelyText/Mys.
INSTANTIATE_TEST_SUITE_P(
    Dialogy, VyberTextPriVstupu,
    ::testing::Values(TZiskaniFokusu{"Tabulator", Qt::TabFocusReason, true},
                      TZiskaniFokusu{"ZpetnyTabulator", Qt::BacktabFocusReason, true},
                      TZiskaniFokusu{"KlavesovaZkratka", Qt::ShortcutFocusReason, true},
                      TZiskaniFokusu{"Program", Qt::OtherFocusReason, true},
                      TZiskaniFokusu{"Mys", Qt::MouseFocusReason, false}),
    [](const auto &info) { return std::string(info.param.Nazev); });

// The label writes the limits with a decimal comma and without trailing zeros: -1.5 gives "-1,5"
// and 0.25 gives "0,25", while 0 and 9999999 show no decimals. The edit shows two decimals in both
// cases.
TEST(ZadejCislo, PopiskaVObecnemFormatuSDesetinnouCarkou)
{
    struct TPripad {
        double Od, Po;
        const char *Popis;
    };
    const TPripad pripady[] = {
        {0, 9999999, "Zadejte číslo v rozsahu od 0 do 9999999"},
        {-1.5, 0.25, "Zadejte číslo v rozsahu od -1,5 do 0,25"},
    };
    for (const auto &p : pripady) {
        QString popis;
        int desetin = 0;
        TObsluhaModalu o("ZadejCislo", [&](QWidget *w) {
            popis = Najdi<QLabel>(*w, "La_Popiska")->text();
            desetin = Najdi<QDoubleSpinBox>(*w, "Ed_Cislo")->decimals();
            Zavri(w, TZavreni::Esc);
        });
        double hodnota = 0;
        EXPECT_FALSE(ZadejCislo(hodnota, p.Od, p.Po, "Počáteční stav", {}));
        ASSERT_TRUE(o.Provedeno());
        EXPECT_EQ(popis, QString::fromUtf8(p.Popis));
        EXPECT_EQ(desetin, 2);
    }
}

// setValue skips typing. The second dialog runs on the same variable, so Storno must keep the
// 1234.5 from the first one even though 1 was set.
TEST(ZadejCislo, OkVratiCisloStornoHoNecha)
{
    TObsluhaModalu o("ZadejCislo", [&](QWidget *w) {
        Najdi<QDoubleSpinBox>(*w, "Ed_Cislo")->setValue(1234.5);
        Zavri(w, TZavreni::Ok);
    });
    double hodnota = 10;
    EXPECT_TRUE(ZadejCislo(hodnota, 0, 9999999, {}, "Počáteční stav"));
    ASSERT_TRUE(o.Provedeno());
    EXPECT_DOUBLE_EQ(hodnota, 1234.5);

    TObsluhaModalu o2("ZadejCislo", [&](QWidget *w) {
        Najdi<QDoubleSpinBox>(*w, "Ed_Cislo")->setValue(1);
        Zavri(w, TZavreni::Storno);
    });
    EXPECT_FALSE(ZadejCislo(hodnota, 0, 9999999, {}, "Počáteční stav"));
    ASSERT_TRUE(o2.Provedeno());
    EXPECT_DOUBLE_EQ(hodnota, 1234.5);
}

// Returns the twelve month numbers "1" to "12" as items.
QStringList Mesice()
{
    QStringList l;
    for (int i = 1; i <= 12; ++i)
        l << QString::number(i);
    return l;
}

// An index of -1 preselects nothing, so none of the twelve radio buttons is checked. Ok with no
// choice still returns true and leaves -1.
TEST(VyberPolozku, RozvrzeniDvanactiPolozekBezVolby)
{
    QSize velikost;
    QRect skupina, ok, storno;
    QString nadpis;
    int voleb = 0, zaskrtnuto = 0;
    TObsluhaModalu o("VyberPolozky", [&](QWidget *w) {
        velikost = w->size();
        auto *g = Najdi<QGroupBox>(*w, "RadioGroup1");
        skupina = g->geometry();
        nadpis = g->title();
        for (auto *r : g->findChildren<QRadioButton *>()) {
            ++voleb;
            zaskrtnuto += r->isChecked();
        }
        ok = Najdi<QPushButton>(*w, "Tl_Ok")->geometry();
        storno = Najdi<QPushButton>(*w, "Tl_Storno")->geometry();
        Zavri(w, TZavreni::Ok);
    });
    int index = -1;
    EXPECT_TRUE(VyberPolozku(Mesice(), index, "Měsíc", "Vyberte měsíc"));
    ASSERT_TRUE(o.Provedeno());
    EXPECT_EQ(index, -1);
    EXPECT_EQ(velikost, QSize(376, 355));
    EXPECT_EQ(skupina, QRect(8, 8, 353, 297));
    EXPECT_EQ(nadpis, QStringLiteral("Vyberte měsíc"));
    EXPECT_EQ(voleb, 12);
    EXPECT_EQ(zaskrtnuto, 0);
    EXPECT_EQ(ok.topLeft(), QPoint(184, 8));
    EXPECT_EQ(storno.topLeft(), QPoint(264, 8));
}

TEST(VyberPolozku, PredvoliAVratiVolbu)
{
    bool predvoleno = false;
    TObsluhaModalu o("VyberPolozky", [&](QWidget *w) {
        // The test relies on findChildren returning the buttons in item order, so button 1 matches
        // index 1.
        const auto volby = Najdi<QGroupBox>(*w, "RadioGroup1")->findChildren<QRadioButton *>();
        predvoleno = volby.at(1)->isChecked();
        // Clicking the fourth button and pressing Ok writes index 3.
        volby.at(3)->click();
        Zavri(w, TZavreni::Ok);
    });
    int index = 1;
    EXPECT_TRUE(VyberPolozku({"Popis", "Plátce", "Pzn", "Účto"}, index, {}, "Sloupec"));
    ASSERT_TRUE(o.Provedeno());
    EXPECT_TRUE(predvoleno);
    EXPECT_EQ(index, 3);
}

TEST(VyberPolozku, StornoEscAZavreniNechajiIndex)
{
    // Clicking the first button before each kind of cancel must not change index 2.
    for (auto jak : {TZavreni::Storno, TZavreni::Esc, TZavreni::ZaviraciTlacitko}) {
        TObsluhaModalu o("VyberPolozky", [&](QWidget *w) {
            Najdi<QGroupBox>(*w, "RadioGroup1")->findChildren<QRadioButton *>().at(0)->click();
            Zavri(w, jak);
        });
        int index = 2;
        EXPECT_FALSE(VyberPolozku({"a", "b", "c"}, index, {}, {}));
        ASSERT_TRUE(o.Provedeno());
        EXPECT_EQ(index, 2);
    }
}

TEST(OProgramu, RozvrzeniARadky)
{
    struct TRadek {
        const char *Popisek, *Nadpis, *Hodnota;
        int Nahore;
    };
    // Each row pairs a caption label at x 48 with a value label at x 188 at the same top. The rows
    // start at 72 and are 24 pixels apart.
    const TRadek radky[] = {
        {"La_VerzeProgramu", "Verze programu:", "La_CisloVerze", 72},
        {"La_AutorProgramu", "Autor programu:", "La_Autor", 96},
        {"La_HotLine", "HotLine:", "La_Telefon", 120},
        {"La_DomovskaStranka", "Domovská stránka:", "La_URL", 144},
        {"La_PravaProgramu", "Autorská práva:", "La_Prava", 168},
    };
    TObsluhaModalu o("OProgramu", [&](QWidget *w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("O programu"));
        EXPECT_EQ(w->size(), QSize(550, 261));
        auto *titul = Najdi<QLabel>(*w, "La_Titul");
        EXPECT_EQ(titul->text(), QStringLiteral("BrevantaLux"));
        EXPECT_EQ(titul->pos(), QPoint(48, 16));
        EXPECT_EQ(titul->font().pointSize(), 24);
        EXPECT_TRUE(titul->font().bold() && titul->font().italic());
        EXPECT_EQ(titul->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        for (const auto &r : radky) {
            SCOPED_TRACE(r.Popisek);
            auto *popisek = Najdi<QLabel>(*w, r.Popisek);
            EXPECT_EQ(popisek->text(), QString::fromUtf8(r.Nadpis));
            EXPECT_EQ(popisek->pos(), QPoint(48, r.Nahore));
            EXPECT_EQ(Najdi<QLabel>(*w, r.Hodnota)->pos(), QPoint(188, r.Nahore));
        }
        EXPECT_EQ(Najdi<QLabel>(*w, "La_CisloVerze")->text(), QStringLiteral("2026.12.13"));
        EXPECT_TRUE(Najdi<QLabel>(*w, "La_Autor")->text().contains(QStringLiteral("není")));
        EXPECT_TRUE(Najdi<QLabel>(*w, "La_Telefon")->text().contains(QStringLiteral("není")));
        auto *ok = Najdi<QPushButton>(*w, "Tl_Ok");
        EXPECT_EQ(ok->pos(), QPoint(380, 212));
        EXPECT_EQ(ok->text(), QStringLiteral("Ok"));
        Zavri(w, TZavreni::Esc);
    });
    // The about box has no result, so only the checks inside the action and the run count decide
    // the test.
    OProgramu("BrevantaLux", "2026.12.13");
    EXPECT_TRUE(o.Provedeno());
}

// At rest the link is underlined, dark red and shows a pointing hand. Entering removes the
// underline and leaving brings it back. A click opens the address once, recorded in hak.Adresy,
// and shows no message.
TEST(OProgramu, OdkazNaDomovskouStrankuPodtrzeniAKlik)
{
    TZaznamRozhrani hak;
    QString adresa;
    bool podtrzeno = false, poNajeti = true, poOdjeti = false;
    QColor barva;
    Qt::CursorShape kurzor{};
    TObsluhaModalu o("OProgramu", [&](QWidget *w) {
        auto *url = Najdi<QLabel>(*w, "La_URL");
        adresa = url->text();
        podtrzeno = url->font().underline();
        barva = url->palette().color(QPalette::WindowText);
        kurzor = url->cursor().shape();
        // The enter event gets the local, scene and global positions of the same point inside the
        // label.
        QEnterEvent najeti(QPointF(2, 2), QPointF(2, 2), url->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(url, &najeti);
        poNajeti = url->font().underline();
        QEvent odjeti(QEvent::Leave);
        QApplication::sendEvent(url, &odjeti);
        poOdjeti = url->font().underline();
        QTest::mouseClick(url, Qt::LeftButton, {}, QPoint(2, 2));
        Najdi<QPushButton>(*w, "Tl_Ok")->click();
    });
    OProgramu("BrevantaLux", "2026.12.13");
    ASSERT_TRUE(o.Provedeno());
    // The host part of the expected address comes from the BREVANTALUX_WEB_HOST macro.
    EXPECT_EQ(adresa, QStringLiteral("https://" BREVANTALUX_WEB_HOST "/BrevantaLux.html"));
    EXPECT_TRUE(podtrzeno);
    EXPECT_FALSE(poNajeti);
    EXPECT_TRUE(poOdjeti);
    EXPECT_EQ(barva, QColor(128, 0, 0));
    EXPECT_EQ(kurzor, Qt::PointingHandCursor);
    ASSERT_EQ(hak.Adresy.size(), 1u);
    EXPECT_EQ(hak.Adresy[0], QUrl(adresa));
    EXPECT_TRUE(hak.Zpravy.empty());
}

} // namespace
