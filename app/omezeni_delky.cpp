#include "omezeni_delky.h"

#include <QLineEdit>
#include <QVariant>

#include <algorithm>

namespace omezenidelky {

namespace {

const char *const VlastnostLimitu = "omezenidelky_limit";

int Limit(const QLineEdit &edit)
{
    const QVariant v = edit.property(VlastnostLimitu);
    return v.isValid() ? v.toInt() : edit.maxLength();
}

} // namespace

void NastavLimit(QLineEdit &edit, int limit)
{
    edit.setProperty(VlastnostLimitu, limit);
    edit.setMaxLength(limit);
    // A longer text that the user shortens keeps its new length as its limit, until it fits
    // the limit again and the limit holds as before.
    QObject::connect(&edit, &QLineEdit::textEdited, &edit, [&edit](const QString &text) {
        const int limit = Limit(edit);
        if (edit.maxLength() > limit)
            edit.setMaxLength(std::max(int(text.size()), limit));
    });
}

void VlozText(QLineEdit &edit, const QString &text)
{
    const int limit = Limit(edit);
    edit.setMaxLength(text.size() > limit ? int(text.size()) : limit);
    edit.setText(text);
}

} // namespace omezenidelky
