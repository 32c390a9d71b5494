#pragma once
// Whether a text is well-formed UTF-8: what a message must be, whatever it quotes.

#include <string_view>

namespace testpodpora {

inline bool PlatneUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const std::size_t delka = b < 0x80                ? 1
                                  : b >= 0xC2 && b < 0xE0 ? 2
                                  : b >= 0xE0 && b < 0xF0 ? 3
                                  : b >= 0xF0 && b < 0xF5 ? 4
                                                          : 0;
        if (delka == 0 || i + delka > text.size())
            return false;
        unsigned kod = delka == 1 ? b : b & (0x7F >> delka);
        for (std::size_t k = 1; k < delka; ++k) {
            const auto p = static_cast<unsigned char>(text[i + k]);
            if ((p & 0xC0) != 0x80)
                return false;
            kod = (kod << 6) | (p & 0x3F);
        }
        // No overlong form, no surrogate, nothing past U+10FFFF.
        constexpr unsigned c_nejmensi[] = {0, 0, 0x80, 0x800, 0x10000};
        if (kod < c_nejmensi[delka] || (kod >= 0xD800 && kod < 0xE000) || kod > 0x10FFFF)
            return false;
        i += delka;
    }
    return true;
}

} // namespace testpodpora
