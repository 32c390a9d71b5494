/*
 * Parses and evaluates the expressions of the template language. Dalsi splits the text into
 * symbols, and TParser builds an immutable tree of TUzel nodes by recursive descent, with binding
 * growing tighter in this order: or, and, not, comparison, + and -, * and /, unary minus, then
 * literals, names, fields and calls. Subtrees are shared through shared_ptr, so a TVyraz returned
 * by Soucty can point into its parent's tree. Evaluation walks the tree and asks the
 * TKontextVyrazu for variables, dataset fields, page numbers and totals. The walks list what a
 * template depends on, and RozdelText cuts an object's text into literal parts and bracketed
 * expressions.
 */
#include "report/vyraz.h"

#include "platform/format.h"
#include "platform/pismena.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace report {

namespace {

bool JePismeno(char c)
{
    // Every byte from 0x80 up counts as a letter, so a UTF-8 name with accented letters is read as
    // one name.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'
           || (static_cast<unsigned char>(c) >= 0x80);
}

bool JeCislice(char c) { return c >= '0' && c <= '9'; }

} // namespace

// Keywords, function names, Strana, PocetStran and variable names all go through this comparison,
// so they all follow one matching rule.
bool StejnaJmena(const std::string &a, const std::string &b)
{
    return platform::StejneBezVelikosti(a, b);
}

std::string THodnota::JakoText() const
{
    switch (Druh) {
    case TDruh::Cislo:
        // The mask is applied by platform::FormatFloat; this is how a number is shown when it
        // stands alone in a text.
        return platform::FormatFloat("0.##########", Cislo);
    case TDruh::Logicka:
        // Truth values print as the Czech words for yes and no.
        return Logicka ? "ano" : "ne";
    case TDruh::Text:
        break;
    }
    return Text;
}

// A chain of one level's operators ("a + b - c", "a and b and c") is one node with all its
// operands, so that its length costs no depth; only nesting does.
struct TUzel {
    // Cislo, Text, Promenna, Pole, Strana and PocetStran are leaves. Minus and Not have one child,
    // and comparisons have two. And, Or and Aritmetika have two or more children. Kdyz,
    // FormatCisla and FormatData take their arguments in the order they were written, and Soucet
    // takes one.
    enum class TDruh {
        Cislo, Text, Promenna, Pole, Strana, PocetStran,
        Minus, Not, Plus, Odecti, Krat, Deleno,
        Rovno, Ruzne, Mensi, Vetsi, MensiRovno, VetsiRovno, And, Or,
        Kdyz, FormatCisla, FormatData, Soucet,
        Aritmetika,              // Deti[0] Operatory[0] Deti[1] Operatory[1] Deti[2] ...
    };

    TDruh Druh;
    double Cislo = 0;
    std::string Text;            // literal, variable name, dataset name
    std::string Pole;            // field name
    // Only Soucet nodes use this: it says whether the total covers the report, the page or the
    // group.
    TOblastSouctu Oblast = TOblastSouctu::Sestava;
    std::vector<std::shared_ptr<const TUzel>> Deti;   // operands, arguments
    // Holds one operator fewer than Deti: operator i joins the running result with Deti[i + 1].
    std::vector<TDruh> Operatory;                     // Aritmetika: Plus, Odecti, Krat, Deleno
};

namespace {

using PUzel = std::shared_ptr<const TUzel>;

// How deep parentheses, function calls, not and the sign may nest. Every recursion over the
// tree (parsing, evaluating, walking, freeing) is bounded by it.
constexpr int c_nejvetsiVnoreni = 100;

// One symbol read by Dalsi. Konec means the text is used up.
struct TSymbol {
    enum class TDruh { Konec, Cislo, Text, Jmeno, Operator };
    TDruh Druh = TDruh::Konec;
    std::string Text;            // operator, name, string value
    double Cislo = 0;
};

class TParser {
public:
    // Reads the first symbol at once, so symbol_ is always the next unconsumed symbol.
    explicit TParser(const std::string &text) : text_(text) { Dalsi(); }

