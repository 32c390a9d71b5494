/*
 * Builds the main window, reads the open accounting period into the record grid and keeps the
 * paging counters and totals in step with it. The constructor reads the settings first and may
 * start reading an existing period before the form is built; FormCreate then places the window,
 * checks the SQLite library, creates a missing database and shows what was read. Any start-up
 * failure only sets a flag through UkonciStart, so the caller ends the program after showing the
 * window. The stranka_ vector and the grid are kept parallel: grid row i + FixedRows shows
 * stranka_[i], and VybranyZaznam, PrepisRadek and OdeberRadek depend on that. Every action runs
 * its handler through aplikace::Proved, so what a handler throws is reported and the window stays
 * open.
 */
#include "hlavni_f.h"
#include "ui_hlavni_f.h"

#include "aplikace.h"
#include "mrizka_sgrid.h"
#include "core/ciselniky.h"

#include "common/qt/dialogy.h"
#include "common/qt/obrazky.h"
#include "common/qt/obrazovka.h"
#include "common/qt/prevody.h"
#include "common/qt/zpravy.h"
#include "datastore/SQLiteWrap.h"
#include "datastore/databaze.h"
#include "datastore/databaze_vymena.h"
#include "platform/format.h"
#include "platform/hodiny.h"

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

namespace {

// The oldest SQLite the data store works with: 3.7.15 brought sqlite3_errstr.
const int MinimalniVerzeSQLite = 3007015;

// Width of the grid's first column, which NastavMrizku makes a fixed column so the user cannot
// drag it wider.
const int SirkaPevnehoSloupce = 12;

using funkce::Q;

} // namespace

// NactiNastaveni runs before setupUi so that reading an existing period can start before the
// widgets exist. FormCreate needs both the saved window and the widgets, so it comes last.
Thlavni::Thlavni(const QString &adresarProgramu, Tmodul_fr &modulTisku, QWidget *parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::Thlavni>()), modulTisku_(modulTisku)
{
    const stav::TUlozeneOkno okno = NactiNastaveni(adresarProgramu);
    ui_->setupUi(this);
    mrizka_ = std::make_unique<TMrizkaSGrid>(ui_->SGrid);
    PripojAkce();
    NastavObrazky();
    // Running FormCreate inside Proved means anything it throws is reported and the constructor
    // still finishes. Without that, the reset below would be skipped.
    aplikace::Proved([&] { FormCreate(okno); });
    // The reading ends with the start-up, whatever became of it.
    nacteni_.reset();
}

stav::TUlozeneOkno Thlavni::NactiNastaveni(const QString &adresarProgramu)
{
    Stav.AdresarProgramu = aplikace::AdresarProgramu(adresarProgramu);
    // The saved place, size and column widths are returned to the constructor, because they can
    // only be applied once setupUi has built the grid.
    const stav::TUlozeneOkno okno = Stav.NactiNastaveni();
    // The records of a period of many records take long to read: an existing period is read
    // while the form is being built, and start-up takes what was read.
    if (sqlitewrap::SQLiteKnihovnaPouzitelna(MinimalniVerzeSQLite)
        && QFile::exists(Q(SouborDatabaze())))
        nacteni_.emplace(SouborDatabaze(), Stav.StrankaLimit());
    return okno;
}

Thlavni::~Thlavni() = default;

