// Drawing a page: what the paint engine is asked to do, recorded by an engine of the test's
// own; how much memory printing a long book takes; how much of a text wrapping measures.
#include "report/pdf.h"
#include "report/radky.h"

#include "docasna_slozka.h"
#include "obdobi.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

extern char **environ;

namespace {

// Counts the pens that reach the engine and the rectangles, lines and texts it draws.
class TZaznamKresleni : public QPaintEngine {
public:
    TZaznamKresleni() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState &stav) override
    {
        if (stav.state() & DirtyPen)
            ++pera;
    }
    void drawRects(const QRectF *, int pocet) override { obdelniky += pocet; }
    void drawLines(const QLineF *, int pocet) override { cary += pocet; }
    void drawTextItem(const QPointF &, const QTextItem &) override { ++texty; }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}

    int pera = 0;
    int obdelniky = 0;
    int cary = 0;
    int texty = 0;
};

// An A4 page at 600 dpi drawn into the recording engine.
class TZaznamovaStrana : public QPaintDevice {
public:
    QPaintEngine *paintEngine() const override { return &zaznam; }

    mutable TZaznamKresleni zaznam;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 4961;
        case PdmHeight: return 7016;
        case PdmWidthMM: return 210;
        case PdmHeightMM: return 297;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 600;
        case PdmDepth: return 32;
        case PdmNumColors: return 1 << 24;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }
};

report::TPrvek Text(double x, double y, double sirka, const char *text, bool ramecek = false)
{
    report::TPrvek p;
    p.X = x;
    p.Y = y;
    p.Sirka = sirka;
    p.Vyska = 5;
    p.Text = text;
    p.Ramecek = {ramecek, ramecek, ramecek, ramecek, 0.2};
    return p;
}

// A cash book page: framed column headings, forty rows of texts each under a thin line, a grey
// footer. A pen is set only where colour or width change, a framed cell is one rectangle.
TEST(Kresleni, PeroJenPriZmeneARamecekJednimObdelnikem)
{
    report::TStrana strana;
    for (int i = 0; i < 6; ++i)
        strana.Prvky.push_back(Text(10 + i * 30, 20, 30, "Sloupec", true));
    for (int r = 0; r < 40; ++r) {
        const double y = 30 + r * 5;
        for (int i = 0; i < 6; ++i)
            strana.Prvky.push_back(Text(10 + i * 30, y, 30, "1 234,50"));
        report::TPrvek cara;
        cara.Druh = report::TPrvek::TDruh::Cara;
        cara.X = 10;
        cara.Y = y + 5;
        cara.Sirka = 180;
        cara.Tloustka = 0.1;
        strana.Prvky.push_back(cara);
    }
    report::TPrvek paticka = Text(10, 280, 90, "Strana 1 z 1");
    paticka.Barva = 0x606060;
    strana.Prvky.push_back(paticka);

    TZaznamovaStrana zarizeni;
    {
        QPainter painter(&zarizeni);
        report::VykresliStranu(painter, strana, 600);
    }
    const TZaznamKresleni &z = zarizeni.zaznam;
    EXPECT_EQ(z.obdelniky, 6);
    EXPECT_EQ(z.cary, 40);
    EXPECT_GE(z.texty, 6 + 40 * 6 + 1);
    // The frames' pen, the lines' pen, the footer's colour; beside them the painter hands the
    // engine its pen when it begins and when the drawing's saved state is restored.
    EXPECT_LE(z.pera, 3 + 2);
}

// The high-water mark of a process's resident memory (kB), VmHWM of /proc/PID/status; 0 once
// the process has ended. (The ru_maxrss of a child also holds what its parent had when the
// child was spawned, so it cannot show a child's own peak.)
long NejvyssiPamet(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    for (std::string radek; std::getline(f, radek);)
        if (radek.rfind("VmHWM:", 0) == 0)
            return std::atol(radek.c_str() + 6);
    return 0;
}

// The peak memory (kB) of the command-line renderer printing the cash book of a period with
// the given number of records, read from the high-water mark while it runs.
long PametTisku(int zaznamu)
{
    const testpodpora::TDocasnaSlozka slozka;
    const std::string databaze = slozka.Soubor("BrevantaLux2025.sqlite");
    testpodpora::VytvorObdobi(databaze, zaznamu);
    const std::string vystup = slozka.Soubor("kniha.pdf");
    std::vector<std::string> argumenty = {TISK_SABLONY, std::string(SABLONY_TESTU) + "/kniha.xml",
                                          databaze, vystup,
                                          "Nazev='Obec'", "UcetniObdobi='2025'",
                                          "JednotkaMeny='CZK'", "PocatecniStav=0"};
    std::vector<char *> argv;
    for (std::string &a : argumenty)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, TISK_SABLONY, nullptr, nullptr, argv.data(), environ) != 0) {
        ADD_FAILURE() << "nelze spustit " << TISK_SABLONY;
        return 0;
    }
    long nejvic = 0;
    int stav = 0;
    while (waitpid(pid, &stav, WNOHANG) == 0) {
        nejvic = std::max(nejvic, NejvyssiPamet(pid));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(WIFEXITED(stav) && WEXITSTATUS(stav) == 0);
    return nejvic;
}

