// The main window's actions, menu and record grid, paging, status line, totals, and the
// error dialog that ends a failing command.
#include "hledani.h"
#include "hlavni_f.h"
#include "okno_testu.h"
#include "modalni.h"
#include "program_slozka.h"
#include "strazce_rozhrani.h"
#include "zaznam_rozhrani.h"

#include "common/qt/dialogy.h"
#include "common/qt/zpravy.h"
#include "datastore/databaze.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

using testpodpora::Najdi;
using testpodpora::Text;

namespace {

using testpodpora::U;

// ---------------------------------------------------------------------------------------------
// Actions and menu

struct TAkce {
    const char *Nazev;
    const char *Popis;
    // PrintTo shows an empty Zkratka as "no shortcut", and the test compares an empty Zkratka with
    // an empty QKeySequence.
    const char *Zkratka;
    // When this is nullptr the tooltip is not compared at all. Akce_Import is the only row that
    // uses this.
    const char *Napoveda;
};

// Each row drives one instance of AkceOkna through INSTANTIATE_TEST_SUITE_P below, and its Nazev
// also becomes that instance's test name, so Nazev must stay unique across the table.
const TAkce TabulkaAkci[] = {
    {"Akce_NovyZaznam", "Nový záznam", "Ins", "Založení nového záznamu"},
    {"Akce_OpravaZaznamu", "Oprava záznamu", "Shift+Ins", "Oprava záznamu"},
    {"Akce_SmazatZaznam", "Smazat záznam", "Shift+Del", "Smazání záznamu"},
    {"Akce_NaZacatek", "První stránka", "", "Přechod na první stránku"},
    {"Akce_Vzad", "Předchozí stránka", "", "Přechod na předchozí stránku"},
    {"Akce_Vpred", "Následující stránka", "", "Přechod na následující stránku"},
    {"Akce_NaKonec", "Poslední stránka", "", "Přechod na poslední stránku"},
    {"Akce_Skok", "Přechod na stránku", "Ctrl+G", "Přechod na stránku podle zadání pozice"},
    {"Akce_VybratObdobi", "Vybrat období", "Ctrl+O", "Otevřít soubor jiného účetního období"},
    {"Akce_NoveObdobi", "Nové období", "", "Založit nové účetní období"},
    {"Akce_NastavPocStavu", "Nastavení počátečního stavu", "", "Nastavení počátečního stavu"},
    {"Akce_Konec", "Konec", "", "Ukončení aplikace"},
    {"Akce_TiskDokladu", "Tisk dokladu", "Ctrl+P", "Tisk příjmového / výdajového dokladu"},
    {"Akce_TiskPruvodky", "Průvodka (košilka)", "", "Tisk průvodky (košilky)"},
    {"Akce_TiskPokladniKnihy", "Tisk pokladní knihy", "Ctrl+Alt+P", "Tisk pokladní knihy"},
    {"Akce_TiskPokladniKnihy2", "Tisk pokladní knihy rozšířené", "",
     "Tisk pokladní knihy rozšířené"},
    {"Akce_TiskPokladniKnihy3", "Tisk pokladní knihy úplné", "", "Tisk pokladní knihy úplné"},
    {"Akce_TiskPrijmyVydajeZaObdobi", "Příjmy a výdaje za období", "",
     "Příjmy a výdaje za období"},
    {"Akce_TiskPrijmyZaObdobi", "Pouze příjmy za období", "", "Pouze příjmy za období"},
    {"Akce_TiskVydajeZaObdobi", "Pouze výdaje za období", "", "Pouze výdaje za období"},
    {"Akce_InventarizacniZapis", "Inventarizační zápis", "", "Inventarizační zápis"},
    {"Akce_Vycetka", "Výčetka", "", "Výčetka do banky"},
    {"Akce_Nastav_Programu", "Nastavení prostředí", "", "Nastavení prostředí programu"},
    {"Akce_Nastav_Subjektu", "Údaje o subjektu", "",
     "Údaje o subjektu (přenáší se do tiskových výstupů)"},
    {"Akce_Prehledy", "Přehledy, výběry, sumáře", "", "Přehledy, výběry, sumáře"},
    {"Akce_VypisKonecnehoStavu", "Výpis konečného stavu", "", "Výpis konečného stavu"},
    {"Akce_VypisDBPole", "Výpis DB pole", "", "Výpis DB pole"},
    {"Akce_SpravaCiselniku", "Správa číselníků", "", "Správa číselníků"},
    {"Akce_Import", "Import dat", "", nullptr},
    {"Akce_Export", "Export záznamů", "", "Export záznamů"},
    {"Akce_Napoveda", "Nápověda (on-line)", "F1", "Nápověda (on-line)"},
    {"Akce_DomovskaStranka", "Domovská stránka", "", "Domovská stránka (on-line)"},
    {"Akce_KontrolaNoveVerze", "Kontrola nové verze programu", "",
     "Kontrola nové verze programu (on-line)"},
    {"Akce_OProgramu", "O programu", "", "O programu"},
};

// Each test builds its own TOknoTestu from slozka_.Adresar() after filling the folder it needs.
// Tests read rozhrani_.Zpravy to see the message boxes a command raised, and set
// rozhrani_.Odpovedi to choose their answers.
class Okno : public ::testing::Test {
protected:
    // The lookup is by object name. Most callers dereference the result straight away, so a
    // renamed action fails the test with a crash rather than a clean assertion; only
    // PopisZkratkaANapoveda checks it for nullptr.
    QAction *Akce(const Thlavni &okno, const char *nazev) const
    {
        return Najdi<QAction>(okno, nazev);
    }
    // The enabled state of first, previous, next, last and jump.
    std::string Strankovani(const Thlavni &okno) const
    {
        // The result has five characters, one per action in the order of the list below, '1' for
        // enabled. For example, "11001" means first and previous are enabled, next and last are
        // disabled, and jump is enabled, as on the last of several pages.
        std::string s;
        for (const char *a : {"Akce_NaZacatek", "Akce_Vzad", "Akce_Vpred", "Akce_NaKonec",
                              "Akce_Skok"})
            s += Akce(okno, a)->isEnabled() ? '1' : '0';
        return s;
    }

