// The organisation dialog and the program-settings dialog: their controls, checks and what
// their commands write to the settings file and refresh in the main window.
#include "hledani.h"
#include "hlavni_f.h"
#include "okno_testu.h"
#include "modalni.h"
#include "nastav_programu_f.h"
#include "nastav_sub_f.h"
#include "program_slozka.h"
#include "zaznam_rozhrani.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using testpodpora::Najdi;
using testpodpora::Text;
namespace fs = std::filesystem;

namespace {

using testpodpora::U;

// Fixture for every test here: gtest builds a new one per test, so each test has its own program
// folder (slozka) and its own record of shown messages (rozhrani), and the tests check results
// through the settings file and rozhrani.Zpravy.
class Nastaveni : public ::testing::Test {
protected:
    // Settings-file contents as the folder helper reads them back; the expected strings in the
    // tests show the program writes CRLF line ends even where the input used plain LF.
    std::string Soubor() const { return slozka.CtiSoubor("BrevantaLux.ini"); }
    // Joins the four total labels, each followed by '|', e.g. "10,00 CZK|3,00 CZK|3,00 CZK|10,00
    // CZK|", so one comparison checks every amount and its currency unit together.
    std::string Soucty(const Thlavni &okno) const
    {
        std::string s;
        for (const char *l : {"La_PocatecnyStav", "La_Prijem", "La_Vydaj", "La_Zustatek"})
            s += Text(okno, l) + "|";
        return s;
    }
    // Runs the command; the action gets the dialog it opens, the one of that object name.
    bool Spust(Thlavni &okno, const char *akce, const char *dialog,
               std::function<void(QWidget *)> obsluha) const
    {
        // The handler is set up before trigger() because the command opens its dialog modally
        // inside trigger(), so anything that must act on the dialog has to be waiting already.
        testpodpora::TObsluhaModalu modal(dialog, std::move(obsluha));
        Najdi<QAction>(okno, akce)->trigger();
        // Reports whether the handler actually ran; callers ASSERT on it so that a dialog that
        // never opened fails the test instead of passing silently.
        return modal.Provedeno();
    }

    // Program folder the window under test is opened on; tests write its settings file and periods
    // before opening the window.
    testpodpora::TProgramovaSlozka slozka;
    // Collects the message boxes the program shows, each with Text, Ikona and Titulek, instead of
    // displaying them.
    testpodpora::TZaznamRozhrani rozhrani;
};

void Klikni(QWidget *dialog, const char *tlacitko)
{
    // A real mouse click through QTest, so the button's clicked signal and any enabled-state check
    // behave as for a user.
    QTest::mouseClick(Najdi<QPushButton>(*dialog, tlacitko), Qt::LeftButton);
}

void Napis(QWidget *dialog, const char *edit, const char *text)
{
    // fromUtf8 keeps the Czech diacritics of the literals; setText emits the edit's change
    // signals, which is what enables Ok in these dialogs.
    Najdi<QLineEdit>(*dialog, edit)->setText(QString::fromUtf8(text));
}

// ---------------------------------------------------------------------------------------------
// Organisation dialog

struct TPoleSubjektu {
    const char *edit;
    const char *popisek;
    const char *titulek;
    // Pointer to a string member of stav::TStav, so one loop can fill or read any field through
    // s.*hodnota.
    std::string stav::TStav::*hodnota;
};

// Order matches the order the [Subjekt] keys are written; the write test sets edit i to the number
// i, so the file shows Ulice=1 up to SpravceRozpoctu=9, with Nazev and Pokladnik overwritten
// afterwards.
const TPoleSubjektu PoleSubjektu[] = {
    {"Ed_Nazev", "La_Pole1", "Název účetní jednotky", &stav::TStav::Nazev},
    {"Ed_Ulice", "La_Pole2", "Ulice a číslo", &stav::TStav::Ulice},
    {"Ed_PSC", "La_Pole3", "PSČ", &stav::TStav::PSC},
    {"Ed_Mesto", "La_Pole4", "Město", &stav::TStav::Mesto},
    {"Ed_ICO", "La_Pole5", "IČO", &stav::TStav::ICO},
    {"Ed_Tel", "La_Pole6", "Telefon/mobil", &stav::TStav::Tel},
    {"Ed_Email", "La_Pole7", "Email", &stav::TStav::Email},
    {"Ed_WEB", "La_Pole8", "URL webové stránky", &stav::TStav::WEB},
    {"Ed_PrikazceOperace", "La_Pole9", "Jméno příkazce operace", &stav::TStav::PrikazceOperace},
    {"Ed_SpravceRozpoctu", "La_Pole10", "Jméno spravce rozpoctu", &stav::TStav::SpravceRozpoctu},
    {"Ed_Pokladnik", "La_Pole11", "Jméno pokladníka", &stav::TStav::Pokladnik},
};

// Each field gets a distinct value, "hodnota 0" to "hodnota 10", so an edit wired to the wrong
// field shows up as a mismatch.
TEST_F(Nastaveni, SubjektPopiskyAPlneni)
{
    stav::TStav s;
    for (std::size_t i = 0; i < std::size(PoleSubjektu); ++i)
        s.*PoleSubjektu[i].hodnota = "hodnota " + std::to_string(i);
    Tnastav_sub dialog(s);
    for (std::size_t i = 0; i < std::size(PoleSubjektu); ++i) {
        const TPoleSubjektu &p = PoleSubjektu[i];
        EXPECT_EQ(Najdi<QLabel>(dialog, p.popisek)->text(), U(p.titulek));
        auto *edit = Najdi<QLineEdit>(dialog, p.edit);
        EXPECT_EQ(edit->text().toStdString(), "hodnota " + std::to_string(i));
        EXPECT_EQ(edit->maxLength(), 32767) << p.edit;   // no limit of its own
    }
    EXPECT_EQ(Najdi<QPushButton>(dialog, "Tl_Ok")->text(), "Ok");
    EXPECT_EQ(Najdi<QPushButton>(dialog, "Tl_Storno")->text(), "Storno");

    // Ok waits for a change in any edit.
    auto *ok = Najdi<QPushButton>(dialog, "Tl_Ok");
    // Ok starts disabled: filling the edits from the state does not count as a change, and a
    // single setText in any edit enables it.
    EXPECT_FALSE(ok->isEnabled());
    Najdi<QLineEdit>(dialog, "Ed_Pokladnik")->setText("Nová");
    EXPECT_TRUE(ok->isEnabled());
}

// Return, Enter and Escape are pressed in an edit and must all leave the dialog open: no default
// button fires and Escape does not reject.
TEST_F(Nastaveni, SubjektEnterAEscNicNestisknou)
{
    stav::TStav s;
    s.Nazev = "Obec";
    Tnastav_sub dialog(s);
    dialog.show();
    auto *nazev = Najdi<QLineEdit>(dialog, "Ed_Nazev");
    nazev->setText("Město");
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(nazev, k);
        EXPECT_TRUE(dialog.isVisible()) << k;
    }
    // The close box cancels: nothing is copied.
    dialog.close();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The state passed to the dialog still holds the original name, because edits are not copied
    // back when the dialog is rejected.
    EXPECT_EQ(s.Nazev, "Obec");
}

