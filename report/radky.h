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
// grow wider than sirka, where a line may break (after a blank, after "|"); a word alone wider
// than the line breaks after its last "=" that fits (an entry's piece keeps its amount whole),
// inside the word only where the line holds no "=". At most nejvic lines are made; the text after them
// is not looked at. No text measured is much longer than what fits on a line, so the work grows
// with the text's length, however long its words.
QStringList RadkyTextu(const QString &text, const TSirkaTextu &sirkaTextu, double sirka,
                       bool zalamovat,
                       qsizetype nejvic = std::numeric_limits<qsizetype>::max());

QString BezMezerNaKonci(const QString &s);

// The width of a text at fm, in device units. Qt sums a text's advances in 32-bit fixed point,
// which overflows for a text some hundred metres wide; a long text is therefore measured in
// pieces short enough for any font size and the widths added up.
double SirkaTextu(const QFontMetricsF &fm, const QString &text);

// The text as it is when it is no wider than sirka, otherwise its longest beginning that fits
// with "…" after it (empty when not even "…" fits). Measured as SirkaTextu does.
QString ZkratText(const QFontMetricsF &fm, const QString &text, double sirka);

// The font of a text object.
QFont PismoPrvku(const TPismo &pismo);

// Where a text box's lines go: half a millimetre in from the box's left and right edge; on a
// side with a frame line, another half millimetre beyond the line's half width (at the top and
// bottom too), so that neither letters nor accents touch the frame. k: device units a millimetre.
QRectF VnitrekPole(const TPrvek &p, const QRectF &obdelnik, double k);

// How many whole lines of the font fit a box's inside of the given height; none when the box
// is lower than a line.
qsizetype RadkuVPoli(double vyska, const QFontMetricsF &fm, double k);

// Keeps the first nejvic lines, the last of them ending with "…" followed by as much of the
// rest as fits the width.
void ZkratRadky(QStringList &radky, qsizetype nejvic, const QFontMetricsF &fm, double sirka);

// Measures the texts of boxes that stretch, at the resolution of the PDF files.
class TMeridloTextu {
public:
    TMeridloTextu();

    // Wraps the text of the stretching box p at its font and writes its lines into p.Text, one a
    // line; returns by how many millimetres the box must grow to hold them: whole lines beyond
    // those its height holds, no more than nejvys. A text that needs more is shortened there and
    // ends with "…".
    double Natahni(TPrvek &p, double nejvys);

private:
    QImage zarizeni_;                 // only its resolution is used
    std::optional<TPismo> pismo_;     // the font fm_ measures
    std::optional<QFontMetricsF> fm_;
};

} // namespace report
