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

Tnastav_programu::Tnastav_programu(stav::TStav &stav, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::Tnastav_programu>()), stav_(stav),
      rezim_(new QButtonGroup(this)), vychoziDatum_(new QButtonGroup(this)),
      pocetDokladu_(new QButtonGroup(this))
{
    ui->setupUi(this);
    formular::PripravEdity(*this);
    // The page size is chosen with the arrows only.
    ui->SE_StrankaLimit->findChild<QLineEdit *>()->setReadOnly(true);

    rezim_->addButton(ui->RB_AutoJednaRada, 0);
    rezim_->addButton(ui->RB_AutoDveRady, 1);
    rezim_->addButton(ui->RB_Manualne, 2);
    vychoziDatum_->addButton(ui->RG_VychoziDatum_Polozka0, 0);
    vychoziDatum_->addButton(ui->RG_VychoziDatum_Polozka1, 1);
    pocetDokladu_->addButton(ui->RG_PocetDokladu_Polozka0, 0);
    pocetDokladu_->addButton(ui->RG_PocetDokladu_Polozka1, 1);

    for (QRadioButton *r : {ui->RB_AutoJednaRada, ui->RB_AutoDveRady, ui->RB_Manualne})
        connect(r, &QRadioButton::toggled, this, [this](bool zapnuto) {
            if (zapnuto)
                RB_AutoJednaRadaClick();
        });
    for (QLineEdit *e : {ui->Ed_JednotkaMeny, ui->Ed_PrefixPrijemVydaj, ui->Ed_PrefixPrijem,
                         ui->Ed_PrefixVydaj})
        connect(e, &QLineEdit::textChanged, this, &Tnastav_programu::Ed_JednotkaMenyChange);
    connect(ui->CBox_CislovaniProKazdouRadu, &QCheckBox::toggled, this,
            &Tnastav_programu::Ed_JednotkaMenyChange);
    connect(ui->SE_StrankaLimit, &QSpinBox::valueChanged, this,
            &Tnastav_programu::Ed_JednotkaMenyChange);
    for (QButtonGroup *g : {vychoziDatum_, pocetDokladu_})
        connect(g, &QButtonGroup::idToggled, this,
                &Tnastav_programu::RG_VychoziDatumSelectionChanged);
    connect(ui->CBox_Jazyk, &QComboBox::currentIndexChanged, this,
            &Tnastav_programu::RG_VychoziDatumSelectionChanged);
    for (QCheckBox *c : {ui->ChBox_PouzivatUctovaciPredpis, ui->ChBox_UvadetPznNaDoklad,
                         ui->ChBox_UkladatFormular})
        connect(c, &QCheckBox::toggled, this, &Tnastav_programu::CBox_FormatDatumuSelect);
    connect(ui->Tl_Ok, &QPushButton::clicked, this, &Tnastav_programu::accept);
    connect(ui->Tl_Storno, &QPushButton::clicked, this, &Tnastav_programu::reject);

    FormCreate();
    NactiZeStavu();
    ui->Tl_Ok->setEnabled(false);
}

Tnastav_programu::~Tnastav_programu() = default;

void Tnastav_programu::FormCreate()
{
    ui->PageControl1->setCurrentWidget(ui->TabSheet1);
}

void Tnastav_programu::NactiZeStavu()
{
    ui->Ed_JednotkaMeny->setText(Q(stav_.JednotkaMeny));
    ui->CBox_Jazyk->setCurrentIndex(ui->CBox_Jazyk->findText(Q(stav_.Jazyk)));
    ui->SE_StrankaLimit->setValue(stav_.StrankaLimit());
    // Checking the mode's button runs the enabling rule. A value outside a list shows its
    // default, so that confirming never stores a choice of none.
    const auto platna = [this](std::int32_t stav::TStav::*pole) {
        return stav::TStav::PlatnaHodnota(pole, stav_.*pole);
    };
    rezim_->button(platna(&stav::TStav::RezimVkladaniCislaDokladu))->setChecked(true);
    ui->Ed_PrefixPrijemVydaj->setText(Q(stav_.PrefixPrijemVydaj));
    ui->Ed_PrefixPrijem->setText(Q(stav_.PrefixPrijem));
    ui->Ed_PrefixVydaj->setText(Q(stav_.PrefixVydaj));
    ui->CBox_CislovaniProKazdouRadu->setChecked(stav_.CislovaniProKazdouRadu);
    ui->ChBox_PouzivatUctovaciPredpis->setChecked(stav_.PouzivatUctovaciPredpis);
    ui->ChBox_UvadetPznNaDoklad->setChecked(stav_.UvadetPznNaDoklad);
    ui->ChBox_UkladatFormular->setChecked(stav_.UkladatFormular);
    vychoziDatum_->button(platna(&stav::TStav::VychoziDatum))->setChecked(true);
    pocetDokladu_->button(platna(&stav::TStav::PocetDokladu))->setChecked(true);
}

