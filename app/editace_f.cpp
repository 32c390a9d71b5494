/*
 * Edits one cash-book entry in a fixed-size dialog: NastavZaznam fills the widgets from an entry,
 * Zaznam reads them back, and accept closes only when FormCloseQuery passes every check. The four
 * text edits that have a code list share one index with their buttons, and that index also selects
 * the list's name; a button click, a double-click on the edit, or the code-list action on the
 * focused edit all lead to VyberZCiselniku. The breakdown button hands the current amount to a
 * separate dialog and takes back its text. Every close goes through done, which stores the
 * dialog's position in the shared state for the next dialog.
 */
#include "editace_f.h"
#include "ui_editace_f.h"

#include "formular.h"

#include "aplikace.h"
#include "omezeni_delky.h"
#include "updialog_f.h"
#include "vyberpolozky_f.h"

#include "app/core/ciselniky.h"
#include "app/core/cislovani.h"
#include "app/core/stav.h"
#include "common/qt/prevody.h"
#include "common/qt/zpravy.h"
#include "platform/format.h"

#include <QEvent>
#include <QFileInfo>
#include <QStyle>

namespace {

// The fewest characters a typed document number may have, counted by PocetZnaku and checked only
// when numbers are entered by hand.
constexpr int MinimalniDelkaCisla = 6;

using funkce::Q;

using funkce::NaDatum;
using funkce::NaQDate;

// Characters, not UTF-16 units.
qsizetype PocetZnaku(const QString &s)
{
    // A character outside the basic plane takes two UTF-16 units but one UCS-4 value, so five
    // letters and one emoji count 6 here, where size() would give 7.
    return s.toUcs4().size();
}

} // namespace

Teditace::Teditace(stav::TStav &stav, QWidget *parent)
    : QDialog(parent, formular::PevnyDialog),
      ui_(std::make_unique<Ui::Teditace>()), stav_(stav)
{
    ui_->setupUi(this);
    // Runs after setupUi, so the dialog is locked at the size the form laid out and cannot be
    // resized.
    setFixedSize(size());
    ui_->Tl_Ulozit->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui_->Tl_Storno->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // Index i of these edits, of the buttons below and of ciselniky::NazvySeznamu must name the
    // same code list; VyberZCiselniku and Akce_CiselnikExecute rely on that order.
    editySCiselnikem_ = {ui_->Ed_Popis, ui_->Ed_Platce_prijemce, ui_->Ed_Pzn_kod,
                         ui_->Ed_UctovaciPredpis};
    const std::array<QToolButton *, 4> tlacitka = {ui_->SB_Cis_Popis, ui_->SB_Cis_Platce_prijemce,
                                                   ui_->SB_Cis_Pzn_kod,
                                                   ui_->SB_Cis_UctovaciPredpis};

    for (int i = 0; i < 4; ++i) {
        // The dialog filters each edit's events so that a double-click can open its list; the
        // lambda captures i by value, so each button keeps its own index.
        editySCiselnikem_[std::size_t(i)]->installEventFilter(this);
        formular::Prikaz(tlacitka[std::size_t(i)], &QToolButton::clicked, this,
                         [this, i] { VyberZCiselniku(i); });
    }
    formular::Prikaz(ui_->SB_UctovaciPredpis, &QToolButton::clicked, this,
                     [this] { SB_UctovaciPredpisClick(); });
    formular::Prikaz(ui_->Akce_Ciselnik, &QAction::triggered, this,
                     [this] { Akce_CiselnikExecute(); });
    formular::Prikaz(ui_->Akce_DialogUP, &QAction::triggered, this,
                     [this] { Akce_DialogUPExecute(); });
    // F1 does nothing while the dialog is active: Akce_Help only takes the key.
    connect(ui_->Tl_Ulozit, &QPushButton::clicked, this, &Teditace::accept);
    // Reject also ends in done, so cancelling still stores the position.
    connect(ui_->Tl_Storno, &QPushButton::clicked, this, &QDialog::reject);

    // FormCreate needs the widgets that setupUi has created.
    FormCreate();
    formular::PripravEdity(*this);
}

