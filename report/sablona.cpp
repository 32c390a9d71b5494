/*
 * Reads a report template from XML text with libxml2 into a TSablona, checking elements and
 * attributes as it goes and raising EChybaSestavy with a Czech message naming the file and a line
 * or object. NactiSablonu parses the buffer, keeps the reader's first fault and turns a failed
 * parse into such a message; TCteni then walks the tree from the root sestava element through the
 * page, the queries and the bands, each band holding text, line and rectangle objects. The
 * attribute readers share one rule: an absent attribute gives the default, a present one must
 * parse whole and lie in its range. TSablona::Vyrazy lists the parsed expressions with where each
 * stands.
 */
#include "report/sablona.h"

#include "report/sestava.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <set>

namespace report {

// Builds each template error message: for file a.xml, object "řádek 7" and no expression it reads
// Šablona "a.xml", řádek 7: zprava. An empty object or expression leaves its part out; an
// expression is quoted through UvozenaUkazka.
std::string PopisChyby(const std::string &soubor, const std::string &objekt,
                       const std::string &vyraz, const std::string &zprava)
{
    std::string s = "Šablona \"" + soubor + "\"";
    if (!objekt.empty())
        s += ", " + objekt;
    if (!vyraz.empty())
        s += ", výraz " + UvozenaUkazka(vyraz);
    return s + ": " + zprava + ".";
}

// Lists expressions in band order: title, page header, column header, then for each group its
// podle expression followed by its header and footer, then data, summary and page footer. Within a
// band come its visibility expression, then for each object its visibility and the expression
// parts of its text; an absent band or expression adds nothing.
std::vector<TMistoVyrazu> TSablona::Vyrazy() const
{
    std::vector<TMistoVyrazu> out;
    auto pas = [&](const std::optional<TPas> &p) {
        if (!p)
            return;
        if (p->Viditelny)
            out.push_back({p->Viditelny, "pás " + p->Popis});
        for (const TObjekt &o : p->Objekty) {
            if (o.Viditelny)
                out.push_back({o.Viditelny, o.Popis});
            for (const TCastTextu &c : o.Casti)
                if (c.Vyraz)
                    out.push_back({c.Vyraz, o.Popis});
        }
    };
    pas(Titul);
    pas(ZahlaviStranky);
    pas(ZahlaviSloupcu);
    for (const TSkupina &s : Skupiny) {
        out.push_back({s.Podle, "skupina"});
        pas(s.Zahlavi);
        pas(s.Paticka);
    }
    pas(Data);
    pas(Souhrn);
    pas(PatickaStranky);
    return out;
}

namespace {

// Deleters so that unique_ptr frees the document and the parser context with libxml's own
// functions on any return or throw.
struct TDokument {
    void operator()(xmlDoc *d) const { xmlFreeDoc(d); }
};
struct TKontextParseru {
    void operator()(xmlParserCtxt *c) const { xmlFreeParserCtxt(c); }
};

// libxml keeps names as UTF-8 xmlChar; the cast makes a std::string of the node's name.
std::string Jmeno(const xmlNode *n) { return reinterpret_cast<const char *>(n->name); }

// Walks the parsed tree and builds the template; soubor_ is its only state and goes into each
// message. Each check throws at once, so reading ends at the first fault met.
class TCteni {
public:
    explicit TCteni(std::string soubor) : soubor_(std::move(soubor)) {}

    // The line is the one libxml recorded for the node while parsing, put in the object part of
    // PopisChyby.
    [[noreturn]] void Chyba(const xmlNode *n, const std::string &zprava) const
    {
        throw EChybaSestavy(PopisChyby(soubor_, "řádek " + std::to_string(xmlGetLineNo(n)), {},
                                       zprava));
    }

