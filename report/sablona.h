#pragma once
// The parsed template: page, datasets, bands and their objects, every expression parsed.
// The file format is described in docs/sablony.md.

#include "report/pripravena.h"
#include "report/vyraz.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace report {

// An expression with the description of where it stands, for error messages.
struct TMistoVyrazu {
    std::shared_ptr<const TVyraz> Vyraz;
    std::string Objekt;          // e.g. "text \"Castka\" v pásu data (řádek 14)"
};

struct TObjekt {
    TPrvek Vzor;                              // placement, font, frame... ; Text unused
    std::string Popis;                        // for error messages
    std::vector<TCastTextu> Casti;            // text objects: literal parts and placeholders
    std::string ZdrojTextu;                   // the text as written, for error messages
    std::shared_ptr<const TVyraz> Viditelny;  // null: always visible
    std::string FormatCisla;                  // mask for numeric placeholders
    std::string FormatData;                   // mask for placeholders holding a date text
};

struct TPas {
    enum class TDruh { Titul, ZahlaviStranky, ZahlaviSloupcu, ZahlaviSkupiny, Data,
                       PatickaSkupiny, Souhrn, PatickaStranky };
    TDruh Druh = TDruh::Data;
    std::string Popis;                        // "data", "záhlaví stránky", ...
    double Vyska = 0;                         // millimetres
    bool PevnaVyska = false;                  // stretching boxes grow only inside the band
    std::shared_ptr<const TVyraz> Viditelny;
    std::vector<TObjekt> Objekty;
};

struct TSkupina {
    std::shared_ptr<const TVyraz> Podle;
    std::optional<TPas> Zahlavi;
    std::optional<TPas> Paticka;
};

struct TDotaz {
    std::string Nazev;
    std::string Sql;
    int Radek = 0;
};

struct TSablona {
    std::string Soubor;
    std::string Nazev;
    double SirkaStrany = 210;
    double VyskaStrany = 297;
    double OkrajLevy = 10;
    double OkrajHorni = 10;
    double OkrajPravy = 10;
    double OkrajDolni = 10;
    std::vector<TDotaz> Dotazy;
    std::optional<TPas> Titul;
    std::optional<TPas> ZahlaviStranky;
    std::optional<TPas> ZahlaviSloupcu;
    std::vector<TSkupina> Skupiny;            // outer first
    std::optional<TPas> Data;
    std::string DataDotaz;                    // the dataset the master band runs over
    std::optional<TPas> Souhrn;
    std::optional<TPas> PatickaStranky;

    // Every expression of the template with where it stands.
    std::vector<TMistoVyrazu> Vyrazy() const;
};

// Parses the XML source; raises EChybaSestavy naming the file and the line.
TSablona NactiSablonu(const std::string &zdroj, const std::string &soubor);

// "Šablona "soubor"" followed by the place, used by every message about a template.
std::string PopisChyby(const std::string &soubor, const std::string &objekt,
                       const std::string &vyraz, const std::string &zprava);

} // namespace report
