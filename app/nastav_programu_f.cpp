/*
 * Edits the program settings on a private copy of the state. The constructor gives each radio
 * button an id equal to the value it stores, and connects every control so that any change enables
 * Ok. It then fills the controls from the copy with NactiZeStavu and only afterwards disables Ok.
 * accept validates the prefixes with FormCloseQuery and writes every control back into the copy,
 * which Vysledek hands to the caller. A cancelled dialog leaves the copy as it was read.
 */
#include "nastav_programu_f.h"
#include "ui_nastav_programu_f.h"

#include "formular.h"

#include "common/funkce.h"
#include "common/qt/prevody.h"
#include "common/qt/zpravy.h"

#include <QButtonGroup>

#include <string>

namespace {

using funkce::Q;

} // namespace

Tnastav_programu::Tnastav_programu(const stav::TStav &stav, QWidget *parent)
    : QDialog(parent), ui_(std::make_unique<Ui::Tnastav_programu>()), stav_(stav),
      rezim_(new QButtonGroup(this)), vychoziDatum_(new QButtonGroup(this)),
      pocetDokladu_(new QButtonGroup(this))
{
    ui_->setupUi(this);
    formular::PripravEdity(*this);
    // The page size is chosen with the arrows only.
    ui_->SE_StrankaLimit->findChild<QLineEdit *>()->setReadOnly(true);

    // The ids are the stored numbers: RezimVkladaniCislaDokladu 0, 1 or 2 checks RB_AutoJednaRada,
    // RB_AutoDveRady or RB_Manualne. checkedId() in accept stores the same numbers back.
    rezim_->addButton(ui_->RB_AutoJednaRada, 0);
    rezim_->addButton(ui_->RB_AutoDveRady, 1);
    rezim_->addButton(ui_->RB_Manualne, 2);
    vychoziDatum_->addButton(ui_->RG_VychoziDatum_Polozka0, 0);
    vychoziDatum_->addButton(ui_->RG_VychoziDatum_Polozka1, 1);
    pocetDokladu_->addButton(ui_->RG_PocetDokladu_Polozka0, 0);
    pocetDokladu_->addButton(ui_->RG_PocetDokladu_Polozka1, 1);

    // Each switch of mode toggles two buttons, one on and one off. Only the one turning on runs
    // the handler, so the enabling rule runs once per switch.
    for (QRadioButton *r : {ui_->RB_AutoJednaRada, ui_->RB_AutoDveRady, ui_->RB_Manualne})
        connect(r, &QRadioButton::toggled, this, [this](bool zapnuto) {
            if (zapnuto)
                RB_AutoJednaRadaClick();
        });
    // The remaining connections only enable Ok; their handlers differ in name alone.
    for (QLineEdit *e : {ui_->Ed_JednotkaMeny, ui_->Ed_PrefixPrijemVydaj, ui_->Ed_PrefixPrijem,
                         ui_->Ed_PrefixVydaj})
        connect(e, &QLineEdit::textChanged, this, &Tnastav_programu::Ed_JednotkaMenyChange);
    connect(ui_->CBox_CislovaniProKazdouRadu, &QCheckBox::toggled, this,
            &Tnastav_programu::Ed_JednotkaMenyChange);
    connect(ui_->SE_StrankaLimit, &QSpinBox::valueChanged, this,
            &Tnastav_programu::Ed_JednotkaMenyChange);
    for (QButtonGroup *g : {vychoziDatum_, pocetDokladu_})
        connect(g, &QButtonGroup::idToggled, this,
                &Tnastav_programu::RG_VychoziDatumSelectionChanged);
    connect(ui_->CBox_Jazyk, &QComboBox::currentIndexChanged, this,
            &Tnastav_programu::RG_VychoziDatumSelectionChanged);
    for (QCheckBox *c : {ui_->ChBox_PouzivatUctovaciPredpis, ui_->ChBox_UvadetPznNaDoklad,
                         ui_->ChBox_UkladatFormular})
        connect(c, &QCheckBox::toggled, this, &Tnastav_programu::CBox_FormatDatumuSelect);
    connect(ui_->Tl_Ok, &QPushButton::clicked, this, &Tnastav_programu::accept);
    connect(ui_->Tl_Storno, &QPushButton::clicked, this, &Tnastav_programu::reject);

    FormCreate();
    NactiZeStavu();
    // Filling the controls fired the change handlers and enabled Ok. Disabling it last means Ok is
    // offered only after the user changes something.
    ui_->Tl_Ok->setEnabled(false);
}

Tnastav_programu::~Tnastav_programu() = default;

void Tnastav_programu::FormCreate()
{
    ui_->PageControl1->setCurrentWidget(ui_->TabSheet1);
}