    // The element's attributes; an attribute that is not allowed is an error.
    void Povolene(const xmlNode *n, std::initializer_list<const char *> povolene) const
    {
        // Attributes are matched by name alone; the first one not in the list stops the reading,
        // e.g. sirka on the root sestava element.
        for (const xmlAttr *a = n->properties; a; a = a->next) {
            const std::string jm = reinterpret_cast<const char *>(a->name);
            if (std::none_of(povolene.begin(), povolene.end(),
                             [&](const char *p) { return jm == p; }))
                Chyba(n, "neznámý atribut " + UvozenaUkazka(jm) + " prvku "
                             + UvozenaUkazka(Jmeno(n)));
        }
    }

    // The value of an attribute written in the element (a default from a DTD does not
    // count); an entity reference in it is an error, as in an element's text.
    std::optional<std::string> Atribut(const xmlNode *n, const char *jm) const
    {
        const xmlAttr *a = n->properties;
        // Only an attribute with no namespace matches, so a prefixed one with the same local name
        // is passed over; the first match wins.
        while (a && (a->ns || !xmlStrEqual(a->name, reinterpret_cast<const xmlChar *>(jm))))
            a = a->next;
        if (!a)
            return std::nullopt;
        std::string s;
        // The value is held as child nodes of the attribute; text children are joined, and any
        // other child, such as an entity reference, is an error.
        for (const xmlNode *c = a->children; c; c = c->next) {
            if (c->type != XML_TEXT_NODE)
                Chyba(n, "odkazy na entity nejsou dovoleny (atribut \"" + std::string(jm)
                             + "\")");
            s += reinterpret_cast<const char *>(c->content);
        }
        return s;
    }

    // A size in millimetres, from 0 to 10 m (kladne: more than 0); beyond that no page or
    // box is meant, and the layout's arithmetic stays far from any limit.
    double Cislo(const xmlNode *n, const char *jm, double vychozi, bool kladne = false) const
    {
        // Absent gives vychozi without a range check; a present value must pass NezaporneCislo and
        // then stay at or below 10000, so "10000" is accepted and "10000.5" is not.
        const auto s = Atribut(n, jm);
        if (!s)
            return vychozi;
        const double x = NezaporneCislo(n, jm, *s, kladne);
        if (x > 10000)
            Chyba(n, "atribut \"" + std::string(jm) + "\" má hodnotu " + UvozenaUkazka(*s)
                         + ", čekáno číslo od 0 do 10000 (milimetry)");
        return x;
    }

    // A font size in points, from 1 to 1000.
    double Velikost(const xmlNode *n, const char *jm, double vychozi) const
    {
        const auto s = Atribut(n, jm);
        if (!s)
            return vychozi;
        const double x = NezaporneCislo(n, jm, *s, false);
        // The range is checked here, not in NezaporneCislo: "0.5" passes as non-negative but is
        // below 1 and refused.
        if (x < 1 || x > 1000)
            Chyba(n, "atribut \"" + std::string(jm) + "\" má hodnotu " + UvozenaUkazka(*s)
                         + ", čekáno číslo od 1 do 1000 (body)");
        return x;
    }

    double NezaporneCislo(const xmlNode *n, const char *jm, const std::string &s,
                          bool kladne) const
    {
        double x = 0;
        // from_chars must consume the whole string: "12mm" stops at "m" and " 12" fails at its
        // blank, since from_chars skips no white space. It does read "inf" and "nan", which
        // isfinite refuses; a negative number parses and x < 0 refuses it, and with kladne 0 is
        // refused too.
        const auto r = std::from_chars(s.data(), s.data() + s.size(), x);
        if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(x) || x < 0
            || (kladne && x <= 0))
            Chyba(n, "atribut \"" + std::string(jm) + "\" má hodnotu " + UvozenaUkazka(s)
                         + ", čekáno nezáporné číslo v milimetrech nebo bodech");
        return x;
    }

    bool AnoNe(const xmlNode *n, const char *jm, bool vychozi) const
    {
        const auto s = Atribut(n, jm);
        if (!s)
            return vychozi;
        // Only the exact lowercase words are accepted; "Ano" or "1" is an error.
        if (*s == "ano")
            return true;
        if (*s == "ne")
            return false;
        Chyba(n, "atribut \"" + std::string(jm) + "\" má hodnotu " + UvozenaUkazka(*s)
                     + ", čekáno \"ano\" nebo \"ne\"");
    }

