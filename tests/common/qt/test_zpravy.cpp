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

using namespace funkce;
using testpodpora::TObsluhaModalu;
using testpodpora::TZaznamRozhrani;

namespace {

const QString TitulekTestu = QStringLiteral("test_common_qt");

// What a real message box showed.
struct TVidenaZprava {
    QString titulek, text;
    QMessageBox::Icon ikona = QMessageBox::NoIcon;
    QMessageBox::StandardButtons tlacitka;
    QMessageBox::StandardButton vychozi = QMessageBox::NoButton;
};

TVidenaZprava prectiAZavri(QWidget *okno, const std::function<void(QMessageBox *)> &zavri)
{
    auto *box = qobject_cast<QMessageBox *>(okno);
    TVidenaZprava v;
    if (!box) {
        ADD_FAILURE() << "no message box";
        return v;
    }
    v.titulek = box->windowTitle();
    v.text = box->text();
    v.ikona = box->icon();
    v.tlacitka = box->standardButtons();
    v.vychozi = box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
    zavri(box);
    return v;
}

void stiskniOk(QMessageBox *box) { box->button(QMessageBox::Ok)->click(); }

TEST(TitulekAplikace, IsTheExecutableNameWithoutExtension)
{
    EXPECT_EQ(rozhrani::TitulekAplikace(), TitulekTestu);
}

TEST(Zpravy, ZpravaHasNoIconAndTheApplicationTitle)
{
    TVidenaZprava v;
    TObsluhaModalu o([&](QWidget *w) { v = prectiAZavri(w, stiskniOk); });
    Zprava(QStringLiteral("Hotovo."));
    ASSERT_TRUE(o.Provedeno());
    EXPECT_EQ(v.titulek, TitulekTestu);
    EXPECT_EQ(v.text, QStringLiteral("Hotovo."));
    EXPECT_EQ(v.ikona, QMessageBox::NoIcon);
    EXPECT_EQ(v.tlacitka, QMessageBox::Ok);
}

struct Oznameni {
    const char *nazev;
    std::function<void()> zavolej;
    QString titulek;
    QMessageBox::Icon ikona;
};

TEST(Zpravy, InformationAndWarningBoxes)
{
    const Oznameni pripady[] = {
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
        SCOPED_TRACE(p.nazev);
        TVidenaZprava v;
        TObsluhaModalu o([&](QWidget *w) { v = prectiAZavri(w, stiskniOk); });
        p.zavolej();
        ASSERT_TRUE(o.Provedeno());
        EXPECT_EQ(v.titulek, p.titulek);
        EXPECT_EQ(v.text, QStringLiteral("Text"));
        EXPECT_EQ(v.ikona, p.ikona);
        EXPECT_EQ(v.tlacitka, QMessageBox::Ok);
    }
}

TEST(Zpravy, EmptyTextShowsAnEmptyBox)
{
    TVidenaZprava v;
    TObsluhaModalu o([&](QWidget *w) { v = prectiAZavri(w, stiskniOk); });
    Upozorneni({}, {});
    ASSERT_TRUE(o.Provedeno());
    EXPECT_EQ(v.text, QString());
}

struct DotazPripad {
    const char *nazev;
    std::uint8_t druh;
    std::function<void(QMessageBox *)> zavri;
    std::uint8_t odpoved;
};

void klavesa(QMessageBox *box, Qt::Key k) { QTest::keyClick(box, k); }
void tlacitko(QMessageBox *box, QMessageBox::StandardButton b) { box->button(b)->click(); }

TEST(Dotaz, AnswersByKindAndButton)
{
    const DotazPripad pripady[] = {
        {"1 Yes", 1, [](QMessageBox *b) { tlacitko(b, QMessageBox::Yes); }, 6},
        {"1 No", 1, [](QMessageBox *b) { tlacitko(b, QMessageBox::No); }, 7},
        {"1 Enter", 1, [](QMessageBox *b) { klavesa(b, Qt::Key_Return); }, 7},
        {"1 Esc", 1, [](QMessageBox *b) { klavesa(b, Qt::Key_Escape); }, 7},
        {"2 Yes", 2, [](QMessageBox *b) { tlacitko(b, QMessageBox::Yes); }, 6},
        {"2 Enter", 2, [](QMessageBox *b) { klavesa(b, Qt::Key_Return); }, 7},
        {"3 Yes", 3, [](QMessageBox *b) { tlacitko(b, QMessageBox::Yes); }, 6},
        {"3 No", 3, [](QMessageBox *b) { tlacitko(b, QMessageBox::No); }, 7},
        {"3 Cancel", 3, [](QMessageBox *b) { tlacitko(b, QMessageBox::Cancel); }, 2},
        {"3 Esc", 3, [](QMessageBox *b) { klavesa(b, Qt::Key_Escape); }, 2},
        {"3 Enter", 3, [](QMessageBox *b) { klavesa(b, Qt::Key_Return); }, 7},
        {"3 close box", 3, [](QMessageBox *b) { b->close(); }, 2},
        {"4 Esc", 4, [](QMessageBox *b) { klavesa(b, Qt::Key_Escape); }, 2},
        {"4 close box", 4, [](QMessageBox *b) { b->close(); }, 2},
        {"4 Yes", 4, [](QMessageBox *b) { tlacitko(b, QMessageBox::Yes); }, 6},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        TVidenaZprava v;
        TObsluhaModalu o([&](QWidget *w) { v = prectiAZavri(w, p.zavri); });
        EXPECT_EQ(Dotaz(QStringLiteral("Varování"), QStringLiteral("Smazat?"), p.druh), p.odpoved);
        ASSERT_TRUE(o.Provedeno());
        EXPECT_EQ(v.titulek, QStringLiteral("Varování"));
        EXPECT_EQ(v.text, QStringLiteral("Smazat?"));
    }
}

struct VzhledDotazu {
    std::uint8_t druh;
    QMessageBox::Icon ikona;
    QMessageBox::StandardButtons tlacitka;
};

TEST(Dotaz, IconsButtonsAndDefaultNo)
{
    const auto ano_ne = QMessageBox::Yes | QMessageBox::No;
    const auto ano_ne_storno = ano_ne | QMessageBox::Cancel;
    const VzhledDotazu pripady[] = {
        {1, QMessageBox::Question, ano_ne},
        {2, QMessageBox::Warning, ano_ne},
        {3, QMessageBox::Question, ano_ne_storno},
        {4, QMessageBox::Warning, ano_ne_storno},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(int(p.druh));
        TVidenaZprava v;
        TObsluhaModalu o([&](QWidget *w) {
            v = prectiAZavri(w, [](QMessageBox *b) { tlacitko(b, QMessageBox::No); });
        });
        Dotaz({}, QStringLiteral("?"), p.druh);
        ASSERT_TRUE(o.Provedeno());
        EXPECT_EQ(v.titulek, TitulekTestu);
        EXPECT_EQ(v.ikona, p.ikona);
        EXPECT_EQ(v.tlacitka, p.tlacitka);
        EXPECT_EQ(v.vychozi, QMessageBox::No);
    }
}

TEST(Dotaz, OtherKindsShowNothingAndAnswerZero)
{
    TZaznamRozhrani hak;
    for (std::uint8_t druh : {0, 5, 255})
        EXPECT_EQ(Dotaz("Pozor", "?", druh), 0);
    EXPECT_TRUE(hak.Zpravy.empty());
}

TEST(Rozhrani, ATestHookRecordsAndAnswers)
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
    QString titulek, text;
    QSize velikost;
    bool pevna = false;
    Qt::ScrollBarPolicy vodorovny{}, svisly{};
    bool vodorovnyVidet = false, svislyVidet = false;
    QPlainTextEdit::LineWrapMode zalamovani{};
    QString pismo;
    int bodu = 0;
    bool jenCteni = false;
};

