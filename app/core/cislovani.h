#pragma once
// Document numbering of new records. Modes of RezimVkladaniCislaDokladu: 0 one automatic
// series under PrefixPrijemVydaj; 1 two series, receipts under PrefixPrijem and expenditures
// under PrefixVydaj, sharing one sequence or (CislovaniProKazdouRadu) each its own; 2 numbers
// typed by the user. An automatic number is its prefix and a four-digit sequence number.

#include "app/core/stav.h"
#include "datastore/databaze.h"

#include <optional>
#include <string>

namespace cislovani {

inline constexpr int JednaRada = 0;
inline constexpr int DveRady = 1;
inline constexpr int Rucne = 2;

// A receipt has a receipt amount above zero and no expenditure; every other entry counts as
// an expenditure.
bool JePrijem(double prijem, double vydaj);

// The number a new record's dialog starts with: mode 0 the prefix and the next number, mode 1
// "@" and the next number of the shared sequence or, with separate series, "@0000"; empty in
// mode 2. Nothing when no series that the record could take has a four-digit number left.
std::optional<std::string> CisloNovehoZaznamu(const stav::TStav &stav);

// The number a confirmed new entry is stored with. Mode 1 gives it the prefix of its kind,
// followed (with separate series) by the next number of that kind or else by the last four
// characters of the number shown; a number that already carries that prefix stays. Other
// modes keep the number. Nothing when the kind's series is exhausted.
std::optional<std::string> CisloKUlozeni(const stav::TStav &stav, const databaze::TZazn &z);

// Whether some record of the open period has exactly this document number.
bool CisloDokladuObsazene(const stav::TStav &stav, const std::string &cislo);

} // namespace cislovani
