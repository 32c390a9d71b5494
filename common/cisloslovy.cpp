// The amount in Czech words, written together as vouchers print it.

#include "funkce.h"

#include <array>
#include <string_view>

namespace funkce {

namespace {

using TRadek = std::array<std::string_view, 10>;

// Words by place (0 = units … 6 = millions) and digit. The thousands row says "tisíc" for a
// zero too, so that 20 000 and 100 000 come out right; it is taken out again where no
// thousands are meant.
constexpr std::array<TRadek, 7> SlovaMist{{
    {"", "jedna", "dvě", "tři", "čtyři", "pět", "šest", "sedm", "osm", "devět"},
    {"", "", "dvacet", "třicet", "čtyřicet", "padesát", "šedesát", "sedmdesát", "osmdesát", "devadesát"},
    {"", "jednosto", "dvěstě", "třista", "čtyřista", "pětset", "šestset", "sedmset", "osmset", "devětset"},
    {"tisíc", "jedentisíc", "dvatisíce", "třitisíce", "čtyřitisíce", "pěttisíc", "šesttisíc", "sedmtisíc",
     "osmtisíc", "devěttisíc"},
    {"", "deset", "dvacet", "třicet", "čtyřicet", "padesát", "šedesát", "sedmdesát", "osmdesát", "devadesát"},
    {"", "jednosto", "dvěstě", "třista", "čtyřista", "pětset", "šestset", "sedmset", "osmset", "devětset"},
    {"", "jedenmilion", "dvamiliony", "třimiliony", "čtyřimiliony", "pětmilionů", "šestmilionů", "sedmmilionů",
     "osmmilionů", "devětmilionů"},
}};

// Ten to nineteen, by the digit after the 1.
constexpr TRadek SlovaNact{"deset", "jedenáct", "dvanáct", "třináct", "čtrnáct", "patnáct", "šestnáct",
                           "sedmnáct", "osmnáct", "devatenáct"};

constexpr std::string_view Tisic = "tisíc";

} // namespace

std::string CisloSlovy(std::int32_t n)
{
    if (n == 0)
        return "nula";
    const std::string d = std::to_string(n);
    // Negative numbers and numbers of eight digits or more are given as digits.
    if (n < 0 || d.size() > 7)
        return d;

    const std::size_t l = d.size();
    const auto cislice = [&d](std::size_t i) { return static_cast<std::size_t>(d[i] - '0'); };
    std::string slova;
    std::size_t i = 0;   // index of the digit, from the left
    while (i < l) {
        const std::size_t misto = l - 1 - i;
        if (misto == 1 && cislice(i) == 1) {
            slova += SlovaNact[cislice(i + 1)];
            break;
        }
        if (misto == 4 && cislice(i) == 1) {
            slova += SlovaNact[cislice(i + 1)];
            slova += Tisic;
            i += 2;
            continue;
        }
        slova += SlovaMist[misto][cislice(i)];
        ++i;
    }

    // A whole number of millions has no thousands: drop the thousands-place word.
    if (l == 7 && d.compare(1, 3, "000") == 0)
        slova.erase(slova.find(Tisic), Tisic.size());
    return slova;
}

} // namespace funkce
