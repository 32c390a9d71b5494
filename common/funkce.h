#pragma once
// Small routines shared by the data store and the application: texts filled to a width,
// tolerant number conversion, rounding, the two date notations, and the amount in words.
// Texts are UTF-8; every length, width and position counts bytes.

#include "platform/format.h"

#include <chrono>
#include <cstdint>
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

// Dates
TDatum TextNaDatum(const std::string &s);   // raises EConvertError
TDatum ISONaDatum(const std::string &s);    // raises EConvertError
std::uint16_t CastData(const TDatum &d, char part);
int AktualniRok();

// Most-recently-used list
void PridejDoHistorie(std::vector<std::string> &l, const std::string &s, int m);

// Amount in Czech words
std::string CisloSlovy(std::int32_t n);

} // namespace funkce
