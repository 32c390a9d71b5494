#include "ciselniky.h"

#include "platform/pismena.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace ciselniky {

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
    const std::streamoff konec = f.tellg();
    return konec < 0 ? -1 : static_cast<std::int64_t>(konec);
}

bool JePrazdny(std::int64_t velikost)
{
    return velikost <= 2;
}

bool FiltrZapnuty(const std::string &filtr)
{
    return std::any_of(filtr.begin(), filtr.end(),
                       [](char c) { return static_cast<unsigned char>(c) > ' '; });
}

bool PolozkaOdpovida(const std::string &polozka, const std::string &filtr)
{
    return platform::MalaAscii(polozka).find(platform::MalaAscii(filtr)) != std::string::npos;
}

} // namespace ciselniky
