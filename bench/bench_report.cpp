// The shipped cash book (Ses/PokladniKniha1.fr3) to PDF the way the program makes it: the print
// command's preparation for the preview, every page kept (report::qt::ZobrazSestavu), then the
// preview's "Export do PDF…" (report::UlozPdf). Beside it a bare QPainter/QPdfWriter program
// that runs the template's query and lays out and draws the same pages as it reads the rows:
// the same fonts, frames, lines, colours, carry-overs and "Strana X z Y". Before anything is
// timed, both PDFs must have the same text and draw their first and last pages alike.
// Goal: a 10,000-record book to PDF below 1.2 times the bare program's time. Beside it, the
// peak memory of each side making a 100,000-record book, each in a process of its own; no goal
// there, since the program keeps every page for its preview and the bare program none.
//     bench_report [--check] [RECORDS [RECORDS_FOR_MEMORY [REPETITIONS_FOR_MEMORY]]]
//     bench_report --side ours|bare FOLDER OUT.pdf      (one side, run by the memory case)
#include "obdobi.h"
#include "srovnani.h"

#include "report/pdf.h"
#include "report/qt/okna.h"
#include "report/sestava.h"

#include <sqlite3.h>

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <malloc.h>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace {

// Dark pixels of a drawn page that may lack a counterpart on the other side's page, for edges
// of glyphs placed a little apart. At 50 dpi the shortest line of the book (26 mm) has 51.
constexpr int TolerancePixelu = 20;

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

// What a command prints; a command that fails stops the benchmark.
std::string Vystup(const std::string &prikaz)
{
    std::string vystup;
    FILE *p = popen(prikaz.c_str(), "r");
    srovnani::Over(p != nullptr, "cannot run: " + prikaz);
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
        vystup.append(buf, n);
    srovnani::Over(pclose(p) == 0, "failed: " + prikaz);
    return vystup;
}

// The text of a PDF as pdftotext reads it, each page ended by a form feed.
std::string TextPdf(const std::string &pdf)
{
    return Vystup("pdftotext '" + pdf + "' -");
}

// A page of a PDF as pdftoppm draws it: grey, at 50 dpi, where a pixel is half a millimetre.
// Lines thinner than a pixel are drawn a pixel wide, so that the thinnest line shows too.
QImage Obraz(const std::string &pdf, int strana)
{
    const std::string cislo = std::to_string(strana);
    const std::string ppm = Vystup("pdftoppm -gray -r 50 -thinlinemode solid -singlefile -f "
                                   + cislo + " -l " + cislo + " '" + pdf + "'");
    QImage obraz;
    srovnani::Over(obraz.loadFromData(reinterpret_cast<const uchar *>(ppm.data()),
                                      int(ppm.size()), "PGM"),
                   "pdftoppm drew no page " + cislo + " of " + pdf);
    return obraz.convertToFormat(QImage::Format_Grayscale8);
}

// The dark pixels of one page with no dark pixel of the other within a pixel of them. Text
// that the two sides set a fraction of a pixel apart still has its counterpart; a line or a
// frame that is missing, or drawn elsewhere, does not.
int BezProtejsku(const QImage &a, const QImage &b)
{
    // Dark: the black of the book and the grey of its page footers, not the edges of glyphs.
    const auto tmavy = [](const QImage &obraz, int x, int y) {
        return x >= 0 && y >= 0 && x < obraz.width() && y < obraz.height()
               && obraz.constScanLine(y)[x] < 160;
    };
    int pocet = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!tmavy(a, x, y))
                continue;
            bool protejsek = false;
            for (int dy = -1; dy <= 1 && !protejsek; ++dy)
                for (int dx = -1; dx <= 1 && !protejsek; ++dx)
                    protejsek = tmavy(b, x + dx, y + dy);
            pocet += !protejsek;
        }
    return pocet;
}

