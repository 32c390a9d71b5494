/*
 * Tests the message boxes, the question box, the text window and the opening of web addresses and
 * documents. For real dialogs, a TObsluhaModalu is created before the call; it receives the modal
 * window matching its class or object name, copies what the window shows into a plain struct and
 * closes it. The test then checks Provedeno and the copied fields. Tests that create a
 * TZaznamRozhrani instead get calls recorded in its Zpravy, Texty and Adresy, with answers taken
 * from Odpovedi and the result of opening set by UrlPrijata.
 */
#include "common/qt/spousteni.h"
#include "common/qt/zpravy.h"
#include "modalni.h"
#include "zaznam_rozhrani.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace funkce;
using testpodpora::TObsluhaModalu;
using testpodpora::TZaznamRozhrani;

namespace {

// What rozhrani::TitulekAplikace returns in this test binary, and the title a box shows when it is
// given an empty one.
const QString TitulekTestu = QStringLiteral("test_common_qt");

// What a real message box showed.
struct TVidenaZprava {
    QString Titulek, Text;
    QMessageBox::Icon Ikona = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Tlacitka;
    QMessageBox::StandardButton Vychozi = QMessageBox::NoButton;
};

// Everything is read before zavri runs, because closing the box ends the modal loop the tested
// call is waiting in.
TVidenaZprava PrectiAZavri(QWidget *okno, const std::function<void(QMessageBox *)> &zavri)
{
    auto *box = qobject_cast<QMessageBox *>(okno);
    TVidenaZprava v;
    if (!box) {
        ADD_FAILURE() << "no message box";
        return v;
    }
    v.Titulek = box->windowTitle();
    v.Text = box->text();
    v.Ikona = box->icon();
    v.Tlacitka = box->standardButtons();
    // A box may have no default button; otherwise the button widget is mapped back to its
    // StandardButton value so it can be compared.
    v.Vychozi = box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
    zavri(box);
    return v;
}

// Clicks the box's button; a box without it fails the test.
void Tlacitko(QMessageBox *box, QMessageBox::StandardButton b)
{
    // A missing button throws rather than adding a failure, because the modal handler turns an
    // exception thrown inside it into a failure that names the window, and it closes that window.
    QAbstractButton *t = box->button(b);
    if (!t)
        throw std::runtime_error("the box has no button " + std::to_string(int(b)));
    t->click();
}

void StiskniOk(QMessageBox *box) { Tlacitko(box, QMessageBox::Ok); }

TEST(TitulekAplikace, JeJmenoProgramuBezPripony)
{
    EXPECT_EQ(rozhrani::TitulekAplikace(), TitulekTestu);
}

TEST(Zpravy, ZpravaBezIkonySTitulkemAplikace)
{
    TVidenaZprava v;
    TObsluhaModalu o("QMessageBox", [&](QWidget *w) { v = PrectiAZavri(w, StiskniOk); });
    Zprava(QStringLiteral("Hotovo."));
    ASSERT_TRUE(o.Provedeno());
    EXPECT_EQ(v.Titulek, TitulekTestu);
    EXPECT_EQ(v.Text, QStringLiteral("Hotovo."));
    EXPECT_EQ(v.Ikona, QMessageBox::NoIcon);
    EXPECT_EQ(v.Tlacitka, QMessageBox::Ok);
}

// One row per notice function, with the title and icon the box should show; an empty title falls
// back to TitulekTestu.
struct TOznameni {
    const char *Nazev;
    std::function<void()> Zavolej;
    QString Titulek;
    QMessageBox::Icon Ikona;
};

TEST(Zpravy, InformaceAUpozorneni)
{
    const TOznameni pripady[] = {
        {"Informace", [] { Informace("Text"); }, TitulekTestu, QMessageBox::Information},
        {"InformaceTitulek", [] { InformaceTitulek("Import XML", "Text"); },
         QStringLiteral("Import XML"), QMessageBox::Information},
        {"InformaceTitulek empty", [] { InformaceTitulek("", "Text"); }, TitulekTestu,
         QMessageBox::Information},
        {"Upozorneni", [] { Upozorneni("Upozornění", "Text"); }, QStringLiteral("Upozornění"),
         QMessageBox::Warning},
        {"Upozorneni empty", [] { Upozorneni("", "Text"); }, TitulekTestu, QMessageBox::Warning},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.Nazev);
        TVidenaZprava v;
        // A fresh handler for each row, because each handler serves one box and Provedeno must
        // report that row alone.
        TObsluhaModalu o("QMessageBox", [&](QWidget *w) { v = PrectiAZavri(w, StiskniOk); });
        p.Zavolej();
        ASSERT_TRUE(o.Provedeno());
        EXPECT_EQ(v.Titulek, p.Titulek);
        EXPECT_EQ(v.Text, QStringLiteral("Text"));
        EXPECT_EQ(v.Ikona, p.Ikona);
        EXPECT_EQ(v.Tlacitka, QMessageBox::Ok);
    }
}

