/*
 * Holds the texts of the engine's screens: a built-in Czech table keyed by names such as
 * "Nahled.Tl_Tisk", and a loader that reads a translation XML with libxml2 and lays its texts over
 * a fresh copy of that table. The loader builds the whole new table before it touches the object,
 * so a file that fails any check leaves the language and the texts unchanged. Text looks a key up
 * in the table in force and falls back to the key itself.
 */
#include "report/qt/okna.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <filesystem>
#include <memory>

namespace report::qt {

const std::map<std::string, std::string> &TLokalizace::Cestina()
{
    // Built once on first call as a function-local static. The constructor and every load start
    // from this table, so a key added here shows in every translation, in Czech until a file
    // supplies it.
    static const std::map<std::string, std::string> texty = {
        {"Nahled.Titulek", "Náhled sestavy"},
        {"Nahled.Tl_Prvni", "První"},
        {"Nahled.Tl_Predchozi", "Předchozí"},
        {"Nahled.La_Strana", "Strana"},
        {"Nahled.La_PocetStran", "z %1"},
        {"Nahled.Tl_Dalsi", "Další"},
        {"Nahled.Tl_Posledni", "Poslední"},
        {"Nahled.La_Zvetseni", "Zvětšení"},
        {"Nahled.Tl_Tisk", "Tisk..."},
        {"Nahled.Tl_ExportPdf", "Export do PDF..."},
        {"Nahled.Tl_Zavrit", "Zavřít"},
        {"Export.Titulek", "Export do PDF"},
        {"Export.Filtr", "Dokument PDF (*.pdf)"},
        {"Export.Chyba", "Export do PDF se nezdařil."},
        {"Tisk.Chyba", "Tisk se nezdařil."},
        {"Navrhar.Titulek", "Návrhář šablony - %1"},
        {"Navrhar.La_Zdroj", "Zdroj šablony (XML)"},
        {"Navrhar.La_Promenne", "Proměnné sestavy"},
        {"Navrhar.Nazev", "Název"},
        {"Navrhar.Hodnota", "Hodnota"},
        {"Navrhar.La_Nahled", "Náhled"},
        {"Navrhar.La_Strana", "Strana"},
        {"Navrhar.Tl_Obnovit", "Obnovit náhled"},
        {"Navrhar.Tl_Ulozit", "Uložit"},
        {"Navrhar.Tl_Zavrit", "Zavřít"},
        {"Navrhar.Bezchyby", "Šablona je v pořádku, stran: %1."},
        {"Navrhar.Ulozeno", "Šablona je uložena."},
        {"Navrhar.ChybaUlozeni", "Šablonu nelze uložit: %1"},
        {"Navrhar.Zmeneno", "Šablona byla změněna. Uložit změny?"},
        {"Navrhar.Neplatna", "Šablona není platná:\n%1\n\nPřesto ji uložit?"},
        {"Navrhar.Preruseno",
         "Náhled byl zastaven: příprava sestavy trvala déle než %1 s. Zkontrolujte dotazy "
         "šablony."},
        {"Prubeh.Priprava", "Připravuje se sestava..."},
        {"Prubeh.Tl_Storno", "Storno"},
    };
    return texty;
}

TLokalizace::TLokalizace() : jazyk_("Czech"), texty_(Cestina()) {}

bool TLokalizace::NactiSoubor(const std::string &soubor)
{
    // The error_code overload keeps a missing or unreadable path from throwing; the method just
    // reports false.
    std::error_code chyba;
    if (!std::filesystem::is_regular_file(soubor, chyba))
        return false;
    // Network access is off and libxml's error and warning output is suppressed, so a parse
    // failure only shows as a null document; the unique_ptr frees the document with xmlFreeDoc on
    // every return.
    std::unique_ptr<xmlDoc, void (*)(xmlDoc *)> dokument(
        xmlReadFile(soubor.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR
                                                 | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    if (!dokument)
        return false;
    const xmlNode *koren = xmlDocGetRootElement(dokument.get());
    if (!koren || xmlStrcmp(koren->name, BAD_CAST "lokalizace") != 0)
        return false;
    // Gives an empty string when the attribute is absent; libxml's copy is released at once with
    // xmlFree.
    auto atribut = [](const xmlNode *n, const char *jm) {
        std::string s;
        if (xmlChar *v = xmlGetNoNsProp(n, BAD_CAST jm)) {
            s = reinterpret_cast<const char *>(v);
            xmlFree(v);
        }
        return s;
    };
    const std::string jazyk = atribut(koren, "jazyk");
    // A root without jazyk does not count as a translation file.
    if (jazyk.empty())
        return false;
    std::map<std::string, std::string> texty = Cestina();
    for (const xmlNode *n = koren->children; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE || xmlStrcmp(n->name, BAD_CAST "text") != 0)
            continue;
        const std::string klic = atribut(n, "klic");
        // Keys missing from the Czech table are skipped, so a file can only replace texts and
        // never add keys; a repeated key keeps its last text.
        if (texty.count(klic) == 0)
            continue;
        std::unique_ptr<xmlChar, void (*)(void *)> obsah(xmlNodeGetContent(n), xmlFree);
        // A null content gives an empty text, not the Czech one.
        texty[klic] = obsah ? reinterpret_cast<const char *>(obsah.get()) : "";
    }
    // Committed only here, after every check has passed.
    jazyk_ = jazyk;
    texty_ = std::move(texty);
    return true;
}

QString TLokalizace::Text(const std::string &klic) const
{
    const auto it = texty_.find(klic);
    // An unknown key yields the key itself, e.g. Text("X.Y") returns "X.Y", so a missing entry
    // shows on screen instead of an empty label.
    return it == texty_.end() ? QString::fromStdString(klic) : QString::fromStdString(it->second);
}

} // namespace report::qt