// Both PDFs must have the same text, and their first two and last two pages must be drawn the
// same: the same text, lines and frames in the same places, within a pixel.
void ShodaPdf(const std::string &nase, const std::string &hola, const std::string &co)
{
    const std::string text = TextPdf(nase);
    srovnani::Over(!text.empty(), "the program's PDF has no text");
    srovnani::Shoda(text, TextPdf(hola), "the text of " + co);
    const int stran = int(std::count(text.begin(), text.end(), '\f'));
    std::set<int> strany;
    for (int strana : {1, 2, stran - 1, stran})
        if (strana >= 1 && strana <= stran)
            strany.insert(strana);
    for (int strana : strany) {
        const QImage a = Obraz(nase, strana);
        const QImage b = Obraz(hola, strana);
        srovnani::Over(a.size() == b.size(), "the pages of " + co + " differ in size");
        const int chybiHole = BezProtejsku(a, b);
        const int chybiNase = BezProtejsku(b, a);
        srovnani::Over(chybiHole + chybiNase <= TolerancePixelu,
                       "the two sides draw page " + std::to_string(strana) + " of " + co
                           + " differently: " + std::to_string(chybiHole)
                           + " dark pixels of ours have none of bare's beside them, and "
                           + std::to_string(chybiNase) + " of bare's none of ours");
    }
}

QString Hodnota(const char *nazev)
{
    for (const TPromenna &p : c_promenne)
        if (std::strcmp(p.Nazev, nazev) == 0)
            return QString::fromUtf8(p.Hodnota);
    return {};
}

// The preview's part of the program's path: what the user does there is "Export do PDF…".
class TExportZNahledu : public report::qt::TRozhraniSestavy {
public:
    explicit TExportZNahledu(std::string vystup) : vystup_(std::move(vystup)) {}

    void Nahled(const report::TPripravenaSestava &pripravena, const report::TSestava &,
                const report::qt::TExportPdf &exportPdf, const report::qt::TLokalizace &,
                QWidget *) override
    {
        report::UlozPdf(pripravena, vystup_, exportPdf.Vlastnosti());
        ulozeno_ = true;
    }
    bool Ulozeno() const { return ulozeno_; }

private:
    std::string vystup_;
    bool ulozeno_ = false;
};

