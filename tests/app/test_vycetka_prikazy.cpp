// The inventory record and the bank cash count on the real main window: the order of their
// checks, what the sheet shows, the bank account in the settings file, the variables the
// report receives, the preview or the designer, and both reports read back from PDF.
#include "hledani.h"
#include "hlavni_f.h"
#include "okno_testu.h"
#include "modalni.h"
#include "program_slozka.h"
#include "soubory.h"
#include "strazce.h"
#include "strazce_jazyka.h"
#include "zachyceni_sestav.h"
#include "zaznam_rozhrani.h"
#include "vycetka_f.h"

#include "datastore/databaze.h"
#include "report/qt/okna.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using testpodpora::Najdi;

namespace {

namespace fs = std::filesystem;

using testpodpora::U;

using testpodpora::TPredani;
using testpodpora::TZachyceniSestav;

// What the sheet showed when it opened.
struct TList {
    // Taken from the sheet before the test's callback runs, so every field shows the sheet as it
    // opened, not after the callback's edits.
    QString Titulek;
    // Text of La_CastkaPrenos, the amount carried over from the cash book; the tests expect only
    // its whole part here.
    QString Prenos;
    QString Rozdil;
    QString Mena;
    QString PopiskaCastky;
    // Caption from La_BankovniUcet. The same label reads "Bankovní účet" on the bank count and
    // "Zaúčtoval" on the inventory record.
    QString PopiskaTextu;
    // Contents of Ed_BankaUcet. The inventory record prefills it with SpravceRozpoctu from the
    // settings, and the bank count prefills it with BankaUcet.
    QString Text;
    QString Datum;
};

// Settings text with a single [Subjekt] section ending in a newline. Tests append a BankaUcet line
// to it, and because no other section follows, that key lands in [Subjekt].
const char *const Organizace = "[Subjekt]\n"
                               "Nazev=Obec Horní Dolní\n"
                               "SpravceRozpoctu=Marie O'Hara\n"
                               "Pokladnik=Jana Nováková\n";

// Each test builds its own program folder, records the dialogs and report calls, and then drives
// the real window.
class Vycetky : public ::testing::Test {
protected:
    // The period: its opening balance and records given as receipt and expenditure.
    void Priprav(const std::string &nastaveni, double pocatecniStav,
                 const std::vector<std::pair<double, double>> &zaznamy)
    {
        // The settings and the period's records must all exist before the window is built below,
        // because the window opens on this folder's current state.
        slozka.ZapisNastaveni(nastaveni);
        slozka.VytvorObdobi(0, pocatecniStav);
        int i = 0;
        for (const auto &[prijem, vydaj] : zaznamy) {
            databaze::TZazn z;
            // Every record is dated 1 February of the test year, so the records differ only in
            // their amounts.
            z.Datum = std::chrono::year{testpodpora::Rok} / 2 / 1;
            // The counter is incremented before use, so the first record gets PoD_0001, the second
            // PoD_0002, and so on.
            z.CisloDokladu = "PoD_000" + std::to_string(++i);
            z.Popis = "Hotovost";
            z.Prijem = prijem;
            z.Vydaj = vydaj;
            // A fatal failure here returns from Priprav only, before the window is created.
            ASSERT_GT(databaze::VlozZaznam(slozka.Databaze(), z), 0);
        }
        // The window is shown so that its actions and its grid respond as they would for a user.
        okno = std::make_unique<TOknoTestu>(slozka.Adresar());
        okno->show();
    }

    // Column 1 of the given row. Grid rows follow insertion order here, so row 0 is the first
    // record passed to Priprav.
    void Vyber(int radek) { Najdi<QTableWidget>(*okno, "SGrid")->setCurrentCell(radek, 1); }

