// The filter dialog, the XML import and export commands, help and home page, the version
// check, the about box and the two plain-text listings, on a temporary program folder.
#include "filtr_f.h"
#include "hledani.h"
#include "hlavni_f.h"
#include "okno_testu.h"
#include "mistni_server.h"
#include "modalni.h"
#include "plny_disk.h"
#include "program_slozka.h"
#include "zaznam_rozhrani.h"

#include "common/verze.h"
#include "datastore/databaze.h"
#include "datastore/databaze_vymena.h"
#include "report/qt/okna.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;
using testpodpora::Najdi;
using testpodpora::Text;
using testpodpora::TObsluhaModalu;

namespace {

using testpodpora::U;

// Reads the whole file as raw bytes with no newline translation, so a file that cannot be opened
// reads back as an empty string.
std::string CtiSoubor(const std::string &cesta)
{
    std::ifstream f(cesta, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Writes the bytes exactly as given and replaces any earlier content. The stream closes when the
// function returns, so the file is complete before the caller reads it.
void ZapisSoubor(const std::string &cesta, const std::string &obsah)
{
    std::ofstream f(cesta, std::ios::binary);
    f << obsah;
}

// Lets deferred calls (a selection made after a focus change) run.
void ZpracujUdalosti()
{
    // Three passes let events that queue further events run as well. A single pass could leave the
    // deferred selection still pending.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The records of a period with every field filled and texts that are markup or need quoting.
void PridejZvlastniZaznamy(const std::string &db)
{
    // Both records fall on the same day. The first fills every text field with markup, an
    // ampersand, an apostrophe or separators. The second leaves Pzn_kod and UctovaciPredpis empty,
    // so listings show how an empty field looks.
    const struct {
        const char *doklad, *popis, *platce, *pzn, *ucto;
        double prijem, vydaj;
    } zaznamy[] = {
        {"PPD_9001", "<b>tučně</b> & spol.", "O'Brien", "kód <1>", "211=5|221=7,5", 12.5, 0},
        {"VPD_9002", "nákup známek", "Pošta", "", "", 0, 1234.56},
    };
    for (const auto &z : zaznamy) {
        databaze::TZazn r;
        // The date lies in the period year, testpodpora::Rok, so the records count for the period
        // and an import into that year keeps them.
        r.Datum = std::chrono::year{testpodpora::Rok} / 2 / 14;
        r.CisloDokladu = z.doklad;
        r.Popis = z.popis;
        r.Platce_prijemce = z.platce;
        r.Pzn_kod = z.pzn;
        r.UctovaciPredpis = z.ucto;
        r.Prijem = z.prijem;
        r.Vydaj = z.vydaj;
        // An ASSERT inside a helper returns only from the helper. A failed insert stops the
        // remaining records, but the calling test runs on.
        ASSERT_GT(databaze::VlozZaznam(db, r), 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Filter dialog

class Filtr : public ::testing::Test {
protected:
    // The members are built in declaration order: the folder, the interface record, then the
    // state, and the dialog last, because it takes the state by reference. The constructor body
    // therefore adjusts a state the dialog already holds.
    Filtr()
    {
        // The trailing slash matters because Vypis and the listing path are formed by appending a
        // file name directly.
        stav.AdresarProgramu = slozka.Adresar().toStdString() + "/";
        stav.UcetniObdobi = testpodpora::Rok;
        // The listing closes its totals with the currency code; none unless a test sets it.
        stav.JednotkaMeny.clear();
        // The main window's command writes what the dialog asks for.
        QObject::connect(&okno, &Tfiltr::VystupZvolen, &okno,
                         [this](const filtr::TVolby &volby, filtr::TVystup vystup) {
                             // The dialog's window title is passed on, and the commands use it as
                             // the title of their closing message.
                             // UlozitXMLZapiseVsechDevetPoliAOznamiKonec sets the title and
                             // expects it back in its message.
                             Thlavni::VystupFiltru(stav, volby, vystup, okno.windowTitle());
                         });
    }

    // Looks a child widget of the dialog up by object name and type. All the helpers below go
    // through it.
    template <class T>
    T *Prvek(const char *nazev)
    {
        return Najdi<T>(okno, nazev);
    }
    // Ticking the date box first enables the date edits, and only then are both dates set.
    void Datumy(QDate od, QDate po)
    {
        Prvek<QCheckBox>("ChBox_PouzitDatumy")->setChecked(true);
        Prvek<QDateEdit>("Date_od")->setDate(od);
        Prvek<QDateEdit>("Date_do")->setDate(po);
    }
    // The field index follows the order of CBox_NazvyPoli: 0 is the document number and 1 is the
    // description. setEditText puts the text in the editor without adding it to the history list.
    void Vyraz(int pole, const QString &vyraz)
    {
        Prvek<QCheckBox>("ChBox_PouzitPole")->setChecked(true);
        Prvek<QComboBox>("CBox_NazvyPoli")->setCurrentIndex(pole);
        Prvek<QComboBox>("CBox_PoleVyraz")->setEditText(vyraz);
    }
    // The radio buttons are exclusive, so checking one clears the other two.
    void Pohyb(const char *volba) { Prvek<QRadioButton>(volba)->setChecked(true); }
    // Clicking Tl_Filtr emits VystupZvolen, and the connection in the constructor writes the
    // listing synchronously. Every check after this call can therefore read report.html at once.
    void Zobrazit() { Prvek<QPushButton>("Tl_Filtr")->click(); }

    // The listing is always written to report.html in the program folder, overwriting the one
    // before.
    std::string Vypis() const { return stav.AdresarProgramu + "report.html"; }
    // The statement that the listing names, its entities read back.
    std::string DotazVypisu() const
    {
        // The statement is cut from between the "SQL dotaz: " prefix and the next closing
        // paragraph tag.
        const std::string html = CtiSoubor(Vypis());
        const std::string zacatek = "<p>SQL dotaz: ";
        const auto od = html.find(zacatek);
        if (od == std::string::npos)
            return "(no statement)";
        const auto po = html.find("</p>", od);
        QString dotaz = QString::fromStdString(html.substr(od + zacatek.size(), po - od - zacatek.size()));
        // Only the three entities the listing uses are turned back, so a query can be compared
        // with its plain text. &amp; is replaced last so that an escaped "&lt;" is not decoded
        // twice.
        dotaz.replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
        return dotaz.toStdString();
    }
    // Lists the history exactly as the combo box holds it, newest entry first, as the history
    // tests expect.
    QStringList Historie()
    {
        QStringList h;
        auto *c = Prvek<QComboBox>("CBox_PoleVyraz");
        for (int i = 0; i < c->count(); ++i)
            h << c->itemText(i);
        return h;
    }
    QString PosledniZprava() const
    {
        // Returns an empty string when nothing was shown, so a comparison fails readably instead
        // of reading past the end.
        return rozhrani.Zpravy.empty() ? QString() : rozhrani.Zpravy.back().Text;
    }

    // The temporary program folder, which the state points at through AdresarProgramu.
    testpodpora::TProgramovaSlozka slozka;
    // Records the messages, URLs, file dialogs and text windows the program would show, so the
    // tests can read them back.
    testpodpora::TZaznamRozhrani rozhrani;
    stav::TStav stav;
    // The dialog holds the state by reference, so changes the tests make to stav, such as
    // UcetniObdobi or Nazev, are seen by the next command.
    Tfiltr okno{stav};
};

TEST_F(Filtr, VychoziStavPriOtevreni)
{
    // Both use-boxes start unticked, and every control they govern starts disabled.
    EXPECT_FALSE(Prvek<QCheckBox>("ChBox_PouzitDatumy")->isChecked());
    for (const char *n : {"La_DatumOd", "La_DatumDo", "Date_od", "Date_do", "Tl_Mesic",
                          "La_PoleNazev", "La_PoleVyraz", "CBox_NazvyPoli", "CBox_PoleVyraz"})
        EXPECT_FALSE(Prvek<QWidget>(n)->isEnabled()) << n;
    EXPECT_FALSE(Prvek<QCheckBox>("ChBox_PouzitPole")->isChecked());
    auto *pole = Prvek<QComboBox>("CBox_NazvyPoli");
    QStringList polozky;
    for (int i = 0; i < pole->count(); ++i)
        polozky << pole->itemText(i);
    EXPECT_EQ(polozky, (QStringList{U("Číslo dokladu"), "Popis", U("Plátce / příjemce"),
                                    U("Pzn. / kód"), U("Účtovací předpis")}));
    // Index 1 is the description field, which is preselected.
    EXPECT_EQ(pole->currentIndex(), 1);
    EXPECT_EQ(Prvek<QComboBox>("CBox_PoleVyraz")->count(), 0);
    EXPECT_EQ(Prvek<QComboBox>("CBox_PoleVyraz")->currentText(), "");
    EXPECT_TRUE(Prvek<QRadioButton>("RB_PrijemIVydaj")->isChecked());
    EXPECT_EQ(Prvek<QDateEdit>("Date_od")->date(), QDate(2024, 12, 19));
    EXPECT_EQ(Prvek<QDateEdit>("Date_do")->date(), QDate(2024, 12, 19));
    EXPECT_EQ(Prvek<QDateEdit>("Date_od")->minimumDate(), QDate(2000, 10, 1));
    EXPECT_EQ(Prvek<QDateEdit>("Date_od")->maximumDate(), QDate(2050, 12, 31));
    EXPECT_TRUE(Prvek<QPushButton>("Tl_Filtr")->isDefault());
    EXPECT_EQ(Prvek<QToolButton>("Tl_Mesic")->toolTip(), U("Rychlá volba měsíce"));
    EXPECT_EQ(Prvek<QPushButton>("TL_UlozitXML")->text(), "Ulozit XML");
}

// A two-digit year typed into a date reads as a year from 1941 to 2040.
TEST_F(Filtr, DvoucifernyRok)
{
    // Typed keys reach the date edit only when the window is active, which is why the test waits
    // for activation.
    okno.show();
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    Prvek<QCheckBox>("ChBox_PouzitDatumy")->setChecked(true);
    // "35" resolves to 2035 and "05" to 2005, both within the 1941 to 2040 window.
    for (const auto &[rok, cely] : {std::pair{"35", 2035}, std::pair{"05", 2005}}) {
        SCOPED_TRACE(rok);
        auto *od = Prvek<QDateEdit>("Date_od");
        // The date is set again before each case so that only the year section changes.
        od->setDate(QDate(2024, 12, 19));
        od->setFocus(Qt::TabFocusReason);
        // With the year section selected, the typed digits replace the whole year instead of being
        // appended to it.
        od->setSelectedSection(QDateTimeEdit::YearSection);
        QTest::keyClicks(od, rok);
        // Moving focus away makes the edit interpret the two digits. Without it, the date would
        // still hold the partly typed year.
        Prvek<QDateEdit>("Date_do")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(od->date(), QDate(cely, 12, 19));
    }
}

TEST_F(Filtr, ZaskrtnutiPovoliSvePrvky)
{
    Prvek<QCheckBox>("ChBox_PouzitDatumy")->setChecked(true);
    for (const char *n : {"La_DatumOd", "La_DatumDo", "Date_od", "Date_do", "Tl_Mesic"})
        EXPECT_TRUE(Prvek<QWidget>(n)->isEnabled()) << n;
    EXPECT_FALSE(Prvek<QWidget>("CBox_PoleVyraz")->isEnabled());
    Prvek<QCheckBox>("ChBox_PouzitPole")->setChecked(true);
    for (const char *n : {"La_PoleNazev", "La_PoleVyraz", "CBox_NazvyPoli", "CBox_PoleVyraz"})
        EXPECT_TRUE(Prvek<QWidget>(n)->isEnabled()) << n;
    // Unticking disables the controls again, and the expression controls keep their own state.
    Prvek<QCheckBox>("ChBox_PouzitDatumy")->setChecked(false);
    EXPECT_FALSE(Prvek<QWidget>("Date_od")->isEnabled());
}

TEST_F(Filtr, RychlaVolbaUnoraPrestupnehoRoku)
{
    // The period year is 2024, a leap year, so February must end on the 29th.
    stav.UcetniObdobi = 2024;
    Prvek<QCheckBox>("ChBox_PouzitDatumy")->setChecked(true);
    QStringList nabidka;
    // The handler runs while the month dialog is open modally. It reads the offered months, then
    // picks the second button (February) and confirms.
    TObsluhaModalu volba("VyberPolozky", [&](QWidget *dialog) {
        EXPECT_EQ(dialog->windowTitle(), U("Výběr období podle měsíce"));
        EXPECT_EQ(Najdi<QGroupBox>(*dialog, "RadioGroup1")->title(), U("Vyberte měsíc"));
        const auto tlacitka = dialog->findChildren<QRadioButton *>();
        for (QRadioButton *t : tlacitka)
            nabidka << t->text();
        ASSERT_EQ(tlacitka.size(), 12);
        EXPECT_TRUE(tlacitka[0]->isChecked());   // January at first
        tlacitka[1]->setChecked(true);
        Najdi<QPushButton>(*dialog, "Tl_Ok")->click();
    });
    Prvek<QToolButton>("Tl_Mesic")->click();
    // Provedeno confirms that the handler actually ran. Without it, a dialog that never opened
    // would pass every check inside the handler unseen.
    ASSERT_TRUE(volba.Provedeno());
    EXPECT_EQ(nabidka.size(), 12);
    EXPECT_EQ(nabidka.value(0), "Leden 2024");
    EXPECT_EQ(nabidka.value(1), U("Únor 2024"));
    EXPECT_EQ(nabidka.value(11), "Prosinec 2024");
    // Choosing February 2024 sets the range from the 1st to the 29th.
    EXPECT_EQ(Prvek<QDateEdit>("Date_od")->date(), QDate(2024, 2, 1));
    EXPECT_EQ(Prvek<QDateEdit>("Date_do")->date(), QDate(2024, 2, 29));

    // The choice is remembered; cancelling changes nothing.
    bool predvybranUnor = false;
    // The second opening reads which month is preselected and cancels, so the dates must stay at
    // February.
    TObsluhaModalu zruseni("VyberPolozky", [&](QWidget *dialog) {
        const auto tlacitka = dialog->findChildren<QRadioButton *>();
        ASSERT_EQ(tlacitka.size(), 12);
        predvybranUnor = tlacitka[1]->isChecked();
        Najdi<QPushButton>(*dialog, "Tl_Storno")->click();
    });
    Prvek<QToolButton>("Tl_Mesic")->click();
    ASSERT_TRUE(zruseni.Provedeno());
    EXPECT_TRUE(predvybranUnor);
    EXPECT_EQ(Prvek<QDateEdit>("Date_do")->date(), QDate(2024, 2, 29));
}

TEST_F(Filtr, ZobrazitSestaviDotazVypisuAOtevreHo)
{
    // The period gets three records. The last line checks that none of the five cases, including
    // the injected text, changed the table.
    slozka.VytvorObdobi(3);
    const struct {
        const char *nazev;
        std::function<void()> nastav;
        std::string dotaz;
    } pripady[] = {
        {"NicNevybrano", [] {}, "SELECT * FROM Data "},
        {"LedenPrijemIVydaj", [&] { Datumy(QDate(2025, 1, 1), QDate(2025, 1, 31)); },
         "SELECT * FROM Data WHERE (Datum >= '2025-01-01') AND (Datum <= '2025-01-31') "},
        {"PopisNakupPouzePrijem",
         [&] {
             // Choosing a direction narrows the column list to Prijem and adds a condition that
             // leaves out zero receipts.
             Vyraz(1, U("nákup"));
             Pohyb("RB_PouzePrijem");
         },
         "SELECT Id, Datum, CisloDokladu, Popis, Platce_prijemce, Pzn_kod, UctovaciPredpis, "
         "Prijem FROM Data WHERE Popis LIKE '%nákup%' AND (Prijem <> 0 AND Prijem <> '0,00') "},
        {"LedenCisloDokladuPouzeVydaj",
         [&] {
             Datumy(QDate(2025, 1, 1), QDate(2025, 1, 31));
             // The date bounds and the expression are joined with AND, in that order.
             Vyraz(0, "PPD");
             Pohyb("RB_PouzeVydaj");
         },
         "SELECT Id, Datum, CisloDokladu, Popis, Platce_prijemce, Pzn_kod, UctovaciPredpis, "
         "Vydaj FROM Data WHERE (Datum >= '2025-01-01') AND (Datum <= '2025-01-31') AND "
         "CisloDokladu LIKE '%PPD%' AND (Vydaj <> 0 AND Vydaj <> '0,00') "},
        {"PokusOVlozeniPrikazu",
         [&] {
             // The single quote in the text is doubled in the statement, so the whole text stays
             // inside the LIKE pattern and the table survives.
             Vyraz(1, "'; DROP TABLE Data; --");
             Pohyb("RB_PrijemIVydaj");
         },
         "SELECT * FROM Data WHERE Popis LIKE '%''; DROP TABLE Data; --%' "},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Each case must open exactly one URL, so the recorded URLs are cleared before it.
        rozhrani.Adresy.clear();
        p.nastav();
        Zobrazit();
        EXPECT_EQ(DotazVypisu(), p.dotaz);
        ASSERT_EQ(rozhrani.Adresy.size(), 1u);
        // The listing is opened as a local file URL of report.html.
        EXPECT_EQ(rozhrani.Adresy[0], QUrl::fromLocalFile(QString::fromStdString(Vypis())));
        // The next case starts from nothing chosen.
        Prvek<QCheckBox>("ChBox_PouzitDatumy")->setChecked(false);
        Prvek<QCheckBox>("ChBox_PouzitPole")->setChecked(false);
        Pohyb("RB_PrijemIVydaj");
    }
    EXPECT_TRUE(rozhrani.Zpravy.empty());
    EXPECT_EQ(databaze::SpoctiZaznamy(stav.SouborDatabaze()), 3);
}

TEST_F(Filtr, ObracenaDataUkazouZpravuANicNezapisou)
{
    slozka.VytvorObdobi(1);
    // The start date lies one day after the end date.
    Datumy(QDate(2026, 3, 2), QDate(2026, 3, 1));
    Zobrazit();
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(PosledniZprava(), U("Počáteční datum nemůže být vyšší než koncové datum."));
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Information);
    // No listing is written and nothing is opened, because the dialog stops before asking for
    // output.
    EXPECT_FALSE(std::filesystem::exists(Vypis()));
    EXPECT_TRUE(rozhrani.Adresy.empty());
}

TEST_F(Filtr, PrazdnyVyrazUkazeZpravuAVybereVyraz)
{
    slozka.VytvorObdobi(1);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    // An expression of spaces only counts as empty.
    Vyraz(1, "   ");
    Zobrazit();
    // The focus change and the selection made after the message are deferred, so the queued events
    // must run before they can be checked.
    ZpracujUdalosti();
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(PosledniZprava(), U("Není zadaný výraz filtru."));
    auto *vyraz = Prvek<QComboBox>("CBox_PoleVyraz");
    EXPECT_TRUE(vyraz->hasFocus());
    // The untrimmed spaces stay in the editor and are selected, so typing replaces them. The
    // history gains nothing.
    EXPECT_EQ(vyraz->lineEdit()->selectedText(), "   ");
    EXPECT_EQ(vyraz->count(), 0);
    EXPECT_FALSE(std::filesystem::exists(Vypis()));
}

TEST_F(Filtr, EnterZobraziAEscZavre)
{
    slozka.VytvorObdobi(1);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    // The field is enabled with an empty expression, so the typed text below is the only content
    // of the editor.
    Vyraz(1, QString());
    auto *vyraz = Prvek<QComboBox>("CBox_PoleVyraz");
    vyraz->setFocus();
    QTest::keyClicks(vyraz->lineEdit(), "Zaznam");
    // Return in the editor triggers the default button Tl_Filtr, which writes the listing and
    // records the expression. The dialog stays open.
    QTest::keyClick(vyraz->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(std::filesystem::exists(Vypis()));
    EXPECT_EQ(Historie(), QStringList{"Zaznam"});
    EXPECT_TRUE(okno.isVisible());

    // Escape rejects the dialog, which hides it with the Rejected result.
    QTest::keyClick(vyraz->lineEdit(), Qt::Key_Escape);
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(okno.result(), QDialog::Rejected);
}

// What is typed is what is searched: an entry of the history is not completed into the text.
TEST_F(Filtr, NapsanyVyrazSeNedoplniZHistorie)
{
    slozka.VytvorObdobi(1);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    // The first search puts "nakup papiru" into the history. The typed "nak" must not be completed
    // from that entry.
    Vyraz(1, "nakup papiru");
    Zobrazit();
    auto *vyraz = Prvek<QComboBox>("CBox_PoleVyraz");
    vyraz->setFocus();
    vyraz->lineEdit()->clear();
    QTest::keyClicks(vyraz->lineEdit(), "nak");
    QTest::keyClick(vyraz->lineEdit(), Qt::Key_Return);
    // The pattern is exactly what was typed.
    EXPECT_EQ(DotazVypisu(), "SELECT * FROM Data WHERE Popis LIKE '%nak%' ");
    // The new entry goes on top, and the older one stays below it.
    EXPECT_EQ(Historie(), (QStringList{"nak", "nakup papiru"}));
}

TEST_F(Filtr, HistoriePosouvaOpakovaneAZahazujePosledni)
{
    slozka.VytvorObdobi(1);
    // Each expression carries spaces at both ends, so the history must hold the trimmed forms.
    // Twenty searches fill it to its limit.
    for (int i = 1; i <= 20; ++i) {
        Vyraz(1, QStringLiteral("  vyraz %1 ").arg(i));
        Zobrazit();
    }
    QStringList h = Historie();
    ASSERT_EQ(h.size(), 20);
    EXPECT_EQ(h.front(), "vyraz 20");   // trimmed, newest first
    EXPECT_EQ(h.back(), "vyraz 1");
    // The newest entry is the current one.
    EXPECT_EQ(Prvek<QComboBox>("CBox_PoleVyraz")->currentIndex(), 0);

    // An expression the history holds, in another letter case, moves to the top.
    Vyraz(1, "VYRAZ 5");
    // The match is case-insensitive: "VYRAZ 5" replaces "vyraz 5", keeps the new spelling and
    // moves to the top, so the size stays 20.
    Zobrazit();
    h = Historie();
    ASSERT_EQ(h.size(), 20);
    EXPECT_EQ(h.front(), "VYRAZ 5");
    EXPECT_EQ(h.count("vyraz 5"), 0);
    EXPECT_EQ(h.back(), "vyraz 1");

    // A new one drops the last.
    Vyraz(1, "novy");
    // An expression not yet held pushes out the oldest, "vyraz 1". That leaves "vyraz 2" last.
    Zobrazit();
    h = Historie();
    ASSERT_EQ(h.size(), 20);
    EXPECT_EQ(h.mid(0, 2), (QStringList{"novy", "VYRAZ 5"}));
    EXPECT_EQ(h.back(), "vyraz 2");
    EXPECT_TRUE(rozhrani.Zpravy.empty());
}

// The listing read as HTML: the table's cells and the paragraphs around it.
struct TPrecteny {
    std::vector<QStringList> Radky;   // the header row first
    QStringList Odstavce;
};

// Parses the listing with QTextDocument instead of comparing markup, so escaping is checked by
// what a reader sees.
TPrecteny PrectiVypis(const std::string &html)
{
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(html));
    TPrecteny p;
    // Only the top-level frames that are tables are read. Other frames are skipped.
    for (QTextFrame *ramec : doc.rootFrame()->childFrames()) {
        auto *tabulka = qobject_cast<QTextTable *>(ramec);
        if (!tabulka)
            continue;
        for (int r = 0; r < tabulka->rows(); ++r) {
            QStringList radek;
            for (int s = 0; s < tabulka->columns(); ++s) {
                const QTextTableCell bunka = tabulka->cellAt(r, s);
                // The cell's text is taken by selecting from its first to its last cursor
                // position.
                QTextCursor c = bunka.firstCursorPosition();
                c.setPosition(bunka.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                radek << c.selectedText();
            }
            p.Radky.push_back(radek);
        }
    }
    // Blocks inside a table are left out, since their text is already in Radky. Blank blocks are
    // dropped and the rest trimmed, so Odstavce holds only visible paragraphs.
    for (QTextBlock b = doc.begin(); b != doc.end(); b = b.next())
        if (!QTextCursor(b).currentTable() && !b.text().trimmed().isEmpty())
            p.Odstavce << b.text().trimmed();
    return p;
}

TEST_F(Filtr, VypisJeTabulkaZaznamuSeSoucty)
{
    slozka.VytvorObdobi(3);
    // Three created records plus the two added ones give five records, with ids 1 to 5.
    PridejZvlastniZaznamy(stav.SouborDatabaze());
    // The name holds angle brackets, which must come back as text, not as a tag.
    stav.Nazev = "Obec <Lhota>";
    stav.JednotkaMeny = "CZK";
    Zobrazit();

    const TPrecteny p = PrectiVypis(CtiSoubor(Vypis()));
    // Six rows: the header and five records.
    ASSERT_EQ(p.Radky.size(), 6u);
    EXPECT_EQ(p.Radky[0], (QStringList{"id", "datum", "cislodokladu", "popis", "platce_prijemce",
                                       "pzn_kod", "uctovacipredpis", "prijem", "vydaj"}));
    // Row 4 is the first added record. Its markup and ampersand appear literally, so the listing
    // escaped them.
    EXPECT_EQ(p.Radky[4], (QStringList{"4", "2026-02-14", "PPD_9001", U("<b>tučně</b> & spol."),
                                       "O'Brien", U("kód <1>"), "211=5|221=7,5", "12.5", "0"}));
    // Row 5 is the second added record, whose Pzn_kod is empty. That cell reads as a single
    // no-break space.
    EXPECT_EQ(p.Radky[5].value(5), QString(QChar(0xA0)));   // an empty cell
    EXPECT_EQ(p.Radky[1].value(3), U("Záznam 1"));
    ASSERT_GE(p.Odstavce.size(), 7);
    // 15,50 is the added 12.5 plus 1 + 2 from the created receipts. 1237,56 is the added 1234.56
    // plus the created expenditure of 3. The statement paragraph shows the query without the
    // trailing space the query itself has.
    EXPECT_EQ(p.Odstavce.mid(0, 6),
              (QStringList{U("Pokladní kniha"), "Obec <Lhota>", U("Celkem záznamů: 5"),
                           U("Celkem příjem: 15,50 CZK"), U("Celkem výdaj: 1237,56 CZK"),
                           "SQL dotaz: SELECT * FROM Data"}));
}

TEST_F(Filtr, PouzePrijemVypisujeJenPrijmy)
{
    // Six records, of which four are receipts.
    slozka.VytvorObdobi(6);   // records 3 and 6 are expenditures
    Pohyb("RB_PouzePrijem");
    Zobrazit();
    const TPrecteny p = PrectiVypis(CtiSoubor(Vypis()));
    // The header plus the four receipts. The last column is prijem alone, with no vydaj column.
    ASSERT_EQ(p.Radky.size(), 5u);
    EXPECT_EQ(p.Radky[0].last(), "prijem");
    QStringList id;
    for (std::size_t i = 1; i < p.Radky.size(); ++i)
        id << p.Radky[i].first();
    // The receipts 1, 2, 4 and 5 sum to 12,00.
    EXPECT_EQ(id, (QStringList{"1", "2", "4", "5"}));
    EXPECT_TRUE(p.Odstavce.contains(U("Celkem příjem: 12,00")));
}

TEST_F(Filtr, PrazdnyVysledekDaHlavickuANuloveSoucty)
{
    slozka.VytvorObdobi(2);
    // Field 2 is the payer or payee, and "nikdo" matches none of them.
    Vyraz(2, "nikdo");
    Zobrazit();
    const TPrecteny p = PrectiVypis(CtiSoubor(Vypis()));
    // Only the header row is left. The totals still appear, as zero.
    ASSERT_EQ(p.Radky.size(), 1u);
    EXPECT_TRUE(p.Odstavce.contains(U("Celkem záznamů: 0")));
    EXPECT_TRUE(p.Odstavce.contains(U("Celkem příjem: 0,00")));
    EXPECT_TRUE(p.Odstavce.contains(U("Celkem výdaj: 0,00")));
}

TEST_F(Filtr, UlozitXMLZapiseVsechDevetPoliAOznamiKonec)
{
    slozka.VytvorObdobi(3);
    PridejZvlastniZaznamy(stav.SouborDatabaze());
    // This title must come back as the title of the closing message.
    okno.setWindowTitle(U("Přehledy, výběry, sumáře"));

    // Cancelled: nothing written, nothing shown.
    Prvek<QPushButton>("TL_UlozitXML")->click();
    ASSERT_EQ(rozhrani.SouboroveDialogy.size(), 1u);
    EXPECT_EQ(rozhrani.SouboroveDialogy[0].Titulek, U("Uložit do souboru ..."));
    // The dialog offers a default file name in the Adresar field, not a folder.
    EXPECT_EQ(rozhrani.SouboroveDialogy[0].Adresar, "BrevantaLux.xml");
    EXPECT_EQ(rozhrani.SouboroveDialogy[0].Filtr, "Dokument XML (*.xml)");
    EXPECT_TRUE(rozhrani.Zpravy.empty());

    const std::string soubor = slozka.Soubor("vydaje");
    rozhrani.Soubory = {QString::fromStdString(soubor)};
    // Only the expenditures go into the file.
    Pohyb("RB_PouzeVydaj");
    Prvek<QPushButton>("TL_UlozitXML")->click();
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Titulek, U("Přehledy, výběry, sumáře"));
    EXPECT_EQ(rozhrani.Zpravy[0].Text, U("Export do dokumentu XML je dokončený."));
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Information);

    // The file holds the expenditures with all nine fields, as the records XML has them.
    const std::string vzor = slozka.Soubor("vzor.xml");
    // The reference file is written by the database export directly, with a plain condition on
    // Vydaj. The dialog's output must match it byte for byte.
    databaze::ExportujXML(stav.SouborDatabaze(), "SELECT * FROM Data WHERE Vydaj <> 0", vzor);
    const std::string xml = CtiSoubor(soubor);
    EXPECT_EQ(xml, CtiSoubor(vzor));
    // Id 3 is the created expenditure and 1234,56 the added one. Id 1 is a receipt, so it must be
    // absent.
    EXPECT_NE(xml.find("<Id>3</Id>"), std::string::npos);
    EXPECT_NE(xml.find("<Vydaj>1234,56</Vydaj>"), std::string::npos);
    EXPECT_EQ(xml.find("<Id>1</Id>"), std::string::npos);

    // ... and imports again.
    const std::string jinaDb = slozka.Databaze(testpodpora::Rok + 1);
    ASSERT_TRUE(databaze::VytvorDatabazi(jinaDb));
    databaze::ImportujXML(jinaDb, soubor, testpodpora::Rok);
    EXPECT_EQ(databaze::SpoctiZaznamy(jinaDb), 2);
}

TEST_F(Filtr, OdmitnutyDotazKonciChybouAPredchoziVypisZustane)
{
    slozka.VytvorObdobi(1);
    Zobrazit();
    // The first run writes a listing, which must survive the failed run unchanged.
    const std::string predchozi = CtiSoubor(Vypis());
    ASSERT_FALSE(predchozi.empty());
    rozhrani.Adresy.clear();
    std::filesystem::remove(stav.SouborDatabaze());
    // An empty file stands where the database was, so the query finds no Data table.
    ZapisSoubor(stav.SouborDatabaze(), "");   // a database without table Data
    Zobrazit();
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Critical);
    // The failed query leaves the earlier listing as it was and opens nothing.
    EXPECT_EQ(CtiSoubor(Vypis()), predchozi);
    EXPECT_TRUE(rozhrani.Adresy.empty());
}

TEST_F(Filtr, VypisPriPlnemDiskuNechaPredchoziCelyAUkazeChybu)
{
    slozka.VytvorObdobi(3);
    // Old content is placed where the listing goes, to check that a failed write leaves it in
    // place.
    ZapisSoubor(Vypis(), "předchozí výpis");
    {
        // The TPlnyDisk object exists only around the one Zobrazit call, and it ends before the
        // listing is read back.
        testpodpora::TPlnyDisk disk(1024);
        Zobrazit();
    }
    EXPECT_EQ(CtiSoubor(Vypis()), "předchozí výpis");
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Critical);
    // The error message names the path of the listing.
    EXPECT_TRUE(rozhrani.Zpravy[0].Text.contains(QString::fromStdString(Vypis())));
    EXPECT_TRUE(rozhrani.Adresy.empty());
}

// The superuser may write anywhere; the test also runs as an ordinary user (BezOpravneni).
TEST_F(Filtr, VypisKamNelzeZapsatUkazeChybuANechaPredchozi)
{
    namespace fs = std::filesystem;
    slozka.VytvorObdobi(3);
    // Read-only bits for all users. The folder case keeps the execute bits so the existing file in
    // it can still be reached.
    const fs::perms jenCteni = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms spousteni = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    const struct {
        const char *nazev;
        fs::path cesta;
        fs::perms prava;
    } pripady[] = {
        {"vypisJenProCteni", Vypis(), jenCteni},
        {"slozkaJenProCteni", slozka.Adresar().toStdString(), jenCteni | spousteni},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        rozhrani.Zpravy.clear();
        // The old listing is written while everything is still writable, before the permissions
        // change.
        ZapisSoubor(Vypis(), "předchozí výpis");
        const fs::perms puvodni = fs::status(p.cesta).permissions();
        fs::permissions(p.cesta, p.prava);
        // access checks the real write permission. A process that can still write is skipped,
        // after the permissions are put back.
        if (::access(p.cesta.c_str(), W_OK) == 0) {
            fs::permissions(p.cesta, puvodni);
            GTEST_SKIP() << "root zapisuje i tam, kam nelze zapsat";
        }
        Zobrazit();
        // The program must leave the permissions as the test set them. They are restored before
        // the asserts that follow, so a failing ASSERT cannot leave the folder read-only.
        EXPECT_EQ(unsigned(fs::status(p.cesta).permissions()), unsigned(p.prava));
        fs::permissions(p.cesta, puvodni);

        EXPECT_EQ(CtiSoubor(Vypis()), "předchozí výpis");
        ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
        EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Critical);
        // The file error of every file the program writes, naming the listing.
        EXPECT_TRUE(rozhrani.Zpravy[0].Text.contains("\"" + QString::fromStdString(Vypis()) + "\""))
            << rozhrani.Zpravy[0].Text.toStdString();
        EXPECT_TRUE(rozhrani.Adresy.empty());
    }
}

// ---------------------------------------------------------------------------------------------
// Main window commands

// One record of a records XML file, as the export writes it.
std::string ZaznamXML(const char *cislo, const std::string &datum, const char *prijem)
{
    // Writes one record the way the export lays it out: two-space indentation, CRLF line ends, a
    // fixed description and a zero expenditure. Only the number, date and receipt vary.
    return "  <zaznam>\r\n    <Datum>" + datum + "</Datum>\r\n    <CisloDokladu>" + cislo
           + "</CisloDokladu>\r\n    <Popis>Tržba</Popis>\r\n    <Prijem>" + prijem
           + "</Prijem>\r\n    <Vydaj>0,00</Vydaj>\r\n  </zaznam>\r\n";
}

class Prikazy : public ::testing::Test {
protected:
    QAction *Akce(const Thlavni &okno, const char *nazev) const
    {
        return Najdi<QAction>(okno, nazev);
    }
    // The import's closing message after the announcement, when records were left out.
    void OcekavejCastecnyImport(int nevlozeno, int jinehoRoku) const
    {
        // Exactly two messages: the announcement, then the closing message checked here.
        ASSERT_EQ(rozhrani.Zpravy.size(), 2u);
        EXPECT_EQ(rozhrani.Zpravy[1].Titulek, "Import XML");
        EXPECT_EQ(rozhrani.Zpravy[1].Text,
                  U("Import dat byl dokončen jen zčásti. Počet záznamů, které nebyly "
                    "naimportovány: %1, z toho s datem mimo rok %2: %3.")
                      .arg(nevlozeno)
                      .arg(testpodpora::Rok)
                      .arg(jinehoRoku));
        EXPECT_EQ(rozhrani.Zpravy[1].Ikona, QMessageBox::Warning);
    }

    testpodpora::TProgramovaSlozka slozka;
    testpodpora::TZaznamRozhrani rozhrani;
};

TEST_F(Prikazy, PrehledyOtevrouFiltrSNazvemAkce)
{
    slozka.VytvorObdobi(2);
    TOknoTestu okno(slozka.Adresar());
    QString titulek;
    // The handler first clicks Tl_Filtr, which writes the listing while the dialog stays open, and
    // then cancels it.
    TObsluhaModalu obsluha("filtr", [&](QWidget *dialog) {
        titulek = dialog->windowTitle();
        EXPECT_NE(qobject_cast<Tfiltr *>(dialog), nullptr);
        Najdi<QPushButton>(*dialog, "Tl_Filtr")->click();
        Najdi<QPushButton>(*dialog, "Tl_Storno")->click();
    });
    Akce(okno, "Akce_Prehledy")->trigger();
    ASSERT_TRUE(obsluha.Provedeno());
    EXPECT_EQ(titulek, U("Přehledy, výběry, sumáře"));
    EXPECT_EQ(rozhrani.Adresy.size(), 1u);
    EXPECT_TRUE(slozka.Existuje("report.html"));
    // No modal dialog remains after the command returns.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Prikazy, ExportZapiseVsechnyZaznamyPodZadanymNazvem)
{
    slozka.VytvorObdobi(4);
    TOknoTestu okno(slozka.Adresar());
    // The first trigger finds no answer queued, and the test expects no file.
    Akce(okno, "Akce_Export")->trigger();   // cancelled
    ASSERT_EQ(rozhrani.SouboroveDialogy.size(), 1u);
    EXPECT_EQ(rozhrani.SouboroveDialogy[0].Titulek, U("Uložit do souboru ..."));
    EXPECT_EQ(rozhrani.SouboroveDialogy[0].Adresar, "BrevantaLux.xml");
    EXPECT_EQ(rozhrani.SouboroveDialogy[0].Filtr, "Dokument XML (*.xml)");

    const std::string soubor = slozka.Soubor("zaloha");
    rozhrani.Soubory = {QString::fromStdString(soubor)};
    Akce(okno, "Akce_Export")->trigger();
    const std::string vzor = slozka.Soubor("vzor.xml");
    // The expected content is the export of every row, so all four records are in it.
    databaze::ExportujXML(slozka.Databaze(), "SELECT * FROM Data", vzor);
    EXPECT_EQ(CtiSoubor(soubor), CtiSoubor(vzor));
    EXPECT_NE(CtiSoubor(soubor).find("<Id>4</Id>"), std::string::npos);
    EXPECT_TRUE(rozhrani.Zpravy.empty());
}

// The superuser may write any file; the test also runs as an ordinary user (BezOpravneni).
TEST_F(Prikazy, ExportDoSouboruJenProCteniUkazeChybuANechaHoBeze)
{
    slozka.VytvorObdobi(2);
    const std::string soubor = slozka.Soubor("zaloha.xml");
    ZapisSoubor(soubor, "původní obsah");
    // Every write bit is cleared from the file.
    std::filesystem::permissions(soubor, std::filesystem::perms::owner_read
                                             | std::filesystem::perms::group_read
                                             | std::filesystem::perms::others_read);
    // Opening for append does not truncate, so this check leaves the content intact even when the
    // open succeeds.
    if (std::ofstream(soubor, std::ios::app).good())
        GTEST_SKIP() << "root zapisuje i do souboru jen pro čtení";
    TOknoTestu okno(slozka.Adresar());
    rozhrani.Soubory = {QString::fromStdString(soubor)};
    Akce(okno, "Akce_Export")->trigger();
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Critical);
    EXPECT_TRUE(rozhrani.Zpravy[0].Text.contains(QString::fromStdString(soubor)));
    // The failed export leaves the read-only file's content as it was.
    EXPECT_EQ(CtiSoubor(soubor), "původní obsah");
}

// A program file chosen as the target of every export.
struct TVlastniSoubor {
    const char *nazev;
    const char *soubor;   // in the program folder
};

// gtest prints the parameter through PrintTo, so a failure names the case instead of dumping raw
// bytes.
void PrintTo(const TVlastniSoubor &p, std::ostream *os) { *os << p.nazev; }

// The preview as the program shows it, with its save dialog answered by the test.
class TNahledSVolbouSouboru : public report::qt::TRozhraniSestavy {
public:
    explicit TNahledSVolbouSouboru(QString soubor) : soubor_(std::move(soubor)) {}
    // Ignores the dialog's settings and always answers with the given path, so the preview's PDF
    // export targets the program file.
    QString UlozitSoubor(const report::qt::TDialogUlozeni &, QWidget *) override { return soubor_; }

private:
    QString soubor_;
};

class VlastniSouborExportu : public Prikazy,
                             public ::testing::WithParamInterface<TVlastniSoubor> {};

TEST_P(VlastniSouborExportu, ExportHoNeprepiseAOznamiProc)
{
    slozka.VytvorObdobi(2);
    // Some program files may already exist in the folder. Only the missing ones are created, with
    // placeholder content, together with their subfolders.
    const std::string soubor = slozka.Soubor(GetParam().soubor);
    if (!slozka.Existuje(GetParam().soubor)) {
        std::filesystem::create_directories(std::filesystem::path(soubor).parent_path());
        ZapisSoubor(soubor, "vlastní soubor programu");
    }
    const std::string puvodni = CtiSoubor(soubor);
    TOknoTestu okno(slozka.Adresar());
    TNahledSVolbouSouboru nahled(QString::fromStdString(soubor));
    // The guard is given the preview interface, so the PDF export below goes through UlozitSoubor
    // instead of a recorded file dialog.
    report::qt::TRozhraniSestavyGuard guard(nahled);
    // Three answers for the three recorded file dialogs: the records export, the dialog's XML save
    // and the cash count's export. Each one names the program file.
    rozhrani.Soubory = {QString::fromStdString(soubor), QString::fromStdString(soubor),
                        QString::fromStdString(soubor)};

    // The two records exports.
    Akce(okno, "Akce_Export")->trigger();
    {
        TObsluhaModalu obsluha("filtr", [&](QWidget *dialog) {
            // The XML save is tried from inside the filter dialog, which is then cancelled.
            Najdi<QPushButton>(*dialog, "TL_UlozitXML")->click();
            Najdi<QPushButton>(*dialog, "Tl_Storno")->click();
        });
        Akce(okno, "Akce_Prehledy")->trigger();
        ASSERT_TRUE(obsluha.Provedeno());
    }
    // The cash count, its difference to the book balance confirmed.
    rozhrani.Odpovedi = {QMessageBox::Yes};
    {
        TObsluhaModalu obsluha("Tvycetka", [&](QWidget *list) {
            Najdi<QPushButton>(*list, "Tl_Export")->click();
            Najdi<QPushButton>(*list, "Tl_Storno")->click();
        });
        Akce(okno, "Akce_InventarizacniZapis")->trigger();
        ASSERT_TRUE(obsluha.Provedeno());
    }
    // The preview's PDF.
    {
        TObsluhaModalu obsluha("Nahled", [&](QWidget *nahledTisku) {
            // The PDF is exported from the preview, which is then closed.
            Najdi<QPushButton>(*nahledTisku, "Tl_ExportPdf")->click();
            Najdi<QPushButton>(*nahledTisku, "Tl_Zavrit")->click();
        });
        Akce(okno, "Akce_TiskPokladniKnihy")->trigger();
        ASSERT_TRUE(obsluha.Provedeno());
    }

    // The PDF's target came from the preview interface, so only three file dialogs were recorded.
    EXPECT_EQ(rozhrani.SouboroveDialogy.size(), 3u);
    EXPECT_TRUE(CtiSoubor(soubor) == puvodni) << "an export replaced " << soubor;
    std::vector<std::string> varovani;
    for (const rozhrani::TZprava &z : rozhrani.Zpravy)
        if (z.Ikona == QMessageBox::Warning)
            varovani.push_back(z.Text.toStdString());
    // One identical warning per export, four in all, each naming the chosen path in quotes.
    EXPECT_EQ(varovani,
              std::vector<std::string>(
                  4, "Soubor \"" + soubor
                         + "\" je součástí programu (program sám, nastavení, účetní období, "
                           "šablony, číselníky nebo překlady) a export ho nesmí přepsat. Nic "
                           "nebylo uloženo, zvolte jiný soubor."));
    // Besides them only the cash count's question.
    EXPECT_EQ(rozhrani.Zpravy.size(), 5u);
    // The period's database still holds its two records, so even when the chosen file is the
    // period file it stays whole.
    EXPECT_EQ(databaze::SpoctiZaznamy(slozka.Databaze()), 2);
}

// The name generator uses nazev, so each instance reads as, for example,
// Prikazy/VlastniSouborExportu.nastaveni.
INSTANTIATE_TEST_SUITE_P(
    Prikazy, VlastniSouborExportu,
    ::testing::Values(TVlastniSoubor{"spustitelnySoubor", "BrevantaLux"},
                      TVlastniSoubor{"nastaveni", "BrevantaLux.ini"},
                      TVlastniSoubor{"obdobi", "BrevantaLux2026.sqlite"},
                      TVlastniSoubor{"sablona", "Ses/PokladniKniha1.fr3"},
                      TVlastniSoubor{"ciselnik", "Cis/CisPopis.txt"},
                      TVlastniSoubor{"preklad", "Lokalizace/Czech.xml"}),
    [](const auto &i) { return std::string(i.param.nazev); });

TEST_F(Prikazy, ImportDoPrazdnehoObdobiVratiKazdePoleASoucty)
{
    testpodpora::TProgramovaSlozka zdroj;
    // Twenty-one records with a starting state of 150. The two added below make 23.
    zdroj.VytvorObdobi(21, 150);
    PridejZvlastniZaznamy(zdroj.Databaze());
    const std::string soubor = zdroj.Soubor("zaznamy.xml");
    TOknoTestu puvodni(zdroj.Adresar());
    rozhrani.Soubory = {QString::fromStdString(soubor)};
    // The source window exports every record to the file the target then imports.
    Akce(puvodni, "Akce_Export")->trigger();

    // The target folder gets an empty .ini and an empty period with the same starting state of
    // 150, so the totals after import can match the source's.
    slozka.ZapisSoubor("BrevantaLux.ini", "");
    slozka.VytvorObdobi(0, 150);
    TOknoTestu okno(slozka.Adresar());
    // Only what the import shows is kept for the checks below.
    rozhrani.Zpravy.clear();
    rozhrani.SouboroveDialogy.clear();
    rozhrani.Soubory = {QString::fromStdString(soubor)};
    Akce(okno, "Akce_Import")->trigger();

    ASSERT_EQ(rozhrani.SouboroveDialogy.size(), 1u);
    EXPECT_EQ(rozhrani.SouboroveDialogy[0].Titulek, "Vyberte soubor XML");
    EXPECT_EQ(rozhrani.SouboroveDialogy[0].Filtr, "Dokument XML (*.xml)");
    ASSERT_EQ(rozhrani.Zpravy.size(), 2u);
    EXPECT_EQ(rozhrani.Zpravy[0].Text,
              U("Program se pokusí naimportovat záznamy z XML dokumentu. Chvíli to potrvá..."));
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::NoIcon);
    EXPECT_EQ(rozhrani.Zpravy[1].Titulek, "Import XML");
    EXPECT_EQ(rozhrani.Zpravy[1].Text, U("Import dat byl dokončen."));
    EXPECT_EQ(rozhrani.Zpravy[1].Ikona, QMessageBox::Information);
    // The override cursor is gone once the import ends.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Every field as it was, the same totals, the last page on show.
    const std::string znovu = slozka.Soubor("znovu.xml");
    databaze::ExportujXML(slozka.Databaze(), "SELECT * FROM Data", znovu);
    // Exporting the target again gives the same bytes as the imported file, so every field and
    // record survived the round trip.
    EXPECT_EQ(CtiSoubor(znovu), CtiSoubor(soubor));
    for (const char *l : {"La_PocatecnyStav", "La_Prijem", "La_Vydaj", "La_Zustatek"})
        EXPECT_EQ(Text(okno, l), Text(puvodni, l)) << l;
    // With 23 records the window shows the last page, 2 of 2, holding records 21 to 23: three rows
    // in the grid.
    EXPECT_EQ(Text(okno, "La_PocitadloZaz"), "23 (21 - 23)");
    EXPECT_EQ(Text(okno, "La_Pocitadlo1"), "Strana: 2 z 2");
    EXPECT_EQ(Najdi<QTableWidget>(okno, "SGrid")->rowCount(), 3);
    EXPECT_EQ(okno.Stav.PocetZaznamu, 23);

    // A second import is refused: the grid shows records now.
    rozhrani.Soubory = {QString::fromStdString(soubor)};
    // The refusal comes before any file dialog, so the dialog count stays at one and the record
    // count stays at 23.
    Akce(okno, "Akce_Import")->trigger();
    EXPECT_EQ(rozhrani.SouboroveDialogy.size(), 1u);
    ASSERT_EQ(rozhrani.Zpravy.size(), 3u);
    EXPECT_EQ(rozhrani.Zpravy[2].Text, U("Tabulka není prázdná. Importovat data je možné pouze "
                                         "do prázdné tabulky."));
    EXPECT_EQ(databaze::SpoctiZaznamy(slozka.Databaze()), 23);
}

TEST_F(Prikazy, ImportZrusenyVSouborovemDialoguNicNemeni)
{
    TOknoTestu okno(slozka.Adresar());
    // No file answer is queued, so the import stops at the dialog and shows no announcement.
    Akce(okno, "Akce_Import")->trigger();
    EXPECT_EQ(rozhrani.SouboroveDialogy.size(), 1u);
    EXPECT_TRUE(rozhrani.Zpravy.empty());
}

// The export of last year imported into this year's empty period inserts nothing, and the
// closing message says so.
TEST_F(Prikazy, ImportZaznamuJinehoRokuNicNevloziAZpravaToRekne)
{
    testpodpora::TProgramovaSlozka zdroj;
    // The source is a period of the previous year with two records. Both are left out, and both
    // count as another year.
    zdroj.VytvorObdobi(2, 0, testpodpora::Rok - 1);
    const std::string soubor = zdroj.Soubor("loni.xml");
    databaze::ExportujXML(zdroj.Databaze(testpodpora::Rok - 1), "SELECT * FROM Data", soubor);

    TOknoTestu okno(slozka.Adresar());
    rozhrani.Soubory = {QString::fromStdString(soubor)};
    Akce(okno, "Akce_Import")->trigger();
    OcekavejCastecnyImport(2, 2);
    // Nothing was inserted, so the grid stays empty.
    EXPECT_EQ(Najdi<QTableWidget>(okno, "SGrid")->rowCount(), 0);
    EXPECT_EQ(databaze::SpoctiZaznamy(slozka.Databaze()), 0);
}

TEST_F(Prikazy, ImportPoskozenehoSouboruUkazeChybuAObnoviKurzor)
{
    TOknoTestu okno(slozka.Adresar());
    const std::string pocitadlo = Text(okno, "La_PocitadloZaz");
    const std::string soubor = slozka.Soubor("poskozeny.xml");
    // The file ends inside an unclosed record.
    ZapisSoubor(soubor, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<data>\r\n  <zaznam>\r\n");
    rozhrani.Soubory = {QString::fromStdString(soubor)};
    Akce(okno, "Akce_Import")->trigger();

    // The announcement comes first and the error second.
    ASSERT_EQ(rozhrani.Zpravy.size(), 2u);
    EXPECT_EQ(rozhrani.Zpravy[1].Ikona, QMessageBox::Critical);
    EXPECT_FALSE(rozhrani.Zpravy[1].Text.isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Najdi<QTableWidget>(okno, "SGrid")->rowCount(), 0);
    // The record counter shows what it showed before the import.
    EXPECT_EQ(Text(okno, "La_PocitadloZaz"), pocitadlo);
    EXPECT_EQ(okno.Stav.PocetZaznamu, 0);
    EXPECT_EQ(databaze::SpoctiZaznamy(slozka.Databaze()), 0);
}

// Whether the period is empty is asked of the database, not of the grid: a grid that shows no
// rows (a page that could not be read) does not let an import into a period with records.
TEST_F(Prikazy, ImportSePtaDatabazeNeMrizky)
{
    TOknoTestu okno(slozka.Adresar());
    // The records are added after the window has loaded, so its grid still shows no rows while the
    // database holds two.
    PridejZvlastniZaznamy(slozka.Databaze());
    ASSERT_EQ(Najdi<QTableWidget>(okno, "SGrid")->rowCount(), 0);
    rozhrani.Soubory = {QString::fromStdString(slozka.Soubor("nic.xml"))};
    Akce(okno, "Akce_Import")->trigger();
    // The import is refused before any file dialog opens.
    EXPECT_TRUE(rozhrani.SouboroveDialogy.empty());
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Text, U("Tabulka není prázdná. Importovat data je možné pouze "
                                         "do prázdné tabulky."));
    EXPECT_EQ(databaze::SpoctiZaznamy(slozka.Databaze()), 2);
}

// Amounts with spaces between the digit groups are read; a record that still cannot be read,
// or whose amount no record may hold, is counted, and the closing message says the import was
// not whole and how many of the records left out belong to another year.
TEST_F(Prikazy, ImportCastekSMezeramiANeimportovaneZaznamy)
{
    const std::string rok = std::to_string(testpodpora::Rok);
    const std::string soubor = slozka.Soubor("castky.xml");
    // Traced: A1 "1 250,00" gives 1250 and A2, with a no-break space, gives 2500.50, for 3750.5 in
    // all. A3 ("12,5,0"), A4 (31 February), A6 ("1.234") and A7 ("12 50") are left out, and so is
    // A5 from the previous year. That makes five left out, one of them from another year.
    ZapisSoubor(soubor, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<data>\r\n"
                            + ZaznamXML("A1", rok + "-03-05", "1 250,00")
                            + ZaznamXML("A2", rok + "-03-06", "2\u00a0500.50")
                            + ZaznamXML("A3", rok + "-03-07", "12,5,0")
                            + ZaznamXML("A4", rok + "-02-31", "10,00")
                            + ZaznamXML("A5", std::to_string(testpodpora::Rok - 1) + "-03-05", "1,00")
                            + ZaznamXML("A6", rok + "-03-08", "1.234")
                            + ZaznamXML("A7", rok + "-03-09", "12 50")
                            + "</data>\r\n");
    TOknoTestu okno(slozka.Adresar());
    rozhrani.Soubory = {QString::fromStdString(soubor)};
    Akce(okno, "Akce_Import")->trigger();
    OcekavejCastecnyImport(5, 1);
    double prijmy = 0, vydaje = 0;
    databaze::SoucetPrijmuVydaju(slozka.Databaze(), prijmy, vydaje);
    // Only A1 and A2 were inserted, and their receipts sum to 3750.5.
    EXPECT_DOUBLE_EQ(prijmy, 3750.5);
    EXPECT_EQ(databaze::SpoctiZaznamy(slozka.Databaze()), 2);
    EXPECT_EQ(Najdi<QTableWidget>(okno, "SGrid")->rowCount(), 2);
}

// Without records of another year the closing message names no year.
TEST_F(Prikazy, ImportBezZaznamuJinehoRokuNeuvadiRok)
{
    const std::string rok = std::to_string(testpodpora::Rok);
    const std::string soubor = slozka.Soubor("castky.xml");
    // B2 holds three decimal places and is left out. B1 is inserted.
    ZapisSoubor(soubor, "<data>\r\n" + ZaznamXML("B1", rok + "-03-05", "10,00")
                            + ZaznamXML("B2", rok + "-03-06", "1,005") + "</data>\r\n");
    TOknoTestu okno(slozka.Adresar());
    rozhrani.Soubory = {QString::fromStdString(soubor)};
    Akce(okno, "Akce_Import")->trigger();
    ASSERT_EQ(rozhrani.Zpravy.size(), 2u);
    // No record of another year was left out, so the year clause is dropped entirely.
    EXPECT_EQ(rozhrani.Zpravy[1].Text, U("Import dat byl dokončen jen zčásti. Počet záznamů, "
                                         "které nebyly naimportovány: 1."));
    EXPECT_EQ(databaze::SpoctiZaznamy(slozka.Databaze()), 1);
}

TEST_F(Prikazy, NapovedaADomovskaStrankaOtevrouWeb)
{
    TOknoTestu okno(slozka.Adresar());
    Akce(okno, "Akce_Napoveda")->trigger();
    Akce(okno, "Akce_DomovskaStranka")->trigger();
    // Help and the home page open in that order, each as one URL.
    EXPECT_EQ(rozhrani.Adresy,
              (std::vector<QUrl>{QUrl("https://" WEB_HOST "/help/BrevantaLux/index.php"),
                                 QUrl("https://" WEB_HOST "/BrevantaLux.html")}));
    // With the URL refused, the help command opens nothing and shows no message.
    rozhrani.UrlPrijata = false;   // no browser: nothing is shown
    Akce(okno, "Akce_Napoveda")->trigger();
    EXPECT_TRUE(rozhrani.Zpravy.empty());
}

TEST_F(Prikazy, OProgramuUkazeNazevAVerzi)
{
    TOknoTestu okno(slozka.Adresar());
    QString titulek, nazev, cislo;
    // The labels are read while the box is open, and then it is closed with Tl_Ok.
    TObsluhaModalu obsluha("OProgramu", [&](QWidget *dialog) {
        titulek = dialog->windowTitle();
        nazev = Najdi<QLabel>(*dialog, "La_Titul")->text();
        cislo = Najdi<QLabel>(*dialog, "La_CisloVerze")->text();
        Najdi<QPushButton>(*dialog, "Tl_Ok")->click();
    });
    Akce(okno, "Akce_OProgramu")->trigger();
    ASSERT_TRUE(obsluha.Provedeno());
    EXPECT_EQ(titulek, "O programu");
    EXPECT_EQ(nazev, "BrevantaLux");
    // The label shows the same text the version function returns, and that text is not empty.
    EXPECT_EQ(cislo, QString::fromStdString(verze::VerzeProgramu()));
    EXPECT_FALSE(cislo.isEmpty());
}

// Points the version lookup at a local server for one test.
class TSluzbaVerze {
public:
    explicit TSluzbaVerze(const std::string &adresa)
    {
        // Sets the lookup's address with two limits of 2000 ms each.
        verze::detail::NastavSluzbu(verze::detail::TSluzba{adresa, 2000ms, 2000ms});
    }
    // Clears the override when the object goes out of scope. Copying is forbidden so the override
    // is cleared only once.
    ~TSluzbaVerze() { verze::detail::NastavSluzbu(std::nullopt); }
    TSluzbaVerze(const TSluzbaVerze &) = delete;
    TSluzbaVerze &operator=(const TSluzbaVerze &) = delete;
};

TEST_F(Prikazy, KontrolaNoveVerzeProtiMistnimuServeru)
{
    const QString mistni = QString::fromStdString(verze::VerzeProgramu());
    // The expected messages below quote this version literally.
    ASSERT_EQ(mistni, "2026.12.13");   // the project's version, which the cases rely on
    const QString aktualni = U("Vaše verze 2026.12.13 je aktuální.");
    const struct {
        const char *nazev;
        int status;
        std::string telo;
        QString zprava;
        QMessageBox::Icon ikona;
    } pripady[] = {
        {"StejnaVerze", 200, R"({"kod":"BV","verze":"2026.12.13"})", aktualni, QMessageBox::NoIcon},
        {"NovejsiNabizena", 200, R"({"kod":"BV","verze":"2027.3.1"})",
         U("Aktuální verze programu je 2026.12.13\n\rNa domovské stránce produktu je dostupná "
           "verze 2027.3.1"),
         QMessageBox::NoIcon},
        {"StarsiNabizena", 200, R"({"kod":"BV","verze":"2025.3.1"})", aktualni, QMessageBox::NoIcon},
        {"PomlckyJakoTecky", 200, R"({"kod":"BV","verze":"2027-01-02"})",
         U("Aktuální verze programu je 2026.12.13\n\rNa domovské stránce produktu je dostupná "
           "verze 2027.01.02"),
         QMessageBox::NoIcon},
        {"KratkaVerzeJeDnesek", 200, R"({"kod":"BV","verze":"1.2.3"})", aktualni,
         QMessageBox::NoIcon},
        {"ChybaServeru", 500, R"({"kod":"BV","verze":"2027.3.1"})",
         U("Nepodařilo se získat aktuální verzi. Možná nejste on-line nebo je program je "
           "blokovaný firewallem. Zkuste to později..."),
         QMessageBox::NoIcon},
        {"NeplatneDatum", 200, R"({"kod":"BV","verze":"2027.13.40"})", {}, QMessageBox::Critical},
    };
    TOknoTestu okno(slozka.Adresar());
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // A fresh server and override for each case, so each case sees exactly one request.
        testpodpora::TServer server([&](const std::string &) {
            return testpodpora::Odpoved(p.status, p.telo);
        });
        TSluzbaVerze sluzba(server.Adresa());
        rozhrani.Zpravy.clear();
        Akce(okno, "Akce_KontrolaNoveVerze")->trigger();
        ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
        EXPECT_EQ(rozhrani.Zpravy[0].Ikona, p.ikona);
        if (!p.zprava.isEmpty()) {
            EXPECT_EQ(rozhrani.Zpravy[0].Text, p.zprava);
        }
        const auto pozadavky = server.Pozadavky();
        ASSERT_EQ(pozadavky.size(), 1u);
        // The lookup sends one GET to /produkty.php with typ=verze and kod=BV in the query.
        EXPECT_TRUE(pozadavky[0].starts_with("GET /produkty.php?typ=verze&kod=BV "));
    }
}

