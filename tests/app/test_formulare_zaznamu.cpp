// The item picker, the code-list editor, the breakdown dialog and the record dialog, each made
// on its own with the application state it needs.
#include "hledani.h"
#include "modalni.h"
#include "plny_disk.h"
#include "program_slozka.h"
#include "strazce.h"
#include "strazce_jazyka.h"
#include "strazce_rozhrani.h"
#include "zaznam_rozhrani.h"
#include "zaznamy_podpora.h"

#include "castka_edit.h"
#include "ciselnik_f.h"
#include "editace_f.h"
#include "filtr_f.h"
#include "nastav_programu_f.h"
#include "nastav_sub_f.h"
#include "otevrit_f.h"
#include "updialog_f.h"
#include "vycetka_f.h"
#include "vyberpolozky_f.h"

#include "app/core/stav.h"
#include "common/qt/dialogy.h"
#include "common/qt/prevody.h"
#include "datastore/databaze.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using testpodpora::Najdi;
using zaznamypodpora::Napis;

namespace {

using testpodpora::U;

// Base fixture for every dialog test here. It provides a program folder holding the accounting
// period of testpodpora::Rok, a TStav pointing at that folder, and rozhrani, which records each
// message box a dialog raises and answers it from its queue Odpovedi.
class Formular : public ::testing::Test {
protected:
    Formular()
    {
        stav.AdresarProgramu = slozka.Adresar().toStdString() + "/";
        stav.UcetniObdobi = testpodpora::Rok;
        slozka.VytvorObdobi(0);
        // Code lists live as Cis/Cis<name>.txt. The folder is made up front so that Ciselnik can
        // write into it; a test that needs a missing list simply writes none.
        std::filesystem::create_directory(slozka.Soubor("Cis"));
    }
    // Writes the list file exactly as given, so line ends, encoding and any empty or broken lines
    // are part of the test's input.
    void Ciselnik(const std::string &nazev, const std::string &obsah)
    {
        slozka.ZapisSoubor("Cis/Cis" + nazev + ".txt", obsah);
    }
    // The text of the last recorded message, or an empty string when there was none. Tests compare
    // against "" to mean that no message came.
    std::string Zprava() const
    {
        return rozhrani.Zpravy.empty() ? std::string()
                                       : rozhrani.Zpravy.back().Text.toStdString();
    }

