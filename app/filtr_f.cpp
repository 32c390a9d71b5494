/*
 * Gathers filter options: a date range, optionally filled from a month of the accounting period,
 * one field and an expression to search in it, and the kind of movement. Each of the two output
 * buttons checks the dates, builds the options, has filtr::Over check them, stores the expression
 * in the combo box history and emits VystupZvolen with the chosen output. The dialog does not
 * close when it emits, so the same options can be sent again to the other output.
 */
#include "filtr_f.h"
#include "ui_filtr_f.h"

#include "formular.h"

#include "aplikace.h"

#include "common/funkce.h"
#include "common/qt/dialogy.h"
#include "common/qt/prevody.h"
#include "common/qt/zpravy.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>

#include <string>
#include <vector>

namespace {

// The history length handed to PridejDoHistorie for the expression combo box.
constexpr int DelkaHistorie = 20;
} // namespace

Tfiltr::Tfiltr(const stav::TStav &stav, QWidget *parent)
    : QDialog(parent, formular::PevnyDialog),
      ui_(std::make_unique<Ui::Tfiltr>()), stav_(stav)
{
    ui_->setupUi(this);
    formular::PripravEdity(*this);
    // The typed expression is searched as typed: the history is not completed into it.
    ui_->CBox_PoleVyraz->setCompleter(nullptr);

    ui_->Tl_Mesic->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    ui_->Tl_Filtr->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    ui_->TL_UlozitXML->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui_->Tl_Storno->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // "Zobrazit" keeps its hint without showing it.
    ui_->Tl_Filtr->installEventFilter(this);

    pohyb_ = new QButtonGroup(this);
    // Each radio button's id is its TPohyb value, so Volby can cast checkedId() straight back to
    // the enum; the ids and the enum must stay in step.
    pohyb_->addButton(ui_->RB_PrijemIVydaj, int(filtr::TPohyb::PrijemIVydaj));
    pohyb_->addButton(ui_->RB_PouzePrijem, int(filtr::TPohyb::PouzePrijem));
    pohyb_->addButton(ui_->RB_PouzeVydaj, int(filtr::TPohyb::PouzeVydaj));

    formular::Prikaz(ui_->Tl_Mesic, &QToolButton::clicked, this, [this] { Tl_MesicClick(); });
    formular::Prikaz(ui_->Tl_Filtr, &QPushButton::clicked, this, [this] { Tl_FiltrClick(); });
    formular::Prikaz(ui_->TL_UlozitXML, &QPushButton::clicked, this,
                     [this] { TL_UlozitXMLClick(); });
    connect(ui_->Tl_Storno, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->ChBox_PouzitDatumy, &QCheckBox::toggled, this, &Tfiltr::ChBox_PouzitDatumyChange);
    connect(ui_->ChBox_PouzitPole, &QCheckBox::toggled, this, &Tfiltr::ChBox_PouzitPoleChange);

    FormCreate();
}

Tfiltr::~Tfiltr() = default;

bool Tfiltr::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui_->Tl_Filtr && event->type() == QEvent::ToolTip)
        return true;
    return QDialog::eventFilter(watched, event);
}

void Tfiltr::FormCreate()
{
    // The month picker starts at its first month.
    VybranyMesic = 0;
    ui_->ChBox_PouzitDatumy->setChecked(false);
    // The handler is called directly because setChecked(false) on a box that is already unchecked
    // emits no toggled signal, and the dependent widgets would otherwise keep the enabled state
    // they have in the form.
    ChBox_PouzitDatumyChange();
    ui_->ChBox_PouzitPole->setChecked(false);
    ChBox_PouzitPoleChange();
    ui_->CBox_NazvyPoli->setCurrentIndex(1);
    ui_->CBox_PoleVyraz->clear();
    ui_->CBox_PoleVyraz->setEditText(QString());
    ui_->RB_PrijemIVydaj->setChecked(true);
}

void Tfiltr::ChBox_PouzitDatumyChange()
{
    const bool zapnuto = ui_->ChBox_PouzitDatumy->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{ui_->La_DatumOd, ui_->La_DatumDo,
                                                       ui_->Date_od, ui_->Date_do, ui_->Tl_Mesic})
        w->setEnabled(zapnuto);
}

void Tfiltr::ChBox_PouzitPoleChange()
{
    const bool zapnuto = ui_->ChBox_PouzitPole->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{ui_->La_PoleNazev, ui_->La_PoleVyraz,
                                                       ui_->CBox_NazvyPoli, ui_->CBox_PoleVyraz})
        w->setEnabled(zapnuto);
}