void Thlavni::PripojAkce()
{
    // Buttons take caption, picture, hint and enabled state from their actions.
    const std::pair<QToolButton *, QAction *> tlacitka[] = {
        {ui_->Tl_NovyZaznam, ui_->Akce_NovyZaznam},
        {ui_->Tl_OpravaZaznamu, ui_->Akce_OpravaZaznamu},
        {ui_->Tl_TiskDokladu, ui_->Akce_TiskDokladu},
        {ui_->Tl_TiskPokladniKnihy, ui_->Akce_TiskPokladniKnihy},
        {ui_->Tl_Nastav_Programu, ui_->Akce_Nastav_Programu},
        {ui_->Tl_Konec, ui_->Akce_Konec},
        {ui_->SB_NaZacatek, ui_->Akce_NaZacatek},
        {ui_->SB_Vzad, ui_->Akce_Vzad},
        {ui_->SB_Skok, ui_->Akce_Skok},
        {ui_->SB_Vpred, ui_->Akce_Vpred},
        {ui_->SB_NaKonec, ui_->Akce_NaKonec},
    };
    // Each button takes its caption, picture, hint and enabled state from its action. Disabling a
    // paging action therefore also disables its button.
    for (const auto &[tlacitko, akce] : tlacitka)
        tlacitko->setDefaultAction(akce);
    // The settings button shows no hint.
    ui_->Tl_Nastav_Programu->installEventFilter(this);

    // Tags tell a shared handler which variant runs.
    ui_->Akce_TiskPokladniKnihy->setData(1);
    // Cash-book tags are levels 1 to 3, all sharing one handler.
    ui_->Akce_TiskPokladniKnihy2->setData(2);
    ui_->Akce_TiskPokladniKnihy3->setData(3);
    // Overview tags: 0 both, 1 receipts, 2 expenditures.
    ui_->Akce_TiskPrijmyVydajeZaObdobi->setData(0);
    ui_->Akce_TiskPrijmyZaObdobi->setData(1);
    ui_->Akce_TiskVydajeZaObdobi->setData(2);
    // Print-mode tags: 0 preview, 3 designer, matching the modes the header gives.
    ui_->HMenu_RezimNahled->setData(0);
    ui_->HMenu_RezimEdit->setData(3);

    // The window is the connection's context, so the connection is dropped when the window is
    // destroyed. A throwing handler is reported instead of passing through the signal.
    const auto prikaz = [this](QAction *akce, void (Thlavni::*obsluha)()) {
        connect(akce, &QAction::triggered, this, [this, obsluha] {
            aplikace::Proved([&] { (this->*obsluha)(); });
        });
    };
    // A shared handler gets its action's tag as the choice.
    const auto prikazSeZnackou = [this](QAction *akce, void (Thlavni::*obsluha)(int)) {
        // The tag is read once, when the connection is made, so setData must come before this. An
        // action without data would give toInt() = 0, and its handler would always get 0.
        const int znacka = akce->data().toInt();
        connect(akce, &QAction::triggered, this, [this, obsluha, znacka] {
            aplikace::Proved([&] { (this->*obsluha)(znacka); });
        });
    };
    prikaz(ui_->Akce_NaZacatek, &Thlavni::Akce_NaZacatekExecute);
    prikaz(ui_->Akce_Vzad, &Thlavni::Akce_VzadExecute);
    prikaz(ui_->Akce_Vpred, &Thlavni::Akce_VpredExecute);
    prikaz(ui_->Akce_NaKonec, &Thlavni::Akce_NaKonecExecute);
    prikaz(ui_->Akce_Skok, &Thlavni::Akce_SkokExecute);
    prikaz(ui_->Akce_Konec, &Thlavni::Akce_KonecExecute);
    prikaz(ui_->Akce_Prehledy, &Thlavni::Akce_PrehledyExecute);
    prikaz(ui_->Akce_VypisDBPole, &Thlavni::Akce_VypisDBPoleExecute);
    prikaz(ui_->Akce_VypisKonecnehoStavu, &Thlavni::Akce_VypisKonecnehoStavuExecute);
    prikaz(ui_->Akce_Import, &Thlavni::Akce_ImportExecute);
    prikaz(ui_->Akce_Export, &Thlavni::Akce_ExportExecute);
    prikaz(ui_->Akce_Napoveda, &Thlavni::Akce_NapovedaExecute);
    prikaz(ui_->Akce_DomovskaStranka, &Thlavni::Akce_DomovskaStrankaExecute);
    prikaz(ui_->Akce_KontrolaNoveVerze, &Thlavni::Akce_KontrolaNoveVerzeExecute);
    prikaz(ui_->Akce_OProgramu, &Thlavni::Akce_OProgramuExecute);

    // Printing
    prikazSeZnackou(ui_->HMenu_RezimNahled, &Thlavni::AkceTiskovehoModulu);
    prikazSeZnackou(ui_->HMenu_RezimEdit, &Thlavni::AkceTiskovehoModulu);
    prikaz(ui_->Akce_TiskDokladu, &Thlavni::Akce_TiskDokladuExecute);
    prikazSeZnackou(ui_->Akce_TiskPokladniKnihy, &Thlavni::Akce_TiskPokladniKnihyExecute);
    prikazSeZnackou(ui_->Akce_TiskPokladniKnihy2, &Thlavni::Akce_TiskPokladniKnihyExecute);
    prikazSeZnackou(ui_->Akce_TiskPokladniKnihy3, &Thlavni::Akce_TiskPokladniKnihyExecute);
    prikazSeZnackou(ui_->Akce_TiskPrijmyVydajeZaObdobi,
                    &Thlavni::Akce_TiskPrijmyVydajeZaObdobiExecute);
    prikazSeZnackou(ui_->Akce_TiskPrijmyZaObdobi, &Thlavni::Akce_TiskPrijmyVydajeZaObdobiExecute);
    prikazSeZnackou(ui_->Akce_TiskVydajeZaObdobi, &Thlavni::Akce_TiskPrijmyVydajeZaObdobiExecute);
    prikaz(ui_->Akce_TiskPruvodky, &Thlavni::Akce_TiskPruvodkyExecute);

    prikaz(ui_->Akce_NoveObdobi, &Thlavni::Akce_NoveObdobiExecute);
    prikaz(ui_->Akce_VybratObdobi, &Thlavni::Akce_VybratObdobiExecute);
    prikaz(ui_->Akce_NastavPocStavu, &Thlavni::Akce_NastavPocStavuExecute);
    prikaz(ui_->Akce_Nastav_Subjektu, &Thlavni::Akce_Nastav_SubjektuExecute);
    prikaz(ui_->Akce_Nastav_Programu, &Thlavni::Akce_Nastav_ProgramuExecute);

    // Cash count
    prikaz(ui_->Akce_InventarizacniZapis, &Thlavni::Akce_InventarizacniZapisExecute);
    prikaz(ui_->Akce_Vycetka, &Thlavni::Akce_VycetkaExecute);

    // Records and code lists
    prikaz(ui_->Akce_NovyZaznam, &Thlavni::Akce_NovyZaznamExecute);
    prikaz(ui_->Akce_OpravaZaznamu, &Thlavni::Akce_OpravaZaznamuExecute);
    prikaz(ui_->Akce_SmazatZaznam, &Thlavni::Akce_SmazatZaznamExecute);
    prikaz(ui_->Akce_SpravaCiselniku, &Thlavni::Akce_SpravaCiselnikuExecute);

    // A double-click on a record edits it.
    connect(ui_->SGrid, &QTableWidget::cellDoubleClicked, ui_->Akce_OpravaZaznamu,
            &QAction::trigger);
    // Moving the current cell refreshes the counters. When the current row is 0, they also show
    // the opening balance and zero totals.
    connect(ui_->SGrid, &QTableWidget::currentCellChanged, this,
            [this] { aplikace::Proved([&] { SGridSelection(); }); });
}

