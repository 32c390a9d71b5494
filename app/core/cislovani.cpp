/*
 * Chooses document numbers for new records by the numbering mode in stav, looking up next sequence
 * numbers and taken numbers in the period database. CisloNovehoZaznamu gives the number shown when
 * a new record's dialog opens. CisloKUlozeni gives the number stored once the record's kind,
 * receipt or expenditure, is known, skipping numbers already taken.
 */
#include "cislovani.h"

namespace cislovani {

namespace {

constexpr std::size_t DelkaPoradi = 4;
constexpr int NejvyssiPoradi = 9999;
const char *const ZnackaDveRady = "@";

// The prefix and the first sequence number from dalsi on whose document number no record has
// (a number typed by hand, or one a record kept when it changed its kind, may be taken);
// nothing when the series has none left up to 9999.
std::optional<std::string> VolneCislo(const stav::TStav &stav, const std::string &prefix,
                                      const std::optional<std::string> &dalsi)
{
    if (!dalsi)
        return std::nullopt;
    // Counting starts at dalsi read as an integer and goes up; e.g. prefix "P" and dalsi "0042"
    // with P0042 taken gives "P0043".
    for (int poradi = funkce::TextNaCeleCislo(*dalsi); poradi <= NejvyssiPoradi; ++poradi) {
        const std::string cislo =
            prefix + funkce::DoplnNulyZleva(std::to_string(poradi), int(DelkaPoradi));
        if (!CisloDokladuObsazene(stav, cislo))
            return cislo;
    }
    return std::nullopt;
}

} // namespace

bool JePrijem(double prijem, double vydaj)
{
    // A record with both amounts, or with neither, counts as an expenditure.
    return prijem > 0 && vydaj == 0;
}

std::optional<std::string> CisloNovehoZaznamu(const stav::TStav &stav)
{
    const std::string soubor = stav.SouborDatabaze();
    switch (stav.RezimVkladaniCislaDokladu) {
    case JednaRada:
        return VolneCislo(stav, stav.PrefixPrijemVydaj, databaze::DalsiCisloDokladu(soubor));
    case DveRady:
        if (stav.CislovaniProKazdouRadu) {
            // With separate series the dialog only shows "@0000" and the real number is picked at
            // saving; nothing comes back only when neither series has a next number.
            if (!databaze::DalsiCisloDokladuDleTypu(soubor, 1)
                && !databaze::DalsiCisloDokladuDleTypu(soubor, 0))
                return std::nullopt;
            return std::string(ZnackaDveRady) + "0000";
        }
        if (const auto dalsi = databaze::DalsiCisloDokladu(soubor))
            return ZnackaDveRady + *dalsi;
        return std::nullopt;
    default:
        // Mode 2 and any unknown mode start with an empty number.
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
    // Everything before the last four characters is compared with the kind's prefix; e.g. with
    // prefix "V", "V0012" stays, while "@0012" is renumbered. A number shorter than four
    // characters compares as empty.
    if (cislo.substr(0, delka >= DelkaPoradi ? delka - DelkaPoradi : 0) == prefix)
        return cislo;
    if (stav.CislovaniProKazdouRadu)
        return VolneCislo(stav, prefix,
                          databaze::DalsiCisloDokladuDleTypu(stav.SouborDatabaze(), prijem ? 1 : 0));
    // The shared sequence keeps the shown sequence part, e.g. "@0012" becomes "V0012", or "V0013"
    // when V0012 is taken.
    return VolneCislo(stav, prefix, cislo.substr(delka >= DelkaPoradi ? delka - DelkaPoradi : 0));
}

bool CisloDokladuObsazene(const stav::TStav &stav, const std::string &cislo)
{
    return databaze::CisloDokladuExistuje(stav.SouborDatabaze(), cislo);
}

} // namespace cislovani
