#pragma once
// The report object: one template, its variables, preparing it into pages.
//
// A report variable's value is an expression of the template language, exactly as the
// application hands it over: a text is a string literal in apostrophes with every inner
// apostrophe doubled ('O''Brien'), a number is a number with a dot as the decimal point
// (1234.5, -10, 2.5e3). The period database is the file the application names, opened
// read-only, and only when the template has a dataset.
//
// Typical use (the report data module and the print commands):
//     report::TSestava s;
//     s.NastavSouborNastaveni(adresar + "FastReport.ini");
//     s.NastavSouborDatabaze(adresar + "BrevantaLux2025.sqlite");
//     s.NactiZeSouboru(adresar + "Ses/PokladniKniha1.fr3");   // false: no such file
//     s.SmazPromenne();
//     s.NastavPromennou("Nazev", "'Obec Horní Dolní'");
//     s.NastavPromennou("PocatecniStav", "1234.5");
//     report::TPripravenaSestava p = s.Priprav();       // raises EChybaSestavy
//     report::UlozPdf(p, "out.pdf", {"Titulek", "", "www.example.cz"});
// or, without keeping the pages (report/pdf.h):
//     report::PripravDoPdf(s, "out.pdf", {"Titulek", "", "www.example.cz"});

#include "report/pripravena.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace report {

// Every failure of the engine: a template that is no valid template, an expression that
// does not parse or cannot be evaluated, a dataset whose SQL fails, a missing period
// database, a PDF that cannot be written. The message is Czech and names the template file,
// the object (band and object) and the expression where there is one.
class EChybaSestavy : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Preparing stopped because TPrubeh::Prerusit asked for it.
class EPrerusenaSestava : public EChybaSestavy {
public:
    using EChybaSestavy::EChybaSestavy;
};

// Watches a preparation: Prerusit is asked while the queries run and between the rows of the
// layout; once it answers true, preparing ends with EPrerusenaSestava. It may be asked from
// the thread that prepares, not the one that set it up.
struct TPrubeh {
    std::function<bool()> Prerusit;
};

// Receives the laid-out pages one by one; a page lives only during the call.
using TPrijemceStran = std::function<void(const TStrana &)>;

// One report variable: its name and its value as expression text.
struct TPromenna {
    std::string Nazev;
    std::string Vyraz;
};

struct TSablona; // the parsed template (report/sablona.h)

class TSestava {
public:
    TSestava();
    ~TSestava();
    TSestava(const TSestava &) = delete;
    TSestava &operator=(const TSestava &) = delete;

    // The period database that the template's datasets read.
    void NastavSouborDatabaze(const std::string &soubor);
    const std::string &SouborDatabaze() const { return souborDatabaze_; }

    // The engine's own settings file ("FastReport.ini" in the program folder); the preview,
    // the designer and the export keep their settings there.
    void NastavSouborNastaveni(const std::string &soubor);
    const std::string &SouborNastaveni() const { return souborNastaveni_; }

    // Loads a template file. Returns false and changes nothing when the file does not exist
    // or cannot be read. A file that is read but is no valid template is kept as loaded (its
    // source stays available to the designer) and Priprav raises the error. Loading keeps
    // the variables as they are.
    bool NactiZeSouboru(const std::string &soubor);
    // The same with the source given as text (the designer's preview); soubor only names it.
    void NactiZTextu(const std::string &zdroj, const std::string &soubor);

    const std::string &Soubor() const { return soubor_; }   // empty before the first load
    const std::string &Zdroj() const { return zdroj_; }     // the loaded XML source

    // Variables, kept in the order in which they were first set. Names match without regard
    // to (ASCII) case.
    void SmazPromenne();
    // Sets the variable's expression; adds the variable at the end when it is missing.
    void NastavPromennou(const std::string &nazev, const std::string &vyraz);
    const std::vector<TPromenna> &Promenne() const { return promenne_; }
    // The variable's expression, or nullptr when there is no such variable.
    const std::string *Promenna(const std::string &nazev) const;

    // Runs the datasets against the period database, lays the bands out on pages and
    // evaluates every expression. Raises EChybaSestavy. Nothing on disk is changed.
    TPripravenaSestava Priprav(const TPrubeh &prubeh = {}) const;
    // The same, handing each page to prijemce as soon as it is laid out and keeping none:
    // the master dataset's rows are read as the layout goes, and where a text needs the
    // number of pages, a first run only counts them.
    void Priprav(const TPrijemceStran &prijemce, const TPrubeh &prubeh = {}) const;
    // The report's name: the template's title, or its file name without the folder.
    std::string NazevSestavy() const;

private:
    std::string souborDatabaze_;
    std::string souborNastaveni_;
    std::string soubor_;
    std::string zdroj_;
    std::string chybaSablony_;   // why the loaded source is no valid template
    std::shared_ptr<const TSablona> sablona_;   // null when nothing valid is loaded
    std::vector<TPromenna> promenne_;
};

} // namespace report