void Thlavni::NastavObrazky()
{
    const std::pair<QAction *, QIcon> obrazkyAkci[] = {
        {ui_->Akce_NovyZaznam, obrazky::ZTematu({"document-new"})},
        // The freedesktop standard name first: Adwaita lacks "document-edit", and a name
        // that the themes lack sends the lookup on to "hicolor", whose index is slow to read.
        {ui_->Akce_OpravaZaznamu, obrazky::ZTematu({"accessories-text-editor", "document-edit"})},
        {ui_->Akce_SmazatZaznam, obrazky::ZTematu({"edit-delete"})},
        {ui_->Akce_NaZacatek, obrazky::ZTematu({"go-first"})},
        {ui_->Akce_Vzad, obrazky::ZTematu({"go-previous"})},
        {ui_->Akce_Skok, obrazky::ZTematu({"go-jump"})},
        {ui_->Akce_Vpred, obrazky::ZTematu({"go-next"})},
        {ui_->Akce_NaKonec, obrazky::ZTematu({"go-last"})},
        {ui_->Akce_VybratObdobi, obrazky::ZTematu({"document-open"})},
        {ui_->Akce_Konec, obrazky::ZTematu({"application-exit"})},
        {ui_->Akce_Nastav_Programu, obrazky::ZTematu({"preferences-system"})},
        {ui_->Akce_Napoveda, obrazky::ZTematu({"help-contents"})},
        {ui_->Akce_DomovskaStranka, obrazky::ZTematu({"go-home"})},
        {ui_->Akce_OProgramu, obrazky::ZTematu({"help-about"})},
        {ui_->HMenu_RezimNahled, obrazky::NahledTisku()},
        {ui_->HMenu_RezimEdit, obrazky::NavrhTisku()},
    };
    // Each picture is applied to its action and reaches the action's buttons through
    // setDefaultAction.
    for (const auto &[akce, obrazek] : obrazkyAkci)
        akce->setIcon(obrazek);
    // The print commands show the picture of the print mode in force.
    NastavObrazkyTisku();
}

