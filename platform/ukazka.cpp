#include "platform/ukazka.h"

namespace platform {

namespace {

// How much of a text a message quotes.
constexpr std::size_t c_delkaUkazky = 100;

bool PokracovaciBajt(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string Ukazka(std::string_view text)
{
    if (text.size() <= c_delkaUkazky)
        return std::string(text);
    std::size_t delka = c_delkaUkazky;
    while (delka > 0 && PokracovaciBajt(text[delka]))
        --delka;  // not inside a UTF-8 character
    return std::string(text.substr(0, delka)) + "…";
}

std::string UvozenaUkazka(std::string_view text)
{
    return "\"" + Ukazka(text) + "\"";
}

} // namespace platform
