/*
 * Lowers ASCII letters through MaleAscii, raises them with a matching lambda, and compares texts
 * byte by byte through MaleAscii, so texts of different lengths are never equal.
 */
#include "platform/pismena.h"

#include <algorithm>

namespace platform {

std::string MalaAscii(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), MaleAscii);
    return s;
}

std::string VelkaAscii(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](char c) {
        return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return s;
}

bool StejneBezVelikosti(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return MaleAscii(x) == MaleAscii(y); });
}

} // namespace platform
