#include "obrazky.h"

#include <QStandardPaths>

namespace obrazky {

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
            return QIcon::fromTheme(jmeno);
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