    testpodpora::TProgramovaSlozka slozka;
    testpodpora::TZaznamRozhrani rozhrani;
    stav::TStav stav;
};

// ---------------------------------------------------------------------------------------------
// Item picker

class Vyber : public Formular {
protected:
    // A shown picker over the list "Popis".
    std::unique_ptr<Tvyberpolozky> Otevri()
    {
        // Shown without exec(), so the picker stays open and the test can inspect it directly.
        auto v = std::make_unique<Tvyberpolozky>(stav.AdresarProgramu, nullptr);
        v->NastavNazevCiselniku(QStringLiteral("Popis"));
        v->show();
        return v;
    }
    // The counter reads "position z total". The position is counted in the whole list, not among
    // the filtered rows.
    std::string Pocitadlo(const Tvyberpolozky &v) const
    {
        return Najdi<QLabel>(v, "La_Pocitadlo")->text().toStdString();
    }
    // Rows the grid shows after the filter has been applied.
    int Zobrazeno(const Tvyberpolozky &v) const
    {
        return Najdi<QTableView>(v, "DBGrid1")->model()->rowCount();
    }
    void Filtr(const Tvyberpolozky &v, const char *text)
    {
        // Setting the text is enough to refilter the list; no key is typed.
        Najdi<QLineEdit>(v, "Ed_Filtr")->setText(U(text));
    }
};

TEST_F(Vyber, EnterPoOtevreniVratiPrvniPolozku)
{
    Ciselnik("Popis", "Nájem\r\nEnergie\r\n");
    Tvyberpolozky v(stav.AdresarProgramu, nullptr);
    v.NastavNazevCiselniku(QStringLiteral("Popis"));
    // exec() runs a modal loop, so the key comes from TObsluhaModalu, which acts on the dialog of
    // that name once it is shown. Provedeno confirms that the handler ran.
    testpodpora::TObsluhaModalu obsluha("vyberpolozky", [](QWidget *okno) {
        QTest::keyClick(okno, Qt::Key_Return);
    });
    EXPECT_EQ(v.exec(), QDialog::Accepted);
    EXPECT_TRUE(obsluha.Provedeno());
    EXPECT_EQ(v.VybranaPolozka(), U("Nájem"));
    // Enter right after opening takes the first row, position 1 of 2 items.
    EXPECT_EQ(Pocitadlo(v), "1 z 2");
}

TEST_F(Vyber, DvojklikVlozi)
{
    Ciselnik("Popis", "a\r\nb\r\nc\r\n");
    Tvyberpolozky v(stav.AdresarProgramu, nullptr);
    v.NastavNazevCiselniku(QStringLiteral("Popis"));
    testpodpora::TObsluhaModalu obsluha("vyberpolozky", [](QWidget *okno) {
        // The single click selects row 1, and the double click then takes that row: "b", position
        // 2 of 3.
        auto *mrizka = Najdi<QTableView>(*okno, "DBGrid1");
        const QRect r = mrizka->visualRect(mrizka->model()->index(1, 0));
        QTest::mouseClick(mrizka->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(mrizka->viewport(), Qt::LeftButton, {}, r.center());
    });
    EXPECT_EQ(v.exec(), QDialog::Accepted);
    EXPECT_TRUE(obsluha.Provedeno());
    EXPECT_EQ(v.VybranaPolozka(), U("b"));
    EXPECT_EQ(Pocitadlo(v), "2 z 3");
}

TEST_F(Vyber, FiltrAPocitadlo)
{
    std::string obsah;
    // Forty items, of which the 17th is the only one with diacritics, so its place in the whole
    // list shows in the counter.
    for (int i = 1; i <= 40; ++i)
        obsah += (i == 17 ? std::string("Účet za vodu") : "Položka " + std::to_string(i)) + "\r\n";
    Ciselnik("Popis", obsah);
    auto v = Otevri();
    EXPECT_EQ(Pocitadlo(*v), "1 z 40");

    Filtr(*v, "ÚČET");
    EXPECT_EQ(Zobrazeno(*v), 0);   // letters with diacritics match only in their case
    EXPECT_EQ(Pocitadlo(*v), "0 z 40");
    // With nothing shown, no item is selected, yet Vložit stays enabled. VyberBezPolozkyNechaPole
    // shows that confirming then leaves the caller's field untouched.
    EXPECT_EQ(v->VybranaPolozka(), "");
    EXPECT_TRUE(Najdi<QPushButton>(*v, "Tl_Vlozit")->isEnabled());

    // ASCII letters match regardless of case, so "ZA" finds "za". The counter shows 17, the item's
    // place in the full list.
    Filtr(*v, "Účet ZA");
    EXPECT_EQ(Zobrazeno(*v), 1);
    EXPECT_EQ(Pocitadlo(*v), "17 z 40");
    EXPECT_EQ(v->VybranaPolozka(), U("Účet za vodu"));

    // A filter of spaces alone filters nothing.
    Filtr(*v, "   ");
    EXPECT_EQ(Zobrazeno(*v), 40);
    // The leading space counts. Without it, "4" would match five items (Položka 4, 14, 24, 34 and
    // 40); with it, only two.
    Filtr(*v, " 4");
    EXPECT_EQ(Zobrazeno(*v), 2);   // "Položka 4" and "Položka 40"
}

TEST_F(Vyber, PrazdnySeznam)
{
    // An empty list file shows the counter 0 z 0. Unlike a filter that hides every item, it also
    // disables Vložit.
    Ciselnik("Popis", "");
    auto v = Otevri();
    EXPECT_EQ(Pocitadlo(*v), "0 z 0");
    EXPECT_FALSE(Najdi<QPushButton>(*v, "Tl_Vlozit")->isEnabled());
}

// One list file for the picker: a name for the test title, the raw file content, the number of
// items expected and the first and last of them.
struct TSoubor {
    const char *nazev;
    std::string obsah;
    int polozek;
    const char *prvni;
    const char *posledni;
};

void PrintTo(const TSoubor &s, std::ostream *os) { *os << s.nazev; }

// Ten thousand CRLF-ended items, to check that a long file is read whole.
std::string DesetTisic()
{
    std::string s;
    for (int i = 1; i <= 10000; ++i)
        s += "Položka " + std::to_string(i) + "\r\n";
    return s;
}

class VyberSoubory : public Vyber, public ::testing::WithParamInterface<TSoubor> {};

// Only the grid's row count and its first and last rows are compared.
TEST_P(VyberSoubory, PolozkySeznamu)
{
    Ciselnik("Popis", GetParam().obsah);
    auto v = Otevri();
    const QAbstractItemModel *m = Najdi<QTableView>(*v, "DBGrid1")->model();
    ASSERT_EQ(m->rowCount(), GetParam().polozek);
    EXPECT_EQ(m->index(0, 0).data().toString(), U(GetParam().prvni));
    EXPECT_EQ(m->index(m->rowCount() - 1, 0).data().toString(), U(GetParam().posledni));
}

// What the reader makes of a file. Text from a backslash onward is left out of the item. A line
// opened by a quote is read as a quoted value whose doubled quotes become one and whose backslash
// stays. Empty lines are skipped, a last line without a line end still counts, and an invalid
// UTF-8 byte becomes U+FFFD.
INSTANTIATE_TEST_SUITE_P(
    Vyber, VyberSoubory,
    ::testing::Values(
        TSoubor{"ZpetneLomitko", "Nájem\\hala\r\nb\r\n", 2, "Nájem", "b"},
        TSoubor{"UvozovkaNaZacatku", "\"Obec \\ \"\"Lhota\"\"\"\r\nb\r\n", 2, "Obec \\ \"Lhota\"",
                "b"},
        TSoubor{"PrazdneRadky", "\r\na\r\n\r\nb", 2, "a", "b"},
        TSoubor{"DesetTisicRadku", DesetTisic(), 10000, "Položka 1", "Položka 10000"},
        TSoubor{"NeplatneUTF8", "a\xff" "b\r\nc\r\n", 2, "a\xef\xbf\xbd" "b", "c"}),
    [](const auto &info) { return std::string(info.param.nazev); });

// ---------------------------------------------------------------------------------------------
// Code-list editor

class SpravaCiselniku : public Formular {
protected:
    std::unique_ptr<Tciselnik> Otevri()
    {
        // The caller supplies the window title. Which list is edited is chosen later in the combo
        // box.
        auto c = std::make_unique<Tciselnik>(stav.AdresarProgramu, U("Správa číselníků"), nullptr);
        c->show();
        return c;
    }
    void Vyber(Tciselnik &c, int index)
    {
        auto *box = Najdi<QComboBox>(c, "CBox1");
        box->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice. The
        // signal is therefore emitted by hand, and the editor loads the list in response to it.
        emit box->activated(index);
    }
    // The status label reads "Stav: původní" while the text matches the file, and "Stav: změněný"
    // after any edit or sort.
    std::string Stav(const Tciselnik &c) const
    {
        return Najdi<QLabel>(c, "La_Stav")->text().toStdString();
    }
    QPlainTextEdit *Memo(const Tciselnik &c) const { return Najdi<QPlainTextEdit>(c, "Memo1"); }
};

TEST_F(SpravaCiselniku, NacteniUpravaAUlozeni)
{
    // Lines are ended by \n and by a lone \r. The memo shows three lines, and saving writes CRLF
    // between them.
    Ciselnik("PlatcePrijemce", "Obec\nFirma\rSpolek");
    auto c = Otevri();
    EXPECT_EQ(c->windowTitle(), U("Správa číselníků"));
    // Before a list is chosen, the memo is read-only and sorting is disabled.
    EXPECT_TRUE(Memo(*c)->isReadOnly());
    EXPECT_FALSE(Najdi<QPushButton>(*c, "Tl_Setridit")->isEnabled());

    Vyber(*c, 1);
    EXPECT_EQ(Memo(*c)->toPlainText(), U("Obec\nFirma\nSpolek"));
    EXPECT_EQ(Stav(*c), "Stav: původní");
    EXPECT_FALSE(Najdi<QPushButton>(*c, "Tl_Ulozit")->isEnabled());
    // Index 1 is the list PlatcePrijemce; the label shows the full path of its file. Save stays
    // disabled until the text changes.
    EXPECT_EQ(Najdi<QLabel>(*c, "La_AktualniSoubor")->text().toStdString(),
              slozka.Soubor("Cis/CisPlatcePrijemce.txt"));

    Memo(*c)->setFocus();
    Memo(*c)->moveCursor(QTextCursor::End);
    // Return and then the word add a fourth line. The saved file has no trailing line end because
    // the text has none.
    QTest::keyClick(Memo(*c), Qt::Key_Return);
    Napis(Memo(*c), U("Železářství"));
    EXPECT_EQ(Stav(*c), "Stav: změněný");
    Najdi<QPushButton>(*c, "Tl_Ulozit")->click();
    EXPECT_EQ(slozka.CtiSoubor("Cis/CisPlatcePrijemce.txt"),
              "Obec\r\nFirma\r\nSpolek\r\nŽelezářství");
    EXPECT_EQ(Stav(*c), "Stav: původní");
    c->close();
    EXPECT_FALSE(c->isVisible());
    // Closing a list that has just been saved asks nothing.
    EXPECT_TRUE(rozhrani.Zpravy.empty());
}

TEST_F(SpravaCiselniku, Trideni)
{
    // Six lines, including an empty one and two spellings of "auto". The file's closing CRLF gives
    // an empty seventh part after the split.
    Ciselnik("Popis", "žluť\r\nAuto\r\n\r\nauto\r\nčaj\r\nBedna\r\n");
    auto c = Otevri();
    Vyber(*c, 0);
    Najdi<QPushButton>(*c, "Tl_Setridit")->click();
    const QStringList radky = Memo(*c)->toPlainText().split('\n');
    ASSERT_EQ(radky.size(), 7);
    // The empty line sorts first, and the two spellings of "auto" follow in either order, hence
    // the lowercase comparison; "Bedna" comes after them.
    EXPECT_EQ(radky[0], "");
    EXPECT_EQ(radky[1].toLower(), "auto");
    EXPECT_EQ(radky[2].toLower(), "auto");
    EXPECT_EQ(radky[3], "Bedna");
    EXPECT_EQ(radky[6], "");   // the text ends with a line break
    EXPECT_EQ(Stav(*c), "Stav: změněný");

    // Sorting a sorted list still counts as a change.
    Najdi<QPushButton>(*c, "Tl_Ulozit")->click();
    // Sorting marks the list changed even when the order stays the same.
    Najdi<QPushButton>(*c, "Tl_Setridit")->click();
    EXPECT_EQ(Stav(*c), "Stav: změněný");
}

TEST_F(SpravaCiselniku, NezlomitelneMezeryZustanou)
{
    // A non-breaking space of a line the user did not touch is saved as it was, also sorted.
    Ciselnik("PlatcePrijemce", "Obec\xc2\xa0Lhota\r\nFirma s.\xc2\xa0r.\xc2\xa0o.\r\n");
    auto c = Otevri();
    Vyber(*c, 1);
    Memo(*c)->setFocus();
    Memo(*c)->moveCursor(QTextCursor::Start);
    // "x" typed at the start changes only the first line. Both lines are still written with their
    // U+00A0 bytes.
    Napis(Memo(*c), "x");
    Najdi<QPushButton>(*c, "Tl_Ulozit")->click();
    EXPECT_EQ(slozka.CtiSoubor("Cis/CisPlatcePrijemce.txt"),
              "xObec\xc2\xa0Lhota\r\nFirma s.\xc2\xa0r.\xc2\xa0o.\r\n");
    // Sorted, "Firma" comes before "xObec", and the non-breaking spaces stay in both.
    Najdi<QPushButton>(*c, "Tl_Setridit")->click();
    Najdi<QPushButton>(*c, "Tl_Ulozit")->click();
    EXPECT_EQ(slozka.CtiSoubor("Cis/CisPlatcePrijemce.txt"),
              "Firma s.\xc2\xa0r.\xc2\xa0o.\r\nxObec\xc2\xa0Lhota\r\n");
}

TEST_F(SpravaCiselniku, StornoPriPrepnuti)
{
    Ciselnik("Popis", "a\r\n");
    Ciselnik("PznKod", "K1\r\n");
    auto c = Otevri();
    Vyber(*c, 0);
    Napis(Memo(*c), "x");
    // The question about unsaved changes is answered with Cancel.
    rozhrani.Odpovedi = {QMessageBox::Cancel};
    Vyber(*c, 2);
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    // The question names the list being switched to and offers No as its default.
    EXPECT_EQ(rozhrani.Zpravy[0].Titulek, U("Číselník Pzn. / kód"));
    EXPECT_EQ(rozhrani.Zpravy[0].Text, U("Číselník byl změněný. Chcete změny uložit?"));
    EXPECT_EQ(rozhrani.Zpravy[0].Vychozi, QMessageBox::No);
    // After Cancel the combo shows the new list, but the memo keeps the edited text. Saving writes
    // that text to CisPopis.txt, and CisPznKod.txt stays as it was.
    EXPECT_EQ(Memo(*c)->toPlainText(), "xa\n");
    EXPECT_EQ(Najdi<QComboBox>(*c, "CBox1")->currentText(), U("Pzn. / kód"));
    Najdi<QPushButton>(*c, "Tl_Ulozit")->click();
    EXPECT_EQ(slozka.CtiSoubor("Cis/CisPopis.txt"), "xa\r\n");
    EXPECT_EQ(slozka.CtiSoubor("Cis/CisPznKod.txt"), "K1\r\n");
}

TEST_F(SpravaCiselniku, ZavreniZmenenehoSeznamu)
{
    Ciselnik("Ucto", "501\r\n");
    auto c = Otevri();
    Vyber(*c, 3);
    // Typed at the start of the memo, so the file becomes "2501".
    Napis(Memo(*c), "2");
    // Two queued answers. Cancel answers the close, which leaves the window open; Yes answers the
    // question that Esc raises, which saves.
    rozhrani.Odpovedi = {QMessageBox::Cancel, QMessageBox::Yes};
    c->close();
    EXPECT_TRUE(c->isVisible());
    QTest::keyClick(c.get(), Qt::Key_Escape);
    EXPECT_FALSE(c->isVisible());
    EXPECT_EQ(rozhrani.Zpravy.size(), 2u);
    EXPECT_EQ(slozka.CtiSoubor("Cis/CisUcto.txt"), "2501\r\n");
}

TEST_F(SpravaCiselniku, PlnyDiskNechaSeznamCelyAOznamiChybu)
{
    Ciselnik("Popis", "Nájem\r\nEnergie\r\n");
    auto c = Otevri();
    Vyber(*c, 0);
    Memo(*c)->setPlainText(QString(5000, QLatin1Char('x')));
    {
        // TPlnyDisk limits writes to 4096 bytes while it is in scope, so the 5000 characters
        // cannot fit. The scope ends before the file is read back.
        testpodpora::TPlnyDisk disk(4096);
        Najdi<QPushButton>(*c, "Tl_Ulozit")->click();
    }
    // A failed save leaves the previous file whole and raises a Critical message naming the file.
    // The status stays changed, so the edit is not lost.
    EXPECT_EQ(slozka.CtiSoubor("Cis/CisPopis.txt"), "Nájem\r\nEnergie\r\n");
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Critical);
    EXPECT_TRUE(rozhrani.Zpravy[0].Text.contains(QStringLiteral("CisPopis.txt")));
    EXPECT_EQ(Stav(*c), "Stav: změněný");
}

// With no file for the list, the memo is read-only, Save is disabled and no message appears.
TEST_F(SpravaCiselniku, ChybejiciSouborBezZpravy)
{
    auto c = Otevri();
    Vyber(*c, 0);
    EXPECT_TRUE(Memo(*c)->isReadOnly());
    EXPECT_FALSE(Najdi<QPushButton>(*c, "Tl_Ulozit")->isEnabled());
    EXPECT_TRUE(rozhrani.Zpravy.empty());
}

// ---------------------------------------------------------------------------------------------
// Accounting-entry breakdown

class Rozpis : public Formular {
protected:
    // The breakdown gets the existing entry text and the record's total, which its rows must add
    // up to.
    std::unique_ptr<Tupdialog> Otevri(const char *text, double celkem)
    {
        auto d = std::make_unique<Tupdialog>(stav, nullptr);
        d->NastavTextPredpisu(text);
        d->NastavCelkovouCastku(celkem);
        d->show();
        return d;
    }
    // Fills row i (1 to 4): its account edit and its amount edit.
    void Radek(Tupdialog &d, int i, const char *ucet, double castka)
    {
        Najdi<QLineEdit>(d, ("Ed_Ucet" + std::to_string(i)).c_str())->setText(U(ucet));
        Najdi<TCastkaEdit>(d, ("Ed_Castka" + std::to_string(i)).c_str())->setValue(castka);
    }
    // All four rows as [account|amount], each amount as its edit shows it, so a whole dialog state
    // compares as one string.
    std::string Radky(const Tupdialog &d) const
    {
        std::string s;
        for (int i = 1; i <= 4; ++i)
            s += "[" + Najdi<QLineEdit>(d, ("Ed_Ucet" + std::to_string(i)).c_str())->text().toStdString()
                 + "|"
                 + Najdi<TCastkaEdit>(d, ("Ed_Castka" + std::to_string(i)).c_str())->text().toStdString()
                 + "]";
        return s;
    }
};

TEST_F(Rozpis, ZpravyRadekPoRadku)
{
    // An amount without an account is refused in any row; an account without an amount from row 2
    // on. When the rows are valid but do not add up, the message gives total minus sum: 100 − (60
    // + 15.5) = 24,50, or 100 with every row empty. In that case the focus goes to row 4's amount.
    struct {
        const char *nazev;
        std::vector<std::tuple<int, const char *, double>> radky;
        const char *zprava;
        const char *fokus;
    } const pripady[] = {
        {"CastkaBezUctu1", {{1, "", 100}}, "Chyba v řádku 1. Schází doplnit účet.", "Ed_Ucet1"},
        {"CastkaBezUctu2", {{1, "501", 50}, {2, "", 50}}, "Chyba v řádku 2. Schází doplnit účet.",
         "Ed_Ucet2"},
        {"CastkaBezUctu3", {{1, "501", 50}, {3, "", 50}}, "Chyba v řádku 3. Schází doplnit účet.",
         "Ed_Ucet3"},
        {"CastkaBezUctu4", {{1, "501", 50}, {4, "", 50}}, "Chyba v řádku 4. Schází doplnit účet.",
         "Ed_Ucet4"},
        {"UcetBezCastky2", {{1, "501", 100}, {2, "221", 0}},
         "Chyba v řádku 2. Pokud je uveden účet, musí být uvedena i částka.", "Ed_Castka2"},
        {"UcetBezCastky3", {{1, "501", 100}, {3, "221", 0}},
         "Chyba v řádku 3. Pokud je uveden účet, musí být uvedena i částka.", "Ed_Castka3"},
        {"UcetBezCastky4", {{1, "501", 100}, {4, "221", 0}},
         "Chyba v řádku 4. Pokud je uveden účet, musí být uvedena i částka.", "Ed_Castka4"},
        {"SoucetNesedi", {{1, "501", 60}, {2, "221", 15.5}},
         "Chyba v v uvedených částkách. Jejich součet neodpovídá. Rozdíl činí 24,50 CZK.",
         "Ed_Castka4"},
        {"VsePrazdne", {},
         "Chyba v v uvedených částkách. Jejich součet neodpovídá. Rozdíl činí 100,00 CZK.",
         "Ed_Castka4"},
    };
    // Each case opens a new dialog with total 100 and an empty text; rows it does not fill stay
    // empty with 0,00.
    for (const auto &p : pripady) {
        auto d = Otevri("", 100);
        for (const auto &[i, ucet, castka] : p.radky)
            Radek(*d, i, ucet, castka);
        const std::string pred = Radky(*d);
        // On a refusal the dialog stays open and the message has no icon. The focus goes to the
        // field at fault, no row changes and TextPredpisu stays empty.
        Najdi<QPushButton>(*d, "Tl_Ok")->click();
        EXPECT_TRUE(d->isVisible()) << p.nazev;
        EXPECT_EQ(Zprava(), p.zprava) << p.nazev;
        EXPECT_EQ(rozhrani.Zpravy.back().Ikona, QMessageBox::NoIcon) << p.nazev;
        EXPECT_EQ(d->focusWidget()->objectName().toStdString(), std::string(p.fokus)) << p.nazev;
        EXPECT_EQ(Radky(*d), pred) << p.nazev;
        EXPECT_EQ(d->TextPredpisu(), "") << p.nazev;
    }
}

TEST_F(Rozpis, NavratyTextu)
{
    struct {
        const char *nazev;
        const char *text;
        double celkem;
        std::vector<std::tuple<int, const char *, double>> radky;
        const char *vysledek;
        const char *znovu;   // confirmed again unchanged
    } const pripady[] = {
        {"VolnyTextNaPar", "501 materiál", 1250, {}, "501 materiál=1250,00",
         "501 materiál=1250,00"},
        {"JenDruhyRadek", "", 500, {{2, "221", 500}}, "|221=500,00", "|221=500,00"},
        {"PrvniATretiRadek", "", 1500, {{1, "501", 1000}, {3, "602", 500}},
         "501=1000,00|602=500,00", "501=1000,00|602=500,00"},
        {"JedinyUcetBezCastky", "", 80, {{1, "501", 0}}, "501", "501=80,00"},
        {"JedinyUcetDostaneCelouCastku", "", 80, {{1, "501", 5}}, "501=80,00", "501=80,00"},
        {"HaleroveCastky", "", 0.30, {{1, "a", 0.10}, {2, "b", 0.20}}, "a=0,10|b=0,20",
         "a=0,10|b=0,20"},
    };
    // Free text without "=" becomes row 1's account and gets the whole total. An empty row 1
    // leaves a leading "|", while an empty row 3 leaves no gap. A lone account without an amount
    // returns just "501", which becomes "501=80,00" when confirmed again. A lone row takes the
    // whole total even with 5 typed, and 0,10 + 0,20 is accepted as matching 0,30.
    for (const auto &p : pripady) {
        auto d = Otevri(p.text, p.celkem);
        for (const auto &[i, ucet, castka] : p.radky)
            Radek(*d, i, ucet, castka);
        Najdi<QPushButton>(*d, "Tl_Ok")->click();
        EXPECT_FALSE(d->isVisible()) << p.nazev;
        EXPECT_EQ(d->TextPredpisu(), p.vysledek) << p.nazev;

        // Read back, the text gives the same rows, the gap of an empty row closed.
        auto znovu = Otevri(d->TextPredpisu().c_str(), p.celkem);
        Najdi<QPushButton>(*znovu, "Tl_Ok")->click();
        EXPECT_EQ(znovu->TextPredpisu(), p.znovu) << p.nazev;
    }
    // None of these cases raises a message.
    EXPECT_TRUE(rozhrani.Zpravy.empty());
}

TEST_F(Rozpis, RadkyZTextuASoucet)
{
    // The text fills rows 1 and 2. The sum shows 1500,00 and the difference 0,00 in green.
    auto d = Otevri("501=1000,00|221=500,00", 1500);
    EXPECT_EQ(Radky(*d), "[501|1000,00][221|500,00][|0,00][|0,00]");
    EXPECT_EQ(Najdi<QLabel>(*d, "La_Soucet")->text(), "1500,00");
    EXPECT_EQ(Najdi<QLabel>(*d, "La_Rozdil")->text(), "0,00");
    EXPECT_EQ(Najdi<QLabel>(*d, "La_Rozdil")->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    // With row 2 at 400 the sum is 1400, and the difference is sum minus total: 1400 − 1500 =
    // −100,00, shown in red.
    Najdi<TCastkaEdit>(*d, "Ed_Castka2")->setValue(400);
    EXPECT_EQ(Najdi<QLabel>(*d, "La_Rozdil")->text(), "-100,00");
    EXPECT_EQ(Najdi<QLabel>(*d, "La_Rozdil")->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    // Storno leaves the text alone.
    QTest::keyClick(d.get(), Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->TextPredpisu(), "501=1000,00|221=500,00");
}

TEST_F(Rozpis, UcetZCiselnikuSeNezkrati)
{
    auto d = Otevri("", 10);
    // Tl_Cis2 is row 2's list button. With no Ucto file, the message gives the file's full path.
    Najdi<QToolButton>(*d, "Tl_Cis2")->click();
    EXPECT_EQ(Zprava(), "Nenalezen soubor číselníku \"" + slozka.Soubor("Cis/CisUcto.txt") + "\".");

    Ciselnik("Ucto", "518 - ostatní služby\r\n");
    Radek(*d, 1, "501", 4);
    // The picker is titled with the list name, and Enter takes its only item.
    testpodpora::TObsluhaModalu obsluha("vyberpolozky", [](QWidget *okno) {
        EXPECT_EQ(okno->windowTitle(), "Ucto");
        QTest::keyClick(okno, Qt::Key_Return);
    });
    Najdi<QToolButton>(*d, "Tl_Cis2")->click();
    EXPECT_TRUE(obsluha.Provedeno());
    // The picked account goes into row 2 whole, although it is longer than typing allows. Row 1 is
    // kept.
    EXPECT_EQ(Radky(*d), "[501|4,00][518 - ostatní služby|0,00][|0,00][|0,00]");

    // Typing is limited to nine characters; the picked text can be shortened, not lengthened.
    auto *ucet = Najdi<QLineEdit>(*d, "Ed_Ucet3");
    ucet->setFocus();
    // Ten digits are typed and nine are kept.
    Napis(ucet, "1234567890");
    EXPECT_EQ(ucet->text(), "123456789");
    auto *dlouhy = Najdi<QLineEdit>(*d, "Ed_Ucet2");
    dlouhy->setFocus();
    // end(false) moves the cursor to the end without selecting, so "x" would be appended rather
    // than replace the text.
    dlouhy->end(false);
    Napis(dlouhy, "x");
    EXPECT_EQ(dlouhy->text(), U("518 - ostatní služby"));
    // Shortened, while still over the limit, it takes no further letter either.
    QTest::keyClick(dlouhy, Qt::Key_Backspace);
    Napis(dlouhy, "x");
    EXPECT_EQ(dlouhy->text(), U("518 - ostatní služb"));
}

TEST_F(Rozpis, ZapornaCastkaNelze)
{
    auto d = Otevri("", 10);
    auto *castka = Najdi<TCastkaEdit>(*d, "Ed_Castka1");
    castka->setFocus();
    castka->selectAll();
    // The minus is not taken, so "-5" typed over the selection leaves 5.
    Napis(castka, "-5");
    EXPECT_EQ(castka->value(), 5);
}

// ---------------------------------------------------------------------------------------------
// Amounts as they are typed

struct TPsani {
    // One typed amount: its name for the test title, the keys typed and the value expected.
    const char *nazev;
    const char *text;   // typed key by key
    double hodnota;
};

void PrintTo(const TPsani &p, std::ostream *os) { *os << p.nazev; }

class PsaniCastky : public Formular, public ::testing::WithParamInterface<TPsani> {};

// Both "," and "." are the decimal separator and spaces (no-break ones too) may stand between
// the digit groups, whatever the locale; the amount taken is the one typed.
TEST_P(PsaniCastky, CarkaITeckaAMezeryVKazdemLocale)
{
    // Runs once under Czech settings and once under settings with a decimal point. Each pass sets
    // its settings through TStrazFormatu and builds its own record dialog.
    const platform::TFormatSettings anglicke = testpodpora::TeckoveFormaty();
    for (const platform::TFormatSettings &f : {platform::TFormatSettings::Czech(), anglicke}) {
        const testpodpora::TStrazFormatu format(f);
        Teditace e(stav, nullptr);
        auto *prijem = Najdi<TCastkaEdit>(e, "Ed_Prijem");
        e.show();
        prijem->setFocus();
        prijem->selectAll();
        // Typed key by key over the selected value, so every intermediate text must pass without a
        // message.
        Napis(prijem, U(GetParam().text));
        EXPECT_DOUBLE_EQ(prijem->value(), GetParam().hodnota) << f.DecimalSeparator;
        EXPECT_TRUE(rozhrani.Zpravy.empty()) << f.DecimalSeparator;
    }
}

// Dot, comma, space and no-break-space groups, and a leading comma: ",75" is 0.75.
INSTANTIATE_TEST_SUITE_P(
    Castky, PsaniCastky,
    ::testing::Values(TPsani{"Tecka", "4999.99", 4999.99}, TPsani{"Carka", "4999,99", 4999.99},
                      TPsani{"Mezera", "1 000", 1000}, TPsani{"CarkaVPolovine", "12,50", 12.5},
                      TPsani{"NedelitelnaMezera", "1\u00a0234,5", 1234.5},
                      TPsani{"SkupinyATecka", "12 345 678.9", 12345678.9},
                      TPsani{"JenDesetiny", ",75", 0.75}),
    [](const auto &i) { return std::string(i.param.nazev); });

// A pasted amount with a space or U+00A0 between groups is read as the amount, with either decimal
// separator.
TEST_F(Formular, VlozenaCastkaSMezerami)
{
    Teditace e(stav, nullptr);
    auto *prijem = Najdi<TCastkaEdit>(e, "Ed_Prijem");
    e.show();
    auto *radek = prijem->findChild<QLineEdit *>();
    radek->selectAll();
    QApplication::clipboard()->setText(U("1 234,50"));
    radek->paste();
    EXPECT_DOUBLE_EQ(prijem->value(), 1234.5);
    radek->selectAll();
    QApplication::clipboard()->setText(U("2\u00a0500.25"));
    radek->paste();
    EXPECT_DOUBLE_EQ(prijem->value(), 2500.25);
    EXPECT_TRUE(rozhrani.Zpravy.empty());
}

// A key or a paste that would make the text no amount is refused, and a message says so: the
// rest of the typing cannot turn into another amount unnoticed.
TEST_F(Formular, CoNeniCastkaJeViditelneOdmitnuto)
{
    Teditace e(stav, nullptr);
    auto *prijem = Najdi<TCastkaEdit>(e, "Ed_Prijem");
    e.show();
    auto *radek = prijem->findChild<QLineEdit *>();
    radek->selectAll();
    // "12 kč" pasted over the selection is refused whole: one message, and the value stays 0.
    QApplication::clipboard()->setText(U("12 kč"));
    radek->paste();
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_TRUE(rozhrani.Zpravy[0].Text.startsWith(U("Zadaný text není číslo v rozsahu od 0 do "
                                                     "99999999,99.")))
        << rozhrani.Zpravy[0].Text.toStdString();
    EXPECT_EQ(prijem->value(), 0);

    prijem->setFocus();
    radek->selectAll();
    // In "1.234" the 4 would be a third decimal. That key alone is refused with a second message,
    // and the text stays "1.23".
    Napis(prijem, "1.234");
    EXPECT_EQ(rozhrani.Zpravy.size(), 2u);   // the third decimal
    EXPECT_EQ(radek->text(), "1.23");
}

// ---------------------------------------------------------------------------------------------
// Closing a dialog over a number it cannot take

// Shows every box for real, over its parent, as the program does, and keeps their texts. The
// user lets go of a mouse button held down when the box came up, then answers it with Enter.
class TSkutecneZpravy : public rozhrani::TRozhrani {
public:
    // straz_ is built with this object. The tests rely on it to send the dialogs' messages to
    // Zprava below.
    TSkutecneZpravy() : straz_(*this) {}

    QMessageBox::StandardButton Zprava(const rozhrani::TZprava &z) override
    {
        Texty.push_back(z.Text.toStdString());
        // The handler is set up before the base call, which blocks in the box's modal loop until
        // the handler presses Enter.
        testpodpora::TObsluhaModalu odpoved("QMessageBox", [](QWidget *box) {
            // mouseButtons() tells whether the press that raised the box is still held.
            if (QGuiApplication::mouseButtons() & Qt::LeftButton)
                QTest::mouseRelease(box->windowHandle(), Qt::LeftButton);
            QTest::keyClick(box, Qt::Key_Return);
        });
        // The base Zprava shows the real box and returns the button that answered it.
        return rozhrani::TRozhrani::Zprava(z);
    }

    // Every message text, in order; the tests check their count and how each begins.
    std::vector<std::string> Texty;

private:
    testpodpora::TStrazRozhrani straz_;
};

// A click as the user makes it, through the window: the button pressed, then let go unless a
// box that the press raised took the release.
void KlikniMysi(QWidget *tlacitko)
{
    // Press and release go to the window handle at the button's centre in window coordinates, the
    // path a real click takes. A box raised on the press therefore comes between them.
    QWindow *okno = tlacitko->window()->windowHandle();
    const QPoint kde = tlacitko->mapTo(tlacitko->window(), tlacitko->rect().center());
    QTest::mousePress(okno, Qt::LeftButton, {}, kde);
    // Released only while still held. When a box came up, TSkutecneZpravy's handler has already
    // released it.
    if (QGuiApplication::mouseButtons() & Qt::LeftButton)
        QTest::mouseRelease(okno, Qt::LeftButton, {}, kde);
}

// A number field of a dialog, with a text that the field keeps but cannot take.
struct TCiselnePole {
    // One number field: the modal dialog's name, the edit's object name, the text typed, the start
    // of the refusal, the two buttons and how to run the dialog.
    const char *nazev;
    const char *okno;        // the dialog, as the modal handler finds it
    const char *edit;
    const char *text;        // typed key by key
    const char *odmitnuti;   // how the refusal begins
    const char *ok;
    const char *storno;
    // Runs the dialog modally; whether it closed confirmed, handing over what it holds.
    std::function<bool(stav::TStav &)> spust;
};

void PrintTo(const TCiselnePole &p, std::ostream *os) { *os << p.nazev; }

// Storno, Esc and Zavreni cancel; Enter and Ok confirm.
enum class TZavreni { Storno, Esc, Zavreni, Enter, Ok };

// Gives the names used in the generated test names. The return after the switch covers a value
// outside the enum.
const char *Nazev(TZavreni z)
{
    switch (z) {
    case TZavreni::Storno: return "Storno";
    case TZavreni::Esc: return "Esc";
    case TZavreni::Zavreni: return "Zavreni";
    case TZavreni::Enter: return "Enter";
    case TZavreni::Ok: return "Ok";
    }
    return "";
}

void PrintTo(TZavreni z, std::ostream *os) { *os << Nazev(z); }

// A record dialog over a record with a date, number and description but no amounts, run modally.
// It returns true only when confirmed.
bool SpustEditaci(stav::TStav &s)
{
    Teditace e(s, nullptr);
    databaze::TZazn z;
    z.Datum = std::chrono::year{2026} / 3 / 15;
    z.CisloDokladu = "PoD_0001";
    z.Popis = "Nájem";
    e.NastavZaznam(z);
    return e.exec() == QDialog::Accepted;
}

// A breakdown over "501=10,00" with total 10, run modally.
bool SpustRozpis(stav::TStav &s)
{
    Tupdialog d(s, nullptr);
    d.NastavTextPredpisu("501=10,00");
    d.NastavCelkovouCastku(10);
    return d.exec() == QDialog::Accepted;
}

// The four breakdown rows share the dialog, text, refusal and buttons; only the edit differs.
TCiselnePole CastkaRozpisu(const char *nazev, const char *edit)
{
    return {nazev, "updialog", edit, "12 5", "Zadaný text není číslo", "Tl_Ok", "Tl_Storno",
            SpustRozpis};
}

// Every number field of the dialogs; the cash-count sheet's counts take nothing but whole
// numbers, so only a half-typed count ("-") can stand there when the sheet is closed.
const TCiselnePole CiselnaPole[] = {
    {"Prijem", "editace", "Ed_Prijem", "12 5", "Zadaný text není číslo", "Tl_Ulozit", "Tl_Storno",
     SpustEditaci},
    {"Vydaj", "editace", "Ed_Vydaj", "12 5", "Zadaný text není číslo", "Tl_Ulozit", "Tl_Storno",
     SpustEditaci},
    CastkaRozpisu("RozpisCastka1", "Ed_Castka1"),
    CastkaRozpisu("RozpisCastka2", "Ed_Castka2"),
    CastkaRozpisu("RozpisCastka3", "Ed_Castka3"),
    CastkaRozpisu("RozpisCastka4", "Ed_Castka4"),
    {"PocatecniStav", "QDialog", "Ed_Cislo", "12 5", "Zadejte číslo v rozsahu od 0 do 9999999",
     "Tl_Ok", "Tl_Storno",
     [](stav::TStav &) {
         // Starts at 5. However the dialog ends here, refused or cancelled, the variable must
         // still hold 5.
         double stav = 5;
         const bool potvrzeno = dialogy::ZadejCislo(stav, 0, 9999999, U("Počáteční stav"),
                                                    U("Zadejte zůstatek z minulého období"));
         EXPECT_EQ(stav, 5);
         return potvrzeno;
     }},
    {"RokNovehoObdobi", "QDialog", "Ed_Cislo", "3000", "Zadejte číslo v rozsahu od 2016 do 2027",
     "Tl_Ok", "Tl_Storno",
     [](stav::TStav &) {
         // "3000" lies outside 2016 to 2027, and the year must stay 2026.
         std::int32_t rok = 2026;
         const bool potvrzeno = dialogy::ZadejCeleCislo(rok, 2016, 2027, U("Nové období"),
                                                        U("Zadejte rok pro nové období"));
         EXPECT_EQ(rok, 2026);
         return potvrzeno;
     }},
};

// A count of the cash-count sheet, holding only "-". odmitnuti is empty because this field is used
// only in the cancelling suite.
const TCiselnePole PocetVycetky{
    "Vycetka", "Tvycetka", "SE_5000", "-", "", "Tl_Tisk", "Tl_Storno", [](stav::TStav &) {
        Tvycetka v("CZK", 0, std::chrono::year{2026} / 3 / 15, nullptr);
        return v.exec() == QDialog::Accepted;
    }};

// Parameterised by field and closing. zpravy shows each message for real while the fixture lives.
class ZavreniSCislem : public Formular,
                       public ::testing::WithParamInterface<std::tuple<TCiselnePole, TZavreni>> {
protected:
    // Types the field's text into it, once the dialog is active and the field has the focus.
    QAbstractSpinBox *Napis(QWidget *okno)
    {
        const TCiselnePole &pole = std::get<0>(GetParam());
        // The wait makes sure the dialog is active before the field takes the focus.
        // TabFocusReason and selectAll make the typed text replace the shown value.
        okno->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(okno));
        auto *edit = Najdi<QAbstractSpinBox>(*okno, pole.edit);
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        zaznamypodpora::Napis(edit, U(pole.text));
        return edit;
    }
    void Zavri(QWidget *okno, QAbstractSpinBox *edit)
    {
        const TCiselnePole &pole = std::get<0>(GetParam());
        // Storno and Ok are real mouse clicks, Esc and Enter go to the field, and Zavreni closes
        // the window directly.
        switch (std::get<1>(GetParam())) {
        case TZavreni::Storno:
            KlikniMysi(Najdi<QPushButton>(*okno, pole.storno));
            break;
        case TZavreni::Esc:
            QTest::keyClick(edit, Qt::Key_Escape);
            break;
        case TZavreni::Zavreni:
            okno->close();
            break;
        case TZavreni::Enter:
            QTest::keyClick(edit, Qt::Key_Return);
            break;
        case TZavreni::Ok:
            KlikniMysi(Najdi<QPushButton>(*okno, pole.ok));
            break;
        }
    }

    TSkutecneZpravy zpravy;
};

class ZruseniSCislem : public ZavreniSCislem {};
class PotvrzeniCisla : public ZavreniSCislem {};

// Storno, Esc and the window's close button close the dialog over whatever the field holds:
// no refusal, nothing handed over.
TEST_P(ZruseniSCislem, NicNeodmitne)
{
    // zavreno is read inside the handler, because the dialog is local to spust and is gone once
    // spust returns.
    bool zavreno = false;
    testpodpora::TObsluhaModalu obsluha(std::get<0>(GetParam()).okno, [&](QWidget *okno) {
        Zavri(okno, Napis(okno));
        zavreno = !okno->isVisible();
    });
    // spust returns false: nothing confirmed, nothing handed over.
    EXPECT_FALSE(std::get<0>(GetParam()).spust(stav));
    EXPECT_TRUE(obsluha.Provedeno());
    EXPECT_TRUE(zavreno);
    // The streamed front() is evaluated only when the expectation fails, that is, only when the
    // list is not empty.
    EXPECT_TRUE(zpravy.Texty.empty()) << zpravy.Texty.front();
}

// Confirming (Enter, a click on the confirming button) refuses the number once and keeps the
// text for correcting; the first Esc after the refusal closes the dialog.
TEST_P(PotvrzeniCisla, OdmitneJednouAEscZavre)
{
    const TCiselnePole &pole = std::get<0>(GetParam());
    bool otevreno = false, zavreno = false;
    QString text;
    // Inside the modal loop the handler types, confirms, notes that the dialog stayed open and
    // what the field shows, then presses Esc.
    testpodpora::TObsluhaModalu obsluha(pole.okno, [&](QWidget *okno) {
        auto *edit = Napis(okno);
        Zavri(okno, edit);
        otevreno = okno->isVisible();
        text = edit->findChild<QLineEdit *>()->text();
        QWidget *fokus = okno->focusWidget();
        // Esc goes to the focused widget, or to the dialog itself if the refusal left no focus.
        QTest::keyClick(fokus ? fokus : okno, Qt::Key_Escape);
        zavreno = !okno->isVisible();
    });
    EXPECT_FALSE(pole.spust(stav));
    EXPECT_TRUE(obsluha.Provedeno());
    EXPECT_TRUE(otevreno);
    EXPECT_EQ(text, U(pole.text));
    // Exactly one message, so the refusal is not repeated by the Esc that follows.
    ASSERT_EQ(zpravy.Texty.size(), 1u);
    EXPECT_TRUE(zpravy.Texty[0].starts_with(pole.odmitnuti)) << zpravy.Texty[0];
    EXPECT_TRUE(zavreno);
}

// Test names such as "Prijem_Esc".
std::string NazevZavreni(const ::testing::TestParamInfo<std::tuple<TCiselnePole, TZavreni>> &i)
{
    return std::string(std::get<0>(i.param).nazev) + "_" + Nazev(std::get<1>(i.param));
}

// Every dialog field, combined with the three ways of cancelling.
INSTANTIATE_TEST_SUITE_P(Formulare, ZruseniSCislem,
                         ::testing::Combine(::testing::ValuesIn(CiselnaPole),
                                            ::testing::Values(TZavreni::Storno, TZavreni::Esc,
                                                              TZavreni::Zavreni)),
                         NazevZavreni);
// The sheet's count appears only in the cancelling suite.
INSTANTIATE_TEST_SUITE_P(Vycetka, ZruseniSCislem,
                         ::testing::Combine(::testing::Values(PocetVycetky),
                                            ::testing::Values(TZavreni::Storno, TZavreni::Esc,
                                                              TZavreni::Zavreni)),
                         NazevZavreni);
// Every dialog field, combined with Enter and Ok.
INSTANTIATE_TEST_SUITE_P(Formulare, PotvrzeniCisla,
                         ::testing::Combine(::testing::ValuesIn(CiselnaPole),
                                            ::testing::Values(TZavreni::Enter, TZavreni::Ok)),
                         NazevZavreni);

// ---------------------------------------------------------------------------------------------
// Record dialog

class Editace : public Formular {
protected:
    // Opens the record dialog on a default date of 15 March 2026 when the record has none. The
    // record's own number is passed as the original number, so the duplicate check lets it stand.
    std::unique_ptr<Teditace> Otevri(const databaze::TZazn &z = {})
    {
        auto e = std::make_unique<Teditace>(stav, nullptr);
        databaze::TZazn zaznam = z;
        if (zaznam.Datum == funkce::TDatum{})
            zaznam.Datum = std::chrono::year{2026} / 3 / 15;
        e->NastavZaznam(zaznam);
        e->NastavPuvodniCisloDokladu(z.CisloDokladu);
        e->show();
        // Waited until active, because the focus and key checks need an active window.
        e->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(e.get()));
        return e;
    }
    QLineEdit *Edit(const Teditace &e, const char *nazev) const { return Najdi<QLineEdit>(e, nazev); }
};

TEST_F(Editace, RucniCisloKontroly)
{
    // Number mode 2, under which Ed_CisloDokladu is checked on saving as the cases below show.
    stav.RezimVkladaniCislaDokladu = 2;
    databaze::TZazn jiny;
    jiny.Datum = std::chrono::year{2026} / 1 / 3;
    jiny.CisloDokladu = "DOK-001";
    jiny.Popis = "Jiný";
    jiny.Prijem = 5;
    // Another record in the database holds DOK-001, so that number counts as taken.
    ASSERT_GT(databaze::VlozZaznam(stav.SouborDatabaze(), jiny), 0);

    // Length is counted in characters: "ŘÁDEK" has five letters (seven UTF-8 bytes) and is
    // refused, while "ŘÁDEK1" has six and is taken. The record's own MOJE-07 is not a duplicate.
    struct {
        const char *cislo;
        const char *zprava;
    } const pripady[] = {
        {"", "Musí být vyplněná kolonka číslo dokladu!"},
        {"DOK-1", "Výraz pro označení dokladu musí obsahovat min. 6 znaků!"},
        {"ŘÁDEK", "Výraz pro označení dokladu musí obsahovat min. 6 znaků!"},
        {"DOK-001", "Zadané číslo dokladu je již obsazené! Zvolte jiný výraz."},
        {"ŘÁDEK1", nullptr},
        {"MOJE-07", nullptr},   // the record's own number
    };
    for (const auto &p : pripady) {
        databaze::TZazn z;
        z.CisloDokladu = "MOJE-07";
        z.Popis = "Nájem";
        z.Vydaj = 10;
        auto e = Otevri(z);
        Edit(*e, "Ed_CisloDokladu")->setText(U(p.cislo));
        // Cleared after opening, so only the messages from saving count.
        rozhrani.Zpravy.clear();
        Najdi<QPushButton>(*e, "Tl_Ulozit")->click();
        // A refusal is an Information box, and it puts the focus back into the number field.
        if (p.zprava) {
            EXPECT_TRUE(e->isVisible()) << p.cislo;
            EXPECT_EQ(Zprava(), p.zprava) << p.cislo;
            EXPECT_EQ(rozhrani.Zpravy.back().Ikona, QMessageBox::Information);
            EXPECT_EQ(e->focusWidget(), Edit(*e, "Ed_CisloDokladu")) << p.cislo;
        } else {
            EXPECT_FALSE(e->isVisible()) << p.cislo;
            EXPECT_TRUE(rozhrani.Zpravy.empty()) << p.cislo;
        }
    }
}

TEST_F(Editace, PopisACastky)
{
    // Expected text when both amounts are filled, with CRLF between its sentences.
    const std::string obe = "Nemohou být vyplněné současně obě kolonky s částkou!\r\nČástka (větší "
                            "než nula) může být uvedena vždy pouze v jedné z kolonek Příjem/Výdaj.";
    struct {
        const char *nazev;
        const char *popis;
        double prijem;
        double vydaj;
        std::string zprava;
    } const pripady[] = {
        {"BezPopisu", "", 5, 0, "Musí být vyplněná kolonka popis!"},
        {"ObeNulove", "a", 0, 0, "Musí být vyplněná kolonka s částkou! (výdaj nebo příjem)"},
        {"ObeKladne", "a", 5, 5, obe},
        {"MezeryStaci", "   ", 5, 0, ""},
        {"JenVydaj", "a", 0, 5, ""},
    };
    // The description is checked first, then the amounts. A description of spaces only counts as
    // filled.
    for (const auto &p : pripady) {
        databaze::TZazn z;
        z.CisloDokladu = "PoD_0001";
        z.Popis = p.popis;
        z.Prijem = p.prijem;
        z.Vydaj = p.vydaj;
        auto e = Otevri(z);
        rozhrani.Zpravy.clear();
        Najdi<QPushButton>(*e, "Tl_Ulozit")->click();
        EXPECT_EQ(Zprava(), p.zprava) << p.nazev;
        EXPECT_EQ(e->isVisible(), !p.zprava.empty()) << p.nazev;
    }
    // Storno closes without checks.
    auto e = Otevri();
    QTest::keyClick(e.get(), Qt::Key_Escape);
    EXPECT_FALSE(e->isVisible());
}

// A space stands only between groups of three digits: "12 50" (a space typed for the comma) is
// refused on Enter and "1 2 3" at its last key, with the message of any text that is no amount;
// the dialog stays open with what was typed.
TEST_F(Editace, MezeraJenMeziSkupinamiTriCislic)
{
    // Runs under both format settings, since the grouping rule does not depend on the decimal
    // separator.
    const platform::TFormatSettings anglicke = testpodpora::TeckoveFormaty();
    for (const platform::TFormatSettings &f : {platform::TFormatSettings::Czech(), anglicke}) {
        const testpodpora::TStrazFormatu format(f);
        databaze::TZazn z;
        z.CisloDokladu = "PoD_0001";
        z.Popis = "Tržba";
        auto e = Otevri(z);
        auto *prijem = Najdi<TCastkaEdit>(*e, "Ed_Prijem");
        auto *radek = prijem->findChild<QLineEdit *>();
        prijem->setFocus();
        radek->selectAll();
        rozhrani.Zpravy.clear();
        Napis(prijem, "12 50");
        EXPECT_TRUE(rozhrani.Zpravy.empty()) << f.DecimalSeparator;   // "12 500" may follow
        // Enter refuses "12 50": 50 is neither a full group of three nor a decimal part.
        QTest::keyClick(prijem, Qt::Key_Return);
        EXPECT_TRUE(e->isVisible()) << f.DecimalSeparator;
        ASSERT_EQ(rozhrani.Zpravy.size(), 1u) << f.DecimalSeparator;
        EXPECT_TRUE(rozhrani.Zpravy[0].Text.startsWith(U("Zadaný text není číslo")))
            << rozhrani.Zpravy[0].Text.toStdString();
        EXPECT_EQ(radek->text(), "12 50") << f.DecimalSeparator;
        // The refused text leaves no value of 1250 behind.
        EXPECT_NE(prijem->value(), 1250) << f.DecimalSeparator;

        // Leaving the field keeps the text for correcting, without a word; "Uložit" clicked
        // with the mouse refuses it and saves nothing, neither 12 nor 1250.
        QTest::keyClick(prijem, Qt::Key_Tab);
        // Tab leaves the field without a message and without altering the text.
        EXPECT_FALSE(prijem->hasFocus()) << f.DecimalSeparator;
        EXPECT_EQ(rozhrani.Zpravy.size(), 1u) << f.DecimalSeparator;
        EXPECT_EQ(radek->text(), "12 50") << f.DecimalSeparator;
        prijem->setFocus();
        // A mouse click on Uložit refuses again and returns the focus to the amount.
        QTest::mouseClick(Najdi<QPushButton>(*e, "Tl_Ulozit"), Qt::LeftButton);
        EXPECT_TRUE(e->isVisible()) << f.DecimalSeparator;
        ASSERT_EQ(rozhrani.Zpravy.size(), 2u) << f.DecimalSeparator;
        EXPECT_TRUE(rozhrani.Zpravy[1].Text.startsWith(U("Zadaný text není číslo")))
            << rozhrani.Zpravy[1].Text.toStdString();
        EXPECT_TRUE(prijem->hasFocus()) << f.DecimalSeparator;

        radek->selectAll();
        // The refusal comes at the last key: the text stays "1 2 " and a third message is
        // recorded.
        Napis(prijem, "1 2 3");
        EXPECT_EQ(rozhrani.Zpravy.size(), 3u) << f.DecimalSeparator;
        EXPECT_EQ(radek->text(), "1 2 ") << f.DecimalSeparator;

        // Groups of three are taken.
        radek->selectAll();
        // Groups of three followed by a decimal part save 12345.5. Under the dot settings the
        // comma is still read as the decimal separator.
        Napis(prijem, "12 345,5");
        QTest::keyClick(prijem, Qt::Key_Return);
        EXPECT_FALSE(e->isVisible()) << f.DecimalSeparator;
        EXPECT_DOUBLE_EQ(e->Zaznam().Prijem, 12345.5) << f.DecimalSeparator;
    }
}

TEST_F(Editace, PodobaARadekPredpisu)
{
    auto bez = Otevri();
    // Without the accounting-entry setting, the entry's edit and label are hidden, the amount
    // edits sit at y 176 and the dialog is 567 × 293.
    EXPECT_EQ(Najdi<QLabel>(*bez, "La_Prijem")->text(), U("Příjem CZK"));
    EXPECT_EQ(Najdi<QLabel>(*bez, "La_Vydaj")->text(), U("Výdaj CZK"));
    EXPECT_EQ(Edit(*bez, "Ed_Popis")->maxLength(), 100);
    EXPECT_EQ(Edit(*bez, "Ed_Platce_prijemce")->maxLength(), 80);
    EXPECT_EQ(Edit(*bez, "Ed_Pzn_kod")->maxLength(), 40);
    EXPECT_EQ(Edit(*bez, "Ed_CisloDokladu")->maxLength(), 10);
    EXPECT_FALSE(Edit(*bez, "Ed_UctovaciPredpis")->isVisible());
    EXPECT_FALSE(Najdi<QLabel>(*bez, "La_UctovaciPredpis")->isVisible());
    EXPECT_EQ(Najdi<TCastkaEdit>(*bez, "Ed_Prijem")->y(), 176);
    // The amount edits reach 99999999.99, the top of the range named in the refusal messages.
    EXPECT_EQ(Najdi<TCastkaEdit>(*bez, "Ed_Prijem")->maximum(), 99999999.99);
    EXPECT_EQ(bez->size(), QSize(567, 293));

    // With the entry shown, the amount edits move down 32 pixels, to y 208.
    stav.PouzivatUctovaciPredpis = true;
    auto s = Otevri();
    EXPECT_TRUE(Edit(*s, "Ed_UctovaciPredpis")->isVisible());
    EXPECT_EQ(Najdi<TCastkaEdit>(*s, "Ed_Prijem")->y(), 208);
}

TEST_F(Editace, KlavesyF2AF3)
{
    auto e = Otevri();
    e->activateWindow();
    Najdi<QDateEdit>(*e, "DT_Datum")->setFocus();
    // F2 on the date, which has no list, explains that instead of opening a picker.
    Najdi<QAction>(*e, "Akce_Ciselnik")->trigger();
    EXPECT_EQ(Zprava(), "Není vybraná žádná kolonka, ke které je připojen číselník.");
    // Without the accounting entry F3 does nothing.
    rozhrani.Zpravy.clear();
    // F3 and F1 add no message here; F3 needs the accounting-entry setting.
    Najdi<QAction>(*e, "Akce_DialogUP")->trigger();
    Najdi<QAction>(*e, "Akce_Help")->trigger();
    EXPECT_TRUE(rozhrani.Zpravy.empty());
    EXPECT_EQ(Najdi<QAction>(*e, "Akce_Help")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(Najdi<QAction>(*e, "Akce_Ciselnik")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(Najdi<QAction>(*e, "Akce_DialogUP")->shortcut(), QKeySequence(Qt::Key_F3));
}

TEST_F(Editace, Ciselniky)
{
    // "\r\n" alone counts as an empty list, and "K\r\n" as a list of one item.
    Ciselnik("PlatcePrijemce", "\r\n");
    Ciselnik("PznKod", "K\r\n");
    auto e = Otevri();
    // Here the missing list is named by file name alone, while the breakdown's message gives the
    // full path.
    Najdi<QToolButton>(*e, "SB_Cis_Popis")->click();
    EXPECT_EQ(Zprava(), "Nenalezen soubor číselníku \"CisPopis.txt\".");
    EXPECT_EQ(rozhrani.Zpravy.back().Ikona, QMessageBox::NoIcon);
    // A double click in the payer edit opens its list, which here is the empty one.
    QTest::mouseDClick(Edit(*e, "Ed_Platce_prijemce"), Qt::LeftButton);
    EXPECT_EQ(Zprava(), "Číselník \"PlatcePrijemce\" je prázdný. Musíte ho nejdříve naplnit.");
    EXPECT_EQ(rozhrani.Zpravy.back().Ikona, QMessageBox::Information);

    // Three bytes are a list: F2 on the edit opens its picker.
    Edit(*e, "Ed_Pzn_kod")->setFocus();
    testpodpora::TObsluhaModalu obsluha("vyberpolozky", [](QWidget *okno) {
        EXPECT_EQ(okno->windowTitle(), "PznKod");
        QTest::keyClick(okno, Qt::Key_Return);
    });
    Najdi<QAction>(*e, "Akce_Ciselnik")->trigger();
    EXPECT_TRUE(obsluha.Provedeno());
    EXPECT_EQ(Edit(*e, "Ed_Pzn_kod")->text(), "K");
}

TEST_F(Editace, TitulekRozpisu)
{
    // Expense 1250 with the accounting-entry setting on. The breakdown's title carries the
    // document number and the amount, with two spaces before CZK.
    stav.PouzivatUctovaciPredpis = true;
    databaze::TZazn z;
    z.CisloDokladu = "PoD_0007";
    z.Vydaj = 1250;
    auto e = Otevri(z);
    QString titulek;
    testpodpora::TObsluhaModalu obsluha("updialog", [&titulek](QWidget *okno) {
        titulek = okno->windowTitle();
        Najdi<QLineEdit>(*okno, "Ed_Ucet1")->setText("518");
        Najdi<TCastkaEdit>(*okno, "Ed_Castka1")->setValue(5);
        // One row with 5 typed: as the only row it takes the whole 1250, so the entry becomes
        // "518=1250,00".
        Najdi<QPushButton>(*okno, "Tl_Ok")->click();
    });
    Najdi<QToolButton>(*e, "SB_UctovaciPredpis")->click();
    EXPECT_TRUE(obsluha.Provedeno());
    EXPECT_EQ(titulek, U("Účtovací předpis pro doklad - PoD_0007 na částku 1250,00  CZK"));
    EXPECT_EQ(Edit(*e, "Ed_UctovaciPredpis")->text(), "518=1250,00");

    // With no amount, the button explains and opens nothing.
    Najdi<TCastkaEdit>(*e, "Ed_Vydaj")->setValue(0);
    Najdi<QToolButton>(*e, "SB_UctovaciPredpis")->click();
    EXPECT_EQ(Zprava(), "Pro Účtovací rozpis musí být vyplněná částka (příjem nebo výdaj).");
}

// The breakdown splits the amount the field shows: one it cannot take yet ("12 5") is refused
// as on saving, instead of opening the breakdown over the last number it took.
TEST_F(Editace, RozpisNedopsaneCastkyOdmitne)
{
    stav.PouzivatUctovaciPredpis = true;
    databaze::TZazn z;
    z.Vydaj = 1250;
    auto e = Otevri(z);
    auto *vydaj = Najdi<TCastkaEdit>(*e, "Ed_Vydaj");
    // "12 5" is typed but not taken. A handler would close the breakdown if it opened, and
    // Provedeno then shows that it never did.
    vydaj->setFocus();
    vydaj->selectAll();
    zaznamypodpora::Napis(vydaj, U("12 5"));
    testpodpora::TObsluhaModalu rozpis("updialog", [](QWidget *okno) { okno->close(); });
    Najdi<QToolButton>(*e, "SB_UctovaciPredpis")->click();
    EXPECT_TRUE(Zprava().starts_with("Zadaný text není číslo v rozsahu od 0 do 99999999,99."))
        << Zprava();
    EXPECT_FALSE(rozpis.Provedeno());
    EXPECT_EQ(vydaj->findChild<QLineEdit *>()->text(), "12 5");
    EXPECT_EQ(Edit(*e, "Ed_UctovaciPredpis")->text(), "");
}

TEST_F(Editace, Pozice)
{
    // The stored position is applied on opening, and reject() writes the moved position back into
    // stav.
    stav.EditaceZleva = 210;
    stav.EditaceZhora = 130;
    auto e = Otevri();
    EXPECT_EQ(e->pos(), QPoint(210, 130));
    e->move(300, 200);
    e->reject();
    EXPECT_EQ(stav.EditaceZleva, 300);
    EXPECT_EQ(stav.EditaceZhora, 200);
}

TEST_F(Editace, VyberTextuPriVstupu)
{
    stav.RezimVkladaniCislaDokladu = 2;
    databaze::TZazn z;
    z.CisloDokladu = "DOK-000001";
    z.Popis = "Nájem";
    z.Vydaj = 1250;
    auto e = Otevri(z);
    // Tab from the number into the description; a click selects nothing.
    QTest::mouseClick(Edit(*e, "Ed_CisloDokladu"), Qt::LeftButton);
    QApplication::processEvents();
    // A click into the number selects nothing; Tab into the description selects its whole text.
    EXPECT_EQ(Edit(*e, "Ed_CisloDokladu")->selectedText(), "");
    QTest::keyClick(Edit(*e, "Ed_CisloDokladu"), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), Edit(*e, "Ed_Popis"));
    EXPECT_EQ(Edit(*e, "Ed_Popis")->selectedText(), U("Nájem"));
    // The field a check complains about gets the focus with its text selected.
    Edit(*e, "Ed_CisloDokladu")->setText("DOK");
    // "DOK" is under six characters. The refused field gets the focus with its text selected.
    Najdi<QPushButton>(*e, "Tl_Ulozit")->click();
    QApplication::processEvents();
    EXPECT_EQ(Edit(*e, "Ed_CisloDokladu")->selectedText(), "DOK");
    // A spin edit entered by Tab: typing replaces the amount.
    auto *vydaj = Najdi<TCastkaEdit>(*e, "Ed_Vydaj");
    // Entered with TabFocusReason, the amount is selected, so "7" replaces 1250.
    vydaj->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    Napis(vydaj, "7");
    EXPECT_EQ(vydaj->value(), 7);
}

TEST_F(Rozpis, PrvniPoleVybranePriOtevreni)
{
    // The breakdown opens with the focus in row 1's account and its text selected.
    auto d = Otevri("501=10,00", 10);
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), Najdi<QLineEdit>(*d, "Ed_Ucet1"));
    EXPECT_EQ(Najdi<QLineEdit>(*d, "Ed_Ucet1")->selectedText(), "501");
}

