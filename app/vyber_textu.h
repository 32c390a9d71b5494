#pragma once
// Every edit and spin edit of a dialog selects its whole text when the dialog opens with the
// focus in it and whenever it gets the focus other than by the mouse (Tab, a shortcut, the
// program moving the focus to a field it complains about), so typing replaces the value.

class QWidget;

namespace vybertextu {

// Applies to the edits and spin edits that the dialog holds when this is called.
void VybiratCelyText(QWidget &dialog);

} // namespace vybertextu