TEST(Zpravy, PrazdnyTextUkazePrazdnyBox)
{
    TVidenaZprava v;
    TObsluhaModalu o("QMessageBox", [&](QWidget *w) { v = PrectiAZavri(w, StiskniOk); });
    Upozorneni({}, {});
    ASSERT_TRUE(o.Provedeno());
    EXPECT_EQ(v.Text, QString());
}

// Druh selects the question box's layout, and Odpoved is the value Dotaz should return. The rows
// show Yes giving 6 and No giving 7. Cancel, Esc or closing the box gives 2 when a Cancel button
// exists. On kind 1, which has no Cancel, Esc gives 7.
struct TPripadDotazu {
    const char *Nazev;
    std::uint8_t Druh;
    std::function<void(QMessageBox *)> Zavri;
    std::uint8_t Odpoved;
};

// Sends the key to the box itself, so Return triggers the default button and Esc triggers the
// escape button.
void Klavesa(QMessageBox *box, Qt::Key k) { QTest::keyClick(box, k); }

TEST(Dotaz, OdpovedPodleDruhuATlacitka)
{
    const TPripadDotazu pripady[] = {
        {"1 Yes", 1, [](QMessageBox *b) { Tlacitko(b, QMessageBox::Yes); }, 6},
        {"1 No", 1, [](QMessageBox *b) { Tlacitko(b, QMessageBox::No); }, 7},
        {"1 Enter", 1, [](QMessageBox *b) { Klavesa(b, Qt::Key_Return); }, 7},
        {"1 Esc", 1, [](QMessageBox *b) { Klavesa(b, Qt::Key_Escape); }, 7},
        {"2 Yes", 2, [](QMessageBox *b) { Tlacitko(b, QMessageBox::Yes); }, 6},
        {"2 Enter", 2, [](QMessageBox *b) { Klavesa(b, Qt::Key_Return); }, 7},
        {"3 Yes", 3, [](QMessageBox *b) { Tlacitko(b, QMessageBox::Yes); }, 6},
        {"3 No", 3, [](QMessageBox *b) { Tlacitko(b, QMessageBox::No); }, 7},
        {"3 Cancel", 3, [](QMessageBox *b) { Tlacitko(b, QMessageBox::Cancel); }, 2},
        {"3 Esc", 3, [](QMessageBox *b) { Klavesa(b, Qt::Key_Escape); }, 2},
        {"3 Enter", 3, [](QMessageBox *b) { Klavesa(b, Qt::Key_Return); }, 7},
        {"3 close box", 3, [](QMessageBox *b) { b->close(); }, 2},
        {"4 Esc", 4, [](QMessageBox *b) { Klavesa(b, Qt::Key_Escape); }, 2},
        {"4 close box", 4, [](QMessageBox *b) { b->close(); }, 2},
        {"4 Yes", 4, [](QMessageBox *b) { Tlacitko(b, QMessageBox::Yes); }, 6},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.Nazev);
        TVidenaZprava v;
        TObsluhaModalu o("QMessageBox", [&](QWidget *w) { v = PrectiAZavri(w, p.Zavri); });
        EXPECT_EQ(Dotaz(QStringLiteral("Varování"), QStringLiteral("Smazat?"), p.Druh), p.Odpoved);
        ASSERT_TRUE(o.Provedeno());
        EXPECT_EQ(v.Titulek, QStringLiteral("Varování"));
        EXPECT_EQ(v.Text, QStringLiteral("Smazat?"));
    }
}

