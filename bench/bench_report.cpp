// The shipped cash book (Ses/PokladniKniha1.fr3) printed to PDF by the report engine beside a
// bare QPainter/QPdfWriter program that runs the template's query and lays out and draws the
// same pages: the same fonts, frames, lines, colours, carry-overs and "Strana X z Y". Both
// PDFs' text must agree before anything is timed.
// Goals: a 10,000-record book to PDF below 1.2 times the bare program's time; the peak memory
// of a 1,000,000-record book below 1.5 times the bare program's, each side in a process of its
// own.
//     bench_report [RECORDS_FOR_MEMORY [REPETITIONS_FOR_MEMORY]]
//     bench_report --side ours|bare FOLDER OUT.pdf      (one side, run by the memory case)
#include "obdobi.h"
#include "srovnani.h"

#include "report/pdf.h"
#include "report/sestava.h"

#include <sqlite3.h>

#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The report variables as the application hands them over, and their values for the bare side.
struct TPromenna {
    const char *Nazev;
    const char *Vyraz;
    const char *Hodnota;
};

const TPromenna c_promenne[] = {
    {"Nazev", "'Obec Horní Dolní'", "Obec Horní Dolní"},
    {"Ulice", "'Náves 12'", "Náves 12"},
    {"PSC", "'543 21'", "543 21"},
    {"Mesto", "'Horní Dolní'", "Horní Dolní"},
    {"ICO", "'00123456'", "00123456"},
    {"UcetniObdobi", "'2025'", "2025"},
    {"JednotkaMeny", "'CZK'", "CZK"},
    {"PocatecniStav", "1234.5", "1234.5"},
    {"Pokladnik", "'Marie Svobodová'", "Marie Svobodová"},
    {"SpravceRozpoctu", "'Karel Dvořák'", "Karel Dvořák"},
};

// The text of a PDF as pdftotext reads it.
std::string TextPdf(const std::string &pdf)
{
    std::string text;
    FILE *p = popen(("pdftotext '" + pdf + "' -").c_str(), "r");
    srovnani::Over(p != nullptr, "pdftotext cannot be run");
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
        text.append(buf, n);
    srovnani::Over(pclose(p) == 0, "pdftotext failed on " + pdf);
    return text;
}

QString Hodnota(const char *nazev)
{
    for (const TPromenna &p : c_promenne)
        if (std::strcmp(p.Nazev, nazev) == 0)
            return QString::fromUtf8(p.Hodnota);
    return {};
}

void NasePdf(const std::string &slozka, const std::string &vystup)
{
    report::TSestava sestava;
    sestava.NastavAdresarProgramu(slozka + "/");
    srovnani::Over(sestava.NactiZeSouboru(BENCH_SABLONA), "the template cannot be read");
    for (const TPromenna &p : c_promenne)
        sestava.NastavPromennou(p.Nazev, p.Vyraz);
    report::PripravDoPdf(sestava, vystup, {"Pokladní kniha", "", "bench"});
}

// --- The bare program: the template's layout written out by hand.
namespace hola {

constexpr double c_dpi = 600;
constexpr double k = c_dpi / 25.4;
constexpr double c_levy = 10;
constexpr double c_horni = 10;
constexpr double c_titul = 30;
constexpr double c_zahlavi = 15;
constexpr double c_radek = 5;
constexpr double c_souhrn = 48;
constexpr double c_paticka = 15;
constexpr double c_spodek = 297 - 10 - c_paticka;   // where the page footer starts

// "#,##0.00" with the Czech separators.
QString Castka(double x)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", std::fabs(x));
    std::string cela(buf, std::strchr(buf, '.'));
    std::string out;
    for (std::size_t i = 0; i < cela.size(); ++i) {
        if (i > 0 && (cela.size() - i) % 3 == 0)
            out += "\u00A0";
        out += cela[i];
    }
    out += ",";
    out += std::strchr(buf, '.') + 1;
    const bool zaporne = x < 0 && out.find_first_not_of("0,\u00A0") != std::string::npos;
    return QString::fromUtf8((zaporne ? "-" : "") + out);
}