    std::uint32_t Barva(const xmlNode *n, const char *jm) const
    {
        const auto s = Atribut(n, jm);
        // An absent colour gives 0, the same value "#000000" gives.
        if (!s)
            return 0;
        unsigned x = 0;
        // Seven characters with a leading # and all six after it base-16 digits: "#FF8000" gives
        // 0xFF8000, "#fff" fails on length, and "#-12345" fails because from_chars allows no minus
        // sign for an unsigned value.
        if (s->size() == 7 && (*s)[0] == '#') {
            const auto r = std::from_chars(s->data() + 1, s->data() + 7, x, 16);
            if (r.ec == std::errc() && r.ptr == s->data() + 7)
                return x;
        }
        Chyba(n, "atribut \"" + std::string(jm) + "\" má hodnotu " + UvozenaUkazka(*s)
                     + ", čekána barva ve tvaru #RRGGBB");
    }

    // Compares the text exactly with each choice in turn while building the quoted,
    // comma-separated list, so zarovnani="left" is reported as čekáno "vlevo", "stred", "vpravo".
    template <typename T>
    T Volba(const xmlNode *n, const char *jm, T vychozi,
            std::initializer_list<std::pair<const char *, T>> volby) const
    {
        const auto s = Atribut(n, jm);
        if (!s)
            return vychozi;
        std::string seznam;
        for (const auto &[text, hodnota] : volby) {
            if (*s == text)
                return hodnota;
            seznam += std::string(seznam.empty() ? "" : ", ") + "\"" + text + "\"";
        }
        Chyba(n, "atribut \"" + std::string(jm) + "\" má hodnotu " + UvozenaUkazka(*s)
                     + ", čekáno " + seznam);
    }

    // Absent gives nullptr, which Vyrazy skips; a compile error of TVyraz::Preloz becomes
    // EChybaSestavy naming the object and quoting the source.
    std::shared_ptr<const TVyraz> Vyraz(const xmlNode *n, const char *jm,
                                        const std::string &objekt) const
    {
        const auto s = Atribut(n, jm);
        if (!s)
            return nullptr;
        try {
            return std::make_shared<const TVyraz>(TVyraz::Preloz(*s));
        } catch (const EChybaVyrazu &e) {
            throw EChybaSestavy(PopisChyby(soubor_, objekt, *s, e.what()));
        }
    }

    // The element's text; elements inside it and entity references are errors.
    std::string Text(const xmlNode *n) const
    {
        std::string s;
        for (const xmlNode *c = n->children; c; c = c->next) {
            // Text and CDATA are joined in order; an element inside is reported at its own line,
            // and comments and processing instructions match no branch and are skipped.
            if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE)
                s += reinterpret_cast<const char *>(c->content);
            else if (c->type == XML_ELEMENT_NODE)
                Chyba(c, "prvek " + UvozenaUkazka(Jmeno(c)) + " nemůže stát uvnitř prvku "
                             + UvozenaUkazka(Jmeno(n)));
            else if (c->type == XML_ENTITY_REF_NODE)
                Chyba(n, "odkazy na entity nejsou dovoleny");
        }
        return s;
    }