// ---------------------------------------------------------------------------------------------
// Keyboard and mouse in every form

struct TFormular {
    const char *nazev;
    const char *vychozi;   // the default button; none: Enter in an edit presses nothing
    // Builds the dialog over the fixture's state; Otevri shows it.
    std::function<std::unique_ptr<QDialog>(stav::TStav &)> vytvor;
};

void PrintTo(const TFormular &f, std::ostream *os) { *os << f.nazev; }

class KazdyFormular : public Formular, public ::testing::WithParamInterface<TFormular> {
protected:
    std::unique_ptr<QDialog> Otevri()
    {
        auto f = GetParam().vytvor(stav);
        f->show();
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        return f;
    }
};

// The push buttons that take the focus, each made harmless: a click only counts.
std::vector<std::pair<QPushButton *, std::unique_ptr<QSignalSpy>>> Tlacitka(QDialog &f)
{
    // Only visible buttons that take Tab focus are collected. Each is enabled and loses its
    // clicked handlers, so pressing it cannot close the dialog or act, and a QSignalSpy counts its
    // clicks.
    std::vector<std::pair<QPushButton *, std::unique_ptr<QSignalSpy>>> t;
    for (QPushButton *b : f.findChildren<QPushButton *>()) {
        if (!b->isVisible() || !(b->focusPolicy() & Qt::TabFocus))
            continue;
        b->setEnabled(true);
        QObject::disconnect(b, &QPushButton::clicked, nullptr, nullptr);
        t.emplace_back(b, std::make_unique<QSignalSpy>(b, &QPushButton::clicked));
    }
    return t;
}