// "d. m. yyyy" from "yyyy-mm-dd".
QString Datum(const char *iso)
{
    return QString::number(std::atoi(iso + 8)) + ". " + QString::number(std::atoi(iso + 5)) + ". "
           + QString::fromLatin1(iso, 4);
}

// Draws in millimetres; the font and the pen only change when they differ.
class TKresba {
public:
    explicit TKresba(QPainter &p) : p_(p)
    {
        p_.setRenderHint(QPainter::Antialiasing);
        p_.setRenderHint(QPainter::TextAntialiasing);
        p_.setBrush(Qt::NoBrush);
    }

    void Text(double x, double y, double sirka, double vyska, double velikost, int zarovnani,
              const QString &text, bool tucne = false, bool kurziva = false,
              QRgb barva = 0xFF000000, bool ramecek = false)
    {
        if (velikost != velikost_ || tucne != tucne_ || kurziva != kurziva_) {
            QFont f("DejaVu Sans");
            f.setPointSizeF(velikost);
            f.setBold(tucne);
            f.setItalic(kurziva);
            p_.setFont(f);
            velikost_ = velikost;
            tucne_ = tucne;
            kurziva_ = kurziva;
        }
        const QRectF r((c_levy + x) * k, y * k, sirka * k, vyska * k);
        if (!text.isEmpty()) {
            Pero(barva, sirkaPera_);
            p_.drawText(r.adjusted(0.5 * k, 0, -0.5 * k, 0), zarovnani, text);
        }
        if (ramecek) {
            Pero(barva, 0.2 * k);
            p_.drawRect(r);
        }
    }

    void Cara(double x, double y, double sirka, double tloustka)
    {
        Pero(0xFF000000, tloustka * k);
        p_.drawLine(QPointF((c_levy + x) * k, y * k), QPointF((c_levy + x + sirka) * k, y * k));
    }

private:
    void Pero(QRgb barva, double sirka)
    {
        if (barva == barva_ && sirka == sirkaPera_)
            return;
        QPen pero{QColor::fromRgb(barva)};
        pero.setWidthF(sirka);
        pero.setCapStyle(Qt::FlatCap);
        pero.setJoinStyle(Qt::MiterJoin);
        p_.setPen(pero);
        barva_ = barva;
        sirkaPera_ = sirka;
    }

    QPainter &p_;
    double velikost_ = 0;
    bool tucne_ = false;
    bool kurziva_ = false;
    QRgb barva_ = 0;
    double sirkaPera_ = 0;
};

constexpr int L = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int P = Qt::AlignRight | Qt::AlignVCenter;

struct TSoucty {
    double Prijem = 0, Vydaj = 0, Rozdil = 0;     // the whole book
    double PrijemStrany = 0, VydajStrany = 0;
};

class TKniha {
public:
    TKniha(TKresba &kresba, long long zaznamu)
        : d_(kresba), stav_(Hodnota("PocatecniStav").toDouble()), mena_(Hodnota("JednotkaMeny"))
    {
        // Rows on the first page (under the title) and on the others; the totals need 48 mm.
        const long long prvni = (long long)((c_spodek - c_horni - c_titul - c_zahlavi) / c_radek);
        const long long dalsi = (long long)((c_spodek - c_horni - c_zahlavi) / c_radek);
        double y = c_horni + c_titul + c_zahlavi + double(std::min(zaznamu, prvni)) * c_radek;
        pocet_ = 1;
        if (zaznamu > prvni) {
            const long long zbytek = zaznamu - prvni;
            pocet_ += int((zbytek + dalsi - 1) / dalsi);
            y = c_horni + c_zahlavi + double((zbytek - 1) % dalsi + 1) * c_radek;
        }
        if (y + c_souhrn > c_spodek + 1e-9)
            ++pocet_;
    }