    // Child elements; text other than white space between them is an error.
    std::vector<const xmlNode *> Prvky(const xmlNode *n) const
    {
        std::vector<const xmlNode *> out;
        for (const xmlNode *c = n->children; c; c = c->next) {
            if (c->type == XML_ELEMENT_NODE) {
                out.push_back(c);
            } else if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
                const std::string t = reinterpret_cast<const char *>(c->content);
                // Only space, tab, CR and LF count as blank; the message quotes the text from its
                // first other character, so the indentation before it is left out.
                if (t.find_first_not_of(" \t\r\n") != std::string::npos)
                    Chyba(c, "text " + UvozenaUkazka(t.substr(t.find_first_not_of(" \t\r\n")))
                                 + " nemůže stát přímo v prvku " + UvozenaUkazka(Jmeno(n)));
            } else if (c->type == XML_ENTITY_REF_NODE) {
                Chyba(n, "odkazy na entity nejsou dovoleny");
            }
        }
        return out;
    }

    TPas Pas(const xmlNode *n, TPas::TDruh druh, const std::string &popis,
             std::initializer_list<const char *> dalsi = {}) const
    {
        // Each band allows height, visibility and fixed height, plus the caller's extra names,
        // such as dotaz for the data band.
        std::vector<const char *> povolene = {"vyska", "viditelny", "pevna-vyska"};
        povolene.insert(povolene.end(), dalsi.begin(), dalsi.end());
        for (const xmlAttr *a = n->properties; a; a = a->next) {
            const std::string jm = reinterpret_cast<const char *>(a->name);
            if (std::none_of(povolene.begin(), povolene.end(),
                             [&](const char *p) { return jm == p; }))
                Chyba(n, "neznámý atribut " + UvozenaUkazka(jm) + " prvku "
                             + UvozenaUkazka(Jmeno(n)));
        }
        TPas p;
        p.Druh = druh;
        p.Popis = popis;
        // Presence is checked first because Cislo alone would turn a missing height into the
        // default 0.
        if (!Atribut(n, "vyska"))
            Chyba(n, "pás \"" + Jmeno(n) + "\" nemá atribut \"vyska\"");
        p.Vyska = Cislo(n, "vyska", 0);
        p.PevnaVyska = AnoNe(n, "pevna-vyska", false);
        p.Viditelny = Vyraz(n, "viditelny", "pás " + popis);
        // Objects are numbered from 1 in document order; the number names an object that has no
        // nazev.
        int poradi = 0;
        for (const xmlNode *c : Prvky(n))
            p.Objekty.push_back(Objekt(c, popis, ++poradi));
        return p;
    }

    TObjekt Objekt(const xmlNode *n, const std::string &pas, int poradi) const
    {
        const std::string druh = Jmeno(n);
        TObjekt o;
        // The element's name picks the kind, and each kind has its own allowed attributes; any
        // other name stops the reading.
        if (druh == "text") {
            Povolene(n, {"nazev", "x", "y", "sirka", "vyska", "viditelny", "pismo", "velikost",
                         "tucne", "kurziva", "barva", "zarovnani", "svisle", "zalamovat",
                         "ramecek", "tloustka", "format-cisla", "format-data",
                         "dlouhy-text"});
            o.Vzor.Druh = TPrvek::TDruh::Text;
        } else if (druh == "cara") {
            Povolene(n, {"nazev", "x", "y", "sirka", "vyska", "viditelny", "barva", "tloustka"});
            o.Vzor.Druh = TPrvek::TDruh::Cara;
        } else if (druh == "obdelnik") {
            Povolene(n, {"nazev", "x", "y", "sirka", "vyska", "viditelny", "barva", "tloustka"});
            o.Vzor.Druh = TPrvek::TDruh::Obdelnik;
        } else {
            Chyba(n, "neznámý prvek " + UvozenaUkazka(druh) + " v pásu " + pas
                         + " (čekáno text, cara nebo obdelnik)");
        }
        const auto nazev = Atribut(n, "nazev");
        // Used in messages and by Vyrazy, e.g. text "cena" v pásu data (řádek 12), or cara č. 3 v
        // pásu souhrn (řádek 20) when nazev is absent.
        o.Popis = druh + " " + (nazev ? UvozenaUkazka(*nazev) : "č. " + std::to_string(poradi))
                  + " v pásu " + pas + " (řádek " + std::to_string(xmlGetLineNo(n)) + ")";
        TPrvek &v = o.Vzor;
        v.X = Cislo(n, "x", 0);
        v.Y = Cislo(n, "y", 0);
        v.Sirka = Cislo(n, "sirka", 0);
        v.Vyska = Cislo(n, "vyska", 0);
        v.Barva = Barva(n, "barva");
        // A thickness of 0.2 mm unless given.
        v.Tloustka = Cislo(n, "tloustka", 0.2);
        o.Viditelny = Vyraz(n, "viditelny", o.Popis);
        // Lines and rectangles end here without font or text; text in them that is not blank is an
        // error, and Text also refuses an element inside them.
        if (v.Druh != TPrvek::TDruh::Text) {
            if (!Text(n).empty() && Text(n).find_first_not_of(" \t\r\n") != std::string::npos)
                Chyba(n, "prvek \"" + druh + "\" nemá text");
            return o;
        }
        // A text with none of these attributes gets DejaVu Sans at 10 points, plain, left and top
        // aligned, unwrapped, shrinking when too long.
        v.Pismo.Rodina = Atribut(n, "pismo").value_or("DejaVu Sans");
        v.Pismo.Velikost = Velikost(n, "velikost", 10);
        v.Pismo.Tucne = AnoNe(n, "tucne", false);
        v.Pismo.Kurziva = AnoNe(n, "kurziva", false);
        v.Zarovnani = Volba<TZarovnani>(n, "zarovnani", TZarovnani::Vlevo,
                                        {{"vlevo", TZarovnani::Vlevo},
                                         {"stred", TZarovnani::Stred},
                                         {"vpravo", TZarovnani::Vpravo}});
        v.SvisleZarovnani = Volba<TSvisleZarovnani>(n, "svisle", TSvisleZarovnani::Nahore,
                                                    {{"nahore", TSvisleZarovnani::Nahore},
                                                     {"stred", TSvisleZarovnani::Stred},
                                                     {"dole", TSvisleZarovnani::Dole}});
        v.Zalamovat = AnoNe(n, "zalamovat", false);
        v.DlouhyText = Volba<TDlouhyText>(n, "dlouhy-text", TDlouhyText::Zmensit,
                                          {{"zmensit", TDlouhyText::Zmensit},
                                           {"zkratit", TDlouhyText::Zkratit},
                                           {"natahnout", TDlouhyText::Natahnout}});
        // The frame lines take the object's own thickness.
        v.Ramecek.Tloustka = v.Tloustka;
        // Space-separated words, each adding sides: "vlevo dole" sets left and bottom, "vse" all
        // four. "vlevo  dole" yields vlevo, an empty word that is skipped, then dole; only a space
        // separates, so a tab makes the word unknown.
        if (const auto r = Atribut(n, "ramecek")) {
            std::size_t i = 0;
            while (i < r->size()) {
                // With no further space, find returns npos, clamped to the length so the last word
                // runs to the end.
                const std::size_t j = std::min(r->find(' ', i), r->size());
                const std::string slovo = r->substr(i, j - i);
                i = j + 1;
                if (slovo.empty())
                    continue;
                if (slovo == "vse")
                    v.Ramecek.Levy = v.Ramecek.Horni = v.Ramecek.Pravy = v.Ramecek.Dolni = true;
                else if (slovo == "vlevo")
                    v.Ramecek.Levy = true;
                else if (slovo == "nahore")
                    v.Ramecek.Horni = true;
                else if (slovo == "vpravo")
                    v.Ramecek.Pravy = true;
                else if (slovo == "dole")
                    v.Ramecek.Dolni = true;
                else
                    Chyba(n, "atribut \"ramecek\" obsahuje " + UvozenaUkazka(slovo)
                                 + ", čekáno vse, vlevo, nahore, vpravo, dole");
            }
        }
        o.FormatCisla = Atribut(n, "format-cisla").value_or("");
        o.FormatData = Atribut(n, "format-data").value_or("");
        o.ZdrojTextu = Text(n);
        try {
            // The text is split into parts, some of them expressions; a fault in one is reported
            // with the object's description and the whole source text.
            o.Casti = RozdelText(o.ZdrojTextu);
        } catch (const EChybaVyrazu &e) {
            throw EChybaSestavy(PopisChyby(soubor_, o.Popis, o.ZdrojTextu, e.what()));
        }
        return o;
    }

    TSablona Sablona(const xmlNode *koren) const
    {
        TSablona s;
        s.Soubor = soubor_;
        if (Jmeno(koren) != "sestava")
            Chyba(koren, "kořenový prvek je " + UvozenaUkazka(Jmeno(koren))
                             + ", čekáno \"sestava\"");
        Povolene(koren, {"nazev"});
        s.Nazev = Atribut(koren, "nazev").value_or("");
        // Holds the names of elements allowed once; a second stranka, titul or other such band
        // stops the reading, while dotaz and skupina never pass through jednou and may repeat.
        std::set<std::string> jedinecne;
        auto jednou = [&](const xmlNode *n) {
            if (!jedinecne.insert(Jmeno(n)).second)
                Chyba(n, "prvek \"" + Jmeno(n) + "\" smí být v šabloně jen jednou");
        };
        for (const xmlNode *n : Prvky(koren)) {
            const std::string jm = Jmeno(n);
            if (jm == "stranka") {
                jednou(n);
                Povolene(n, {"sirka", "vyska", "orientace", "okraj-levy", "okraj-horni",
                             "okraj-pravy", "okraj-dolni"});
                // The page defaults to 210 by 297 mm; kladne refuses a zero size, and each size
                // stays at most 10000 mm.
                s.SirkaStrany = Cislo(n, "sirka", 210, true);
                s.VyskaStrany = Cislo(n, "vyska", 297, true);
                // The orientation decides which side is longer, swapping the sizes when they
                // disagree: sirka 297 and vyska 210 with na-vysku gives naSirku false but 297 >
                // 210, so the page becomes 210 by 297. A square page never counts as landscape,
                // and swapping it changes nothing.
                const bool naSirku =
                    Volba<bool>(n, "orientace", false, {{"na-vysku", false}, {"na-sirku", true}});
                if (naSirku != (s.SirkaStrany > s.VyskaStrany))
                    std::swap(s.SirkaStrany, s.VyskaStrany);
                s.OkrajLevy = Cislo(n, "okraj-levy", 10);
                s.OkrajHorni = Cislo(n, "okraj-horni", 10);
                s.OkrajPravy = Cislo(n, "okraj-pravy", 10);
                s.OkrajDolni = Cislo(n, "okraj-dolni", 10);
                // The margins must leave room on each axis: on a 210 mm wide page, left and right
                // margins of 105 mm sum to 210 and are refused.
                if (s.OkrajLevy + s.OkrajPravy >= s.SirkaStrany
                    || s.OkrajHorni + s.OkrajDolni >= s.VyskaStrany)
                    Chyba(n, "okraje nenechávají na stránce žádné místo");
            } else if (jm == "dotaz") {
                Povolene(n, {"nazev"});
                TDotaz d;
                d.Nazev = Atribut(n, "nazev").value_or("");
                if (d.Nazev.empty())
                    Chyba(n, "dotaz nemá atribut \"nazev\"");
                // Each earlier query is compared through StejnaJmena, so a repeated name is
                // reported at its second element.
                for (const TDotaz &jiny : s.Dotazy)
                    if (StejnaJmena(jiny.Nazev, d.Nazev))
                        Chyba(n, "dotaz " + UvozenaUkazka(d.Nazev) + " je v šabloně dvakrát");
                d.Sql = Text(n);
                d.Radek = xmlGetLineNo(n);
                s.Dotazy.push_back(std::move(d));
            } else if (jm == "titul") {
                jednou(n);
                s.Titul = Pas(n, TPas::TDruh::Titul, "titul");
            } else if (jm == "zahlavi-stranky") {
                jednou(n);
                s.ZahlaviStranky = Pas(n, TPas::TDruh::ZahlaviStranky, "záhlaví stránky");
            } else if (jm == "zahlavi-sloupcu") {
                jednou(n);
                s.ZahlaviSloupcu = Pas(n, TPas::TDruh::ZahlaviSloupcu, "záhlaví sloupců");
            } else if (jm == "skupina") {
                // Groups must come before the data band in the file: once Data is set, a later
                // skupina is an error.
                if (s.Data)
                    Chyba(n, "skupina musí stát před pásem \"data\"");
                Povolene(n, {"podle"});
                TSkupina sk;
                // Groups are numbered from 1 in file order for their descriptions, e.g. skupina 2.
                const std::string popis = "skupina " + std::to_string(s.Skupiny.size() + 1);
                if (!Atribut(n, "podle"))
                    Chyba(n, "skupina nemá atribut \"podle\"");
                sk.Podle = Vyraz(n, "podle", popis);
                for (const xmlNode *c : Prvky(n)) {
                    const std::string cj = Jmeno(c);
                    // A group holds at most one zahlavi and one paticka, in either order; a second
                    // of either, or any other element, is an error.
                    if (cj == "zahlavi" && !sk.Zahlavi)
                        sk.Zahlavi = Pas(c, TPas::TDruh::ZahlaviSkupiny, "záhlaví " + popis);
                    else if (cj == "paticka" && !sk.Paticka)
                        sk.Paticka = Pas(c, TPas::TDruh::PatickaSkupiny, "patička " + popis);
                    else
                        Chyba(c, "neznámý nebo opakovaný prvek " + UvozenaUkazka(cj)
                                     + " ve skupině (čekáno zahlavi a paticka)");
                }
                s.Skupiny.push_back(std::move(sk));
            } else if (jm == "data") {
                jednou(n);
                s.Data = Pas(n, TPas::TDruh::Data, "data", {"dotaz"});
                // Only the data band allows dotaz, and it must not be empty.
                s.DataDotaz = Atribut(n, "dotaz").value_or("");
                if (s.DataDotaz.empty())
                    Chyba(n, "pás \"data\" nemá atribut \"dotaz\"");
            } else if (jm == "souhrn") {
                jednou(n);
                s.Souhrn = Pas(n, TPas::TDruh::Souhrn, "souhrn");
            } else if (jm == "paticka-stranky") {
                jednou(n);
                s.PatickaStranky = Pas(n, TPas::TDruh::PatickaStranky, "patička stránky");
            } else {
                Chyba(n, "neznámý prvek " + UvozenaUkazka(jm));
            }
        }
        if (!s.Skupiny.empty() && !s.Data)
            Chyba(koren, "skupiny potřebují pás \"data\"");
        // Checked after all elements are read, so the query may stand before or after the data
        // band; names match through StejnaJmena as for duplicates.
        if (s.Data && std::none_of(s.Dotazy.begin(), s.Dotazy.end(), [&](const TDotaz &d) {
                return StejnaJmena(d.Nazev, s.DataDotaz);
            }))
            Chyba(koren, "pás \"data\" čte dotaz " + UvozenaUkazka(s.DataDotaz)
                             + ", který šablona nemá");
        // The height between the top and bottom margins bounds the page header, column header and
        // page footer: a 297 mm page with 10 mm margins leaves 277, and a band of 277 mm or more
        // is refused. The final page sizes are used, so stranka may follow the bands.
        const double vyskaNaPasy = s.VyskaStrany - s.OkrajHorni - s.OkrajDolni;
        for (const std::optional<TPas> *p : {&s.ZahlaviStranky, &s.ZahlaviSloupcu,
                                              &s.PatickaStranky})
            if (*p && (*p)->Vyska >= vyskaNaPasy)
                Chyba(koren, "pás " + (*p)->Popis + " je vyšší než stránka");
        return s;
    }

