#pragma once
// What the preview and the designer share: a page drawn into an image, the texts of a form
// from the translation, and the engine's settings file.

#include "report/pripravena.h"
#include "report/sestava.h"

#include <QImage>
#include <QString>

#include <string>

class QWidget;

namespace report::qt {

class TLokalizace;

// The page at the given zoom (1 = real size on a 96 dpi screen), white background. Raises
// EPrerusenaSestava once prubeh asks to stop the drawing.
QImage ObrazStrany(const TStrana &strana, double zvetseni, const TPrubeh &prubeh = {});

// Sets the text of every button and label of the form whose
// objectName has a key "<form>.<objectName>".
void PrelozFormular(QWidget &formular, const std::string &nazevFormulare,
                    const TLokalizace &lokalizace);

// One value of the engine's settings file; nothing is read or written without a file name.
// A failed write is not reported: it costs the user only a remembered window setting.
QString CtiNastaveni(const std::string &soubor, const std::string &sekce, const std::string &klic,
                     const QString &vychozi);
void ZapisNastaveni(const std::string &soubor, const std::string &sekce, const std::string &klic,
                    const QString &hodnota);

} // namespace report::qt
