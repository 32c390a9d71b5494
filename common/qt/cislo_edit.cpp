#include "cislo_edit.h"

#include "common/funkce.h"
#include "platform/format.h"
#include "zpravy.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <array>
#include <charconv>
#include <cmath>
#include <string>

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

void TCisloEdit::UkazHodnotu(double hodnota)
{
    ulozenyText_.clear();
    setValue(hodnota);   // the nearest number the edit takes: where the arrow keys start
    QString text = TextJakJe(hodnota);
    int pozice = 0;
    if (validate(text, pozice) == QValidator::Acceptable)
        return;
    ulozenyText_ = text;
    lineEdit()->setText(text);
}

QString TCisloEdit::ZpravaORozsahu() const
{
    return QStringLiteral("Zadaný text není číslo v rozsahu od %1 do %2. Pište číslice, mezi řády "
                          "smějí být mezery, a nejvýše %3 desetinná místa za desetinnou čárkou "
                          "nebo tečkou.")
        .arg(Cislo(minimum()), Cislo(maximum()))
        .arg(decimals());
}

double TCisloEdit::valueFromText(const QString &text) const
{
    const auto c = Rozeber(text);
    return c ? c->Hodnota : 0;
}

QValidator::State TCisloEdit::validate(QString &text, int &) const
{
    if (!ulozenyText_.isEmpty() && text == ulozenyText_)
        return QValidator::Intermediate;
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

void TCisloEdit::showEvent(QShowEvent *event)
{
    // The spin box shows its value anew when it is shown.
    const bool ulozeny = UkazujeUlozenyText();
    QDoubleSpinBox::showEvent(event);
    if (ulozeny)
        lineEdit()->setText(ulozenyText_);
}

void TCisloEdit::focusOutEvent(QFocusEvent *event)
{
    if (!DrziText()) {
        QDoubleSpinBox::focusOutEvent(event);
        return;
    }
    // Leaving keeps the text: the spin box would put back its last number, which a click on
    // the dialog's Ok would then take. The dialog refuses the text when the user confirms; a
    // box raised here would stand in the way of the click on Storno that took the focus.
    QCoreApplication::sendEvent(lineEdit(), event);
    QWidget::focusOutEvent(event);
}

void TCisloEdit::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && DrziText()) {
        event->ignore();   // Enter goes on to the dialog, which refuses the text
        return;
    }
    QDoubleSpinBox::keyPressEvent(event);
}

bool TCisloEdit::NedopsanaSkupina() const
{
    const auto c = Rozeber(lineEdit()->text());
    return c && c->NedopsanaSkupina;
}

bool TCisloEdit::DrziText() const
{
    return UkazujeUlozenyText() || NedopsanaSkupina();
}

void TCisloEdit::OhlasOdmitnuti()
{
    funkce::Zprava(ZpravaORozsahu());
}

QString TCisloEdit::TextJakJe(double hodnota) const
{
    // The shortest digits that read back as the value itself, in fixed notation.
    std::array<char, 400> znaky{};
    const auto [konec, chyba] =
        std::to_chars(znaky.data(), znaky.data() + znaky.size(), hodnota, std::chars_format::fixed);
    if (!std::isfinite(hodnota) || chyba != std::errc{})
        return QString::number(hodnota);
    const std::string cislice(znaky.data(), konec);
    const auto tecka = cislice.find('.');
    const std::size_t desetin = std::size_t(decimals());
    if (tecka == std::string::npos || cislice.size() - tecka - 1 <= desetin)
        return textFromValue(hodnota);
    // The decimals that the edit shows, then the rest as they are.
    double zacatek = 0;
    std::from_chars(cislice.data(), cislice.data() + tecka + 1 + desetin, zacatek);
    return textFromValue(zacatek) + QString::fromStdString(cislice.substr(tecka + 1 + desetin));
}

bool TCisloEdit::UkazujeUlozenyText() const
{
    return !ulozenyText_.isEmpty() && lineEdit()->text() == ulozenyText_;
}