// The existing file has a comment line, a key the dialog does not know and a following section;
// the expected result keeps all three, rewrites Nazev in place and appends the other keys in table
// order after it.
TEST_F(Nastaveni, SubjektZapiseSekciVPoradi)
{
    slozka.ZapisNastaveni("; nastavení\n[Subjekt]\nBankaUcet=123/0100\nNazev=Stará obec\n"
                          "[Nastaveni]\nUcetniObdobi=2026\n");
    TOknoTestu okno(slozka.Adresar());
    okno.show();
    QString titulek;
    // The title is captured inside the handler because the dialog no longer exists once the
    // command returns.
    ASSERT_TRUE(Spust(okno, "Akce_Nastav_Subjektu", "nastav_sub", [&](QWidget *dialog) {
        titulek = dialog->windowTitle();
        EXPECT_EQ(Najdi<QLineEdit>(*dialog, "Ed_Nazev")->text(), U("Stará obec"));
        for (std::size_t i = 0; i < std::size(PoleSubjektu); ++i)
            Najdi<QLineEdit>(*dialog, PoleSubjektu[i].edit)
                ->setText(QString::number(i));
        Napis(dialog, "Ed_Nazev", "Obec Dolní Lhota");
        Napis(dialog, "Ed_Pokladnik", " 10 ");
        Klikni(dialog, "Tl_Ok");
    }));
    EXPECT_EQ(titulek, U("Údaje o subjektu"));
    // A successful save shows no message at all.
    EXPECT_TRUE(rozhrani.Zpravy.empty());
    EXPECT_EQ(okno.Stav.Nazev, "Obec Dolní Lhota");
    EXPECT_EQ(okno.Stav.Pokladnik, " 10 ");   // not trimmed
    // The window's caption keeps the old name until the next start.
    EXPECT_EQ(okno.windowTitle(), U("BrevantaLux - Stará obec"));
    EXPECT_EQ(Soubor(), "; nastavení\r\n[Subjekt]\r\nBankaUcet=123/0100\r\n"
                        "Nazev=Obec Dolní Lhota\r\nUlice=1\r\nPSC=2\r\nMesto=3\r\nICO=4\r\n"
                        "Tel=5\r\nEmail=6\r\nWEB=7\r\nPrikazceOperace=8\r\nSpravceRozpoctu=9\r\n"
                        "Pokladnik= 10 \r\n[Nastaveni]\r\nUcetniObdobi=2026\r\n");
}

// With Storno nothing is written, so a folder without a settings file still has none afterwards,
// and the state keeps its empty name.
TEST_F(Nastaveni, SubjektStornoNicNezapise)
{
    TOknoTestu okno(slozka.Adresar());
    okno.show();
    ASSERT_TRUE(Spust(okno, "Akce_Nastav_Subjektu", "nastav_sub", [](QWidget *dialog) {
        Napis(dialog, "Ed_Nazev", "Obec");
        Klikni(dialog, "Tl_Storno");
    }));
    EXPECT_EQ(okno.Stav.Nazev, "");
    EXPECT_FALSE(slozka.Existuje("BrevantaLux.ini"));
}