// Pages are laid out and drawn one by one: a book ten times longer does not take memory for
// every page it has.
TEST(Kresleni, PametTiskuNerosteSPoctemStran)
{
    const long kratka = PametTisku(1000);
    const long dlouha = PametTisku(10000);
    EXPECT_LT(dlouha - kratka, 4 * 1024) << kratka << " kB proti " << dlouha << " kB";
}

} // namespace

namespace {

struct TZalomeni {
    const char *Nazev;
    QString (*Text)(int delka);     // a text of about delka characters
};

void PrintTo(const TZalomeni &z, std::ostream *os) { *os << z.Nazev; }

class Zalomeni : public testing::TestWithParam<TZalomeni> {};

// Characters measured while wrapping a text, each character one unit wide and a line 50 units.
std::size_t ZmerenoPriZalomeni(const QString &text, qsizetype nejvic = -1)
{
    std::size_t zmereno = 0;
    const report::TSirkaTextu sirka = [&](const QString &s) {
        zmereno += std::size_t(s.size());
        return double(s.size());
    };
    const QStringList radky = nejvic < 0 ? report::RadkyTextu(text, sirka, 50, true)
                                         : report::RadkyTextu(text, sirka, 50, true, nejvic);
    QString spojene;
    for (const QString &r : radky) {
        EXPECT_LE(report::BezMezerNaKonci(r).size(), 50);
        spojene += r;
    }
    if (nejvic < 0)
        EXPECT_EQ(spojene, text);
    else
        EXPECT_EQ(radky.size(), nejvic);
    return zmereno;
}

// Wrapping measures a line's text a few times and never the rest of a long word: the characters
// measured grow with the text's length, not with its square, and a box that holds a few lines
// measures no more than those lines.
TEST_P(Zalomeni, MeriJenTolikKolikSeVejde)
{
    const std::size_t kratky = ZmerenoPriZalomeni(GetParam().Text(10000));
    const std::size_t dlouhy = ZmerenoPriZalomeni(GetParam().Text(80000));
    EXPECT_LT(dlouhy, 12 * kratky) << kratky << " proti " << dlouhy;
    EXPECT_LT(ZmerenoPriZalomeni(GetParam().Text(300000), 3), 5000u);
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, Zalomeni,
    testing::Values(
        TZalomeni{"JednoSlovo", [](int delka) { return QString(delka, QLatin1Char('x')); }},
        TZalomeni{"KratkaSlova",
                  [](int delka) { return QStringLiteral("slovo ").repeated(delka / 6); }},
        TZalomeni{"SlovoPoKratkem",
                  [](int delka) { return "Kus " + QString(delka, QLatin1Char('x')); }},
        TZalomeni{"KusyPredpisu",
                  [](int delka) { return QStringLiteral("501=1000,00|").repeated(delka / 12); }}),
    [](const testing::TestParamInfo<TZalomeni> &i) { return std::string(i.param.Nazev); });

struct TZlomKusu {
    const char *Nazev;
    const char *Text;
    double Sirka;                    // characters a line
    std::vector<const char *> Radky;
};

void PrintTo(const TZlomKusu &z, std::ostream *os) { *os << z.Nazev; }

class ZlomKusuPredpisu : public testing::TestWithParam<TZlomKusu> {};

// A piece of an accounting entry wider than a line breaks after its "=", so that the amount
// stays whole; inside a word only where the line holds no "=". Blanks and "|" still come first.
TEST_P(ZlomKusuPredpisu, ZaRovnitkemDrivNezVCastce)
{
    const TZlomKusu &z = GetParam();
    const QStringList radky = report::RadkyTextu(
        QString::fromUtf8(z.Text), [](const QString &s) { return double(s.size()); }, z.Sirka,
        true);
    QStringList ocekavane;
    for (const char *r : z.Radky)
        ocekavane << QString::fromUtf8(r);
    EXPECT_EQ(radky, ocekavane);
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, ZlomKusuPredpisu,
    testing::Values(
        TZlomKusu{"JedenKus", "231100000001=12345678,90|", 20,
                  {"231100000001=", "12345678,90|"}},
        TZlomKusu{"KusMeziJinymi", "211=1200,00|231100000001=12345678,90|518=5,00", 20,
                  {"211=1200,00|", "231100000001=", "12345678,90|518=5,00"}},
        TZlomKusu{"DveRovnitka", "1=2=123456789012345678", 20, {"1=2=", "123456789012345678"}},
        TZlomKusu{"UcetDelsiNezRadek", "1234567890123456789012345=5,00", 20,
                  {"12345678901234567890", "12345=5,00"}},
        TZlomKusu{"MezeraPredRovnitkem", "Materiál za 12345678,90 Kč=1", 20,
                  {"Materiál za ", "12345678,90 Kč=1"}},
        TZlomKusu{"KratkeKusyZaSvislici", "231=400,00|311=50,00|518=36,50", 22,
                  {"231=400,00|311=50,00|", "518=36,50"}}),
    [](const testing::TestParamInfo<TZlomKusu> &i) { return std::string(i.param.Nazev); });

} // namespace