// Enter presses the button that has the focus; in an edit it presses the form's default
// button, if the form has one, also after a button had the focus.
TEST_P(KazdyFormular, EnterStiskneTlacitkoSFokusem)
{
    auto f = Otevri();
    QPushButton *vychozi =
        GetParam().vychozi ? Najdi<QPushButton>(*f, GetParam().vychozi) : nullptr;
    QWidget *edit = nullptr;
    // Finds the first input that takes Tab focus: a line edit, spin box or combo box. The parent
    // checks skip the line edit inside a spin box or combo box, so the widget found is a field of
    // the form itself.
    for (QWidget *w : f->findChildren<QWidget *>())
        if ((qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w)
             || qobject_cast<QComboBox *>(w))
            && w->isVisible()
            && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
            && !qobject_cast<QAbstractSpinBox *>(w->parentWidget())
            && !qobject_cast<QComboBox *>(w->parentWidget()) && !edit)
            edit = w;
    auto tlacitka = Tlacitka(*f);
    ASSERT_FALSE(tlacitka.empty());
    // Enter in that edit must click the default button once and nothing else. Every spy is then
    // cleared for the next step.
    const auto enterVEditu = [&] {
        if (!edit)
            return;
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(edit, Qt::Key_Return);
        for (auto &[b, klik] : tlacitka) {
            EXPECT_EQ(klik->count(), b == vychozi ? 1 : 0) << b->objectName().toStdString();
            klik->clear();
        }
    };
    // Runs before and after every button has had the focus. A focused auto-default button becomes
    // the default in Qt, so the second run checks that the form's own default is back.
    enterVEditu();
    for (auto &[b, klik] : tlacitka) {
        // Each button in turn: Enter on it clicks it and none of the others.
        b->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(b->hasFocus()) << b->objectName().toStdString();
        QTest::keyClick(b, Qt::Key_Return);
        EXPECT_EQ(klik->count(), 1) << b->objectName().toStdString();
        for (auto &[jine, jinyKlik] : tlacitka) {
            if (jine != b) {
                EXPECT_EQ(jinyKlik->count(), 0) << jine->objectName().toStdString();
            }
        }
        klik->clear();
    }
    enterVEditu();
}

