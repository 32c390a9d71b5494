/*
 * Draws a page into a white image at a zoom based on a 96 dpi screen, sets a form's button and
 * label texts from the translation by keys made of the form's and the widget's names, and reads or
 * writes single values of an INI settings file, where an empty file name skips the file.
 */
#include "report/qt/spolecne.h"

#include "report/pdf.h"
#include "report/qt/okna.h"

#include "platform/ini.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace report::qt {

QImage ObrazStrany(const TStrana &strana, double zvetseni, const TPrubeh &prubeh)
{
    // At zoom 1, a 210 mm wide page gives 210 / 25.4 × 96 ≈ 793.7 pixels, which the + 0.5 rounds
    // to 794.
    const double dpi = 96.0 * zvetseni;
    QImage obraz(int(strana.SirkaMm / 25.4 * dpi + 0.5), int(strana.VyskaMm / 25.4 * dpi + 0.5),
                 QImage::Format_RGB32);
    // The resolution is stored in dots per metre, 96 / 0.0254 ≈ 3779.5 stored as 3780, so the
    // painter sizes fonts given in points for this image.
    obraz.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    obraz.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    obraz.fill(Qt::white);
    QPainter painter(&obraz);
    VykresliStranu(painter, strana, dpi, prubeh);
    return obraz;
}

void PrelozFormular(QWidget &formular, const std::string &nazevFormulare,
                    const TLokalizace &lokalizace)
{
    const auto &cestina = TLokalizace::Cestina();
    const std::string predpona = nazevFormulare + ".";
    for (QWidget *w : formular.findChildren<QWidget *>()) {
        const std::string klic = predpona + w->objectName().toStdString();
        // Only keys that the Czech table holds are looked up, so a widget whose key is not there
        // keeps its text.
        if (cestina.count(klic) == 0)
            continue;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            b->setText(lokalizace.Text(klic));
        else if (auto *l = qobject_cast<QLabel *>(w))
            l->setText(lokalizace.Text(klic));
    }
}

QString CtiNastaveni(const std::string &soubor, const std::string &sekce, const std::string &klic,
                     const QString &vychozi)
{
    // Without a file name the default comes back unread.
    if (soubor.empty())
        return vychozi;
    return QString::fromStdString(
        platform::TIniFile(soubor).ReadString(sekce, klic, vychozi.toStdString()));
}

void ZapisNastaveni(const std::string &soubor, const std::string &sekce, const std::string &klic,
                    const QString &hodnota)
{
    if (soubor.empty())
        return;
    try {
        platform::TIniFile(soubor).WriteString(sekce, klic, hodnota.toStdString());
    } catch (const platform::EIniError &) {
        // A read-only program folder keeps the previous settings.
    }
}

} // namespace report::qt
