#pragma once
// Reading back the files that the code under test wrote.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testpodpora {

// The file's bytes; empty when it cannot be read.
inline std::string ObsahSouboru(const std::filesystem::path &soubor)
{
    std::ifstream f(soubor, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Lines without their CR LF; a text not ending with CR LF keeps its rest as the last line.
inline std::vector<std::string> RadkyCrLf(const std::string &text)
{
    std::vector<std::string> r;
    std::size_t od = 0;
    for (std::size_t k; (k = text.find("\r\n", od)) != std::string::npos; od = k + 2)
        r.push_back(text.substr(od, k - od));
    if (od < text.size())
        r.push_back(text.substr(od));
    return r;
}

} // namespace testpodpora