TEST_F(Prikazy, KontrolaNoveVerzeBezSpojeni)
{
    std::string adresa;
    {
        // The socket is closed at the end of the block, before the lookup uses its address.
        testpodpora::TSoket volny;
        adresa = volny.Adresa();
    }
    TSluzbaVerze sluzba(adresa);
    TOknoTestu okno(slozka.Adresar());
    Akce(okno, "Akce_KontrolaNoveVerze")->trigger();
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    // Only the start of the text is checked.
    EXPECT_TRUE(rozhrani.Zpravy[0].Text.startsWith(U("Nepodařilo se získat aktuální verzi.")));
}

// ---------------------------------------------------------------------------------------------
// Listings

// Chooses the item of the choice dialog (-1: none) and confirms, or cancels.
TObsluhaModalu *VyberPole(std::unique_ptr<TObsluhaModalu> &obsluha, int index, bool potvrdit,
                          QString *titulek = nullptr, QStringList *polozky = nullptr)
{
    // The handler captures the arguments by value and writes through the pointers. Assigning
    // obsluha replaces any handler made by an earlier call.
    obsluha = std::make_unique<TObsluhaModalu>("VyberPolozky", [=](QWidget *dialog) {
        if (titulek)
            *titulek = dialog->windowTitle() + " / " +
                       Najdi<QGroupBox>(*dialog, "RadioGroup1")->title();
        const auto tlacitka = dialog->findChildren<QRadioButton *>();
        for (QRadioButton *t : tlacitka) {
            // No item may be preselected.
            EXPECT_FALSE(t->isChecked());
            if (polozky)
                *polozky << t->text();
        }
        // An index of -1 leaves every button unchecked.
        if (index >= 0) {
            ASSERT_LT(index, tlacitka.size());
            tlacitka[index]->setChecked(true);
        }
        Najdi<QPushButton>(*dialog, potvrdit ? "Tl_Ok" : "Tl_Storno")->click();
    });
    return obsluha.get();
}

