/*
 * Turns the plain message calls into TZprava and TTextoveOkno requests for the hook in force, and
 * fills in the application title for an empty caption. Dotaz maps its kind number to buttons and
 * an icon, then maps the pressed button to its numeric answers. ZobrazTextRozsirene maps its
 * scroll number onto TPosuvniky.
 */
#include "zpravy.h"

#include "rozhrani.h"

namespace funkce {

namespace {

using rozhrani::Rozhrani;
using rozhrani::TitulekAplikace;

QString Titulek(const QString &caption)
{
    return caption.isEmpty() ? TitulekAplikace() : caption;
}

void Zobraz(const QString &caption, const QString &text, QMessageBox::Icon ikona)
{
    Rozhrani().Zprava({Titulek(caption), text, ikona, QMessageBox::Ok, QMessageBox::Ok});
}

} // namespace

void Zprava(const QString &text)
{
    Zobraz({}, text, QMessageBox::NoIcon);
}

void Informace(const QString &text)
{
    Zobraz({}, text, QMessageBox::Information);
}

void InformaceTitulek(const QString &caption, const QString &text)
{
    Zobraz(caption, text, QMessageBox::Information);
}

void Upozorneni(const QString &caption, const QString &text)
{
    Zobraz(caption, text, QMessageBox::Warning);
}

std::uint8_t Dotaz(const QString &caption, const QString &text, std::uint8_t kind)
{
    if (kind < 1 || kind > 4)
        return OdpovedZadna;
    const bool sStornem = kind >= 3;
    // Even kinds are the warning variants: 2 and 4 warn, while 1 and 3 ask a question.
    const auto ikona = (kind == 2 || kind == 4) ? QMessageBox::Warning : QMessageBox::Question;
    QMessageBox::StandardButtons tlacitka = QMessageBox::Yes | QMessageBox::No;
    if (sStornem)
        tlacitka |= QMessageBox::Cancel;

    // Any button other than Yes or No reaches default; with kinds 1 and 2 that can only be Esc or
    // the close box.
    switch (Rozhrani().Zprava({Titulek(caption), text, ikona, tlacitka, QMessageBox::No})) {
    case QMessageBox::Yes:
        return OdpovedAno;
    case QMessageBox::No:
        return OdpovedNe;
    default:
        // Esc or the close box: Cancel where there is one, else No.
        return sStornem ? OdpovedStorno : OdpovedNe;
    }
}

void ZobrazTextRozsirene(const QString &caption, const QString &text, int width, int height,
                         bool wordWrap, std::uint8_t scrollKind, bool monospace, bool readOnly)
{
    using rozhrani::TPosuvniky;
    // The cast relies on TPosuvniky listing its enumerators in the order of scroll kinds 0..6, so
    // 4 becomes ObaPodlePotreby and 9 falls back to Zadny.
    const auto posuvniky = scrollKind <= 6 ? static_cast<TPosuvniky>(scrollKind) : TPosuvniky::Zadny;
    Rozhrani().Text({Titulek(caption), text, width, height, wordWrap, posuvniky, monospace, readOnly});
}

} // namespace funkce