    // Parses the whole text as one expression. Anything left after it, such as a second comparison
    // in "a = b = c", is reported as an unexpected symbol.
    PUzel Cely()
    {
        if (symbol_.Druh == TSymbol::TDruh::Konec)
            throw EChybaVyrazu("prázdný výraz");
        PUzel u = Or();
        if (symbol_.Druh != TSymbol::TDruh::Konec)
            throw EChybaVyrazu("neočekávaný symbol " + UvozenaUkazka(symbol_.Text)
                               + " na pozici " + std::to_string(zacatek_ + 1));
        return u;
    }

private:
    static PUzel Novy(TUzel::TDruh d, std::vector<PUzel> deti = {})
    {
        auto u = std::make_shared<TUzel>();
        u->Druh = d;
        u->Deti = std::move(deti);
        return u;
    }

    bool JeOperator(const char *op) const
    {
        return symbol_.Druh == TSymbol::TDruh::Operator && symbol_.Text == op;
    }
    bool JeSlovo(const char *slovo) const
    {
        return symbol_.Druh == TSymbol::TDruh::Jmeno && StejnaJmena(symbol_.Text, slovo);
    }

    // One level of nesting that starts at the current symbol, for as long as it lives.
    class TVnoreni {
    public:
        // The counter is put back before throwing, because the destructor does not run when a
        // constructor throws.
        explicit TVnoreni(TParser &p) : p_(p)
        {
            if (++p_.vnoreni_ > c_nejvetsiVnoreni) {
                --p_.vnoreni_;
                throw EChybaVyrazu("výraz je vnořený příliš hluboko (víc než "
                                   + std::to_string(c_nejvetsiVnoreni)
                                   + " úrovní závorek, funkcí, not a -) na pozici "
                                   + std::to_string(p_.zacatek_ + 1));
            }
        }
        ~TVnoreni() { --p_.vnoreni_; }
        TVnoreni(const TVnoreni &) = delete;
        TVnoreni &operator=(const TVnoreni &) = delete;

    private:
        TParser &p_;
    };

    void Ocekavej(const char *op)
    {
        if (!JeOperator(op)) {
            if (symbol_.Druh == TSymbol::TDruh::Konec)
                throw EChybaVyrazu("chybí " + UvozenaUkazka(op) + " na konci výrazu");
            throw EChybaVyrazu(std::string("očekáváno ") + UvozenaUkazka(op) + ", nalezeno "
                               + UvozenaUkazka(symbol_.Text) + " na pozici "
                               + std::to_string(zacatek_ + 1));
        }
        Dalsi();
    }

    // Operands joined by the keyword, as one node when there are more than one.
    template <typename F>
    PUzel Retez(const char *slovo, TUzel::TDruh druh, F &&operand)
    {
        std::vector<PUzel> operandy{operand()};
        while (JeSlovo(slovo)) {
            Dalsi();
            operandy.push_back(operand());
        }
        // A single operand is returned as it is, so a plain expression costs no extra node.
        return operandy.size() == 1 ? operandy.front() : Novy(druh, std::move(operandy));
    }

    // Operands joined by the operators of one level, left to right, as one node.
    template <typename F>
    PUzel Retez(const std::pair<const char *, TUzel::TDruh> (&operatory)[2], F &&operand)
    {
        // The node is built even for one operand and then thrown away, so the loop needs no
        // separate first step.
        auto u = std::make_shared<TUzel>();
        u->Druh = TUzel::TDruh::Aritmetika;
        u->Deti.push_back(operand());
        for (;;) {
            const auto op = std::find_if(std::begin(operatory), std::end(operatory),
                                         [&](const auto &o) { return JeOperator(o.first); });
            if (op == std::end(operatory))
                break;
            Dalsi();
            u->Operatory.push_back(op->second);
            u->Deti.push_back(operand());
        }
        if (u->Deti.size() == 1)
            return u->Deti.front();
        return u;
    }

    PUzel Or()
    {
        return Retez("or", TUzel::TDruh::Or, [this] { return And(); });
    }

    PUzel And()
    {
        return Retez("and", TUzel::TDruh::And, [this] { return Not(); });
    }

    PUzel Not()
    {
        // Each "not" in "not not x" is one nesting level, and the operand of not is again a not or
        // a comparison.
        if (JeSlovo("not")) {
            const TVnoreni vnoreni(*this);
            Dalsi();
            return Novy(TUzel::TDruh::Not, {Not()});
        }
        return Porovnani();
    }