TVideneOkno zobrazText(const QString &caption, const QString &text, bool wrap, std::uint8_t kind,
                       bool mono, bool readOnly)
{
    TVideneOkno v;
    TObsluhaModalu o([&](QWidget *w) {
        auto *edit = w->findChild<QPlainTextEdit *>();
        if (!edit) {
            ADD_FAILURE() << "no text control";
        } else {
            v.titulek = w->windowTitle();
            v.text = edit->toPlainText();
            v.velikost = w->size();
            v.pevna = w->minimumSize() == w->maximumSize();
            v.vodorovny = edit->horizontalScrollBarPolicy();
            v.svisly = edit->verticalScrollBarPolicy();
            v.vodorovnyVidet = edit->horizontalScrollBar()->isVisible();
            v.svislyVidet = edit->verticalScrollBar()->isVisible();
            v.zalamovani = edit->lineWrapMode();
            v.pismo = edit->font().family();
            v.bodu = edit->font().pointSize();
            v.jenCteni = edit->isReadOnly();
        }
        w->close();
    });
    ZobrazTextRozsirene(caption, text, 400, 300, wrap, kind, mono, readOnly);
    EXPECT_TRUE(o.Provedeno());
    return v;
}

TEST(ZobrazTextRozsirene, FixedWindowWithCaptionTextAndFont)
{
    const auto v = zobrazText(QStringLiteral("Výpis konečného stavu"), QStringLiteral("Příjem\n10"),
                              true, 4, true, true);
    EXPECT_EQ(v.titulek, QStringLiteral("Výpis konečného stavu"));
    EXPECT_EQ(v.text, QStringLiteral("Příjem\n10"));
    EXPECT_EQ(v.velikost, QSize(400, 300));
    EXPECT_TRUE(v.pevna);
    EXPECT_EQ(v.zalamovani, QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(v.pismo, QStringLiteral("Courier New"));
    EXPECT_EQ(v.bodu, 10);
    EXPECT_TRUE(v.jenCteni);

    const auto w = zobrazText({}, {}, false, 0, false, false);
    EXPECT_EQ(w.titulek, TitulekTestu);
    EXPECT_EQ(w.zalamovani, QPlainTextEdit::NoWrap);
    EXPECT_NE(w.pismo, QStringLiteral("Courier New"));
    EXPECT_FALSE(w.jenCteni);
}

struct Posuvniky {
    std::uint8_t druh;
    Qt::ScrollBarPolicy vodorovny, svisly;
};

TEST(ZobrazTextRozsirene, ScrollKinds)
{
    const auto vzdy = Qt::ScrollBarAlwaysOn, nikdy = Qt::ScrollBarAlwaysOff,
               podle = Qt::ScrollBarAsNeeded;
    const Posuvniky pripady[] = {
        {0, vzdy, vzdy}, {1, vzdy, nikdy}, {2, nikdy, nikdy}, {3, nikdy, vzdy},
        {4, podle, podle}, {5, podle, nikdy}, {6, nikdy, podle}, {7, nikdy, nikdy},
        {255, nikdy, nikdy},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(int(p.druh));
        const auto v = zobrazText("Výpis", "a", false, p.druh, false, true);
        EXPECT_EQ(v.vodorovny, p.vodorovny);
        EXPECT_EQ(v.svisly, p.svisly);
    }
}

TEST(ZobrazTextRozsirene, ScrollBarsFollowTheTextWhereAskedFor)
{
    const QString dlouhy = QStringLiteral("řádek\n").repeated(200) + QString(500, QLatin1Char('x'));
    const auto zadny = zobrazText("Výpis", dlouhy, false, 2, false, true);
    EXPECT_FALSE(zadny.vodorovnyVidet);
    EXPECT_FALSE(zadny.svislyVidet);

    EXPECT_FALSE(zobrazText("Výpis", "krátký", false, 6, false, true).svislyVidet);
    EXPECT_TRUE(zobrazText("Výpis", dlouhy, false, 6, false, true).svislyVidet);
}

TEST(Spousteni, WebAddressesGoToTheDesktop)
{
    TZaznamRozhrani hak;
    EXPECT_TRUE(OtevriURL("https://www.brevantalux.invalid/BrevantaLux.html"));
    EXPECT_TRUE(OtevriURL("http://www.brevantalux.invalid/help/BrevantaLux/index.php"));
    ASSERT_EQ(hak.Adresy.size(), 2u);
    EXPECT_EQ(hak.Adresy[0], QUrl("https://www.brevantalux.invalid/BrevantaLux.html"));

    hak.UrlPrijata = false;
    EXPECT_FALSE(OtevriURL("https://www.brevantalux.invalid/"));
}

TEST(Spousteni, OtherTextIsNotHandedOnAsAnAddress)
{
    TZaznamRozhrani hak;
    for (const char *adresa : {"", "file:///etc/passwd", "/etc/passwd", "javascript:alert(1)",
                               "https://", "ftp://example.invalid/x"})
        EXPECT_FALSE(OtevriURL(adresa)) << adresa;
    EXPECT_TRUE(hak.Adresy.empty());
}

TEST(Spousteni, DocumentsGoToTheDesktopAsLocalFiles)
{
    TZaznamRozhrani hak;
    EXPECT_TRUE(OtevriDokument("/tmp/report dir/report.html"));
    EXPECT_FALSE(OtevriDokument(""));
    ASSERT_EQ(hak.Adresy.size(), 1u);
    EXPECT_EQ(hak.Adresy[0], QUrl::fromLocalFile("/tmp/report dir/report.html"));
    hak.UrlPrijata = false;
    EXPECT_FALSE(OtevriDokument("/tmp/x.html"));
}

} // namespace