Teditace::~Teditace() = default;

void Teditace::FormCreate()
{
    // Reads the position that done stored when the previous record dialog was closed.
    move(stav_.EditaceZleva, stav_.EditaceZhora);

    // These limits are set through omezenidelky, and every later fill of these edits goes through
    // omezenidelky::VlozText as well.
    const std::pair<QLineEdit *, int> limity[] = {
        {ui_->Ed_CisloDokladu, 10}, {ui_->Ed_Popis, 100}, {ui_->Ed_Platce_prijemce, 80},
        {ui_->Ed_Pzn_kod, 40},      {ui_->Ed_UctovaciPredpis, 100},
    };
    for (const auto &[edit, limit] : limity)
        omezenidelky::NastavLimit(*edit, limit);

    // The static_cast presumes that both amount edits derive from QDoubleSpinBox. The minimum of 0
    // rules out negative amounts, which the two amount checks in FormCloseQuery depend on.
    for (QDoubleSpinBox *castka : {static_cast<QDoubleSpinBox *>(ui_->Ed_Prijem),
                                   static_cast<QDoubleSpinBox *>(ui_->Ed_Vydaj)}) {
        castka->setMinimum(0);
        castka->setMaximum(99999999.99);
    }

    // Each amount label gets a space and the currency unit appended to its text from the form.
    const QString mena = QLatin1Char(' ') + Q(stav_.JednotkaMeny);
    ui_->La_Prijem->setText(ui_->La_Prijem->text() + mena);
    ui_->La_Vydaj->setText(ui_->La_Vydaj->text() + mena);

    // When accounting entries are off, the edit and its two buttons are hidden and disabled. A
    // hidden edit cannot hold focus, so neither action can reach them.
    if (!stav_.PouzivatUctovaciPredpis) {
        ui_->La_UctovaciPredpis->hide();
        for (QWidget *w : {static_cast<QWidget *>(ui_->Ed_UctovaciPredpis),
                           static_cast<QWidget *>(ui_->SB_Cis_UctovaciPredpis),
                           static_cast<QWidget *>(ui_->SB_UctovaciPredpis)}) {
            w->hide();
            w->setEnabled(false);
        }
    }
}

void Teditace::NastavZaznam(const databaze::TZazn &z)
{
    // DT_Datum's date() from now on holds this date until the user types another one that the edit
    // takes.
    ui_->DT_Datum->setDate(NaQDate(z.Datum));
    omezenidelky::VlozText(*ui_->Ed_CisloDokladu, Q(z.CisloDokladu));
    omezenidelky::VlozText(*ui_->Ed_Popis, Q(z.Popis));
    omezenidelky::VlozText(*ui_->Ed_Platce_prijemce, Q(z.Platce_prijemce));
    omezenidelky::VlozText(*ui_->Ed_Pzn_kod, Q(z.Pzn_kod));
    omezenidelky::VlozText(*ui_->Ed_UctovaciPredpis, Q(z.UctovaciPredpis));
    ui_->Ed_Prijem->UkazHodnotu(z.Prijem);
    ui_->Ed_Vydaj->UkazHodnotu(z.Vydaj);
}

databaze::TZazn Teditace::Zaznam() const
{
    databaze::TZazn z;
    // date() is the last date the edit took. On accept, the DatumExistuje check has already made
    // the text agree with it.
    z.Datum = NaDatum(ui_->DT_Datum->date());
    z.CisloDokladu = ui_->Ed_CisloDokladu->text().toStdString();
    z.Popis = ui_->Ed_Popis->text().toStdString();
    z.Platce_prijemce = ui_->Ed_Platce_prijemce->text().toStdString();
    z.Pzn_kod = ui_->Ed_Pzn_kod->text().toStdString();
    z.UctovaciPredpis = ui_->Ed_UctovaciPredpis->text().toStdString();
    // value() is the last amount each edit took; NeprijataCastka checks whether the text shown
    // still matches it.
    z.Prijem = ui_->Ed_Prijem->value();
    z.Vydaj = ui_->Ed_Vydaj->value();
    return z;
}

