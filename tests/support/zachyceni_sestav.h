#pragma once
// The report engine's hook for tests of the print commands: it keeps what a command handed to
// the preview or the designer instead of showing them; and a prepared report's text read back
// from PDF.

#include "prikaz.h"

#include "report/pdf.h"
#include "report/qt/okna.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace testpodpora {

// What a print command handed to the engine's screens.
struct TPredani {
    std::string Sablona;
    std::vector<report::TPromenna> Promenne;
    report::TPripravenaSestava Pripravena;   // empty for the designer
};

class TZachyceniSestav : public report::qt::TRozhraniSestavy {
public:
    void Nahled(const report::TPripravenaSestava &pripravena, const report::TSestava &sestava,
                const report::qt::TExportPdf &, const report::qt::TLokalizace &,
                QWidget *) override
    {
        Nahledy.push_back({sestava.Soubor(), sestava.Promenne(), pripravena});
    }
    void Navrhar(report::TSestava &sestava, const report::qt::TLokalizace &, QWidget *) override
    {
        Navrhare.push_back({sestava.Soubor(), sestava.Promenne(), {}});
    }

    std::vector<TPredani> Nahledy;
    std::vector<TPredani> Navrhare;
};

// The report's pages written as the PDF file pdf and read back with pdftotext: the lines that
// are not blank, each with its runs of blanks (no-break spaces too) made one blank.
inline std::string TextSestavy(const report::TPripravenaSestava &pripravena, const std::string &pdf)
{
    report::UlozPdf(pripravena, pdf, {"Test", "", ""});
    QString text = QString::fromStdString(TextPdf(pdf));
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    QStringList radky;
    for (QString r : text.split(QLatin1Char('\n'))) {
        r = r.simplified();
        if (!r.isEmpty())
            radky << r;
    }
    return radky.join(QLatin1Char('\n')).toStdString();
}

} // namespace testpodpora