private:
    // The file name for messages, set once at construction.
    std::string soubor_;
};

} // namespace

namespace {

// The first fault the XML reader met in a template.
struct TPrvniChybaXml {
    // Set by the first fault; later faults leave the record as it is.
    bool Nastala = false;
    int Radek = 0;
    int Cislo = 0;           // the number the reader's message names
    std::string Zprava;
};

// rfind from position 0 can match only at the start, so this tests a prefix.
bool ZacinaNa(const std::string &s, const char *zacatek)
{
    return s.rfind(zacatek, 0) == 0;
}

// A template beyond one of the reader's limits: the reader's later faults only follow from
// the first ("Extra content at the end of the document"), so the first is said in Czech.
std::string PrekrocenaMezCteni(const TPrvniChybaXml &chyba)
{
    // Goes by the start of libxml's message. The limit is shown in whole MB by integer division of
    // XML_MAX_TEXT_LENGTH; any other fault gives an empty string and takes the general path in
    // NactiSablonu.
    if (ZacinaNa(chyba.Zprava, "AttValue length too long"))
        return "hodnota atributu je delší, než čtení šablony dovoluje (nejvýš "
               + std::to_string(XML_MAX_TEXT_LENGTH / 1000000) + " MB)";
    // The depth comes from the fault's int1 field.
    if (ZacinaNa(chyba.Zprava, "Excessive depth in document"))
        return "prvky šablony jsou vnořené příliš hluboko (víc než "
               + std::to_string(chyba.Cislo) + " úrovní)";
    return {};
}

} // namespace

