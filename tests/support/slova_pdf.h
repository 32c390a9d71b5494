#pragma once
// The words of a PDF with their boxes, as pdftotext -bbox reads them, and the check that a
// prepared report's texts stay in their boxes: no word runs past the box of the text it stands
// in, none comes nearer a frame line than the cell's inner margin, no two words overlap.

#include "prikaz.h"

#include "report/pripravena.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <string>
#include <vector>

namespace testpodpora {

// One word; millimetres from its page's top left corner.
struct TSlovo {
    std::size_t Strana = 0;      // from 0
    double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    std::string Text;
};

inline QString BezEntit(QString s)
{
    s.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    s.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    s.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    s.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    s.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    return s.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

inline std::vector<TSlovo> SlovaPdf(const std::string &pdf)
{
    const QString html = QString::fromStdString(VystupPrikazu("pdftotext -bbox '" + pdf + "' -"));
    static const QRegularExpression slovo(QStringLiteral(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
        "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<TSlovo> out;
    std::size_t strana = 0;
    bool prvni = true;
    constexpr double mm = 25.4 / 72;
    for (auto it = slovo.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1).isEmpty()) {
            strana += prvni ? 0 : 1;
            prvni = false;
            continue;
        }
        out.push_back({strana, m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm,
                       m.captured(3).toDouble() * mm, m.captured(4).toDouble() * mm,
                       BezEntit(m.captured(5)).toStdString()});
    }
    return out;
}

// What is drawn wrong on the pages of the report written as the PDF file pdf; empty when
// every word stands inside its text box.
inline std::vector<std::string> PresahyTextu(const report::TPripravenaSestava &sestava,
                                             const std::string &pdf)
{
    constexpr double tolerance = 0.15;   // mm
    constexpr double odCary = 0.3;       // the least gap between a word and a frame line, mm
    std::vector<std::string> chyby;
    const std::vector<TSlovo> slova = SlovaPdf(pdf);
    auto popis = [](const TSlovo &s) {
        return "strana " + std::to_string(s.Strana + 1) + " \"" + s.Text + "\" ["
               + std::to_string(s.X0) + ", " + std::to_string(s.Y0) + " – "
               + std::to_string(s.X1) + ", " + std::to_string(s.Y1) + "]";
    };
    for (std::size_t i = 0; i < slova.size(); ++i) {
        const TSlovo &s = slova[i];
        for (std::size_t j = i + 1; j < slova.size() && slova[j].Strana == s.Strana; ++j) {
            const TSlovo &t = slova[j];
            if (std::min(s.X1, t.X1) - std::max(s.X0, t.X0) > tolerance
                && std::min(s.Y1, t.Y1) - std::max(s.Y0, t.Y0) > tolerance)
                chyby.push_back("slova se překrývají: " + popis(s) + " a " + popis(t));
        }
        if (s.Strana >= sestava.Strany.size()) {
            chyby.push_back("slovo mimo strany sestavy: " + popis(s));
            continue;
        }
        // The text box that holds the word's middle and the word whole; of those the word may
        // stand in, the nearest frame line must stay far enough.
        const double x = (s.X0 + s.X1) / 2;
        const double y = (s.Y0 + s.Y1) / 2;
        bool vPoli = false;
        std::string uCary;
        for (const report::TPrvek &p : sestava.Strany[s.Strana].Prvky) {
            if (p.Druh != report::TPrvek::TDruh::Text || p.Text.empty() || x < p.X
                || x > p.X + p.Sirka || y < p.Y || y > p.Y + p.Vyska)
                continue;
            if (s.X0 < p.X - tolerance || s.X1 > p.X + p.Sirka + tolerance)
                continue;
            vPoli = true;
            const report::TRamecek &r = p.Ramecek;
            const double mez = r.Tloustka / 2 + odCary;
            if ((r.Levy && s.X0 < p.X + mez) || (r.Pravy && s.X1 > p.X + p.Sirka - mez)
                || (r.Horni && s.Y0 < p.Y + mez) || (r.Dolni && s.Y1 > p.Y + p.Vyska - mez))
                uCary = "slovo se dotýká rámečku: " + popis(s);
            else
                uCary.clear();
            if (uCary.empty())
                break;
        }
        if (!vPoli)
            chyby.push_back("slovo přesahuje své pole: " + popis(s));
        else if (!uCary.empty())
            chyby.push_back(uCary);
    }
    return chyby;
}

} // namespace testpodpora
