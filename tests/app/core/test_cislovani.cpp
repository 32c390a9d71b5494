// Document numbers of new records in each numbering mode, on real period databases.
#include "app/core/cislovani.h"

#include "docasna_slozka.h"

#include "datastore/databaze.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// A record to insert. Its amounts decide whether it is a receipt or an expenditure (see
// DruhZaznamu).
struct TDoklad {
    std::string cislo;
    double prijem;
    double vydaj;
};

class Cislovani : public ::testing::Test {
protected:
    // The directory and the period are set before SouborDatabaze() is first called. Each test
    // therefore gets its own fresh, empty database for the period.
    Cislovani()
    {
        stav.AdresarProgramu = slozka.Cesta().string() + "/";
        stav.UcetniObdobi = 2026;
        EXPECT_TRUE(databaze::VytvorDatabazi(stav.SouborDatabaze()));
    }
    void Vloz(const std::vector<TDoklad> &doklady)
    {
        for (const auto &d : doklady) {
            databaze::TZazn z;
            z.Datum = std::chrono::year{2026} / 1 / 5;
            z.CisloDokladu = d.cislo;
            z.Popis = "Doklad";
            z.Prijem = d.prijem;
            z.Vydaj = d.vydaj;
            // ASSERT in a void helper returns only from Vloz; the calling test goes on running.
            ASSERT_GT(databaze::VlozZaznam(stav.SouborDatabaze(), z), 0);
        }
    }
    // Asks which number a record with just this number and these amounts would be saved under.
    // std::nullopt means its series has no number left.
    std::optional<std::string> KUlozeni(const std::string &cislo, double prijem, double vydaj)
    {
        databaze::TZazn z;
        z.CisloDokladu = cislo;
        z.Prijem = prijem;
        z.Vydaj = vydaj;
        return cislovani::CisloKUlozeni(stav, z);
    }
    // The tests show that mode 0 proposes "PoD_" numbers and mode 1 proposes a "@" placeholder,
    // which CisloKUlozeni turns into PPD_ or VPD_ by the amounts. Mode 2 proposes "" and keeps a
    // typed number. With kazdaRada, receipts and expenditures have separate series, and the
    // placeholder is "@0000".
    void Rezim(int rezim, bool kazdaRada)
    {
        stav.RezimVkladaniCislaDokladu = rezim;
        stav.CislovaniProKazdouRadu = kazdaRada;
    }

    testpodpora::TDocasnaSlozka slozka;
    stav::TStav stav;
};

TEST_F(Cislovani, PrazdneObdobi)
{
    Rezim(0, false);
    EXPECT_EQ(cislovani::CisloNovehoZaznamu(stav), "PoD_0001");
    Rezim(1, false);
    EXPECT_EQ(cislovani::CisloNovehoZaznamu(stav), "@0001");
    EXPECT_EQ(KUlozeni("@0001", 10, 0), "PPD_0001");
    EXPECT_EQ(KUlozeni("@0001", 0, 10), "VPD_0001");
    Rezim(1, true);
    EXPECT_EQ(cislovani::CisloNovehoZaznamu(stav), "@0000");
    EXPECT_EQ(KUlozeni("@0000", 10, 0), "PPD_0001");
    EXPECT_EQ(KUlozeni("@0000", 0, 10), "VPD_0001");
    Rezim(2, false);
    EXPECT_EQ(cislovani::CisloNovehoZaznamu(stav), "");
    EXPECT_EQ(KUlozeni("Ručně-1", 0, 10), "Ručně-1");
}

TEST_F(Cislovani, JednaRadaPokracujeNejvyssimCislem)
{
    // "PoD_0041" is the highest four-digit ending, so the shared series goes on with 0042 whatever
    // the prefix. A placeholder "@0042" becomes "VPD_0042" even though no VPD number exists yet.
    Vloz({{"PoD_0041", 100, 0}, {"X-0040", 0, 50}});
    Rezim(0, false);
    EXPECT_EQ(cislovani::CisloNovehoZaznamu(stav), "PoD_0042");
    Rezim(1, false);
    EXPECT_EQ(cislovani::CisloNovehoZaznamu(stav), "@0042");
    EXPECT_EQ(KUlozeni("@0042", 0, 5), "VPD_0042");
}

TEST_F(Cislovani, OddeleneRady)
{
    // With separate series, each kind continues from its own highest number: receipts from 0012
    // (0003 is lower) to 0013, and expenditures from 0030 to 0031.
    Vloz({{"PPD_0012", 100, 0}, {"VPD_0030", 0, 50}, {"PPD_0003", 7, 0}});
    Rezim(1, true);
    EXPECT_EQ(KUlozeni("@0000", 10, 0), "PPD_0013");
    EXPECT_EQ(KUlozeni("@0000", 0, 10), "VPD_0031");
    // Both amounts positive: an expenditure.
    EXPECT_EQ(KUlozeni("@0000", 10, 10), "VPD_0031");
    // A number that already carries the kind's prefix stays.
    EXPECT_EQ(KUlozeni("PPD_0500", 10, 0), "PPD_0500");
}