void Thlavni::NastavMrizku(const stav::TSirkySloupcu &sirky)
{
    QTableWidget *g = ui_->SGrid;
    // Rows as high as a line of the grid's font with a little room, not the style's default,
    // so that a page of 20 records fits the window of its designed size.
    const int vyskaRadku = g->fontMetrics().height() + 4;
    // The minimum is set as well, so the user cannot drag a row lower than a line of text.
    g->verticalHeader()->setMinimumSectionSize(vyskaRadku);
    g->verticalHeader()->setDefaultSectionSize(vyskaRadku);
    g->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    g->setColumnWidth(0, SirkaPevnehoSloupce);
    // Widths are indexed by data column and placed through SloupecMrizky. FormClose reads them
    // back through the same mapping, so the saved array keeps data-column order.
    for (int s = 0; s < databaze::sloupec::Pocet; ++s)
        g->setColumnWidth(databaze::SloupecMrizky(s), sirky[std::size_t(s)]);
    // The accounting-entry column is hidden unless the state asks for it. Its width is still set,
    // so it comes back sized when shown.
    g->setColumnHidden(SloupecUctovacihoPredpisu, !Stav.PouzivatUctovaciPredpis);
}

void Thlavni::FormCreate(stav::TUlozeneOkno okno)
{
    setWindowTitle(Q(stav::Produkt));

    // Only a saved geometry is restored. Otherwise the window is centred on the primary screen and
    // the column widths fall back to the defaults.
    if (Stav.UkladatFormular) {
        // A hand-edited or outdated place or size is fitted into the screen.
        const QPoint misto(okno.Zleva, okno.Zhora);
        const QRect plocha = obrazovka::VlozDoPlochy(misto, QSize(okno.Sirka, okno.Vyska),
                                                     minimumSize(),
                                                     obrazovka::DostupnaPlocha(misto));
        move(plocha.topLeft());
        resize(plocha.size());
    } else {
        const QRect obrazovka = QGuiApplication::primaryScreen()->geometry();
        // For example, a 1920×1080 screen and an 800×600 window give the top-left corner (560,
        // 240).
        move((obrazovka.width() - width()) / 2, (obrazovka.height() - height()) / 2);
        okno.SirkySloupcu = stav::VychoziSirkySloupcu;
    }
    // Edit forms open 120 px right of and 100 px below the window's top-left corner. This is taken
    // after the move, so it follows the final place.
    Stav.EditaceZleva = x() + 120;
    Stav.EditaceZhora = y() + 100;
    NastavMrizku(okno.SirkySloupcu);

    // The organisation's name, when there is one, is appended after " - ".
    setWindowTitle(Stav.Nazev.empty() ? Q(stav::Produkt)
                                      : Q(stav::Produkt + " - " + Stav.Nazev));

    // The constructor's check only decided whether to start reading early; here an unusable
    // library ends the start-up.
    if (!sqlitewrap::SQLiteKnihovnaPouzitelna(MinimalniVerzeSQLite)) {
        UkonciStart(QStringLiteral("Není nalezena dll knihovna \"%1\" nezbytná pro spuštění "
                                   "programu.\r\nChyba vznikla pravděpodobně nesprávnou "
                                   "instalací programu.\r\nAplikace bude ukončena. ")
                        .arg(Q(sqlitewrap::SQLiteKnihovnaNazev())));
        return;
    }

    // A missing database is created and given its opening state before anything reads it. If
    // creation fails, the start-up ends.
    if (!QFile::exists(Q(SouborDatabaze()))) {
        if (!databaze::VytvorDatabazi(SouborDatabaze())) {
            UkonciStart(QStringLiteral("Není nalezen soubor databáze a pokus o založení nové "
                                       "selhal. \r\nAplikace bude ukončena.\r\nKontaktujte "
                                       "administrátora."));
            return;
        }
        databaze::VlozPocatecniStav(SouborDatabaze());
    }

    // The constructor did not start a reading when the library was unusable or the file did not
    // exist yet, so the period is read here, after the file has been created.
    if (!nacteni_)
        nacteni_.emplace(SouborDatabaze(), Stav.StrankaLimit());

    NastavNapovedy();

    // Every step below is skipped when the code-list folder can neither be found nor created.
    if (!ciselniky::PripravCiselniky(Stav.AdresarProgramu)) {
        UkonciStart(QStringLiteral("Není nalezen adresář s číselníky. Pokus o jeho založení "
                                   "selhal. \r\nAplikace bude ukončena.\r\nKontaktujte "
                                   "administrátora."));
        return;
    }

    Stav.RezimTisku = 0;
    Stav.DatumPoslednihoZaznamu = platform::Dnes();

    // The first page shown, its counters and its totals all come from this one reading. The
    // constructor discards the reading afterwards.
    ZobrazObdobi(nacteni_->Obsah(), nacteni_->Soucty());
}

