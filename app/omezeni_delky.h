#pragma once
// Edits whose length limit binds only the user's typing: text that the program puts into them
// (a picked code-list item, a built accounting entry, a stored value) is never cut.

#include <QString>

class QLineEdit;

namespace omezenidelky {

// The user can type at most Limit characters into the edit.
void NastavLimit(QLineEdit &edit, int limit);

// Puts the text into the edit whole, also when it is longer than the limit; the user can then
// shorten it but not lengthen it, until it fits the limit again.
void VlozText(QLineEdit &edit, const QString &text);

} // namespace omezenidelky