    PUzel Porovnani()
    {
        PUzel l = Soucet();
        static const std::pair<const char *, TUzel::TDruh> ops[] = {
            {"=", TUzel::TDruh::Rovno},      {"<>", TUzel::TDruh::Ruzne},
            {"<", TUzel::TDruh::Mensi},      {">", TUzel::TDruh::Vetsi},
            {"<=", TUzel::TDruh::MensiRovno}, {">=", TUzel::TDruh::VetsiRovno},
        };
        // Only one comparison is taken at this level; a second one must be put in parentheses.
        for (const auto &[op, druh] : ops)
            if (JeOperator(op)) {
                Dalsi();
                // Both sides are full sums, so "a + 1 < b * 2" compares the two results.
                return Novy(druh, {l, Soucet()});
            }
        return l;
    }

    PUzel Soucet()
    {
        static const std::pair<const char *, TUzel::TDruh> ops[] = {
            {"+", TUzel::TDruh::Plus}, {"-", TUzel::TDruh::Odecti}};
        // For "1 + 2 * 3" the children are 1 and the chain 2 * 3, so multiplication binds tighter
        // than addition.
        return Retez(ops, [this] { return Soucin(); });
    }

    PUzel Soucin()
    {
        static const std::pair<const char *, TUzel::TDruh> ops[] = {
            {"*", TUzel::TDruh::Krat}, {"/", TUzel::TDruh::Deleno}};
        return Retez(ops, [this] { return Unarni(); });
    }

    PUzel Unarni()
    {
        // A leading minus is always this node. The lexer never puts a sign into a number, so "-10"
        // is Minus applied to 10.
        if (JeOperator("-")) {
            const TVnoreni vnoreni(*this);
            Dalsi();
            return Novy(TUzel::TDruh::Minus, {Unarni()});
        }
        return Zaklad();
    }

    PUzel Zaklad()
    {
        switch (symbol_.Druh) {
        case TSymbol::TDruh::Konec:
            throw EChybaVyrazu("neočekávaný konec výrazu");
        case TSymbol::TDruh::Cislo: {
            auto u = std::make_shared<TUzel>();
            u->Druh = TUzel::TDruh::Cislo;
            u->Cislo = symbol_.Cislo;
            Dalsi();
            return u;
        }
        case TSymbol::TDruh::Text: {
            auto u = std::make_shared<TUzel>();
            u->Druh = TUzel::TDruh::Text;
            u->Text = symbol_.Text;
            Dalsi();
            return u;
        }
        case TSymbol::TDruh::Operator:
            if (JeOperator("(")) {
                // The parentheses leave no node behind; they only group and count one nesting
                // level.
                const TVnoreni vnoreni(*this);
                Dalsi();
                PUzel u = Or();
                Ocekavej(")");
                return u;
            }
            throw EChybaVyrazu("neočekávaný symbol " + UvozenaUkazka(symbol_.Text)
                               + " na pozici " + std::to_string(zacatek_ + 1));
        case TSymbol::TDruh::Jmeno:
            break;
        }
        const std::string jmeno = symbol_.Text;
        // The three keywords cannot stand as operands, so "a and or b" fails here instead of
        // reading "or" as a variable.
        if (StejnaJmena(jmeno, "and") || StejnaJmena(jmeno, "or") || StejnaJmena(jmeno, "not"))
            throw EChybaVyrazu("neočekávané slovo " + UvozenaUkazka(jmeno) + " na pozici "
                               + std::to_string(zacatek_ + 1));
        Dalsi();
        // The symbol after the name has already been read, so whitespace before "(" or "." does
        // not change the meaning.
        if (JeOperator("("))
            return Funkce(jmeno);
        if (JeOperator(".")) {
            Dalsi();
            // "Data.Castka" becomes a Pole node with the dataset in Text and the field in Pole.
            if (symbol_.Druh != TSymbol::TDruh::Jmeno)
                throw EChybaVyrazu("za " + UvozenaUkazka(jmeno + ".") + " chybí název pole");
            auto u = std::make_shared<TUzel>();
            u->Druh = TUzel::TDruh::Pole;
            u->Text = jmeno;
            u->Pole = symbol_.Text;
            Dalsi();
            return u;
        }
        auto u = std::make_shared<TUzel>();
        // Strana and PocetStran are reserved, whatever their case; any other bare name is a report
        // variable.
        if (StejnaJmena(jmeno, "Strana"))
            u->Druh = TUzel::TDruh::Strana;
        else if (StejnaJmena(jmeno, "PocetStran"))
            u->Druh = TUzel::TDruh::PocetStran;
        else
            u->Druh = TUzel::TDruh::Promenna;
        u->Text = jmeno;
        return u;
    }

