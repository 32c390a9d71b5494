/*
 * Edits the organisation's data on a private copy of the state. The constructor fills eleven edits
 * from the copy and disables Ok last, because filling them fired textChanged. Any later edit
 * enables Ok, and accept writes all eleven texts back. keyPressEvent swallows Esc and Enter, so
 * neither key closes the dialog.
 */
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

Tnastav_sub::Tnastav_sub(const stav::TStav &stav, QWidget *parent)
    : QDialog(parent), ui_(std::make_unique<Ui::Tnastav_sub>()), stav_(stav)
{
    ui_->setupUi(this);
    formular::PripravEdity(*this);
    for (QLineEdit *e : {ui_->Ed_Nazev, ui_->Ed_Ulice, ui_->Ed_PSC, ui_->Ed_Mesto, ui_->Ed_ICO,
                         ui_->Ed_Tel, ui_->Ed_Email, ui_->Ed_WEB, ui_->Ed_PrikazceOperace,
                         ui_->Ed_SpravceRozpoctu, ui_->Ed_Pokladnik})
        connect(e, &QLineEdit::textChanged, this, &Tnastav_sub::Ed_NazevChange);
    connect(ui_->Tl_Ok, &QPushButton::clicked, this, &Tnastav_sub::accept);
    connect(ui_->Tl_Storno, &QPushButton::clicked, this, &Tnastav_sub::reject);

    ui_->Ed_Nazev->setText(Q(stav_.Nazev));
    ui_->Ed_Ulice->setText(Q(stav_.Ulice));
    ui_->Ed_PSC->setText(Q(stav_.PSC));
    ui_->Ed_Mesto->setText(Q(stav_.Mesto));
    ui_->Ed_ICO->setText(Q(stav_.ICO));
    ui_->Ed_Tel->setText(Q(stav_.Tel));
    ui_->Ed_Email->setText(Q(stav_.Email));
    ui_->Ed_WEB->setText(Q(stav_.WEB));
    ui_->Ed_PrikazceOperace->setText(Q(stav_.PrikazceOperace));
    ui_->Ed_SpravceRozpoctu->setText(Q(stav_.SpravceRozpoctu));
    ui_->Ed_Pokladnik->setText(Q(stav_.Pokladnik));
    ui_->Tl_Ok->setEnabled(false);
}

Tnastav_sub::~Tnastav_sub() = default;

void Tnastav_sub::Ed_NazevChange()
{
    ui_->Tl_Ok->setEnabled(true);
}

void Tnastav_sub::accept()
{
    // Each pair ties a state field to its edit, so the copy loop cannot mismatch them. A new field
    // needs a line here as well as in the constructor's filling and connections.
    const std::pair<std::string *, const QLineEdit *> pole[] = {
        {&stav_.Nazev, ui_->Ed_Nazev},
        {&stav_.Ulice, ui_->Ed_Ulice},
        {&stav_.PSC, ui_->Ed_PSC},
        {&stav_.Mesto, ui_->Ed_Mesto},
        {&stav_.ICO, ui_->Ed_ICO},
        {&stav_.Tel, ui_->Ed_Tel},
        {&stav_.Email, ui_->Ed_Email},
        {&stav_.WEB, ui_->Ed_WEB},
        {&stav_.PrikazceOperace, ui_->Ed_PrikazceOperace},
        {&stav_.SpravceRozpoctu, ui_->Ed_SpravceRozpoctu},
        {&stav_.Pokladnik, ui_->Ed_Pokladnik},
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
        // Accepting the event keeps it from QDialog, which would reject on Esc and press the
        // default button on Enter.
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
