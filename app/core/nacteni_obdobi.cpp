/*
 * Reads a period's record count, last page, opening balance, that page's records and its totals in
 * two background tasks started by the constructor. Obsah and Soucty each block on their own future
 * until its part is read.
 */
#include "nacteni_obdobi.h"

#include "datastore/databaze.h"

#include <system_error>

namespace nacteni {

namespace {

TObsahObdobi CtiObsah(const std::string &soubor, std::int32_t velikostStrany)
{
    TObsahObdobi o;
    o.PocetZaznamu = databaze::SpoctiZaznamy(soubor);
    // The page the window opens on is the last one, derived from the record count.
    o.Strana = databaze::PocetStranek(o.PocetZaznamu, velikostStrany);
    o.PocatecniStav = databaze::NactiPocatecniStav(soubor);
    o.Stranka = databaze::CtiStranku(soubor, o.Strana, velikostStrany);
    return o;
}

TSoucty CtiSoucty(const std::string &soubor)
{
    TSoucty s;
    databaze::SoucetPrijmuVydaju(soubor, s.Prijmy, s.Vydaje);
    return s;
}

// Without a thread to start (the system's limit reached), the part is read when it is asked.
template <typename F, typename... A>
auto Spust(F f, const A &...a)
{
    try {
        // With launch::async, std::async throws system_error when no thread can be started; the
        // deferred fallback runs f in the caller's thread on the first get.
        return std::async(std::launch::async, f, a...);
    } catch (const std::system_error &) {
        return std::async(std::launch::deferred, f, a...);
    }
}

} // namespace

TNacteniObdobi::TNacteniObdobi(const std::string &soubor, std::int32_t velikostStrany)
    : obsah_(Spust(CtiObsah, soubor, velikostStrany)), soucty_(Spust(CtiSoucty, soubor))
{
}

TObsahObdobi TNacteniObdobi::Obsah()
{
    return obsah_.get();
}

TSoucty TNacteniObdobi::Soucty()
{
    return soucty_.get();
}

} // namespace nacteni
