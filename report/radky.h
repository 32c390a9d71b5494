#pragma once
// The lines of a text box: wrapping its text, and for a box that stretches, the lines it needs
// and how much taller it grows. The layout and the drawing share them.

#include "report/pripravena.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>
#include <optional>

namespace report {

// The width of a text at some font.
using TSirkaTextu = std::function<double(const QString &)>;

// The lines of a text: one for each line of the text; with wrapping, a line ends where it would
// grow wider than sirka, where a line may break (after a blank, after "|"), inside a word only
// when the word alone is wider than the line. At most nejvic lines are made; the text after them
// is not looked at. No text measured is much longer than what fits on a line, so the work grows
// with the text's length, however long its words.
QStringList RadkyTextu(const QString &text, const TSirkaTextu &sirkaTextu, double sirka,
                       bool zalamovat,
                       qsizetype nejvic = std::numeric_limits<qsizetype>::max());

QString BezMezerNaKonci(const QString &s);

// The font of a text object.
QFont PismoPrvku(const TPismo &pismo);

// Where a text box's lines go: half a millimetre in from the box's left and right edge; on a
// side with a frame line, another half millimetre beyond the line's half width (at the top and
// bottom too), so that neither letters nor accents touch the frame. k: device units a millimetre.
QRectF VnitrekPole(const TPrvek &p, const QRectF &obdelnik, double k);

// How many lines of the font fit a box's inside of the given height (at least one).
int RadkuVPoli(double vyska, const QFontMetricsF &fm, double k);

// Keeps the first nejvic lines, the last of them ending with "…" followed by as much of the
// rest as fits the width.
void ZkratRadky(QStringList &radky, qsizetype nejvic, const QFontMetricsF &fm, double sirka);

// Measures the texts of boxes that stretch, at the resolution of the PDF files.
class TMeridloTextu {
public:
    TMeridloTextu();

    // Wraps the text of the stretching box p at its font and writes its lines into p.Text, one a
    // line; returns by how many millimetres the box must grow to hold them, no more than nejvys.
    // A text that needs more is shortened there and ends with "…".
    double Natahni(TPrvek &p, double nejvys);

private:
    QImage zarizeni_;                 // only its resolution is used
    std::optional<TPismo> pismo_;     // the font fm_ measures
    std::optional<QFontMetricsF> fm_;
};

} // namespace report
