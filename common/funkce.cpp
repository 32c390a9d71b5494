#include "funkce.h"

#include "platform/hodiny.h"
#include "platform/ukazka.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>

namespace funkce {

namespace {

bool JeCislice(char c) { return c >= '0' && c <= '9'; }

// Splits S at every occurrence of the separator; always one piece more than separators.
std::vector<std::string> Rozdel(const std::string &s, char oddelovac)
{
    std::vector<std::string> casti(1);
    for (char c : s) {
        if (c == oddelovac)
            casti.emplace_back();
        else
            casti.back() += c;
    }
    return casti;
}

// Builds the date from the first three parts of a date text; the error names the whole text.
TDatum SestavDatum(const std::string &text, const std::string &rok, const std::string &mesic,
                   const std::string &den)
{
    try {
        const long long r = platform::StrToInt64(rok);
        const long long m = platform::StrToInt64(mesic);
        const long long d = platform::StrToInt64(den);
        const auto vInt = [](long long x) { return x >= INT_MIN && x <= INT_MAX; };
        if (vInt(r) && vInt(m) && vInt(d))
            return platform::EncodeDate(static_cast<int>(r), static_cast<int>(m), static_cast<int>(d));
    } catch (const EConvertError &) {
        // reported below with the whole text
    }
    throw EConvertError("'" + platform::Ukazka(text) + "' is not a valid date");
}

// Appends the code point CP as UTF-8.
void PridejUtf8(std::string &s, char32_t cp)
{
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Lower-case counterpart of an upper-case letter of ASCII, Latin-1 and Latin Extended-A
// (which holds every letter of Czech and Slovak); any other code point is returned as it is.
char32_t MalePismeno(char32_t cp)
{
    if (cp >= U'A' && cp <= U'Z')
        return cp + 32;
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)
        return cp + 32;
    if (cp == 0x178)
        return 0xFF;
    const bool sudeVelke = (cp >= 0x100 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177);
    const bool licheVelke = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
    if ((sudeVelke && cp % 2 == 0) || (licheVelke && cp % 2 == 1))
        return cp + 1;
    return cp;
}

// S with its letters in lower case, for comparisons that ignore letter case. Only two-byte
// sequences can hold letters that change; every other byte is kept as it is.
std::string BezVelkychPismen(const std::string &s)
{
    std::string vysledek;
    vysledek.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            vysledek += static_cast<char>(MalePismeno(b));
        } else if ((b & 0xE0) == 0xC0 && i + 1 < s.size()
                   && (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80) {
            const char32_t cp = (static_cast<char32_t>(b & 0x1F) << 6)
                                | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
            PridejUtf8(vysledek, MalePismeno(cp));
            ++i;
        } else {
            vysledek += s[i];
        }
    }
    return vysledek;
}

} // namespace

std::string OpakujZnak(char ch, int n)
{
    return n > 0 ? std::string(static_cast<std::size_t>(n), ch) : std::string();
}

std::string ZarovnejVpravo(const std::string &s, int w)
{
    if (w <= 0)
        return {};
    const auto sirka = static_cast<std::size_t>(w);
    if (s.size() >= sirka)
        return s.substr(0, sirka);
    return std::string(sirka - s.size(), ' ') + s;
}

std::string DoplnNulyZleva(const std::string &s, int w)
{
    if (w <= 0)
        return {};
    const auto sirka = static_cast<std::size_t>(w);
    if (s.size() >= sirka)
        return s.substr(0, sirka);
    return std::string(sirka - s.size(), '0') + s;
}

void RozdelText(const std::string &s, std::vector<std::string> &l)
{
    l = Rozdel(s, '|');
}

int PocetZnaku(char ch, const std::string &s)
{
    return static_cast<int>(std::count(s.begin(), s.end(), ch));
}

char BoolNaZnak(bool b)
{
    return b ? '1' : '0';
}

std::string_view Orizni(std::string_view s)
{
    const auto bily = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!s.empty() && bily(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && bily(s.back()))
        s.remove_suffix(1);
    return s;
}

double TextNaCislo(const std::string &s)
{
    if (s.empty() || s == "0")
        return 0;
    std::string cislo;
    for (char c : s)
        if (JeCislice(c) || c == ',')
            cislo += c;
    try {
        return platform::StrToFloat(cislo);
    } catch (const EConvertError &) {
        return 0;   // unusable text counts as zero
    }
}

std::int32_t TextNaCeleCislo(const std::string &s)
{
    if (s.empty() || s == "0")
        return 0;
    std::string cislo;
    for (char c : s)
        if (JeCislice(c) || c == '+' || c == '-')
            cislo += c;
    if (cislo.empty())
        return 0;
    try {
        const long long hodnota = platform::StrToInt64(cislo);
        if (hodnota < INT32_MIN || hodnota > INT32_MAX)
            return 0;
        return static_cast<std::int32_t>(hodnota);
    } catch (const EConvertError &) {
        return 0;   // unusable text counts as zero
    }
}

namespace {

// The length of the blank at the start of the text: a byte up to the space, a no-break space
// (U+00A0) or a narrow no-break space (U+202F); 0 for anything else.
std::size_t Mezera(std::string_view s)
{
    if (!s.empty() && static_cast<unsigned char>(s[0]) <= ' ')
        return 1;
    if (s.substr(0, 2) == "\xC2\xA0")
        return 2;
    if (s.substr(0, 3) == "\xE2\x80\xAF")
        return 3;
    return 0;
}

} // namespace