    void Titul()
    {
        d_.Text(0, y_, 190, 9, 16, Qt::AlignHCenter | Qt::AlignTop, "POKLADNÍ KNIHA", true);
        d_.Text(0, y_ + 10, 114, 6, 11, Qt::AlignLeft | Qt::AlignTop, Hodnota("Nazev"), true);
        d_.Text(114, y_ + 10, 76, 6, 11, Qt::AlignRight | Qt::AlignTop,
                "Účetní období: " + Hodnota("UcetniObdobi"), true);
        const QString ulice = Hodnota("Ulice");
        d_.Text(0, y_ + 16, 114, 5, 9, Qt::AlignLeft | Qt::AlignTop,
                ulice + (ulice.isEmpty() ? "" : ", ") + Hodnota("PSC") + " " + Hodnota("Mesto"));
        const QString ico = Hodnota("ICO");
        d_.Text(114, y_ + 16, 76, 5, 9, Qt::AlignRight | Qt::AlignTop,
                ico.isEmpty() ? QString() : "IČO: " + ico);
        d_.Text(0, y_ + 21, 190, 5, 9, Qt::AlignLeft | Qt::AlignTop,
                "Počáteční stav: " + Castka(stav_) + " " + mena_);
        d_.Cara(0, y_ + 27, 190, 0.4);
        y_ += c_titul;
    }

    void Zahlavi()
    {
        constexpr int Lz = L | Qt::TextWordWrap;
        constexpr int Pz = P | Qt::TextWordWrap;
        d_.Text(0, y_, 20, 9, 8, Lz, "Datum", true, false, 0xFF000000, true);
        d_.Text(20, y_, 24, 9, 8, Lz, "Doklad", true, false, 0xFF000000, true);
        d_.Text(44, y_, 76, 9, 8, Lz, "Popis", true, false, 0xFF000000, true);
        d_.Text(120, y_, 23, 9, 8, Pz, "Příjem (" + mena_ + ")", true, false, 0xFF000000, true);
        d_.Text(143, y_, 23, 9, 8, Pz, "Výdaj (" + mena_ + ")", true, false, 0xFF000000, true);
        d_.Text(166, y_, 24, 9, 8, Pz, "Zůstatek (" + mena_ + ")", true, false, 0xFF000000,
                true);
        if (strana_ == 1) {
            d_.Text(0, y_ + 9, 120, 5, 8, L, "Počáteční stav", false, true);
            d_.Text(166, y_ + 9, 24, 5, 8, P, Castka(stav_), false, true);
        } else {
            d_.Text(0, y_ + 9, 120, 5, 8, L, "Převod z předchozí strany", false, true);
            d_.Text(120, y_ + 9, 23, 5, 8, P, Castka(s_.Prijem), false, true);
            d_.Text(143, y_ + 9, 23, 5, 8, P, Castka(s_.Vydaj), false, true);
            d_.Text(166, y_ + 9, 24, 5, 8, P, Castka(stav_ + s_.Rozdil), false, true);
        }
        d_.Cara(0, y_ + 14, 190, 0.2);
        y_ += c_zahlavi;
    }

    void Radek(const char *datum, const char *doklad, const char *popis, double prijem,
               double vydaj)
    {
        s_.Prijem += prijem;
        s_.Vydaj += vydaj;
        s_.Rozdil += prijem - vydaj;
        s_.PrijemStrany += prijem;
        s_.VydajStrany += vydaj;
        d_.Text(0, y_, 20, 5, 8, Qt::AlignLeft | Qt::AlignVCenter, Datum(datum));
        d_.Text(20, y_, 24, 5, 8, L, QString::fromUtf8(doklad));
        d_.Text(44, y_, 76, 5, 8, L, QString::fromUtf8(popis));
        d_.Text(120, y_, 23, 5, 8, P, Castka(prijem));
        d_.Text(143, y_, 23, 5, 8, P, Castka(vydaj));
        d_.Text(166, y_, 24, 5, 8, P, Castka(stav_ + s_.Rozdil));
        d_.Cara(0, y_ + 5, 190, 0.1);
        y_ += c_radek;
    }

