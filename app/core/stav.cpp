/*
 * Keeps the settings-file side of TStav in a static table of keys, where each entry ties a section
 * and key name to a member pointer, a default and, for whole numbers, an allowed range. The
 * constructor, PlatnaHodnota, NactiNastaveni and UlozSekci all walk that table, so one new entry
 * is enough for a key to be defaulted, range-checked, read and written. The open period, the
 * window geometry and the bank account have separate readers and writers outside the table. The
 * names of the settings file and of the yearly database files are built and recognised here from
 * Produkt.
 */
#include "stav.h"

#include "platform/ini.h"

#include <cstring>
#include <limits>
#include <type_traits>
#include <variant>

namespace stav {

namespace {

const std::string PriponaObdobi = ".sqlite";
// JeSouborObdobi takes a period name only when exactly this many characters lie between Produkt
// and the extension.
const std::size_t ZnakuRoku = 4;

// Column keys run from Sl_0 to Sl_8, numbered from zero as the grid's columns are.
std::string KlicSloupce(int i) { return "Sl_" + std::to_string(i); }

} // namespace

std::string NazevSouboruNastaveni()
{
    return Produkt + ".ini";
}

std::string NazevSouboruObdobi(std::int32_t rok)
{
    // A year that prints as other than four characters, such as 999, gives a name that
    // JeSouborObdobi does not accept.
    return Produkt + std::to_string(rok) + PriponaObdobi;
}

bool JeSouborObdobi(const std::string &nazev)
{
    // The length test pins the middle to four characters; they are not checked to be digits here.
    return nazev.size() == Produkt.size() + ZnakuRoku + PriponaObdobi.size()
           && nazev.starts_with(Produkt) && nazev.ends_with(PriponaObdobi);
}

std::int32_t RokSouboruObdobi(const std::string &nazev)
{
    // The four characters after Produkt are read, so Produkt + "2024.sqlite" gives 2024.
    return JeSouborObdobi(nazev) ? funkce::TextNaCeleCislo(nazev.substr(Produkt.size(), ZnakuRoku))
                                 : 0;
}

namespace {

// A text, a whole number or a Boolean key. A stored whole number outside Od..Do reads as the
// key's default.
struct TText {
    std::string TStav::*Pole;
    const char *Vychozi;
};
struct TCislo {
    std::int32_t TStav::*Pole;
    std::int32_t Vychozi;
    // With the full int32 range as default, a key declared without Od and Do never loses its
    // stored value.
    std::int32_t Od = std::numeric_limits<std::int32_t>::min();
    std::int32_t Do = std::numeric_limits<std::int32_t>::max();
};
struct TLogicka {
    bool TStav::*Pole;
    bool Vychozi;
};

} // namespace

// Which alternative the variant holds decides whether the key is read and written as a string, an
// integer or a Boolean.
struct TStav::TKlic {
    const char *Sekce;
    const char *Klic;
    std::variant<TText, TCislo, TLogicka> Hodnota;
};

// The keys of sections Subjekt and Nastaveni in the order their writers write them. The open
// period (its default is this year) has a writer of its own.
const std::vector<TStav::TKlic> &TStav::Klice()
{
    // Built once on the first call. Entries of one section are written in this order; StrankaLimit
    // has only a lower bound of 1, and the other ranges are VychoziDatum 0..1,
    // RezimVkladaniCislaDokladu 0..2 and PocetDokladu 0..1.
    static const std::vector<TKlic> klice = {
        {"Subjekt", "Nazev", TText{&TStav::Nazev, ""}},
        {"Subjekt", "Ulice", TText{&TStav::Ulice, ""}},
        {"Subjekt", "PSC", TText{&TStav::PSC, ""}},
        {"Subjekt", "Mesto", TText{&TStav::Mesto, ""}},
        {"Subjekt", "ICO", TText{&TStav::ICO, ""}},
        {"Subjekt", "Tel", TText{&TStav::Tel, ""}},
        {"Subjekt", "Email", TText{&TStav::Email, ""}},
        {"Subjekt", "WEB", TText{&TStav::WEB, ""}},
        {"Subjekt", "PrikazceOperace", TText{&TStav::PrikazceOperace, ""}},
        {"Subjekt", "SpravceRozpoctu", TText{&TStav::SpravceRozpoctu, ""}},
        {"Subjekt", "Pokladnik", TText{&TStav::Pokladnik, ""}},
        {"Nastaveni", "JednotkaMeny", TText{&TStav::JednotkaMeny, "CZK"}},
        {"Nastaveni", "Jazyk", TText{&TStav::Jazyk, "Czech"}},
        // The page count divides by the page size.
        {"Nastaveni", "StrankaLimit", TCislo{&TStav::strankaLimit_, VychoziStrankaLimit, 1}},
        {"Nastaveni", "VychoziDatum", TCislo{&TStav::VychoziDatum, 0, 0, 1}},
        {"Nastaveni", "RezimVkladaniCislaDokladu", TCislo{&TStav::RezimVkladaniCislaDokladu, 1, 0, 2}},
        {"Nastaveni", "PrefixPrijemVydaj", TText{&TStav::PrefixPrijemVydaj, "PoD_"}},
        {"Nastaveni", "PrefixPrijem", TText{&TStav::PrefixPrijem, "PPD_"}},
        {"Nastaveni", "PrefixVydaj", TText{&TStav::PrefixVydaj, "VPD_"}},
        {"Nastaveni", "CislovaniProKazdouRadu", TLogicka{&TStav::CislovaniProKazdouRadu, true}},
        {"Nastaveni", "PouzivatUctovaciPredpis", TLogicka{&TStav::PouzivatUctovaciPredpis, false}},
        {"Nastaveni", "UvadetPznNaDoklad", TLogicka{&TStav::UvadetPznNaDoklad, false}},
        {"Nastaveni", "PocetDokladu", TCislo{&TStav::PocetDokladu, 1, 0, 1}},
        {"Nastaveni", "UkladatFormular", TLogicka{&TStav::UkladatFormular, false}},
    };
    return klice;
}

TStav::TStav()
{
    // Every alternative has Pole and Vychozi, so one generic lambda serves all three. UcetniObdobi
    // is not in the table and stays 0 until NactiNastaveni reads it.
    for (const TKlic &k : Klice())
        std::visit([this](const auto &h) { this->*h.Pole = h.Vychozi; }, k.Hodnota);
}

std::int32_t TStav::PlatnaHodnota(std::int32_t TStav::*pole, std::int32_t hodnota)
{
    // A linear search by member pointer. A member with no TCislo entry gets its value back
    // unchanged; for instance (&TStav::RezimVkladaniCislaDokladu, 3) returns the default 1.
    for (const TKlic &k : Klice()) {
        const auto *h = std::get_if<TCislo>(&k.Hodnota);
        if (h && h->Pole == pole)
            return hodnota < h->Od || hodnota > h->Do ? h->Vychozi : hodnota;
    }
    return hodnota;
}

void TStav::NastavStrankaLimit(std::int32_t limit)
{
    // The same rule as the table's lower bound of 1 for StrankaLimit.
    strankaLimit_ = limit < 1 ? VychoziStrankaLimit : limit;
}

std::string TStav::SouborDatabaze() const
{
    return SouborDatabaze(UcetniObdobi);
}

std::string TStav::SouborDatabaze(std::int32_t rok) const
{
    // AdresarProgramu already ends with the separator, so plain concatenation gives the path.
    return AdresarProgramu + NazevSouboruObdobi(rok);
}

std::string TStav::SouborNastaveni() const
{
    return AdresarProgramu + NazevSouboruNastaveni();
}

TUlozeneOkno TStav::NactiNastaveni()
{
    const platform::TIniFile ini(SouborNastaveni());
    // The open period gets the current year as its default and has no range check.
    UcetniObdobi = ini.ReadInteger("Nastaveni", "UcetniObdobi", funkce::AktualniRok());
    for (const TKlic &k : Klice()) {
        std::visit(
            [&](const auto &h) {
                using T = std::decay_t<decltype(h)>;
                if constexpr (std::is_same_v<T, TText>) {
                    this->*h.Pole = ini.ReadString(k.Sekce, k.Klic, h.Vychozi);
                } else if constexpr (std::is_same_v<T, TCislo>) {
                    const std::int32_t v = ini.ReadInteger(k.Sekce, k.Klic, h.Vychozi);
                    // The same out-of-range fallback as PlatnaHodnota applies to a hand-edited
                    // value.
                    this->*h.Pole = v < h.Od || v > h.Do ? h.Vychozi : v;
                } else {
                    this->*h.Pole = ini.ReadBool(k.Sekce, k.Klic, h.Vychozi);
                }
            },
            k.Hodnota);
    }

    TUlozeneOkno okno;
    // The TUlozeneOkno initialisers serve as the defaults; the geometry is not range-checked.
    okno.Zleva = ini.ReadInteger("Formular", "Zleva", okno.Zleva);
    okno.Zhora = ini.ReadInteger("Formular", "Zhora", okno.Zhora);
    okno.Sirka = ini.ReadInteger("Formular", "Sirka", okno.Sirka);
    okno.Vyska = ini.ReadInteger("Formular", "Vyska", okno.Vyska);
    for (int i = 0; i < databaze::sloupec::Pocet; ++i)
        okno.SirkySloupcu[std::size_t(i)] =
            ini.ReadInteger("Grid", KlicSloupce(i), VychoziSirkySloupcu[std::size_t(i)]);
    return okno;
}

void TStav::UlozSekci(const char *sekce) const
{
    platform::TIniFile ini(SouborNastaveni());
    ini.DeferWrites();
    for (const TKlic &k : Klice()) {
        // Only the named section's keys are written; the names are C strings, so they are compared
        // with strcmp.
        if (std::strcmp(k.Sekce, sekce) != 0)
            continue;
        std::visit(
            [&](const auto &h) {
                using T = std::decay_t<decltype(h)>;
                if constexpr (std::is_same_v<T, TText>)
                    ini.WriteString(k.Sekce, k.Klic, this->*h.Pole);
                else if constexpr (std::is_same_v<T, TCislo>)
                    ini.WriteInteger(k.Sekce, k.Klic, this->*h.Pole);
                else
                    ini.WriteBool(k.Sekce, k.Klic, this->*h.Pole);
            },
            k.Hodnota);
    }
    ini.UpdateFile();
}

void TStav::UlozSubjekt() const
{
    UlozSekci("Subjekt");
}

void TStav::UlozNastaveni() const
{
    UlozSekci("Nastaveni");
}

void TStav::UlozUcetniObdobi() const
{
    platform::TIniFile ini(SouborNastaveni());
    // A single key, written at once without deferring.
    ini.WriteInteger("Nastaveni", "UcetniObdobi", UcetniObdobi);
}

void TStav::ZmenUcetniObdobi(std::int32_t rok)
{
    const std::int32_t predchozi = UcetniObdobi;
    UcetniObdobi = rok;
    try {
        UlozUcetniObdobi();
    } catch (...) {
        // The period is restored before the exception goes on, so the state keeps matching the
        // file.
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
    for (int i = 0; i < databaze::sloupec::Pocet; ++i) {
        // While the accounting-entry column is unused, its width key is not written, so the width
        // already in the file is kept.
        if (i == IndexUctovacihoPredpisu && !PouzivatUctovaciPredpis)
            continue;
        ini.WriteInteger("Grid", KlicSloupce(i), okno.SirkySloupcu[std::size_t(i)]);
    }
    ini.UpdateFile();
}

std::string TStav::NactiBankaUcet() const
{
    // The key is not in the table, so neither the constructor, NactiNastaveni nor UlozSubjekt
    // reads or sets it.
    return platform::TIniFile(SouborNastaveni()).ReadString("Subjekt", "BankaUcet", "");
}

void TStav::UlozBankaUcet(const std::string &ucet) const
{
    platform::TIniFile(SouborNastaveni()).WriteString("Subjekt", "BankaUcet", ucet);
}

} // namespace stav
