#include "cislo_edit.h"

#include "common/funkce.h"
#include "platform/format.h"
#include "zpravy.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

std::optional<funkce::TPsanaCastka> Rozeber(const QString &text)
{
    return funkce::RozeberCastku(text.toStdString());
}

QString Cislo(double x)
{
    return QString::fromStdString(platform::FormatFloat("0.##", x));
}

} // namespace

TCisloEdit::TCisloEdit(QWidget *parent)
    : QDoubleSpinBox(parent)
{
    connect(lineEdit(), &QLineEdit::inputRejected, this, &TCisloEdit::OhlasOdmitnuti);
}

double TCisloEdit::valueFromText(const QString &text) const
{
    const auto c = Rozeber(text);
    return c ? c->Hodnota : 0;
}

QValidator::State TCisloEdit::validate(QString &text, int &) const
{
    const auto c = Rozeber(text);
    if (!c || c->Desetin > decimals() || (c->Zaporna && minimum() >= 0))
        return QValidator::Invalid;
    if (!c->Cislice)
        return QValidator::Intermediate;
    if (c->Hodnota > maximum())
        return QValidator::Invalid;
    if (c->NedopsanaSkupina)
        return QValidator::Intermediate;
    return c->Hodnota < minimum() ? QValidator::Intermediate : QValidator::Acceptable;
}

void TCisloEdit::fixup(QString &text) const
{
    const auto c = Rozeber(text);
    if (c && !c->Cislice)
        text = textFromValue(minimum());
}

void TCisloEdit::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && NedopsanaSkupina()) {
        OhlasOdmitnuti();
        event->accept();   // the dialog does not close on a number not taken
        return;
    }
    QDoubleSpinBox::keyPressEvent(event);
}

void TCisloEdit::focusOutEvent(QFocusEvent *event)
{
    const bool odmitnout = NedopsanaSkupina() && event->reason() != Qt::ActiveWindowFocusReason
                           && event->reason() != Qt::PopupFocusReason;
    // The last number comes back first, so that the message's own window meets a number.
    QDoubleSpinBox::focusOutEvent(event);
    if (odmitnout)
        OhlasOdmitnuti();
}

bool TCisloEdit::NedopsanaSkupina() const
{
    const auto c = Rozeber(lineEdit()->text());
    return c && c->NedopsanaSkupina;
}

void TCisloEdit::OhlasOdmitnuti()
{
    funkce::Zprava(QStringLiteral("Zadaný text není číslo v rozsahu od %1 do %2. Pište číslice, "
                                  "mezi řády smějí být mezery, a nejvýše %3 desetinná místa za "
                                  "desetinnou čárkou nebo tečkou.")
                       .arg(Cislo(minimum()), Cislo(maximum()))
                       .arg(decimals()));
}
