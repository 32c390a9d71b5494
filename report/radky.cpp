#include "report/radky.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <optional>

namespace report {

namespace {

// The resolution at which the layout measures: that of the PDF files.
constexpr int c_dpi = 600;

// Appends the lines of one paragraph to radky until there are nejvic.
void ZalomOdstavec(const QString &odstavec, const TSirkaTextu &sirkaTextu, double sirka,
                   qsizetype nejvic, QStringList &radky)
{
    const qsizetype delka = odstavec.size();
    // Whether the text from zacatek to konec fits; blanks at its end may stand past the line.
    qsizetype zacatek = 0;
    auto vejde = [&](qsizetype konec) {
        return sirkaTextu(BezMezerNaKonci(odstavec.mid(zacatek, konec - zacatek))) <= sirka;
    };
    // The furthest end up to po of a line that fits, knowing that od fits: the length measured
    // doubles from what is known to fit, then halves back, so that no text measured is more
    // than twice as long as the line. jenCele: only whether po fits matters.
    auto nejdal = [&](qsizetype od, qsizetype po, bool jenCele) {
        qsizetype dobre = od;
        qsizetype spatne = po + 1;
        for (qsizetype delkaKroku = std::max<qsizetype>(od - zacatek, 1);; delkaKroku *= 2) {
            const qsizetype konec = std::min(po, zacatek + delkaKroku);
            if (konec <= dobre)
                continue;
            if (!vejde(konec)) {
                spatne = konec;
                break;
            }
            dobre = konec;
            if (konec == po)
                return po;
        }
        while (!jenCele && spatne - dobre > 1) {
            const qsizetype stred = dobre + (spatne - dobre) / 2;
            (vejde(stred) ? dobre : spatne) = stred;
        }
        return dobre;
    };
    // The places where a line may break, found once each from the start to the end.
    QTextBoundaryFinder zlomy(QTextBoundaryFinder::Line, odstavec);
    qsizetype dalsi = zlomy.toNextBoundary();
    std::optional<QTextBoundaryFinder> znaky;   // made only for a word wider than a line
    while (zacatek < delka && radky.size() < nejvic) {
        while (dalsi != -1 && dalsi <= zacatek)
            dalsi = zlomy.toNextBoundary();
        qsizetype konec = zacatek;   // the furthest place to break that fits
        for (; dalsi != -1; dalsi = zlomy.toNextBoundary()) {
            if (konec > zacatek) {
                if (nejdal(konec, dalsi, true) < dalsi)
                    break;
            } else if (const qsizetype vejdeSe = nejdal(zacatek, dalsi, false); vejdeSe < dalsi) {
                // The line's first word is wider than the line: it breaks after the last
                // character that fits, and a character wider than the line has a line to itself.
                // An entry's piece keeps its amount whole: it breaks after its "=" first.
                const qsizetype rovnitko =
                    vejdeSe > zacatek ? odstavec.lastIndexOf(QLatin1Char('='), vejdeSe - 1) : -1;
                if (rovnitko >= zacatek) {
                    konec = rovnitko + 1;
                    break;
                }
                if (!znaky)
                    znaky.emplace(QTextBoundaryFinder::Grapheme, odstavec);
                znaky->setPosition(vejdeSe);
                konec = znaky->isAtBoundary() ? vejdeSe : znaky->toPreviousBoundary();
                if (konec <= zacatek) {
                    znaky->setPosition(zacatek);
                    konec = znaky->toNextBoundary();
                }
                break;
            }
            konec = dalsi;
        }
        radky << odstavec.mid(zacatek, konec - zacatek);
        zacatek = konec;
    }
}

} // namespace

QStringList RadkyTextu(const QString &text, const TSirkaTextu &sirkaTextu, double sirka,
                       bool zalamovat, qsizetype nejvic)
{
    QStringList radky;
    for (const QString &odstavec : text.split(QLatin1Char('\n'))) {
        if (radky.size() >= nejvic)
            break;
        const qsizetype pred = radky.size();
        if (zalamovat)
            ZalomOdstavec(odstavec, sirkaTextu, sirka, nejvic, radky);
        if (radky.size() == pred)
            radky << odstavec;
    }
    return radky;
}

QString BezMezerNaKonci(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1].isSpace())
        --n;
    return s.left(n);
}

double SirkaTextu(const QFontMetricsF &fm, const QString &text)
{
    // No glyph is wider than ten line heights, so no piece sums to more than 2e7 device units,
    // well below the 2^31 / 64 where Qt's fixed point overflows.
    const qsizetype kus = std::max<qsizetype>(64, qsizetype(2e6 / std::max(1.0, fm.height())));
    if (text.size() <= kus)
        return fm.horizontalAdvance(text);
    double sirka = 0;
    for (qsizetype od = 0; od < text.size();) {
        qsizetype konec = std::min(text.size(), od + kus);
        if (konec < text.size() && text[konec].isLowSurrogate())
            --konec;
        sirka += fm.horizontalAdvance(text.mid(od, konec - od));
        od = konec;
    }
    return sirka;
}

