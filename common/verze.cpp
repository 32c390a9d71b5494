#include "verze.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <memory>
#include <utility>

namespace verze {

namespace {

// The answer is a small JSON object; anything much larger is not one.
constexpr std::size_t NejvetsiOdpoved = 64 * 1024;

struct CurlUklid {
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
};
struct HlavickyUklid {
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};
using TCurl = std::unique_ptr<CURL, CurlUklid>;
using THlavicky = std::unique_ptr<curl_slist, HlavickyUklid>;

std::size_t PrijmiData(char *data, std::size_t size, std::size_t n, void *cil)
{
    auto &telo = *static_cast<std::string *>(cil);
    const std::size_t delka = size * n;
    if (telo.size() + delka > NejvetsiOdpoved)
        return 0;   // makes the transfer fail
    telo.append(data, delka);
    return delka;
}

// Sends the GET request; true with the final status and body when a response arrived.
bool Stahni(const std::string &url, const detail::TSluzba &sluzba, long &status,
            std::string &telo)
{
    TCurl curl(curl_easy_init());
    if (!curl)
        return false;

    THlavicky hlavicky;
    for (const char *h : {"User-Agent: Mozilla/5.0 (compatible; libcurl)",
                          "Content-Type: text/plain; charset=UTF-8",
                          "Accept: application/json"}) {
        curl_slist *dalsi = curl_slist_append(hlavicky.get(), h);
        if (!dalsi)
            return false;
        hlavicky.release();
        hlavicky.reset(dalsi);
    }

    // Redirects stay on the scheme of the service, so an https lookup never drops to http.
    const char *protokol = sluzba.Adresa.starts_with("https://") ? "https" : "http";
    CURL *c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, hlavicky.get());
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, protokol);
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, protokol);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(sluzba.CasSpojeni.count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(sluzba.CasCelkem.count()));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, PrijmiData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &telo);

    if (curl_easy_perform(c) != CURLE_OK)
        return false;
    return curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK;
}

// The service a test installed instead of the built-in one.
std::optional<detail::TSluzba> &NastavenaSluzba()
{
    static std::optional<detail::TSluzba> sluzba;
    return sluzba;
}

} // namespace

std::string VerzeProgramu()
{
    try {
        return detail::VerzeZTextu(BREVANTALUX_VERZE);
    } catch (...) {
        return {};
    }
}

std::string AktualniVerze(const std::string &kod)
{
    const auto &nastavena = NastavenaSluzba();
    return detail::AktualniVerze(kod, nastavena ? *nastavena : detail::VychoziSluzba());
}

namespace detail {

std::string VerzeZTextu(const std::string &ctyriCisla)
{
    std::array<std::uint16_t, 4> cisla{};
    std::size_t pocet = 0;
    const char *p = ctyriCisla.data();
    const char *konec = p + ctyriCisla.size();
    while (true) {
        if (pocet == cisla.size())
            return {};
        const auto [dalsi, chyba] = std::from_chars(p, konec, cisla[pocet]);
        if (chyba != std::errc{})
            return {};
        ++pocet;
        if (dalsi == konec)
            break;
        if (*dalsi != '.')
            return {};
        p = dalsi + 1;
    }
    return std::to_string(cisla[0]) + '.' + std::to_string(cisla[1]) + '.' +
           std::to_string(cisla[2]);
}

TSluzba VychoziSluzba()
{
    return TSluzba{std::string("https://") + BREVANTALUX_VERSION_HOST};
}

std::string AktualniVerze(const std::string &kod, const TSluzba &sluzba)
{
    try {
        long status = 0;
        std::string telo;
        const std::string url = sluzba.Adresa + "/produkty.php?typ=verze&kod=" + kod;
        if (!Stahni(url, sluzba, status, telo) || status != 200)
            return {};
        return VerzeZOdpovedi(telo);
    } catch (...) {
        return {};
    }
}

void NastavSluzbu(std::optional<TSluzba> sluzba)
{
    NastavenaSluzba() = std::move(sluzba);
}

std::string VerzeZOdpovedi(const std::string &telo)
{
    std::string text;
    text.reserve(telo.size());
    for (char ch : telo) {
        if (ch == '{' || ch == '}' || ch == '"')
            continue;
        text += ch == ':' ? ',' : ch;
    }

    if (std::count(text.begin(), text.end(), ',') != 3)
        return text;
    return text.substr(text.rfind(',') + 1);
}

} // namespace detail
} // namespace verze