TEST_F(Prikazy, VypisDBPoleUkazeRuzneHodnotySloupce)
{
    slozka.VytvorObdobi(4);
    PridejZvlastniZaznamy(slozka.Databaze());
    TOknoTestu okno(slozka.Adresar());
    std::unique_ptr<TObsluhaModalu> obsluha;
    QString titulek;
    QStringList polozky;
    // Index 1 is the payer or payee, because the list starts with the description and has no
    // document number.
    VyberPole(obsluha, 1, true, &titulek, &polozky);
    Akce(okno, "Akce_VypisDBPole")->trigger();
    ASSERT_TRUE(obsluha->Provedeno());
    EXPECT_EQ(titulek, U("Výpis DB pole / Vyberte pole databáze"));
    EXPECT_EQ(polozky, (QStringList{"Popis", U("Plátce / příjemce"), U("Pzn. / kód"),
                                    U("Účtovací předpis")}));
    ASSERT_EQ(rozhrani.Texty.size(), 1u);
    const rozhrani::TTextoveOkno &t = rozhrani.Texty[0];
    EXPECT_EQ(t.Titulek, "Platce_prijemce");
    // Each distinct value appears once, followed by CRLF.
    EXPECT_EQ(t.Text, U("Obec\r\nO'Brien\r\nPošta\r\n"));
    EXPECT_EQ(t.Sirka, 500);
    EXPECT_EQ(t.Vyska, 600);
    EXPECT_FALSE(t.Zalamovani);
    EXPECT_EQ(t.Posuvniky, rozhrani::TPosuvniky::Svisly);
    EXPECT_TRUE(t.Neproporcionalni);
    EXPECT_FALSE(t.JenCteni);

    // A column whose values are all empty gives an empty window.
    VyberPole(obsluha, 2, true);
    Akce(okno, "Akce_VypisDBPole")->trigger();
    ASSERT_EQ(rozhrani.Texty.size(), 2u);
    EXPECT_EQ(rozhrani.Texty[1].Titulek, "Pzn_kod");
    EXPECT_EQ(rozhrani.Texty[1].Text, U("kód <1>\r\n"));
    EXPECT_TRUE(rozhrani.Zpravy.empty());
}