    PUzel Funkce(const std::string &jmeno)
    {
        struct TFunkce {
            const char *Jmeno;
            TUzel::TDruh Druh;
            // The exact number of arguments each function must be given.
            std::size_t Argumentu;
            TOblastSouctu Oblast;
        };
        // The three Soucet variants share one node kind and differ only in Oblast.
        static const TFunkce funkce[] = {
            {"Kdyz", TUzel::TDruh::Kdyz, 3, TOblastSouctu::Sestava},
            {"FormatCisla", TUzel::TDruh::FormatCisla, 2, TOblastSouctu::Sestava},
            {"FormatData", TUzel::TDruh::FormatData, 2, TOblastSouctu::Sestava},
            {"Soucet", TUzel::TDruh::Soucet, 1, TOblastSouctu::Sestava},
            {"SoucetStrany", TUzel::TDruh::Soucet, 1, TOblastSouctu::Strana},
            {"SoucetSkupiny", TUzel::TDruh::Soucet, 1, TOblastSouctu::Skupina},
        };
        const auto f = std::find_if(std::begin(funkce), std::end(funkce),
                                    [&](const TFunkce &x) { return StejnaJmena(x.Jmeno, jmeno); });
        if (f == std::end(funkce))
            throw EChybaVyrazu("neznámá funkce " + UvozenaUkazka(jmeno));
        // The nesting level is counted only after the name is known, so an unknown function is
        // reported by name first.
        const TVnoreni vnoreni(*this);
        Dalsi(); // "("
        std::vector<PUzel> argumenty;
        if (!JeOperator(")")) {
            argumenty.push_back(Or());
            while (JeOperator(",")) {
                Dalsi();
                argumenty.push_back(Or());
            }
        }
        Ocekavej(")");
        // The count is checked only after the closing parenthesis. For example, "Kdyz(a, b)"
        // parses fine and then fails with 3 expected and 2 given.
        if (argumenty.size() != f->Argumentu)
            throw EChybaVyrazu("funkce " + std::string(f->Jmeno) + " má "
                               + std::to_string(f->Argumentu) + " argument"
                               + (f->Argumentu == 1 ? "" : "y") + ", ne "
                               + std::to_string(argumenty.size()));
        auto u = std::make_shared<TUzel>();
        u->Druh = f->Druh;
        // The spelling from the table is stored, not the one written in the template.
        u->Text = f->Jmeno;
        u->Oblast = f->Oblast;
        u->Deti = std::move(argumenty);
        return u;
    }

