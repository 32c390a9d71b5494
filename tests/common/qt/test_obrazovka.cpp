/*
 * Checks obrazovka::VlozDoPlochy. The function takes a saved window position and size, the
 * window's minimum size and an available area, and returns the rectangle the window gets. Each
 * TUlozeneMisto row holds a case name, these inputs and the expected rectangle, and the suite runs
 * one test per row, named by nazev.
 */
#include "common/qt/obrazovka.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

namespace {

// The main window's minimum size.
const QSize Minimum(900, 582);

struct TUlozeneMisto {
    const char *nazev;
    QRect plocha;
    QPoint misto;
    QSize velikost;
    QRect vysledek;
};

// Prints only the stored position and size, so a failing row shows which input it was given.
void PrintTo(const TUlozeneMisto &m, std::ostream *os)
{
    *os << m.misto.x() << "," << m.misto.y() << " " << m.velikost.width() << "x"
        << m.velikost.height();
}

class VlozDoPlochy : public ::testing::TestWithParam<TUlozeneMisto> {};

TEST_P(VlozDoPlochy, OknoLeziNaPlose)
{
    const TUlozeneMisto &m = GetParam();
    EXPECT_EQ(obrazovka::VlozDoPlochy(m.misto, m.velikost, Minimum, m.plocha), m.vysledek);
}

const QRect Plocha(0, 0, 1280, 1024);

// Worked rows. In VpravoDoleMimo the window is pulled back to 1280-900=380 and 1024-600=424. In
// PodMinimem the height is raised to 582. In KrajniCisla the width is cut to 1280, the negative
// height is raised to 582, and y ends at 1024-582=442. In ObrazovkaMensiNezMinimum the width stays
// at the 900 minimum even though the area is 800 wide, while the height is cut to 600.
INSTANTIATE_TEST_SUITE_P(
    Obrazovka, VlozDoPlochy,
    ::testing::Values(
        TUlozeneMisto{"VejdeSe", Plocha, {150, 70}, {900, 600}, {150, 70, 900, 600}},
        TUlozeneMisto{"PodMinimem", Plocha, {150, 70}, {900, 560}, {150, 70, 900, 582}},
        TUlozeneMisto{"VlevoMimo", Plocha, {-300, 20}, {1000, 582}, {0, 20, 1000, 582}},
        TUlozeneMisto{"VpravoDoleMimo", Plocha, {5000, 4000}, {900, 600}, {380, 424, 900, 600}},
        TUlozeneMisto{"Obrovske", Plocha, {150, 70}, {50000, 50000}, {0, 0, 1280, 1024}},
        TUlozeneMisto{"KrajniCisla", Plocha, {INT_MIN, INT_MAX}, {INT_MAX, INT_MIN},
                      {0, 442, 1280, 582}},
        TUlozeneMisto{"PodPanelem", QRect(0, 30, 1280, 994), {100, 0}, {900, 582},
                      {100, 30, 900, 582}},
        TUlozeneMisto{"DruhaObrazovka", QRect(1280, 0, 1920, 1080), {1500, 100}, {900, 582},
                      {1500, 100, 900, 582}},
        TUlozeneMisto{"ObrazovkaMensiNezMinimum", QRect(0, 0, 800, 600), {100, 100},
                      {1000, 700}, {0, 0, 900, 600}}),
    [](const auto &info) { return std::string(info.param.nazev); });

} // namespace
