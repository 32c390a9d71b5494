/*
 * Wraps libxml2's streaming xmlTextReader over an open descriptor the caller keeps, so an XML file
 * can be walked node by node. The constructor creates the reader and sends parser errors to
 * ZachytChybu, which records the most severe message with its line number. Dalsi advances the
 * reader and turns a read failure, a recorded fatal error or a reference to an unread entity into
 * EChybaSouboru. Uzel, Hloubka, Nazev, Text and Prazdny describe the node Dalsi last stepped to.
 */
#include "ctecka_xml.h"

#include "databaze_vymena.h"

#include "platform/ukazka.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlreader.h>

namespace databaze {

namespace {

// Reads without XML_PARSE_NOENT (no entity substitution) and without XML_PARSE_DTDLOAD,
// DTDATTR or DTDVALID (no DTD loaded), never from the network.
constexpr int VolbyCteni = XML_PARSE_NONET;

std::string_view Pohled(const xmlChar *text)
{
    return text ? std::string_view(reinterpret_cast<const char *>(text)) : std::string_view();
}

} // namespace

// The error's type differs between libxml2 versions (pointer or pointer to const).
template <typename TChyba>
void TCteckaXML::ZachytChybu(void *ctecka, TChyba chyba)
{
    auto &c = *static_cast<TCteckaXML *>(ctecka);
    if (!chyba || chyba->level <= c.zavaznost_)
        return;
    c.zavaznost_ = chyba->level;
    std::string zprava = chyba->message ? chyba->message : "";
    // Trailing newlines and spaces are stripped so the line number and message form one line.
    while (!zprava.empty() && (zprava.back() == '\n' || zprava.back() == ' '))
        zprava.pop_back();
    c.chyba_ = "line " + std::to_string(chyba->line) + ": " + platform::Ukazka(zprava);
}

TCteckaXML::TCteckaXML(int popisovac, const std::string &soubor) : soubor_(soubor)
{
    xmlInitParser();
    ctecka_ = xmlReaderForFd(popisovac, soubor.c_str(), nullptr, VolbyCteni);
    // Chyba throws, so a reader that cannot be created never reaches the handler setup and the
    // constructor does not complete.
    if (!ctecka_)
        Chyba("the XML reader cannot be created");
    // With a handler set, libxml2 prints nothing itself.
    xmlTextReaderSetStructuredErrorHandler(ctecka_, &TCteckaXML::ZachytChybu, this);
}

TCteckaXML::~TCteckaXML()
{
    xmlFreeTextReader(ctecka_);
}

bool TCteckaXML::Dalsi()
{
    const int vysledek = xmlTextReaderRead(ctecka_);
    // A fatal error recorded by the handler stops the import even when the read itself reported
    // success.
    if (vysledek < 0 || zavaznost_ >= XML_ERR_FATAL)
        Chyba(chyba_.empty() ? "the file is no well-formed XML" : chyba_);
    if (vysledek == 0)
        return false;
    // Without XML_PARSE_NOENT the parser still replaces the predefined entities, so any
    // entity-reference node is one that is not expanded.
    if (xmlTextReaderNodeType(ctecka_) == XML_READER_TYPE_ENTITY_REFERENCE)
        Chyba("line " + std::to_string(xmlGetLineNo(xmlTextReaderCurrentNode(ctecka_)))
              + ": the entity &" + platform::Ukazka(Nazev())
              + "; is none of XML's own and is not read");
    return true;
}

TCteckaXML::TUzel TCteckaXML::Uzel() const
{
    switch (xmlTextReaderNodeType(ctecka_)) {
    case XML_READER_TYPE_ELEMENT:
        return TUzel::Element;
    case XML_READER_TYPE_END_ELEMENT:
        return TUzel::KonecElementu;
    case XML_READER_TYPE_TEXT:
    case XML_READER_TYPE_CDATA:
    case XML_READER_TYPE_WHITESPACE:
    case XML_READER_TYPE_SIGNIFICANT_WHITESPACE:
        return TUzel::Text;
    default:
        return TUzel::Jiny;
    }
}

int TCteckaXML::Hloubka() const
{
    return xmlTextReaderDepth(ctecka_);
}

std::string_view TCteckaXML::Nazev() const
{
    return Pohled(xmlTextReaderConstName(ctecka_));
}

std::string_view TCteckaXML::Text() const
{
    return Pohled(xmlTextReaderConstValue(ctecka_));
}

bool TCteckaXML::Prazdny() const
{
    // The call returns -1 on error, which counts here as not empty.
    return xmlTextReaderIsEmptyElement(ctecka_) == 1;
}

void TCteckaXML::Chyba(const std::string &popis) const
{
    throw EChybaSouboru("Cannot import XML file \"" + soubor_ + "\": " + popis);
}

} // namespace databaze
