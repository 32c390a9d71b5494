#include "cislovani.h"

namespace cislovani {

namespace {

constexpr std::size_t DelkaPoradi = 4;
const char *const ZnackaDveRady = "@";

} // namespace

bool JePrijem(double prijem, double vydaj)
{
    return prijem > 0 && vydaj == 0;
}

std::optional<std::string> CisloNovehoZaznamu(const stav::TStav &stav)
{
    const std::string soubor = stav.SouborDatabaze();
    switch (stav.RezimVkladaniCislaDokladu) {
    case JednaRada:
        if (const auto dalsi = databaze::DalsiCisloDokladu(soubor))
            return stav.PrefixPrijemVydaj + *dalsi;
        return std::nullopt;
    case DveRady:
        if (stav.CislovaniProKazdouRadu) {
            if (!databaze::DalsiCisloDokladuDleTypu(soubor, 1)
                && !databaze::DalsiCisloDokladuDleTypu(soubor, 0))
                return std::nullopt;
            return std::string(ZnackaDveRady) + "0000";
        }
        if (const auto dalsi = databaze::DalsiCisloDokladu(soubor))
            return ZnackaDveRady + *dalsi;
        return std::nullopt;
    default:
        return std::string();
    }
}

std::optional<std::string> CisloKUlozeni(const stav::TStav &stav, const databaze::TZazn &z)
{
    if (stav.RezimVkladaniCislaDokladu != DveRady)
        return z.CisloDokladu;
    const bool prijem = JePrijem(z.Prijem, z.Vydaj);
    const std::string &prefix = prijem ? stav.PrefixPrijem : stav.PrefixVydaj;
    const std::string &cislo = z.CisloDokladu;
    const std::size_t delka = cislo.size();
    if (cislo.substr(0, delka >= DelkaPoradi ? delka - DelkaPoradi : 0) == prefix)
        return cislo;
    if (stav.CislovaniProKazdouRadu) {
        const auto dalsi = databaze::DalsiCisloDokladuDleTypu(stav.SouborDatabaze(), prijem ? 1 : 0);
        if (!dalsi)
            return std::nullopt;
        return prefix + *dalsi;
    }
    return prefix + cislo.substr(delka >= DelkaPoradi ? delka - DelkaPoradi : 0);
}

bool CisloDokladuObsazene(const stav::TStav &stav, const std::string &cislo)
{
    return databaze::CisloDokladuExistuje(stav.SouborDatabaze(), cislo);
}

} // namespace cislovani
