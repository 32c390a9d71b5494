#pragma once
// The report engine's screens: the preview (zoom, pages, printing, PDF export), the designer,
// the presets of the PDF export and the language of these screens.
//
// The report data module holds one TSestava, one TExportPdf and one TLokalizace and calls:
//     report::qt::TExportPdf exportPdf;                  // presets, see the fields
//     report::qt::TLokalizace lokalizace;                // Czech until a file is loaded
//     lokalizace.NactiSoubor(adresar + "Lokalizace/Slovak.xml");   // false: not loaded
//     report::qt::ZobrazSestavu(sestava, exportPdf, lokalizace, okno);  // print mode 0
//     report::qt::OtevriNavrhar(sestava, lokalizace, okno);             // print mode 3
//
// Tests install their own TRozhraniSestavy through TRozhraniSestavyGuard: it receives the
// prepared report with the variables instead of the preview window, learns that the designer
// would open, and answers the save and print dialogs.

#include "report/pdf.h"
#include "report/sestava.h"

#include <QString>

#include <functional>
#include <map>
#include <string>

class QPrinter;
class QWidget;

namespace report::qt {

// Presets of the PDF export.
struct TExportPdf {
    std::string Titulek;
    std::string Autor;
    std::string Producent;
    std::string VychoziNazevSouboru = "nový soubor";   // proposed in the save dialog (".pdf" added)
    bool DotazNaPrepsani = true;                        // ask before replacing an existing file
    // Whether the chosen file must not be written; it tells the user why. The program refuses
    // its own files with it; without it every file may be written.
    std::function<bool(const std::string &soubor)> OdmitnoutSoubor;

    TVlastnostiPdf Vlastnosti() const { return {Titulek, Autor, Producent}; }
};

// The texts of the engine's screens. Czech is built in; a translation file replaces them.
// The file format (UTF-8 XML):
//     <lokalizace jazyk="Slovak">
//       <text klic="Nahled.Titulek">Náhľad</text> ...
//     </lokalizace>
class TLokalizace {
public:
    TLokalizace();

    // Loads a translation file. False when the file is missing or is no translation file;
    // the texts and the language stay as they were then.
    bool NactiSoubor(const std::string &soubor);

    // "Czech" until a file names another language.
    const std::string &Jazyk() const { return jazyk_; }

    // The text for the key; the Czech one when the file lacks it.
    QString Text(const std::string &klic) const;

    // The keys with their Czech texts, in key order (the complete set a file should carry).
    static const std::map<std::string, std::string> &Cestina();

private:
    std::string jazyk_;
    std::map<std::string, std::string> texty_;
};

// Prepares the report and shows it in the modal preview window (the hook decides, see
// below); a previous preview's pages are discarded. Once preparing takes longer than a
// moment, a progress window with Storno shows; Storno stops it, and nothing is shown. Raises
// EChybaSestavy when preparing fails, and then shows nothing.
void ZobrazSestavu(TSestava &sestava, const TExportPdf &exportPdf, const TLokalizace &lokalizace,
                   QWidget *rodic = nullptr);

// Opens the designer modally on the loaded template with the report's current variables.
// The designer may save the template file and then reloads it into the report object.
void OtevriNavrhar(TSestava &sestava, const TLokalizace &lokalizace, QWidget *rodic = nullptr);

// A save dialog as the export asks for it.
struct TDialogUlozeni {
    QString Titulek;
    QString Soubor;          // the proposed file's full path
    QString Filtr;           // Qt filter, e.g. "PDF (*.pdf)"
    QString Pripona;         // added to a name typed without one, e.g. "pdf"
    bool DotazNaPrepsani = true;
};

// The replaceable hook of the engine's screens. The default shows the real windows.
class TRozhraniSestavy {
public:
    virtual ~TRozhraniSestavy() = default;

    // Shows the prepared report in the modal preview window.
    virtual void Nahled(const TPripravenaSestava &pripravena, const TSestava &sestava,
                        const TExportPdf &exportPdf, const TLokalizace &lokalizace,
                        QWidget *rodic);
    // Opens the modal designer.
    virtual void Navrhar(TSestava &sestava, const TLokalizace &lokalizace, QWidget *rodic);
    // The chosen file's full path, its suffix added; empty when cancelled. The question before
    // replacing a file names the file with its suffix.
    virtual QString UlozitSoubor(const TDialogUlozeni &dialog, QWidget *rodic);
    // The system's print dialog on the printer; true when the user chose to print.
    virtual bool DialogTisku(QPrinter &tiskarna, QWidget *rodic);
};

// The hook in force.
TRozhraniSestavy &RozhraniSestavy();

// Installs a hook for its lifetime and restores the previous one afterwards.
class TRozhraniSestavyGuard {
public:
    explicit TRozhraniSestavyGuard(TRozhraniSestavy &rozhrani);
    ~TRozhraniSestavyGuard();
    TRozhraniSestavyGuard(const TRozhraniSestavyGuard &) = delete;
    TRozhraniSestavyGuard &operator=(const TRozhraniSestavyGuard &) = delete;

private:
    TRozhraniSestavy *predchozi_;
};

} // namespace report::qt
