#include "cislo_edit.h"

#include "common/funkce.h"
#include "platform/format.h"
#include "zpravy.h"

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
    return c->Hodnota < minimum() ? QValidator::Intermediate : QValidator::Acceptable;
}

void TCisloEdit::fixup(QString &text) const
{
    const auto c = Rozeber(text);
    if (c && !c->Cislice)
        text = textFromValue(minimum());
}

void TCisloEdit::OhlasOdmitnuti()
{
    funkce::Zprava(QStringLiteral("Zadaný text není číslo v rozsahu od %1 do %2. Pište číslice, "
                                  "mezi řády smějí být mezery, a nejvýše %3 desetinná místa za "
                                  "desetinnou čárkou nebo tečkou.")
                       .arg(Cislo(minimum()), Cislo(maximum()))
                       .arg(decimals()));
}
