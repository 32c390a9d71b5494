#pragma once
// The cash count without windows: twelve denominations with their counts, the amounts in
// whole currency units, the difference to the amount transferred from the cash book, the
// cash-count XML text and the report variables of the inventory record and the bank cash count.

#include "common/funkce.h"
#include "promenne_tisku.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vycetka {

inline constexpr int PocetRadku = 12;

// Face values, row by row; the row number (from 1) is also the record number of the XML.
inline constexpr std::array<std::int32_t, PocetRadku> Hodnoty = {
    5000, 2000, 1000, 500, 200, 100, 50, 20, 10, 5, 2, 1};

// What the sheet counts. Amounts are computed in 64 bits, so no count overflows them.
struct TVycetka {
    std::array<std::int32_t, PocetRadku> Pocty{};
    std::int64_t Prenos = 0;   // the amount transferred from the cash book

    std::int64_t Castka(int radek) const
    {
        return std::int64_t(Pocty[std::size_t(radek)]) * Hodnoty[std::size_t(radek)];
    }
    std::int64_t Soucet() const;
    std::int64_t Rozdil() const { return Prenos - Soucet(); }
};

// The whole part of an amount: the amount rounded to hundredths first, since a sum of amounts
// in binary floating point may fall a trifle below its true value, then the fraction dropped
// toward zero. In 64 bits; a value beyond them gives the nearest end, not a number gives 0.
std::int64_t CelaCastCastky(double x);

// The inventory record's book balance: receipts − expenditures + opening balance, whole part.
std::int64_t ZustatekPokladniKnihy(double prijmy, double vydaje, double pocatecniStav);

// The bank cash count of one record: the amount, the movement text and the sheet's caption.
struct TPohyb {
    std::int64_t Castka = 0;
    std::string Text;       // "Výběr hotovosti z banky" or "Vklad hotovosti do banky"
    std::string Titulek;    // "Výčetka - " and the text with its ASCII capitals in lower case
};
TPohyb PohybVycetky(double prijem, double vydaj);

// The cash-count XML: 94 lines, each ending with CR LF; the currency text with "&", "<" and
// ">" written as entities.
std::string XmlVycetky(const TVycetka &v, const std::string &mena);

// The variables of the inventory record, in their order.
std::vector<tisk::TPromenna> PromenneInventury(const TVycetka &v, const std::string &zauctoval,
                                               const funkce::TDatum &datum);
// The variables of the bank cash count, in their order.
std::vector<tisk::TPromenna> PromenneVycetky(const TVycetka &v, const std::string &podnadpis,
                                             const funkce::TDatum &datum,
                                             const std::string &ucet);

} // namespace vycetka