// The mouse wheel over an amount, a date or a spin edit changes nothing unless that edit has
// the focus; the edit that has it steps as usual.
TEST_P(KazdyFormular, KoleckoMeniJenEditSFokusem)
{
    auto f = Otevri();
    // A synthetic wheel event at the widget's centre, where 120 is one notch in Qt's angle-delta
    // units.
    const auto kolecko = [](QWidget *w, int otoceni) {
        const QPointF stred = QRectF(w->rect()).center();
        QWheelEvent e(stred, w->mapToGlobal(stred), {}, QPoint(0, otoceni), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    };
    for (QAbstractSpinBox *e : f->findChildren<QAbstractSpinBox *>()) {
        if (!e->isVisible())
            continue;
        const std::string nazev = e->objectName().toStdString();
        e->setEnabled(true);
        // WheelFocus would let the wheel itself give the edit the focus and then change the value.
        EXPECT_NE(e->focusPolicy(), Qt::WheelFocus) << nazev;
        // The dialog takes the focus so that the edit has none.
        f->setFocus();
        e->clearFocus();
        const QString pred = e->text();
        for (int otoceni : {120, -120}) {
            kolecko(e, otoceni);
            EXPECT_EQ(e->text(), pred) << nazev;
        }
        e->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(e->hasFocus()) << nazev;
        kolecko(e, 120);
        // At its maximum, +120 changes nothing, so −240 steps two notches down to below the
        // starting value.
        if (e->text() == pred)   // at its maximum
            kolecko(e, -240);
        EXPECT_NE(e->text(), pred) << nazev;
    }
}

// Every dialog with its default button. SpravaCiselniku and NastaveniSubjektu have none, so Enter
// in their edits presses nothing.
INSTANTIATE_TEST_SUITE_P(
    Formulare, KazdyFormular,
    ::testing::Values(
        TFormular{"Editace", "Tl_Ulozit",
                  [](stav::TStav &s) {
                      auto e = std::make_unique<Teditace>(s, nullptr);
                      databaze::TZazn z;
                      z.Datum = std::chrono::year{2026} / 3 / 15;
                      z.Prijem = 5;
                      e->NastavZaznam(z);
                      return e;
                  }},
        TFormular{"Rozpis", "Tl_Ok",
                  [](stav::TStav &s) {
                      auto d = std::make_unique<Tupdialog>(s, nullptr);
                      d->NastavCelkovouCastku(10);
                      return d;
                  }},
        TFormular{"VyberPolozky", "Tl_Vlozit",
                  [](stav::TStav &s) {
                      return std::make_unique<Tvyberpolozky>(s.AdresarProgramu, nullptr);
                  }},
        TFormular{"SpravaCiselniku", nullptr,
                  [](stav::TStav &s) {
                      return std::make_unique<Tciselnik>(s.AdresarProgramu, U("Správa"), nullptr);
                  }},
        TFormular{"Filtr", "Tl_Filtr",
                  [](stav::TStav &s) {
                      auto f = std::make_unique<Tfiltr>(s, nullptr);
                      Najdi<QCheckBox>(*f, "ChBox_PouzitDatumy")->setChecked(true);
                      return f;
                  }},
        TFormular{"NastaveniProgramu", "Tl_Ok",
                  [](stav::TStav &s) { return std::make_unique<Tnastav_programu>(s, nullptr); }},
        TFormular{"NastaveniSubjektu", nullptr,
                  [](stav::TStav &s) { return std::make_unique<Tnastav_sub>(s, nullptr); }},
        TFormular{"OtevritObdobi", "Tl_OK",
                  [](stav::TStav &s) {
                      return std::make_unique<Totevrit>(s.AdresarProgramu, nullptr);
                  }},
        TFormular{"Vycetka", "Tl_Tisk",
                  [](stav::TStav &) {
                      return std::make_unique<Tvycetka>("CZK", 0, std::chrono::year{2026} / 3 / 15,
                                                        nullptr);
                  }}),
    [](const auto &info) { return std::string(info.param.nazev); });

// Tab leaves the list for the filter and the buttons; a letter typed in the list filters it.
TEST_F(Vyber, TabulatorAPsaniDoFiltru)
{
    Ciselnik("Popis", "Nájem\r\nEnergie\r\nVoda\r\n");
    auto v = Otevri();
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    auto *mrizka = Najdi<QTableView>(*v, "DBGrid1");
    auto *filtr = Najdi<QLineEdit>(*v, "Ed_Filtr");
    // From the grid, Tab visits the filter, Vložit and Storno, then returns to the grid.
    mrizka->setFocus(Qt::TabFocusReason);
    for (const char *dalsi : {"Ed_Filtr", "Tl_Vlozit", "Tl_Storno", "DBGrid1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), dalsi);
    }
    ASSERT_EQ(QApplication::focusWidget(), mrizka);
    // Letters typed in the grid land in the filter and move the focus there. "er" matches only
    // Energie.
    Napis(mrizka, U("er"));
    EXPECT_EQ(filtr->text(), "er");
    EXPECT_EQ(QApplication::focusWidget(), filtr);
    EXPECT_EQ(Zobrazeno(*v), 1);
    EXPECT_EQ(v->VybranaPolozka(), "Energie");
    // Arrows still move in the list.
    mrizka->setFocus(Qt::TabFocusReason);
    // Down in the grid moves within the list and leaves the filter text alone.
    QTest::keyClick(mrizka, Qt::Key_Down);
    EXPECT_EQ(filtr->text(), "er");
}

// The generated number is not in the Tab order: Shift+Tab from the description reaches the
// date.
TEST_F(Editace, CisloJenProCteniMimoTabulator)
{
    auto e = Otevri();
    e->NastavCisloJenProCteni();
    Edit(*e, "Ed_Popis")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Edit(*e, "Ed_Popis"), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), Najdi<QDateEdit>(*e, "DT_Datum"));
}

