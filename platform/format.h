#pragma once
// Number and date formatting with the user's separators and month names, and the
// conversion error that the tolerant readers and the date parsers raise.

#include <array>
#include <chrono>
#include <stdexcept>
#include <string>

namespace platform {

// The conversion error: a text that does not form a number or a date.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TFormatSettings {
    std::string DecimalSeparator;   // UTF-8, usually one character
    std::string ThousandSeparator;  // UTF-8; the Czech one is a no-break space
    std::array<std::string, 12> LongMonthNames;   // standing alone: "květen 2026"
    std::array<std::string, 12> DateMonthNames;   // in a date, after its day: "17. května 2026"

    static TFormatSettings Czech();
};

// The one format-settings object of the program, filled from the user's locale at start-up.
// Until then (and in tests, unless a test changes it) it holds the Czech values.
TFormatSettings &FormatSettings();

// A date and a time of day, in local time.
struct TDatumCas {
    std::chrono::year_month_day Datum{};
    int Hodina = 0;
    int Minuta = 0;
    int Sekunda = 0;

    TDatumCas() = default;
    TDatumCas(std::chrono::year_month_day d, int h = 0, int m = 0, int s = 0)
        : Datum(d), Hodina(h), Minuta(m), Sekunda(s) {}
};

// Formats X with a mask made of "#", "0", "," (thousands grouping) and "." (the decimal point)
// surrounded by literal text, e.g. "#,##0.00", "0.00" or "#,##0.00 CZK".
std::string FormatFloat(const std::string &mask, double x,
                        const TFormatSettings &fs = FormatSettings());

// Formats a date and time with the mask letters d, dd, m, mm, mmmm, yy, yyyy, h, hh, n, nn, s, ss
// ("m" after an hour means minutes); every other character is copied. The month's name "mmmm"
// is written as a date writes it when the mask has a day, else as it stands alone.
std::string FormatDateTime(const std::string &mask, const TDatumCas &t,
                           const TFormatSettings &fs = FormatSettings());

// Builds a date; raises EConvertError when the three numbers form no calendar date.
std::chrono::year_month_day EncodeDate(int year, int month, int day);

// Reads a whole decimal number with one optional leading sign; raises EConvertError otherwise.
long long StrToInt64(const std::string &s);

// Reads a decimal number with the given decimal separator and no grouping; raises EConvertError.
double StrToFloat(const std::string &s, const TFormatSettings &fs = FormatSettings());

} // namespace platform
