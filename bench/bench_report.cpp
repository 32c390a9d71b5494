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
#include <filesystem>

namespace {

struct TData {
    std::filesystem::path slozka = std::filesystem::temp_directory_path() / "brevanta-bench-report";
    report::TSestava sestava;

    TData()
    {
        std::filesystem::create_directories(slozka);
        bench::VytvorObdobi((slozka / "BrevantaLux2025.sqlite").string(), 10000);
        sestava.NastavAdresarProgramu(slozka.string() + "/");
        sestava.NactiZeSouboru(BENCH_SABLONA);
        sestava.NastavPromennou("Nazev", "'Obec Horní Dolní'");
        sestava.NastavPromennou("UcetniObdobi", "'2025'");
        sestava.NastavPromennou("JednotkaMeny", "'CZK'");
        sestava.NastavPromennou("PocatecniStav", "1234.5");
    }
    ~TData() { std::filesystem::remove_all(slozka); }
};

TData &Data()
{
    static TData data;
    return data;
}

void Kniha_ours(benchmark::State &state)
{
    const std::string vystup = (Data().slozka / "ours.pdf").string();
    for (auto _ : state)
        report::UlozPdf(Data().sestava.Priprav(), vystup, {"Pokladní kniha", "", "bench"});
}

// The same pages' text runs, lines and fonts drawn straight into a QPdfWriter.
void Kniha_bare(benchmark::State &state)
{
    const report::TPripravenaSestava p = Data().sestava.Priprav();
    const std::string vystup = (Data().slozka / "bare.pdf").string();
    constexpr double dpi = 600;
    const double k = dpi / 25.4;
    for (auto _ : state) {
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
}

BENCHMARK(Kniha_ours)->Name("kniha_10000/ours")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Kniha_bare)->Name("kniha_10000/bare")->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    return srovnani::Spust(argc, argv, 2.0);
}