// Clicks into the date's text before its character znak.
void Klikni(QDateEdit *datum, int znak)
{
    // Scans pixels from the left until the cursor position reaches znak, so the click falls just
    // before that character, inside its part.
    auto *radek = datum->findChild<QLineEdit *>();
    const int y = radek->height() / 2;
    int x = 0;
    while (x < radek->width() && radek->cursorPositionAt(QPoint(x, y)) < znak)
        ++x;
    QTest::mouseClick(radek, Qt::LeftButton, {}, QPoint(x, y));
    QApplication::processEvents();
}

// Digits typed after a click replace the part of the date under the mouse.
TEST_F(Editace, KliknutiDoDataAPsani)
{
    // In a date shown as 15.03.2026, character 1 lies in the day, 4 in the month and 8 in the
    // year. The digits typed replace that part alone.
    struct {
        const char *nazev;
        int znak;   // the character clicked
        const char *text;
        QDate datum;
    } const pripady[] = {
        {"Den", 1, "03", QDate(2026, 3, 3)},
        {"Mesic", 4, "11", QDate(2026, 11, 15)},
        {"Rok", 8, "2025", QDate(2025, 3, 15)},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        auto e = Otevri();
        auto *datum = Najdi<QDateEdit>(*e, "DT_Datum");
        Klikni(datum, p.znak);
        ASSERT_TRUE(datum->hasFocus());
        QTest::keyClicks(datum, p.text);
        EXPECT_EQ(datum->date(), p.datum);
    }
}