TEST_F(Cislovani, PrvniPrijemPriExistujicichVydajich)
{
    Vloz({{"VPD_0007", 0, 50}});
    Rezim(1, true);
    // The receipt series is empty, so it starts at 0001 even though expenditures exist.
    EXPECT_EQ(KUlozeni("@0000", 10, 0), "PPD_0001");
}

TEST_F(Cislovani, KonecBezCislaNaZacatku)
{
    // A typed number that does not end in four digits takes no part in the series.
    Vloz({{"PoD_0005", 1, 0}, {"RUCNI-ABCD", 1, 0}});
    Rezim(0, false);
    EXPECT_EQ(cislovani::CisloNovehoZaznamu(stav), "PoD_0006");
}

// The automatic number never proposes a number that is taken: typed numbers that do not end
// in four digits are left out, and a taken number is stepped past.
TEST_F(Cislovani, NikdyNenavrhneObsazeneCislo)
{
    Vloz({{"PoD_0001", 10, 0}, {"UP-TEST-01", 10, 0}, {"DOKLADXABC", 0, 10}});
    Rezim(0, false);
    EXPECT_EQ(cislovani::CisloNovehoZaznamu(stav), "PoD_0002");
    Rezim(1, false);
    EXPECT_EQ(cislovani::CisloNovehoZaznamu(stav), "@0002");
    EXPECT_EQ(KUlozeni("@0002", 10, 0), "PPD_0002");

    // A receipt that became an expenditure keeps its number PPD_0005.
    Vloz({{"PPD_0004", 10, 0}, {"PPD_0005", 0, 10}, {"PPD_0006", 0, 10}});
    Rezim(1, true);
    EXPECT_EQ(KUlozeni("@0000", 10, 0), "PPD_0007");
    Rezim(1, false);
    EXPECT_EQ(KUlozeni("@0005", 10, 0), "PPD_0007");
}

TEST_F(Cislovani, ObsazenaCislaAzKDevetTisicumDevetSetDevadesatiDevitiVycerpajiRadu)
{
    // The next receipt would be 9999, but an expenditure already holds PPD_9999. No fifth digit
    // follows, so the series is exhausted.
    Vloz({{"PPD_9998", 10, 0}, {"PPD_9999", 0, 10}});
    Rezim(1, true);
    EXPECT_EQ(KUlozeni("@0000", 10, 0), std::nullopt);
}

TEST_F(Cislovani, VycerpanaRada)
{
    // In the shared series, 9999 leaves no number, so modes 0 and 1 give std::nullopt. With
    // separate series, only receipts are exhausted until VPD_9999 fills the expenditures too. Mode
    // 2 never needs a number.
    Vloz({{"PPD_9999", 10, 0}, {"VPD_0004", 0, 10}});
    Rezim(0, false);
    EXPECT_EQ(cislovani::CisloNovehoZaznamu(stav), std::nullopt);
    Rezim(1, false);
    EXPECT_EQ(cislovani::CisloNovehoZaznamu(stav), std::nullopt);
    Rezim(1, true);
    // Expenditures still have numbers; receipts have none left.
    EXPECT_EQ(cislovani::CisloNovehoZaznamu(stav), "@0000");
    EXPECT_EQ(KUlozeni("@0000", 10, 0), std::nullopt);
    EXPECT_EQ(KUlozeni("@0000", 0, 10), "VPD_0005");
    Vloz({{"VPD_9999", 0, 10}});
    EXPECT_EQ(cislovani::CisloNovehoZaznamu(stav), std::nullopt);
    Rezim(2, false);
    EXPECT_EQ(cislovani::CisloNovehoZaznamu(stav), "");
}

TEST_F(Cislovani, DruhZaznamu)
{
    // Only a positive receipt with a zero expenditure counts as a receipt: both amounts positive,
    // or both zero, count as an expenditure.
    EXPECT_TRUE(cislovani::JePrijem(5, 0));
    EXPECT_FALSE(cislovani::JePrijem(0, 5));
    EXPECT_FALSE(cislovani::JePrijem(5, 5));
    EXPECT_FALSE(cislovani::JePrijem(0, 0));
}

TEST_F(Cislovani, ObsazeneCislo)
{
    Vloz({{"ABC-123", 1, 0}});
    // Matching is exact and case-sensitive, with no prefix match.
    EXPECT_TRUE(cislovani::CisloDokladuObsazene(stav, "ABC-123"));
    EXPECT_FALSE(cislovani::CisloDokladuObsazene(stav, "abc-123"));
    EXPECT_FALSE(cislovani::CisloDokladuObsazene(stav, "ABC-12"));
}

} // namespace
