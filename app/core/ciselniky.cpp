/*
 * Creates and locates the code-list files in the "Cis" folder of the program folder, and gives the
 * item picker helpers for file size, emptiness and filtering. PripravCiselniky makes the folder,
 * moves an older single list into the payer and payee file, and then creates each missing list as
 * an empty file.
 */
#include "ciselniky.h"

#include "platform/chyba_souboru.h"
#include "platform/pismena.h"
#include "platform/zapis_souboru.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace ciselniky {

namespace {

namespace fs = std::filesystem;

// The old single list becomes the payer and payee list; it stays where it is when it cannot be
// read or written over.
void PrevezmiStaryCiselnik(const std::string &adresarProgramu)
{
    // u8path reads the string as UTF-8, so folders with non-ASCII names are found.
    const fs::path stary = fs::u8path(adresarProgramu + "Ciselnik.txt");
    std::error_code chyba;
    if (!fs::exists(stary, chyba))
        return;
    std::ifstream vstup(stary, std::ios::binary);
    std::ostringstream obsah;
    obsah << vstup.rdbuf();
    // A failed open or read leaves the old file in place.
    if (!vstup.is_open() || vstup.bad())
        return;
    try {
        platform::ZapisSoubor(SouborCiselniku(adresarProgramu, "PlatcePrijemce"), obsah.str());
    } catch (const platform::EChybaSouboru &) {
        return;
    }
    // The old file is removed only after its copy was written; a failed removal is ignored through
    // the error code.
    fs::remove(stary, chyba);
}

} // namespace

bool PripravCiselniky(const std::string &adresarProgramu)
{
    const fs::path slozka = fs::u8path(adresarProgramu + "Cis");
    std::error_code chyba;
    // The error_code overloads keep filesystem errors from throwing; a path that exists but is not
    // a folder makes creation fail and gives false.
    if (!fs::is_directory(slozka, chyba) && !fs::create_directory(slozka, chyba))
        return false;
    PrevezmiStaryCiselnik(adresarProgramu);
    for (const char *nazev : NazvySeznamu) {
        const std::string soubor = SouborCiselniku(adresarProgramu, nazev);
        // A list that already exists is never written over.
        if (fs::exists(fs::u8path(soubor), chyba))
            continue;
        try {
            platform::ZapisSoubor(soubor, std::string());
        } catch (const platform::EChybaSouboru &) {
            // a list that cannot be made is passed over
        }
    }
    return true;
}

std::string NazevSouboru(const std::string &nazev)
{
    return "Cis" + nazev + ".txt";
}

std::string SouborCiselniku(const std::string &adresarProgramu, const std::string &nazev)
{
    return adresarProgramu + "Cis/" + NazevSouboru(nazev);
}

std::int64_t VelikostSouboru(const std::string &soubor)
{
    std::ifstream f(std::filesystem::u8path(soubor), std::ios::binary);
    if (!f)
        return -1;
    f.seekg(0, std::ios::end);
    // After seeking to the end, the read position equals the size in bytes.
    const std::streamoff konec = f.tellg();
    return konec < 0 ? -1 : static_cast<std::int64_t>(konec);
}

bool JePrazdny(std::int64_t velikost)
{
    // E.g. a list holding only "\r\n" is 2 bytes and counts as empty.
    return velikost <= 2;
}

bool FiltrZapnuty(const std::string &filtr)
{
    return std::any_of(filtr.begin(), filtr.end(),
                       [](char c) { return static_cast<unsigned char>(c) > ' '; });
}

bool PolozkaOdpovida(const std::string &polozka, const std::string &filtr)
{
    // Both texts are lowered by MalaAscii before the substring search.
    return platform::MalaAscii(polozka).find(platform::MalaAscii(filtr)) != std::string::npos;
}

} // namespace ciselniky
