#pragma once
// Running a command-line tool and taking what it writes, as tests read their PDFs back with
// pdftotext and pdfinfo.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace testpodpora {

// The standard output of a shell command; a command that cannot be run or that fails fails
// the test.
inline std::string VystupPrikazu(const std::string &prikaz)
{
    std::string vystup;
    FILE *p = popen(prikaz.c_str(), "r");
    if (!p) {
        ADD_FAILURE() << "nelze spustit: " << prikaz;
        return vystup;
    }
    std::array<char, 4096> buf{};
    for (std::size_t n; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;)
        vystup.append(buf.data(), n);
    EXPECT_EQ(pclose(p), 0) << prikaz;
    return vystup;
}

// The text of a PDF file in layout order, as pdftotext reads it.
inline std::string TextPdf(const std::string &pdf)
{
    return VystupPrikazu("pdftotext -layout '" + pdf + "' -");
}

} // namespace testpodpora