// ---------------------------------------------------------------------------------------------
// Program-settings dialog on its own

TEST_F(Nastaveni, ProgramPopisky)
{
    // Texts are read through the "text" property so that labels, radio buttons, check boxes and
    // push buttons can be checked in one loop.
    stav::TStav s;
    Tnastav_programu dialog(s);
    const std::pair<const char *, const char *> popisky[] = {
        {"RB_AutoJednaRada", "Automaticky, jedna řada"},
        {"La_PrefixPrijemVydaj", "Prefix společný pro příjem i výdaj"},
        {"La_Popiska1", "(max. 6 zn.)"},
        {"RB_AutoDveRady", "Automaticky, dvě samostatné řady"},
        {"La_PrefixPrijem", "Prefix pro příjem"},
        {"La_Popiska2", "(max. 6 zn.)"},
        {"La_PrefixVydaj", "Prefix pro výdaj"},
        {"La_Popiska3", "(max. 6 zn.)"},
        {"CBox_CislovaniProKazdouRadu", "Oddělené číslovaní samostatně pro příjem i výdaj"},
        {"RB_Manualne", "Manuálně (řídí uživatel podle vlastního uvážení)"},
        {"La_JednotkaMeny", "Jednotka měny ISO"},
        {"La_Jazyk", "Jazyk"},
        {"La_StrankaLimit", "Počet záznamů na stránce"},
        {"ChBox_PouzivatUctovaciPredpis",
         "Používat účtovací předpis (volba má vliv i na typ dokladu pro tisk)"},
        {"ChBox_UvadetPznNaDoklad", "Na doklad uvádět i údaj Poznámka / kód"},
        {"ChBox_UkladatFormular",
         "Ukládat aktuální pozici a rozměny hlavního formuláře a šířky sloupců"},
        {"RG_VychoziDatum_Polozka0", "Podle aktuálního data (vhodné pro průběžné vedení knihy)"},
        {"RG_VychoziDatum_Polozka1", "Podle naposledy vloženého"},
        {"RG_PocetDokladu_Polozka0", "Pouze jeden doklad v horní polovině stránky"},
        {"RG_PocetDokladu_Polozka1", "Dva doklady oddělené linkou"},
        {"Tl_Ok", "Ok"},
        {"Tl_Storno", "Storno"},
    };
    for (const auto &[nazev, text] : popisky) {
        // findChild for plain QObject because the listed controls differ in type; the ASSERT stops
        // the loop before a missing control is dereferenced.
        QObject *o = dialog.findChild<QObject *>(QString::fromLatin1(nazev));
        ASSERT_NE(o, nullptr) << nazev;
        EXPECT_EQ(o->property("text").toString(), U(text)) << nazev;
    }
    const std::pair<const char *, const char *> skupiny[] = {
        {"GBox_RezimVkladaniCislaDokladu", "Režim vkládání čisla dokladu"},
        {"RG_VychoziDatum", "Výchozí datum pro nový záznam"},
        {"RG_PocetDokladu", "Tisk dokladů na stránce A4"},
    };
    for (const auto &[nazev, text] : skupiny)
        EXPECT_EQ(Najdi<QGroupBox>(dialog, nazev)->title(), U(text)) << nazev;

    // Two pages, and the dialog opens on the first one, with the numbering options.
    auto *stranky = Najdi<QTabWidget>(dialog, "PageControl1");
    ASSERT_EQ(stranky->count(), 2);
    EXPECT_EQ(stranky->widget(0)->objectName(), "TabSheet1");
    EXPECT_EQ(stranky->tabText(0), U("Číslování dokladů"));
    EXPECT_EQ(stranky->widget(1)->objectName(), "TabSheet2");
    EXPECT_EQ(stranky->tabText(1), U("Ostatní volby"));
    EXPECT_EQ(stranky->currentIndex(), 0);

    // Prefixes are limited to 6 characters, which matches the "(max. 6 zn.)" labels, and the
    // currency unit is limited to 3.
    for (const char *e : {"Ed_PrefixPrijemVydaj", "Ed_PrefixPrijem", "Ed_PrefixVydaj"})
        EXPECT_EQ(Najdi<QLineEdit>(dialog, e)->maxLength(), 6) << e;
    EXPECT_EQ(Najdi<QLineEdit>(dialog, "Ed_JednotkaMeny")->maxLength(), 3);
    auto *jazyk = Najdi<QComboBox>(dialog, "CBox_Jazyk");
    EXPECT_FALSE(jazyk->isEditable());
    ASSERT_EQ(jazyk->count(), 2);
    EXPECT_EQ(jazyk->itemText(0), "Czech");
    EXPECT_EQ(jazyk->itemText(1), "Slovak");
    // The page size runs from 5 to 100 in steps of 5.
    auto *limit = Najdi<QSpinBox>(dialog, "SE_StrankaLimit");
    EXPECT_EQ(limit->minimum(), 5);
    EXPECT_EQ(limit->maximum(), 100);
    EXPECT_EQ(limit->singleStep(), 5);
    EXPECT_EQ(limit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The spin box's own line edit is read-only, so the value cannot be typed in and is changed
    // only by stepping.
    EXPECT_TRUE(limit->findChild<QLineEdit *>()->isReadOnly());
    EXPECT_TRUE(Najdi<QPushButton>(dialog, "Tl_Ok")->isDefault());
    EXPECT_FALSE(Najdi<QPushButton>(dialog, "Tl_Ok")->isEnabled());
}

// Each setting gets a value other than the one the file later shows as written by default; mode 2
// selects RB_Manualne, VychoziDatum 1 selects the second item and PocetDokladu 0 the first.
TEST_F(Nastaveni, ProgramPlneniZeStavu)
{
    stav::TStav s;
    s.JednotkaMeny = "EUR";
    s.Jazyk = "Slovak";
    s.NastavStrankaLimit(35);
    s.VychoziDatum = 1;
    s.RezimVkladaniCislaDokladu = 2;
    s.PrefixPrijemVydaj = "A_";
    s.PrefixPrijem = "B_";
    s.PrefixVydaj = "C_";
    s.CislovaniProKazdouRadu = false;
    s.PouzivatUctovaciPredpis = true;
    s.UvadetPznNaDoklad = true;
    s.PocetDokladu = 0;
    s.UkladatFormular = true;
    Tnastav_programu dialog(s);
    EXPECT_EQ(Najdi<QLineEdit>(dialog, "Ed_JednotkaMeny")->text(), "EUR");
    EXPECT_EQ(Najdi<QComboBox>(dialog, "CBox_Jazyk")->currentText(), "Slovak");
    EXPECT_EQ(Najdi<QSpinBox>(dialog, "SE_StrankaLimit")->value(), 35);
    EXPECT_TRUE(Najdi<QRadioButton>(dialog, "RG_VychoziDatum_Polozka1")->isChecked());
    EXPECT_TRUE(Najdi<QRadioButton>(dialog, "RB_Manualne")->isChecked());
    EXPECT_EQ(Najdi<QLineEdit>(dialog, "Ed_PrefixPrijemVydaj")->text(), "A_");
    EXPECT_EQ(Najdi<QLineEdit>(dialog, "Ed_PrefixPrijem")->text(), "B_");
    EXPECT_EQ(Najdi<QLineEdit>(dialog, "Ed_PrefixVydaj")->text(), "C_");
    EXPECT_FALSE(Najdi<QCheckBox>(dialog, "CBox_CislovaniProKazdouRadu")->isChecked());
    EXPECT_TRUE(Najdi<QCheckBox>(dialog, "ChBox_PouzivatUctovaciPredpis")->isChecked());
    EXPECT_TRUE(Najdi<QCheckBox>(dialog, "ChBox_UvadetPznNaDoklad")->isChecked());
    EXPECT_TRUE(Najdi<QRadioButton>(dialog, "RG_PocetDokladu_Polozka0")->isChecked());
    EXPECT_TRUE(Najdi<QCheckBox>(dialog, "ChBox_UkladatFormular")->isChecked());
    // Filling from the state again leaves Ok disabled.
    EXPECT_FALSE(Najdi<QPushButton>(dialog, "Tl_Ok")->isEnabled());
}

// A page size from a hand-edited file is brought to the nearest bound of the spin edit.
TEST_F(Nastaveni, ProgramVelikostStrankyMimoRozsah)
{
    // Pairs of stored and shown value: 3 is raised to the minimum 5, and 200 is lowered to the
    // maximum 100.
    for (const auto &[ulozena, ukazana] : {std::pair{3, 5}, std::pair{200, 100}}) {
        stav::TStav s;
        s.NastavStrankaLimit(ulozena);
        Tnastav_programu dialog(s);
        EXPECT_EQ(Najdi<QSpinBox>(dialog, "SE_StrankaLimit")->value(), ukazana) << ulozena;
    }
}

// The enabled state of the single-series group and of the two-series group, e.g. "111|0000000".
std::string SkupinyPrefixu(const QWidget &dialog)
{
    // First three flags are the single-series controls, then '|', then the seven two-series
    // controls; "000|1111111" means only the two-series group is enabled.
    std::string s;
    for (const char *w : {"La_PrefixPrijemVydaj", "Ed_PrefixPrijemVydaj", "La_Popiska1"})
        s += Najdi<QWidget>(dialog, w)->isEnabled() ? '1' : '0';
    s += '|';
    for (const char *w : {"La_PrefixPrijem", "Ed_PrefixPrijem", "La_Popiska2", "La_PrefixVydaj",
                          "Ed_PrefixVydaj", "La_Popiska3", "CBox_CislovaniProKazdouRadu"})
        s += Najdi<QWidget>(dialog, w)->isEnabled() ? '1' : '0';
    return s;
}

// Mode 0 is the single series, so only its prefix group starts enabled.
TEST_F(Nastaveni, ProgramPovoleniSkupinPrefixu)
{
    stav::TStav s;
    s.RezimVkladaniCislaDokladu = 0;
    Tnastav_programu dialog(s);
    dialog.show();
    EXPECT_EQ(SkupinyPrefixu(dialog), "111|0000000");

    const std::pair<const char *, const char *> kliky[] = {
        {"RB_AutoDveRady", "000|1111111"},
        {"RB_Manualne", "000|0000000"},
        {"RB_AutoJednaRada", "111|0000000"},
    };
    for (const auto &[tlacitko, skupiny] : kliky) {
        // Ok is disabled again before each click so that the check after it proves the mode change
        // alone enables it.
        Najdi<QPushButton>(dialog, "Tl_Ok")->setEnabled(false);
        auto *volba = Najdi<QRadioButton>(dialog, tlacitko);
        // Clicks inside the radio button 8 pixels from its left edge, halfway down.
        QTest::mouseClick(volba, Qt::LeftButton, {}, QPoint(8, volba->height() / 2));
        EXPECT_EQ(SkupinyPrefixu(dialog), skupiny) << tlacitko;
        EXPECT_TRUE(Najdi<QPushButton>(dialog, "Tl_Ok")->isEnabled()) << tlacitko;
    }
}

// A mode, a default date or a voucher count outside its list shows the key's default, so that
// confirming never stores a choice of none (-1).
TEST_F(Nastaveni, ProgramRezimAJazykMimoSeznam)
{
    // Values outside their lists: mode 7, default date -1, voucher count 5 and a language that is
    // not offered.
    stav::TStav s;
    s.RezimVkladaniCislaDokladu = 7;
    s.VychoziDatum = -1;
    s.PocetDokladu = 5;
    s.Jazyk = "German";
    Tnastav_programu dialog(s);
    EXPECT_FALSE(Najdi<QRadioButton>(dialog, "RB_AutoJednaRada")->isChecked());
    // Mode 7 falls back to the two-series option, value 1, so the two-series group is enabled.
    EXPECT_TRUE(Najdi<QRadioButton>(dialog, "RB_AutoDveRady")->isChecked());
    EXPECT_FALSE(Najdi<QRadioButton>(dialog, "RB_Manualne")->isChecked());
    EXPECT_EQ(SkupinyPrefixu(dialog), "000|1111111");
    // An unknown language selects nothing in the combo box, so confirming stores an empty
    // language.
    EXPECT_EQ(Najdi<QComboBox>(dialog, "CBox_Jazyk")->currentIndex(), -1);

    dialog.show();
    // Clicking a check box makes a change, which enables Ok; without it the click on a disabled Ok
    // would do nothing.
    Najdi<QCheckBox>(dialog, "ChBox_UvadetPznNaDoklad")->click();
    Klikni(&dialog, "Tl_Ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    s = dialog.Vysledek();
    EXPECT_EQ(s.RezimVkladaniCislaDokladu, 1);
    EXPECT_EQ(s.VychoziDatum, 0);
    // On confirm the out-of-list values come back as 1 for the mode, 0 for the date and 1 for the
    // voucher count.
    EXPECT_EQ(s.PocetDokladu, 1);
    EXPECT_EQ(s.Jazyk, "");
}

// In mode 1 both separate prefixes are required; Ok checks the income prefix first and then the
// expense prefix, showing one message per press.
TEST_F(Nastaveni, ProgramKontrolaPrefixuVPoradi)
{
    stav::TStav s;
    s.RezimVkladaniCislaDokladu = 1;
    s.PrefixPrijem = "";
    s.PrefixVydaj = "   ";   // blanks only count as empty
    Tnastav_programu dialog(s);
    dialog.show();
    // Waits until the dialog is the active window so that focus can actually move into it for the
    // focus checks.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // This click only makes a change, so that Ok is enabled.
    Najdi<QCheckBox>(dialog, "ChBox_UkladatFormular")->click();

    Klikni(&dialog, "Tl_Ok");
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Text, U("Prefix Prefix pro příjem musí obsahovat alespoň 1 znak."));
    // The check message has no icon and carries the application's title.
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::NoIcon);
    EXPECT_EQ(rozhrani.Zpravy[0].Titulek, rozhrani::TitulekAplikace());
    EXPECT_TRUE(dialog.isVisible());
    // After a failed check the dialog stays open with the focus in the offending edit.
    EXPECT_EQ(dialog.focusWidget(), Najdi<QWidget>(dialog, "Ed_PrefixPrijem"));

    Napis(&dialog, "Ed_PrefixPrijem", "P");
    Klikni(&dialog, "Tl_Ok");
    ASSERT_EQ(rozhrani.Zpravy.size(), 2u);
    EXPECT_EQ(rozhrani.Zpravy[1].Text, U("Prefix Prefix pro výdaj musí obsahovat alespoň 1 znak."));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget(), Najdi<QWidget>(dialog, "Ed_PrefixVydaj"));

    Napis(&dialog, "Ed_PrefixVydaj", " V ");
    Klikni(&dialog, "Tl_Ok");
    // The count stays at 2: once both prefixes have content no further message is shown.
    EXPECT_EQ(rozhrani.Zpravy.size(), 2u);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    s = dialog.Vysledek();
    EXPECT_EQ(s.PrefixPrijem, "P");
    EXPECT_EQ(s.PrefixVydaj, " V ");   // not trimmed
}