    // Runs the command; akce drives the sheet once it is up. Returns what the sheet showed.
    TList Spust(const char *akce, const std::function<void(Tvycetka &)> &naListu)
    {
        TList l;
        // The handler is registered before the action is triggered because the sheet is modal. The
        // callback runs on the widget whose class name is Tvycetka.
        testpodpora::TObsluhaModalu obsluha("Tvycetka", [&](QWidget *w) {
            auto *list = static_cast<Tvycetka *>(w);
            // This snapshot precedes naListu, which is why Rozdil still equals Prenos even in
            // tests that enter counts.
            l = {list->windowTitle(),
                 Najdi<QLabel>(*list, "La_CastkaPrenos")->text(),
                 Najdi<QLabel>(*list, "La_Rozdil")->text(),
                 Najdi<QLabel>(*list, "La_Mena")->text(),
                 Najdi<QLabel>(*list, "La_PopiskaCastka")->text(),
                 Najdi<QLabel>(*list, "La_BankovniUcet")->text(),
                 Najdi<QLineEdit>(*list, "Ed_BankaUcet")->text(),
                 Najdi<QDateEdit>(*list, "Da_Datum")->text()};
            // Every callback in this file ends with Tl_Storno or Tl_Tisk, which lets the modal
            // sheet close and the trigger return.
            naListu(*list);
        });
        Najdi<QAction>(*okno, akce)->trigger();
        // This is false when a check in the command stops it before the sheet appears, for example
        // when a template is missing. In that case l stays default-constructed with empty strings.
        listOtevren = obsluha.Provedeno();
        return l;
    }

