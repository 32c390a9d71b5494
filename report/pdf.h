#pragma once
// Writing prepared pages to a PDF file, and drawing one page with QPainter (shared by the
// PDF, the preview and the printer).

#include "report/pripravena.h"
#include "report/sestava.h"

#include <string>

class QPainter;

namespace report {

// The document information of a written PDF.
struct TVlastnostiPdf {
    std::string Titulek;
    std::string Autor;
    std::string Producent;
};

// Writes the pages to the file (through a temporary file beside it, so a failure leaves an
// existing file as it was). Raises EChybaSestavy when the file cannot be written, and
// EPrerusenaSestava once prubeh asks to stop the drawing.
void UlozPdf(const TPripravenaSestava &sestava, const std::string &soubor,
             const TVlastnostiPdf &vlastnosti, const TPrubeh &prubeh = {});

// Prepares the report (TSestava::Priprav) and draws each page into the file as soon as it is
// laid out, so that no more than one page is held at a time. Raises EChybaSestavy and then
// leaves an existing file as it was.
void PripravDoPdf(const TSestava &sestava, const std::string &soubor,
                  const TVlastnostiPdf &vlastnosti, const TPrubeh &prubeh = {});

// Draws the page on a painter whose device has the given resolution in dots per inch;
// (0, 0) is the page's top left corner. Fonts are given in points, so the device's logical
// resolution must equal dpi. prubeh is asked between the page's objects; once it answers
// true, drawing ends with EPrerusenaSestava and the painter's state is as it was given.
void VykresliStranu(QPainter &painter, const TStrana &strana, double dpi,
                    const TPrubeh &prubeh = {});

} // namespace report