// A typed day that does not exist stays as typed, and the dialog refuses it instead of saving
// another day.
TEST_F(Editace, NeexistujiciDatumOdmitne)
{
    // The date reads in the locale's order and separators.
    const testpodpora::TStrazJazyka cesky{QLocale(QLocale::Czech, QLocale::Czechia)};
    databaze::TZazn z;
    z.Datum = std::chrono::year{2025} / 1 / 15;
    z.CisloDokladu = "PoD_0001";
    z.Popis = U("Nájem").toStdString();
    z.Vydaj = 10;
    auto e = Otevri(z);
    auto *datum = Najdi<QDateEdit>(*e, "DT_Datum");
    auto *radek = datum->findChild<QLineEdit *>();
    // Day, then month, giving 29.02.2025, a day that 2025 does not have.
    Klikni(datum, 1);
    QTest::keyClicks(datum, "29");
    Klikni(datum, 4);
    QTest::keyClicks(datum, "02");
    EXPECT_EQ(radek->text(), "29.02.2025");
    // Leaving the field keeps the text instead of moving it to a valid day.
    Edit(*e, "Ed_Popis")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(radek->text(), "29.02.2025");
    // Saving refuses with the message and returns the focus to the date.
    Najdi<QPushButton>(*e, "Tl_Ulozit")->click();
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(Zprava(), "Zadané datum neexistuje!");
    EXPECT_EQ(QApplication::focusWidget(), datum);
    // Mended, the record goes through.
    Klikni(datum, 8);
    // 2024 is a leap year, so 29 February exists and is saved.
    QTest::keyClicks(datum, "2024");
    Najdi<QPushButton>(*e, "Tl_Ulozit")->click();
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(e->Zaznam().Datum, std::chrono::year{2024} / 2 / 29);
}

