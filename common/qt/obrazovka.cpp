#include "obrazovka.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace obrazovka {

namespace {

// The start of a span of the given length inside [od, od + delka); the start itself when the
// span does not fit.
int VlozUsek(int zacatek, int delka, int od, int delkaPlochy)
{
    const int nejdal = od + std::max(delkaPlochy - delka, 0);
    return std::clamp(zacatek, od, nejdal);
}

} // namespace

QRect DostupnaPlocha(const QPoint &bod)
{
    QScreen *obrazovka = QGuiApplication::screenAt(bod);
    if (!obrazovka)
        obrazovka = QGuiApplication::primaryScreen();
    return obrazovka ? obrazovka->availableGeometry() : QRect();
}

QRect VlozDoPlochy(const QPoint &misto, const QSize &velikost, const QSize &minimum,
                   const QRect &plocha)
{
    const int sirka = std::max(std::min(velikost.width(), plocha.width()), minimum.width());
    const int vyska = std::max(std::min(velikost.height(), plocha.height()), minimum.height());
    return {VlozUsek(misto.x(), sirka, plocha.x(), plocha.width()),
            VlozUsek(misto.y(), vyska, plocha.y(), plocha.height()), sirka, vyska};
}

} // namespace obrazovka