    void Dalsi()
    {
        // Only ASCII spaces, tabs and line breaks separate symbols.
        while (pozice_ < text_.size()
               && (text_[pozice_] == ' ' || text_[pozice_] == '\t' || text_[pozice_] == '\r'
                   || text_[pozice_] == '\n'))
            ++pozice_;
        // zacatek_ marks where the current symbol starts; the parser's messages report this
        // position.
        zacatek_ = pozice_;
        symbol_ = TSymbol{};
        if (pozice_ >= text_.size())
            return;
        const char c = text_[pozice_];
        if (JeCislice(c)) {
            std::size_t konec = pozice_;
            while (konec < text_.size() && JeCislice(text_[konec]))
                ++konec;
            // A dot counts as a decimal point only when a digit follows it. In "1.x" the number is
            // "1" and the dot becomes an operator.
            if (konec + 1 < text_.size() && text_[konec] == '.' && JeCislice(text_[konec + 1])) {
                ++konec;
                while (konec < text_.size() && JeCislice(text_[konec]))
                    ++konec;
            }
            // An exponent is taken only when digits follow the e or its sign. For example, "2.5e3"
            // reads as 2500, while "2e" leaves the e behind and fails just below as a letter stuck
            // to a number.
            if (konec < text_.size() && (text_[konec] == 'e' || text_[konec] == 'E')) {
                std::size_t e = konec + 1;
                if (e < text_.size() && (text_[e] == '+' || text_[e] == '-'))
                    ++e;
                if (e < text_.size() && JeCislice(text_[e])) {
                    while (e < text_.size() && JeCislice(text_[e]))
                        ++e;
                    konec = e;
                }
            }
            symbol_.Druh = TSymbol::TDruh::Cislo;
            symbol_.Text = text_.substr(pozice_, konec - pozice_);
            const auto r = std::from_chars(text_.data() + pozice_, text_.data() + konec,
                                           symbol_.Cislo);
            // from_chars reports an error for a value that does not fit in a double, and the
            // isfinite check also rejects anything that is not finite.
            if (r.ec != std::errc() || !std::isfinite(symbol_.Cislo))
                throw EChybaVyrazu("číslo " + UvozenaUkazka(symbol_.Text) + " je mimo rozsah");
            pozice_ = konec;
            // A letter straight after the digits makes "12abc" an error instead of the number 12
            // followed by the name abc.
            if (pozice_ < text_.size() && JePismeno(text_[pozice_]))
                throw EChybaVyrazu("neplatné číslo na pozici " + std::to_string(zacatek_ + 1));
            return;
        }
        if (c == '\'') {
            std::string hodnota;
            std::size_t i = pozice_ + 1;
            for (;;) {
                if (i >= text_.size())
                    throw EChybaVyrazu("neukončený řetězec od pozice "
                                       + std::to_string(zacatek_ + 1));
                // A doubled apostrophe inside the literal stands for one apostrophe. For example,
                // 'O''Brien' gives O'Brien, and a single apostrophe ends the literal.
                if (text_[i] == '\'') {
                    if (i + 1 < text_.size() && text_[i + 1] == '\'') {
                        hodnota += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                hodnota += text_[i++];
            }
            symbol_.Druh = TSymbol::TDruh::Text;
            symbol_.Text = std::move(hodnota);
            pozice_ = i;
            return;
        }
        if (JePismeno(c)) {
            std::size_t konec = pozice_;
            while (konec < text_.size() && (JePismeno(text_[konec]) || JeCislice(text_[konec])))
                ++konec;
            symbol_.Druh = TSymbol::TDruh::Jmeno;
            symbol_.Text = text_.substr(pozice_, konec - pozice_);
            pozice_ = konec;
            return;
        }
        // The two-character operators are tried first, so "<=" is not read as "<" followed by "=".
        static const char *const dvojite[] = {"<>", "<=", ">="};
        for (const char *op : dvojite)
            if (text_.compare(pozice_, 2, op) == 0) {
                symbol_.Druh = TSymbol::TDruh::Operator;
                symbol_.Text = op;
                pozice_ += 2;
                return;
            }
        // Any other character that starts no symbol ends lexing with the error below.
        if (std::string("+-*/=<>(),.").find(c) != std::string::npos) {
            symbol_.Druh = TSymbol::TDruh::Operator;
            symbol_.Text = std::string(1, c);
            ++pozice_;
            return;
        }
        std::size_t delka = 1;
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0xC0)
            delka = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        throw EChybaVyrazu("neočekávaný znak " + UvozenaUkazka(text_.substr(pozice_, delka))
                           + " na pozici " + std::to_string(pozice_ + 1));
    }

    // A reference, not a copy: the text must outlive the parser, and Preloz sees to that.
    const std::string &text_;
    std::size_t pozice_ = 0;
    std::size_t zacatek_ = 0;
    TSymbol symbol_;
    // The current count of open TVnoreni levels, bounded by c_nejvetsiVnoreni.
    int vnoreni_ = 0;
};

// Gives the Czech name of a value's kind for error messages.
const char *NazevDruhu(THodnota::TDruh d)
{
    switch (d) {
    case THodnota::TDruh::Cislo:
        return "číslo";
    case THodnota::TDruh::Text:
        return "text";
    case THodnota::TDruh::Logicka:
        return "logická hodnota";
    }
    return "";
}

// Gives the operator's sign as written, for error messages only.
const char *ZnakOperatoru(TUzel::TDruh d)
{
    switch (d) {
    case TUzel::TDruh::Plus: return "+";
    case TUzel::TDruh::Odecti: return "-";
    case TUzel::TDruh::Krat: return "*";
    case TUzel::TDruh::Deleno: return "/";
    case TUzel::TDruh::Rovno: return "=";
    case TUzel::TDruh::Ruzne: return "<>";
    case TUzel::TDruh::Mensi: return "<";
    case TUzel::TDruh::Vetsi: return ">";
    case TUzel::TDruh::MensiRovno: return "<=";
    case TUzel::TDruh::VetsiRovno: return ">=";
    case TUzel::TDruh::And: return "and";
    case TUzel::TDruh::Or: return "or";
    case TUzel::TDruh::Not: return "not";
    case TUzel::TDruh::Minus: return "-";
    default: return "?";
    }
}

// It never returns, so a caller can go on after it as if the types had matched.
[[noreturn]] void ChybaTypu(TUzel::TDruh op, const THodnota &a, const THodnota &b)
{
    throw EChybaVyrazu(std::string("operátor ") + ZnakOperatoru(op) + " nelze použít na "
                       + NazevDruhu(a.Druh) + " a " + NazevDruhu(b.Druh));
}

// The three helpers below check a value's kind; kde names the operator or function in the message.
bool Logicka(const THodnota &h, const char *kde)
{
    if (h.Druh != THodnota::TDruh::Logicka)
        throw EChybaVyrazu(std::string(kde) + " potřebuje logickou hodnotu, ne "
                           + NazevDruhu(h.Druh));
    return h.Logicka;
}

double Cislo(const THodnota &h, const char *kde)
{
    if (h.Druh != THodnota::TDruh::Cislo)
        throw EChybaVyrazu(std::string(kde) + " potřebuje číslo, ne " + NazevDruhu(h.Druh));
    return h.Cislo;
}

const std::string &Text(const THodnota &h, const char *kde)
{
    if (h.Druh != THodnota::TDruh::Text)
        throw EChybaVyrazu(std::string(kde) + " potřebuje text, ne " + NazevDruhu(h.Druh));
    return h.Text;
}

// a = a op b for an operator of an arithmetic chain.
void Pocitej(TUzel::TDruh op, THodnota &a, const THodnota &b)
{
    using D = TUzel::TDruh;
    // Plus joins two texts. Any other mix with a text, such as 'a' + 1, is a type error.
    if (op == D::Plus && a.Druh == THodnota::TDruh::Text && b.Druh == THodnota::TDruh::Text) {
        a.Text += b.Text;
        return;
    }
    if (a.Druh != THodnota::TDruh::Cislo || b.Druh != THodnota::TDruh::Cislo)
        ChybaTypu(op, a, b);
    switch (op) {
    case D::Plus:
        a.Cislo += b.Cislo;
        return;
    case D::Odecti:
        a.Cislo -= b.Cislo;
        return;
    case D::Krat:
        a.Cislo *= b.Cislo;
        return;
    // The only operator left here is Deleno. A zero divisor raises an error instead of producing
    // an infinity.
    default:
        if (b.Cislo == 0)
            throw EChybaVyrazu("dělení nulou");
        a.Cislo /= b.Cislo;
    }
}

// Reads "yyyy-mm-dd", optionally followed by " hh:mm" or " hh:mm:ss" (or with a "T").
platform::TDatumCas CtiDatum(const std::string &s)
{
    // Reads exactly delka digits from position od; a short string or any non-digit inside the span
    // makes it fail.
    auto cislo = [&](std::size_t od, std::size_t delka, int &out) {
        if (od + delka > s.size())
            return false;
        const auto r = std::from_chars(s.data() + od, s.data() + od + delka, out);
        return r.ec == std::errc() && r.ptr == s.data() + od + delka;
    };
    int r = 0, m = 0, d = 0, h = 0, n = 0, sek = 0;
    // The accepted lengths are exactly 10 characters, 16 with hours and minutes, or 19 with
    // seconds. Any other length fails.
    bool ok = s.size() >= 10 && cislo(0, 4, r) && s[4] == '-' && cislo(5, 2, m) && s[7] == '-'
              && cislo(8, 2, d);
    if (ok && s.size() > 10) {
        ok = (s[10] == ' ' || s[10] == 'T') && cislo(11, 2, h) && s.size() >= 16 && s[13] == ':'
             && cislo(14, 2, n);
        if (ok && s.size() > 16)
            ok = s.size() == 19 && s[16] == ':' && cislo(17, 2, sek);
    }
    if (ok) {
        try {
            // EncodeDate rejects impossible calendar values. Both that failure and a shape that
            // does not match end in the one message below.
            return platform::TDatumCas(platform::EncodeDate(r, m, d), h, n, sek);
        } catch (const platform::EConvertError &) {
        }
    }
    throw EChybaVyrazu("text " + UvozenaUkazka(s) + " není datum ve tvaru rrrr-mm-dd");
}

THodnota Vyhodnot(const TUzel &u, const TKontextVyrazu &k)
{
    using D = TUzel::TDruh;
    // Each case returns its own value; only the six comparison kinds fall through to the code
    // after the switch.
    switch (u.Druh) {
    case D::Cislo:
        return THodnota::ZCisla(u.Cislo);
    case D::Text:
        return THodnota::ZTextu(u.Text);
    case D::Promenna:
        // Looking up variables, fields, page numbers and totals is left to the context; the tree
        // itself holds only names.
        return k.Promenna(u.Text);
    case D::Pole:
        return k.Pole(u.Text, u.Pole);
    case D::Strana:
        return THodnota::ZCisla(k.Strana());
    case D::PocetStran:
        return THodnota::ZCisla(k.PocetStran());
    case D::Minus:
        return THodnota::ZCisla(-Cislo(Vyhodnot(*u.Deti[0], k), "znaménko -"));
    case D::Not:
        return THodnota::ZLogicke(!Logicka(Vyhodnot(*u.Deti[0], k), "not"));
    case D::And:
        // Every operand must be a truth value; they are evaluated only while needed.
        for (const PUzel &d : u.Deti)
            if (!Logicka(Vyhodnot(*d, k), "and"))
                return THodnota::ZLogicke(false);
        return THodnota::ZLogicke(true);
    case D::Or:
        // Stops at the first true operand; operands after it are not evaluated or type-checked.
        for (const PUzel &d : u.Deti)
            if (Logicka(Vyhodnot(*d, k), "or"))
                return THodnota::ZLogicke(true);
        return THodnota::ZLogicke(false);
    // Works left to right over the running result. For example, "10 - 3 - 2" gives 7, then 5.
    case D::Aritmetika: {
        THodnota a = Vyhodnot(*u.Deti[0], k);
        for (std::size_t i = 1; i < u.Deti.size(); ++i)
            Pocitej(u.Operatory[i - 1], a, Vyhodnot(*u.Deti[i], k));
        return a;
    }
    case D::Kdyz:
        // Only the chosen branch is evaluated, so the other branch may hold something that would
        // fail, such as a division by zero.
        return Logicka(Vyhodnot(*u.Deti[0], k), "Kdyz") ? Vyhodnot(*u.Deti[1], k)
                                                         : Vyhodnot(*u.Deti[2], k);
    case D::FormatCisla: {
        const THodnota maska = Vyhodnot(*u.Deti[0], k);
        const THodnota x = Vyhodnot(*u.Deti[1], k);
        return THodnota::ZTextu(
            platform::FormatFloat(Text(maska, "FormatCisla"), Cislo(x, "FormatCisla")));
    }
    case D::FormatData: {
        const THodnota maska = Vyhodnot(*u.Deti[0], k);
        const THodnota datum = Vyhodnot(*u.Deti[1], k);
        return THodnota::ZTextu(
            FormatujDatum(Text(maska, "FormatData"), Text(datum, "FormatData")));
    }
    case D::Soucet:
        // The total is looked up by the node's address, the same address that Soucty hands out as
        // the key of the total.
        return THodnota::ZCisla(k.Soucet(&u));
    default:
        break;
    }

    // Comparisons
    const THodnota a = Vyhodnot(*u.Deti[0], k);
    const THodnota b = Vyhodnot(*u.Deti[1], k);
    const bool cisla = a.Druh == THodnota::TDruh::Cislo && b.Druh == THodnota::TDruh::Cislo;
    const bool texty = a.Druh == THodnota::TDruh::Text && b.Druh == THodnota::TDruh::Text;
    int srovnani = 0;
    // Texts compare byte by byte through std::string. Truth values allow only = and <>, and any
    // other mix, such as 1 = '1', is a type error.
    if (cisla)
        srovnani = a.Cislo < b.Cislo ? -1 : (a.Cislo > b.Cislo ? 1 : 0);
    else if (texty)
        srovnani = a.Text.compare(b.Text) < 0 ? -1 : (a.Text == b.Text ? 0 : 1);
    else if (a.Druh == THodnota::TDruh::Logicka && b.Druh == THodnota::TDruh::Logicka
             && (u.Druh == D::Rovno || u.Druh == D::Ruzne))
        srovnani = a.Logicka == b.Logicka ? 0 : 1;
    else
        ChybaTypu(u.Druh, a, b);
    switch (u.Druh) {
    case D::Rovno: return THodnota::ZLogicke(srovnani == 0);
    case D::Ruzne: return THodnota::ZLogicke(srovnani != 0);
    case D::Mensi: return THodnota::ZLogicke(srovnani < 0);
    case D::Vetsi: return THodnota::ZLogicke(srovnani > 0);
    case D::MensiRovno: return THodnota::ZLogicke(srovnani <= 0);
    default: return THodnota::ZLogicke(srovnani >= 0);
    }
}

template <typename F>
void Projdi(const PUzel &u, F &&f)
{
    // Visits the nodes in preorder. The depth of the walk is bounded by the nesting limit, because
    // chains are wide rather than deep.
    f(u);
    for (const PUzel &d : u->Deti)
        Projdi(d, f);
}

} // namespace

// The parser keeps only a reference to the text, so it parses a shared copy, and the result keeps
// that copy together with the tree.
TVyraz TVyraz::Preloz(const std::string &text)
{
    auto kopie = std::make_shared<const std::string>(text);
    PUzel koren = TParser(*kopie).Cely();
    return TVyraz(std::move(kopie), std::move(koren));
}

THodnota TVyraz::Vyhodnot(const TKontextVyrazu &kontext) const
{
    // Calls the namespace's free Vyhodnot on the root of the tree.
    return report::Vyhodnot(*koren_, kontext);
}

// Each entry carries the node's address as its key, its area, and its argument as a TVyraz that
// shares this text and subtree, so the argument can be evaluated on its own.
std::vector<TVyraz::TSoucet> TVyraz::Soucty() const
{
    std::vector<TSoucet> out;
    Projdi(koren_, [&](const PUzel &u) {
        if (u->Druh == TUzel::TDruh::Soucet)
            out.push_back({u.get(), u->Oblast, TVyraz(text_, u->Deti[0])});
    });
    return out;
}

// Names are listed in the order they are first met, without duplicates when compared with
// StejnaJmena; the first spelling is kept.
std::vector<std::string> TVyraz::Promenne() const
{
    std::vector<std::string> out;
    Projdi(koren_, [&](const PUzel &u) {
        if (u->Druh == TUzel::TDruh::Promenna
            && std::none_of(out.begin(), out.end(),
                            [&](const std::string &s) { return StejnaJmena(s, u->Text); }))
            out.push_back(u->Text);
    });
    return out;
}

// Fields are listed as dataset and field pairs in tree order; a field used twice appears twice.
std::vector<std::pair<std::string, std::string>> TVyraz::Pole() const
{
    std::vector<std::pair<std::string, std::string>> out;
    Projdi(koren_, [&](const PUzel &u) {
        if (u->Druh == TUzel::TDruh::Pole)
            out.emplace_back(u->Text, u->Pole);
    });
    return out;
}

// Finding the first PocetStran node does not stop the walk.
bool TVyraz::CtePocetStran() const
{
    bool cte = false;
    Projdi(koren_, [&](const PUzel &u) { cte = cte || u->Druh == TUzel::TDruh::PocetStran; });
    return cte;
}

// The date text must have one of the shapes CtiDatum accepts; formatting it with the mask is left
// to platform::FormatDateTime.
std::string FormatujDatum(const std::string &maska, const std::string &datum)
{
    return platform::FormatDateTime(maska, CtiDatum(datum));
}

// Splits an object's text into literal parts and [expression] parts. For example, "Strana [Strana]
// z [PocetStran]" gives "Strana ", an expression, " z ", and another expression. Every "[" starts
// an expression, and each expression is parsed here, so a syntax error shows up when the text is
// split.
std::vector<TCastTextu> RozdelText(const std::string &text)
{
    std::vector<TCastTextu> casti;
    std::string literal;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '[') {
            literal += text[i++];
            continue;
        }
        // Find the closing bracket, skipping string literals.
        std::size_t j = i + 1;
        bool vRetezci = false;
        // An apostrophe switches string mode on and off, so a "]" inside a literal does not close
        // the bracket. A doubled apostrophe switches twice and leaves the mode unchanged.
        while (j < text.size() && (vRetezci || text[j] != ']')) {
            if (text[j] == '\'')
                vRetezci = !vRetezci;
            ++j;
        }
        if (j >= text.size())
            throw EChybaVyrazu("chybí \"]\" k \"[\" na pozici " + std::to_string(i + 1));
        // Text before the bracket is stored only when it is not empty, so two expressions side by
        // side give no empty literal between them.
        if (!literal.empty()) {
            casti.push_back({std::move(literal), nullptr});
            literal.clear();
        }
        // "[]" has no expression inside, so Preloz rejects it as an empty expression.
        casti.push_back({{}, std::make_shared<const TVyraz>(
                                 TVyraz::Preloz(text.substr(i + 1, j - i - 1)))});
        i = j + 1;
    }
    if (!literal.empty())
        casti.push_back({std::move(literal), nullptr});
    return casti;
}

} // namespace report
