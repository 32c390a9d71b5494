#pragma once
// A strict streaming reader of one XML file, node by node, in constant memory: libxml2's
// xmlTextReader, which refuses what is not well-formed, converts the declared encoding and
// checks that the text is valid in it, loads no DTD or external entity and reaches no network.
// Entities other than XML's predefined ones are not expanded: a reference to one is refused.

#include <string>
#include <string_view>

struct _xmlTextReader;

namespace databaze {

class TCteckaXML {
public:
    enum class TUzel { Element, KonecElementu, Text, Jiny };

    // Reads the open file from its beginning; the descriptor stays the caller's.
    // `soubor` names the file in error messages.
    TCteckaXML(int popisovac, const std::string &soubor);
    ~TCteckaXML();
    TCteckaXML(const TCteckaXML &) = delete;
    TCteckaXML &operator=(const TCteckaXML &) = delete;

    // Steps to the next node; false after the last one. Raises EChybaSouboru when the file
    // is not well-formed there or refers to an entity that is not read.
    bool Dalsi();

    TUzel Uzel() const;
    // 0 for the document element, 1 for its children, ...
    int Hloubka() const;
    std::string_view Nazev() const;
    // The text of a text node (character data, CDATA or white space).
    std::string_view Text() const;
    // An element written as <a/>: no end-element node follows.
    bool Prazdny() const;

private:
    // Keeps the parser's first error of the highest severity for the message.
    template <typename TChyba>
    static void ZachytChybu(void *ctecka, TChyba chyba);
    [[noreturn]] void Chyba(const std::string &popis) const;

    _xmlTextReader *ctecka_ = nullptr;
    std::string soubor_;
    std::string chyba_;   // the first error the parser reported
    int zavaznost_ = 0;
};

} // namespace databaze