// Ok pressed on the second page: the empty prefix is shown with the focus in it.
TEST_F(Nastaveni, ProgramKontrolaPrefixuZDruheStranky)
{
    stav::TStav s;
    s.RezimVkladaniCislaDokladu = 1;
    s.PrefixPrijem = "";
    Tnastav_programu dialog(s);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Najdi<QTabWidget>(dialog, "PageControl1")->setCurrentIndex(1);
    Najdi<QCheckBox>(dialog, "ChBox_UkladatFormular")->click();
    Klikni(&dialog, "Tl_Ok");
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    auto *prefix = Najdi<QLineEdit>(dialog, "Ed_PrefixPrijem");
    EXPECT_TRUE(prefix->isVisible());
    EXPECT_TRUE(prefix->hasFocus());
}

// In mode 0 only the shared prefix is used, and it may be empty; the empty income prefix is not
// checked here.
TEST_F(Nastaveni, ProgramJednaRadaSPrazdnymPrefixem)
{
    stav::TStav s;
    s.RezimVkladaniCislaDokladu = 0;
    s.PrefixPrijem = "";
    Tnastav_programu dialog(s);
    dialog.show();
    // Clearing the edit is itself a change, which enables Ok.
    Napis(&dialog, "Ed_PrefixPrijemVydaj", "");
    Klikni(&dialog, "Tl_Ok");
    EXPECT_TRUE(rozhrani.Zpravy.empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    s = dialog.Vysledek();
    EXPECT_EQ(s.PrefixPrijemVydaj, "");
}

// Mode 1 with an empty income prefix would fail the check, yet Storno and Escape both close the
// dialog without checking or showing a message.
TEST_F(Nastaveni, ProgramStornoAEscBezKontroly)
{
    for (const bool esc : {false, true}) {
        stav::TStav s;
        s.RezimVkladaniCislaDokladu = 1;
        s.PrefixPrijem = "";
        Tnastav_programu dialog(s);
        dialog.show();
        Napis(&dialog, "Ed_JednotkaMeny", "EUR");
        if (esc)
            QTest::keyClick(Najdi<QLineEdit>(dialog, "Ed_JednotkaMeny"), Qt::Key_Escape);
        else
            Klikni(&dialog, "Tl_Storno");
        EXPECT_FALSE(dialog.isVisible()) << esc;
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << esc;
        // The state still holds the default unit CZK; the typed EUR is discarded.
        EXPECT_EQ(s.JednotkaMeny, "CZK") << esc;
    }
    EXPECT_TRUE(rozhrani.Zpravy.empty());
}

// When a dialog opens, its first edit gets the focus with all of its text selected, and tabbing
// into another edit selects that edit's text as well.
TEST_F(Nastaveni, EditySiPriOtevreniAVstupuVyberouText)
{
    stav::TStav s;
    s.Nazev = "Obec";
    s.Ulice = "Hlavní 1";
    Tnastav_sub subjekt(s);
    subjekt.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&subjekt));
    auto *nazev = Najdi<QLineEdit>(subjekt, "Ed_Nazev");
    EXPECT_EQ(subjekt.focusWidget(), nazev);
    EXPECT_EQ(nazev->selectedText(), "Obec");
    auto *ulice = Najdi<QLineEdit>(subjekt, "Ed_Ulice");
    // The street edit is deselected first, so a selection after Tab can only come from entering
    // it.
    ulice->deselect();
    QTest::keyClick(nazev, Qt::Key_Tab);
    EXPECT_EQ(subjekt.focusWidget(), ulice);
    EXPECT_EQ(ulice->selectedText(), U("Hlavní 1"));
    subjekt.reject();

    Tnastav_programu program(s);
    program.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program));
    for (const char *e : {"Ed_PrefixPrijem", "Ed_PrefixVydaj", "Ed_JednotkaMeny"}) {
        auto *edit = Najdi<QLineEdit>(program, e);
        EXPECT_EQ(edit->selectedText(), edit->text()) << e;
    }
    // The spin box's text, the default page size 20, is selected too.
    EXPECT_EQ(Najdi<QSpinBox>(program, "SE_StrankaLimit")->findChild<QLineEdit *>()->selectedText(),
              "20");
}

