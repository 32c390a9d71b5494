#pragma once
// Message boxes and the text window. Each routine shows its window modally through the
// hook of rozhrani.h and returns when the user closed it. An empty caption gives the
// application title.

#include <QString>

#include <cstdint>

namespace funkce {

// Answers of Dotaz.
inline constexpr std::uint8_t OdpovedAno = 6;
inline constexpr std::uint8_t OdpovedNe = 7;
inline constexpr std::uint8_t OdpovedStorno = 2;
inline constexpr std::uint8_t OdpovedZadna = 0;  // no box was shown

// Plain box: no icon, OK, the application title.
void Zprava(const QString &text);
// Information box with the application title.
void Informace(const QString &text);
// Information box with the caption.
void InformaceTitulek(const QString &caption, const QString &text);
// Warning box with the caption.
void Upozorneni(const QString &caption, const QString &text);

// Question of kind 1 (Yes/No), 2 (Yes/No, warning), 3 (Yes/No/Cancel) or
// 4 (Yes/No/Cancel, warning), No being the default button. Returns 6 Yes, 7 No, 2 Cancel
// (also Esc and the close button of kinds 3 and 4); any other kind shows nothing and gives 0.
std::uint8_t Dotaz(const QString &caption, const QString &text, std::uint8_t kind);

// Modal text window of the given size, centred on the main window, without buttons.
// Scroll kinds: 0 both always, 1 horizontal always, 2 none, 3 vertical always,
// 4 both as needed, 5 horizontal as needed, 6 vertical as needed, other none.
void ZobrazTextRozsirene(const QString &caption, const QString &text, int width, int height,
                         bool wordWrap, std::uint8_t scrollKind, bool monospace, bool readOnly);

} // namespace funkce
