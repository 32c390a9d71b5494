// The reading of a period when the main window opens, on real period databases: what it
// reads agrees with the records, and a file that is no period database raises its error from
// either part without leaving a thread behind.
#include "app/core/nacteni_obdobi.h"

#include "docasna_slozka.h"
#include "obdobi.h"

#include "datastore/SQLiteWrap.h"
#include "datastore/databaze.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

namespace {

struct TPripad {
    int Zaznamu;
    int VelikostStrany;
    int Strana;        // the last page
    int PrvniNaStrane; // the Id of its first record
    int NaStrane;      // records on it
};

void PrintTo(const TPripad &p, std::ostream *os)
{
    *os << p.Zaznamu << " records, pages of " << p.VelikostStrany;
}

class NacteniObdobi : public ::testing::TestWithParam<TPripad> {
protected:
    testpodpora::TDocasnaSlozka slozka;
    const std::string soubor = slozka.Soubor("BrevantaLux2025.sqlite");
};

TEST_P(NacteniObdobi, PosledniStranaPocetAStavy)
{
    const TPripad &p = GetParam();
    testpodpora::VytvorObdobi(soubor, p.Zaznamu, 150.5);
    nacteni::TNacteniObdobi nacteni(soubor, p.VelikostStrany);

    // Every third record of the generated period is an expenditure, the others are receipts.
    double prijmy = 0;
    double vydaje = 0;
    for (int i = 1; i <= p.Zaznamu; ++i)
        (i % 3 == 0 ? vydaje : prijmy) += i;
    // The totals may be asked first.
    const nacteni::TSoucty soucty = nacteni.Soucty();
    EXPECT_EQ(soucty.Prijmy, prijmy);
    EXPECT_EQ(soucty.Vydaje, vydaje);

    const nacteni::TObsahObdobi obsah = nacteni.Obsah();
    EXPECT_EQ(obsah.PocetZaznamu, p.Zaznamu);
    EXPECT_EQ(obsah.Strana, p.Strana);
    EXPECT_EQ(obsah.PocatecniStav, 150.5);
    ASSERT_EQ(obsah.Stranka.size(), std::size_t(p.NaStrane));
    for (int r = 0; r < p.NaStrane; ++r) {
        const int id = p.PrvniNaStrane + r;
        const databaze::TZazn &z = obsah.Stranka[std::size_t(r)];
        EXPECT_EQ(z.Id, id);
        EXPECT_EQ(z.CisloDokladu, "PD" + std::to_string(10000 + id));
        EXPECT_EQ(id % 3 == 0 ? z.Vydaj : z.Prijem, id);
    }
}

INSTANTIATE_TEST_SUITE_P(Obdobi, NacteniObdobi,
                         ::testing::Values(TPripad{0, 20, 0, 1, 0}, TPripad{40, 20, 2, 21, 20},
                                           TPripad{45, 20, 3, 41, 5}, TPripad{45, 7, 7, 43, 3}));

TEST(NacteniObdobiChyba, SouborKteryNeniDatabaziHlasiChybuVObouCastech)
{
    testpodpora::TDocasnaSlozka slozka;
    const std::string soubor = slozka.Soubor("BrevantaLux2025.sqlite");
    std::ofstream(soubor) << std::string(4096, 'x');

    nacteni::TNacteniObdobi nacteni(soubor, 20);
    for (const auto &cast : {+[](nacteni::TNacteniObdobi &n) { n.Obsah(); },
                             +[](nacteni::TNacteniObdobi &n) { n.Soucty(); }}) {
        try {
            cast(nacteni);
            ADD_FAILURE() << "no error raised";
        } catch (const sqlitewrap::ESQLiteException &e) {
            EXPECT_NE(std::string(e.what()).find("SQLITE_NOTADB"), std::string::npos) << e.what();
        }
    }
}

} // namespace
