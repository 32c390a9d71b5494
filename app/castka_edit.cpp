#include "castka_edit.h"

#include "platform/format.h"

#include <QRegularExpression>

namespace {

QString Oddelovac()
{
    return QString::fromStdString(platform::FormatSettings().DecimalSeparator);
}

} // namespace

TCastkaEdit::TCastkaEdit(QWidget *parent)
    : QDoubleSpinBox(parent)
{
    setDecimals(2);
    setMinimum(0);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setGroupSeparatorShown(false);
}

QString TCastkaEdit::textFromValue(double value) const
{
    return QString::fromStdString(platform::FormatFloat("0.00", value));
}

double TCastkaEdit::valueFromText(const QString &text) const
{
    QString t = text.trimmed();
    t.replace(Oddelovac(), QStringLiteral("."));
    return t.toDouble();
}

QValidator::State TCastkaEdit::validate(QString &text, int &) const
{
    const QString t = text.trimmed();
    const QRegularExpression tvar(QStringLiteral("^\\d*(%1\\d{0,%2})?$")
                                      .arg(QRegularExpression::escape(Oddelovac()))
                                      .arg(decimals()));
    if (!tvar.match(t).hasMatch())
        return QValidator::Invalid;
    if (t.isEmpty() || t == Oddelovac())
        return QValidator::Intermediate;
    const double hodnota = valueFromText(t);
    if (hodnota > maximum())
        return QValidator::Invalid;
    return hodnota < minimum() ? QValidator::Intermediate : QValidator::Acceptable;
}

void TCastkaEdit::fixup(QString &text) const
{
    if (text.trimmed().isEmpty() || text.trimmed() == Oddelovac())
        text = textFromValue(minimum());
}
