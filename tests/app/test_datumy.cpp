// Every date field of the dialogs that take a date from the user (the record dialog for a new
// and for an existing record, the filter's first and last day, the cash-count sheet), in locales of different date
// order and separators, typed into with the keyboard and the mouse as a user does.
#include "hledani.h"
#include "program_slozka.h"
#include "strazce_jazyka.h"
#include "zaznam_rozhrani.h"

#include "editace_f.h"
#include "filtr_f.h"
#include "vycetka_f.h"

#include "app/core/stav.h"
#include "common/qt/prevody.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

using testpodpora::Najdi;
using testpodpora::U;

namespace {

enum class TPole { NovyZaznam, OpravaZaznamu, FiltrOd, FiltrDo, Vycetka };

// The ways a dialog is confirmed: Enter in the date, a click on the dialog's button (Uložit,
// Zobrazit, Tisk), a click on the filter's XML export.
enum class TPotvrzeni { Enter, Tlacitko, ExportXML };

struct TJazyk {
    const char *nazev;
    QLocale jazyk;
    const char *datum;   // 19 December 2024 as the date fields show it
};

const TJazyk Jazyky[] = {
    {"Cesky", QLocale(QLocale::Czech, QLocale::Czechia), "19.12.2024"},
    {"C", QLocale::c(), "19 12 2024"},
    {"Americky", QLocale(QLocale::English, QLocale::UnitedStates), "12/19/2024"},
};

class Datumy : public ::testing::TestWithParam<std::tuple<TPole, int>> {
protected:
    Datumy() : straz_(Jazyk().jazyk)
    {
        stav_.AdresarProgramu = slozka_.Adresar().toStdString() + "/";
        stav_.UcetniObdobi = testpodpora::Rok;
        slozka_.VytvorObdobi(0);
        Otevri();
    }

    static TPole Pole() { return std::get<0>(GetParam()); }
    static const TJazyk &Jazyk() { return Jazyky[std::get<1>(GetParam())]; }
    bool JeZaznam() const { return Pole() == TPole::NovyZaznam || Pole() == TPole::OpravaZaznamu; }

