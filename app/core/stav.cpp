#include "stav.h"

#include "platform/ini.h"

namespace stav {

namespace {

const char *const Produkt = "BrevantaLux";

std::string KlicSloupce(int i) { return "Sl_" + std::to_string(i); }

} // namespace

void TStav::NastavStrankaLimit(std::int32_t limit)
{
    strankaLimit_ = limit < 1 ? VychoziStrankaLimit : limit;
}

std::string TStav::SouborDatabaze() const
{
    return SouborDatabaze(UcetniObdobi);
}

std::string TStav::SouborDatabaze(std::int32_t rok) const
{
    return AdresarProgramu + Produkt + std::to_string(rok) + ".sqlite";
}

std::string TStav::SouborNastaveni() const
{
    return AdresarProgramu + Produkt + ".ini";
}

TUlozeneOkno TStav::NactiNastaveni()
{
    const platform::TIniFile ini(SouborNastaveni());
    const auto text = [&](const char *sekce, const char *klic, const char *vychozi) {
        return ini.ReadString(sekce, klic, vychozi);
    };
    const auto volba = [&](const TVolba &v) {
        return v.Platna(ini.ReadInteger("Nastaveni", v.Klic, v.Vychozi));
    };
    Nazev = text("Subjekt", "Nazev", "");
    Ulice = text("Subjekt", "Ulice", "");
    PSC = text("Subjekt", "PSC", "");
    Mesto = text("Subjekt", "Mesto", "");
    ICO = text("Subjekt", "ICO", "");
    Tel = text("Subjekt", "Tel", "");
    Email = text("Subjekt", "Email", "");
    WEB = text("Subjekt", "WEB", "");
    PrikazceOperace = text("Subjekt", "PrikazceOperace", "");
    SpravceRozpoctu = text("Subjekt", "SpravceRozpoctu", "");
    Pokladnik = text("Subjekt", "Pokladnik", "");

    UcetniObdobi = ini.ReadInteger("Nastaveni", "UcetniObdobi", funkce::AktualniRok());
    JednotkaMeny = text("Nastaveni", "JednotkaMeny", "CZK");
    Jazyk = text("Nastaveni", "Jazyk", "Czech");
    NastavStrankaLimit(ini.ReadInteger("Nastaveni", "StrankaLimit", VychoziStrankaLimit));
    VychoziDatum = volba(VolbaVychoziDatum);
    RezimVkladaniCislaDokladu = volba(VolbaRezimCislovani);
    PrefixPrijemVydaj = text("Nastaveni", "PrefixPrijemVydaj", "PoD_");
    PrefixPrijem = text("Nastaveni", "PrefixPrijem", "PPD_");
    PrefixVydaj = text("Nastaveni", "PrefixVydaj", "VPD_");
    CislovaniProKazdouRadu = ini.ReadBool("Nastaveni", "CislovaniProKazdouRadu", true);
    PouzivatUctovaciPredpis = ini.ReadBool("Nastaveni", "PouzivatUctovaciPredpis", false);
    UvadetPznNaDoklad = ini.ReadBool("Nastaveni", "UvadetPznNaDoklad", false);
    PocetDokladu = volba(VolbaPocetDokladu);
    UkladatFormular = ini.ReadBool("Nastaveni", "UkladatFormular", false);

    TUlozeneOkno okno;
    okno.Zleva = ini.ReadInteger("Formular", "Zleva", okno.Zleva);
    okno.Zhora = ini.ReadInteger("Formular", "Zhora", okno.Zhora);
    okno.Sirka = ini.ReadInteger("Formular", "Sirka", okno.Sirka);
    okno.Vyska = ini.ReadInteger("Formular", "Vyska", okno.Vyska);
    for (int i = 0; i < 9; ++i)
        okno.SirkySloupcu[std::size_t(i)] =
            ini.ReadInteger("Grid", KlicSloupce(i), VychoziSirkySloupcu[std::size_t(i)]);
    return okno;
}

void TStav::UlozSubjekt() const
{
    platform::TIniFile ini(SouborNastaveni());
    ini.DeferWrites();
    const std::pair<const char *, const std::string *> klice[] = {
        {"Nazev", &Nazev}, {"Ulice", &Ulice}, {"PSC", &PSC}, {"Mesto", &Mesto},
        {"ICO", &ICO}, {"Tel", &Tel}, {"Email", &Email}, {"WEB", &WEB},
        {"PrikazceOperace", &PrikazceOperace}, {"SpravceRozpoctu", &SpravceRozpoctu},
        {"Pokladnik", &Pokladnik},
    };
    for (const auto &[klic, hodnota] : klice)
        ini.WriteString("Subjekt", klic, *hodnota);
    ini.UpdateFile();
}

void TStav::UlozNastaveni() const
{
    platform::TIniFile ini(SouborNastaveni());
    ini.DeferWrites();
    ini.WriteString("Nastaveni", "JednotkaMeny", JednotkaMeny);
    ini.WriteString("Nastaveni", "Jazyk", Jazyk);
    ini.WriteInteger("Nastaveni", "StrankaLimit", strankaLimit_);
    ini.WriteInteger("Nastaveni", "VychoziDatum", VychoziDatum);
    ini.WriteInteger("Nastaveni", "RezimVkladaniCislaDokladu", RezimVkladaniCislaDokladu);
    ini.WriteString("Nastaveni", "PrefixPrijemVydaj", PrefixPrijemVydaj);
    ini.WriteString("Nastaveni", "PrefixPrijem", PrefixPrijem);
    ini.WriteString("Nastaveni", "PrefixVydaj", PrefixVydaj);
    ini.WriteBool("Nastaveni", "CislovaniProKazdouRadu", CislovaniProKazdouRadu);
    ini.WriteBool("Nastaveni", "PouzivatUctovaciPredpis", PouzivatUctovaciPredpis);
    ini.WriteBool("Nastaveni", "UvadetPznNaDoklad", UvadetPznNaDoklad);
    ini.WriteInteger("Nastaveni", "PocetDokladu", PocetDokladu);
    ini.WriteBool("Nastaveni", "UkladatFormular", UkladatFormular);
    ini.UpdateFile();
}

void TStav::UlozUcetniObdobi() const
{
    platform::TIniFile ini(SouborNastaveni());
    ini.WriteInteger("Nastaveni", "UcetniObdobi", UcetniObdobi);
}

void TStav::ZmenUcetniObdobi(std::int32_t rok)
{
    const std::int32_t predchozi = UcetniObdobi;
    UcetniObdobi = rok;
    try {
        UlozUcetniObdobi();
    } catch (...) {
        UcetniObdobi = predchozi;
        throw;
    }
}

void TStav::UlozOkno(const TUlozeneOkno &okno) const
{
    platform::TIniFile ini(SouborNastaveni());
    ini.DeferWrites();
    ini.WriteInteger("Formular", "Zleva", okno.Zleva);
    ini.WriteInteger("Formular", "Zhora", okno.Zhora);
    ini.WriteInteger("Formular", "Sirka", okno.Sirka);
    ini.WriteInteger("Formular", "Vyska", okno.Vyska);
    for (int i = 0; i < 9; ++i) {
        if (i == IndexUctovacihoPredpisu && !PouzivatUctovaciPredpis)
            continue;
        ini.WriteInteger("Grid", KlicSloupce(i), okno.SirkySloupcu[std::size_t(i)]);
    }
    ini.UpdateFile();
}

std::string TStav::NactiBankaUcet() const
{
    return platform::TIniFile(SouborNastaveni()).ReadString("Subjekt", "BankaUcet", "");
}

void TStav::UlozBankaUcet(const std::string &ucet) const
{
    platform::TIniFile(SouborNastaveni()).WriteString("Subjekt", "BankaUcet", ucet);
}

} // namespace stav