// The window is not closed here. The warning is shown and the flag is left for the caller, which
// ends the program after the window was shown.
void Thlavni::UkonciStart(const QString &zprava)
{
    funkce::Upozorneni(QStringLiteral("Upozornění"), zprava);
    ukonceniPozadovano_ = true;
}

void Thlavni::NastavNapovedy()
{
    const std::pair<QAction *, const char *> napovedy[] = {
        {ui_->Akce_NovyZaznam, "Založení nového záznamu"},
        {ui_->Akce_OpravaZaznamu, "Oprava záznamu"},
        {ui_->Akce_SmazatZaznam, "Smazání záznamu"},
        {ui_->Akce_NaZacatek, "Přechod na první stránku"},
        {ui_->Akce_Vzad, "Přechod na předchozí stránku"},
        {ui_->Akce_Vpred, "Přechod na následující stránku"},
        {ui_->Akce_NaKonec, "Přechod na poslední stránku"},
        {ui_->Akce_Skok, "Přechod na stránku podle zadání pozice"},
        {ui_->Akce_VybratObdobi, "Otevřít soubor jiného účetního období"},
        {ui_->Akce_NoveObdobi, "Založit nové účetní období"},
        {ui_->Akce_NastavPocStavu, "Nastavení počátečního stavu"},
        {ui_->Akce_Konec, "Ukončení aplikace"},
        {ui_->Akce_TiskDokladu, "Tisk příjmového / výdajového dokladu"},
        {ui_->Akce_TiskPruvodky, "Tisk průvodky (košilky)"},
        {ui_->Akce_TiskPokladniKnihy, "Tisk pokladní knihy"},
        {ui_->Akce_TiskPokladniKnihy2, "Tisk pokladní knihy rozšířené"},
        {ui_->Akce_TiskPokladniKnihy3, "Tisk pokladní knihy úplné"},
        {ui_->Akce_TiskPrijmyVydajeZaObdobi, "Příjmy a výdaje za období"},
        {ui_->Akce_TiskPrijmyZaObdobi, "Pouze příjmy za období"},
        {ui_->Akce_TiskVydajeZaObdobi, "Pouze výdaje za období"},
        {ui_->Akce_InventarizacniZapis, "Inventarizační zápis"},
        {ui_->Akce_Vycetka, "Výčetka do banky"},
        {ui_->Akce_Nastav_Programu, "Nastavení prostředí programu"},
        {ui_->Akce_Nastav_Subjektu, "Údaje o subjektu (přenáší se do tiskových výstupů)"},
        {ui_->Akce_Prehledy, "Přehledy, výběry, sumáře"},
        {ui_->Akce_VypisKonecnehoStavu, "Výpis konečného stavu"},
        {ui_->Akce_VypisDBPole, "Výpis DB pole"},
        {ui_->Akce_SpravaCiselniku, "Správa číselníků"},
        {ui_->Akce_Napoveda, "Nápověda (on-line)"},
        {ui_->Akce_DomovskaStranka, "Domovská stránka (on-line)"},
        {ui_->Akce_KontrolaNoveVerze, "Kontrola nové verze programu (on-line)"},
        {ui_->Akce_OProgramu, "O programu"},
    };
    // The texts are UTF-8 literals, so fromUtf8 keeps their Czech letters.
    for (const auto &[akce, napoveda] : napovedy)
        akce->setToolTip(QString::fromUtf8(napoveda));
}

