/*
 * Builds the SELECT for the filter dialog from the user's choices. Over checks the choices first.
 * SestavDotaz then builds a date fragment and a condition fragment (the text match and the amount
 * test), joins them into WHERE, picks the columns and tidies the spacing.
 */
#include "filtr.h"

#include "common/funkce.h"
#include "platform/format.h"

namespace filtr {

namespace {

const char *const VsechnySloupce = "*";
const char *const SloupcePrijmu =
    "Id, Datum, CisloDokladu, Popis, Platce_prijemce, Pzn_kod, UctovaciPredpis, Prijem";
const char *const SloupceVydaju =
    "Id, Datum, CisloDokladu, Popis, Platce_prijemce, Pzn_kod, UctovaciPredpis, Vydaj";

// Records with an amount: neither the number 0 nor the text '0,00' that older imports stored.
std::string PodminkaCastky(const std::string &sloupec)
{
    // E.g. "(Prijem <> 0 AND Prijem <> '0,00')".
    return "(" + sloupec + " <> 0 AND " + sloupec + " <> '0,00')";
}

std::string IsoDatum(const funkce::TDatum &d)
{
    // Dates are written as yyyy-mm-dd for the range comparison.
    return platform::FormatDateTime("yyyy-mm-dd", platform::TDatumCas(d));
}

// The text as an SQL string literal's content: every apostrophe doubled.
std::string BezpecnyText(const std::string &text)
{
    std::string s;
    s.reserve(text.size());
    for (char ch : text) {
        // E.g. O'Brien becomes O''Brien, so the apostrophe stays inside the quoted pattern.
        if (ch == '\'')
            s += '\'';
        s += ch;
    }
    return s;
}

// Replaces each occurrence of co by cim in one left-to-right pass: what a replacement
// produces is not looked at again.
std::string NahradJednou(const std::string &text, const std::string &co, const std::string &cim)
{
    std::string s;
    s.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // E.g. three spaces with co of two spaces give two spaces, because the output is not
        // scanned again.
        if (text.compare(i, co.size(), co) == 0) {
            s += cim;
            i += co.size();
        } else {
            s += text[i++];
        }
    }
    return s;
}

} // namespace

TChyba Over(const TVolby &volby)
{
    // The range is checked only when the date filter is on.
    if (volby.PodleData && volby.Do < volby.Od)
        return TChyba::KonecPredZacatkem;
    if (volby.PodlePole) {
        if (volby.Pole < 0 || volby.Pole >= int(NazvyPoli.size()))
            return TChyba::NeniPole;
        // An expression of blanks alone counts as none.
        if (funkce::Orizni(volby.Vyraz).empty())
            return TChyba::NeniVyraz;
    }
    return TChyba::Zadna;
}

std::string SestavDotaz(const TVolby &volby, TVystup vystup)
{
    std::string d;
    if (volby.PodleData)
        d = " (Datum >= '" + IsoDatum(volby.Od) + "') AND (Datum <= '" + IsoDatum(volby.Do) + "') ";

    std::string c;
    if (volby.PodlePole)
        c = std::string(" ") + NazvyPoli[std::size_t(volby.Pole)] + " LIKE '%" +
            BezpecnyText(std::string(funkce::Orizni(volby.Vyraz))) + "%' ";

    std::string sloupce = VsechnySloupce;
    if (volby.Pohyb != TPohyb::PrijemIVydaj) {
        const bool prijem = volby.Pohyb == TPohyb::PouzePrijem;
        const std::string podminka = PodminkaCastky(prijem ? "Prijem" : "Vydaj");
        // The amount test is ANDed onto the text condition, or stands alone when there is none.
        c = c.empty() ? " " + podminka + " " : c + " AND " + podminka + " ";
        // Only the HTML listing narrows the columns; the export keeps all of them.
        if (vystup == TVystup::VypisHTML)
            sloupce = prijem ? SloupcePrijmu : SloupceVydaju;
    }

    std::string kde;
    // E.g. with a date range and a text, this gives " WHERE  (Datum ...)  AND  Popis LIKE ..."
    // before tidying.
    if (!d.empty() && !c.empty())
        kde = " WHERE " + d + " AND " + c;
    else if (!(d + c).empty())
        kde = " WHERE " + d + c;

    const std::string s = "SELECT " + sloupce + " FROM Data " + kde;
    return NahradJednou(NahradJednou(s, "  ", " "), "AND AND", "AND");
}

} // namespace filtr