    // A new dialog around the field, shown and active, the field holding 15 March 2026.
    void Otevri()
    {
        editace_.reset();
        filtr_.reset();
        vycetka_.reset();
        if (Pole() == TPole::Vycetka) {
            vycetka_ = std::make_unique<Tvycetka>("CZK", 0, std::chrono::year{2026} / 3 / 15);
            okno_ = vycetka_.get();
            datum_ = Najdi<QDateEdit>(*okno_, "Da_Datum");
        } else if (JeZaznam()) {
            editace_ = std::make_unique<Teditace>(stav_, nullptr);
            databaze::TZazn z;
            z.Datum = std::chrono::year{2026} / 3 / 15;
            z.Popis = "Nájem";
            z.Vydaj = 10;
            if (Pole() == TPole::NovyZaznam) {
                editace_->setWindowTitle(U("Nový záznam"));
                editace_->NastavCisloJenProCteni();
            } else {
                editace_->setWindowTitle(U("Oprava záznamu"));
                z.CisloDokladu = "VPD_0001";
            }
            editace_->NastavZaznam(z);
            editace_->NastavPuvodniCisloDokladu(z.CisloDokladu);
            okno_ = editace_.get();
            datum_ = Najdi<QDateEdit>(*okno_, "DT_Datum");
        } else {
            filtr_ = std::make_unique<Tfiltr>(stav_, nullptr);
            okno_ = filtr_.get();
            Najdi<QCheckBox>(*okno_, "ChBox_PouzitDatumy")->setChecked(true);
            const bool od = Pole() == TPole::FiltrOd;
            Najdi<QDateEdit>(*okno_, od ? "Date_do" : "Date_od")
                ->setDate(od ? QDate(2050, 12, 31) : QDate(2000, 10, 1));
            datum_ = Najdi<QDateEdit>(*okno_, od ? "Date_od" : "Date_do");
            datum_->setDate(QDate(2026, 3, 15));
            QObject::connect(filtr_.get(), &Tfiltr::VystupZvolen, filtr_.get(),
                             [this, od](const filtr::TVolby &volby, filtr::TVystup) {
                                 prevzato_ = funkce::NaQDate(od ? volby.Od : volby.Do);
                             });
        }
        radek_ = datum_->findChild<QLineEdit *>();
        okno_->show();
        okno_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno_));
        datum_->setFocus(Qt::TabFocusReason);
    }

    std::vector<TPotvrzeni> Potvrzeni() const
    {
        if (Pole() != TPole::FiltrOd && Pole() != TPole::FiltrDo)
            return {TPotvrzeni::Enter, TPotvrzeni::Tlacitko};
        return {TPotvrzeni::Enter, TPotvrzeni::Tlacitko, TPotvrzeni::ExportXML};
    }

    // Confirms the dialog; the date it took, none when it refused.
    std::optional<QDate> Potvrd(TPotvrzeni jak)
    {
        prevzato_.reset();
        rozhrani_.Zpravy.clear();
        const char *tlacitko = JeZaznam() ? "Tl_Ulozit" : vycetka_ ? "Tl_Tisk" : "Tl_Filtr";
        if (jak == TPotvrzeni::ExportXML)
            tlacitko = "TL_UlozitXML";
        if (jak == TPotvrzeni::Enter)
            QTest::keyClick(datum_, Qt::Key_Return);
        else
            QTest::mouseClick(Najdi<QPushButton>(*okno_, tlacitko), Qt::LeftButton);
        QApplication::processEvents();
        const bool prijato = !okno_->isVisible() && okno_->result() == QDialog::Accepted;
        if (editace_ && prijato)
            prevzato_ = funkce::NaQDate(editace_->Zaznam().Datum);
        if (vycetka_ && prijato)
            prevzato_ = funkce::NaQDate(vycetka_->Datum());
        if (!prevzato_) {
            EXPECT_TRUE(okno_->isVisible());
            EXPECT_FALSE(rozhrani_.Zpravy.empty());
            if (!rozhrani_.Zpravy.empty()) {
                EXPECT_EQ(rozhrani_.Zpravy.back().Text.toStdString(), "Zadané datum neexistuje!");
            }
        }
        return prevzato_;
    }

    // Where the part ('d', 'M' or 'y') starts in the field's text.
    int ZacatekCasti(char cast) const
    {
        return int(datum_->displayFormat().indexOf(QLatin1Char(cast)));
    }

    // A click into the part, as a user clicks into the middle of it.
    void Klikni(char cast)
    {
        const int znak = ZacatekCasti(cast) + 1;
        const int y = radek_->height() / 2;
        int x = 0;
        while (x < radek_->width() && radek_->cursorPositionAt(QPoint(x, y)) < znak)
            ++x;
        QTest::mouseClick(radek_, Qt::LeftButton, {}, QPoint(x, y));
        QApplication::processEvents();
    }

    // The parts in the field's order.
    std::string Poradi() const
    {
        std::string poradi;
        for (const QChar znak : datum_->displayFormat())
            if ((znak == QLatin1Char('d') || znak == QLatin1Char('M') || znak == QLatin1Char('y'))
                && poradi.find(char(znak.unicode())) == std::string::npos)
                poradi += char(znak.unicode());
        return poradi;
    }

    // Clicks into the first part and types day, month and year in the field's order, each
    // ended by a full stop.
    void Napis(const char *den, const char *mesic, const char *rok)
    {
        const std::string poradi = Poradi();
        Klikni(poradi.front());
        std::string text;
        for (const char cast : poradi) {
            if (!text.empty())
                text += '.';
            text += cast == 'd' ? den : cast == 'M' ? mesic : rok;
        }
        QTest::keyClicks(datum_, QString::fromStdString(text));
    }

    // The text the field shows for the parts, in the locale's order and separators.
    std::string Text(const char *den, const char *mesic, const char *rok) const
    {
        return datum_->displayFormat()
            .replace(QStringLiteral("dd"), QString::fromLatin1(den))
            .replace(QStringLiteral("MM"), QString::fromLatin1(mesic))
            .replace(QStringLiteral("yyyy"), QString::fromLatin1(rok))
            .toStdString();
    }
    std::string Zobrazeno() const { return radek_->text().toStdString(); }
    bool VPoli() const { return QApplication::focusWidget() == datum_; }

    testpodpora::TStrazJazyka straz_;
    testpodpora::TProgramovaSlozka slozka_;
    testpodpora::TZaznamRozhrani rozhrani_;
    stav::TStav stav_;
    std::unique_ptr<Teditace> editace_;
    std::unique_ptr<Tfiltr> filtr_;
    std::unique_ptr<Tvycetka> vycetka_;
    QDialog *okno_ = nullptr;
    QDateEdit *datum_ = nullptr;
    QLineEdit *radek_ = nullptr;
    std::optional<QDate> prevzato_;
};

std::string Nazev(const ::testing::TestParamInfo<std::tuple<TPole, int>> &i)
{
    static const char *const pole[] = {"NovyZaznam", "OpravaZaznamu", "FiltrOd", "FiltrDo",
                                       "Vycetka"};
    return std::string(pole[int(std::get<0>(i.param))]) + "_" + Jazyky[std::get<1>(i.param)].nazev;
}

std::string Iso(const std::optional<QDate> &d)
{
    return d ? d->toString(Qt::ISODate).toStdString() : "refused";
}

