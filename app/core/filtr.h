#pragma once
// The statement of the filter dialog: records of the period chosen by a date range, by a text
// contained in one text column and by the kind of movement, as one SELECT on table Data.
// Composed fragment by fragment; the typed text only ever lands inside a quoted LIKE pattern.

#include "common/funkce.h"

#include <array>
#include <string>

namespace filtr {

// The searchable columns, by the index of the column choice.
inline constexpr std::array<const char *, 5> NazvyPoli = {
    "CisloDokladu", "Popis", "Platce_prijemce", "Pzn_kod", "UctovaciPredpis",
};

// The kind of movement, by the index of the movement choice.
enum class TPohyb { PrijemIVydaj = 0, PouzePrijem = 1, PouzeVydaj = 2 };

// What the statement is for: the HTML listing shows the chosen amount column only, the
// records XML needs all nine columns of Data in table order.
enum class TVystup { VypisHTML, ExportXML };

struct TVolby {
    bool PodleData = false;
    funkce::TDatum Od{};
    funkce::TDatum Do{};
    bool PodlePole = false;
    int Pole = -1;           // index into NazvyPoli; -1 none
    std::string Vyraz;       // as typed
    TPohyb Pohyb = TPohyb::PrijemIVydaj;
};

// The first thing that keeps the choices from forming a statement.
enum class TChyba { Zadna, KonecPredZacatkem, NeniPole, NeniVyraz };

// Checks the choices in the order the dialog reports them.
TChyba Over(const TVolby &volby);

// The statement for checked choices (Over gives Zadna). Every fragment carries its own
// spaces; double spaces are then closed up once and a doubled "AND AND" made single.
std::string SestavDotaz(const TVolby &volby, TVystup vystup);

} // namespace filtr
