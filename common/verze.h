#pragma once
// The program's own version and the version that the maker's service offers.
// Neither routine raises: the empty text stands for failure.

#include <chrono>
#include <optional>
#include <string>

namespace verze {

// "major.minor.release" of the running program (the build number left out), or "".
std::string VerzeProgramu();

// The version that the maker's service offers for the product code Kod, another text from
// an answer of another shape, or "" when the request fails or the status is not 200.
std::string AktualniVerze(const std::string &kod);

namespace detail {

// The three-number text of a version recorded as "major.minor.release.build"
// (missing trailing numbers read 0); "" when the text holds no such version.
std::string VerzeZTextu(const std::string &ctyriCisla);

// Where and how patiently the lookup asks; the program uses the built-in service.
struct TSluzba {
    std::string Adresa;    // scheme and host, optionally a port: "https://host"
    std::chrono::milliseconds CasSpojeni{5000};
    std::chrono::milliseconds CasCelkem{10000};
};

TSluzba VychoziSluzba();
std::string AktualniVerze(const std::string &kod, const TSluzba &sluzba);

// Makes AktualniVerze(kod) ask another service (a test's local server); std::nullopt
// restores the built-in one.
void NastavSluzbu(std::optional<TSluzba> sluzba);

// The answer's body reduced to the offered version (see AktualniVerze).
std::string VerzeZOdpovedi(const std::string &telo);

} // namespace detail
} // namespace verze
