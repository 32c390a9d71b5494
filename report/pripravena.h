#pragma once
// A prepared report: its pages with everything on them placed in millimetres and every
// expression already evaluated. The preview, the printer and the PDF export draw the same
// pages; tests read them directly.

#include <cstdint>
#include <string>
#include <vector>

namespace report {

enum class TZarovnani { Vlevo, Stred, Vpravo };
enum class TSvisleZarovnani { Nahore, Stred, Dole };
// What happens to a text too long for its box: its font is made smaller (down to a limit,
// then it is shortened too), it is shortened at once and ends with "…", or it wraps and its
// box grows downward to hold every line, its band with it (the layout has then put its lines
// into the text, one a line).
enum class TDlouhyText { Zmensit, Zkratit, Natahnout };

struct TPismo {
    std::string Rodina = "DejaVu Sans";
    double Velikost = 10;        // points
    bool Tucne = false;
    bool Kurziva = false;

    bool operator==(const TPismo &) const = default;
};

// Frame lines of a text box.
struct TRamecek {
    bool Levy = false;
    bool Horni = false;
    bool Pravy = false;
    bool Dolni = false;
    double Tloustka = 0.2;       // millimetres
};

// One thing drawn on a page. Coordinates are millimetres from the page's top left corner.
struct TPrvek {
    enum class TDruh { Text, Cara, Obdelnik };

    TDruh Druh = TDruh::Text;
    double X = 0;
    double Y = 0;
    double Sirka = 0;            // a line runs from (X, Y) to (X + Sirka, Y + Vyska)
    double Vyska = 0;
    std::uint32_t Barva = 0x000000;   // RGB of the text or the line
    double Tloustka = 0.2;       // line width of lines and rectangles, millimetres

    // Text boxes
    std::string Text;            // UTF-8, placeholders already replaced
    TPismo Pismo;
    TZarovnani Zarovnani = TZarovnani::Vlevo;
    TSvisleZarovnani SvisleZarovnani = TSvisleZarovnani::Nahore;
    bool Zalamovat = false;
    TDlouhyText DlouhyText = TDlouhyText::Zmensit;
    TRamecek Ramecek;
};

struct TStrana {
    double SirkaMm = 210;
    double VyskaMm = 297;
    std::vector<TPrvek> Prvky;
};

struct TPripravenaSestava {
    std::string Nazev;           // the template's title, or its file name without the folder
    std::vector<TStrana> Strany;
};

} // namespace report
