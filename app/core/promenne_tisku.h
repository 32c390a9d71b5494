#pragma once
// The report variables that the print commands hand to a template. A variable's value is an
// expression of the report engine: a text goes as a string literal, a number as a number.

#include "stav.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tisk {

struct TPromenna {
    std::string Nazev;
    std::string Hodnota;   // expression text

    bool operator==(const TPromenna &) const = default;
};

// The text in apostrophes, every apostrophe inside it doubled: O'Neil -> 'O''Neil'.
std::string RetezcovyLiteral(const std::string &text);

// The number with a dot as the decimal point, unformatted: 1234.5, -10, 0.
std::string CiselnyVyraz(double cislo);

// The fourteen variables that every template receives, in their order: the organisation,
// the period, the currency code and the opening balance.
std::vector<TPromenna> SpolecnePromenne(const stav::TStav &stav);

// The breakdown of an accounting entry into at most four pairs of an account and an amount.
struct TRozpis {
    std::array<std::string, 4> Ucet;
    std::array<std::string, 4> Castka;
};

// An empty entry gives four empty pairs; an entry without "=" is one account for the whole
// amount (castka, the record's formatted amount); otherwise the pieces between "|" give the
// pairs in order, the account before the first "=", the amount after it.
TRozpis RozpisPredpisu(const std::string &predpis, const std::string &castka);

// The voucher's own variables of a stored record, in their order. Raises EConvertError when
// its date is no calendar date.
std::vector<TPromenna> PromenneDokladu(const databaze::TZazn &zaznam, bool uvadetPznNaDoklad,
                                       std::int32_t pocetDokladu);

} // namespace tisk
