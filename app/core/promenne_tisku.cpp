/*
 * Builds the name and expression pairs that print templates receive, with each text made a string
 * literal by RetezcovyLiteral and each number written by CiselnyVyraz. SpolecnePromenne takes the
 * organisation and settings from the state. PromenneDokladu derives a voucher's variables from one
 * stored record, using RozpisPredpisu to split its accounting entry into four numbered account and
 * amount pairs and CastkaSlovy for the amount in words. Each returned vector lists the variables
 * in a fixed order.
 */
#include "promenne_tisku.h"
#include "predpis.h"

#include "common/funkce.h"
#include "platform/format.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace tisk {

std::string RetezcovyLiteral(const std::string &text)
{
    std::string s = "'";
    for (char c : text) {
        // The extra apostrophe goes in before the character itself, so each quote in the text
        // comes out as two in a row.
        if (c == '\'')
            s += '\'';
        s += c;
    }
    return s + '\'';
}

std::string CiselnyVyraz(double cislo)
{
    // The shortest text that reads back as the same double, never with an exponent.
    char buf[400];
    // Four hundred characters hold the longest fixed form of any double (about 309 digits before
    // the point, or some 325 after it for the smallest subnormal), so the result is not checked
    // for an error.
    const auto r = std::to_chars(buf, buf + sizeof buf, cislo, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

std::vector<TPromenna> SpolecnePromenne(const stav::TStav &s)
{
    // UcetniObdobi goes as a string literal of its digits; PocatecniStav is the only numeric
    // expression here.
    return {
        {"Nazev", RetezcovyLiteral(s.Nazev)},
        {"Ulice", RetezcovyLiteral(s.Ulice)},
        {"PSC", RetezcovyLiteral(s.PSC)},
        {"Mesto", RetezcovyLiteral(s.Mesto)},
        {"ICO", RetezcovyLiteral(s.ICO)},
        {"Tel", RetezcovyLiteral(s.Tel)},
        {"Email", RetezcovyLiteral(s.Email)},
        {"WEB", RetezcovyLiteral(s.WEB)},
        {"PrikazceOperace", RetezcovyLiteral(s.PrikazceOperace)},
        {"SpravceRozpoctu", RetezcovyLiteral(s.SpravceRozpoctu)},
        {"Pokladnik", RetezcovyLiteral(s.Pokladnik)},
        {"UcetniObdobi", RetezcovyLiteral(std::to_string(s.UcetniObdobi))},
        {"JednotkaMeny", RetezcovyLiteral(s.JednotkaMeny)},
        {"PocatecniStav", CiselnyVyraz(s.PocatecniStav)},
    };
}

namespace {

// The amount in words of the whole units; CisloSlovy writes eight digits and more as digits,
// and so are written those beyond its 32 bits (a stored amount that no dialog allows).
std::string CastkaSlovy(double castka)
{
    // Truncation drops the fraction toward zero: 1234.99 gives 1234, and -5.5 gives -5.
    const double cele = std::trunc(castka);
    // Both bounds are exact in a double. A NaN fails both tests and goes to CiselnyVyraz.
    if (cele >= INT32_MIN && cele <= INT32_MAX)
        return funkce::CisloSlovy(static_cast<std::int32_t>(cele));
    return CiselnyVyraz(cele);
}

} // namespace

TRozpis RozpisPredpisu(const std::string &predpis, const std::string &castka)
{
    TRozpis r;
    if (predpis.empty())
        return r;
    // Only a "=" marks a split entry; without one the whole text is the first account, and the
    // other three pairs stay empty.
    if (funkce::PocetZnaku('=', predpis) == 0) {
        r.Ucet[0] = predpis;
        r.Castka[0] = castka;
        return r;
    }
    // Pieces fill the slots from the first, and slots after the last piece stay empty; the arrays
    // hold four, so KusyPredpisu must give no more than four pieces here.
    const std::vector<predpis::TKus> kusy = predpis::KusyPredpisu(predpis);
    for (std::size_t i = 0; i < kusy.size(); ++i) {
        r.Ucet[i] = kusy[i].Ucet;
        r.Castka[i] = kusy[i].Castka;
    }
    return r;
}

std::vector<TPromenna> PromenneDokladu(const databaze::TZazn &radek, bool uvadetPznNaDoklad,
                                       std::int32_t pocetDokladu)
{
    const funkce::TDatum datum = funkce::PlatneDatum(radek.Datum);
    // Equal receipt and expenditure count as an expenditure voucher.
    const bool prijmovy = radek.Prijem > radek.Vydaj;
    // The sum gives the filled column of a record whose other column is zero.
    const double castka = radek.Prijem + radek.Vydaj;
    // Grouped thousands with two decimals; the same text feeds Castka and the single-account
    // split.
    const std::string castkaText = platform::FormatFloat("#,##0.00", castka);
    const TRozpis rozpis = RozpisPredpisu(radek.UctovaciPredpis, castkaText);

    std::vector<TPromenna> p = {
        {"Nadpis", RetezcovyLiteral(prijmovy ? "Příjmový pokladní doklad"
                                             : "Výdajový pokladní doklad")},
        {"CisloDokladu", RetezcovyLiteral(radek.CisloDokladu)},
        {"Datum", RetezcovyLiteral(platform::FormatDateTime("d. mmmm yyyy", datum))},
        {"Pohyb", RetezcovyLiteral(prijmovy ? "1" : "0")},
        {"Castka", RetezcovyLiteral(castkaText)},
        {"CastkaSlovy", RetezcovyLiteral(CastkaSlovy(castka))},
        {"UcelPlatby", RetezcovyLiteral(radek.Popis)},
        {"Platce_prijemce", RetezcovyLiteral(radek.Platce_prijemce)},
        {"Pzn_kod", RetezcovyLiteral(radek.Pzn_kod)},
        {"Pzn_kod_pouzit", RetezcovyLiteral(std::string(1, funkce::BoolNaZnak(uvadetPznNaDoklad)))},
    };
    // Ucet always has four slots, so UctPredUcet1..4 and UctPredCastka1..4 are always present,
    // each account followed by its amount, empty ones included.
    for (std::size_t i = 0; i < rozpis.Ucet.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        p.push_back({"UctPredUcet" + n, RetezcovyLiteral(rozpis.Ucet[i])});
        p.push_back({"UctPredCastka" + n, RetezcovyLiteral(rozpis.Castka[i])});
    }
    // The stored count goes out plus one: a stored 0 prints "1", and 1 prints "2".
    p.push_back({"PocetDokladu", RetezcovyLiteral(std::to_string(pocetDokladu + 1))});
    return p;
}

} // namespace tisk
