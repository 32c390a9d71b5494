#include "obrazky.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>

#include <utility>

namespace obrazky {

namespace {

constexpr int KryciZasedlehoProcent = 30;

// A theme picture whose disabled state is grey and faded: the theme's own disabled state of
// its grey pictures looks almost like the enabled one.
class TObrazekSeZasedlym : public QIconEngine {
public:
    explicit TObrazekSeZasedlym(QIcon zaklad) : zaklad_(std::move(zaklad)) {}

    QPixmap pixmap(const QSize &velikost, QIcon::Mode rezim, QIcon::State stav) override
    {
        if (rezim != QIcon::Disabled)
            return zaklad_.pixmap(velikost, rezim, stav);
        QImage obraz = zaklad_.pixmap(velikost, QIcon::Normal, stav)
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x) {
                const QRgb bod = obraz.pixel(x, y);
                const int seda = qGray(bod);
                obraz.setPixel(x, y, qRgba(seda, seda, seda,
                                           qAlpha(bod) * KryciZasedlehoProcent / 100));
            }
        return QPixmap::fromImage(obraz);
    }
    void paint(QPainter *malir, const QRect &obdelnik, QIcon::Mode rezim,
               QIcon::State stav) override
    {
        malir->drawPixmap(obdelnik, pixmap(obdelnik.size(), rezim, stav));
    }
    QSize actualSize(const QSize &velikost, QIcon::Mode rezim, QIcon::State stav) override
    {
        return zaklad_.actualSize(velikost, rezim, stav);
    }
    QList<QSize> availableSizes(QIcon::Mode rezim, QIcon::State stav) override
    {
        return zaklad_.availableSizes(rezim, stav);
    }
    QString iconName() override { return zaklad_.name(); }
    bool isNull() override { return zaklad_.isNull(); }
    QIconEngine *clone() const override { return new TObrazekSeZasedlym(zaklad_); }

private:
    QIcon zaklad_;
};

} // namespace

void NastavNahradniTema()
{
    const QString nahradni = QStringLiteral("Adwaita");
    QIcon::setFallbackThemeName(nahradni);
    // Without a desktop (the offscreen platform, a bare X server) Qt knows neither the
    // freedesktop folders of icon themes nor a theme; the fallback then is the theme. Not the
    // base theme "hicolor": its index lists thousands of folders, and reading it costs more
    // than all the pictures of the main window together.
    QStringList slozky = QIcon::themeSearchPaths();
    for (const QString &slozka : QStandardPaths::locateAll(
             QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
             QStandardPaths::LocateDirectory))
        if (!slozky.contains(slozka))
            slozky << slozka;
    QIcon::setThemeSearchPaths(slozky);
    if (QIcon::themeName().isEmpty())
        QIcon::setThemeName(nahradni);
}

QIcon ZTematu(std::initializer_list<const char *> nazvy)
{
    for (const char *nazev : nazvy) {
        const QString jmeno = QString::fromLatin1(nazev);
        if (QIcon::hasThemeIcon(jmeno))
            return QIcon(new TObrazekSeZasedlym(QIcon::fromTheme(jmeno)));
    }
    return {};
}

QIcon NahledTisku()
{
    return ZTematu({"document-print-preview"});
}

QIcon NavrhTisku()
{
    return ZTematu({"document-properties"});
}

QIcon ObrazekRezimuTisku(std::int32_t rezimTisku)
{
    return rezimTisku == 3 ? NavrhTisku() : NahledTisku();
}

} // namespace obrazky