    // Provides the directory that each window opens, and receives the periods, records and
    // settings that tests create before the window is built.
    testpodpora::TProgramovaSlozka slozka_;
    testpodpora::TZaznamRozhrani rozhrani_;
};

// Test names show the parameter by this, not as a byte dump.
void PrintTo(const TAkce &a, std::ostream *os)
{
    *os << (*a.Zkratka ? std::string("shortcut ") + a.Zkratka : std::string("no shortcut"))
        << (a.Napoveda ? ", hint" : ", no hint");
}

class AkceOkna : public Okno, public ::testing::WithParamInterface<TAkce> {};

// Checks the caption, the shortcut and, when listed, the tooltip of one action from TabulkaAkci.
TEST_P(AkceOkna, PopisZkratkaANapoveda)
{
    TOknoTestu okno(slozka_.Adresar());
    const TAkce &a = GetParam();
    QAction *akce = Akce(okno, a.Nazev);
    ASSERT_NE(akce, nullptr);
    EXPECT_EQ(akce->text(), U(a.Popis));
    // The shortcut text is parsed in the portable form, so "Shift+Ins" compares equal whatever the
    // locale. An empty string gives an empty sequence, which checks that the action has no
    // shortcut.
    EXPECT_EQ(akce->shortcut(), QKeySequence(QString::fromLatin1(a.Zkratka)));
    if (a.Napoveda) {
        EXPECT_EQ(akce->toolTip(), U(a.Napoveda));
    }
}

// The test name is taken from Nazev instead of the parameter's index, so a failure reads as the
// action's object name.
INSTANTIATE_TEST_SUITE_P(Hlavni, AkceOkna, ::testing::ValuesIn(TabulkaAkci),
                         [](const auto &info) { return std::string(info.param.Nazev); });

TEST_F(Okno, ZnackyAkci)
{
    TOknoTestu okno(slozka_.Adresar());
    // The values are only compared with QAction::data() read as int; the pairs list the object
    // name and the number expected for it.
    const std::pair<const char *, int> znacky[] = {
        {"Akce_TiskPokladniKnihy", 1}, {"Akce_TiskPokladniKnihy2", 2},
        {"Akce_TiskPokladniKnihy3", 3}, {"Akce_TiskPrijmyVydajeZaObdobi", 0},
        {"Akce_TiskPrijmyZaObdobi", 1}, {"Akce_TiskVydajeZaObdobi", 2},
        {"HMenu_RezimNahled", 0}, {"HMenu_RezimEdit", 3},
    };
    // Streaming the name after the expectation labels which of the eight actions failed.
    for (const auto &[nazev, znacka] : znacky)
        EXPECT_EQ(Akce(okno, nazev)->data().toInt(), znacka) << nazev;
}

// The menu as text: a menu's title, then its items, "|" for a separator, submenus in brackets.
QString PopisMenu(const QMenu *m)
{
    // Recursion handles nested submenus: a submenu item becomes "[" plus its own description plus
    // "]", so the Nástroje menu's print-mode submenu shows inside its parent's line.
    QString s = m->title() + ": ";
    QStringList polozky;
    for (const QAction *a : m->actions()) {
        if (a->isSeparator())
            polozky << QStringLiteral("|");
        else if (a->menu())
            polozky << "[" + PopisMenu(a->menu()) + "]";
        else
            polozky << a->text();
    }
    return s + polozky.join(QStringLiteral("; "));
}

TEST_F(Okno, HlavniMenu)
{
    TOknoTestu okno(slozka_.Adresar());
    // Every top-level entry of the menu bar is expected to carry a menu; PopisMenu dereferences
    // a->menu() without a check.
    auto *menu = Najdi<QMenuBar>(okno, "HMenu");
    QStringList popis;
    for (const QAction *a : menu->actions())
        popis << PopisMenu(a->menu());
    const QStringList ocekavane = {
        U("Soubor: Vybrat období; Nové období; |; Import dat; Export záznamů; |; Konec"),
        U("Data: Nový záznam; Oprava záznamu; Smazat záznam; |; První stránka; "
          "Předchozí stránka; Následující stránka; Poslední stránka; |; Přechod na stránku"),
        U("Tisk: Tisk dokladu; |; Tisk pokladní knihy; Tisk pokladní knihy rozšířené; "
          "Tisk pokladní knihy úplné; Příjmy a výdaje za období; Pouze příjmy za období; "
          "Pouze výdaje za období; |; Průvodka (košilka); Inventarizační zápis; Výčetka"),
        U("Nástroje: Nastavení prostředí; Údaje o subjektu; Nastavení počátečního stavu; |; "
          "[Akce tiskového modulu: Po spuštění tisku se zobrazí náhled (výchozí); "
          "Po spuštění tisku se vyvolá editor]; |; Přehledy, výběry, sumáře; "
          "Výpis konečného stavu; Výpis DB pole; |; Správa číselníků"),
        U("Nápověda: Nápověda (on-line); Domovská stránka; |; Kontrola nové verze programu; "
          "O programu"),
    };
    // Comparing the whole lists checks the order of the menus, the order of their items and where
    // the separators fall, all at once.
    EXPECT_EQ(popis, ocekavane);
}

TEST_F(Okno, TlacitkaNesouAkce)
{
    TOknoTestu okno(slozka_.Adresar());
    // Each pair is a button's object name and the action it must carry as defaultAction. Through
    // that action the button's enabled state, caption and icon stay in step with the menu item.
    const std::pair<const char *, const char *> vazby[] = {
        {"Tl_NovyZaznam", "Akce_NovyZaznam"}, {"Tl_OpravaZaznamu", "Akce_OpravaZaznamu"},
        {"Tl_TiskDokladu", "Akce_TiskDokladu"}, {"Tl_TiskPokladniKnihy", "Akce_TiskPokladniKnihy"},
        {"Tl_Nastav_Programu", "Akce_Nastav_Programu"}, {"Tl_Konec", "Akce_Konec"},
        {"SB_NaZacatek", "Akce_NaZacatek"}, {"SB_Vzad", "Akce_Vzad"}, {"SB_Skok", "Akce_Skok"},
        {"SB_Vpred", "Akce_Vpred"}, {"SB_NaKonec", "Akce_NaKonec"},
    };
    // This compares pointers, so the button must hold the very QAction found in the window, not a
    // copy with the same name.
    for (const auto &[tlacitko, akce] : vazby)
        EXPECT_EQ(Najdi<QToolButton>(okno, tlacitko)->defaultAction(), Akce(okno, akce))
            << tlacitko;
    // The top panel's buttons show their action's caption and picture.
    for (const char *tlacitko : {"Tl_NovyZaznam", "Tl_OpravaZaznamu", "Tl_TiskDokladu",
                                 "Tl_TiskPokladniKnihy", "Tl_Nastav_Programu", "Tl_Konec"})
        EXPECT_EQ(Najdi<QToolButton>(okno, tlacitko)->toolButtonStyle(),
                  Qt::ToolButtonTextBesideIcon)
            << tlacitko;
    // The two panels have fixed heights in pixels, 48 for the top panel and 56 for the bottom one;
    // a change in button style or icon size shows up here.
    EXPECT_EQ(Najdi<QWidget>(okno, "PanelHorni")->height(), 48);
    EXPECT_EQ(Najdi<QWidget>(okno, "PanelSpodni")->height(), 56);
}

// Pictures: the icon theme's, by name. A picture that the theme gives is really drawn.
struct TObrazekAkce {
    // The object name of the action whose icon is checked.
    const char *Akce;
    QStringList Nazvy;   // the theme names the picture may come by, the first preferred
};

// Test output names the theme icons that are accepted instead of printing the structure as raw
// bytes.
void PrintTo(const TObrazekAkce &o, std::ostream *os)
{
    *os << o.Nazvy.join(QStringLiteral(" or ")).toStdString();
}

class ObrazkyAkci : public Okno, public ::testing::WithParamInterface<TObrazekAkce> {};

TEST_P(ObrazkyAkci, ObrazekZTematuPodleJmena)
{
    TOknoTestu okno(slozka_.Adresar());
    // QIcon::name() returns the theme name only for an icon created from the theme, so a plain
    // file icon fails the contains check.
    const QIcon obrazek = Akce(okno, GetParam().Akce)->icon();
    EXPECT_TRUE(GetParam().Nazvy.contains(obrazek.name())) << obrazek.name().toStdString();
    // A name alone can come from a theme that lacks the picture; a non-null 16-pixel pixmap shows
    // the theme really draws it.
    EXPECT_FALSE(obrazek.pixmap(16).isNull());
}

// A single name shared by the preview mode item and by every print action, which carry the preview
// picture while preview is the selected print mode.
const QString Nahled = QStringLiteral("document-print-preview");

INSTANTIATE_TEST_SUITE_P(
    Hlavni, ObrazkyAkci,
    ::testing::Values(
        TObrazekAkce{"Akce_NovyZaznam", {"document-new"}},
        TObrazekAkce{"Akce_OpravaZaznamu", {"document-edit", "accessories-text-editor"}},
        TObrazekAkce{"Akce_SmazatZaznam", {"edit-delete"}},
        TObrazekAkce{"Akce_NaZacatek", {"go-first"}}, TObrazekAkce{"Akce_Vzad", {"go-previous"}},
        TObrazekAkce{"Akce_Skok", {"go-jump"}}, TObrazekAkce{"Akce_Vpred", {"go-next"}},
        TObrazekAkce{"Akce_NaKonec", {"go-last"}},
        TObrazekAkce{"Akce_VybratObdobi", {"document-open"}},
        TObrazekAkce{"Akce_Konec", {"application-exit"}},
        TObrazekAkce{"Akce_Nastav_Programu", {"preferences-system"}},
        TObrazekAkce{"Akce_Napoveda", {"help-contents"}},
        TObrazekAkce{"Akce_DomovskaStranka", {"go-home"}},
        TObrazekAkce{"Akce_OProgramu", {"help-about"}},
        TObrazekAkce{"HMenu_RezimNahled", {Nahled}},
        TObrazekAkce{"HMenu_RezimEdit", {"document-properties"}},
        // At start the print commands show the preview's picture.
        TObrazekAkce{"Akce_TiskDokladu", {Nahled}}, TObrazekAkce{"Akce_TiskPruvodky", {Nahled}},
        TObrazekAkce{"Akce_TiskPokladniKnihy", {Nahled}},
        TObrazekAkce{"Akce_TiskPokladniKnihy2", {Nahled}},
        TObrazekAkce{"Akce_TiskPokladniKnihy3", {Nahled}},
        TObrazekAkce{"Akce_TiskPrijmyVydajeZaObdobi", {Nahled}},
        TObrazekAkce{"Akce_TiskPrijmyZaObdobi", {Nahled}},
        TObrazekAkce{"Akce_TiskVydajeZaObdobi", {Nahled}},
        TObrazekAkce{"Akce_InventarizacniZapis", {Nahled}},
        TObrazekAkce{"Akce_Vycetka", {Nahled}}),
    [](const auto &info) { return std::string(info.param.Akce); });

// How much a picture covers, its dark pixels counting more than its light ones.
double Inkoust(const QPixmap &obrazek)
{
    // Converting to ARGB32 lets qAlpha and qGray read every pixel the same way, whatever format
    // the pixmap had.
    const QImage i = obrazek.toImage().convertToFormat(QImage::Format_ARGB32);
    // Each pixel adds alpha times (255 minus gray). A transparent pixel adds 0, opaque white adds
    // 0, and opaque black adds 255·255 = 65025. A half-transparent mid-gray pixel (alpha 128, gray
    // 128) adds 128·127 = 16256.
    double inkoust = 0;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            inkoust += qAlpha(i.pixel(x, y)) * (255.0 - qGray(i.pixel(x, y)));
    return inkoust;
}

// A disabled paging button looks disabled at a glance: its picture keeps well under half of
// the ink of the enabled one.
TEST_F(Okno, ZakazaneStrankovaniVypadaZakazane)
{
    TOknoTestu okno(slozka_.Adresar());
    // These are the bottom panel's five paging buttons. Their Disabled pixmap is what the user
    // sees when paging is not possible.
    for (const char *nazev : {"SB_NaZacatek", "SB_Vzad", "SB_Skok", "SB_Vpred", "SB_NaKonec"}) {
        const QIcon obrazek = Najdi<QToolButton>(okno, nazev)->icon();
        const double povoleny = Inkoust(obrazek.pixmap(24, QIcon::Normal));
        // An enabled picture with no ink would make the 0.4 comparison pass trivially, so that
        // case stops the test.
        ASSERT_GT(povoleny, 0) << nazev;
        // The disabled picture must have less than 40% of the enabled one's ink. For example, an
        // enabled ink of 1,000,000 allows at most 399,999.
        EXPECT_LT(Inkoust(obrazek.pixmap(24, QIcon::Disabled)), 0.4 * povoleny) << nazev;
    }
}

// ---------------------------------------------------------------------------------------------
// Record grid

TEST_F(Okno, MrizkaSloupceAZarovnani)
{
    // Three records give a single page, so the grid holds all three rows.
    slozka_.VytvorObdobi(3);
    TOknoTestu okno(slozka_.Adresar());
    auto *g = Najdi<QTableWidget>(okno, "SGrid");
    ASSERT_EQ(g->columnCount(), 10);
    const QStringList titulky = {"", "Id", "Datum", U("Číslo dokladu"), "Popis",
                                 U("Plátce/příjemce"), U("Pzn. / kód"), U("Účtovací předpis"),
                                 U("Příjem"), U("Výdaj")};
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(g->horizontalHeaderItem(c)->text(), titulky[c]) << c;
    // Column 0 is a narrow fixed strip 12 pixels wide that the user cannot resize; it is never
    // filled with items.
    EXPECT_EQ(g->columnWidth(0), 12);
    EXPECT_EQ(g->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    // Column 7 (Účtovací předpis) is hidden. The loop below still checks its alignment if it has
    // an item.
    EXPECT_TRUE(g->isColumnHidden(7));
    EXPECT_EQ(g->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(g->selectionBehavior(), QAbstractItemView::SelectRows);

    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(g->item(0, 0), nullptr);   // the fixed column stays empty
    EXPECT_EQ(g->item(0, 1)->text(), "1");
    // The date column shows ISO year-month-day text. The third record's expense prints with a
    // decimal comma, "3,00".
    EXPECT_EQ(g->item(0, 2)->text(), "2026-01-02");
    EXPECT_EQ(g->item(2, 9)->text(), "3,00");
    // Entry c-1 is the expected horizontal alignment of column c for columns 1 to 9: numbers are
    // right-aligned, the date is centred and text is left-aligned.
    const Qt::Alignment zarovnani[] = {Qt::AlignRight, Qt::AlignRight, Qt::AlignHCenter,
                                       Qt::AlignLeft,  Qt::AlignLeft,  Qt::AlignLeft,
                                       Qt::AlignLeft,  Qt::AlignRight, Qt::AlignRight};
    for (int c = 1; c < 10; ++c) {
        // Cells with no item are skipped, so an empty field does not fail the alignment check.
        if (const QTableWidgetItem *i = g->item(0, c)) {
            // textAlignment() also carries vertical flags; masking with AlignHorizontal_Mask
            // compares only the horizontal part.
            EXPECT_EQ(Qt::Alignment(i->textAlignment()) & Qt::AlignHorizontal_Mask,
                      zarovnani[c - 1])
                << c;
        }
    }
    // After loading, the first row is current, so keyboard movement starts from the top record.
    EXPECT_EQ(g->currentRow(), 0);
}

// Rows follow the font, so that a page of 20 records fits the window of its default size.
TEST_F(Okno, StrankaDvacetiZaznamuSeVejdeDoOkna)
{
    slozka_.VytvorObdobi(20);
    TOknoTestu okno(slozka_.Adresar());
    okno.show();
    auto *g = Najdi<QTableWidget>(okno, "SGrid");
    ASSERT_EQ(g->rowCount(), 20);
    // The window opens at its default size of 900 by 582 pixels; the row-fit check below depends
    // on this size.
    EXPECT_EQ(okno.size(), QSize(900, 582));
    // The bottom edge of row 19, the twentieth row, must lie inside the viewport, so a full page
    // needs no scrolling.
    EXPECT_LE(g->rowViewportPosition(19) + g->rowHeight(19), g->viewport()->height())
        << "row height " << g->rowHeight(19) << ", grid " << g->viewport()->height();
    // Rows are at least as tall as the grid font's line height, so a larger font makes them taller
    // instead of clipping text.
    EXPECT_GE(g->rowHeight(0), g->fontMetrics().height());
}

TEST_F(Okno, DvojklikSpustiOpravuZaznamu)
{
    slozka_.VytvorObdobi(3);
    TOknoTestu okno(slozka_.Adresar());
    QSignalSpy spustenaOprava(Akce(okno, "Akce_OpravaZaznamu"), &QAction::triggered);
    auto *g = Najdi<QTableWidget>(okno, "SGrid");
    // The edit command opens the record dialog; close it unchanged.
    testpodpora::TObsluhaModalu obsluha("editace", [](QWidget *dialog) { dialog->close(); });
    // Emitting the signal directly avoids computing where the cell lies on screen. Row 1, column 3
    // is any visible record cell.
    emit g->cellDoubleClicked(1, 3);
    EXPECT_EQ(spustenaOprava.count(), 1);
    // The edit action ran exactly once, and the modal dialog it opened was reached and closed by
    // the handler.
    EXPECT_TRUE(obsluha.Provedeno());
}

// ---------------------------------------------------------------------------------------------
// Paging and status line

TEST_F(Okno, StrankovaniPres87Zaznamu)
{
    // With 87 records and 20 per page there are ceil(87/20) = 5 pages; the last one holds records
    // 81 to 87, which is 7 rows.
    slozka_.VytvorObdobi(87);
    TOknoTestu okno(slozka_.Adresar());
    okno.show();
    auto *g = Najdi<QTableWidget>(okno, "SGrid");

    // The window opens on the last page, so the newest records are shown first.
    EXPECT_EQ(okno.Stav.AktualniStrana, 5);
    EXPECT_EQ(Text(okno, "La_Pocitadlo1"), "Strana: 5 z 5");
    EXPECT_EQ(Text(okno, "La_PocitadloZaz"), "87 (81 - 87)");
    // On the last page first, previous and jump are enabled; next and last are disabled.
    EXPECT_EQ(Strankovani(okno), "11001");
    EXPECT_EQ(g->rowCount(), 7);
    EXPECT_EQ(g->item(0, 1)->text(), "81");

    Akce(okno, "Akce_NaZacatek")->trigger();
    EXPECT_EQ(Text(okno, "La_Pocitadlo1"), "Strana: 1 z 5");
    EXPECT_EQ(Text(okno, "La_PocitadloZaz"), "87 (1 - 20)");
    // On the first page the pattern is mirrored: first and previous are disabled; next, last and
    // jump are enabled.
    EXPECT_EQ(Strankovani(okno), "00111");
    EXPECT_EQ(g->item(0, 1)->text(), "1");

    Akce(okno, "Akce_Vpred")->trigger();
    EXPECT_EQ(Text(okno, "La_Pocitadlo1"), "Strana: 2 z 5");
    EXPECT_EQ(Text(okno, "La_PocitadloZaz"), "87 (21 - 40)");
    // On a middle page, page 2 here, every paging action is enabled, and the page's last row is
    // record 40.
    EXPECT_EQ(Strankovani(okno), "11111");
    EXPECT_EQ(g->item(19, 1)->text(), "40");

    Akce(okno, "Akce_Vzad")->trigger();
    EXPECT_EQ(Text(okno, "La_PocitadloZaz"), "87 (1 - 20)");

    Akce(okno, "Akce_NaKonec")->trigger();
    EXPECT_EQ(Text(okno, "La_Pocitadlo1"), "Strana: 5 z 5");
    EXPECT_EQ(Text(okno, "La_PocitadloZaz"), "87 (81 - 87)");
    // Paging back and forth must not raise a single message box.
    EXPECT_TRUE(rozhrani_.Zpravy.empty());
}

TEST_F(Okno, PrvniStrankaNaPrvniStranceNenacita)
{
    slozka_.VytvorObdobi(45);
    TOknoTestu okno(slozka_.Adresar());
    okno.show();
    // Page 1 of 3 now. The marked cell below reveals whether a later command reloads the grid.
    Akce(okno, "Akce_NaZacatek")->trigger();
    auto *g = Najdi<QTableWidget>(okno, "SGrid");
    g->item(0, 4)->setText("nenačteno");

    // The Execute methods are called directly because on page 1 the first and previous actions are
    // disabled, and trigger() on a disabled action does nothing.
    okno.Akce_NaZacatekExecute();
    // First page while already on the first page leaves the grid alone, so the marked text stays.
    EXPECT_EQ(g->item(0, 4)->text(), U("nenačteno"));
    // Previous on page 1 does reload page 1, which restores the record's description.
    okno.Akce_VzadExecute();   // reloads page 1
    EXPECT_EQ(g->item(0, 4)->text(), U("Záznam 1"));
}

struct TPocetZaznamu {
    // Used as the generated test name.
    const char *Nazev;
    int Pocet;
    // The expected La_Pocitadlo1 text.
    const char *Strana;
    // The expected La_PocitadloZaz text: the total count, then the range of record numbers on the
    // page shown.
    const char *Zaznamy;
    // The expected Strankovani pattern.
    const char *Strankovani;
};

// Test output shows the record count in place of a dump of the structure.
void PrintTo(const TPocetZaznamu &p, std::ostream *os)
{
    *os << p.Pocet << " records";
}

class PocetZaznamu : public Okno, public ::testing::WithParamInterface<TPocetZaznamu> {};

TEST_P(PocetZaznamu, StavovyRadekAStrankovani)
{
    slozka_.VytvorObdobi(GetParam().Pocet);
    TOknoTestu okno(slozka_.Adresar());
    okno.show();
    EXPECT_EQ(Text(okno, "La_Pocitadlo1"), GetParam().Strana);
    EXPECT_EQ(Text(okno, "La_PocitadloZaz"), GetParam().Zaznamy);
    EXPECT_EQ(Strankovani(okno), GetParam().Strankovani);
}

// Zero records show page 0 of 0 with every action disabled. With 20 records jump is enabled while
// 19 leave it disabled. With 21 the window opens on page 2 of 2, which holds only record 21.
INSTANTIATE_TEST_SUITE_P(
    Okno, PocetZaznamu,
    ::testing::Values(TPocetZaznamu{"Prazdne", 0, "Strana: 0 z 0", "0 (0 - 0)", "00000"},
                      TPocetZaznamu{"Jeden", 1, "Strana: 1 z 1", "1 (1 - 1)", "00000"},
                      TPocetZaznamu{"Devatenact", 19, "Strana: 1 z 1", "19 (1 - 19)", "00000"},
                      TPocetZaznamu{"Dvacet", 20, "Strana: 1 z 1", "20 (1 - 20)", "00001"},
                      TPocetZaznamu{"DvacetJedna", 21, "Strana: 2 z 2", "21 (21 - 21)",
                                    "11001"}),
    [](const auto &info) { return std::string(info.param.Nazev); });

TEST_F(Okno, SkokNaStranku)
{
    slozka_.VytvorObdobi(87);
    TOknoTestu okno(slozka_.Adresar());
    okno.show();

    QString titulek;
    QString vyzva;
    // The handler runs while the dialog is modal, so everything it reads is stored in outer
    // variables and checked after trigger() returns.
    testpodpora::TObsluhaModalu obsluha("ZadejCislo", [&](QWidget *dialog) {
        titulek = dialog->windowTitle();
        vyzva = Najdi<QLabel>(*dialog, "La_Popiska")->text();
        auto *cislo = Najdi<QSpinBox>(*dialog, "Ed_Cislo");
        EXPECT_EQ(cislo->minimum(), 1);
        // The spin box allows 1 up to the page count (5 for 87 records) and starts at the current
        // page.
        EXPECT_EQ(cislo->maximum(), 5);
        EXPECT_EQ(cislo->value(), 5);
        // The value shown is selected: typing replaces it, Enter confirms.
        QTest::keyClicks(cislo, "3");
        QTest::keyClick(cislo, Qt::Key_Return);
    });
    // The chosen page 3 holds records 41 to 60, since each page covers 20 records starting after
    // (page − 1) × 20.
    Akce(okno, "Akce_Skok")->trigger();
    EXPECT_TRUE(obsluha.Provedeno());
    EXPECT_EQ(titulek, U("Skok na stránku"));
    EXPECT_EQ(vyzva, U("Zadejte číslo stránky od 1 do 5"));
    EXPECT_EQ(Text(okno, "La_Pocitadlo1"), "Strana: 3 z 5");
    EXPECT_EQ(Text(okno, "La_PocitadloZaz"), "87 (41 - 60)");
}

TEST_F(Okno, ZrusenySkokNicNemeni)
{
    slozka_.VytvorObdobi(87);
    TOknoTestu okno(slozka_.Adresar());
    okno.show();
    // The marked cell shows whether a cancelled jump reloads the grid.
    Najdi<QTableWidget>(okno, "SGrid")->item(0, 4)->setText("beze změny");

    testpodpora::TObsluhaModalu obsluha("ZadejCislo", [&](QWidget *dialog) {
        // A value is entered before cancelling, so the test also checks that Storno discards the
        // choice.
        Najdi<QSpinBox>(*dialog, "Ed_Cislo")->setValue(2);
        QTest::mouseClick(Najdi<QWidget>(*dialog, "Tl_Storno"), Qt::LeftButton);
    });
    Akce(okno, "Akce_Skok")->trigger();
    EXPECT_TRUE(obsluha.Provedeno());
    // The window stays on page 5, and the marked cell proves the grid was not reloaded.
    EXPECT_EQ(okno.Stav.AktualniStrana, 5);
    EXPECT_EQ(Najdi<QTableWidget>(okno, "SGrid")->item(0, 4)->text(), U("beze změny"));
}

// ---------------------------------------------------------------------------------------------
// Totals

TEST_F(Okno, SouctyZaCeleObdobi)
{
    // No generated records, with an opening state of 100. The two records below are written to the
    // database before the window opens, so the totals come from them alone.
    slozka_.VytvorObdobi(0, 100);
    {
        databaze::TZazn z;
        z.Datum = std::chrono::year{2026} / 2 / 1;
        z.CisloDokladu = "PPD_0001";
        z.Popis = "Dotace";
        z.Prijem = 1500.5;
        ASSERT_GT(databaze::VlozZaznam(slozka_.Databaze(), z), 0);
        // The same record is reused, so Prijem is set back to 0; otherwise the expense record
        // would also count 1500.5 as income.
        z.CisloDokladu = "VPD_0001";
        z.Popis = "Nákup";
        z.Prijem = 0;
        z.Vydaj = 200;
        ASSERT_GT(databaze::VlozZaznam(slozka_.Databaze(), z), 0);
    }
    TOknoTestu okno(slozka_.Adresar());
    okno.show();
    // Thousands are grouped with a no-break space.
    const std::string mezera = "\u00A0";   // the Czech thousands separator
    EXPECT_EQ(Text(okno, "La_PocatecnyStav"), "100,00 CZK");
    EXPECT_EQ(Text(okno, "La_Prijem"), "1" + mezera + "500,50 CZK");
    EXPECT_EQ(Text(okno, "La_Vydaj"), "200,00 CZK");
    // The balance is the opening state plus income minus expense: 100 + 1500.50 − 200 = 1400.50.
    EXPECT_EQ(Text(okno, "La_Zustatek"), "1" + mezera + "400,50 CZK");
}

TEST_F(Okno, PrazdneObdobiUkazeNulyAPocatecniStav)
{
    slozka_.VytvorObdobi(0, 1234.5);
    // The currency unit comes from the settings file; without this line the labels end in CZK.
    slozka_.ZapisNastaveni("[Nastaveni]\nJednotkaMeny=EUR\n");
    TOknoTestu okno(slozka_.Adresar());
    okno.show();
    EXPECT_EQ(Text(okno, "La_PocatecnyStav"), "1\u00A0" "234,50 EUR");
    EXPECT_EQ(Text(okno, "La_Prijem"), "0,00 EUR");
    EXPECT_EQ(Text(okno, "La_Vydaj"), "0,00 EUR");
    // With no records the balance label shows zero, not the opening state of 1234.50.
    EXPECT_EQ(Text(okno, "La_Zustatek"), "0,00 EUR");
}

TEST_F(Okno, StrankovaniNemeniSoucty)
{
    // 87 records with an opening state of 10. The expected balance of 1228 = 10 + 2523 − 1305.
    slozka_.VytvorObdobi(87, 10);
    TOknoTestu okno(slozka_.Adresar());
    okno.show();
    const auto soucty = [&] {
        std::string s;
        for (const char *l : {"La_PocatecnyStav", "La_Prijem", "La_Vydaj", "La_Zustatek"})
            s += Text(okno, l) + "|";
        return s;
    };
    const std::string mezera = "\u00A0";
    const std::string naStartu = "10,00 CZK|2" + mezera + "523,00 CZK|1" + mezera +
                                 "305,00 CZK|1" + mezera + "228,00 CZK|";
    ASSERT_EQ(soucty(), naStartu);

    // The totals are the whole period's: leaving a page with records for another keeps them.
    for (const char *a : {"Akce_NaZacatek", "Akce_Vpred", "Akce_Vzad", "Akce_NaKonec"}) {
        // Every paging command reloads the grid but must leave all four labels as they were at
        // start.
        Akce(okno, a)->trigger();
        EXPECT_EQ(soucty(), naStartu) << a;
    }
}

// ---------------------------------------------------------------------------------------------
// Keyboard

// The buttons of both panels are reached by mouse and shortcuts; the keyboard stays in the
// record grid, at start and after every command and dialog.
TEST_F(Okno, KlavesniceZustavaVMrizce)
{
    slozka_.VytvorObdobi(25);
    TOknoTestu okno(slozka_.Adresar());
    okno.show();
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    auto *g = Najdi<QTableWidget>(okno, "SGrid");
    // Keys go to whatever widget really has focus, so a focus leak makes the row checks fail. The
    // ASSERT inside the lambda returns only from the lambda.
    const auto klavesa = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget *fokus = QApplication::focusWidget();
        ASSERT_NE(fokus, nullptr);
        QTest::keyClick(fokus, k, m);
    };

    // None of the buttons can take focus, so clicking one leaves the keyboard in the grid.
    for (const char *tlacitko : {"Tl_NovyZaznam", "Tl_OpravaZaznamu", "Tl_TiskDokladu",
                                 "Tl_TiskPokladniKnihy", "Tl_Nastav_Programu", "Tl_Konec",
                                 "SB_NaZacatek", "SB_Vzad", "SB_Skok", "SB_Vpred", "SB_NaKonec"})
        EXPECT_EQ(Najdi<QToolButton>(okno, tlacitko)->focusPolicy(), Qt::NoFocus) << tlacitko;

    EXPECT_EQ(QApplication::focusWidget(), g);
    // 25 records open on page 2, which holds records 21 to 25, with its first row current.
    ASSERT_EQ(g->currentRow(), 0);
    klavesa(Qt::Key_Down);
    EXPECT_EQ(g->currentRow(), 1);
    klavesa(Qt::Key_Up);
    EXPECT_EQ(g->currentRow(), 0);

    // A dialog opened by a button and closed: the next keys move the current record, and
    // Shift+Delete asks about the record they reached.
    const std::pair<const char *, const char *> dialogy[] = {
        {"Tl_NovyZaznam", "editace"},
        {"Tl_OpravaZaznamu", "editace"},
        {"Tl_Nastav_Programu", "nastav_programu"},
        {"SB_Skok", "ZadejCislo"},
    };
    for (const auto &[tlacitko, dialog] : dialogy) {
        // Each round starts again from row 0, so two Down presses always reach row 2.
        g->setCurrentCell(0, 1);
        testpodpora::TObsluhaModalu obsluha(
            dialog, [](QWidget *d) { static_cast<QDialog *>(d)->reject(); });
        QTest::mouseClick(Najdi<QToolButton>(okno, tlacitko), Qt::LeftButton);
        ASSERT_TRUE(obsluha.Provedeno()) << tlacitko;
        // The window comes back to the front, as the window manager brings it.
        okno.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
        EXPECT_EQ(QApplication::focusWidget(), g) << tlacitko;
        klavesa(Qt::Key_Down);
        klavesa(Qt::Key_Down);
        EXPECT_EQ(g->currentRow(), 2) << tlacitko;
        rozhrani_.Zpravy.clear();
        // The scripted "No" declines the deletion, so every round asks about the same record.
        rozhrani_.Odpovedi = {QMessageBox::No};
        klavesa(Qt::Key_Delete, Qt::ShiftModifier);
        ASSERT_EQ(rozhrani_.Zpravy.size(), 1u) << tlacitko;
        // Row 2 of page 2 is record 23, and its document number appears in the question.
        EXPECT_EQ(rozhrani_.Zpravy[0].Text, U("Opravdu chcete odstranit záznam \"PD10023\" ?"))
            << tlacitko;
    }
}

// ---------------------------------------------------------------------------------------------
// Errors of a command and closing

TEST_F(Okno, ChybaPrikazuSeUkazeAProgramPokracuje)
{
    slozka_.VytvorObdobi(45);
    TOknoTestu okno(slozka_.Adresar());
    okno.show();
    // After the window has loaded, the database file is overwritten with 4096 non-database bytes,
    // so the next read fails with SQLite's SQLITE_NOTADB.
    slozka_.ZapisSoubor("BrevantaLux2026.sqlite", std::string(4096, 'x'));

    // The command fails while reading page 1 and shows a single critical box with only an OK
    // button.
    Akce(okno, "Akce_NaZacatek")->trigger();
    ASSERT_EQ(rozhrani_.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani_.Zpravy[0].Ikona, QMessageBox::Critical);
    EXPECT_EQ(rozhrani_.Zpravy[0].Tlacitka, QMessageBox::Ok);
    EXPECT_TRUE(rozhrani_.Zpravy[0].Text.contains("SQLITE_NOTADB"));
    // A page that cannot be read leaves the page on show, its number and the status line as
    // they were, and the window goes on.
    EXPECT_EQ(Najdi<QTableWidget>(okno, "SGrid")->rowCount(), 5);
    EXPECT_EQ(Najdi<QTableWidget>(okno, "SGrid")->item(0, 1)->text(), "41");
    EXPECT_EQ(Text(okno, "La_Pocitadlo1"), "Strana: 3 z 3");
    EXPECT_EQ(Text(okno, "La_PocitadloZaz"), "45 (41 - 45)");
    EXPECT_EQ(okno.Stav.AktualniStrana, 3);
    EXPECT_TRUE(okno.isVisible());

    // A later failing command shows its own box too; errors are reported each time, not once.
    Akce(okno, "Akce_Vzad")->trigger();
    EXPECT_EQ(rozhrani_.Zpravy.size(), 2u);
}

// Right after a modal dialog closed no window is active yet: a box or a run-time dialog raised
// then stands over the main window, not on its own behind it.
TEST_F(Okno, OknoPoZavreniDialoguStojiNadHlavnimOknem)
{
    TOknoTestu okno(slozka_.Adresar());
    okno.show();
    // While the guard lives the real interface is in place, so the box below is caught as a real
    // QMessageBox instead of an entry in rozhrani_.Zpravy.
    rozhrani::TRozhrani skutecne;
    const testpodpora::TStrazRozhrani straz(skutecne);
    // Runs a modal child dialog of the window and accepts it. When exec() returns no window is
    // active yet, and that moment is what the two checks below probe.
    const auto zavriDialog = [&okno] {
        QDialog dialog(&okno);
        dialog.setObjectName(QStringLiteral("dialog"));
        testpodpora::TObsluhaModalu obsluha("dialog", [](QWidget *d) {
            static_cast<QDialog *>(d)->accept();
        });
        dialog.exec();
        EXPECT_TRUE(obsluha.Provedeno());
    };

    zavriDialog();
    QWidget *rodicZpravy = nullptr;
    {
        testpodpora::TObsluhaModalu obsluha("QMessageBox", [&](QWidget *box) {
            rodicZpravy = box->parentWidget();
            static_cast<QDialog *>(box)->accept();
        });
        funkce::Zprava(U("Po dialogu"));
        EXPECT_TRUE(obsluha.Provedeno());
    }
    // Although no window was active, the message box was parented to the main window.
    EXPECT_EQ(rodicZpravy, &okno);

    zavriDialog();
    QWidget *rodicDialogu = nullptr;
    {
        testpodpora::TObsluhaModalu obsluha("QDialog", [&](QWidget *d) {
            rodicDialogu = d->parentWidget();
            static_cast<QDialog *>(d)->reject();
        });
        std::int32_t cislo = 1;
        // The same holds for a run-time input dialog, here one asking for a whole number from 1 to
        // 12; the handler rejects it, so cislo keeps its value.
        dialogy::ZadejCeleCislo(cislo, 1, 12, U("Po dialogu"), QString());
        EXPECT_TRUE(obsluha.Provedeno());
    }
    EXPECT_EQ(rodicDialogu, &okno);
}

TEST_F(Okno, KonecZavreOkno)
{
    TOknoTestu okno(slozka_.Adresar());
    okno.show();
    // The exit command hides the window without asking anything and without any message box.
    Akce(okno, "Akce_Konec")->trigger();
    EXPECT_FALSE(okno.isVisible());
    EXPECT_TRUE(rozhrani_.Zpravy.empty());
}

} // namespace
