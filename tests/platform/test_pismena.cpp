/*
 * Checks that the ASCII case helpers change only A–Z and a–z. Punctuation next to those ranges,
 * digits and the bytes of multi-byte UTF-8 letters stay as they are, and StejneBezVelikosti needs
 * whole strings of equal length.
 */
#include "platform/pismena.h"

#include <gtest/gtest.h>

namespace {

TEST(Pismena, MeniJenPismenaAscii)
{
    EXPECT_EQ(platform::MalaAscii("Prijem AZ az @[`{ 09 ŘÍZ"), "prijem az az @[`{ 09 ŘÍz");
    EXPECT_EQ(platform::VelkaAscii("Prijem AZ az @[`{ 09 řiz"), "PRIJEM AZ AZ @[`{ 09 řIZ");
    EXPECT_EQ(platform::MaleAscii('Q'), 'q');
    // A byte above the ASCII range is returned unchanged.
    EXPECT_EQ(platform::MaleAscii('\xC5'), '\xC5');
}

TEST(Pismena, StejneBezVelikostiPorovnavaCeleTexty)
{
    EXPECT_TRUE(platform::StejneBezVelikosti("UcetniObdobi", "UCETNIobdobi"));
    EXPECT_TRUE(platform::StejneBezVelikosti("", ""));
    EXPECT_FALSE(platform::StejneBezVelikosti("Ucet", "Ucetni"));
    EXPECT_FALSE(platform::StejneBezVelikosti("Řád", "řád"));   // only ASCII letters fold
}

} // namespace