// ---------------------------------------------------------------------------------------------
// Program-settings command

TEST_F(Nastaveni, ProgramZapiseSekciVPoradiAZmeniMenu)
{
    slozka.VytvorObdobi(3, 10);
    slozka.ZapisNastaveni("[Subjekt]\nNazev=Obec\n[Nastaveni]\nUcetniObdobi=2026\n"
                          "JednotkaMeny=CZK\n[Formular]\nZleva=10\n");
    TOknoTestu okno(slozka.Adresar());
    okno.show();
    // The totals are read before the change, so the later comparison shows the change of currency
    // unit refreshes them at once.
    const std::string soucty = Soucty(okno);
    ASSERT_EQ(soucty, "10,00 CZK|3,00 CZK|3,00 CZK|10,00 CZK|");

    QString titulek;
    ASSERT_TRUE(Spust(okno, "Akce_Nastav_Programu", "nastav_programu", [&](QWidget *dialog) {
        titulek = dialog->windowTitle();
        Napis(dialog, "Ed_JednotkaMeny", "EUR");
        Klikni(dialog, "Tl_Ok");
    }));
    EXPECT_EQ(titulek, U("Nastavení prostředí"));
    EXPECT_TRUE(rozhrani.Zpravy.empty());
    EXPECT_EQ(okno.Stav.JednotkaMeny, "EUR");
    EXPECT_EQ(Soucty(okno), "10,00 EUR|3,00 EUR|3,00 EUR|10,00 EUR|");
    // Expected file: JednotkaMeny is rewritten in place after the existing UcetniObdobi, the
    // remaining keys are appended in a fixed order, and [Subjekt] and [Formular] are left as they
    // were.
    EXPECT_EQ(Soubor(), "[Subjekt]\r\nNazev=Obec\r\n[Nastaveni]\r\nUcetniObdobi=2026\r\n"
                        "JednotkaMeny=EUR\r\nJazyk=Czech\r\nStrankaLimit=20\r\nVychoziDatum=0\r\n"
                        "RezimVkladaniCislaDokladu=1\r\nPrefixPrijemVydaj=PoD_\r\n"
                        "PrefixPrijem=PPD_\r\nPrefixVydaj=VPD_\r\nCislovaniProKazdouRadu=1\r\n"
                        "PouzivatUctovaciPredpis=0\r\nUvadetPznNaDoklad=0\r\nPocetDokladu=1\r\n"
                        "UkladatFormular=0\r\n[Formular]\r\nZleva=10\r\n");
}