QString ZkratText(const QFontMetricsF &fm, const QString &text, double sirka)
{
    if (SirkaTextu(fm, text) <= sirka)
        return text;
    const QString tecky(QChar(0x2026));
    auto vejde = [&](qsizetype delka) {
        return SirkaTextu(fm, BezMezerNaKonci(text.left(delka)) + tecky) <= sirka;
    };
    if (!vejde(0))
        return {};
    // The length that fits doubles, then halves back: no text measured is more than twice as
    // long as what fits.
    qsizetype dobre = 0;
    qsizetype spatne = text.size();
    for (qsizetype delka = 1; delka < text.size(); delka *= 2) {
        if (!vejde(delka)) {
            spatne = delka;
            break;
        }
        dobre = delka;
    }
    while (spatne - dobre > 1) {
        const qsizetype stred = dobre + (spatne - dobre) / 2;
        (vejde(stred) ? dobre : spatne) = stred;
    }
    QTextBoundaryFinder znaky(QTextBoundaryFinder::Grapheme, text.left(spatne));
    znaky.setPosition(dobre);
    if (!znaky.isAtBoundary())
        dobre = std::max<qsizetype>(0, znaky.toPreviousBoundary());
    return BezMezerNaKonci(text.left(dobre)) + tecky;
}

QFont PismoPrvku(const TPismo &pismo)
{
    QFont f(QString::fromStdString(pismo.Rodina));
    f.setPointSizeF(pismo.Velikost);
    f.setBold(pismo.Tucne);
    f.setItalic(pismo.Kurziva);
    return f;
}

QRectF VnitrekPole(const TPrvek &p, const QRectF &obdelnik, double k)
{
    const TRamecek &r = p.Ramecek;
    const double okraj = 0.5 * k;
    const double odCary = (r.Tloustka / 2 + 0.5) * k;
    return obdelnik.adjusted(r.Levy ? okraj + odCary : okraj, r.Horni ? odCary : 0,
                             -(r.Pravy ? okraj + odCary : okraj), r.Dolni ? -odCary : 0);
}

qsizetype RadkuVPoli(double vyska, const QFontMetricsF &fm, double k)
{
    // The template keeps sizes within metres and fonts from 1 point: a count far below the
    // bound, which only keeps the conversion defined.
    const double radku = std::floor((vyska + 0.01 * k) / fm.lineSpacing());
    return qsizetype(std::clamp(radku, 0.0, 1e9));
}

void ZkratRadky(QStringList &radky, qsizetype nejvic, const QFontMetricsF &fm, double sirka)
{
    if (radky.size() <= nejvic)
        return;
    const QString zbytek = radky.mid(nejvic - 1).join(QLatin1Char(' '));
    radky.resize(nejvic);
    radky.back() = ZkratText(fm, BezMezerNaKonci(zbytek) + QChar(0x2026), sirka);
}

TMeridloTextu::TMeridloTextu() : zarizeni_(1, 1, QImage::Format_RGB32)
{
    zarizeni_.setDotsPerMeterX(int(c_dpi / 0.0254 + 0.5));
    zarizeni_.setDotsPerMeterY(int(c_dpi / 0.0254 + 0.5));
}

double TMeridloTextu::Natahni(TPrvek &p, double nejvys)
{
    if (pismo_ != p.Pismo) {
        fm_.emplace(PismoPrvku(p.Pismo), &zarizeni_);
        pismo_ = p.Pismo;
    }
    const double k = c_dpi / 25.4;
    const QRectF misto = VnitrekPole(p, QRectF(0, 0, p.Sirka * k, p.Vyska * k), k);
    const QString text = BezMezerNaKonci(QString::fromStdString(p.Text));
    const qsizetype vejde = RadkuVPoli(misto.height(), *fm_, k);
    if (vejde > 0 && !text.contains(QLatin1Char('\n'))
        && SirkaTextu(*fm_, text) <= misto.width())
        return 0;
    // The lines the box holds once grown by whole lines within nejvys.
    const qsizetype nejvic = vejde + RadkuVPoli(std::max(0.0, nejvys) * k, *fm_, k);
    // A box lower than one line with no room to grow keeps its one line.
    const qsizetype radku = std::max<qsizetype>(1, nejvic);
    QStringList radky = RadkyTextu(
        text, [&](const QString &s) { return SirkaTextu(*fm_, s); }, misto.width(), true,
        radku + 1);
    ZkratRadky(radky, radku, *fm_, misto.width());
    for (QString &r : radky)
        r = BezMezerNaKonci(r);
    p.Text = radky.join(QLatin1Char('\n')).toStdString();
    if (radky.size() <= vejde || radky.size() > nejvic)
        return 0;
    return double(radky.size() - vejde) * fm_->lineSpacing() / k;
}

} // namespace report
