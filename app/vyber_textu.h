#pragma once
// Every edit and spin edit of a dialog selects its whole text when the dialog opens and when it
// gets the focus by keyboard, so typing replaces the value.

class QWidget;

namespace vybertextu {

// Applies to the edits and spin edits that the dialog holds when this is called.
void VybiratCelyText(QWidget &dialog);

} // namespace vybertextu