// An unknown language and mode from the file: confirming writes an empty Jazyk, a mode of 1, and
// an Information message that the language takes effect after a restart.
TEST_F(Nastaveni, ProgramJazykMimoSeznamZapisePrazdnyAOhlasiRestart)
{
    slozka.ZapisNastaveni("[Nastaveni]\nJazyk=German\nRezimVkladaniCislaDokladu=7\n");
    TOknoTestu okno(slozka.Adresar());
    okno.show();
    ASSERT_TRUE(Spust(okno, "Akce_Nastav_Programu", "nastav_programu", [](QWidget *dialog) {
        Najdi<QCheckBox>(*dialog, "ChBox_UvadetPznNaDoklad")->click();
        Klikni(dialog, "Tl_Ok");
    }));
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Text, U("Změna jazyku se projeví po restartu programu."));
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Information);
    const std::string soubor = Soubor();
    // rfind starting at position 0 can only match at 0, so this is a "file starts with" check;
    // existing keys keep their place at the top of the section.
    EXPECT_EQ(soubor.rfind("[Nastaveni]\r\nJazyk=\r\nRezimVkladaniCislaDokladu=1\r\n"
                           "JednotkaMeny=CZK\r\nStrankaLimit=20\r\n",
                           0),
              0u)
        << soubor;
}

