#pragma once
// Small routines shared by the data store and the application: texts filled to a width,
// tolerant number conversion, rounding, the two date notations, and the amount in words.
// Texts are UTF-8; every length, width and position counts bytes.

#include "platform/format.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace funkce {

using platform::EConvertError;
using TDatum = std::chrono::year_month_day;

// Text
std::string OpakujZnak(char ch, int n);
std::string ZarovnejVpravo(const std::string &s, int w);
std::string DoplnNulyZleva(const std::string &s, int w);
void RozdelText(const std::string &s, std::vector<std::string> &l);
int PocetZnaku(char ch, const std::string &s);
char BoolNaZnak(bool b);
// The text without the bytes of code 32 and below (blanks, control characters) at either end.
std::string_view Orizni(std::string_view s);

// Numbers
double TextNaCislo(const std::string &s);
std::int32_t TextNaCeleCislo(const std::string &s);
double Zaokrouhli(double x, int digit);

// An amount as people write it, whatever the locale: blanks at either end, an optional minus,
// digits with spaces or no-break spaces between groups of three, then a decimal comma or point
// and the decimals ("1 234,50", "4999.99", ",5"). RozeberCastku also takes what may still become
// one as it is typed ("", "-", "12,", "12 5"); nothing when the text cannot ("1 2 3").
struct TPsanaCastka {
    double Hodnota = 0;
    int Desetin = 0;        // digits after the separator
    bool Cislice = false;   // whether it has a digit at all
    bool Zaporna = false;
    // The last group after a blank has fewer than three digits: no amount until it is whole
    // ("12 50" is a space typed for the comma, or "12 500" half typed).
    bool NedopsanaSkupina = false;

    // Whether the text is a whole amount, not one still being typed.
    bool Cela() const { return Cislice && !NedopsanaSkupina; }
};
std::optional<TPsanaCastka> RozeberCastku(std::string_view text);
// The amount of a complete text; nothing when the text is no amount.
std::optional<double> TextNaCastku(std::string_view text);

// Dates
TDatum TextNaDatum(const std::string &s);   // raises EConvertError
TDatum ISONaDatum(const std::string &s);    // raises EConvertError
// "yyyy-mm-dd" from the date's numbers, also when they form no calendar date.
std::string DatumNaTextISO(const TDatum &d);
// The date itself when it is a calendar date; raises EConvertError naming it otherwise.
TDatum PlatneDatum(const TDatum &d);
std::uint16_t CastData(const TDatum &d, char part);
int AktualniRok();

// Most-recently-used list
void PridejDoHistorie(std::vector<std::string> &l, const std::string &s, int m);

// Amount in Czech words
std::string CisloSlovy(std::int32_t n);

} // namespace funkce