    // Spin boxes are named SE_ followed by the denomination, so {"5000", 3} sets SE_5000 to 3.
    static void Pocty(Tvycetka &list, std::initializer_list<std::pair<const char *, int>> pocty)
    {
        for (const auto &[hodnota, pocet] : pocty)
            Najdi<QSpinBox>(list, (std::string("SE_") + hodnota).c_str())->setValue(pocet);
    }
    static void Klikni(Tvycetka &list, const char *tlacitko)
    {
        QTest::mouseClick(Najdi<QPushButton>(list, tlacitko), Qt::LeftButton);
    }
    static void Napis(Tvycetka &list, const char *text)
    {
        // The field is cleared first so that the typed text replaces the prefilled value instead
        // of being appended to it.
        QLineEdit *e = Najdi<QLineEdit>(list, "Ed_BankaUcet");
        e->clear();
        // keyClicks takes ASCII only.
        for (const QChar c : U(text))
            QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // The variables after the common fourteen.
    static std::vector<std::pair<std::string, std::string>>
    VlastniPromenne(const std::vector<report::TPromenna> &p)
    {
        std::vector<std::pair<std::string, std::string>> v;
        // These anchors check the first and the fourteenth common variable. If one is added or
        // removed, the custom variables shift and this check makes that visible.
        EXPECT_GE(p.size(), 14u);
        if (p.size() >= 14) {
            EXPECT_EQ(p[0].Nazev, "Nazev");
            EXPECT_EQ(p[13].Nazev, "PocatecniStav");
        }
        // With fewer than 14 variables the loop does nothing and an empty vector is returned, so
        // the comparison fails alongside the EXPECT above.
        for (std::size_t i = 14; i < p.size(); ++i)
            v.emplace_back(p[i].Nazev, p[i].Vyraz);
        return v;
    }

    // Counts and amounts of 3 × 5000, 1 × 200 and 7 × 1, then the total.
    static std::vector<std::pair<std::string, std::string>> PromenneRadku()
    {
        // Order: all twelve counts, then all twelve amounts, then Celkem. For example 3 × 5000 =
        // 15000, 1 × 200 = 200 and 7 × 1 = 7 give the total 15207. Tests fill the spin boxes with
        // exactly these counts.
        std::vector<std::pair<std::string, std::string>> v;
        const char *hodnoty[] = {"5000", "2000", "1000", "500", "200", "100",
                                 "50",   "20",   "10",   "5",   "2",   "1"};
        const char *pocty[] = {"3", "0", "0", "0", "1", "0", "0", "0", "0", "0", "0", "7"};
        const char *castky[] = {"15000", "0", "0", "0", "200", "0",
                                "0",     "0", "0", "0", "0",   "7"};
        for (int i = 0; i < 12; ++i)
            v.emplace_back(std::string("Pocet_") + hodnoty[i], pocty[i]);
        for (int i = 0; i < 12; ++i)
            v.emplace_back(std::string("Castka_") + hodnoty[i], castky[i]);
        v.emplace_back("Celkem", "15207");
        return v;
    }

    std::string TextPdf(const report::TPripravenaSestava &pripravena)
    {
        // Renders the prepared report into vystup.pdf in the program folder and returns its text.
        // Each call uses the same file name.
        return testpodpora::TextSestavy(pripravena, slozka.Soubor("vystup.pdf"));
    }

    std::string Sablona(const char *soubor) const
    {
        // Templates sit under Ses in the program folder. Tests delete them there to reach the
        // missing-template message.
        return slozka.Soubor("Ses/" + std::string(soubor));
    }

    // The settings file's time stamp set into the past, to see whether it is written again.
    void ZastarNastaveni()
    {
        // Moves the settings file's time stamp back by a day, so that any later write changes it
        // to the current time.
        fs::last_write_time(slozka.Soubor("BrevantaLux.ini"),
                            fs::file_time_type::clock::now() - std::chrono::hours(24));
        // The stamp is read back rather than taking the value that was set, because the file
        // system may store it with coarser precision.
        casNastaveni = fs::last_write_time(slozka.Soubor("BrevantaLux.ini"));
    }
    bool NastaveniZapsano() const
    {
        return fs::last_write_time(slozka.Soubor("BrevantaLux.ini")) != casNastaveni;
    }

    testpodpora::TProgramovaSlozka slozka;
    testpodpora::TZaznamRozhrani rozhrani;
    TZachyceniSestav zachyceni;
    // While this guard exists, report previews and designers are recorded in zachyceni instead of
    // shown. It is declared after zachyceni because it refers to it.
    report::qt::TRozhraniSestavyGuard guard{zachyceni};
    // Declared after the folder and the guard, so the window is destroyed first, while the capture
    // and the folder still exist.
    std::unique_ptr<TOknoTestu> okno;
    bool listOtevren = false;
    fs::file_time_type casNastaveni;
};

// ---------------------------------------------------------------------------------------------
// Inventory record

TEST_F(Vycetky, InventuraListPredvyplneny)
{
    // The date reads in the locale's order and separators.
    const testpodpora::TStrazJazyka cesky{QLocale(QLocale::Czech, QLocale::Czechia)};
    // One receipt of 1234.99 gives a balance shown as 1234. That is truncation, since rounding
    // would give 1235.
    Priprav(Organizace, 0, {{1234.99, 0}});
    // Counts and a name are entered, then cancelled. Cancelling must print nothing and ask
    // nothing.
    const TList l = Spust("Akce_InventarizacniZapis", [&](Tvycetka &list) {
        Pocty(list, {{"5000", 3}});
        Napis(list, "Petr Dvořák");
        Klikni(list, "Tl_Storno");
    });
    ASSERT_TRUE(listOtevren);
    EXPECT_EQ(l.Titulek, U("Inventarizace penežních prostředků"));
    EXPECT_EQ(l.Prenos, U("1234"));
    EXPECT_EQ(l.Rozdil, U("1234"));
    EXPECT_EQ(l.Mena, U("CZK"));
    EXPECT_EQ(l.PopiskaCastky, U("Zůstatek pokladní knihy"));
    EXPECT_EQ(l.PopiskaTextu, U("Zaúčtoval"));
    // Prefilled from SpravceRozpoctu in Organizace. The apostrophe appears unchanged on the sheet.
    EXPECT_EQ(l.Text, U("Marie O'Hara"));
    EXPECT_EQ(l.Datum, U("15.03.2026"));
    EXPECT_TRUE(rozhrani.Zpravy.empty());
    EXPECT_TRUE(zachyceni.Nahledy.empty());
}

TEST_F(Vycetky, InventuraTiskneVariablyANahled)
{
    // The balance is 15207 − 0.50 = 15206.50, shown as 15206. The counts below add up to 15207, so
    // the difference is 15206 − 15207 = −1.
    Priprav(Organizace, 0, {{15207, 0}, {0, 0.5}});
    // Answers the single warning about the non-zero difference, so that printing goes on.
    rozhrani.Odpovedi = {QMessageBox::Yes};
    Spust("Akce_InventarizacniZapis", [&](Tvycetka &list) {
        Pocty(list, {{"5000", 3}, {"200", 1}, {"1", 7}});
        // The apostrophe is doubled inside the quoted report expression but printed single in the
        // PDF.
        Napis(list, "Petr O'Dvořák");
        Klikni(list, "Tl_Tisk");
    });
    ASSERT_TRUE(listOtevren);
    // 15207 − 0.50 leaves 15206: the difference asks once.
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Titulek, U("Pozor"));

