#include "predpis.h"

#include "common/funkce.h"
#include "platform/format.h"

#include <vector>

namespace predpis {

TRadky NactiPredpis(const std::string &text, double celkovaCastka)
{
    TRadky radky{};
    if (text.empty())
        return radky;
    if (text.find('=') == std::string::npos) {
        radky[0] = {text, celkovaCastka};
        return radky;
    }
    std::vector<std::string> kusy;
    funkce::RozdelText(text, kusy);
    for (std::size_t k = 0; k < kusy.size() && k < radky.size(); ++k) {
        const std::string &kus = kusy[k];
        const std::size_t rovnitko = kus.find('=');
        if (rovnitko == std::string::npos) {
            radky[k].Castka = funkce::TextNaCislo(kus);
        } else {
            radky[k].Ucet = kus.substr(0, rovnitko);
            radky[k].Castka = funkce::TextNaCislo(kus.substr(rovnitko + 1));
        }
    }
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
    for (int k = 1; k < PocetRadku; ++k)
        if (!radky[std::size_t(k)].Ucet.empty() && radky[std::size_t(k)].Castka == 0)
            return {TChyba::UcetBezCastky, k + 1};

    const bool jenPrvniRadek = !radky[0].Ucet.empty() && radky[1].Ucet.empty()
                               && radky[2].Ucet.empty() && radky[3].Ucet.empty();
    if (!jenPrvniRadek) {
        if (!SoucetOdpovida(Soucet(radky), celkovaCastka))
            return {TChyba::Soucet, 0};
    } else if (radky[0].Castka != 0) {
        radky[0].Castka = celkovaCastka;
    }
    return {};
}

} // namespace predpis
