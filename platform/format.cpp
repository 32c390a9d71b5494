#include "format.h"
#include "pismena.h"
#include "ukazka.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace platform {

TFormatSettings TFormatSettings::Czech()
{
    return TFormatSettings{
        ",",
        "\u00A0",
        {"leden", "únor", "březen", "duben", "květen", "červen", "červenec", "srpen", "září",
         "říjen", "listopad", "prosinec"},
        {"ledna", "února", "března", "dubna", "května", "června", "července", "srpna", "září",
         "října", "listopadu", "prosince"},
    };
}

TFormatSettings &FormatSettings()
{
    static TFormatSettings nastaveni = TFormatSettings::Czech();
    return nastaveni;
}

namespace {

bool JeCislice(char c) { return c >= '0' && c <= '9'; }

bool JeZnakMasky(char c) { return c == '#' || c == '0' || c == ',' || c == '.'; }

// The numeric part of a mask: how many digits to show on each side of the decimal point.
struct TCiselnaMaska {
    int MinCelych = 0;      // "0" placeholders before the point
    int MinDesetin = 0;     // "0" placeholders after the point
    int MaxDesetin = 0;     // all placeholders after the point
    bool Tisice = false;    // a "," before the point asks for grouping
};

TCiselnaMaska RozeberMasku(const std::string &cast)
{
    TCiselnaMaska m;
    bool zaTeckou = false;
    for (char c : cast) {
        if (c == '.') {
            zaTeckou = true;
        } else if (!zaTeckou) {
            if (c == '0')
                ++m.MinCelych;
            else if (c == ',')
                m.Tisice = true;
        } else if (c == '0' || c == '#') {
            if (c == '0')
                m.MinDesetin = m.MaxDesetin + 1;
            ++m.MaxDesetin;
        }
    }
    return m;
}

// X as decimal digits rounded half away from zero at the given number of decimals, working
// from 15 significant digits as the classic run-time library does (so 1.005 rounds to 1.01).
// Leaves the integer digits without leading zeros and exactly `desetin` decimal digits.
void DesetinneCislice(double x, int desetin, std::string &cele, std::string &zlomek)
{
    char buf[32];
    // d.dddddddddddddde±XX, as printf's "%.14e" writes it, but without the locale and the
    // arbitrary-precision arithmetic of printf.
    const auto vysledek =
        std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    *vysledek.ptr = '\0';
    // Kept between calls, so that formatting an amount allocates nothing here.
    thread_local std::string cislice;
    cislice.assign(1, buf[0]);
    cislice.append(buf + 2, 14);
    const int exponent = std::atoi(buf + 17);

    // Position of the decimal point within `cislice`, padded so that it lies inside.
    int bod = exponent + 1;
    if (bod < 0) {
        cislice.insert(0, static_cast<std::size_t>(-bod), '0');
        bod = 0;
    }
    const std::size_t potreba = static_cast<std::size_t>(bod) + static_cast<std::size_t>(desetin) + 1;
    if (cislice.size() < potreba)
        cislice.append(potreba - cislice.size(), '0');

    // Round at bod + desetin, half away from zero.
    const std::size_t konec = static_cast<std::size_t>(bod + desetin);
    const bool nahoru = cislice[konec] >= '5';
    cislice.resize(konec);
    if (nahoru) {
        std::size_t i = konec;
        while (i > 0) {
            --i;
            if (cislice[i] != '9') {
                ++cislice[i];
                break;
            }
            cislice[i] = '0';
            if (i == 0) {
                cislice.insert(0, 1, '1');
                ++bod;
            }
        }
        if (konec == 0) {
            cislice = "1";
            ++bod;
        }
    }

    const std::size_t prvni = std::min(cislice.find_first_not_of('0'), std::size_t(bod));
    cele.assign(cislice, prvni, static_cast<std::size_t>(bod) - prvni);
    zlomek.assign(cislice, static_cast<std::size_t>(bod));
}

// Appends the digits with the separator between groups of three.
void PridejSeskupene(std::string &cil, const std::string &cislice, const std::string &oddelovac)
{
    for (std::size_t i = 0; i < cislice.size(); ++i) {
        if (i > 0 && (cislice.size() - i) % 3 == 0)
            cil += oddelovac;
        cil += cislice[i];
    }
}

// A mask taken apart: where its numeric part lies and what it asks for.
struct TRozebranaMaska {
    std::string Maska;
    std::size_t Zacatek = 0;
    std::size_t Konec = 0;
    bool Cislo = false;   // false: the mask has no digit placeholder
    TCiselnaMaska Cast;
};

TRozebranaMaska RozeberCelouMasku(const std::string &mask)
{
    TRozebranaMaska r;
    r.Maska = mask;
    // The numeric part is the first run of mask characters holding a digit placeholder;
    // the text around it is copied as it stands.
    std::size_t zacatek = mask.find_first_of("#0");
    if (zacatek == std::string::npos)
        return r;
    while (zacatek > 0 && JeZnakMasky(mask[zacatek - 1]))
        --zacatek;
    std::size_t konec = zacatek;
    while (konec < mask.size() && JeZnakMasky(mask[konec]))
        ++konec;
    r.Zacatek = zacatek;
    r.Konec = konec;
    r.Cislo = true;
    r.Cast = RozeberMasku(mask.substr(zacatek, konec - zacatek));
    return r;
}

// The program formats with a handful of masks, each many times: they are taken apart once and
// kept (the last few of them; a mask with the currency code changes with the setting).
const TRozebranaMaska &Maska(const std::string &mask)
{
    thread_local std::array<TRozebranaMaska, 8> masky;
    thread_local std::size_t dalsi = 0;
    for (const TRozebranaMaska &m : masky)
        if (m.Maska == mask)
            return m;
    TRozebranaMaska &nova = masky[dalsi];
    dalsi = (dalsi + 1) % masky.size();
    nova = RozeberCelouMasku(mask);
    return nova;
}

std::string Dvoumistne(int n)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

} // namespace