void Thlavni::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, for example when the window is restored
    // from minimised. Only the program's own show runs FormShow, so the jump to the last page is
    // not repeated.
    if (!event->spontaneous())
        aplikace::Proved([&] { FormShow(); });
}

void Thlavni::FormShow()
{
    // The counters are refreshed first, because the enabled state of Akce_NaKonec tells whether
    // there is a later page to jump to.
    AktualizujPocitadla();
    if (ui_->Akce_NaKonec->isEnabled())
        Akce_NaKonecExecute();
}

void Thlavni::closeEvent(QCloseEvent *event)
{
    // The close is accepted even if saving throws, so a failed save never keeps the window open.
    aplikace::Proved([&] { FormClose(); });
    event->accept();
}

void Thlavni::FormClose()
{
    if (!Stav.UkladatFormular)
        return;
    // A maximised, minimised or full-screen window would save a geometry that is not its normal
    // one, so the last saved values are kept instead.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        return;
    stav::TUlozeneOkno okno{x(), y(), width(), height(), {}};
    for (int s = 0; s < databaze::sloupec::Pocet; ++s)
        okno.SirkySloupcu[std::size_t(s)] = ui_->SGrid->columnWidth(databaze::SloupecMrizky(s));
    Stav.UlozOkno(okno);
}

bool Thlavni::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true swallows the tooltip event, so the settings button shows no hint while its
    // action keeps one.
    if (watched == ui_->Tl_Nastav_Programu && event->type() == QEvent::ToolTip)
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void Thlavni::SGridSelection()
{
    AktualizujPocitadla();
}