struct TVzhledDotazu {
    std::uint8_t Druh;
    QMessageBox::Icon Ikona;
    QMessageBox::StandardButtons Tlacitka;
};

// Kinds 1 and 3 show a question icon and kinds 2 and 4 a warning icon. Kinds 3 and 4 add Cancel,
// and every kind makes No the default. That is why Enter answered 7 in the previous test.
TEST(Dotaz, IkonyTlacitkaAVychoziNe)
{
    const auto ano_ne = QMessageBox::Yes | QMessageBox::No;
    const auto ano_ne_storno = ano_ne | QMessageBox::Cancel;
    const TVzhledDotazu pripady[] = {
        {1, QMessageBox::Question, ano_ne},
        {2, QMessageBox::Warning, ano_ne},
        {3, QMessageBox::Question, ano_ne_storno},
        {4, QMessageBox::Warning, ano_ne_storno},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(int(p.Druh));
        TVidenaZprava v;
        TObsluhaModalu o("QMessageBox", [&](QWidget *w) {
            v = PrectiAZavri(w, [](QMessageBox *b) { Tlacitko(b, QMessageBox::No); });
        });
        // An empty title, so each row also checks the fallback to the application title.
        Dotaz({}, QStringLiteral("?"), p.Druh);
        ASSERT_TRUE(o.Provedeno());
        EXPECT_EQ(v.Titulek, TitulekTestu);
        EXPECT_EQ(v.Ikona, p.Ikona);
        EXPECT_EQ(v.Tlacitka, p.Tlacitka);
        EXPECT_EQ(v.Vychozi, QMessageBox::No);
    }
}

// Kinds outside 1 to 4 return 0. The hook records every box that would be shown, so an empty
// Zpravy means none was.
TEST(Dotaz, JineDruhyNicNeukazouAOdpovidajiNulou)
{
    TZaznamRozhrani hak;
    for (std::uint8_t druh : {0, 5, 255})
        EXPECT_EQ(Dotaz("Pozor", "?", druh), 0);
    EXPECT_TRUE(hak.Zpravy.empty());
}

// The answers in Odpovedi are used in order: the first Dotaz gets Yes and returns 6, the second
// gets Cancel and returns 2. Upozorneni is recorded as the third entry of Zpravy, while the text
// window goes to Texty, and kind 4 is recorded as ObaPodlePotreby.
TEST(Rozhrani, TestovaciHakZaznamenaAOdpovi)
{
    TZaznamRozhrani hak;
    hak.Odpovedi = {QMessageBox::Yes, QMessageBox::Cancel};
    EXPECT_EQ(Dotaz("Číselník Popis", "Uložit změny?", 3), 6);
    EXPECT_EQ(Dotaz("Číselník Popis", "Uložit změny?", 3), 2);
    Upozorneni("Chyba", "Nový záznam se nepodařilo založit!");
    ZobrazTextRozsirene("Výpis", "řádek", 400, 300, false, 4, true, true);
    ASSERT_EQ(hak.Zpravy.size(), 3u);
    EXPECT_EQ(hak.Zpravy[0].Titulek, QStringLiteral("Číselník Popis"));
    EXPECT_EQ(hak.Zpravy[2].Ikona, QMessageBox::Warning);
    EXPECT_EQ(hak.Zpravy[2].Text, QStringLiteral("Nový záznam se nepodařilo založit!"));
    ASSERT_EQ(hak.Texty.size(), 1u);
    EXPECT_EQ(hak.Texty[0].Posuvniky, rozhrani::TPosuvniky::ObaPodlePotreby);
    EXPECT_TRUE(hak.Texty[0].Neproporcionalni);
}