void Tfiltr::Tl_MesicClick()
{
    // Every month name carries the year of the accounting period, so the range never leaves that
    // year.
    const QString rok = QString::number(stav_.UcetniObdobi);
    QStringList mesice;
    for (const char *m : {"Leden ", "Únor ", "Březen ", "Duben ", "Květen ", "Červen ",
                          "Červenec ", "Srpen ", "Září ", "Říjen ", "Listopad ", "Prosinec "})
        mesice << QString::fromUtf8(m) + rok;
    if (!dialogy::VyberPolozku(mesice, VybranyMesic, QStringLiteral("Výběr období podle měsíce"),
                               QStringLiteral("Vyberte měsíc")))
        return;
    if (VybranyMesic < 0)
        return;   // confirmed without a month
    // For VybranyMesic 3 (Duben) the range starts on day 1 of month 4; daysInMonth gives 30, and
    // addDays(29) ends it on the 30th.
    const QDate prvni(stav_.UcetniObdobi, VybranyMesic + 1, 1);
    ui_->Date_od->setDate(prvni);
    ui_->Date_do->setDate(prvni.addDays(prvni.daysInMonth() - 1));
}

void Tfiltr::Tl_FiltrClick()
{
    SestavFiltr(filtr::TVystup::VypisHTML);
}

void Tfiltr::TL_UlozitXMLClick()
{
    SestavFiltr(filtr::TVystup::ExportXML);
}

filtr::TVolby Tfiltr::Volby() const
{
    filtr::TVolby volby;
    volby.PodleData = ui_->ChBox_PouzitDatumy->isChecked();
    // Both dates and the field options are read even when their boxes are unchecked; the PodleData
    // and PodlePole flags decide whether they are used.
    volby.Od = funkce::NaDatum(ui_->Date_od->date());
    volby.Do = funkce::NaDatum(ui_->Date_do->date());
    volby.PodlePole = ui_->ChBox_PouzitPole->isChecked();
    volby.Pole = ui_->CBox_NazvyPoli->currentIndex();
    volby.Vyraz = ui_->CBox_PoleVyraz->currentText().toStdString();
    volby.Pohyb = static_cast<filtr::TPohyb>(pohyb_->checkedId());
    return volby;
}

void Tfiltr::SestavFiltr(filtr::TVystup vystup)
{
    // Runs before Volby because date() keeps the last date taken while the text may hold none;
    // DatumExistuje also writes short dates in full.
    if (ui_->ChBox_PouzitDatumy->isChecked())
        for (TDatumEdit *datum : {ui_->Date_od, ui_->Date_do})
            if (!datum->DatumExistuje()) {
                funkce::Informace(QStringLiteral("Zadané datum neexistuje!"));
                datum->setFocus();
                return;
            }

    const filtr::TVolby volby = Volby();

    switch (filtr::Over(volby)) {
    case filtr::TChyba::KonecPredZacatkem:
        funkce::Informace(QStringLiteral("Počáteční datum nemůže být vyšší než koncové datum."));
        return;
    case filtr::TChyba::NeniPole:
        funkce::Informace(QStringLiteral("Není vybrané pole."));
        ui_->CBox_NazvyPoli->setFocus();
        return;
    case filtr::TChyba::NeniVyraz:
        funkce::Informace(QStringLiteral("Není zadaný výraz filtru."));
        ui_->CBox_PoleVyraz->setFocus();
        return;
    case filtr::TChyba::Zadna:
        break;
    }

    if (volby.PodlePole) {
        // The combo's items are copied, the trimmed expression is added with the length cap, and
        // the combo is rebuilt from the result.
        std::vector<std::string> historie;
        for (int i = 0; i < ui_->CBox_PoleVyraz->count(); ++i)
            historie.push_back(ui_->CBox_PoleVyraz->itemText(i).toStdString());
        funkce::PridejDoHistorie(historie, std::string(funkce::Orizni(volby.Vyraz)), DelkaHistorie);
        ui_->CBox_PoleVyraz->clear();
        for (const std::string &vyraz : historie)
            ui_->CBox_PoleVyraz->addItem(funkce::Q(vyraz));
        ui_->CBox_PoleVyraz->setCurrentIndex(0);
    }

    // The receiver gets the options and the output type; the dialog itself stays open.
    emit VystupZvolen(volby, vystup);
}
