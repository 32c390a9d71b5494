#include "spousteni.h"

#include "rozhrani.h"

#include <QUrl>

namespace funkce {

bool OtevriDokument(const QString &path)
{
    if (path.isEmpty())
        return false;
    return rozhrani::Rozhrani().OtevritUrl(QUrl::fromLocalFile(path));
}

// Only web addresses go to the browser: a file or another scheme is not opened from here.
bool OtevriURL(const QString &url)
{
    const QUrl adresa(url, QUrl::StrictMode);
    const QString schema = adresa.scheme().toLower();
    if (!adresa.isValid() || adresa.host().isEmpty() || (schema != "http" && schema != "https"))
        return false;
    return rozhrani::Rozhrani().OtevritUrl(adresa);
}

QString AdresaWebu(const QString &cesta)
{
    return QStringLiteral("https://" BREVANTALUX_WEB_HOST) + cesta;
}

} // namespace funkce