// The text window as it was shown.
struct TVideneOkno {
    QString Titulek, Text;
    QSize Velikost;
    // True when the minimum and maximum sizes are equal, meaning the window cannot be resized.
    bool Pevna = false;
    Qt::ScrollBarPolicy Vodorovny{}, Svisly{};
    // Whether a bar is actually shown, which depends on the text as well as on the policy recorded
    // above.
    bool VodorovnyVidet = false, SvislyVidet = false;
    QPlainTextEdit::LineWrapMode Zalamovani{};
    QString Pismo;
    int Bodu = 0;
    bool JenCteni = false;
};

// Always asks for 400x300, so the size check below expects exactly that. The handler finds the
// window by its object name and reads its first QPlainTextEdit.
TVideneOkno ZobrazText(const QString &titulek, const QString &text, bool zalamovani,
                       std::uint8_t druh, bool neproporcionalni, bool jenCteni)
{
    TVideneOkno v;
    TObsluhaModalu o("TextoveOkno", [&](QWidget *w) {
        auto *edit = w->findChild<QPlainTextEdit *>();
        if (!edit) {
            ADD_FAILURE() << "no text control";
        } else {
            v.Titulek = w->windowTitle();
            v.Text = edit->toPlainText();
            v.Velikost = w->size();
            v.Pevna = w->minimumSize() == w->maximumSize();
            v.Vodorovny = edit->horizontalScrollBarPolicy();
            v.Svisly = edit->verticalScrollBarPolicy();
            v.VodorovnyVidet = edit->horizontalScrollBar()->isVisible();
            v.SvislyVidet = edit->verticalScrollBar()->isVisible();
            v.Zalamovani = edit->lineWrapMode();
            v.Pismo = edit->font().family();
            v.Bodu = edit->font().pointSize();
            v.JenCteni = edit->isReadOnly();
        }
        // Closes the window even when the text control is missing, so that ZobrazTextRozsirene
        // returns.
        w->close();
    });
    ZobrazTextRozsirene(titulek, text, 400, 300, zalamovani, druh, neproporcionalni, jenCteni);
    EXPECT_TRUE(o.Provedeno());
    return v;
}