std::optional<TPsanaCastka> RozeberCastku(std::string_view text)
{
    while (const std::size_t n = Mezera(text))
        text.remove_prefix(n);
    // Trailing blanks: the last byte of each kind of blank is unique to it.
    for (bool dal = true; dal && !text.empty();) {
        dal = false;
        for (std::string_view konec : {" ", "\xC2\xA0", "\xE2\x80\xAF"})
            if (text.size() >= konec.size() && text.substr(text.size() - konec.size()) == konec) {
                text.remove_suffix(konec.size());
                dal = true;
            }
        if (!text.empty() && static_cast<unsigned char>(text.back()) < ' ') {
            text.remove_suffix(1);
            dal = true;
        }
    }

    TPsanaCastka c;
    std::string cislo;
    if (!text.empty() && text[0] == '-') {
        c.Zaporna = true;
        cislo += '-';
        text.remove_prefix(1);
    }
    // The whole part: digits, or groups of them parted by blanks, the first group of one to
    // three digits and every further one of three.
    bool skupiny = false;
    int veSkupine = 0;
    while (!text.empty() && JeCislice(text[0])) {
        cislo += text[0];
        text.remove_prefix(1);
        c.Cislice = true;
        if (++veSkupine > 3 && skupiny)
            return std::nullopt;
        std::size_t blank = 0;
        while (const std::size_t n = Mezera(text.substr(blank)))
            blank += n;
        if (blank > 0 && blank < text.size() && JeCislice(text[blank])) {
            if (veSkupine > 3 || (skupiny && veSkupine < 3))
                return std::nullopt;
            text.remove_prefix(blank);
            skupiny = true;
            veSkupine = 0;
        }
    }
    if (skupiny && veSkupine < 3) {
        // Only typing on can make a whole group of it.
        if (!text.empty())
            return std::nullopt;
        c.NedopsanaSkupina = true;
    }
    if (!text.empty() && (text[0] == ',' || text[0] == '.')) {
        cislo += '.';
        text.remove_prefix(1);
        while (!text.empty() && JeCislice(text[0])) {
            cislo += text[0];
            text.remove_prefix(1);
            ++c.Desetin;
            c.Cislice = true;
        }
    }
    if (!text.empty())
        return std::nullopt;
    if (c.Cislice) {
        const std::string s = (c.Zaporna ? "-0" : "0") + cislo.substr(c.Zaporna ? 1 : 0);
        const auto [konec, chyba] = std::from_chars(s.data(), s.data() + s.size(), c.Hodnota,
                                                    std::chars_format::fixed);
        if (chyba != std::errc{} || konec != s.data() + s.size())
            return std::nullopt;
    }
    return c;
}

std::optional<double> TextNaCastku(std::string_view text)
{
    const std::optional<TPsanaCastka> c = RozeberCastku(text);
    if (!c || !c->Cela())
        return std::nullopt;
    return c->Hodnota;
}

double Zaokrouhli(double x, int digit)
{
    // The default floating-point rounding mode sends ties to the even neighbour.
    const double faktor = std::pow(10.0, digit);
    return std::nearbyint(x / faktor) * faktor;
}

TDatum TextNaDatum(const std::string &s)
{
    std::string text(Orizni(s));
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());

    const std::vector<std::string> casti = Rozdel(text, '.');
    if (casti.size() < 3)
        throw EConvertError("'" + platform::Ukazka(s) + "' is not a valid date");
    return SestavDatum(s, casti[2], casti[1], casti[0]);
}

TDatum ISONaDatum(const std::string &s)
{
    if (s.size() < 8)
        return platform::Dnes();
    const std::vector<std::string> casti = Rozdel(s, '-');
    if (casti.size() < 3)
        throw EConvertError("'" + platform::Ukazka(s) + "' is not a valid date");
    return SestavDatum(s, casti[0], casti[1], casti[2]);
}

std::string DatumNaTextISO(const TDatum &d)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(d.year()),
                  static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
    return text;
}

TDatum PlatneDatum(const TDatum &d)
{
    if (d.ok())
        return d;
    throw EConvertError("'" + DatumNaTextISO(d) + "' is not a valid date");
}

std::uint16_t CastData(const TDatum &d, char part)
{
    switch (part) {
    case 'd':
        return static_cast<std::uint16_t>(static_cast<unsigned>(d.day()));
    case 'm':
        return static_cast<std::uint16_t>(static_cast<unsigned>(d.month()));
    case 'y':
        return static_cast<std::uint16_t>(static_cast<int>(d.year()));
    default:
        return 0;
    }
}

int AktualniRok()
{
    return static_cast<int>(platform::Dnes().year());
}

void PridejDoHistorie(std::vector<std::string> &l, const std::string &s, int m)
{
    if (m < 1)
        return;   // a history that may hold nothing takes nothing in
    const std::string hledany = BezVelkychPismen(s);
    const auto nalezeny = std::find_if(l.begin(), l.end(),
                                       [&](const std::string &x) { return BezVelkychPismen(x) == hledany; });
    if (nalezeny != l.end()) {
        // The old entry goes, the items above it move down a place.
        l.erase(nalezeny);
    } else if (l.size() >= static_cast<std::size_t>(m)) {
        // A full list drops its last item and keeps its size.
        l.pop_back();
    }
    l.insert(l.begin(), s);
}

} // namespace funkce
