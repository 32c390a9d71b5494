#pragma once
// The main window as main() builds it: the report data module of the program folder first, then
// the window, which receives it. The module lives as long as the window.

#include "hlavni_f.h"
#include "modul_fr_dm.h"

namespace testokna {

// A base of the window below, so that the module is made before the window and outlives it.
struct TModulOkna {
    explicit TModulOkna(const QString &adresarProgramu) : ModulTisku(adresarProgramu) {}
    Tmodul_fr ModulTisku;
};

} // namespace testokna

class TOknoTestu : public testokna::TModulOkna, public Thlavni {
public:
    explicit TOknoTestu(const QString &adresarProgramu)
        : TModulOkna(adresarProgramu), Thlavni(adresarProgramu, ModulTisku)
    {
    }
};
