#include "nastav_sub_f.h"
#include "ui_nastav_sub_f.h"

#include "formular.h"

#include "common/qt/prevody.h"

#include <QKeyEvent>

#include <string>
#include <utility>

namespace {

using funkce::Q;

} // namespace

Tnastav_sub::Tnastav_sub(stav::TStav &stav, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::Tnastav_sub>()), stav_(stav)
{
    ui->setupUi(this);
    formular::PripravEdity(*this);
    for (QLineEdit *e : {ui->Ed_Nazev, ui->Ed_Ulice, ui->Ed_PSC, ui->Ed_Mesto, ui->Ed_ICO,
                         ui->Ed_Tel, ui->Ed_Email, ui->Ed_WEB, ui->Ed_PrikazceOperace,
                         ui->Ed_SpravceRozpoctu, ui->Ed_Pokladnik})
        connect(e, &QLineEdit::textChanged, this, &Tnastav_sub::Ed_NazevChange);
    connect(ui->Tl_Ok, &QPushButton::clicked, this, &Tnastav_sub::accept);
    connect(ui->Tl_Storno, &QPushButton::clicked, this, &Tnastav_sub::reject);

    ui->Ed_Nazev->setText(Q(stav_.Nazev));
    ui->Ed_Ulice->setText(Q(stav_.Ulice));
    ui->Ed_PSC->setText(Q(stav_.PSC));
    ui->Ed_Mesto->setText(Q(stav_.Mesto));
    ui->Ed_ICO->setText(Q(stav_.ICO));
    ui->Ed_Tel->setText(Q(stav_.Tel));
    ui->Ed_Email->setText(Q(stav_.Email));
    ui->Ed_WEB->setText(Q(stav_.WEB));
    ui->Ed_PrikazceOperace->setText(Q(stav_.PrikazceOperace));
    ui->Ed_SpravceRozpoctu->setText(Q(stav_.SpravceRozpoctu));
    ui->Ed_Pokladnik->setText(Q(stav_.Pokladnik));
    ui->Tl_Ok->setEnabled(false);
}

Tnastav_sub::~Tnastav_sub() = default;

void Tnastav_sub::Ed_NazevChange()
{
    ui->Tl_Ok->setEnabled(true);
}

void Tnastav_sub::accept()
{
    const std::pair<std::string *, const QLineEdit *> pole[] = {
        {&stav_.Nazev, ui->Ed_Nazev},
        {&stav_.Ulice, ui->Ed_Ulice},
        {&stav_.PSC, ui->Ed_PSC},
        {&stav_.Mesto, ui->Ed_Mesto},
        {&stav_.ICO, ui->Ed_ICO},
        {&stav_.Tel, ui->Ed_Tel},
        {&stav_.Email, ui->Ed_Email},
        {&stav_.WEB, ui->Ed_WEB},
        {&stav_.PrikazceOperace, ui->Ed_PrikazceOperace},
        {&stav_.SpravceRozpoctu, ui->Ed_SpravceRozpoctu},
        {&stav_.Pokladnik, ui->Ed_Pokladnik},
    };
    for (const auto &[hodnota, edit] : pole)
        *hodnota = edit->text().toStdString();
    QDialog::accept();
}

void Tnastav_sub::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
