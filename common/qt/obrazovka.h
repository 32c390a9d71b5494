#pragma once
// Where a window may stand: the part of a screen that windows may use (without panels and
// task bars), a stored place and size fitted into it, and the frame of a fixed dialog.

#include <QRect>
#include <QSize>
#include <QtCore/qnamespace.h>

namespace obrazovka {

// A dialog of fixed size: a title bar with the system menu and the close box only.
inline constexpr Qt::WindowFlags PevnyDialog = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint
                                               | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                               | Qt::WindowCloseButtonHint;

// The available area of the screen that holds the point (a window's top left corner), or of
// the primary screen when no screen does.
QRect DostupnaPlocha(const QPoint &bod);

// A stored place and size fitted into the area: the size shrinks to the area (never below the
// window's minimum size), then the place moves so that the window lies inside the area; a
// window larger than the area stands at its left or top edge. Any stored numbers are safe.
QRect VlozDoPlochy(const QPoint &misto, const QSize &velikost, const QSize &minimum,
                   const QRect &plocha);

} // namespace obrazovka