void Thlavni::AktualizujPocitadla()
{
    // For example, a limit of 20, page 3 and 15 rows on show give "(41 - 55)". Before any page is
    // set (page 0), the range is "(0 - 0)".
    const std::int32_t n = databaze::PocetStranek(Stav.PocetZaznamu, Stav.StrankaLimit());

    std::int64_t prvni = 0;
    std::int64_t posledni = 0;
    if (Stav.AktualniStrana >= 1) {
        const std::int64_t zacatek = std::int64_t(Stav.AktualniStrana - 1) * Stav.StrankaLimit();
        prvni = zacatek + 1;
        posledni = zacatek + ui_->SGrid->rowCount();
    }
    ui_->La_PocitadloZaz->setText(QStringLiteral("%1 (%2 - %3)")
                                     .arg(Stav.PocetZaznamu).arg(prvni).arg(posledni));
    ui_->La_Pocitadlo1->setText(QStringLiteral("Strana: %1 z %2").arg(Stav.AktualniStrana).arg(n));

    // When the whole period fits within one page limit, every paging action is switched off.
    // Otherwise each direction is enabled only if there is a page to go to.
    if (Stav.StrankaLimit() > Stav.PocetZaznamu) {
        for (QAction *a : {ui_->Akce_NaZacatek, ui_->Akce_Vzad, ui_->Akce_Vpred, ui_->Akce_NaKonec,
                           ui_->Akce_Skok})
            a->setEnabled(false);
    } else {
        ui_->Akce_NaZacatek->setEnabled(Stav.AktualniStrana > 1);
        ui_->Akce_Vzad->setEnabled(Stav.AktualniStrana > 1);
        ui_->Akce_Vpred->setEnabled(Stav.AktualniStrana < n);
        ui_->Akce_NaKonec->setEnabled(Stav.AktualniStrana < n);
        ui_->Akce_Skok->setEnabled(true);
    }

    // Row 0 gives the labels the opening balance and zero receipts, expenditures and balance. The
    // zeros are written with a decimal comma in the text.
    if (mrizka_->Row() == 0) {
        const QString mena = Q(Stav.JednotkaMeny);
        ui_->La_PocatecnyStav->setText(
            Q(platform::FormatFloat("#,##0.00", Stav.PocatecniStav)) + QLatin1Char(' ') + mena);
        const QString nula = QStringLiteral("0,00 ") + mena;
        ui_->La_Prijem->setText(nula);
        ui_->La_Vydaj->setText(nula);
        ui_->La_Zustatek->setText(nula);
    }
}

void Thlavni::AktualizujSoucty()
{
    double prijmy = 0;
    double vydaje = 0;
    // The totals cover the whole period in the database file, not only the page on show.
    databaze::SoucetPrijmuVydaju(SouborDatabaze(), prijmy, vydaje);
    ZobrazSoucty(prijmy, vydaje);
}

void Thlavni::ZobrazSoucty(double prijmy, double vydaje)
{
    // For example, an opening balance of 1000 with 500 received and 200 spent gives 1300.
    const double zustatek = Stav.PocatecniStav + prijmy - vydaje;
    // The currency unit is appended to the mask, so every amount is formatted with its unit.
    const std::string maska = "#,##0.00 " + Stav.JednotkaMeny;
    ui_->La_PocatecnyStav->setText(Q(platform::FormatFloat(maska, Stav.PocatecniStav)));
    ui_->La_Prijem->setText(Q(platform::FormatFloat(maska, prijmy)));
    ui_->La_Vydaj->setText(Q(platform::FormatFloat(maska, vydaje)));
    ui_->La_Zustatek->setText(Q(platform::FormatFloat(maska, zustatek)));
}

void Thlavni::ZobrazObdobi(nacteni::TObsahObdobi obsah, const nacteni::TSoucty &soucty)
{
    // The state is filled before the counters are refreshed, because AktualizujPocitadla reads the
    // record count and page number from it.
    Stav.PocetZaznamu = obsah.PocetZaznamu;
    Stav.AktualniStrana = obsah.Strana;
    Stav.PocatecniStav = obsah.PocatecniStav;
    ZobrazStranku(std::move(obsah.Stranka));
    ZobrazSoucty(soucty.Prijmy, soucty.Vydaje);
    ui_->La_Obdobi->setText(QString::number(Stav.UcetniObdobi));
    AktualizujPocitadla();
}

void Thlavni::NactiObdobi()
{
    // A fresh reading of the open period, independent of the start-up's nacteni_, which no longer
    // exists by now.
    nacteni::TNacteniObdobi nacteni(SouborDatabaze(), Stav.StrankaLimit());
    ZobrazObdobi(nacteni.Obsah(), nacteni.Soucty());
}

