/*
 * Converts between a record's UctovaciPredpis text and the four rows of the breakdown dialog, and
 * checks the rows when they are confirmed. NactiPredpis reads the text into rows through
 * KusyPredpisu, SestavPredpis joins rows back into text, and Zkontroluj checks the rows and may
 * set row 1's amount.
 */
#include "predpis.h"

#include "common/funkce.h"
#include "platform/format.h"

#include <vector>

namespace predpis {

std::vector<TKus> KusyPredpisu(const std::string &text)
{
    std::vector<std::string> texty;
    funkce::RozdelText(text, texty);
    if (texty.size() > std::size_t(PocetRadku))
        texty.resize(std::size_t(PocetRadku));
    std::vector<TKus> kusy;
    for (const std::string &kus : texty) {
        const std::size_t rovnitko = kus.find('=');
        // E.g. "518=1200,00" gives account "518" and amount "1200,00"; in "x=1=2" the account is
        // "x" and the amount text is "1=2".
        if (rovnitko == std::string::npos)
            kusy.push_back({{}, kus});
        else
            kusy.push_back({kus.substr(0, rovnitko), kus.substr(rovnitko + 1)});
    }
    return kusy;
}

TRadky NactiPredpis(const std::string &text, double celkovaCastka)
{
    TRadky radky{};
    if (text.empty())
        return radky;
    if (text.find('=') == std::string::npos) {
        // Free text such as "Kancelář" fills row 1 with the whole amount.
        radky[0] = {text, celkovaCastka};
        return radky;
    }
    // The amounts were written with the decimal separator of the locale of the day; either one
    // reads, so a period moved to another locale keeps its breakdowns.
    const std::vector<TKus> kusy = KusyPredpisu(text);
    for (std::size_t k = 0; k < kusy.size(); ++k)
        radky[k] = {kusy[k].Ucet, funkce::TextNaCastku(kusy[k].Castka)
                                      .value_or(funkce::TextNaCislo(kusy[k].Castka))};
    return radky;
}

std::string TextCastky(double castka)
{
    return platform::FormatFloat("0.00", castka);
}

std::string SestavPredpis(const TRadky &radky)
{
    std::string text;
    for (std::size_t k = 0; k < radky.size(); ++k) {
        const TRadek &r = radky[k];
        if (!r.Ucet.empty())
            text += (k == 0 ? "" : "|") + r.Ucet;
        if (r.Castka != 0)
            text += "=" + TextCastky(r.Castka);
    }
    return text;
}

double Soucet(const TRadky &radky)
{
    return ((radky[0].Castka + radky[1].Castka) + radky[2].Castka) + radky[3].Castka;
}

bool SoucetOdpovida(double soucet, double celkovaCastka)
{
    return funkce::Zaokrouhli(soucet - celkovaCastka, -2) == 0;
}

TKontrola Zkontroluj(TRadky &radky, double celkovaCastka)
{
    for (int k = 0; k < PocetRadku; ++k)
        if (radky[std::size_t(k)].Castka != 0 && radky[std::size_t(k)].Ucet.empty())
            return {TChyba::CastkaBezUctu, k + 1};
    // Row 1 is left out: an account with no amount is allowed there.
    for (int k = 1; k < PocetRadku; ++k)
        if (!radky[std::size_t(k)].Ucet.empty() && radky[std::size_t(k)].Castka == 0)
            return {TChyba::UcetBezCastky, k + 1};

    const bool jenPrvniRadek = !radky[0].Ucet.empty() && radky[1].Ucet.empty()
                               && radky[2].Ucet.empty() && radky[3].Ucet.empty();
    if (!jenPrvniRadek) {
        // With no account in any row the sum is zero, so an empty breakdown of a non-zero record
        // fails here.
        if (!SoucetOdpovida(Soucet(radky), celkovaCastka))
            return {TChyba::Soucet, 0};
    } else if (radky[0].Castka != 0) {
        // A non-zero amount in row 1 alone is replaced by the record's amount, e.g. 90 on a record
        // of 100 becomes 100; a zero stays, so no amount is written.
        radky[0].Castka = celkovaCastka;
    }
    return {};
}

} // namespace predpis
