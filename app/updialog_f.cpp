/*
 * Edits an accounting entry of up to four account lines whose amounts must add up to a total.
 * textPredpisu_ and celkovaCastka_ are read on the first show, which splits the text into the
 * rows. Each amount change refreshes the sum and the difference. accept checks the rows in
 * FormCloseQuery and, when they pass, rebuilds textPredpisu_ from them. changeEvent widens the
 * window to fit its title.
 */
#include "updialog_f.h"
#include "ui_updialog_f.h"

#include "formular.h"

#include "aplikace.h"
#include "omezeni_delky.h"
#include "vyberpolozky_f.h"

#include "app/core/ciselniky.h"
#include "app/core/predpis.h"
#include "app/core/stav.h"
#include "common/qt/prevody.h"
#include "common/qt/zpravy.h"
#include "platform/format.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>

#include <algorithm>

namespace {

// The typing limit of an account edit; VlozText can still put in a longer account.
constexpr int DelkaUctu = 9;
constexpr int RezervaTitulku = 140;   // the title bar's icon, its three buttons and margins

using funkce::Q;

} // namespace

Tupdialog::Tupdialog(const stav::TStav &stav, QWidget *parent)
    : QDialog(parent, formular::PevnyDialog),
      ui_(std::make_unique<Ui::Tupdialog>()), stav_(stav)
{
    ui_->setupUi(this);
    setFixedSize(size());
    // The designed width is the least width changeEvent may set.
    sirkaNavrhu_ = width();
    ucty_ = {ui_->Ed_Ucet1, ui_->Ed_Ucet2, ui_->Ed_Ucet3, ui_->Ed_Ucet4};
    castky_ = {ui_->Ed_Castka1, ui_->Ed_Castka2, ui_->Ed_Castka3, ui_->Ed_Castka4};
    const std::array<QToolButton *, 4> tlacitka = {ui_->Tl_Cis1, ui_->Tl_Cis2, ui_->Tl_Cis3,
                                                   ui_->Tl_Cis4};
    // The edits and buttons are listed in the same order, so index i pairs them. The button passes
    // i + 1 because Tl_Cis1Click counts rows from 1.
    for (int i = 0; i < 4; ++i) {
        omezenidelky::NastavLimit(*ucty_[std::size_t(i)], DelkaUctu);
        castky_[std::size_t(i)]->setSingleStep(1);
        connect(castky_[std::size_t(i)], &QDoubleSpinBox::valueChanged, this,
                [this] { Ed_Castka1Change(); });
        formular::Prikaz(tlacitka[std::size_t(i)], &QToolButton::clicked, this,
                         [this, i] { Tl_Cis1Click(i + 1); });
    }
    connect(ui_->Tl_Ok, &QPushButton::clicked, this, &Tupdialog::accept);
    connect(ui_->Tl_Storno, &QPushButton::clicked, this, &QDialog::reject);
    formular::PripravEdity(*this);
}

Tupdialog::~Tupdialog() = default;

void Tupdialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowTitleChange)
        return;
    // The caller's caption names the document and the amount: the dialog widens until the
    // title bar (in the desktop's bold font, beside its icon and buttons) shows it whole.
    QFont pismo = QApplication::font();
    pismo.setBold(true);
    // Example: a title 300 px wide in bold needs 440 px. A dialog designed 400 px wide becomes
    // 440, one of 500 stays 500.
    const int potreba = QFontMetrics(pismo).horizontalAdvance(windowTitle()) + RezervaTitulku;
    setFixedWidth(std::max(sirkaNavrhu_, potreba));
}

void Tupdialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The rows are filled only on the first show, so hiding and showing the dialog again keeps the
    // user's edits.
    if (!vyplneno_) {
        vyplneno_ = true;
        FormActivate();
    }
}

void Tupdialog::FormActivate()
{
    const predpis::TRadky radky = predpis::NactiPredpis(textPredpisu_, celkovaCastka_);
    for (std::size_t i = 0; i < radky.size(); ++i) {
        omezenidelky::VlozText(*ucty_[i], Q(radky[i].Ucet));
        castky_[i]->setValue(radky[i].Castka);
    }
    // setValue fires the handler only for values that changed. This call also covers rows that
    // stay zero, such as an empty entry.
    Ed_Castka1Change();
}