void Thlavni::NactiStranu(std::int32_t strana)
{
    // The page is read before the state or the grid changes. If the read throws, the page number
    // and the rows on show stay as they were.
    std::vector<databaze::TZazn> zaznamy =
        databaze::CtiStranku(SouborDatabaze(), strana, Stav.StrankaLimit());
    Stav.AktualniStrana = strana;
    ZobrazStranku(std::move(zaznamy));
    AktualizujPocitadla();
}

void Thlavni::ZobrazStranku(std::vector<databaze::TZazn> zaznamy)
{
    // stranka_ is refilled before the grid, so each grid row matches the record stored at the same
    // index.
    stranka_ = std::move(zaznamy);
    databaze::VyprazdniMrizku(*mrizka_);
    databaze::PridejStranku(stranka_, *mrizka_);
}

void Thlavni::PridejRadek(const databaze::TZazn &z)
{
    // The record is appended to the vector and to the end of the grid together, keeping the two
    // parallel.
    stranka_.push_back(z);
    const int radek = mrizka_->RowCount();
    mrizka_->SetRowCount(radek + 1);
    databaze::ZapisRadek(*mrizka_, radek, z);
}

void Thlavni::PrepisRadek(int radek, const databaze::TZazn &z)
{
    // Only the row that still shows that record.
    const int i = radek - mrizka_->FixedRows();
    // For example, row 3 with one fixed row is index 2. Nothing changes when that index holds
    // another Id, so a record that left the page is not written over a different one.
    if (i < 0 || i >= int(stranka_.size()) || stranka_[std::size_t(i)].Id != z.Id)
        return;
    stranka_[std::size_t(i)] = z;
    databaze::ZapisRadek(*mrizka_, radek, z);
}

void Thlavni::OdeberRadek(int radek)
{
    const int i = radek - mrizka_->FixedRows();
    // Rows outside the page's records, such as fixed rows, are ignored.
    if (i < 0 || i >= int(stranka_.size()))
        return;
    stranka_.erase(stranka_.begin() + i);
    ui_->SGrid->removeRow(i);
}

std::optional<databaze::TZazn> Thlavni::VybranyZaznam() const
{
    // The fixed rows come before the records, so the current row minus FixedRows is the index into
    // stranka_.
    const int i = mrizka_->Row() - mrizka_->FixedRows();
    if (i < 0 || i >= int(stranka_.size()))
        return std::nullopt;
    return stranka_[std::size_t(i)];
}

void Thlavni::Akce_NaZacatekExecute()
{
    // Page 1 is not reread when it is already on show.
    if (Stav.AktualniStrana != 1)
        NactiStranu(1);
}

void Thlavni::Akce_VzadExecute()
{
    // On page 1 the same page is read again rather than left unchanged.
    NactiStranu(Stav.AktualniStrana > 1 ? Stav.AktualniStrana - 1 : Stav.AktualniStrana);
}

void Thlavni::Akce_VpredExecute()
{
    const std::int32_t n = databaze::PocetStranek(Stav.PocetZaznamu, Stav.StrankaLimit());
    NactiStranu(Stav.AktualniStrana < n ? Stav.AktualniStrana + 1 : Stav.AktualniStrana);
}

void Thlavni::Akce_NaKonecExecute()
{
    const std::int32_t n = databaze::PocetStranek(Stav.PocetZaznamu, Stav.StrankaLimit());
    // std::max keeps a current page above the computed count instead of moving back to it.
    NactiStranu(std::max(n, Stav.AktualniStrana));
}

void Thlavni::Akce_SkokExecute()
{
    const std::int32_t n = databaze::PocetStranek(Stav.PocetZaznamu, Stav.StrankaLimit());
    std::int32_t strana = Stav.AktualniStrana;
    // The dialog only accepts pages 1 to n. Cancelling leaves the page on show.
    if (!dialogy::ZadejCeleCislo(strana, 1, n, QStringLiteral("Skok na stránku"),
                                 QStringLiteral("Zadejte číslo stránky od 1 do %1").arg(n)))
        return;
    NactiStranu(strana);
}

void Thlavni::Akce_KonecExecute()
{
    // close() goes through closeEvent, so the window's geometry is saved on this path too.
    close();
}