void Tnastav_programu::NactiZeStavu()
{
    ui_->Ed_JednotkaMeny->setText(Q(stav_.JednotkaMeny));
    ui_->CBox_Jazyk->setCurrentIndex(ui_->CBox_Jazyk->findText(Q(stav_.Jazyk)));
    ui_->SE_StrankaLimit->setValue(stav_.StrankaLimit());
    // Checking the mode's button runs the enabling rule. A value outside a list shows its
    // default, so that confirming never stores a choice of none.
    const auto platna = [this](std::int32_t stav::TStav::*pole) {
        return stav::TStav::PlatnaHodnota(pole, stav_.*pole);
    };
    rezim_->button(platna(&stav::TStav::RezimVkladaniCislaDokladu))->setChecked(true);
    ui_->Ed_PrefixPrijemVydaj->setText(Q(stav_.PrefixPrijemVydaj));
    ui_->Ed_PrefixPrijem->setText(Q(stav_.PrefixPrijem));
    ui_->Ed_PrefixVydaj->setText(Q(stav_.PrefixVydaj));
    ui_->CBox_CislovaniProKazdouRadu->setChecked(stav_.CislovaniProKazdouRadu);
    ui_->ChBox_PouzivatUctovaciPredpis->setChecked(stav_.PouzivatUctovaciPredpis);
    ui_->ChBox_UvadetPznNaDoklad->setChecked(stav_.UvadetPznNaDoklad);
    ui_->ChBox_UkladatFormular->setChecked(stav_.UkladatFormular);
    vychoziDatum_->button(platna(&stav::TStav::VychoziDatum))->setChecked(true);
    pocetDokladu_->button(platna(&stav::TStav::PocetDokladu))->setChecked(true);
}

void Tnastav_programu::RB_AutoJednaRadaClick()
{
    // The single prefix is enabled in the first mode; the two prefixes and per-series numbering in
    // the second. The manual mode disables both sets, which also exempts them from the check in
    // FormCloseQuery.
    const bool jednaRada = ui_->RB_AutoJednaRada->isChecked();
    const bool dveRady = ui_->RB_AutoDveRady->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(ui_->La_PrefixPrijemVydaj),
                       static_cast<QWidget *>(ui_->Ed_PrefixPrijemVydaj),
                       static_cast<QWidget *>(ui_->La_Popiska1)})
        w->setEnabled(jednaRada);
    for (QWidget *w : {static_cast<QWidget *>(ui_->La_PrefixPrijem),
                       static_cast<QWidget *>(ui_->Ed_PrefixPrijem),
                       static_cast<QWidget *>(ui_->La_Popiska2),
                       static_cast<QWidget *>(ui_->La_PrefixVydaj),
                       static_cast<QWidget *>(ui_->Ed_PrefixVydaj),
                       static_cast<QWidget *>(ui_->La_Popiska3),
                       static_cast<QWidget *>(ui_->CBox_CislovaniProKazdouRadu)})
        w->setEnabled(dveRady);
    // A change of mode counts as a change of the settings.
    ui_->Tl_Ok->setEnabled(true);
}

void Tnastav_programu::Ed_JednotkaMenyChange()
{
    ui_->Tl_Ok->setEnabled(true);
}

void Tnastav_programu::RG_VychoziDatumSelectionChanged()
{
    ui_->Tl_Ok->setEnabled(true);
}

void Tnastav_programu::CBox_FormatDatumuSelect()
{
    ui_->Tl_Ok->setEnabled(true);
}

bool Tnastav_programu::FormCloseQuery()
{
    // Only the two prefixes of the second mode are checked, and only while they are enabled; the
    // single prefix is never checked here.
    for (const auto &[popisek, edit] : {std::pair{ui_->La_PrefixPrijem, ui_->Ed_PrefixPrijem},
                                        std::pair{ui_->La_PrefixVydaj, ui_->Ed_PrefixVydaj}}) {
        // A prefix is refused when Orizni leaves nothing of it. The message names it by its
        // label's text.
        if (edit->isEnabled() && funkce::Orizni(edit->text().toStdString()).empty()) {
            funkce::Zprava(QStringLiteral("Prefix ") + popisek->text()
                           + QStringLiteral(" musí obsahovat alespoň 1 znak."));
            // The prefixes lie on the first page; show it so the focused edit can be seen.
            ui_->PageControl1->setCurrentWidget(ui_->TabSheet1);
            edit->setFocus();
            // Returning false keeps the dialog open and writes nothing into the state.
            return false;
        }
    }
    return true;
}

void Tnastav_programu::accept()
{
    // Nothing is copied until the check passes, so a refused Ok leaves the copy as it was.
    if (!FormCloseQuery())
        return;
    stav_.JednotkaMeny = ui_->Ed_JednotkaMeny->text().toStdString();
    stav_.Jazyk = ui_->CBox_Jazyk->currentText().toStdString();
    stav_.NastavStrankaLimit(ui_->SE_StrankaLimit->value());
    // NactiZeStavu checked one button in each group, and clicking cannot clear an exclusive group.
    // So each checkedId() here is one of the ids set in the constructor.
    stav_.RezimVkladaniCislaDokladu = rezim_->checkedId();
    stav_.PrefixPrijemVydaj = ui_->Ed_PrefixPrijemVydaj->text().toStdString();
    stav_.PrefixPrijem = ui_->Ed_PrefixPrijem->text().toStdString();
    stav_.PrefixVydaj = ui_->Ed_PrefixVydaj->text().toStdString();
    stav_.CislovaniProKazdouRadu = ui_->CBox_CislovaniProKazdouRadu->isChecked();
    stav_.PouzivatUctovaciPredpis = ui_->ChBox_PouzivatUctovaciPredpis->isChecked();
    stav_.UvadetPznNaDoklad = ui_->ChBox_UvadetPznNaDoklad->isChecked();
    stav_.UkladatFormular = ui_->ChBox_UkladatFormular->isChecked();
    stav_.VychoziDatum = vychoziDatum_->checkedId();
    stav_.PocetDokladu = pocetDokladu_->checkedId();
    // The base accept closes the dialog with Accepted; the caller then reads the values through
    // Vysledek.
    QDialog::accept();
}