void Tupdialog::Ed_Castka1Change()
{
    const double soucet =
        ((castky_[0]->value() + castky_[1]->value()) + castky_[2]->value()) + castky_[3]->value();
    ui_->La_Soucet->setText(Q(platform::FormatFloat("0.00", soucet)));
    ui_->La_Rozdil->setText(Q(platform::FormatFloat("0.00", soucet - celkovaCastka_)));
    QPalette paleta = ui_->La_Rozdil->palette();
    // Example: amounts 100 and 50 against a total of 150 show a difference of 0.00 in green; any
    // mismatch is red.
    paleta.setColor(QPalette::WindowText, predpis::SoucetOdpovida(soucet, celkovaCastka_)
                                              ? QColor(0, 128, 0)
                                              : QColor(255, 0, 0));
    ui_->La_Rozdil->setPalette(paleta);
}

void Tupdialog::Tl_Cis1Click(int radek)
{
    const QString cesta = Q(ciselniky::SouborCiselniku(
        stav_.AdresarProgramu, ciselniky::NazvySeznamu[ciselniky::SeznamUctu]));
    // A missing code-list file is reported and the account stays as it was.
    if (!QFileInfo::exists(cesta)) {
        funkce::Informace(QStringLiteral("Nenalezen soubor číselníku \"%1\".").arg(cesta));
        return;
    }
    const QString nazev = QString::fromLatin1(ciselniky::NazvySeznamu[ciselniky::SeznamUctu]);
    // A cancelled pick changes nothing. A picked item is put in whole, even when it is longer than
    // the limit.
    if (const auto polozka = Tvyberpolozky::Vyber(stav_.AdresarProgramu, nazev, this))
        omezenidelky::VlozText(*ucty_[std::size_t(radek - 1)], *polozka);
}

bool Tupdialog::FormCloseQuery()
{
    // Amount ranges are checked first. An out-of-range amount is reported with its own message and
    // gets the focus.
    for (TCastkaEdit *castka : castky_)
        if (!castka->hasAcceptableInput()) {
            funkce::Zprava(castka->ZpravaORozsahu());
            castka->setFocus();
            return false;
        }
    predpis::TRadky radky;
    // The rows are built from all four lines, empty ones included, so that Zkontroluj sees each
    // line.
    for (std::size_t i = 0; i < radky.size(); ++i)
        radky[i] = {ucty_[i]->text().toStdString(), castky_[i]->value()};

    const predpis::TKontrola k = predpis::Zkontroluj(radky, celkovaCastka_);
    // k.Radek counts from 1. A value of 0 maps to the first line, so r always indexes the four
    // edits.
    const std::size_t r = std::size_t(k.Radek > 0 ? k.Radek - 1 : 0);
    switch (k.Chyba) {
    case predpis::TChyba::CastkaBezUctu:
        funkce::Zprava(QStringLiteral("Chyba v řádku %1. Schází doplnit účet.").arg(k.Radek));
        ucty_[r]->setFocus();
        return false;
    case predpis::TChyba::UcetBezCastky:
        funkce::Zprava(QStringLiteral("Chyba v řádku %1. Pokud je uveden účet, musí být uvedena "
                                      "i částka.")
                           .arg(k.Radek));
        castky_[r]->setFocus();
        return false;
    case predpis::TChyba::Soucet:
        funkce::Zprava(QStringLiteral("Chyba v v uvedených částkách. Jejich součet neodpovídá. "
                                      "Rozdíl činí %1 %2.")
                           .arg(Q(platform::FormatFloat("0.00", celkovaCastka_
                                                                    - predpis::Soucet(radky))),
                                Q(stav_.JednotkaMeny)));
        // A wrong sum has no single row, so the focus goes to the last amount.
        castky_[3]->setFocus();
        return false;
    case predpis::TChyba::Zadna:
        break;
    }
    castky_[0]->setValue(radky[0].Castka);
    // Only rows that passed become the new text; a refused Ok leaves textPredpisu_ as it was.
    textPredpisu_ = predpis::SestavPredpis(radky);
    return true;
}

void Tupdialog::accept()
{
    bool zavrit = false;
    // zavrit is set only when FormCloseQuery returns, so the dialog closes only after it returned
    // true.
    aplikace::Proved([this, &zavrit] { zavrit = FormCloseQuery(); });
    if (zavrit)
        QDialog::accept();
}