void NasePdf(const std::string &slozka, const std::string &vystup)
{
    report::TSestava sestava;
    sestava.NastavSouborDatabaze(slozka + "/BrevantaLux2025.sqlite");
    srovnani::Over(sestava.NactiZeSouboru(BENCH_SABLONA), "the template cannot be read");
    for (const TPromenna &p : c_promenne)
        sestava.NastavPromennou(p.Nazev, p.Vyraz);
    report::qt::TExportPdf exportPdf;
    exportPdf.Titulek = "Pokladní kniha";
    exportPdf.Producent = "bench";
    const report::qt::TLokalizace lokalizace;
    TExportZNahledu nahled(vystup);
    const report::qt::TRozhraniSestavyGuard guard(nahled);
    try {
        report::qt::ZobrazSestavu(sestava, exportPdf, lokalizace);
    } catch (const report::EChybaSestavy &e) {
        srovnani::Over(false, std::string("the report engine failed: ") + e.what());
    }
    srovnani::Over(nahled.Ulozeno(), "the preview got no report");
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

enum TVodorovne { Vlevo, Stred, Vpravo };
enum TSvisle { Nahore, Uprostred };

// Draws in millimetres; the font and the pen only change when they differ. A text goes half a
// millimetre inside its box (beyond the frame line in a framed cell), placed by its measured
// width; one that is too wide ends with "…".
class TKresba {
public:
    explicit TKresba(QPainter &p) : p_(p)
    {
        p_.setRenderHint(QPainter::Antialiasing);
        p_.setRenderHint(QPainter::TextAntialiasing);
        p_.setBrush(Qt::NoBrush);
    }

    void Text(double x, double y, double sirka, double vyska, double velikost, TVodorovne vodorovne,
              TSvisle svisle, const QString &text, bool tucne = false, bool kurziva = false,
              QRgb barva = 0xFF000000, bool ramecek = false, bool zalamovat = false)
    {
        if (velikost != velikost_ || tucne != tucne_ || kurziva != kurziva_) {
            QFont f("DejaVu Sans");
            f.setPointSizeF(velikost);
            f.setBold(tucne);
            f.setItalic(kurziva);
            p_.setFont(f);
            fm_.emplace(f, p_.device());
            velikost_ = velikost;
            tucne_ = tucne;
            kurziva_ = kurziva;
        }
        const QRectF r((c_levy + x) * k, y * k, sirka * k, vyska * k);
        if (!text.isEmpty()) {
            Pero(barva, sirkaPera_);
            const double okraj = 0.5 * k;
            const double odCary = ramecek ? (0.2 / 2 + 0.5) * k : 0;
            const QRectF misto = r.adjusted(okraj + odCary, odCary, -(okraj + odCary), -odCary);
            // Words go on the next line where the box wraps; what is still too wide is cut.
            QStringList radky = {text};
            if (zalamovat && fm_->horizontalAdvance(text) > misto.width()) {
                radky = {QString()};
                for (const QString &slovo : text.split(' ')) {
                    const QString delsi = radky.back().isEmpty() ? slovo : radky.back() + ' ' + slovo;
                    if (radky.back().isEmpty() || fm_->horizontalAdvance(delsi) <= misto.width())
                        radky.back() = delsi;
                    else
                        radky << slovo;
                }
            }
            double ty = misto.top();
            if (svisle == Uprostred)
                ty += (misto.height() - double(radky.size() - 1) * fm_->lineSpacing()
                       - fm_->height())
                      / 2;
            for (QString &t : radky) {
                double w = fm_->horizontalAdvance(t);
                if (w > misto.width()) {
                    t = fm_->elidedText(t, Qt::ElideRight, misto.width());
                    w = fm_->horizontalAdvance(t);
                }
                double tx = misto.left();
                if (vodorovne == Stred)
                    tx += (misto.width() - w) / 2;
                else if (vodorovne == Vpravo)
                    tx += misto.width() - w;
                p_.drawText(QPointF(tx, ty + fm_->ascent()), t);
                ty += fm_->lineSpacing();
            }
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
    std::optional<QFontMetricsF> fm_;
    QRgb barva_ = 0;
    double sirkaPera_ = 0;
};

struct TSoucty {
    double Prijem = 0, Vydaj = 0, Rozdil = 0;     // the whole book
    double PrijemStrany = 0, VydajStrany = 0;
    int RadkuStrany = 0;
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
        d_.Text(0, y_, 190, 9, 16, Stred, Nahore, "POKLADNÍ KNIHA", true);
        d_.Text(0, y_ + 10, 144, 6, 11, Vlevo, Nahore, Hodnota("Nazev"), true);
        d_.Text(144, y_ + 10, 46, 6, 11, Vpravo, Nahore,
                "Účetní období: " + Hodnota("UcetniObdobi"), true);
        const QString ulice = Hodnota("Ulice");
        d_.Text(0, y_ + 16, 144, 5, 9, Vlevo, Nahore,
                ulice + (ulice.isEmpty() ? "" : ", ") + Hodnota("PSC") + " " + Hodnota("Mesto"));
        const QString ico = Hodnota("ICO");
        d_.Text(144, y_ + 16, 46, 5, 9, Vpravo, Nahore, ico.isEmpty() ? QString() : "IČO: " + ico);
        d_.Text(0, y_ + 21, 190, 5, 9, Vlevo, Nahore,
                "Počáteční stav: " + Castka(stav_) + " " + mena_);
        d_.Cara(0, y_ + 27, 190, 0.4);
        y_ += c_titul;
    }

    void Zahlavi()
    {
        const auto bunka = [&](double x, double sirka, TVodorovne vodorovne, const QString &t) {
            d_.Text(x, y_, sirka, 9, 8, vodorovne, Uprostred, t, true, false, 0xFF000000, true,
                    true);
        };
        bunka(0, 19.5, Vlevo, "Datum");
        bunka(19.5, 20, Vlevo, "Doklad");
        bunka(39.5, 72.5, Vlevo, "Popis");
        bunka(112, 26, Vpravo, "Příjem (" + mena_ + ")");
        bunka(138, 26, Vpravo, "Výdaj (" + mena_ + ")");
        bunka(164, 26, Vpravo, "Zůstatek (" + mena_ + ")");
        if (strana_ == 1) {
            d_.Text(0, y_ + 9, 112, 5, 8, Vlevo, Uprostred, "Počáteční stav", false, true);
            d_.Text(164, y_ + 9, 26, 5, 8, Vpravo, Uprostred, Castka(stav_), false, true);
        } else {
            d_.Text(0, y_ + 9, 112, 5, 8, Vlevo, Uprostred, "Převod z předchozí strany", false,
                    true);
            d_.Text(112, y_ + 9, 26, 5, 8, Vpravo, Uprostred, Castka(s_.Prijem), false, true);
            d_.Text(138, y_ + 9, 26, 5, 8, Vpravo, Uprostred, Castka(s_.Vydaj), false, true);
            d_.Text(164, y_ + 9, 26, 5, 8, Vpravo, Uprostred, Castka(stav_ + s_.Rozdil), false,
                    true);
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
        ++s_.RadkuStrany;
        d_.Text(0, y_, 19.5, 5, 8, Vlevo, Uprostred, Datum(datum));
        d_.Text(19.5, y_, 20, 5, 8, Vlevo, Uprostred, QString::fromUtf8(doklad));
        d_.Text(39.5, y_, 72.5, 5, 8, Vlevo, Uprostred, QString::fromUtf8(popis));
        d_.Text(112, y_, 26, 5, 8, Vpravo, Uprostred, Castka(prijem));
        d_.Text(138, y_, 26, 5, 8, Vpravo, Uprostred, Castka(vydaj));
        d_.Text(164, y_, 26, 5, 8, Vpravo, Uprostred, Castka(stav_ + s_.Rozdil));
        d_.Cara(0, y_ + 5, 190, 0.1);
        y_ += c_radek;
    }

    void Souhrn()
    {
        d_.Cara(0, y_ + 1, 190, 0.4);
        d_.Text(0, y_ + 2, 112, 6, 9, Vlevo, Uprostred, "Celkem za období", true);
        d_.Text(112, y_ + 2, 26, 6, 8, Vpravo, Uprostred, Castka(s_.Prijem), true);
        d_.Text(138, y_ + 2, 26, 6, 8, Vpravo, Uprostred, Castka(s_.Vydaj), true);
        d_.Text(0, y_ + 9, 112, 6, 9, Vlevo, Uprostred, "Počáteční stav");
        d_.Text(112, y_ + 9, 78, 6, 9, Vpravo, Uprostred, Castka(stav_));
        d_.Text(0, y_ + 15, 112, 6, 10, Vlevo, Uprostred, "Konečný zůstatek", true);
        d_.Text(112, y_ + 15, 78, 6, 10, Vpravo, Uprostred, Castka(stav_ + s_.Prijem - s_.Vydaj),
                true);
        d_.Cara(164, y_ + 21.2, 26, 0.4);
        d_.Text(0, y_ + 30, 80, 5, 9, Vlevo, Nahore, "Pokladník: " + Hodnota("Pokladnik"));
        d_.Cara(0, y_ + 42, 70, 0.2);
        d_.Text(0, y_ + 42.5, 70, 4, 7, Stred, Nahore, "podpis pokladníka");
        d_.Text(110, y_ + 30, 80, 5, 9, Vlevo, Nahore,
                "Správce rozpočtu: " + Hodnota("SpravceRozpoctu"));
        d_.Cara(110, y_ + 42, 70, 0.2);
        d_.Text(110, y_ + 42.5, 70, 4, 7, Stred, Nahore, "podpis správce rozpočtu");
        y_ += c_souhrn;
    }

    void Paticka()
    {
        const double y = c_spodek;
        d_.Cara(0, y, 190, 0.2);
        if (s_.RadkuStrany > 0) {
            d_.Text(0, y + 0.5, 112, 5, 8, Vlevo, Uprostred, "Součet strany");
            d_.Text(112, y + 0.5, 26, 5, 8, Vpravo, Uprostred, Castka(s_.PrijemStrany));
            d_.Text(138, y + 0.5, 26, 5, 8, Vpravo, Uprostred, Castka(s_.VydajStrany));
        }
        if (pocet_ > strana_) {
            d_.Text(0, y + 5.5, 112, 5, 8, Vlevo, Uprostred, "Převod na další stranu", false,
                    true);
            d_.Text(112, y + 5.5, 26, 5, 8, Vpravo, Uprostred, Castka(s_.Prijem), false, true);
            d_.Text(138, y + 5.5, 26, 5, 8, Vpravo, Uprostred, Castka(s_.Vydaj), false, true);
            d_.Text(164, y + 5.5, 26, 5, 8, Vpravo, Uprostred, Castka(stav_ + s_.Rozdil), false,
                    true);
        }
        constexpr QRgb seda = 0xFF606060;
        d_.Text(0, y + 11, 160, 4, 7, Vlevo, Nahore,
                Hodnota("Nazev") + " – pokladní kniha " + Hodnota("UcetniObdobi"), false, false,
                seda);
        d_.Text(160, y + 11, 30, 4, 7, Vpravo, Nahore,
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
        s_.RadkuStrany = 0;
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

// One side in a process of its own: the memory case runs it. Each side has the application
// object its own program would have.
int Strana(int argc, char **argv)
{
    const std::string strana = argv[2];
    srovnani::Over(strana == "ours" || strana == "bare", "no such side: " + strana);
    if (strana == "ours") {
        const QApplication app(argc, argv);
        NasePdf(argv[3], argv[4]);
    } else {
        const QGuiApplication app(argc, argv);
        hola::Pdf(argv[3], argv[4]);
    }
    std::printf("peak %ld\n", srovnani::PametTohotoProcesu());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt's PDF writer takes a buffer of a megabyte for every page it compresses. Whether glibc
    // hands such a buffer back to the system and faults it in again for the next page depends
    // on what else happens to lie on the heap; fixed thresholds keep that accident from
    // deciding the comparison, the same for both sides.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc == 5 && std::string(argv[1]) == "--side")
        return Strana(argc, argv);
    const srovnani::TBeh beh(argc, argv, 3,
                             "[--check] [RECORDS [RECORDS_FOR_MEMORY [REPETITIONS_FOR_MEMORY]]]");
    const int zaznamu = beh.Cislo(0, 10000, 300);
    const int zaznamuPameti = beh.Cislo(1, 100000, 300);
    const int opakovaniPameti = beh.Cislo(2, 1, 1);
    QApplication app(argc, argv);

    // Records whose amounts and running totals fit their boxes even in the large book: what
    // the engine does with a figure too wide for its box is no part of this comparison.
    const auto obdobi = [](const srovnani::TSlozka &slozka, int pocet) {
        testpodpora::VytvorObdobi(slozka.Soubor("BrevantaLux2025.sqlite"), pocet, 0,
                                  testpodpora::PlneZaznamyRoku(2025));
    };
    const srovnani::TSlozka slozka;
    const std::string cesta = slozka.Cesta().string();
    obdobi(slozka, zaznamu);

    // Both sides must print the same book.
    NasePdf(cesta, slozka.Soubor("nase.pdf"));
    hola::Pdf(cesta, slozka.Soubor("hola.pdf"));
    ShodaPdf(slozka.Soubor("nase.pdf"), slozka.Soubor("hola.pdf"), "the PDFs");

    srovnani::TPripad kniha{
        "kniha " + std::to_string(zaznamu) + " do PDF",
        {{}, [&] { NasePdf(cesta, slozka.Soubor("nase.pdf")); }},
        {{}, [&] { hola::Pdf(cesta, slozka.Soubor("hola.pdf")); }},
        1.2};
    kniha.Opakovani = 9;
    int neuspechu = srovnani::Porovnej({kniha}, beh);

    const srovnani::TSlozka velka;
    obdobi(velka, zaznamuPameti);
    const auto strana = [&](const std::string &ktera) {
        return [&velka, ktera] {
            return srovnani::PametProcesu({"/proc/self/exe", "--side", ktera,
                                           velka.Cesta().string(),
                                           velka.Soubor("kniha-" + ktera + ".pdf")});
        };
    };
    neuspechu += srovnani::PorovnejPamet({{"kniha " + std::to_string(zaznamuPameti) + " pamet",
                                           strana("ours"), strana("bare"), std::nullopt,
                                           opakovaniPameti}},
                                         beh);
    ShodaPdf(velka.Soubor("kniha-ours.pdf"), velka.Soubor("kniha-bare.pdf"),
             "the PDFs of the memory case");
    return neuspechu == 0 ? 0 : 1;
}