TEST_F(Prikazy, VypisDBPoleBezVolby)
{
    TOknoTestu okno(slozka.Adresar());
    std::unique_ptr<TObsluhaModalu> obsluha;
    // Cancelling with nothing chosen shows nothing.
    VyberPole(obsluha, -1, false);
    Akce(okno, "Akce_VypisDBPole")->trigger();
    ASSERT_TRUE(obsluha->Provedeno());
    EXPECT_TRUE(rozhrani.Zpravy.empty());

    // Confirming with nothing chosen shows a message and opens no text window.
    VyberPole(obsluha, -1, true);
    Akce(okno, "Akce_VypisDBPole")->trigger();
    ASSERT_TRUE(obsluha->Provedeno());
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Text, U("Není vybrané žádné pole."));
    EXPECT_TRUE(rozhrani.Texty.empty());
}

TEST_F(Prikazy, VypisKonecnehoStavu)
{
    const std::string nadpis = "Výpis konečného stavu ke dni 15. března 2026";
    // The heading has 44 characters but more bytes, since it is held in UTF-8. The underline
    // counts characters.
    const std::string podtrzeni(44, '=');   // as many as the heading has characters
    const struct {
        const char *nazev;
        int zaznamu;
        double pocatecniStav;
        std::string text;
    } pripady[] = {
        {"PrazdneObdobi", 0, 250,
         nadpis + "\r\n" + podtrzeni + "\r\n\r\n" +
             "Počátečný stav:" + std::string(12, ' ') + "250,00 CZK\r\n" +
             "Příjmy:" + std::string(8 + 14, ' ') + "0,00 CZK\r\n" +
             "Výdaje:" + std::string(8 + 14, ' ') + "0,00 CZK\r\n" +
             "Zůstatek:" + std::string(6 + 12, ' ') + "250,00 CZK"},
        // Receipts 1 + 2 + 4 + 5, expenditure 3, a negative balance.
        {"ZapornyZustatek", 5, -100,
         nadpis + "\r\n" + podtrzeni + "\r\n\r\n" +
             "Počátečný stav:" + std::string(11, ' ') + "-100,00 CZK\r\n" +
             "Příjmy:" + std::string(8 + 13, ' ') + "12,00 CZK\r\n" +
             "Výdaje:" + std::string(8 + 14, ' ') + "3,00 CZK\r\n" +
             "Zůstatek:" + std::string(6 + 12, ' ') + "-91,00 CZK"},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // A local folder and interface record shadow the fixture's, so each case starts from a
        // fresh period.
        testpodpora::TProgramovaSlozka slozka;
        testpodpora::TZaznamRozhrani rozhrani;
        slozka.VytvorObdobi(p.zaznamu, p.pocatecniStav);
        TOknoTestu okno(slozka.Adresar());
        // The row labels are the captions of the totals' labels.
        EXPECT_EQ(Text(okno, "La_PocStavPopiska"), "Počátečný stav:");
        EXPECT_EQ(Text(okno, "La_PrijemPopiska"), "Příjmy:");
        EXPECT_EQ(Text(okno, "La_VydajPopiska"), "Výdaje:");
        EXPECT_EQ(Text(okno, "La_ZustatekPopiska"), "Zůstatek:");
        // The resulting text window has no scroll bars and is read-only.
        Akce(okno, "Akce_VypisKonecnehoStavu")->trigger();
        ASSERT_EQ(rozhrani.Texty.size(), 1u);
        const rozhrani::TTextoveOkno &t = rozhrani.Texty[0];
        EXPECT_EQ(t.Titulek, U("Celkový přehled"));
        EXPECT_EQ(t.Text.toStdString(), p.text);
        EXPECT_EQ(t.Sirka, 450);
        EXPECT_EQ(t.Vyska, 270);
        EXPECT_FALSE(t.Zalamovani);
        EXPECT_EQ(t.Posuvniky, rozhrani::TPosuvniky::Zadny);
        EXPECT_TRUE(t.Neproporcionalni);
        EXPECT_TRUE(t.JenCteni);
    }
}

} // namespace
