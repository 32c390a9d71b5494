/*
 * Formats the program's own build version and looks up a product's current version on a web
 * service. AktualniVerze uses the service a test set through NastavSluzbu, else the built-in one.
 * It builds the query URL, fetches it with Stahni and cuts the version out of the body with
 * VerzeZOdpovedi; a failure or an exception gives an empty string. libcurl is opened by dlopen at
 * the first lookup and stays loaded, and its functions are called only through the pointers of
 * TCurlKnihovna.
 */
#include "verze.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace verze {

namespace {

// The answer is a small JSON object; anything much larger is not one.
constexpr std::size_t NejvetsiOdpoved = 64 * 1024;

// libcurl and the two dozen libraries it depends on (TLS, Kerberos, LDAP, SSH) are loaded
// when the first lookup runs, not at every start of the program that may never ask.
class TCurlKnihovna {
public:
    static const TCurlKnihovna *Nacti()
    {
        // The function-local static loads the library once, at the first call; a failed load stays
        // failed, so every later call also returns nullptr.
        static const TCurlKnihovna knihovna;
        return knihovna.modul_ ? &knihovna : nullptr;
    }

    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;

private:
    struct Zavri {
        void operator()(void *m) const { dlclose(m); }
    };

    // RTLD_NOW resolves libcurl's symbols before dlopen returns, so an incomplete install fails
    // here and not partway through a request.
    TCurlKnihovna() : modul_(dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL))
    {
        if (!modul_)
            return;
        const auto najdi = [this](auto &funkce, const char *nazev) {
            funkce = reinterpret_cast<std::remove_reference_t<decltype(funkce)>>(
                dlsym(modul_.get(), nazev));
            return funkce != nullptr;
        };
        // If any of the seven symbols is missing, the library is closed and Nacti reports it
        // absent, so a partly filled table is never used.
        if (!(najdi(easy_init, "curl_easy_init") && najdi(easy_cleanup, "curl_easy_cleanup")
              && najdi(easy_setopt, "curl_easy_setopt")
              && najdi(easy_perform, "curl_easy_perform")
              && najdi(easy_getinfo, "curl_easy_getinfo")
              && najdi(slist_append, "curl_slist_append")
              && najdi(slist_free_all, "curl_slist_free_all")))
            modul_.reset();
    }

    std::unique_ptr<void, Zavri> modul_;
};

// The deleters carry the library because the cleanup functions exist only as its pointers.
struct CurlUklid {
    const TCurlKnihovna *curl;
    void operator()(CURL *c) const { curl->easy_cleanup(c); }
};
struct HlavickyUklid {
    const TCurlKnihovna *curl;
    void operator()(curl_slist *l) const { curl->slist_free_all(l); }
};
using TCurl = std::unique_ptr<CURL, CurlUklid>;
using THlavicky = std::unique_ptr<curl_slist, HlavickyUklid>;

std::size_t PrijmiData(char *data, std::size_t size, std::size_t n, void *cil)
{
    auto &telo = *static_cast<std::string *>(cil);
    const std::size_t delka = size * n;
    // Once the running total would pass 65536 bytes, the count returned differs from the one
    // handed in, and libcurl treats that as a write error.
    if (telo.size() + delka > NejvetsiOdpoved)
        return 0;   // makes the transfer fail
    telo.append(data, delka);
    return delka;
}

// Sends the GET request; true with the final status and body when a response arrived.
bool Stahni(const std::string &url, const detail::TSluzba &sluzba, long &status,
            std::string &telo)
{
    // Without libcurl no response can arrive, as without a network.
    const TCurlKnihovna *k = TCurlKnihovna::Nacti();
    if (!k)
        return false;
    TCurl curl(k->easy_init(), CurlUklid{k});
    if (!curl)
        return false;

    THlavicky hlavicky(nullptr, HlavickyUklid{k});
    for (const char *h : {"User-Agent: Mozilla/5.0 (compatible; libcurl)",
                          "Content-Type: text/plain; charset=UTF-8",
                          "Accept: application/json"}) {
        curl_slist *dalsi = k->slist_append(hlavicky.get(), h);
        if (!dalsi)
            return false;
        // After the first append, slist_append returns the same head with a node added, and
        // resetting a unique_ptr to the pointer it holds would free the list. Release therefore
        // drops ownership without freeing, and reset then takes the returned head.
        hlavicky.release();
        hlavicky.reset(dalsi);
    }

    // Redirects stay on the scheme of the service, so an https lookup never drops to http.
    const char *protokol = sluzba.Adresa.starts_with("https://") ? "https" : "http";
    CURL *c = curl.get();
    k->easy_setopt(c, CURLOPT_URL, url.c_str());
    k->easy_setopt(c, CURLOPT_HTTPGET, 1L);
    k->easy_setopt(c, CURLOPT_HTTPHEADER, hlavicky.get());
    k->easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    k->easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    k->easy_setopt(c, CURLOPT_PROTOCOLS_STR, protokol);
    k->easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, protokol);
    k->easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    k->easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    k->easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(sluzba.CasSpojeni.count()));
    k->easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(sluzba.CasCelkem.count()));
    k->easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    k->easy_setopt(c, CURLOPT_WRITEFUNCTION, PrijmiData);
    k->easy_setopt(c, CURLOPT_WRITEDATA, &telo);

    if (k->easy_perform(c) != CURLE_OK)
        return false;
    // A response with any status counts as arrived; the caller decides what to do with the status.
    return k->easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK;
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
        // Redirects are followed, so the 200 required here is the status of the final response.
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
    // Braces and quotes are dropped and colons become commas. A flat object of two string pairs
    // thus turns into four fields: {"a":"b","c":"1.2.3"} becomes a,b,c,1.2.3.
    for (char ch : telo) {
        if (ch == '{' || ch == '}' || ch == '"')
            continue;
        text += ch == ':' ? ',' : ch;
    }

    // Any comma count other than three returns the whole stripped text; otherwise the text after
    // the last comma is the version, "1.2.3" in the example above.
    if (std::count(text.begin(), text.end(), ',') != 3)
        return text;
    return text.substr(text.rfind(',') + 1);
}

} // namespace detail
} // namespace verze
