/*
 * Builds the cash-count sheet from a currency, a transferred amount and a date. Each face value's
 * count spin box is paired with the edit that shows its amount. Any count change recomputes,
 * through vycetka::TVycetka, the row amounts, the total and the difference, and colours the
 * difference green at zero and red otherwise. Export emits the count to the caller, after a
 * question when the difference is not zero. Acceptance passes through done, which refuses a date
 * that does not exist and asks about a difference.
 */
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
    : QDialog(parent), ui_(std::make_unique<Ui::Tvycetka>()), prenos_(prenos)
{
    ui_->setupUi(this);
    // Both arrays run in the same order, SE_5000 down to SE_1, because index i pairs the spin box
    // read as Pocty[i] with the edit that shows Castka(i).
    pocty_ = {ui_->SE_5000, ui_->SE_2000, ui_->SE_1000, ui_->SE_500, ui_->SE_200, ui_->SE_100,
              ui_->SE_50,   ui_->SE_20,   ui_->SE_10,   ui_->SE_5,   ui_->SE_2,   ui_->SE_1};
    castky_ = {ui_->Ed_Castka_5000, ui_->Ed_Castka_2000, ui_->Ed_Castka_1000, ui_->Ed_Castka_500,
               ui_->Ed_Castka_200,  ui_->Ed_Castka_100,  ui_->Ed_Castka_50,   ui_->Ed_Castka_20,
               ui_->Ed_Castka_10,   ui_->Ed_Castka_5,    ui_->Ed_Castka_2,    ui_->Ed_Castka_1};
    formular::PripravEdity(*this);
    omezenidelky::NastavLimit(*ui_->Ed_BankaUcet, ui_->Ed_BankaUcet->maxLength());

    ui_->La_Mena->setText(funkce::Q(mena));
    ui_->La_CastkaPrenos->setText(Cislo(prenos_));
    ui_->Da_Datum->setDate(funkce::NaQDate(datum));

    for (QSpinBox *s : pocty_)
        connect(s, &QSpinBox::valueChanged, this, &Tvycetka::SE_5000Change);
    connect(ui_->Tl_Reset, &QPushButton::clicked, this, &Tvycetka::Tl_ResetClick);
    formular::Prikaz(ui_->Tl_Export, &QPushButton::clicked, this, [this] { Tl_ExportClick(); });
    connect(ui_->Tl_Tisk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->Tl_Storno, &QPushButton::clicked, this, &QDialog::reject);
    // Fills the amounts, the total and the difference before the user changes any count.
    SE_5000Change();
}

Tvycetka::~Tvycetka() = default;

void Tvycetka::NastavText(const std::string &text)
{
    omezenidelky::VlozText(*ui_->Ed_BankaUcet, funkce::Q(text));
}

void Tvycetka::NastavPopiskuCastky(const QString &popiska)
{
    ui_->La_PopiskaCastka->setText(popiska);
}

void Tvycetka::NastavPopiskuTextu(const QString &popiska)
{
    ui_->La_BankovniUcet->setText(popiska);
}

vycetka::TVycetka Tvycetka::Vycetka() const
{
    vycetka::TVycetka v;
    for (int i = 0; i < vycetka::PocetRadku; ++i)
        v.Pocty[std::size_t(i)] = pocty_[std::size_t(i)]->value();
    // The transferred amount travels with the counts, so Rozdil can compare the total against it.
    v.Prenos = prenos_;
    return v;
}

std::string Tvycetka::Text() const
{
    return ui_->Ed_BankaUcet->text().toStdString();
}

funkce::TDatum Tvycetka::Datum() const
{
    return funkce::NaDatum(ui_->Da_Datum->date());
}

void Tvycetka::SE_5000Change()
{
    const vycetka::TVycetka v = Vycetka();
    for (int i = 0; i < vycetka::PocetRadku; ++i)
        castky_[std::size_t(i)]->setText(Cislo(v.Castka(i)));
    ui_->La_Soucet->setText(Cislo(v.Soucet()));
    ui_->La_Rozdil->setText(Cislo(v.Rozdil()));
    QPalette paleta = ui_->La_Rozdil->palette();
    // Green only for a difference of exactly zero; any other value, above or below, is red.
    paleta.setColor(QPalette::WindowText, v.Rozdil() == 0 ? QColor(0, 128, 0) : QColor(255, 0, 0));
    ui_->La_Rozdil->setPalette(paleta);
}

void Tvycetka::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Window-system show events do not recompute; only a show that the program requests does.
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
    // A zero difference exports without asking; otherwise the export goes ahead only on a "yes"
    // answer.
    if (v.Rozdil() != 0
        && funkce::Dotaz(Pozor,
                         QStringLiteral("Součet kolonek výčetky neodpovídá přenesené částce. "
                                        "Chcete přesto dokončit export?"),
                         1)
               != funkce::OdpovedAno)
        return;
    emit ExportPozadovan(v, ui_->La_Mena->text().toStdString());
}

void Tvycetka::done(int vysledek)
{
    // Only acceptance is checked, so Storno and other rejections close without questions.
    if (vysledek == QDialog::Accepted && !FormCloseQuery())
        return;
    QDialog::done(vysledek);
}

bool Tvycetka::FormCloseQuery()
{
    // The date is checked first and gets the focus; the question about a difference comes only
    // after an existing date.
    if (!ui_->Da_Datum->DatumExistuje()) {
        funkce::Informace(QStringLiteral("Zadané datum neexistuje!"));
        ui_->Da_Datum->setFocus();
        return false;
    }
    if (Vycetka().Rozdil() == 0)
        return true;
    return funkce::Dotaz(Pozor,
                         QStringLiteral("Součet kolonek výčetky neodpovídá přenesené částce. "
                                        "Chcete přesto nastavení potvrdit a pokračovat?"),
                         1)
           == funkce::OdpovedAno;
}
