// A 10,000-record cash book rendered to PDF by the report engine (datasets, layout, formats,
// sums, PDF) beside QPainter drawing the same text runs into a PDF directly. Goal: below 2.
#include "obdobi.h"
#include "srovnani.h"

#include "report/pdf.h"
#include "report/sestava.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cstdlib>

namespace {

// The same pages' text runs, lines and fonts drawn straight into a QPdfWriter.
void HolePdf(const report::TPripravenaSestava &p, const std::string &vystup)
{
    constexpr double dpi = 600;
    const double k = dpi / 25.4;
    QPdfWriter pdf(QString::fromStdString(vystup));
    pdf.setResolution(int(dpi));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&pdf);
    QFont pismo("DejaVu Sans");
    pismo.setPointSizeF(10);
    painter.setFont(pismo);
    for (std::size_t s = 0; s < p.Strany.size(); ++s) {
        if (s > 0)
            pdf.newPage();
        for (const report::TPrvek &prvek : p.Strany[s].Prvky) {
            const QRectF r(prvek.X * k, prvek.Y * k, prvek.Sirka * k, prvek.Vyska * k);
            if (prvek.Druh == report::TPrvek::TDruh::Text)
                painter.drawText(r, Qt::AlignLeft | Qt::AlignTop,
                                 QString::fromStdString(prvek.Text));
            else
                painter.drawLine(r.topLeft(), r.bottomRight());
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);

    const srovnani::TSlozka slozka;
    testpodpora::VytvorObdobi(slozka.Soubor("BrevantaLux2025.sqlite"), 10000);
    report::TSestava sestava;
    sestava.NastavSouborDatabaze(slozka.Soubor("BrevantaLux2025.sqlite"));
    srovnani::Over(sestava.NactiZeSouboru(BENCH_SABLONA), "the template cannot be read");
    sestava.NastavPromennou("Nazev", "'Obec Horní Dolní'");
    sestava.NastavPromennou("UcetniObdobi", "'2025'");
    sestava.NastavPromennou("JednotkaMeny", "'CZK'");
    sestava.NastavPromennou("PocatecniStav", "1234.5");
    const report::TPripravenaSestava pripravena = sestava.Priprav();

    srovnani::TPripad kniha{
        "kniha 10000 do PDF",
        {{}, [&] {
             report::UlozPdf(sestava.Priprav(), slozka.Soubor("nase.pdf"),
                             {"Pokladní kniha", "", "bench"});
         }},
        {{}, [&] { HolePdf(pripravena, slozka.Soubor("hola.pdf")); }},
        2.0};
    kniha.Opakovani = 5;
    return srovnani::Porovnej({kniha}) == 0 ? 0 : 1;
}
