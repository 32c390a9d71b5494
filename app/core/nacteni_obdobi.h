#pragma once
// What the main window shows of a period when it opens: the number of records, the opening
// balance, the last page and the totals. Reading them takes most of the start-up on a period
// of many records, so they are read on two worker threads while the window is being built;
// each statement runs on its own connection, as every call of the period database does.

#include "datastore/databaze.h"

#include <cstdint>
#include <future>
#include <string>
#include <vector>

namespace nacteni {

struct TObsahObdobi {
    std::int32_t PocetZaznamu = 0;
    std::int32_t Strana = 0;   // the last page, where the window opens
    double PocatecniStav = 0;
    std::vector<databaze::TZazn> Stranka;   // the page's records
};

struct TSoucty {
    double Prijmy = 0;
    double Vydaje = 0;
};

class TNacteniObdobi {
public:
    // Starts reading the period database, whose pages hold velikostStrany records.
    TNacteniObdobi(const std::string &soubor, std::int32_t velikostStrany);
    // Waits for what is still being read.
    ~TNacteniObdobi() = default;
    TNacteniObdobi(const TNacteniObdobi &) = delete;
    TNacteniObdobi &operator=(const TNacteniObdobi &) = delete;

    // Each waits for its part and raises what reading it raised; each may be asked once.
    TObsahObdobi Obsah();
    TSoucty Soucty();

private:
    std::future<TObsahObdobi> obsah_;
    std::future<TSoucty> soucty_;
};

} // namespace nacteni