    void Souhrn()
    {
        d_.Cara(0, y_ + 1, 190, 0.4);
        d_.Text(0, y_ + 2, 120, 6, 9, L, "Celkem za období", true);
        d_.Text(120, y_ + 2, 23, 6, 8, P, Castka(s_.Prijem), true);
        d_.Text(143, y_ + 2, 23, 6, 8, P, Castka(s_.Vydaj), true);
        d_.Text(0, y_ + 9, 120, 6, 9, L, "Počáteční stav");
        d_.Text(120, y_ + 9, 70, 6, 9, P, Castka(stav_));
        d_.Text(0, y_ + 15, 120, 6, 10, L, "Konečný zůstatek", true);
        d_.Text(120, y_ + 15, 70, 6, 10, P, Castka(stav_ + s_.Prijem - s_.Vydaj), true);
        d_.Cara(166, y_ + 21.2, 24, 0.4);
        constexpr int LH = Qt::AlignLeft | Qt::AlignTop;
        constexpr int SH = Qt::AlignHCenter | Qt::AlignTop;
        d_.Text(0, y_ + 30, 80, 5, 9, LH, "Pokladník: " + Hodnota("Pokladnik"));
        d_.Cara(0, y_ + 42, 70, 0.2);
        d_.Text(0, y_ + 42.5, 70, 4, 7, SH, "podpis pokladníka");
        d_.Text(110, y_ + 30, 80, 5, 9, LH, "Správce rozpočtu: " + Hodnota("SpravceRozpoctu"));
        d_.Cara(110, y_ + 42, 70, 0.2);
        d_.Text(110, y_ + 42.5, 70, 4, 7, SH, "podpis správce rozpočtu");
        y_ += c_souhrn;
    }

    void Paticka()
    {
        const double y = c_spodek;
        d_.Cara(0, y, 190, 0.2);
        d_.Text(0, y + 0.5, 120, 5, 8, L, "Součet strany");
        d_.Text(120, y + 0.5, 23, 5, 8, P, Castka(s_.PrijemStrany));
        d_.Text(143, y + 0.5, 23, 5, 8, P, Castka(s_.VydajStrany));
        if (pocet_ > strana_) {
            d_.Text(0, y + 5.5, 120, 5, 8, L, "Převod na další stranu", false, true);
            d_.Text(120, y + 5.5, 23, 5, 8, P, Castka(s_.Prijem), false, true);
            d_.Text(143, y + 5.5, 23, 5, 8, P, Castka(s_.Vydaj), false, true);
            d_.Text(166, y + 5.5, 24, 5, 8, P, Castka(stav_ + s_.Rozdil), false, true);
        }
        constexpr QRgb seda = 0xFF606060;
        d_.Text(0, y + 11, 95, 4, 7, Qt::AlignLeft | Qt::AlignTop,
                Hodnota("Nazev") + " – pokladní kniha " + Hodnota("UcetniObdobi"), false, false,
                seda);
        d_.Text(95, y + 11, 95, 4, 7, Qt::AlignRight | Qt::AlignTop,
                QString("Strana %1 z %2").arg(strana_).arg(pocet_), false, false, seda);
    }

    // Whether a band of the height still fits above the page footer.
    bool Vejde(double vyska) const { return y_ + vyska <= c_spodek + 1e-9; }

    void NovaStrana(QPdfWriter &pdf)
    {
        Paticka();
        pdf.newPage();
        ++strana_;
        y_ = c_horni;
        s_.PrijemStrany = s_.VydajStrany = 0;
        Zahlavi();
    }

private:
    TKresba &d_;
    double stav_;
    QString mena_;
    TSoucty s_;
    int strana_ = 1;
    int pocet_ = 1;
    double y_ = c_horni;
};