void Tnastav_programu::RB_AutoJednaRadaClick()
{
    const bool jednaRada = ui->RB_AutoJednaRada->isChecked();
    const bool dveRady = ui->RB_AutoDveRady->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(ui->La_PrefixPrijemVydaj),
                       static_cast<QWidget *>(ui->Ed_PrefixPrijemVydaj),
                       static_cast<QWidget *>(ui->La_Popiska1)})
        w->setEnabled(jednaRada);
    for (QWidget *w : {static_cast<QWidget *>(ui->La_PrefixPrijem),
                       static_cast<QWidget *>(ui->Ed_PrefixPrijem),
                       static_cast<QWidget *>(ui->La_Popiska2),
                       static_cast<QWidget *>(ui->La_PrefixVydaj),
                       static_cast<QWidget *>(ui->Ed_PrefixVydaj),
                       static_cast<QWidget *>(ui->La_Popiska3),
                       static_cast<QWidget *>(ui->CBox_CislovaniProKazdouRadu)})
        w->setEnabled(dveRady);
    ui->Tl_Ok->setEnabled(true);
}

void Tnastav_programu::Ed_JednotkaMenyChange()
{
    ui->Tl_Ok->setEnabled(true);
}

void Tnastav_programu::RG_VychoziDatumSelectionChanged()
{
    ui->Tl_Ok->setEnabled(true);
}

void Tnastav_programu::CBox_FormatDatumuSelect()
{
    ui->Tl_Ok->setEnabled(true);
}

bool Tnastav_programu::FormCloseQuery()
{
    for (const auto &[popisek, edit] : {std::pair{ui->La_PrefixPrijem, ui->Ed_PrefixPrijem},
                                        std::pair{ui->La_PrefixVydaj, ui->Ed_PrefixVydaj}}) {
        if (edit->isEnabled() && funkce::Orizni(edit->text().toStdString()).empty()) {
            funkce::Zprava(QStringLiteral("Prefix ") + popisek->text()
                           + QStringLiteral(" musí obsahovat alespoň 1 znak."));
            // The prefixes lie on the first page; show it so the focused edit can be seen.
            ui->PageControl1->setCurrentWidget(ui->TabSheet1);
            edit->setFocus();
            return false;
        }
    }
    return true;
}

void Tnastav_programu::accept()
{
    if (!FormCloseQuery())
        return;
    stav_.JednotkaMeny = ui->Ed_JednotkaMeny->text().toStdString();
    stav_.Jazyk = ui->CBox_Jazyk->currentText().toStdString();
    stav_.NastavStrankaLimit(ui->SE_StrankaLimit->value());
    stav_.RezimVkladaniCislaDokladu = rezim_->checkedId();
    stav_.PrefixPrijemVydaj = ui->Ed_PrefixPrijemVydaj->text().toStdString();
    stav_.PrefixPrijem = ui->Ed_PrefixPrijem->text().toStdString();
    stav_.PrefixVydaj = ui->Ed_PrefixVydaj->text().toStdString();
    stav_.CislovaniProKazdouRadu = ui->CBox_CislovaniProKazdouRadu->isChecked();
    stav_.PouzivatUctovaciPredpis = ui->ChBox_PouzivatUctovaciPredpis->isChecked();
    stav_.UvadetPznNaDoklad = ui->ChBox_UvadetPznNaDoklad->isChecked();
    stav_.UkladatFormular = ui->ChBox_UkladatFormular->isChecked();
    stav_.VychoziDatum = vychoziDatum_->checkedId();
    stav_.PocetDokladu = pocetDokladu_->checkedId();
    QDialog::accept();
}
