/*
 * Sets up an amount edit with two decimals and no negatives, written through the program's own
 * number format.
 */
#include "castka_edit.h"

#include "platform/format.h"
#include "common/qt/prevody.h"

TCastkaEdit::TCastkaEdit(QWidget *parent)
    : TCisloEdit(parent)
{
    setDecimals(2);
    setMinimum(0);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setGroupSeparatorShown(false);
}

QString TCastkaEdit::textFromValue(double value) const
{
    return funkce::Q(platform::FormatFloat("0.00", value));
}
