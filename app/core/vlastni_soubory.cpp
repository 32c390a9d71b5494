#include "vlastni_soubory.h"

#include "stav.h"

#include <array>
#include <filesystem>
#include <iterator>
#include <system_error>

namespace vlastnisoubory {

namespace {

namespace fs = std::filesystem;

// The folders beside the executable whose every file is the program's.
const std::array<std::string, 3> SlozkyProgramu = {"Ses", "Cis", "Lokalizace"};
// The program's own files directly in its folder, the period databases aside.
const std::array<std::string, 3> SouboryProgramu = {stav::Produkt, stav::NazevSouboruNastaveni(),
                                                    "FastReport.ini"};

// The path with its existing part resolved as the file system sees it.
fs::path Skutecna(const fs::path &cesta)
{
    std::error_code chyba;
    fs::path skutecna = fs::weakly_canonical(cesta, chyba);
    if (chyba)
        skutecna = fs::absolute(cesta, chyba).lexically_normal();
    return skutecna;
}

} // namespace

bool JeVlastniSoubor(const std::string &soubor, const std::string &adresarProgramu,
                     const std::string &spustitelnySoubor)
{
    std::error_code chyba;
    const fs::path zadany = fs::absolute(fs::u8path(soubor), chyba);
    const fs::path cil = Skutecna(zadany.parent_path()) / zadany.filename();

    if (!fs::is_symlink(cil, chyba) && fs::equivalent(cil, fs::u8path(spustitelnySoubor), chyba))
        return true;

    const fs::path vCilove = cil.lexically_relative(Skutecna(fs::u8path(adresarProgramu)));
    if (vCilove.empty() || *vCilove.begin() == "..")
        return false;
    const std::string prvni = vCilove.begin()->string();
    if (std::next(vCilove.begin()) != vCilove.end()) {
        for (const std::string &s : SlozkyProgramu)
            if (prvni == s)
                return true;
        return false;
    }
    for (const std::string &s : SouboryProgramu)
        if (prvni == s)
            return true;
    return stav::JeSouborObdobi(prvni);
}

} // namespace vlastnisoubory
