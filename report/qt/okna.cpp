/*
 * Implements the replaceable hook behind the engine's screens and the two entry points. Aktualni
 * holds a pointer to the hook in force, starting at a default instance that opens the real
 * dialogs; a guard saves that pointer, installs its own hook and puts the saved one back when it
 * is destroyed, so nested guards must end in reverse order. ZobrazSestavu prepares the report
 * under a progress window and hands the result to the hook's Nahled; OtevriNavrhar only delegates.
 */
#include "report/qt/okna.h"

#include "report/qt/nahled.h"
#include "report/qt/navrhar.h"
#include "report/qt/prubeh.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace report::qt {

namespace {

TRozhraniSestavy &Vychozi()
{
    static TRozhraniSestavy vychozi;
    return vychozi;
}

TRozhraniSestavy *&Aktualni()
{
    // Returned by reference so that the guard can reassign it; it starts at the default hook.
    static TRozhraniSestavy *aktualni = &Vychozi();
    return aktualni;
}

} // namespace

void TRozhraniSestavy::Nahled(const TPripravenaSestava &pripravena, const TSestava &sestava,
                              const TExportPdf &exportPdf, const TLokalizace &lokalizace,
                              QWidget *rodic)
{
    // The dialog lives on the stack; exec blocks until it closes.
    TNahled nahled(pripravena, sestava, exportPdf, lokalizace, rodic);
    nahled.exec();
}

void TRozhraniSestavy::Navrhar(TSestava &sestava, const TLokalizace &lokalizace, QWidget *rodic)
{
    TNavrhar navrhar(sestava, lokalizace, rodic);
    navrhar.exec();
}

QString TRozhraniSestavy::UlozitSoubor(const TDialogUlozeni &dialog, QWidget *rodic)
{
    // Qt's own dialog adds the suffix before it asks about replacing a file; a native one would
    // ask about the name as typed and have the suffix added after.
    QFileDialog d(rodic, dialog.Titulek, dialog.Soubor, dialog.Filtr);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(dialog.Pripona);
    d.setOption(QFileDialog::DontUseNativeDialog);
    // Replacing a file is confirmed only when the presets ask for it.
    d.setOption(QFileDialog::DontConfirmOverwrite, !dialog.DotazNaPrepsani);
    if (d.exec() != QDialog::Accepted)
        return {};
    // value(0) gives an empty string when nothing was selected.
    return d.selectedFiles().value(0);
}

bool TRozhraniSestavy::DialogTisku(QPrinter &tiskarna, QWidget *rodic)
{
    QPrintDialog dialog(&tiskarna, rodic);
    return dialog.exec() == QDialog::Accepted;
}

TRozhraniSestavy &RozhraniSestavy()
{
    return *Aktualni();
}

TRozhraniSestavyGuard::TRozhraniSestavyGuard(TRozhraniSestavy &rozhrani) : predchozi_(Aktualni())
{
    Aktualni() = &rozhrani;
}

TRozhraniSestavyGuard::~TRozhraniSestavyGuard()
{
    Aktualni() = predchozi_;
}

void ZobrazSestavu(TSestava &sestava, const TExportPdf &exportPdf, const TLokalizace &lokalizace,
                   QWidget *rodic)
{
    TPripravenaSestava pripravena;
    try {
        SPrubehem([&](const TPrubeh &prubeh) { pripravena = sestava.Priprav(prubeh); },
                  lokalizace, rodic);
    } catch (const EPrerusenaSestava &) {
        return;   // the user stopped it
    }
    // Reached only when preparing finished; an EChybaSestavy from Priprav passes on to the caller.
    RozhraniSestavy().Nahled(pripravena, sestava, exportPdf, lokalizace, rodic);
}

void OtevriNavrhar(TSestava &sestava, const TLokalizace &lokalizace, QWidget *rodic)
{
    RozhraniSestavy().Navrhar(sestava, lokalizace, rodic);
}

} // namespace report::qt