void Pdf(const std::string &slozka, const std::string &vystup)
{
    const std::string soubor =
        slozka + "/BrevantaLux" + Hodnota("UcetniObdobi").toStdString() + ".sqlite";
    sqlite3 *db = nullptr;
    srovnani::Over(sqlite3_open_v2(soubor.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK,
                   "the bare side cannot open the period");
    sqlite3_stmt *pocet = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM Data", -1, &pocet, nullptr);
    sqlite3_step(pocet);
    const long long zaznamu = sqlite3_column_int64(pocet, 0);
    sqlite3_finalize(pocet);

    QPdfWriter pdf(QString::fromStdString(vystup));
    pdf.setResolution(int(c_dpi));
    pdf.setTitle("Pokladní kniha");
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(0, 0, 0, 0)));
    QPainter painter(&pdf);
    TKresba kresba(painter);
    TKniha kniha(kresba, zaznamu);
    kniha.Titul();
    kniha.Zahlavi();

    sqlite3_stmt *dotaz = nullptr;
    sqlite3_prepare_v2(
        db,
        "SELECT Id, Datum, CisloDokladu, Popis, IFNULL(Platce_prijemce, '') AS Platce_prijemce, "
        "IFNULL(Pzn_kod, '') AS Pzn_kod, IFNULL(UctovaciPredpis, '') AS UctovaciPredpis, "
        "CAST(Prijem AS REAL) AS Prijem, CAST(Vydaj AS REAL) AS Vydaj FROM Data ORDER BY Id",
        -1, &dotaz, nullptr);
    while (sqlite3_step(dotaz) == SQLITE_ROW) {
        if (!kniha.Vejde(c_radek))
            kniha.NovaStrana(pdf);
        kniha.Radek(reinterpret_cast<const char *>(sqlite3_column_text(dotaz, 1)),
                    reinterpret_cast<const char *>(sqlite3_column_text(dotaz, 2)),
                    reinterpret_cast<const char *>(sqlite3_column_text(dotaz, 3)),
                    sqlite3_column_double(dotaz, 7), sqlite3_column_double(dotaz, 8));
    }
    sqlite3_finalize(dotaz);
    sqlite3_close(db);
    if (!kniha.Vejde(c_souhrn))
        kniha.NovaStrana(pdf);
    kniha.Souhrn();
    kniha.Paticka();
}

} // namespace hola

// One side in a process of its own: the memory case runs it.
int Strana(const std::string &strana, const std::string &slozka, const std::string &vystup)
{
    if (strana == "ours")
        NasePdf(slozka, vystup);
    else
        hola::Pdf(slozka, vystup);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    if (argc == 5 && std::string(argv[1]) == "--side")
        return Strana(argv[2], argv[3], argv[4]);
    const int zaznamuPameti = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int opakovaniPameti = argc > 2 ? std::atoi(argv[2]) : 1;

    const srovnani::TSlozka slozka;
    const std::string cesta = slozka.Cesta().string();
    testpodpora::VytvorObdobi(slozka.Soubor("BrevantaLux2025.sqlite"), 10000);

    // Both sides must print the same book.
    NasePdf(cesta, slozka.Soubor("nase.pdf"));
    hola::Pdf(cesta, slozka.Soubor("hola.pdf"));
    const std::string nase = TextPdf(slozka.Soubor("nase.pdf"));
    srovnani::Over(!nase.empty() && nase == TextPdf(slozka.Soubor("hola.pdf")),
                   "the two PDFs' text differs");

    srovnani::TPripad kniha{
        "kniha 10000 do PDF",
        {{}, [&] { NasePdf(cesta, slozka.Soubor("nase.pdf")); }},
        {{}, [&] { hola::Pdf(cesta, slozka.Soubor("hola.pdf")); }},
        1.2};
    kniha.Opakovani = 9;
    int neuspechu = srovnani::Porovnej({kniha});

    const srovnani::TSlozka velka;
    testpodpora::VytvorObdobi(velka.Soubor("BrevantaLux2025.sqlite"), zaznamuPameti);
    const auto strana = [&](const char *ktera) {
        return [&velka, ktera] {
            return srovnani::PametProcesu({"/proc/self/exe", "--side", ktera,
                                           velka.Cesta().string(), velka.Soubor("kniha.pdf")});
        };
    };
    srovnani::TPripadPameti pamet{"kniha " + std::to_string(zaznamuPameti) + " pamet",
                                  strana("ours"), strana("bare"), 1.5, opakovaniPameti};
    neuspechu += srovnani::PorovnejPamet({pamet});
    return neuspechu == 0 ? 0 : 1;
}