    ASSERT_EQ(zachyceni.Nahledy.size(), 1u);
    EXPECT_TRUE(zachyceni.Navrhare.empty());
    const TPredani &p = zachyceni.Nahledy[0];
    EXPECT_EQ(p.Sablona, Sablona("Inventura.fr3"));
    auto ocekavane = PromenneRadku();
    // After the lines come these four variables in this order. The date uses the form d. M. yyyy,
    // unlike the sheet's own date field.
    ocekavane.insert(ocekavane.end(), {{"ZustatekPokladniKnihy", "15206"},
                                       {"Rozdil", "-1"},
                                       {"Zauctoval", "'Petr O''Dvořák'"},
                                       {"Datum", "'15. 3. 2026'"}});
    EXPECT_EQ(VlastniPromenne(p.Promenne), ocekavane);

    const std::string text = TextPdf(p.Pripravena);
    EXPECT_NE(text.find("INVENTARIZAČNÍ ZÁPIS"), std::string::npos) << text;
    EXPECT_NE(text.find("Obec Horní Dolní"), std::string::npos) << text;
    EXPECT_NE(text.find("15. 3. 2026"), std::string::npos) << text;
    // The PDF groups thousands with a space. Each line holds the denomination, the count and the
    // amount.
    EXPECT_NE(text.find("5 000 3 15 000"), std::string::npos) << text;
    EXPECT_NE(text.find("200 1 200"), std::string::npos) << text;
    EXPECT_NE(text.find("Celkem podle výčetky 15 207"), std::string::npos) << text;
    EXPECT_NE(text.find("Zůstatek pokladní knihy 15 206 CZK"), std::string::npos) << text;
    EXPECT_NE(text.find("Zaúčtoval: Petr O'Dvořák"), std::string::npos) << text;
    EXPECT_NE(text.find("Inventarizační komise"), std::string::npos) << text;
    // Pokladnik from the settings appears among the committee's signatures.
    EXPECT_NE(text.find("Jana Nováková"), std::string::npos) << text;
}

// A balance case: its name, opening balance, records as receipt and expenditure, and the
// carried-over text expected.
struct TZustatek {
    const char *nazev;
    double pocatecniStav;
    std::vector<std::pair<double, double>> zaznamy;
    const char *prenos;
};

// Test names show the case by its name, not as a byte dump.
void PrintTo(const TZustatek &p, std::ostream *os) { *os << p.nazev; }

class ZustatekInventury : public Vycetky, public ::testing::WithParamInterface<TZustatek> {};

// With no counts entered, both Prenos and Rozdil show the whole part of the balance, and
// cancelling produces no preview and no message.
TEST_P(ZustatekInventury, PrenasiCelouCast)
{
    Priprav(Organizace, GetParam().pocatecniStav, GetParam().zaznamy);
    const TList l = Spust("Akce_InventarizacniZapis",
                          [&](Tvycetka &list) { Klikni(list, "Tl_Storno"); });
    ASSERT_TRUE(listOtevren);
    EXPECT_EQ(l.Prenos, U(GetParam().prenos));
    EXPECT_EQ(l.Rozdil, U(GetParam().prenos));
    EXPECT_TRUE(zachyceni.Nahledy.empty());
    EXPECT_TRUE(rozhrani.Zpravy.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Vycetky, ZustatekInventury,
    ::testing::Values(TZustatek{"kladny", 0, {{1000, 0}, {234.99, 0}}, "1234"},
                      TZustatek{"zaporny", 0, {{0, 10.50}}, "-10"},
                      TZustatek{"prazdneObdobi", 500.75, {}, "500"},
                      TZustatek{"nadMezi32Bitu", 0, {{3e9, 0}}, "3000000000"},
                      TZustatek{"setinyPodCelou", 1000,
                                {{1305.72, 0}, {2737.43, 0}, {866.40, 0}, {0, 4299.55}},
                                "1610"},
                      TZustatek{"pocatecniStavNadMezi32Bitu", 3000000000, {}, "3000000000"}),
    [](const auto &i) { return std::string(i.param.nazev); });

TEST_F(Vycetky, InventuraVRezimuNavrhare)
{
    Priprav(Organizace, 0, {});
    // With RezimTisku set to 3 the test expects the designer to open instead of a preview.
    okno->Stav.RezimTisku = 3;
    Spust("Akce_InventarizacniZapis", [&](Tvycetka &list) { Klikni(list, "Tl_Tisk"); });
    ASSERT_TRUE(listOtevren);
    EXPECT_TRUE(zachyceni.Nahledy.empty());
    ASSERT_EQ(zachyceni.Navrhare.size(), 1u);
    EXPECT_EQ(zachyceni.Navrhare[0].Sablona, Sablona("Inventura.fr3"));
    // The designer still receives the full variable list, and Datum comes last.
    EXPECT_EQ(VlastniPromenne(zachyceni.Navrhare[0].Promenne).back(),
              (std::pair<std::string, std::string>{"Datum", "'15. 3. 2026'"}));
}

TEST_F(Vycetky, InventuraBezSablonyNeukazeList)
{
    Priprav(Organizace, 0, {});
    // The template is removed after the window is built. The command checks for it before it shows
    // the sheet.
    fs::remove(Sablona("Inventura.fr3"));
    Spust("Akce_InventarizacniZapis", [&](Tvycetka &list) { Klikni(list, "Tl_Tisk"); });
    EXPECT_FALSE(listOtevren);
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Text,
              U("Nebyl nalezen soubor předlohy pro tisk \"") + QString::fromStdString(
                  Sablona("Inventura.fr3")) + U("\"."));
    EXPECT_TRUE(zachyceni.Nahledy.empty());
}

// ---------------------------------------------------------------------------------------------
// Bank cash count

struct TPohybPripad {
    // The grid row selected before the command, which decides the title.
    const char *nazev;
    int radek;
    const char *titulek;
    const char *prenos;
};

// Test names show the case by its name, not as a byte dump.
void PrintTo(const TPohybPripad &p, std::ostream *os) { *os << p.nazev; }

class PohybVycetky : public Vycetky, public ::testing::WithParamInterface<TPohybPripad> {};

TEST_P(PohybVycetky, TitulekAPrenos)
{
    // The date reads in the locale's order and separators.
    const testpodpora::TStrazJazyka cesky{QLocale(QLocale::Czech, QLocale::Czechia)};
    // A receipt, an expenditure, and a record with both amounts zero. The zero record is expected
    // to get the deposit title and a carried-over amount of 0.
    Priprav(Organizace, 0, {{1500.50, 0}, {0, 800}, {0, 0}});
    Vyber(GetParam().radek);
    const TList l = Spust("Akce_Vycetka", [&](Tvycetka &list) { Klikni(list, "Tl_Storno"); });
    ASSERT_TRUE(listOtevren);
    EXPECT_EQ(l.Titulek, U(GetParam().titulek));
    EXPECT_EQ(l.Prenos, U(GetParam().prenos));
    EXPECT_EQ(l.PopiskaCastky, U("Částka (přenos z pokl. knihy):"));
    EXPECT_EQ(l.PopiskaTextu, U("Bankovní účet"));
    // There is no BankaUcet key in Organizace, so the account field opens empty.
    EXPECT_EQ(l.Text, U(""));
    EXPECT_EQ(l.Datum, U("15.03.2026"));
    EXPECT_TRUE(zachyceni.Nahledy.empty());
}

// The bank cash count takes the selected record's stored amount, also where the decimal
// separator is a point.
TEST_F(Vycetky, VycetkaZUlozeneCastkyVKazdemLocale)
{
    const platform::TFormatSettings anglicke = testpodpora::TeckoveFormaty();
    for (const platform::TFormatSettings &f : {platform::TFormatSettings::Czech(), anglicke}) {
        // Only the decimal separator differs between the two passes. The same stored amount must
        // give the same whole part in both.
        const testpodpora::TStrazFormatu format(f);
        Priprav(Organizace, 0, {{21353.45, 0}, {0, 222}});
        Vyber(0);
        TList l = Spust("Akce_Vycetka", [&](Tvycetka &list) { Klikni(list, "Tl_Storno"); });
        ASSERT_TRUE(listOtevren);
        EXPECT_EQ(l.Titulek, U("Výčetka - výběr hotovosti z banky")) << f.DecimalSeparator;
        // 21353.45 is shown as 21353 with either separator.
        EXPECT_EQ(l.Prenos, U("21353")) << f.DecimalSeparator;
        Vyber(1);
        l = Spust("Akce_Vycetka", [&](Tvycetka &list) { Klikni(list, "Tl_Storno"); });
        EXPECT_EQ(l.Titulek, U("Výčetka - vklad hotovosti do banky")) << f.DecimalSeparator;
        EXPECT_EQ(l.Prenos, U("222")) << f.DecimalSeparator;
        // The window is closed before this pass's format guard ends and before the next Priprav
        // builds a new window.
        okno.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Vycetky, PohybVycetky,
    ::testing::Values(
        TPohybPripad{"vyber", 0, "Výčetka - výběr hotovosti z banky", "1500"},
        TPohybPripad{"vklad", 1, "Výčetka - vklad hotovosti do banky", "800"},
        TPohybPripad{"obeCastkyNulove", 2, "Výčetka - vklad hotovosti do banky", "0"}),
    [](const auto &i) { return std::string(i.param.nazev); });

TEST_F(Vycetky, VycetkaTiskneAUlozZmenenyUcet)
{
    // The appended key falls into [Subjekt], after the organization entries.
    Priprav(std::string(Organizace) + "BankaUcet=111/0100\n", 0, {{15207, 0}});
    Vyber(0);
    const TList l = Spust("Akce_Vycetka", [&](Tvycetka &list) {
        Pocty(list, {{"5000", 3}, {"200", 1}, {"1", 7}});
        Napis(list, "222/0300");
        Klikni(list, "Tl_Tisk");
    });
    ASSERT_TRUE(listOtevren);
    // The snapshot holds the stored account, taken before the new one is typed.
    EXPECT_EQ(l.Text, U("111/0100"));
    // The counted 15207 matches the balance of 15207, so there is no difference to warn about.
    EXPECT_TRUE(rozhrani.Zpravy.empty());
    // Printing with a changed account saves the new account to the settings.
    EXPECT_EQ(okno->Stav.NactiBankaUcet(), "222/0300");

    ASSERT_EQ(zachyceni.Nahledy.size(), 1u);
    const TPredani &p = zachyceni.Nahledy[0];
    EXPECT_EQ(p.Sablona, Sablona("Vycetka.fr3"));
    auto ocekavane = PromenneRadku();
    // Podnadpis follows the kind of movement, here a withdrawal, because row 0 is a receipt.
    ocekavane.insert(ocekavane.end(), {{"Podnadpis", "'Výběr hotovosti z banky'"},
                                       {"Datum", "'15. 3. 2026'"},
                                       {"BankaUcet", "'222/0300'"}});
    EXPECT_EQ(VlastniPromenne(p.Promenne), ocekavane);

    const std::string text = TextPdf(p.Pripravena);
    EXPECT_NE(text.find("VÝČETKA PLATIDEL"), std::string::npos) << text;
    EXPECT_NE(text.find("Výběr hotovosti z banky"), std::string::npos) << text;
    EXPECT_NE(text.find("Bankovní účet: 222/0300"), std::string::npos) << text;
    EXPECT_NE(text.find("Datum: 15. 3. 2026"), std::string::npos) << text;
    // The newlines keep this count line of denomination 1, count 7 and amount 7 from matching
    // inside a longer number.
    EXPECT_NE(text.find("\n1 7 7\n"), std::string::npos) << text;
    EXPECT_NE(text.find("5 000 3 15 000"), std::string::npos) << text;
    EXPECT_NE(text.find("Celkem: 15 207 CZK"), std::string::npos) << text;
    EXPECT_NE(text.find("Obec Horní Dolní"), std::string::npos) << text;
}

// Both sheets export through the main window, in the currency of the settings.
TEST_F(Vycetky, ListExportujeZaPrikazOkna)
{
    // Both commands run in turn, and each pass prepares the folder and the window again.
    for (const char *akce : {"Akce_InventarizacniZapis", "Akce_Vycetka"}) {
        Priprav(Organizace, 0, {{15207, 0}});
        Vyber(0);
        const std::string soubor = slozka.Soubor(std::string(akce) + ".xml");
        // Queued so that the save dialog returns this path.
        rozhrani.Soubory = {QString::fromStdString(soubor)};
        Spust(akce, [&](Tvycetka &list) {
            Pocty(list, {{"5000", 3}, {"200", 1}, {"1", 7}});
            // The export happens while the sheet stays open. Cancelling afterwards closes it
            // without a preview.
            Klikni(list, "Tl_Export");
            Klikni(list, "Tl_Storno");
        });
        ASSERT_TRUE(listOtevren) << akce;
        const std::string xml = testpodpora::ObsahSouboru(soubor);
        EXPECT_NE(xml.find("<Mena>CZK</Mena>"), std::string::npos) << akce;
        // 3 × 5000 = 15000 appears as the amount of that denomination.
        EXPECT_NE(xml.find("<Castka>15000</Castka>"), std::string::npos) << akce;
    }
}

TEST_F(Vycetky, NezmenenyUcetNeboStornoNezapiseNastaveni)
{
    Priprav(std::string(Organizace) + "BankaUcet=111/0100\n", 0, {{800, 0}});
    // The contents are kept to compare byte for byte after both runs.
    const std::string nastaveni = slozka.CtiSoubor("BrevantaLux.ini");
    ZastarNastaveni();
    Vyber(0);

    // Edited, then cancelled.
    Spust("Akce_Vycetka", [&](Tvycetka &list) {
        // Typing a new account and then cancelling must leave the settings untouched.
        Napis(list, "999/0800");
        Klikni(list, "Tl_Storno");
    });
    ASSERT_TRUE(listOtevren);
    EXPECT_FALSE(NastaveniZapsano());
    EXPECT_TRUE(zachyceni.Nahledy.empty());

    // Confirmed with the account unchanged.
    Spust("Akce_Vycetka", [&](Tvycetka &list) {
        // 500 + 200 + 100 = 800 matches the balance, so no question is asked and no answer needs
        // to be queued.
        Pocty(list, {{"500", 1}, {"200", 1}, {"100", 1}});
        Klikni(list, "Tl_Tisk");
    });
    ASSERT_TRUE(listOtevren);
    EXPECT_FALSE(NastaveniZapsano());
    // An unchanged account is not rewritten: both the time stamp and the contents stay as they
    // were.
    EXPECT_EQ(slozka.CtiSoubor("BrevantaLux.ini"), nastaveni);
    ASSERT_EQ(zachyceni.Nahledy.size(), 1u);
    EXPECT_EQ(VlastniPromenne(zachyceni.Nahledy[0].Promenne).back(),
              (std::pair<std::string, std::string>{"BankaUcet", "'111/0100'"}));
}

// A stored text longer than the 21 characters that can be typed.
struct TDlouhyText {
    const char *nazev;
    const char *akce;
    const char *nastaveni;   // the key with the long text
    const char *promenna;    // the report variable that receives it
    const char *text;
};

// Test names show the case by its name, not as a byte dump.
void PrintTo(const TDlouhyText &p, std::ostream *os) { *os << p.nazev; }

class DlouhyText : public Vycetky, public ::testing::WithParamInterface<TDlouhyText> {};

TEST_P(DlouhyText, ZobraziSeAVytiskneCelyANezapiseSe)
{
    const TDlouhyText &d = GetParam();
    // Organizace is not used here. Only Nazev and the key under test are set, so in the
    // spravceRozpoctu case the long name replaces the shorter default.
    Priprav(std::string("[Subjekt]\nNazev=Obec Horní Dolní\n") + d.nastaveni + "=" + d.text + "\n",
            0, {{800, 0}});
    const std::string nastaveni = slozka.CtiSoubor("BrevantaLux.ini");
    ZastarNastaveni();
    Vyber(0);
    // No counts are entered against the balance of 800, so the difference warning appears and is
    // answered Yes.
    rozhrani.Odpovedi = {QMessageBox::Yes};
    const TList l = Spust(d.akce, [&](Tvycetka &list) { Klikni(list, "Tl_Tisk"); });
    ASSERT_TRUE(listOtevren);
    // The stored text is shown in full, even though it is longer than the text that can be typed.
    EXPECT_EQ(l.Text, U(d.text));
    // Printing an unchanged long text does not write the settings.
    EXPECT_FALSE(NastaveniZapsano());
    EXPECT_EQ(slozka.CtiSoubor("BrevantaLux.ini"), nastaveni);
    ASSERT_EQ(zachyceni.Nahledy.size(), 1u);
    const auto promenne = VlastniPromenne(zachyceni.Nahledy[0].Promenne);
    const auto p = std::find_if(promenne.begin(), promenne.end(),
                                [&](const auto &v) { return v.first == d.promenna; });
    ASSERT_NE(p, promenne.end());
    // The report receives the text in single quotes.
    EXPECT_EQ(p->second, "'" + std::string(d.text) + "'");
    EXPECT_NE(TextPdf(zachyceni.Nahledy[0].Pripravena).find(d.text), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Vycetky, DlouhyText,
    ::testing::Values(TDlouhyText{"bankovniUcet", "Akce_Vycetka", "BankaUcet", "BankaUcet",
                                  "CZ65 0800 0000 1920 0014 5399"},
                      TDlouhyText{"spravceRozpoctu", "Akce_InventarizacniZapis",
                                  "SpravceRozpoctu", "Zauctoval",
                                  "Ing. Jana Nováková-Dvořáková"}),
    [](const auto &i) { return std::string(i.param.nazev); });

TEST_F(Vycetky, DlouhyUcetLzeZkratitAleNeprodlouzit)
{
    // The stored account is 29 characters long, well above the 21 that can be typed.
    Priprav(std::string(Organizace) + "BankaUcet=CZ65 0800 0000 1920 0014 5399\n", 0, {{800, 0}});
    Vyber(0);
    rozhrani.Odpovedi = {QMessageBox::Yes};
    Spust("Akce_Vycetka", [&](Tvycetka &list) {
        QLineEdit *e = Najdi<QLineEdit>(list, "Ed_BankaUcet");
        e->setFocus();
        // Moves the cursor to the end without selecting, so Backspace removes only the final 9.
        e->end(false);
        QTest::keyClick(e, Qt::Key_Backspace);
        // The field still holds 28 characters, so both typed digits are refused and the saved
        // account is just one character shorter.
        QTest::keyClicks(e, "99");
        Klikni(list, "Tl_Tisk");
    });
    ASSERT_TRUE(listOtevren);
    EXPECT_EQ(okno->Stav.NactiBankaUcet(), "CZ65 0800 0000 1920 0014 539");
}

TEST_F(Vycetky, VycetkaVPrazdnemObdobiOznamiChybejiciZaznam)
{
    // The period is empty, so no grid row can be selected.
    Priprav(Organizace, 0, {});
    // The missing record is named before the missing template.
    fs::remove(Sablona("Vycetka.fr3"));
    // Both conditions fail at once. Only the message about the record appears, which shows that
    // this check comes before the template check.
    Spust("Akce_Vycetka", [&](Tvycetka &list) { Klikni(list, "Tl_Tisk"); });
    EXPECT_FALSE(listOtevren);
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Text,
              U("Není dostupná identifikace záznamu. Záznam nelze opravit."));
    // This message uses the information icon.
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Information);
    EXPECT_TRUE(zachyceni.Nahledy.empty());
}

TEST_F(Vycetky, VycetkaBezSablonyNeukazeList)
{
    Priprav(Organizace, 0, {{100, 0}});
    Vyber(0);
    // The template is removed after the row is selected, so the only failing check is the missing
    // template.
    fs::remove(Sablona("Vycetka.fr3"));
    Spust("Akce_Vycetka", [&](Tvycetka &list) { Klikni(list, "Tl_Tisk"); });
    EXPECT_FALSE(listOtevren);
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Text,
              U("Nebyl nalezen soubor předlohy pro tisk \"") + QString::fromStdString(
                  Sablona("Vycetka.fr3")) + U("\"."));
}

} // namespace