TSablona NactiSablonu(const std::string &zdroj, const std::string &soubor)
{
    // A null context means libxml could not allocate one; otherwise TKontextParseru frees it on
    // any return or throw.
    std::unique_ptr<xmlParserCtxt, TKontextParseru> kontext(xmlNewParserCtxt());
    if (!kontext)
        throw EChybaSestavy(PopisChyby(soubor, {}, {}, "nedostatek paměti"));
    // The reader hands its faults to the context's own handler, with the context as its data.
    TPrvniChybaXml prvni;
    // prvni lives on this stack frame until the parse below returns, so the handler can write into
    // it.
    kontext->_private = &prvni;
    // A lambda without captures converts to the plain function pointer serror holds; auto takes
    // the error pointer's type from that function type.
    kontext->sax->serror = [](void *data, auto *chyba) {
        auto &p = *static_cast<TPrvniChybaXml *>(static_cast<xmlParserCtxt *>(data)->_private);
        if (p.Nastala)
            return;
        // A fault without a message is kept with an empty one.
        p = {true, chyba->line, chyba->int1, chyba->message ? chyba->message : ""};
    };
    // No network, no entity substitution, no DTD loading; errors are collected, not printed.
    std::unique_ptr<xmlDoc, TDokument> dokument(
        xmlCtxtReadMemory(kontext.get(), zdroj.data(), int(zdroj.size()), nullptr, nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    // A document that is not well-formed is refused as well as a missing one.
    if (!dokument || !kontext->wellFormed) {
        const std::string mez = PrekrocenaMezCteni(prvni);
        // A limit fault is reported in Czech at the first fault's line, not with the reader's last
        // message.
        if (!mez.empty())
            throw EChybaSestavy(PopisChyby(soubor, "řádek " + std::to_string(prvni.Radek), {},
                                           mez));
        const xmlError *e = xmlCtxtGetLastError(kontext.get());
        std::string zprava = e && e->message ? e->message : "neznámá chyba";
        // Trailing newlines and spaces of the reader's message are cut before it goes in
        // parentheses.
        while (!zprava.empty() && (zprava.back() == '\n' || zprava.back() == ' '))
            zprava.pop_back();
        throw EChybaSestavy(PopisChyby(
            soubor, e ? "řádek " + std::to_string(e->line) : std::string(), {},
            "není platný soubor XML (" + Ukazka(zprava) + ")"));
    }
    const xmlNode *koren = xmlDocGetRootElement(dokument.get());
    // A parsed document without a root element gets its own message.
    if (!koren)
        throw EChybaSestavy(PopisChyby(soubor, {}, {}, "soubor neobsahuje žádný prvek"));
    // The tree stays alive through the walk and is freed by the unique_ptr once the template is
    // built or a fault is thrown.
    return TCteni(soubor).Sablona(koren);
}

} // namespace report