void Teditace::NastavCisloJenProCteni()
{
    ui_->Ed_CisloDokladu->setReadOnly(true);
    // Click focus only, so Tab passes over the number field.
    ui_->Ed_CisloDokladu->setFocusPolicy(Qt::ClickFocus);
    QPalette paleta = ui_->Ed_CisloDokladu->palette();
    paleta.setColor(QPalette::Base, QColor(220, 220, 220));
    ui_->Ed_CisloDokladu->setPalette(paleta);
}

// The checks run in a fixed order: date, then the document number (only in manual mode),
// description, and amounts. The first one that fails shows its message, moves focus and returns
// false.
bool Teditace::FormCloseQuery()
{
    // Returns false so each check can be written as a single return. A null field leaves focus
    // where it is, which is used by the checks that concern both amounts together.
    const auto odmitni = [](const QString &zprava, QWidget *fokus) {
        funkce::Informace(zprava);
        if (fokus)
            fokus->setFocus();
        return false;
    };

    // DatumExistuje also writes a shortened date in full, so the entry is saved with the date as
    // shown.
    if (!ui_->DT_Datum->DatumExistuje())
        return odmitni("Zadané datum neexistuje!", ui_->DT_Datum);
    if (stav_.RezimVkladaniCislaDokladu == cislovani::Rucne) {
        const QString cislo = ui_->Ed_CisloDokladu->text();
        if (cislo.isEmpty())
            return odmitni("Musí být vyplněná kolonka číslo dokladu!", ui_->Ed_CisloDokladu);
        if (PocetZnaku(cislo) < MinimalniDelkaCisla)
            return odmitni("Výraz pro označení dokladu musí obsahovat min. 6 znaků!",
                           ui_->Ed_CisloDokladu);
        // A number is looked up only when it differs from the starting one, so a record saved
        // again under its own number is not refused as taken; an empty starting number makes every
        // typed number a candidate for the lookup.
        if (cislo.toStdString() != PuvodniCisloDokladu
            && cislovani::CisloDokladuObsazene(stav_, cislo.toStdString()))
            return odmitni("Zadané číslo dokladu je již obsazené! Zvolte jiný výraz.",
                           ui_->Ed_CisloDokladu);
    }
    if (ui_->Ed_Popis->text().isEmpty())
        return odmitni("Musí být vyplněná kolonka popis!", ui_->Ed_Popis);
    // A stored amount that the edit could not take stays refused until the user changes it.
    if (TCastkaEdit *castka = NeprijataCastka())
        return odmitni(castka->ZpravaORozsahu(), castka);
    const double prijem = ui_->Ed_Prijem->value();
    const double vydaj = ui_->Ed_Vydaj->value();
    if (prijem == 0 && vydaj == 0)
        return odmitni("Musí být vyplněná kolonka s částkou! (výdaj nebo příjem)", nullptr);
    // With the minimum at 0, these two checks together leave exactly one amount above zero.
    if (prijem > 0 && vydaj > 0)
        return odmitni("Nemohou být vyplněné současně obě kolonky s částkou!\r\nČástka (větší "
                       "než nula) může být uvedena vždy pouze v jedné z kolonek Příjem/Výdaj.",
                       nullptr);
    return true;
}

void Teditace::accept()
{
    // Starts at false, so the dialog stays open unless the check actually ran and returned true.
    bool zavrit = false;
    aplikace::Proved([this, &zavrit] { zavrit = FormCloseQuery(); });
    if (zavrit)
        QDialog::accept();
}

// Accept, reject and closing the window all pass here, so the position is stored however the
// dialog ends.
void Teditace::done(int vysledek)
{
    stav_.EditaceZleva = x();
    stav_.EditaceZhora = y();
    QDialog::done(vysledek);
}

