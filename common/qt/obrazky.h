#pragma once
// Pictures of the program's commands, taken from the desktop's icon theme by their
// freedesktop names; a desktop without such a theme gets them from the Adwaita theme that the
// set-up installs. The program ships no picture files of its own.

#include <QIcon>

#include <cstdint>
#include <initializer_list>

namespace obrazky {

// Makes the Adwaita theme the fallback for pictures that the desktop's theme lacks. Called
// once by the application object, before any window is made.
void NastavNahradniTema();

// The picture of the first of the names that the themes hold, greyed and faded when disabled;
// a null picture when none does.
QIcon ZTematu(std::initializer_list<const char *> nazvy);

// The pictures of the two print modes, which the print commands show: the preview (mode 0)
// and the report designer (mode 3).
QIcon NahledTisku();
QIcon NavrhTisku();
// The picture of print mode RezimTisku: the designer's for 3, the preview's otherwise.
QIcon ObrazekRezimuTisku(std::int32_t rezimTisku);

} // namespace obrazky
