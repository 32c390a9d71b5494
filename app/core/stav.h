#pragma once
// The application state: the organisation, the open period, the settings, the counters of the
// record list and the record dialog's position. The main window owns the one instance; every
// form receives it (or the values it needs) when it is made. Reading and writing the settings
// file "BrevantaLux.ini" lives here too, so a value is checked the same way however it is set.

#include "common/funkce.h"
#include "datastore/databaze.h"
#include "datastore/databaze_vymena.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace stav {

// Widths of the grid's nine record columns, in column order.
using TSirkySloupcu = std::array<std::int32_t, databaze::sloupec::Pocet>;
inline constexpr TSirkySloupcu VychoziSirkySloupcu = {50, 80, 80, 150, 150, 100, 100, 70, 70};
// Index of the accounting-entry column among the nine.
inline constexpr int IndexUctovacihoPredpisu = databaze::sloupec::UctovaciPredpis;

// The product's name, which the executable, the settings file and the period files carry.
inline const std::string Produkt = "BrevantaLux";
// The settings file's name in the program folder: "BrevantaLux.ini".
std::string NazevSouboruNastaveni();
// A period's database file is named "BrevantaLux" + the year's four characters + ".sqlite".
std::string NazevSouboruObdobi(std::int32_t rok);
bool JeSouborObdobi(const std::string &nazev);
// The year of a period database file's name, its four characters read tolerantly; 0 for a
// name of another form.
std::int32_t RokSouboruObdobi(const std::string &nazev);

// The main window's stored place and size and the column widths (section Formular and Grid).
struct TUlozeneOkno {
    std::int32_t Zleva = 150;
    std::int32_t Zhora = 70;
    std::int32_t Sirka = 900;
    std::int32_t Vyska = 560;
    TSirkySloupcu SirkySloupcu = VychoziSirkySloupcu;
};

// Records per page when the stored value is no usable page size.
inline constexpr std::int32_t VychoziStrankaLimit = 20;

class TStav {
public:
    // Every setting at its default.
    TStav();

    // The folder of the executable, ending with the path separator.
    std::string AdresarProgramu;

    // The organisation (section Subjekt).
    std::string Nazev, Ulice, PSC, Mesto, ICO, Tel, Email, WEB;
    std::string PrikazceOperace, SpravceRozpoctu, Pokladnik;

    // Settings (section Nastaveni); their defaults stand in the table of keys (stav.cpp).
    std::int32_t UcetniObdobi = 0;
    std::string JednotkaMeny;
    std::string Jazyk;
    std::int32_t VychoziDatum = 0;
    std::int32_t RezimVkladaniCislaDokladu = 0;
    std::string PrefixPrijemVydaj;
    std::string PrefixPrijem;
    std::string PrefixVydaj;
    bool CislovaniProKazdouRadu = false;
    bool PouzivatUctovaciPredpis = false;
    bool UvadetPznNaDoklad = false;
    std::int32_t PocetDokladu = 0;
    bool UkladatFormular = false;

    // The open period and the record list.
    double PocatecniStav = 0;
    std::int32_t PocetZaznamu = 0;
    std::int32_t AktualniStrana = 0;
    std::int32_t RezimTisku = 0;
    funkce::TDatum DatumPoslednihoZaznamu{};
    std::int32_t EditaceZleva = 0;
    std::int32_t EditaceZhora = 0;

    // Records per page; a value below 1 reads as 20, since the page count divides by it.
    std::int32_t StrankaLimit() const { return strankaLimit_; }
    void NastavStrankaLimit(std::int32_t limit);

    // The value of a whole-number setting, or the key's default when the value lies outside
    // the key's allowed range (a hand-edited file, a choice of none).
    static std::int32_t PlatnaHodnota(std::int32_t TStav::*pole, std::int32_t hodnota);

    // The open period's database file and the settings file.
    std::string SouborDatabaze() const;
    // The database file of the period of that year.
    std::string SouborDatabaze(std::int32_t rok) const;
    std::string SouborNastaveni() const;

    // Reads every key of the settings file but the bank account into the state, and returns
    // the stored window place and column widths. A missing file reads as all defaults.
    TUlozeneOkno NactiNastaveni();

    // Writers of the settings file; each rewrites the file once with all its keys, or raises
    // platform::EIniError and leaves the file as it was when it cannot be written. The section
    // Subjekt: the eleven organisation keys in their order.
    void UlozSubjekt() const;
    // The section Nastaveni: the thirteen program settings in their order.
    void UlozNastaveni() const;
    // The key of the open period.
    void UlozUcetniObdobi() const;
    // Makes rok the open period and writes its key; when the write fails the previous period
    // stays open, so the records never go to a period the window does not show.
    void ZmenUcetniObdobi(std::int32_t rok);
    // The window place and column widths; the accounting-entry column's width only while that
    // column is in use.
    void UlozOkno(const TUlozeneOkno &okno) const;

    // The bank account of the bank cash count, read and written only by that command.
    std::string NactiBankaUcet() const;
    void UlozBankaUcet(const std::string &ucet) const;

    // What heads and closes the HTML listing.
    databaze::TUdajeVypisu UdajeVypisu() const { return {Nazev, JednotkaMeny}; }

private:
    // One key of the settings file that the state reads and its writers write (stav.cpp).
    struct TKlic;
    static const std::vector<TKlic> &Klice();
    // Writes the section's keys of the table.
    void UlozSekci(const char *sekce) const;

    std::int32_t strankaLimit_ = VychoziStrankaLimit;
};

} // namespace stav