bool Teditace::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (std::size_t i = 0; i < editySCiselnikem_.size(); ++i)
            if (watched == editySCiselnikem_[i]) {
                aplikace::Proved([this, i] { VyberZCiselniku(int(i)); });
                // Consuming the double-click keeps the edit from also running its own word
                // selection.
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

void Teditace::Akce_CiselnikExecute()
{
    const std::array<QToolButton *, 4> tlacitka = {ui_->SB_Cis_Popis, ui_->SB_Cis_Platce_prijemce,
                                                   ui_->SB_Cis_Pzn_kod,
                                                   ui_->SB_Cis_UctovaciPredpis};
    // Only the edit that has focus counts; the click goes through the same path as pressing its
    // button.
    for (std::size_t i = 0; i < editySCiselnikem_.size(); ++i)
        if (editySCiselnikem_[i]->hasFocus()) {
            tlacitka[i]->click();
            return;
        }
    funkce::Zprava(QStringLiteral("Není vybraná žádná kolonka, ke které je připojen číselník."));
}

void Teditace::Akce_DialogUPExecute()
{
    // isVisible keeps the shortcut inert while accounting entries are turned off.
    if (ui_->Ed_UctovaciPredpis->isVisible() && ui_->Ed_UctovaciPredpis->hasFocus())
        ui_->SB_UctovaciPredpis->click();
}

void Teditace::VyberZCiselniku(int cislo)
{
    // cislo is the shared index from the constructor, 0 to 3.
    const std::string nazev = ciselniky::NazvySeznamu[std::size_t(cislo)];
    const std::string soubor = ciselniky::SouborCiselniku(stav_.AdresarProgramu, nazev);
    if (!QFileInfo::exists(Q(soubor))) {
        funkce::Zprava(QStringLiteral("Nenalezen soubor číselníku \"%1\".")
                           .arg(Q(ciselniky::NazevSouboru(nazev))));
        return;
    }
    if (ciselniky::JePrazdny(ciselniky::VelikostSouboru(soubor))) {
        funkce::Informace(
            QStringLiteral("Číselník \"%1\" je prázdný. Musíte ho nejdříve naplnit.").arg(Q(nazev)));
        return;
    }
    // When the picker is cancelled the edit stays as it was; otherwise the chosen item is inserted
    // under the edit's length limit.
    if (const auto polozka = Tvyberpolozky::Vyber(stav_.AdresarProgramu, Q(nazev), this))
        omezenidelky::VlozText(*editySCiselnikem_[std::size_t(cislo)], *polozka);
}

TCastkaEdit *Teditace::NeprijataCastka() const
{
    // Příjem is checked before Výdaj, so when both are refused the message and focus go to Příjem.
    for (TCastkaEdit *castka : {ui_->Ed_Prijem, ui_->Ed_Vydaj})
        if (!castka->hasAcceptableInput())
            return castka;
    return nullptr;
}

void Teditace::SB_UctovaciPredpisClick()
{
    // The breakdown splits the amount shown, never the last one the edit took.
    if (TCastkaEdit *castka = NeprijataCastka()) {
        funkce::Informace(castka->ZpravaORozsahu());
        castka->setFocus();
        return;
    }
    // The sum of both amounts; since accept allows only one of them above zero, this is that
    // amount, for example 0 + 1250.5 gives 1250.5.
    const double celkem = ui_->Ed_Prijem->value() + ui_->Ed_Vydaj->value();
    if (celkem == 0) {
        funkce::Informace(
            QStringLiteral("Pro Účtovací rozpis musí být vyplněná částka (příjem nebo výdaj)."));
        return;
    }
    Tupdialog rozpis(stav_, this);
    rozpis.NastavTextPredpisu(ui_->Ed_UctovaciPredpis->text().toStdString());
    rozpis.NastavCelkovouCastku(celkem);
    rozpis.setWindowTitle(QStringLiteral("Účtovací předpis pro doklad - %1 na částku %2  %3")
                              .arg(ui_->Ed_CisloDokladu->text(),
                                   Q(platform::FormatFloat("0.00", celkem)),
                                   Q(stav_.JednotkaMeny)));
    // The breakdown text replaces the edit's text only when that dialog is confirmed.
    if (rozpis.exec() == QDialog::Accepted)
        omezenidelky::VlozText(*ui_->Ed_UctovaciPredpis, Q(rozpis.TextPredpisu()));
}
