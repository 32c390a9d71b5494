#pragma once
// Reading delimited text in the manner of RFC 4180, as the item picker reads a code list:
// one record a line, a delimiter and a quote character of the caller's choosing, no header
// line, white space around a field belonging to the field, every field cut to a fixed
// number of bytes. Only the first field of each record is kept.

#include "chyba_souboru.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

struct TNastaveniOddelovani {
    char Oddelovac = '\\';
    char Uvozovky = '"';
    std::size_t DelkaPole = 255;   // in bytes; a longer field keeps its first bytes
};

// The first field of every record of the text. A record is ended by CR LF, LF or CR outside
// quotes; a quoted field may hold delimiters, line breaks and doubled quote characters, and
// text after its closing quote is appended to it; an unclosed quote runs to the end of the
// text. Empty lines give no record. A field cut to its length loses a UTF-8 sequence that
// the cut would split, so that the result stays valid wherever the text was.
std::vector<std::string> PrvniPole(const std::string &text, const TNastaveniOddelovani &n = {});

// The same over a file's bytes; raises EChybaSouboru when the file cannot be read.
std::vector<std::string> PrvniPoleSouboru(const std::string &soubor,
                                          const TNastaveniOddelovani &n = {});

} // namespace platform
