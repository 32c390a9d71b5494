#pragma once
// The template language's expressions: string literals in apostrophes (an apostrophe inside
// doubled), numbers with a dot as the decimal point, variables, dataset fields Dataset.Field,
// + - * / (+ also joins two texts), comparisons = <> < > <= >=, and, or, not, parentheses,
// the page number Strana and page count PocetStran, and the functions
//     Kdyz(condition, then, else)     FormatCisla(mask, number)    FormatData(mask, date)
//     Soucet(x)  SoucetStrany(x)  SoucetSkupiny(x)   sums of x over the master band's rows
// Names of variables, fields, functions and keywords match without regard to (ASCII) case.

#include "platform/ukazka.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace report {

// A fault of one expression; the message says what is wrong, the caller adds where.
class EChybaVyrazu : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct THodnota {
    enum class TDruh { Cislo, Text, Logicka };

    TDruh Druh = TDruh::Text;
    double Cislo = 0;
    std::string Text;
    bool Logicka = false;

    static THodnota ZCisla(double c) { return {TDruh::Cislo, c, {}, false}; }
    static THodnota ZTextu(std::string t) { return {TDruh::Text, 0, std::move(t), false}; }
    static THodnota ZLogicke(bool b) { return {TDruh::Logicka, 0, {}, b}; }

    // The value as printed without a display format: numbers with the user's decimal
    // separator and no grouping, truth values "ano" / "ne".
    std::string JakoText() const;
};

// Over which rows of the master band a sum runs.
enum class TOblastSouctu { Sestava, Strana, Skupina };

// What an expression reads from where it is evaluated. Each function raises EChybaVyrazu
// for a name it does not know.
class TKontextVyrazu {
public:
    virtual ~TKontextVyrazu() = default;
    virtual THodnota Promenna(const std::string &nazev) const = 0;
    virtual THodnota Pole(const std::string &dotaz, const std::string &pole) const = 0;
    // The current value of the sum whose call is identified by klic (TSoucet::Klic).
    virtual double Soucet(const void *klic) const = 0;
    virtual int Strana() const = 0;
    virtual int PocetStran() const = 0;
};

struct TUzel;

class TVyraz {
public:
    // Parses the text; raises EChybaVyrazu on a syntax error and when parentheses, function
    // calls, not and the sign nest more than 100 levels deep. A chain of operators may be of
    // any length.
    static TVyraz Preloz(const std::string &text);

    THodnota Vyhodnot(const TKontextVyrazu &kontext) const;

    const std::string &Text() const { return *text_; }

    // One sum call inside the expression: its identity, its range and its argument. The
    // argument shares the expression's text (its Text() is the whole expression's).
    struct TSoucet;
    std::vector<TSoucet> Soucty() const;

    // The names the expression reads, each once: variables, and fields as "Dataset.Field".
    std::vector<std::string> Promenne() const;
    std::vector<std::pair<std::string, std::string>> Pole() const;
    // Whether it reads the page count.
    bool CtePocetStran() const;

private:
    TVyraz(std::shared_ptr<const std::string> text, std::shared_ptr<const TUzel> koren)
        : text_(std::move(text)), koren_(std::move(koren))
    {
    }

    std::shared_ptr<const std::string> text_;
    std::shared_ptr<const TUzel> koren_;
};

struct TVyraz::TSoucet {
    const void *Klic;
    TOblastSouctu Oblast;
    TVyraz Argument;
};

// Splits a text with [expression] placeholders into literal parts and parsed expressions.
// Raises EChybaVyrazu for a placeholder without its closing bracket or one that does not parse.
struct TCastTextu {
    std::string Literal;                 // used when Vyraz is empty
    std::shared_ptr<const TVyraz> Vyraz;
};
std::vector<TCastTextu> RozdelText(const std::string &text);

// Formats a date text "yyyy-mm-dd" (optionally with " hh:mm[:ss]") with a date mask of
// FormatDateTime; raises EChybaVyrazu when the text is no such date.
std::string FormatujDatum(const std::string &maska, const std::string &datum);

// What an error message quotes of a text (see platform/ukazka.h).
using platform::Ukazka;
using platform::UvozenaUkazka;

// Whether two names are equal without regard to ASCII case.
bool StejnaJmena(const std::string &a, const std::string &b);

} // namespace report