std::string FormatFloat(const std::string &mask, double x, const TFormatSettings &fs)
{
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";

    const TRozebranaMaska &maska = Maska(mask);
    if (!maska.Cislo)
        return mask;
    const TCiselnaMaska &m = maska.Cast;
    thread_local std::string cele, zlomek;
    DesetinneCislice(x, m.MaxDesetin, cele, zlomek);

    const bool nula = cele.empty() && zlomek.find_first_not_of('0') == std::string::npos;
    if (cele.size() < static_cast<std::size_t>(m.MinCelych))
        cele.insert(0, static_cast<std::size_t>(m.MinCelych) - cele.size(), '0');
    while (zlomek.size() > static_cast<std::size_t>(m.MinDesetin) && zlomek.back() == '0')
        zlomek.pop_back();

    std::string vysledek = (x < 0 && !nula) ? "-" : "";
    vysledek.append(mask, 0, maska.Zacatek);
    if (m.Tisice)
        PridejSeskupene(vysledek, cele, fs.ThousandSeparator);
    else
        vysledek += cele;
    if (!zlomek.empty()) {
        vysledek += fs.DecimalSeparator;
        vysledek += zlomek;
    }
    vysledek.append(mask, maska.Konec);
    return vysledek;
}

std::string FormatDateTime(const std::string &mask, const TDatumCas &t, const TFormatSettings &fs)
{
    const int rok = static_cast<int>(t.Datum.year());
    const int mesic = static_cast<int>(static_cast<unsigned>(t.Datum.month()));
    const int den = static_cast<int>(static_cast<unsigned>(t.Datum.day()));

    const std::array<std::string, 12> &jmenaMesicu =
        mask.find_first_of("dD") != std::string::npos ? fs.DateMonthNames : fs.LongMonthNames;
    std::string vysledek;
    char predchozi = 0;   // the last date or time token, so that "m" after an hour means minutes
    std::size_t i = 0;
    while (i < mask.size()) {
        // Mask letters may be written in either case; a token is a run of one letter.
        const char z = MaleAscii(mask[i]);
        std::size_t delka = 1;
        while (i + delka < mask.size() && MaleAscii(mask[i + delka]) == z)
            ++delka;

        switch (z) {
        case 'y':
            if (delka >= 3) {
                char buf[16];
                std::snprintf(buf, sizeof buf, "%04d", rok);
                vysledek += buf;
            } else {
                vysledek += Dvoumistne(((rok % 100) + 100) % 100);
            }
            break;
        case 'm':
            if (predchozi == 'h') {
                delka = std::min<std::size_t>(delka, 2);
                vysledek += delka == 2 ? Dvoumistne(t.Minuta) : std::to_string(t.Minuta);
            } else if (delka >= 3) {
                delka = std::min<std::size_t>(delka, 4);
                if (mesic >= 1 && mesic <= 12)
                    vysledek += jmenaMesicu[static_cast<std::size_t>(mesic - 1)];
            } else {
                vysledek += delka == 2 ? Dvoumistne(mesic) : std::to_string(mesic);
            }
            break;
        case 'd':
            delka = std::min<std::size_t>(delka, 2);
            vysledek += delka == 2 ? Dvoumistne(den) : std::to_string(den);
            break;
        case 'h':
            delka = std::min<std::size_t>(delka, 2);
            vysledek += delka == 2 ? Dvoumistne(t.Hodina) : std::to_string(t.Hodina);
            break;
        case 'n':
            delka = std::min<std::size_t>(delka, 2);
            vysledek += delka == 2 ? Dvoumistne(t.Minuta) : std::to_string(t.Minuta);
            break;
        case 's':
            delka = std::min<std::size_t>(delka, 2);
            vysledek += delka == 2 ? Dvoumistne(t.Sekunda) : std::to_string(t.Sekunda);
            break;
        default:
            vysledek.append(mask, i, delka);
            i += delka;
            continue;
        }
        predchozi = z;
        i += delka;
    }
    return vysledek;
}

