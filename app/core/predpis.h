#pragma once
// The accounting-entry breakdown kept in a record's UctovaciPredpis: either free text without
// "=" (one account for the whole amount) or up to four pieces "account=amount" joined by "|",
// one per used row of the breakdown dialog. Reading, building and checking it.

#include <array>
#include <string>
#include <vector>

namespace predpis {

inline constexpr int PocetRadku = 4;

struct TRadek {
    std::string Ucet;
    double Castka = 0;
};
using TRadky = std::array<TRadek, PocetRadku>;

// The pieces of a text with "=" between "|", at most four: the account before the piece's
// first "=" and the amount text after it; a piece without "=" is all amount.
struct TKus {
    std::string Ucet;
    std::string Castka;
};
std::vector<TKus> KusyPredpisu(const std::string &text);

// The rows that the text describes. Free text fills row 1 with itself and the whole amount;
// otherwise piece k fills row k: the account before the first "=", the amount after it (the
// whole piece when it has no "="), read tolerantly; pieces beyond the fourth are ignored.
TRadky NactiPredpis(const std::string &text, double celkovaCastka);

// The amount as the breakdown writes it: two decimals, the program's decimal separator.
std::string TextCastky(double castka);

// The text of the rows: row 1's account, then "|" and the account of each of rows 2 to 4
// that has one; "=" and the amount after each account whose amount is not zero.
std::string SestavPredpis(const TRadky &radky);

// ((1 + 2) + 3) + 4.
double Soucet(const TRadky &radky);
// The sum matches the record's amount when their difference rounds to zero hundredths.
bool SoucetOdpovida(double soucet, double celkovaCastka);

// The first failed check of a confirmed breakdown, in the order the dialog tests them.
enum class TChyba {
    Zadna,
    CastkaBezUctu,   // a row with an amount and no account
    UcetBezCastky,   // rows 2 to 4: an account and no amount
    Soucet,          // the amounts do not add up to the record's amount
};
struct TKontrola {
    TChyba Chyba = TChyba::Zadna;
    int Radek = 0;   // 1 to 4 for the row checks
};

// Checks the rows. When only row 1 has an account its amount is not summed: a non-zero
// amount there becomes the record's amount (in the rows passed in).
TKontrola Zkontroluj(TRadky &radky, double celkovaCastka);

} // namespace predpis
