#pragma once
// Letter case of ASCII letters: names of settings, columns, variables and functions match
// without regard to it. Only A-Z and a-z change; every other byte (UTF-8 too) stays.

#include <string>
#include <string_view>

namespace platform {

constexpr char MaleAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string MalaAscii(std::string s);
std::string VelkaAscii(std::string s);
// Whether the texts are equal but for the case of ASCII letters.
bool StejneBezVelikosti(std::string_view a, std::string_view b);

} // namespace platform