// A day that does not exist is refused by every way of confirming and stays as typed: no click,
// key or change of focus puts back a part of the date the field held before. Corrected, the
// date typed is the date taken.
TEST_P(Datumy, OdmitnuteDatumZustaneJakJeNapsane)
{
    for (const TPotvrzeni jak : Potvrzeni()) {
        SCOPED_TRACE(int(jak));
        Otevri();
        Napis("29", "02", "2026");
        const std::string napsano = Text("29", "02", "2026");
        EXPECT_EQ(Zobrazeno(), napsano);
        EXPECT_EQ(Iso(Potvrd(jak)), "refused");
        EXPECT_EQ(Zobrazeno(), napsano);

        // Clicks into each part, arrows, steps up and down, Tab out and Shift+Tab back.
        for (const char cast : {'d', 'M', 'y'}) {
            Klikni(cast);
            EXPECT_EQ(Zobrazeno(), napsano) << cast;
            EXPECT_EQ(Iso(Potvrd(TPotvrzeni::Tlacitko)), "refused") << cast;
            datum_->setFocus(Qt::MouseFocusReason);
        }
        for (const Qt::Key klavesa : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                                      Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End}) {
            QTest::keyClick(datum_, klavesa);
            EXPECT_EQ(Zobrazeno(), napsano) << klavesa;
        }
        QTest::keyClick(datum_, Qt::Key_Tab);
        EXPECT_FALSE(VPoli());
        EXPECT_EQ(Zobrazeno(), napsano);
        // The cash-count sheet's date is outside the Tab order: a click brings the user back.
        if (Pole() == TPole::Vycetka) {
            Klikni('y');
        } else {
            QWidget *fokus = QApplication::focusWidget();
            ASSERT_NE(fokus, nullptr);
            QTest::keyClick(fokus, Qt::Key_Backtab);
        }
        EXPECT_TRUE(VPoli());
        EXPECT_EQ(Zobrazeno(), napsano);
        EXPECT_EQ(Iso(Potvrd(jak)), "refused");

        // The day corrected after a click into it.
        Klikni('d');
        QTest::keyClicks(datum_, "28");
        EXPECT_EQ(Zobrazeno(), Text("28", "02", "2026"));
        EXPECT_EQ(Iso(Potvrd(jak)), "2026-02-28");
    }
}

// A year of two digits reads as the year from 1941 to 2040 that ends in them; a field that
// does not take that year (the filter's dates end in 2000 and 2050) refuses it.
TEST_P(Datumy, DvoucifernyRok)
{
    const struct {
        const char *den, *mesic, *rok;
        QDate datum;
    } pripady[] = {
        {"1", "1", "25", QDate(2025, 1, 1)},   {"3", "3", "99", QDate(1999, 3, 3)},
        {"7", "8", "40", QDate(2040, 8, 7)},   {"7", "8", "41", QDate(1941, 8, 7)},
        {"31", "12", "05", QDate(2005, 12, 31)},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.rok);
        Otevri();
        Napis(p.den, p.mesic, p.rok);
        const bool bere = p.datum >= datum_->minimumDate() && p.datum <= datum_->maximumDate();
        EXPECT_EQ(Iso(Potvrd(TPotvrzeni::Enter)), Iso(bere ? std::optional(p.datum) : std::nullopt));
    }
}

// The field shows day, month and year as numbers with leading zeros, in the locale's order and
// separators, and digits typed land in the part they are typed for.
TEST_P(Datumy, CislaVPoradiJazyka)
{
    datum_->setDate(QDate(2024, 12, 19));
    EXPECT_EQ(Zobrazeno(), Jazyk().datum);
    Napis("05", "01", "2026");
    EXPECT_EQ(Zobrazeno(), Text("05", "01", "2026"));
    EXPECT_EQ(Iso(Potvrd(TPotvrzeni::Tlacitko)), "2026-01-05");
}

// Tab and Shift+Tab leave the field from any of its parts; the arrows move between the parts.
TEST_P(Datumy, TabulatorOpustiPoleZKazdeCasti)
{
    for (const Qt::Key klavesa : {Qt::Key_Tab, Qt::Key_Backtab}) {
        for (const char cast : {'d', 'M', 'y'}) {
            SCOPED_TRACE(std::string(1, cast) + (klavesa == Qt::Key_Tab ? " Tab" : " Shift+Tab"));
            Otevri();
            Klikni(cast);
            ASSERT_TRUE(VPoli());
            QTest::keyClick(datum_, klavesa);
            EXPECT_FALSE(VPoli());
        }
    }
    // The dialog opens on the day: one Tab leaves the field.
    Otevri();
    ASSERT_TRUE(VPoli());
    QTest::keyClick(datum_, Qt::Key_Tab);
    EXPECT_FALSE(VPoli());

    // The arrows walk the parts.
    Otevri();
    const std::string poradi = Poradi();
    Klikni(poradi[0]);
    const QString text = radek_->text();
    for (std::size_t i = 1; i < poradi.size(); ++i) {
        QTest::keyClick(datum_, Qt::Key_Right);
        EXPECT_EQ(radek_->selectionStart(), ZacatekCasti(poradi[i])) << i;
    }
    QTest::keyClick(datum_, Qt::Key_Left);
    EXPECT_EQ(radek_->selectionStart(), ZacatekCasti(poradi[1]));
    EXPECT_EQ(radek_->text(), text);
}

INSTANTIATE_TEST_SUITE_P(
    DatovaPole, Datumy,
    ::testing::Combine(::testing::Values(TPole::NovyZaznam, TPole::OpravaZaznamu, TPole::FiltrOd,
                                         TPole::FiltrDo, TPole::Vycetka),
                       ::testing::Range(0, int(std::size(Jazyky)))),
    Nazev);

} // namespace