TEST(ZobrazTextRozsirene, PevneOknoSTitulkemTextemAPismem)
{
    const auto v = ZobrazText(QStringLiteral("Výpis konečného stavu"), QStringLiteral("Příjem\n10"),
                              true, 4, true, true);
    EXPECT_EQ(v.Titulek, QStringLiteral("Výpis konečného stavu"));
    EXPECT_EQ(v.Text, QStringLiteral("Příjem\n10"));
    EXPECT_EQ(v.Velikost, QSize(400, 300));
    EXPECT_TRUE(v.Pevna);
    EXPECT_EQ(v.Zalamovani, QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(v.Pismo, QStringLiteral("Courier New"));
    EXPECT_EQ(v.Bodu, 10);
    EXPECT_TRUE(v.JenCteni);

    // Empty title and text, no wrapping, kind 0 and both flags off: the window falls back to the
    // application title, has no fixed-pitch font and can be edited.
    const auto w = ZobrazText({}, {}, false, 0, false, false);
    EXPECT_EQ(w.Titulek, TitulekTestu);
    EXPECT_EQ(w.Zalamovani, QPlainTextEdit::NoWrap);
    EXPECT_NE(w.Pismo, QStringLiteral("Courier New"));
    EXPECT_FALSE(w.JenCteni);
}

struct TPripadPosuvniku {
    std::uint8_t Druh;
    Qt::ScrollBarPolicy Vodorovny, Svisly;
};

TEST(ZobrazTextRozsirene, DruhyPosuvniku)
{
    const auto vzdy = Qt::ScrollBarAlwaysOn, nikdy = Qt::ScrollBarAlwaysOff,
               podle = Qt::ScrollBarAsNeeded;
    // Scroll bar kinds: 0 both always, 1 horizontal only, 2 none, 3 vertical only, 4 both as
    // needed, 5 horizontal as needed, 6 vertical as needed. Kind 7 and 255 give no bars.
    const TPripadPosuvniku pripady[] = {
        {0, vzdy, vzdy}, {1, vzdy, nikdy}, {2, nikdy, nikdy}, {3, nikdy, vzdy},
        {4, podle, podle}, {5, podle, nikdy}, {6, nikdy, podle}, {7, nikdy, nikdy},
        {255, nikdy, nikdy},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(int(p.Druh));
        const auto v = ZobrazText("Výpis", "a", false, p.Druh, false, true);
        EXPECT_EQ(v.Vodorovny, p.Vodorovny);
        EXPECT_EQ(v.Svisly, p.Svisly);
    }
}

TEST(ZobrazTextRozsirene, PosuvnikyPodlePotrebyTextu)
{
    // 200 lines plus a 500-character line overflow the 400x300 window in both directions. Kind 2
    // still shows no bars, and kind 6 shows the vertical bar only when the text is too long.
    const QString dlouhy = QStringLiteral("řádek\n").repeated(200) + QString(500, QLatin1Char('x'));
    const auto zadny = ZobrazText("Výpis", dlouhy, false, 2, false, true);
    EXPECT_FALSE(zadny.VodorovnyVidet);
    EXPECT_FALSE(zadny.SvislyVidet);

    EXPECT_FALSE(ZobrazText("Výpis", "krátký", false, 6, false, true).SvislyVidet);
    EXPECT_TRUE(ZobrazText("Výpis", dlouhy, false, 6, false, true).SvislyVidet);
}

// Web addresses go to the recording hook and return true. Setting UrlPrijata to false makes the
// same call return false.
TEST(Spousteni, WeboveAdresyPredaPlose)
{
    TZaznamRozhrani hak;
    EXPECT_TRUE(OtevriURL("https://www.brevantalux.invalid/BrevantaLux.html"));
    EXPECT_TRUE(OtevriURL("http://www.brevantalux.invalid/help/BrevantaLux/index.php"));
    ASSERT_EQ(hak.Adresy.size(), 2u);
    EXPECT_EQ(hak.Adresy[0], QUrl("https://www.brevantalux.invalid/BrevantaLux.html"));

    hak.UrlPrijata = false;
    EXPECT_FALSE(OtevriURL("https://www.brevantalux.invalid/"));
}

TEST(Spousteni, JinyTextNepredaJakoAdresu)
{
    TZaznamRozhrani hak;
    // An empty string, a scheme with no host, plain paths and schemes other than web ones are
    // refused before anything is recorded.
    for (const char *adresa : {"", "file:///etc/passwd", "/etc/passwd", "javascript:alert(1)",
                               "https://", "ftp://example.invalid/x"})
        EXPECT_FALSE(OtevriURL(adresa)) << adresa;
    EXPECT_TRUE(hak.Adresy.empty());
}

TEST(Spousteni, DokumentyPredaJakoMistniSoubory)
{
    TZaznamRozhrani hak;
    // A path containing a space is passed on as a local-file URL. An empty path returns false and
    // records nothing.
    EXPECT_TRUE(OtevriDokument("/tmp/report dir/report.html"));
    EXPECT_FALSE(OtevriDokument(""));
    ASSERT_EQ(hak.Adresy.size(), 1u);
    EXPECT_EQ(hak.Adresy[0], QUrl::fromLocalFile("/tmp/report dir/report.html"));
    hak.UrlPrijata = false;
    EXPECT_FALSE(OtevriDokument("/tmp/x.html"));
}

} // namespace
