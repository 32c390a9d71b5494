#include "vycetka_f.h"
#include "ui_vycetka_f.h"

#include "formular.h"
#include "omezeni_delky.h"

#include "common/qt/prevody.h"
#include "common/qt/zpravy.h"

#include <QAbstractSpinBox>
#include <QFocusEvent>
#include <QShowEvent>
#include <QTimer>

namespace {

const QString Pozor = QStringLiteral("Pozor");

QString Cislo(std::int64_t n) { return QString::number(n); }

} // namespace

Tvycetka::Tvycetka(const std::string &mena, std::int64_t prenos, const funkce::TDatum &datum,
                   QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::Tvycetka>()), prenos_(prenos)
{
    ui->setupUi(this);
    pocty_ = {ui->SE_5000, ui->SE_2000, ui->SE_1000, ui->SE_500, ui->SE_200, ui->SE_100,
              ui->SE_50,   ui->SE_20,   ui->SE_10,   ui->SE_5,   ui->SE_2,   ui->SE_1};
    castky_ = {ui->Ed_Castka_5000, ui->Ed_Castka_2000, ui->Ed_Castka_1000, ui->Ed_Castka_500,
               ui->Ed_Castka_200,  ui->Ed_Castka_100,  ui->Ed_Castka_50,   ui->Ed_Castka_20,
               ui->Ed_Castka_10,   ui->Ed_Castka_5,    ui->Ed_Castka_2,    ui->Ed_Castka_1};
    formular::PripravEdity(*this);
    omezenidelky::NastavLimit(*ui->Ed_BankaUcet, ui->Ed_BankaUcet->maxLength());

    ui->La_Mena->setText(QString::fromStdString(mena));
    ui->La_CastkaPrenos->setText(Cislo(prenos_));
    ui->Da_Datum->setDate(funkce::NaQDate(datum));

    for (QSpinBox *s : pocty_)
        connect(s, &QSpinBox::valueChanged, this, &Tvycetka::SE_5000Change);
    connect(ui->Tl_Reset, &QPushButton::clicked, this, &Tvycetka::Tl_ResetClick);
    formular::Prikaz(ui->Tl_Export, &QPushButton::clicked, this, [this] { Tl_ExportClick(); });
    connect(ui->Tl_Tisk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->Tl_Storno, &QPushButton::clicked, this, &QDialog::reject);
    SE_5000Change();
}

Tvycetka::~Tvycetka() = default;

void Tvycetka::NastavText(const std::string &text)
{
    omezenidelky::VlozText(*ui->Ed_BankaUcet, QString::fromStdString(text));
}

void Tvycetka::NastavPopiskuCastky(const QString &popiska)
{
    ui->La_PopiskaCastka->setText(popiska);
}

void Tvycetka::NastavPopiskuTextu(const QString &popiska)
{
    ui->La_BankovniUcet->setText(popiska);
}

vycetka::TVycetka Tvycetka::Vycetka() const
{
    vycetka::TVycetka v;
    for (int i = 0; i < vycetka::PocetRadku; ++i)
        v.Pocty[std::size_t(i)] = pocty_[std::size_t(i)]->value();
    v.Prenos = prenos_;
    return v;
}

std::string Tvycetka::Text() const
{
    return ui->Ed_BankaUcet->text().toStdString();
}

funkce::TDatum Tvycetka::Datum() const
{
    return funkce::NaDatum(ui->Da_Datum->date());
}

void Tvycetka::SE_5000Change()
{
    const vycetka::TVycetka v = Vycetka();
    for (int i = 0; i < vycetka::PocetRadku; ++i)
        castky_[std::size_t(i)]->setText(Cislo(v.Castka(i)));
    ui->La_Soucet->setText(Cislo(v.Soucet()));
    ui->La_Rozdil->setText(Cislo(v.Rozdil()));
    QPalette paleta = ui->La_Rozdil->palette();
    paleta.setColor(QPalette::WindowText, v.Rozdil() == 0 ? QColor(0, 128, 0) : QColor(255, 0, 0));
    ui->La_Rozdil->setPalette(paleta);
}

void Tvycetka::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void Tvycetka::FormShow()
{
    SE_5000Change();
}

void Tvycetka::Tl_ResetClick()
{
    for (QSpinBox *s : pocty_)
        s->setValue(0);
}

void Tvycetka::Tl_ExportClick()
{
    const vycetka::TVycetka v = Vycetka();
    if (v.Rozdil() != 0
        && funkce::Dotaz(Pozor,
                         QStringLiteral("Součet kolonek výčetky neodpovídá přenesené částce. "
                                        "Chcete přesto dokončit export?"),
                         1)
               != funkce::OdpovedAno)
        return;
    emit ExportPozadovan(v, ui->La_Mena->text().toStdString());
}

void Tvycetka::done(int vysledek)
{
    if (vysledek == QDialog::Accepted && !FormCloseQuery())
        return;
    QDialog::done(vysledek);
}

bool Tvycetka::FormCloseQuery()
{
    if (Vycetka().Rozdil() == 0)
        return true;
    return funkce::Dotaz(Pozor,
                         QStringLiteral("Součet kolonek výčetky neodpovídá přenesené částce. "
                                        "Chcete přesto nastavení potvrdit a pokračovat?"),
                         1)
           == funkce::OdpovedAno;
}
