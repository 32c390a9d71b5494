/*
 * Computes the cash-count sheet from TVycetka's counts and the fixed face values, then turns it
 * into an XML text and two sets of report variables. PridejRadky gives both variable sets the same
 * 25 leading entries: twelve counts, twelve amounts and the total. All sheet amounts are whole
 * numbers in 64 bits, and CelaCastCastky brings the double amounts of the records into that form.
 */
#include "vycetka.h"

#include "platform/format.h"
#include "platform/pismena.h"

#include <cmath>
#include <limits>

namespace vycetka {

namespace {

const char *const Konec = "\r\n";

// Only element content is written, so quotes are left as they are.
std::string BezZnacek(const std::string &text)
{
    std::string s;
    s.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': s += "&amp;"; break;
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        default: s += c;
        }
    }
    return s;
}

void Zaznam(std::string &xml, const std::string &id, const std::string &hodnota,
            const std::string *pocet, const std::string &castka, const std::string &mena)
{
    xml += "  <zaznam>" + std::string(Konec);
    xml += "    <Id>" + id + "</Id>" + Konec;
    xml += "    <Hodnota>" + hodnota + "</Hodnota>" + Konec;
    // A null count gives an empty element; only the total row passes null.
    xml += pocet ? "    <Pocet>" + *pocet + "</Pocet>" + Konec : "    <Pocet/>" + std::string(Konec);
    xml += "    <Castka>" + castka + "</Castka>" + Konec;
    xml += "    <Mena>" + mena + "</Mena>" + Konec;
    xml += "  </zaznam>" + std::string(Konec);
}

// Counts first, then amounts, each in the row order with the face value in the name.
void PridejRadky(std::vector<tisk::TPromenna> &p, const TVycetka &v)
{
    // Numbers go as plain digits, not literals, named by face value: "Pocet_5000" down to
    // "Pocet_1".
    for (int i = 0; i < PocetRadku; ++i)
        p.push_back({"Pocet_" + std::to_string(Hodnoty[std::size_t(i)]),
                     std::to_string(v.Pocty[std::size_t(i)])});
    for (int i = 0; i < PocetRadku; ++i)
        p.push_back({"Castka_" + std::to_string(Hodnoty[std::size_t(i)]),
                     std::to_string(v.Castka(i))});
    p.push_back({"Celkem", std::to_string(v.Soucet())});
}

std::string TextData(const funkce::TDatum &datum)
{
    return platform::FormatDateTime("d. m. yyyy", platform::TDatumCas(datum));
}

} // namespace

std::int64_t TVycetka::Soucet() const
{
    std::int64_t s = 0;
    for (int i = 0; i < PocetRadku; ++i)
        s += Castka(i);
    return s;
}

std::int64_t CelaCastCastky(double x)
{
    using L = std::numeric_limits<std::int64_t>;
    if (std::isnan(x))
        return 0;
    // Hundredths as a whole number; beyond the range of 64 bits the nearest end.
    const double setiny = std::round(x * 100);
    // 2^63 is the first double above the int64 range, and converting it or anything beyond it is
    // undefined, so both ends are clamped before the cast.
    if (setiny >= 0x1p63)
        return L::max() / 100;
    if (setiny <= -0x1p63)
        return L::min() / 100;
    return std::int64_t(setiny) / 100;
}

std::int64_t ZustatekPokladniKnihy(double prijmy, double vydaje, double pocatecniStav)
{
    return CelaCastCastky(prijmy - vydaje + pocatecniStav);
}

TPohyb PohybVycetky(double prijem, double vydaj)
{
    TPohyb p;
    // Only the size of the movement counts: receipt 500 and expenditure 0 give 500.
    p.Castka = CelaCastCastky(std::fabs(prijem - vydaj));
    // Cash received into the till is a withdrawal from the bank; equal amounts give the deposit
    // text.
    p.Text = prijem > vydaj ? "Výběr hotovosti z banky" : "Vklad hotovosti do banky";
    // Only ASCII capitals are lowered, so "Výběr hotovosti z banky" becomes "výběr hotovosti z
    // banky" after the dash.
    p.Titulek = "Výčetka - " + platform::MalaAscii(p.Text);
    return p;
}

std::string XmlVycetky(const TVycetka &v, const std::string &mena)
{
    const std::string m = BezZnacek(mena);
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + std::string(Konec);
    xml += "<data>" + std::string(Konec);
    for (int i = 0; i < PocetRadku; ++i) {
        const std::string pocet = std::to_string(v.Pocty[std::size_t(i)]);
        Zaznam(xml, std::to_string(i + 1), std::to_string(Hodnoty[std::size_t(i)]), &pocet,
               std::to_string(v.Castka(i)), m);
    }
    // The total row follows the twelve rows with id 13, the text "Celkem" in place of a face value
    // and an empty count.
    Zaznam(xml, std::to_string(PocetRadku + 1), "Celkem", nullptr, std::to_string(v.Soucet()), m);
    xml += "</data>" + std::string(Konec);
    return xml;
}

std::vector<tisk::TPromenna> PromenneInventury(const TVycetka &v, const std::string &zauctoval,
                                               const funkce::TDatum &datum)
{
    std::vector<tisk::TPromenna> p;
    PridejRadky(p, v);
    // Prenos is passed as the book balance and Rozdil as Prenos minus the counted total, both as
    // plain numbers.
    p.push_back({"ZustatekPokladniKnihy", std::to_string(v.Prenos)});
    p.push_back({"Rozdil", std::to_string(v.Rozdil())});
    p.push_back({"Zauctoval", tisk::RetezcovyLiteral(zauctoval)});
    // The date is a string literal in the form "d. m. yyyy", for instance "5. 1. 2026".
    p.push_back({"Datum", tisk::RetezcovyLiteral(TextData(datum))});
    return p;
}

std::vector<tisk::TPromenna> PromenneVycetky(const TVycetka &v, const std::string &podnadpis,
                                             const funkce::TDatum &datum,
                                             const std::string &ucet)
{
    std::vector<tisk::TPromenna> p;
    PridejRadky(p, v);
    p.push_back({"Podnadpis", tisk::RetezcovyLiteral(podnadpis)});
    p.push_back({"Datum", tisk::RetezcovyLiteral(TextData(datum))});
    p.push_back({"BankaUcet", tisk::RetezcovyLiteral(ucet)});
    return p;
}

} // namespace vycetka