// With 87 records and the default 20 per page there are 5 pages and the window opens on page 5;
// after changing to 25 there are 4 pages, so it shows page 1 with records 1 to 25 and a 25-row
// grid.
TEST_F(Nastaveni, ProgramZmenaVelikostiStrankyUkazePrvniStranu)
{
    slozka.VytvorObdobi(87);
    TOknoTestu okno(slozka.Adresar());
    okno.show();
    ASSERT_EQ(okno.Stav.AktualniStrana, 5);
    ASSERT_TRUE(Spust(okno, "Akce_Nastav_Programu", "nastav_programu", [](QWidget *dialog) {
        Najdi<QSpinBox>(*dialog, "SE_StrankaLimit")->setValue(25);
        Klikni(dialog, "Tl_Ok");
    }));
    EXPECT_EQ(okno.Stav.StrankaLimit(), 25);
    EXPECT_EQ(okno.Stav.AktualniStrana, 1);
    EXPECT_EQ(Text(okno, "La_Pocitadlo1"), "Strana: 1 z 4");
    EXPECT_EQ(Text(okno, "La_PocitadloZaz"), "87 (1 - 25)");
    EXPECT_EQ(Najdi<QTableWidget>(okno, "SGrid")->rowCount(), 25);
}

TEST_F(Nastaveni, ProgramUctovaciPredpisUkazeSloupecSeSirkou100)
{
    // UkladatFormular=1 makes the window read the stored [Grid] entries on start, and the booking
    // rule starts off, so column 7 is hidden.
    slozka.ZapisNastaveni("[Nastaveni]\nUkladatFormular=1\nPouzivatUctovaciPredpis=0\n"
                          "[Grid]\nSl_6=0\n");
    TOknoTestu okno(slozka.Adresar());
    okno.show();
    auto *g = Najdi<QTableWidget>(okno, "SGrid");
    ASSERT_TRUE(g->isColumnHidden(7));

    // Each call clicks the check box once and confirms, so two calls in a row turn the booking
    // rule on and then off again.
    const auto prepni = [&] {
        return Spust(okno, "Akce_Nastav_Programu", "nastav_programu", [](QWidget *dialog) {
            Najdi<QCheckBox>(*dialog, "ChBox_PouzivatUctovaciPredpis")->click();
            Klikni(dialog, "Tl_Ok");
        });
    };
    ASSERT_TRUE(prepni());
    EXPECT_TRUE(okno.Stav.PouzivatUctovaciPredpis);
    EXPECT_FALSE(g->isColumnHidden(7));
    // Turning the rule on shows the column at width 100.
    EXPECT_EQ(g->columnWidth(7), 100);

    ASSERT_TRUE(prepni());
    EXPECT_TRUE(g->isColumnHidden(7));
}

