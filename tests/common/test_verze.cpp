// The program version and the online lookup, the latter against a small HTTP server of the
// test's own on 127.0.0.1.

#include "common/verze.h"
#include "mistni_server.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::chrono_literals;
using testpodpora::Odpoved;
using testpodpora::TServer;
using testpodpora::TSoket;

namespace {

// Points the lookup at a local address with both limits at 2000 ms. MlcenlivyServerDaPrazdnyText
// builds its own service with 500 ms limits instead.
verze::detail::TSluzba Sluzba(const std::string &adresa)
{
    return {adresa, 2000ms, 2000ms};
}

} // namespace

TEST(VerzeProgramu, TriCislaVerzeProjektu)
{
    // OCEKAVANA_VERZE is a macro the build must define for this file to compile.
    EXPECT_EQ(verze::VerzeProgramu(), OCEKAVANA_VERZE);
}

TEST(VerzeZTextu, Tabulka)
{
    // A four-part version loses its last part, and a three-part one is kept as is. An empty text,
    // a part above 65535, an empty or non-numeric part, a trailing dot or more than four parts
    // gives an empty result.
    struct {
        const char *text;
        const char *verze;
    } const pripady[] = {
        {"2025.2.17.0", "2025.2.17"},
        {"2025.2.17.9", "2025.2.17"},
        {"2025.2.17", "2025.2.17"},
        {"1.0.0.0", "1.0.0"},
        {"65535.65535.65535.65535", "65535.65535.65535"},
        {"", ""},                      // no version recorded
        {"65536.1.1.0", ""},           // not a 16-bit number
        {"2025.2.17.0.1", ""},
        {"2025..17.0", ""},
        {"2025.2.x.0", ""},
        {"2025.2.17.", ""},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(verze::detail::VerzeZTextu(p.text), p.verze) << p.text;
}

TEST(VerzeZOdpovedi, Tabulka)
{
    // Only the compact body with kod and verze gives the bare version. The expected values pin the
    // other shapes exactly: quotes, braces and colons turn into comma-separated tokens, a space
    // after a colon survives, a trailing CRLF is kept, and text without these marks comes back
    // unchanged.
    struct {
        const char *telo;
        const char *vysledek;
    } const pripady[] = {
        {R"({"kod":"BV","verze":"2025.2.17"})", "2025.2.17"},
        {R"({"verze":"2025.2.17"})", "verze,2025.2.17"},
        {R"({"kod":"BV","cas":"12:30"})", "kod,BV,cas,12,30"},
        {R"({"kod":"BV,CZ","verze":"2025.2.17"})", "kod,BV,CZ,verze,2025.2.17"},
        {R"({"kod": "BV", "verze": "2025.2.17"})", " 2025.2.17"},
        {R"({"kod":"BV","verze":"2025.2.17"})"
         "\r\n",
         "2025.2.17\r\n"},
        {"", ""},
        {"<html>chyba</html>", "<html>chyba</html>"},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(verze::detail::VerzeZOdpovedi(p.telo), p.vysledek) << p.telo;
}

TEST(AktualniVerze, VestavenaSluzbaSeZeptaPresHttps)
{
    const std::string adresa = verze::detail::VychoziSluzba().Adresa;
    EXPECT_TRUE(adresa.starts_with("https://"));
}

TEST(AktualniVerze, OdpovedSeDvemaClenyDaNabizenouVerzi)
{
    // The handler receives the request target and returns the whole response.
    TServer server([](const std::string &) {
        return Odpoved(200, R"({"kod":"BV","verze":"2025.2.17"})");
    });
    EXPECT_EQ(verze::detail::AktualniVerze("BV", Sluzba(server.Adresa())), "2025.2.17");
}

TEST(AktualniVerze, CilPozadavkuAHlavickyVJejichPoradi)
{
    TServer server([](const std::string &) { return Odpoved(200, "{}"); });
    verze::detail::AktualniVerze("BV", Sluzba(server.Adresa()));

    // Pozadavky holds the raw text of each request the server received.
    const auto pozadavky = server.Pozadavky();
    ASSERT_EQ(pozadavky.size(), 1u);
    const std::string &p = pozadavky[0];
    EXPECT_TRUE(p.starts_with("GET /produkty.php?typ=verze&kod=BV HTTP/1.1\r\n")) << p;

    // Searching with a leading CRLF matches only at the start of a header line, never inside
    // another header's value.
    const auto ua = p.find("\r\nUser-Agent: Mozilla/5.0 (compatible; ");
    const auto ct = p.find("\r\nContent-Type: text/plain; charset=UTF-8\r\n");
    const auto ac = p.find("\r\nAccept: application/json\r\n");
    ASSERT_NE(ua, std::string::npos) << p;
    ASSERT_NE(ct, std::string::npos) << p;
    ASSERT_NE(ac, std::string::npos) << p;
    EXPECT_LT(ua, ct);
    EXPECT_LT(ct, ac);
    // Cuts the User-Agent line from just after its CRLF up to the next CRLF.
    const std::string uaRadek = p.substr(ua + 2, p.find("\r\n", ua + 2) - ua - 2);
    EXPECT_TRUE(uaRadek.ends_with(")")) << uaRadek;
    // One User-Agent and one Accept: ours replace the client's defaults.
    EXPECT_EQ(p.find("User-Agent:", ua + 3), std::string::npos);
    // The first "Accept:" in the whole request must be ours, so no default Accept header comes
    // before it.
    EXPECT_EQ(p.find("Accept:"), ac + 2);
}

TEST(AktualniVerze, OdpovedJinehoTvaruDaPrevedenyText)
{
    TServer server([](const std::string &) { return Odpoved(200, R"({"verze":"2025.2.17"})"); });
    EXPECT_EQ(verze::detail::AktualniVerze("BV", Sluzba(server.Adresa())), "verze,2025.2.17");
}

TEST(AktualniVerze, ChybovyStavDaPrazdnyTextBezOhleduNaTelo)
{
    // A 404 or 500 status gives an empty result even when the body holds a valid version.
    for (int status : {404, 500}) {
        TServer server([status](const std::string &) {
            return Odpoved(status, R"({"kod":"BV","verze":"2025.2.17"})");
        });
        EXPECT_EQ(verze::detail::AktualniVerze("BV", Sluzba(server.Adresa())), "") << status;
    }
}

TEST(AktualniVerze, NasledujePresmerovani)
{
    // The first target gets a 302 to a path that does not start with /produkty.php, so the second
    // request gets the 200 and exactly two requests are recorded.
    TServer server([](const std::string &cil) {
        if (cil.starts_with("/produkty.php"))
            return Odpoved(302, "", "Location: /novy/produkty.php\r\n");
        return Odpoved(200, R"({"kod":"BV","verze":"2026.1.2"})");
    });
    EXPECT_EQ(verze::detail::AktualniVerze("BV", Sluzba(server.Adresa())), "2026.1.2");
    EXPECT_EQ(server.Pozadavky().size(), 2u);
}

TEST(AktualniVerze, NekonecnePresmerovaniDaPrazdnyText)
{
    // Every answer redirects back to the same target, so the chain never ends and the lookup must
    // give up with an empty result.
    TServer server([](const std::string &) {
        return Odpoved(302, "", "Location: /produkty.php?typ=verze&kod=BV\r\n");
    });
    EXPECT_EQ(verze::detail::AktualniVerze("BV", Sluzba(server.Adresa())), "");
}

TEST(AktualniVerze, ZavrenyPortDaPrazdnyText)
{
    std::string adresa;
    {
        // The socket exists only inside this block, so by the time of the lookup its address has a
        // closed port.
        TSoket volny;
        adresa = volny.Adresa();
    }
    EXPECT_EQ(verze::detail::AktualniVerze("BV", Sluzba(adresa)), "");
}

TEST(AktualniVerze, MlcenlivyServerDaPrazdnyText)
{
    TSoket mlcici;   // accepts connections in its backlog, never replies
    const verze::detail::TSluzba sluzba{mlcici.Adresa(), 500ms, 500ms};
    EXPECT_EQ(verze::detail::AktualniVerze("BV", sluzba), "");
}

TEST(AktualniVerze, PrilisVelkaOdpovedDaPrazdnyText)
{
    // A 1 MiB body must be refused as too large, which gives an empty result.
    TServer server([](const std::string &) { return Odpoved(200, std::string(1 << 20, 'x')); });
    EXPECT_EQ(verze::detail::AktualniVerze("BV", Sluzba(server.Adresa())), "");
}