// A stored amount that the dialog could not take (above 99 999 999,99, more than two decimals)
// is shown as it is, not as the nearest amount the edit takes. Leaving the edit and Enter keep
// it; saving refuses it with the amount's range message until the user changes it.
TEST_F(Editace, UlozenaCastkaMimoRozsahSeUkazeJakJe)
{
    // 123456789 is over the range, and 1.005 has three decimals.
    const struct {
        const char *nazev;
        double prijem, vydaj;
        const char *edit;
        const char *text;   // with a decimal comma
    } pripady[] = {
        {"NadRozsahem", 123456789, 0, "Ed_Prijem", "123456789,00"},
        {"TriDesetinnaMista", 0, 1.005, "Ed_Vydaj", "1,005"},
    };
    for (const platform::TFormatSettings &f :
         {platform::TFormatSettings::Czech(), testpodpora::TeckoveFormaty()}) {
        const testpodpora::TStrazFormatu format(f);
        // The expected text uses the settings' decimal separator in place of the comma.
        const QString carka = QString::fromStdString(f.DecimalSeparator);
        for (const auto &p : pripady) {
            SCOPED_TRACE(std::string(p.nazev) + " " + f.DecimalSeparator);
            databaze::TZazn z;
            z.CisloDokladu = "PoD_0001";
            z.Popis = "Nájem";
            z.Prijem = p.prijem;
            z.Vydaj = p.vydaj;
            auto e = Otevri(z);
            auto *castka = Najdi<TCastkaEdit>(*e, p.edit);
            auto *radek = castka->findChild<QLineEdit *>();
            const QString ocekavany = QString::fromLatin1(p.text).replace(QLatin1Char(','), carka);
            EXPECT_EQ(radek->text().toStdString(), ocekavany.toStdString());

            castka->setFocus(Qt::TabFocusReason);
            // Tab leaves the field with the stored text still shown.
            QTest::keyClick(castka, Qt::Key_Tab);
            EXPECT_NE(QApplication::focusWidget(), castka);
            EXPECT_EQ(radek->text().toStdString(), ocekavany.toStdString());

            rozhrani.Zpravy.clear();
            castka->setFocus(Qt::TabFocusReason);
            // Enter and then Uložit give two messages, both the range message.
            QTest::keyClick(castka, Qt::Key_Return);
            Najdi<QPushButton>(*e, "Tl_Ulozit")->click();
            EXPECT_TRUE(e->isVisible());
            EXPECT_EQ(radek->text().toStdString(), ocekavany.toStdString());
            ASSERT_EQ(rozhrani.Zpravy.size(), 2u);
            for (const auto &zprava : rozhrani.Zpravy)
                EXPECT_TRUE(zprava.Text.startsWith(U("Zadaný text není číslo v rozsahu od 0 do 99999999")
                                                   + carka + "99."))
                    << zprava.Text.toStdString();
            EXPECT_EQ(QApplication::focusWidget(), castka);

            // Changed by the user, the amount goes through.
            radek->selectAll();
            // 500 typed over the selection replaces the stored amount. The other amount is 0, so
            // their sum is 500.
            Napis(castka, "500");
            Najdi<QPushButton>(*e, "Tl_Ulozit")->click();
            EXPECT_FALSE(e->isVisible());
            EXPECT_EQ(e->Zaznam().Prijem + e->Zaznam().Vydaj, 500);
        }
    }
}

// A pick without an item (a filter that hides every item, "0 z 3") leaves the field as the
// cashier typed it, by "Vložit" and by Enter alike.
TEST_F(Editace, VyberBezPolozkyNechaPole)
{
    // The setting adds Ed_UctovaciPredpis, so all four fields with a list can be tried.
    stav.PouzivatUctovaciPredpis = true;
    for (const char *seznam : {"Popis", "PlatcePrijemce", "PznKod", "Ucto"})
        Ciselnik(seznam, "Nájem\r\nEnergie\r\nVoda\r\n");
    const std::pair<const char *, const char *> pole[] = {
        {"Ed_Popis", "SB_Cis_Popis"},
        {"Ed_Platce_prijemce", "SB_Cis_Platce_prijemce"},
        {"Ed_Pzn_kod", "SB_Cis_Pzn_kod"},
        {"Ed_UctovaciPredpis", "SB_Cis_UctovaciPredpis"},
    };
    for (const auto &[edit, tlacitko] : pole) {
        for (const bool enter : {false, true}) {
            SCOPED_TRACE(std::string(edit) + (enter ? " Enter" : " Vlozit"));
            auto e = Otevri();
            Edit(*e, edit)->setText(U("Psáno ručně"));
            QString pocitadlo;
            testpodpora::TObsluhaModalu obsluha("vyberpolozky", [&](QWidget *okno) {
                // "xyz" matches none of the three items, giving "0 z 3". The pick is then
                // confirmed by Enter in the filter or by Vložit.
                auto *filtr = Najdi<QLineEdit>(*okno, "Ed_Filtr");
                QTest::keyClicks(filtr, "xyz");
                pocitadlo = Najdi<QLabel>(*okno, "La_Pocitadlo")->text();
                if (enter)
                    QTest::keyClick(filtr, Qt::Key_Return);
                else
                    Najdi<QPushButton>(*okno, "Tl_Vlozit")->click();
            });
            Najdi<QToolButton>(*e, tlacitko)->click();
            EXPECT_TRUE(obsluha.Provedeno());
            EXPECT_EQ(pocitadlo.toStdString(), "0 z 3");
            EXPECT_EQ(Edit(*e, edit)->text().toStdString(), "Psáno ručně");
        }
    }
}

TEST_F(Rozpis, VyberBezPolozkyNechaUcet)
{
    // "9" matches neither 501 nor 518, so Enter leaves row 1's account at 602.
    Ciselnik("Ucto", "501\r\n518\r\n");
    auto d = Otevri("", 10);
    Radek(*d, 1, "602", 10);
    testpodpora::TObsluhaModalu obsluha("vyberpolozky", [](QWidget *okno) {
        auto *filtr = Najdi<QLineEdit>(*okno, "Ed_Filtr");
        QTest::keyClicks(filtr, "9");
        QTest::keyClick(filtr, Qt::Key_Return);
    });
    Najdi<QToolButton>(*d, "Tl_Cis1")->click();
    EXPECT_TRUE(obsluha.Provedeno());
    EXPECT_EQ(Radky(*d), "[602|10,00][|0,00][|0,00][|0,00]");
}

// An amount left half typed ("1 00" for 100 or 1 000) is refused on Ok, not taken as 1.
TEST_F(Rozpis, NedopsanaCastkaSeNeprevezme)
{
    // Row 1 first holds 501 and 1. "1 00" typed over the amount is not taken, so Ok refuses it
    // instead of reading 1.
    auto d = Otevri("", 100);
    Radek(*d, 1, "501", 1);
    auto *castka = Najdi<TCastkaEdit>(*d, "Ed_Castka1");
    castka->setFocus();
    castka->findChild<QLineEdit *>()->selectAll();
    Napis(castka, "1 00");
    rozhrani.Zpravy.clear();
    QTest::mouseClick(Najdi<QPushButton>(*d, "Tl_Ok"), Qt::LeftButton);
    EXPECT_TRUE(d->isVisible());
    ASSERT_FALSE(rozhrani.Zpravy.empty());
    EXPECT_TRUE(rozhrani.Zpravy.back().Text.startsWith(U("Zadaný text není číslo")))
        << rozhrani.Zpravy.back().Text.toStdString();
}

// ---------------------------------------------------------------------------------------------
// Dates typed as they are written

struct TPsaniData {
    const char *nazev;
    const char *text;   // typed key by key, the day part selected
    QDate datum;
};

void PrintTo(const TPsaniData &p, std::ostream *os) { *os << p.nazev; }

class PsaniData : public Editace, public ::testing::WithParamInterface<TPsaniData> {};

// The record dialog opens with the day part selected; the date typed over it is the one saved.
TEST_P(PsaniData, VZaznamu)
{
    // The dialog opens with the day part selected, and the whole text, separators included, is
    // typed over it.
    databaze::TZazn z;
    z.CisloDokladu = "PoD_0001";
    z.Popis = "Nájem";
    z.Vydaj = 10;
    auto e = Otevri(z);
    auto *datum = Najdi<QDateEdit>(*e, "DT_Datum");
    ASSERT_EQ(QApplication::focusWidget(), datum);
    ASSERT_EQ(datum->findChild<QLineEdit *>()->selectedText(), "15");
    QTest::keyClicks(datum, GetParam().text);
    Najdi<QPushButton>(*e, "Tl_Ulozit")->click();
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(funkce::NaQDate(e->Zaznam().Datum).toString(Qt::ISODate).toStdString(),
              GetParam().datum.toString(Qt::ISODate).toStdString());
}

// Types the text over the day part of the filter dialog's first date, in the locale's date
// format, and leaves the date: the date then held, as "yyyy-mm-dd".
std::string NapisDoFiltru(const stav::TStav &stav, const char *jazyk, const char *text)
{
    // The locale is set from its name for this call only. Moving the focus to Date_do makes
    // Date_od give up the focus, and the date it then holds is returned.
    const testpodpora::TStrazJazyka straz{QLocale(QString::fromLatin1(jazyk))};
    Tfiltr f(stav, nullptr);
    f.show();
    f.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    Najdi<QCheckBox>(f, "ChBox_PouzitDatumy")->setChecked(true);
    auto *od = Najdi<QDateEdit>(f, "Date_od");
    od->setDate(QDate(2026, 3, 15));
    od->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(od->findChild<QLineEdit *>()->selectedText().toStdString(), "15");
    QTest::keyClicks(od, text);
    Najdi<QDateEdit>(f, "Date_do")->setFocus(Qt::TabFocusReason);
    return od->date().toString(Qt::ISODate).toStdString();
}

// The filter dialog's dates, in the Czech locale ("05. 01. 2026") and in the British one
// ("05/01/2026").
TEST_P(PsaniData, VeFiltru)
{
    for (const char *jazyk : {"cs_CZ", "en_GB"})
        EXPECT_EQ(NapisDoFiltru(stav, jazyk, GetParam().text),
                  GetParam().datum.toString(Qt::ISODate).toStdString())
            << jazyk;
}

// Separators tried: two-digit and one-digit parts with dots, dots with spaces, commas, and none at
// all ("05012026").
INSTANTIATE_TEST_SUITE_P(
    Datumy, PsaniData,
    ::testing::Values(TPsaniData{"DveCisliceSTeckami", "05.01.2026", QDate(2026, 1, 5)},
                      TPsaniData{"JednaCisliceSTeckami", "5.1.2026", QDate(2026, 1, 5)},
                      TPsaniData{"TeckySMezerami", "5. 1. 2026", QDate(2026, 1, 5)},
                      TPsaniData{"Carky", "5,1,2026", QDate(2026, 1, 5)},
                      TPsaniData{"BezTecek", "05012026", QDate(2026, 1, 5)},
                      TPsaniData{"DvoucifernyMesic", "5.12.2025", QDate(2025, 12, 5)},
                      TPsaniData{"DvoucifernyDen", "31.1.2026", QDate(2026, 1, 31)},
                      TPsaniData{"DenJednaMesicDeset", "1.10.2026", QDate(2026, 10, 1)}),
    [](const auto &i) { return std::string(i.param.nazev); });

// A two-digit year typed after full stops follows the filter's rule (1941 to 2040).
TEST_F(Formular, DvoucifernyRokVeFiltruPoTeckach)
{
    // "26" typed after full stops reads as 2026.
    EXPECT_EQ(NapisDoFiltru(stav, "cs_CZ", "5.1.26"), "2026-01-05");
}

// The breakdown dialog is wide enough for its whole caption.
TEST_F(Rozpis, TitulekSeVejde)
{
    // The widest caption has a ten-character number and the top amount. Measured in bold, it plus
    // a 100-pixel margin must fit within the dialog's width.
    auto d = Otevri("", 10);
    const QString titulek =
        U("Účtovací předpis pro doklad - PoD_000007 na částku 99999999,99  CZK");
    d->setWindowTitle(titulek);
    QFont pismo = QApplication::font();
    pismo.setBold(true);
    EXPECT_GE(d->width(), QFontMetrics(pismo).horizontalAdvance(titulek) + 100);
}

} // namespace
