/*
 * Splits delimited text into records and keeps only each record's first field, cut to a byte
 * length without splitting a UTF-8 sequence. PrvniPole walks the text once, running a small state
 * machine for each record, and Zkrat trims the field it gathered. PrvniPoleSouboru reads a file's
 * bytes whole and passes them to PrvniPole.
 */
#include "oddeleny_text.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform {

namespace {

// UTF-8 continuation bytes have the bit pattern 10xxxxxx.
bool JePokracovaciBajt(unsigned char c) { return (c & 0xC0) == 0x80; }

// The first DelkaPole bytes of the field; a multi-byte sequence that the cut would split goes.
std::string Zkrat(std::string pole, std::size_t delka)
{
    if (pole.size() <= delka)
        return pole;
    // A cut inside a multi-byte sequence moves back to the sequence's lead byte.
    std::size_t konec = delka;
    // pole[konec] exists because the size exceeds delka. For bytes a, b and a three-byte sequence
    // with delka 4, konec steps from 4 to 3 to the lead byte at 2, giving "ab".
    while (konec > 0 && JePokracovaciBajt(static_cast<unsigned char>(pole[konec])))
        --konec;
    pole.resize(konec);
    return pole;
}

} // namespace

std::vector<std::string> PrvniPole(const std::string &text, const TNastaveniOddelovani &n)
{
    std::vector<std::string> vysledek;
    const std::size_t delka = text.size();
    std::size_t i = 0;
    while (i < delka) {
        // One record from position i.
        std::string pole;
        // Only the first field's characters are gathered; the later fields are scanned just to
        // find where the record ends.
        bool prvniPole = true;
        // A line with only a delimiter or quotes still gives a record, possibly an empty string.
        bool prazdnyRadek = true;
        bool vUvozovkach = false;
        bool zacatekPole = true;
        for (; i < delka; ++i) {
            const char c = text[i];
            if (vUvozovkach) {
                if (c == n.Uvozovky) {
                    // Inside quotes, a doubled quote stands for one quote character, and both are
                    // consumed.
                    if (i + 1 < delka && text[i + 1] == n.Uvozovky) {
                        if (prvniPole)
                            pole += c;
                        ++i;
                    } else {
                        vUvozovkach = false;
                    }
                } else if (prvniPole) {
                    pole += c;
                }
                continue;
            }
            if (c == '\r' || c == '\n') {
                // CR LF counts as one break, so it leaves no empty line behind.
                if (c == '\r' && i + 1 < delka && text[i + 1] == '\n')
                    ++i;
                ++i;
                break;
            }
            prazdnyRadek = false;
            if (c == n.Oddelovac) {
                prvniPole = false;
                zacatekPole = true;
                continue;
            }
            // A quote opens quoting only at a field's start; anywhere else, including after a
            // closing quote, it is plain text.
            if (c == n.Uvozovky && zacatekPole) {
                vUvozovkach = true;
                zacatekPole = false;
                continue;
            }
            zacatekPole = false;
            if (prvniPole)
                pole += c;
        }
        if (!prazdnyRadek)
            vysledek.push_back(Zkrat(std::move(pole), n.DelkaPole));
    }
    return vysledek;
}

std::vector<std::string> PrvniPoleSouboru(const std::string &soubor,
                                          const TNastaveniOddelovani &n)
{
    std::ifstream f(std::filesystem::u8path(soubor), std::ios::binary);
    if (!f)
        throw EChybaSouboru("Cannot open file \"" + soubor + "\"");
    const std::string text{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    if (f.bad())
        throw EChybaSouboru("Cannot read file \"" + soubor + "\"");
    return PrvniPole(text, n);
}

} // namespace platform
