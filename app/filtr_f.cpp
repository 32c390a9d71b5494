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
#include <QLocale>
#include <QStyle>
#include <QTimer>

#include <string>
#include <vector>

namespace {

constexpr int DelkaHistorie = 20;
constexpr int PrvniRokDvoucifernych = 1941;   // two-digit years read as 1941 to 2040

// The locale's short date with day and month of two digits and a four-digit year.
QString FormatData()
{
    const QString kratky = QLocale().dateFormat(QLocale::ShortFormat);
    QString format;
    for (qsizetype i = 0; i < kratky.size();) {
        const QChar ch = kratky[i];
        qsizetype j = i;
        while (j < kratky.size() && kratky[j] == ch)
            ++j;
        if (ch == QLatin1Char('d') && j - i <= 2)
            format += QStringLiteral("dd");
        else if (ch == QLatin1Char('M') && j - i <= 2)
            format += QStringLiteral("MM");
        else if (ch == QLatin1Char('y'))
            format += QStringLiteral("yyyy");
        else
            format += kratky.mid(i, j - i);
        i = j;
    }
    return format;
}

} // namespace

Tfiltr::Tfiltr(const stav::TStav &stav, QWidget *parent)
    : QDialog(parent, formular::PevnyDialog),
      ui(std::make_unique<Ui::Tfiltr>()), stav_(stav)
{
    ui->setupUi(this);
    formular::PripravEdity(*this);
    // The typed expression is searched as typed: the history is not completed into it.
    ui->CBox_PoleVyraz->setCompleter(nullptr);

    const QString formatData = FormatData();
    ui->Date_od->setDisplayFormat(formatData);
    ui->Date_do->setDisplayFormat(formatData);
    ui->Date_od->NastavDvoucifernyRok(PrvniRokDvoucifernych);
    ui->Date_do->NastavDvoucifernyRok(PrvniRokDvoucifernych);

    ui->Tl_Mesic->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    ui->Tl_Filtr->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    ui->TL_UlozitXML->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui->Tl_Storno->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // "Zobrazit" keeps its hint without showing it.
    ui->Tl_Filtr->installEventFilter(this);

    pohyb_ = new QButtonGroup(this);
    pohyb_->addButton(ui->RB_PrijemIVydaj, int(filtr::TPohyb::PrijemIVydaj));
    pohyb_->addButton(ui->RB_PouzePrijem, int(filtr::TPohyb::PouzePrijem));
    pohyb_->addButton(ui->RB_PouzeVydaj, int(filtr::TPohyb::PouzeVydaj));

    formular::Prikaz(ui->Tl_Mesic, &QToolButton::clicked, this, [this] { Tl_MesicClick(); });
    formular::Prikaz(ui->Tl_Filtr, &QPushButton::clicked, this, [this] { Tl_FiltrClick(); });
    formular::Prikaz(ui->TL_UlozitXML, &QPushButton::clicked, this,
                     [this] { TL_UlozitXMLClick(); });
    connect(ui->Tl_Storno, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->ChBox_PouzitDatumy, &QCheckBox::toggled, this, &Tfiltr::ChBox_PouzitDatumyChange);
    connect(ui->ChBox_PouzitPole, &QCheckBox::toggled, this, &Tfiltr::ChBox_PouzitPoleChange);

    FormCreate();
}

Tfiltr::~Tfiltr() = default;

bool Tfiltr::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->Tl_Filtr && event->type() == QEvent::ToolTip)
        return true;
    return QDialog::eventFilter(watched, event);
}

void Tfiltr::FormCreate()
{
    VybranyMesic = 0;
    ui->ChBox_PouzitDatumy->setChecked(false);
    ChBox_PouzitDatumyChange();
    ui->ChBox_PouzitPole->setChecked(false);
    ChBox_PouzitPoleChange();
    ui->CBox_NazvyPoli->setCurrentIndex(1);
    ui->CBox_PoleVyraz->clear();
    ui->CBox_PoleVyraz->setEditText(QString());
    ui->RB_PrijemIVydaj->setChecked(true);
}

void Tfiltr::ChBox_PouzitDatumyChange()
{
    const bool zapnuto = ui->ChBox_PouzitDatumy->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{ui->La_DatumOd, ui->La_DatumDo,
                                                       ui->Date_od, ui->Date_do, ui->Tl_Mesic})
        w->setEnabled(zapnuto);
}

void Tfiltr::ChBox_PouzitPoleChange()
{
    const bool zapnuto = ui->ChBox_PouzitPole->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{ui->La_PoleNazev, ui->La_PoleVyraz,
                                                       ui->CBox_NazvyPoli, ui->CBox_PoleVyraz})
        w->setEnabled(zapnuto);
}

void Tfiltr::Tl_MesicClick()
{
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
    const QDate prvni(stav_.UcetniObdobi, VybranyMesic + 1, 1);
    ui->Date_od->setDate(prvni);
    ui->Date_do->setDate(prvni.addDays(prvni.daysInMonth() - 1));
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
    volby.PodleData = ui->ChBox_PouzitDatumy->isChecked();
    volby.Od = funkce::NaDatum(ui->Date_od->date());
    volby.Do = funkce::NaDatum(ui->Date_do->date());
    volby.PodlePole = ui->ChBox_PouzitPole->isChecked();
    volby.Pole = ui->CBox_NazvyPoli->currentIndex();
    volby.Vyraz = ui->CBox_PoleVyraz->currentText().toStdString();
    volby.Pohyb = static_cast<filtr::TPohyb>(pohyb_->checkedId());
    return volby;
}

void Tfiltr::SestavFiltr(filtr::TVystup vystup)
{
    if (ui->ChBox_PouzitDatumy->isChecked())
        for (TDatumEdit *datum : {ui->Date_od, ui->Date_do})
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
        ui->CBox_NazvyPoli->setFocus();
        return;
    case filtr::TChyba::NeniVyraz:
        funkce::Informace(QStringLiteral("Není zadaný výraz filtru."));
        ui->CBox_PoleVyraz->setFocus();
        return;
    case filtr::TChyba::Zadna:
        break;
    }

    if (volby.PodlePole) {
        std::vector<std::string> historie;
        for (int i = 0; i < ui->CBox_PoleVyraz->count(); ++i)
            historie.push_back(ui->CBox_PoleVyraz->itemText(i).toStdString());
        funkce::PridejDoHistorie(historie, std::string(funkce::Orizni(volby.Vyraz)), DelkaHistorie);
        ui->CBox_PoleVyraz->clear();
        for (const std::string &vyraz : historie)
            ui->CBox_PoleVyraz->addItem(QString::fromStdString(vyraz));
        ui->CBox_PoleVyraz->setCurrentIndex(0);
    }

    emit VystupZvolen(volby, vystup);
}