// What keeps the settings file from being written.
struct TNezapisovatelneNastaveni {
    // Name of the case, used both as the test-name suffix and when gtest prints the parameter.
    const char *nazev;
    // Prepares the program folder so that the settings file cannot be written.
    std::function<void(const testpodpora::TProgramovaSlozka &)> priprav;
};

// Lets gtest print the parameter by its name instead of as raw bytes.
void PrintTo(const TNezapisovatelneNastaveni &n, std::ostream *os) { *os << n.nazev; }

class NezapsaneNastaveni : public Nastaveni,
                           public ::testing::WithParamInterface<TNezapisovatelneNastaveni> {};

// Settings that did not reach the file are not used: the state keeps what the file holds.
TEST_P(NezapsaneNastaveni, StavZustanePredchozi)
{
    slozka.VytvorObdobi(3, 10);
    GetParam().priprav(slozka);
    // Probes whether the file is still writable; if it is, as for a user that ignores permission
    // bits, the setup cannot cause the failure under test, so the test is skipped instead of
    // failing.
    if (std::ofstream(slozka.Soubor("BrevantaLux.ini"), std::ios::app).good())
        GTEST_SKIP() << "root zapisuje i do souboru jen pro čtení";
    TOknoTestu okno(slozka.Adresar());
    okno.show();
    // Snapshot of the state, totals and page counter before any command, to compare against after
    // the failed writes.
    const stav::TStav puvodni = okno.Stav;
    const std::string soucty = Soucty(okno);
    const std::string strana = Text(okno, "La_Pocitadlo1");
    const auto nezapsano = [&] {
        // Exactly one Critical message that the file cannot be written; clearing the list lets the
        // next command be counted from zero.
        ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
        EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Critical);
        EXPECT_TRUE(rozhrani.Zpravy[0].Text.contains(U("nelze zapsat")));
        rozhrani.Zpravy.clear();
    };

    ASSERT_TRUE(Spust(okno, "Akce_Nastav_Subjektu", "nastav_sub", [](QWidget *dialog) {
        Napis(dialog, "Ed_Nazev", "Město Nové");
        Napis(dialog, "Ed_Pokladnik", "Nový pokladník");
        Klikni(dialog, "Tl_Ok");
    }));
    nezapsano();
    EXPECT_EQ(okno.Stav.Nazev, puvodni.Nazev);
    EXPECT_EQ(okno.Stav.Pokladnik, puvodni.Pokladnik);

    ASSERT_TRUE(Spust(okno, "Akce_Nastav_Programu", "nastav_programu", [](QWidget *dialog) {
        Napis(dialog, "Ed_JednotkaMeny", "EUR");
        // A page size of 5 would change the page counter if it were applied, so the unchanged
        // counter shows the window was not refreshed.
        Najdi<QSpinBox>(*dialog, "SE_StrankaLimit")->setValue(5);
        Klikni(dialog, "Tl_Ok");
    }));
    nezapsano();
    EXPECT_EQ(okno.Stav.JednotkaMeny, puvodni.JednotkaMeny);
    EXPECT_EQ(okno.Stav.StrankaLimit(), puvodni.StrankaLimit());
    // Nor was the window refreshed.
    EXPECT_EQ(Soucty(okno), soucty);
    EXPECT_EQ(Text(okno, "La_Pocitadlo1"), strana);
}

// Two ways of blocking the write: a folder in place of the settings file, and a file readable but
// not writable by anyone.
INSTANTIATE_TEST_SUITE_P(
    Nastaveni, NezapsaneNastaveni,
    ::testing::Values(
        TNezapisovatelneNastaveni{"SlozkaMistoSouboru",
                                  [](const testpodpora::TProgramovaSlozka &s) {
                                      // A directory with the settings file's name, so opening the
                                      // file for writing fails.
                                      fs::create_directory(s.Soubor("BrevantaLux.ini"));
                                  }},
        TNezapisovatelneNastaveni{
            "SouborJenProCteni",
            [](const testpodpora::TProgramovaSlozka &s) {
                // The file is written first and then has every write bit removed, so it can be
                // read but not saved.
                s.ZapisNastaveni("[Subjekt]\nNazev=Obec\nPokladnik=Jana\n"
                                 "[Nastaveni]\nJednotkaMeny=CZK\nStrankaLimit=20\n");
                fs::permissions(s.Soubor("BrevantaLux.ini"),
                                fs::perms::owner_read | fs::perms::group_read
                                    | fs::perms::others_read);
            }}),
    [](const auto &info) { return std::string(info.param.nazev); });

} // namespace