std::chrono::year_month_day EncodeDate(int year, int month, int day)
{
    const auto chyba = [&] {
        return EConvertError("Invalid date: year " + std::to_string(year) + ", month "
                             + std::to_string(month) + ", day " + std::to_string(day));
    };
    // The range check comes first so that the chrono types only ever see small values.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        throw chyba();
    const std::chrono::year_month_day d{std::chrono::year{year},
                                        std::chrono::month{static_cast<unsigned>(month)},
                                        std::chrono::day{static_cast<unsigned>(day)}};
    if (!d.ok())
        throw chyba();
    return d;
}

long long StrToInt64(const std::string &s)
{
    const char *zacatek = s.data();
    const char *konec = s.data() + s.size();
    if (zacatek != konec && *zacatek == '+')
        ++zacatek;
    long long hodnota = 0;
    // from_chars takes a leading "-" itself but no "+"; "+-5" must still fail.
    const bool znamenkoNavic = zacatek != s.data() && zacatek != konec && *zacatek == '-';
    const auto [p, chyba] = std::from_chars(zacatek, konec, hodnota);
    if (znamenkoNavic || chyba != std::errc() || p != konec)
        throw EConvertError("'" + Ukazka(s) + "' is not a valid integer value");
    return hodnota;
}

double StrToFloat(const std::string &s, const TFormatSettings &fs)
{
    const auto chyba = [&s] {
        return EConvertError("'" + Ukazka(s) + "' is not a valid floating point value");
    };

    // Rewrite into the "C" notation: sign, digits, optional separator and digits, optional exponent.
    std::string c;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-')
            c += '-';
        ++i;
    }
    int cislic = 0;
    while (i < s.size() && JeCislice(s[i])) {
        c += s[i++];
        ++cislic;
    }
    if (!fs.DecimalSeparator.empty() && s.compare(i, fs.DecimalSeparator.size(), fs.DecimalSeparator) == 0) {
        c += '.';
        i += fs.DecimalSeparator.size();
        while (i < s.size() && JeCislice(s[i])) {
            c += s[i++];
            ++cislic;
        }
    }
    if (cislic == 0)
        throw chyba();
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        c += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            c += s[i++];
        const std::size_t prvni = i;
        while (i < s.size() && JeCislice(s[i]))
            c += s[i++];
        if (i == prvni)
            throw chyba();
    }
    if (i != s.size())
        throw chyba();

    double hodnota = 0;
    const auto [p, err] = std::from_chars(c.data(), c.data() + c.size(), hodnota);
    if (err != std::errc() || p != c.data() + c.size())
        throw chyba();
    return hodnota;
}

} // namespace platform
