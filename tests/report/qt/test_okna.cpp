// The engine's screens: the hook that receives the prepared report, the preview window with
// its pages, zoom, PDF export and printing, the designer, and their Czech and Slovak texts.
#include "report/qt/okna.h"
#include "report/sablona.h"

#include "docasna_slozka.h"
#include "modalni.h"
#include "prikaz.h"
#include "soubory.h"
#include "obdobi_testu.h"
#include "plny_disk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;
using testpodpora::VystupPrikazu;
using namespace report::qt;

// Runs `krok` on the engine's window of the object name ("Nahled", "Navrhar") once it is
// shown; other windows, the progress window that shows while the window is being prepared or
// drawn, are let pass. A safety timer closes a window left open, so a broken test cannot hang.
class TOvladani {
public:
    TOvladani(const char *okno, std::function<void(QDialog &)> krok)
        : obsluha_(okno, [krok](QWidget *w) { krok(static_cast<QDialog &>(*w)); })
    {
    }
    bool Provedeno() const { return obsluha_.Provedeno(); }

private:
    testpodpora::TObsluhaModalu obsluha_;
};

template <typename T>
T &Prvek(QWidget &okno, const char *nazev)
{
    T *w = okno.findChild<T *>(nazev);
    if (!w)
        throw std::runtime_error(std::string("chybí ") + nazev);
    return *w;
}

// Answers the message boxes as they come up, in order, and keeps their texts; boxes that come
// after the answers ran out are left to the safety timer of the window they stand over.
class TOdpovedi {
public:
    explicit TOdpovedi(std::deque<QMessageBox::StandardButton> odpovedi)
        : odpovedi_(std::move(odpovedi))
    {
        QObject::connect(&casovac_, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || odpovedi_.empty())
                return;
            Texty << box->text();
            const auto odpoved = odpovedi_.front();
            odpovedi_.pop_front();
            if (QAbstractButton *tlacitko = box->button(odpoved)) {
                tlacitko->click();
            } else {
                ADD_FAILURE() << "the box has no button " << odpoved << ": "
                              << box->text().toStdString();
                box->reject();
            }
        });
        casovac_.start(10);
    }

    QStringList Texty;

private:
    std::deque<QMessageBox::StandardButton> odpovedi_;
    QTimer casovac_;
};

// Records what the engine would show and answers its dialogs.
class TZaznam : public TRozhraniSestavy {
public:
    void Nahled(const report::TPripravenaSestava &p, const report::TSestava &s, const TExportPdf &e,
                const TLokalizace &l, QWidget *rodic) override
    {
        if (skutecnyNahled) {
            TRozhraniSestavy::Nahled(p, s, e, l, rodic);
            return;
        }
        strany = p.Strany.size();
        promenne = s.Promenne();
        ++nahledu;
    }
    void Navrhar(report::TSestava &s, const TLokalizace &l, QWidget *rodic) override
    {
        if (skutecnyNavrhar) {
            TRozhraniSestavy::Navrhar(s, l, rodic);
            return;
        }
        ++navrharu;
        promenne = s.Promenne();
    }
    QString UlozitSoubor(const TDialogUlozeni &d, QWidget *rodic) override
    {
        dialogUlozeni = d;
        if (skutecnyDialogUlozeni)
            return TRozhraniSestavy::UlozitSoubor(d, rodic);
        return vybranySoubor;
    }
    bool DialogTisku(QPrinter &tiskarna, QWidget *) override
    {
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(tiskovySoubor);
        return true;
    }

    bool skutecnyNahled = false;
    bool skutecnyNavrhar = false;
    bool skutecnyDialogUlozeni = false;
    std::size_t strany = 0;
    int nahledu = 0;
    int navrharu = 0;
    std::vector<report::TPromenna> promenne;
    TDialogUlozeni dialogUlozeni;
    QString vybranySoubor;
    QString tiskovySoubor;
};

class Okna : public testing::Test {
protected:
    void SetUp() override
    {
        testreport::VytvorObdobi(slozka.Soubor("BrevantaLux2025.sqlite"));
        sestava.NastavSouborDatabaze(slozka.Soubor("BrevantaLux2025.sqlite"));
        sestava.NastavSouborNastaveni(slozka.Soubor("FastReport.ini"));
        fs::copy_file(std::string(SABLONY_TESTU) + "/kniha.xml", Sablona());
        ASSERT_TRUE(sestava.NactiZeSouboru(Sablona()));
        sestava.NastavPromennou("Nazev", "'Obec Horní Dolní'");
        sestava.NastavPromennou("UcetniObdobi", "'2025'");
        sestava.NastavPromennou("JednotkaMeny", "'CZK'");
        sestava.NastavPromennou("PocatecniStav", "1234.5");
        exportPdf.Titulek = "BrevantaLux";
        exportPdf.Producent = "www.brevantalux.invalid";
    }

    std::string Sablona() const { return slozka.Soubor("PokladniKniha1.fr3"); }

    testpodpora::TDocasnaSlozka slozka;
    report::TSestava sestava;
    TExportPdf exportPdf;
    TLokalizace lokalizace;
    TZaznam zaznam;
    TRozhraniSestavyGuard guard{zaznam};
};

TEST_F(Okna, HakDostanePripravenouSestavuSPromennymi)
{
    ZobrazSestavu(sestava, exportPdf, lokalizace);
    EXPECT_EQ(zaznam.nahledu, 1);
    EXPECT_EQ(zaznam.strany, 3u);
    ASSERT_EQ(zaznam.promenne.size(), 4u);
    EXPECT_EQ(zaznam.promenne[0].Nazev, "Nazev");
    EXPECT_EQ(zaznam.promenne[3].Vyraz, "1234.5");

    OtevriNavrhar(sestava, lokalizace);
    EXPECT_EQ(zaznam.navrharu, 1);

    // A failing report raises and shows nothing.
    sestava.NastavPromennou("UcetniObdobi", "'2024'");
    sestava.NastavSouborDatabaze(slozka.Soubor("BrevantaLux2024.sqlite"));
    EXPECT_THROW(ZobrazSestavu(sestava, exportPdf, lokalizace), report::EChybaSestavy);
    EXPECT_EQ(zaznam.nahledu, 1);
}

TEST_F(Okna, NahledListujeZvetsujeExportujeATiskne)
{
    zaznam.skutecnyNahled = true;
    zaznam.vybranySoubor = QString::fromStdString(slozka.Soubor("vystup.pdf"));
    zaznam.tiskovySoubor = QString::fromStdString(slozka.Soubor("tisk.pdf"));
    std::string stranka;
    TOvladani nahled("Nahled", [&](QDialog &okno) {
        EXPECT_EQ(Prvek<QLabel>(okno, "La_PocetStran").text(), "z 3");
        EXPECT_FALSE(Prvek<QPushButton>(okno, "Tl_Predchozi").isEnabled());
        const int sirka100 = Prvek<QLabel>(okno, "La_Obraz").pixmap().width();
        Prvek<QPushButton>(okno, "Tl_Posledni").click();
        EXPECT_EQ(Prvek<QSpinBox>(okno, "SE_Strana").value(), 3);
        EXPECT_FALSE(Prvek<QPushButton>(okno, "Tl_Dalsi").isEnabled());
        Prvek<QComboBox>(okno, "CBox_Zvetseni").setCurrentText("200 %");
        EXPECT_NEAR(Prvek<QLabel>(okno, "La_Obraz").pixmap().width(), 2 * sirka100, 2);
        Prvek<QPushButton>(okno, "Tl_ExportPdf").click();
        Prvek<QPushButton>(okno, "Tl_Tisk").click();
        Prvek<QPushButton>(okno, "Tl_Zavrit").click();
    });
    ZobrazSestavu(sestava, exportPdf, lokalizace);
    EXPECT_TRUE(nahled.Provedeno());

    EXPECT_EQ(zaznam.dialogUlozeni.Soubor, "nový soubor.pdf");
    EXPECT_EQ(zaznam.dialogUlozeni.Pripona, "pdf");
    EXPECT_TRUE(zaznam.dialogUlozeni.DotazNaPrepsani);
    const std::string info = VystupPrikazu("pdfinfo '" + slozka.Soubor("vystup.pdf") + "'");
    EXPECT_NE(info.find("Title:           BrevantaLux\n"), std::string::npos);
    EXPECT_NE(info.find("Producer:        www.brevantalux.invalid\n"), std::string::npos);
    EXPECT_NE(info.find("Pages:           3\n"), std::string::npos);
    EXPECT_NE(VystupPrikazu("pdftotext '" + slozka.Soubor("tisk.pdf") + "' -").find("Strana 3 z 3"),
              std::string::npos);

    // The zoom and the export folder are remembered in FastReport.ini.
    const std::string ini = testpodpora::ObsahSouboru(slozka.Soubor("FastReport.ini"));
    EXPECT_NE(ini.find("Zvetseni=200 %"), std::string::npos);
    EXPECT_NE(ini.find("Slozka=" + slozka.Cesta().string()), std::string::npos);
    TOvladani nahledZnovu("Nahled", [&](QDialog &okno) {
        EXPECT_EQ(Prvek<QComboBox>(okno, "CBox_Zvetseni").currentText(), "200 %");
        Prvek<QPushButton>(okno, "Tl_ExportPdf").click();
        okno.reject();
    });
    ZobrazSestavu(sestava, exportPdf, lokalizace);
    EXPECT_TRUE(nahledZnovu.Provedeno());
    EXPECT_EQ(zaznam.dialogUlozeni.Soubor,
              QString::fromStdString(slozka.Cesta().string() + "/nový soubor.pdf"));
}

// "kniha" typed in the save dialog is written as "kniha.pdf", so the dialog asks about replacing
// "kniha.pdf": "Ne" keeps the dialog open and the file as it was, "Ano" replaces it.
TEST_F(Okna, ExportPdfSePtaNaSouborSPriponou)
{
    zaznam.skutecnyNahled = true;
    zaznam.skutecnyDialogUlozeni = true;
    const std::string kniha = slozka.Soubor("kniha.pdf");
    std::ofstream(kniha, std::ios::binary) << "předchozí kniha";
    TOdpovedi odpovedi({QMessageBox::No, QMessageBox::Yes});
    // Exports, typing the name in the save dialog's folder and saving; a dialog still open is
    // cancelled.
    const auto exportujJakoKniha = [&](QDialog &okno) {
        testpodpora::TObsluhaModalu ulozeni("QFileDialog", [&](QWidget *w) {
            auto &dialog = static_cast<QFileDialog &>(*w);
            EXPECT_EQ(Prvek<QLineEdit>(dialog, "fileNameEdit").text(), "nový soubor.pdf");
            dialog.setDirectory(QString::fromStdString(slozka.Cesta().string()));
            Prvek<QLineEdit>(dialog, "fileNameEdit").setText("kniha");
            static_cast<QDialog &>(dialog).accept();   // what "Uložit" does
            if (dialog.isVisible())
                dialog.reject();
        });
        Prvek<QPushButton>(okno, "Tl_ExportPdf").click();
        EXPECT_TRUE(ulozeni.Provedeno());
    };
    TOvladani nahled("Nahled", [&](QDialog &okno) {
        exportujJakoKniha(okno);
        EXPECT_EQ(testpodpora::ObsahSouboru(kniha), "předchozí kniha");
        exportujJakoKniha(okno);
        okno.accept();
    });
    ZobrazSestavu(sestava, exportPdf, lokalizace);
    EXPECT_TRUE(nahled.Provedeno());

    ASSERT_EQ(odpovedi.Texty.size(), 2);
    for (const QString &otazka : odpovedi.Texty)
        EXPECT_TRUE(otazka.startsWith("kniha.pdf ")) << otazka.toStdString();
    EXPECT_EQ(testpodpora::ObsahSouboru(kniha).rfind("%PDF", 0), 0u);
    EXPECT_FALSE(fs::exists(slozka.Soubor("kniha")));
}

// Enter in the page field goes to the typed page; the preview stays open.
TEST_F(Okna, EnterVPoliStranyPrejdeNaStranu)
{
    zaznam.skutecnyNahled = true;
    bool otevreny = false;
    TOvladani nahled("Nahled", [&](QDialog &okno) {
        okno.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
        auto &strana = Prvek<QSpinBox>(okno, "SE_Strana");
        const QImage prvni = Prvek<QLabel>(okno, "La_Obraz").pixmap().toImage();
        for (const Qt::Key klavesa : {Qt::Key_3, Qt::Key_Return}) {
            // Drawing the page may have shown the progress window and taken the focus.
            okno.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
            if (klavesa == Qt::Key_3) {
                strana.setFocus();
                strana.selectAll();
            }
            QTest::keyClick(okno.windowHandle(), klavesa);
        }
        otevreny = okno.isVisible();
        EXPECT_EQ(strana.value(), 3);
        EXPECT_FALSE(Prvek<QPushButton>(okno, "Tl_Dalsi").isEnabled());
        EXPECT_NE(Prvek<QLabel>(okno, "La_Obraz").pixmap().toImage(), prvni);
        okno.reject();
    });
    ZobrazSestavu(sestava, exportPdf, lokalizace);
    EXPECT_TRUE(nahled.Provedeno());
    EXPECT_TRUE(otevreny);
}

// Where a widget lies in its window.
QRect Poloha(const QWidget &w, const QWidget &okno)
{
    return QRect(w.mapTo(&okno, QPoint(0, 0)), w.size());
}

// The designer gives the window's height to the source and the preview, and the preview shows
// the page's whole width, at every size of the window.
TEST_F(Okna, NavrharDaVyskuZdrojiANahleduACelouSirkuStrany)
{
    zaznam.skutecnyNavrhar = true;
    for (const char *sablona : {"kniha.xml", "doklad.xml"}) {
        SCOPED_TRACE(sablona);
        ASSERT_TRUE(sestava.NactiZeSouboru(std::string(SABLONY_TESTU) + "/" + sablona));
        for (const char *promenna : {"Nadpis", "CisloDokladu", "Datum", "Castka", "CastkaSlovy",
                                     "Pohyb", "Platce_prijemce", "Pzn_kod", "Pzn_kod_pouzit",
                                     "Ulice", "PSC", "Mesto"})
            sestava.NastavPromennou(promenna, "''");
        TOvladani navrhar("Navrhar", [&](QDialog &okno) {
            for (const QSize velikost : {QSize(1100, 750), QSize(1500, 1000), QSize(800, 560)}) {
                SCOPED_TRACE(velikost.width());
                okno.resize(velikost);
                ASSERT_TRUE(QTest::qWaitFor([&] { return okno.size() == velikost; }));
                QApplication::sendPostedEvents();
                const auto &zdroj = Prvek<QPlainTextEdit>(okno, "Ed_Zdroj");
                const auto &promenne = Prvek<QTableWidget>(okno, "Tab_Promenne");
                const auto &chyba = Prvek<QLabel>(okno, "La_Chyba");
                const auto &oblast = Prvek<QScrollArea>(okno, "Oblast");
                ASSERT_TRUE(chyba.text().startsWith("Šablona je v pořádku"))
                    << chyba.text().toStdString();

                // The message takes the lines of its text; the source and the preview reach
                // down to it, and the source is the larger part of its side.
                EXPECT_LE(chyba.height(), chyba.heightForWidth(chyba.width()));
                const int doMeze = Poloha(chyba, okno).top() - 12;
                EXPECT_GE(Poloha(promenne, okno).bottom(), doMeze);
                EXPECT_GE(Poloha(oblast, okno).bottom(), doMeze);
                EXPECT_GE(zdroj.height(), 2 * promenne.height());

                // The page's whole width, no less than the area less a scroll bar, and the
                // area large enough to read: no less than 40 % of the window's width.
                const int sirka = Prvek<QLabel>(okno, "La_Obraz").pixmap().width();
                EXPECT_GE(sirka, okno.width() * 2 / 5);
                EXPECT_LE(sirka, oblast.viewport()->width());
                EXPECT_GE(sirka, oblast.width() - 2 * oblast.frameWidth()
                                     - oblast.verticalScrollBar()->sizeHint().width() - 2);
                EXPECT_FALSE(oblast.horizontalScrollBar()->isVisible());
            }
            okno.reject();
        });
        OtevriNavrhar(sestava, lokalizace);
        EXPECT_TRUE(navrhar.Provedeno());
    }
}

TEST_F(Okna, NavrharUkazeChybuAUlozi)
{
    zaznam.skutecnyNavrhar = true;
    const std::string puvodni = testpodpora::ObsahSouboru(Sablona());
    TOvladani navrhar("Navrhar", [&](QDialog &okno) {
        auto &zdroj = Prvek<QPlainTextEdit>(okno, "Ed_Zdroj");
        auto &chyba = Prvek<QLabel>(okno, "La_Chyba");
        EXPECT_EQ(zdroj.toPlainText().toStdString(), puvodni);
        EXPECT_EQ(chyba.text(), "Šablona je v pořádku, stran: 3.");
        auto &promenne = Prvek<QTableWidget>(okno, "Tab_Promenne");
        ASSERT_EQ(promenne.rowCount(), 4);
        EXPECT_EQ(promenne.item(3, 0)->text(), "PocatecniStav");
        EXPECT_EQ(promenne.item(0, 1)->text(), "'Obec Horní Dolní'");

        QString text = zdroj.toPlainText();
        zdroj.setPlainText(QString(text).replace("[UcetniObdobi]", "[UcetniObdobi + ]"));
        Prvek<QPushButton>(okno, "Tl_Obnovit").click();
        EXPECT_TRUE(chyba.text().contains(
            "text č. 1 v pásu titul (řádek 11), výraz \"Pokladní kniha [UcetniObdobi + ] – "
            "[Nazev]\": neočekávaný konec výrazu."))
            << chyba.text().toStdString();

        zdroj.setPlainText(QString(text).replace("Pokladní kniha [UcetniObdobi]", "Kniha [UcetniObdobi]"));
        Prvek<QPushButton>(okno, "Tl_Ulozit").click();
        EXPECT_EQ(chyba.text(), "Šablona je uložena.");
        Prvek<QPushButton>(okno, "Tl_Zavrit").click();
    });
    OtevriNavrhar(sestava, lokalizace);
    EXPECT_TRUE(navrhar.Provedeno());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_NE(testpodpora::ObsahSouboru(Sablona()).find("Kniha [UcetniObdobi]"), std::string::npos);
    EXPECT_NE(sestava.Zdroj().find("Kniha [UcetniObdobi]"), std::string::npos);
}

TEST_F(Okna, NavrharSeNaNeulozeneZmenyZepta)
{
    zaznam.skutecnyNavrhar = true;
    const std::string puvodni = testpodpora::ObsahSouboru(Sablona());
    TOvladani navrhar("Navrhar", [&](QDialog &okno) {
        Prvek<QPlainTextEdit>(okno, "Ed_Zdroj").appendPlainText("<!-- změna -->");
        TOdpovedi odpovedi({QMessageBox::No});
        okno.reject();
        EXPECT_EQ(odpovedi.Texty, QStringList{"Šablona byla změněna. Uložit změny?"});
    });
    OtevriNavrhar(sestava, lokalizace);
    EXPECT_TRUE(navrhar.Provedeno());
    EXPECT_EQ(testpodpora::ObsahSouboru(Sablona()), puvodni);
}

TEST_F(Okna, NavrharPriPlnemDiskuNechaSablonuAOznamiChybu)
{
    zaznam.skutecnyNavrhar = true;
    const std::string puvodni = testpodpora::ObsahSouboru(Sablona());
    QStringList texty;
    QString stav;
    TOvladani navrhar("Navrhar", [&](QDialog &okno) {
        auto &zdroj = Prvek<QPlainTextEdit>(okno, "Ed_Zdroj");
        zdroj.setPlainText(zdroj.toPlainText().replace("Pokladní kniha", "Kniha"));
        {
            testpodpora::TPlnyDisk disk(1024);
            TOdpovedi odpovedi({QMessageBox::Ok});
            Prvek<QPushButton>(okno, "Tl_Ulozit").click();
            texty = odpovedi.Texty;
        }
        stav = Prvek<QLabel>(okno, "La_Chyba").text();
        TOdpovedi odpovedi({QMessageBox::No});
        okno.reject();
    });
    OtevriNavrhar(sestava, lokalizace);
    EXPECT_TRUE(navrhar.Provedeno());
    EXPECT_EQ(testpodpora::ObsahSouboru(Sablona()), puvodni);
    ASSERT_EQ(texty.size(), 1);
    EXPECT_TRUE(texty[0].startsWith("Šablonu nelze uložit: ")) << texty[0].toStdString();
    EXPECT_NE(stav, "Šablona je uložena.");
}

TEST_F(Okna, NavrharNeplatnouSablonuUloziJenPoPotvrzeni)
{
    zaznam.skutecnyNavrhar = true;
    const std::string puvodni = testpodpora::ObsahSouboru(Sablona());
    const QString neplatna = "<sablona>\n  <stranka>\n</sablona>\n";
    std::string poOdmitnuti;
    std::vector<QStringList> texty;
    TOvladani navrhar("Navrhar", [&](QDialog &okno) {
        Prvek<QPlainTextEdit>(okno, "Ed_Zdroj").setPlainText(neplatna);
        {
            // "Uložit", then "Ne" to the question about the invalid template.
            TOdpovedi odpovedi({QMessageBox::No});
            Prvek<QPushButton>(okno, "Tl_Ulozit").click();
            texty.push_back(odpovedi.Texty);
        }
        {
            // Closing: "Ano" to saving the changes, "Ne" to the invalid template.
            TOdpovedi odpovedi({QMessageBox::Yes, QMessageBox::No});
            okno.reject();
            texty.push_back(odpovedi.Texty);
        }
        EXPECT_TRUE(okno.isVisible());
        poOdmitnuti = testpodpora::ObsahSouboru(Sablona());
        {
            TOdpovedi odpovedi({QMessageBox::Yes});
            Prvek<QPushButton>(okno, "Tl_Ulozit").click();
            texty.push_back(odpovedi.Texty);
        }
        okno.reject();
    });
    OtevriNavrhar(sestava, lokalizace);
    EXPECT_TRUE(navrhar.Provedeno());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(poOdmitnuti, puvodni);
    EXPECT_EQ(testpodpora::ObsahSouboru(Sablona()), neplatna.toStdString());

    QString chyba;
    try {
        report::NactiSablonu(neplatna.toStdString(), Sablona());
    } catch (const report::EChybaSestavy &e) {
        chyba = QString::fromUtf8(e.what());
    }
    ASSERT_FALSE(chyba.isEmpty());
    const QString dotaz = "Šablona není platná:\n" + chyba + "\n\nPřesto ji uložit?";
    ASSERT_EQ(texty.size(), 3u);
    EXPECT_EQ(texty[0], QStringList{dotaz});
    EXPECT_EQ(texty[1], (QStringList{"Šablona byla změněna. Uložit změny?", dotaz}));
    EXPECT_EQ(texty[2], QStringList{dotaz});
}

// Templates whose preparation would run far too long: a query that counts a hundred million
// generated rows before its first row, and a million rows each on a page of its own.
struct TDlouhaPriprava {
    const char *Nazev;
    const char *Xml;
};

const TDlouhaPriprava c_dlouhePripravy[] = {
    {"DlouhyDotaz",
     "<sestava>\n<dotaz nazev=\"N\">WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
     "FROM n WHERE i &lt; 100000000) SELECT count(*) AS Pocet FROM n</dotaz>\n"
     "<data dotaz=\"N\" vyska=\"5\">\n<text sirka=\"50\" vyska=\"5\">[N.Pocet]</text>\n"
     "</data>\n</sestava>\n"},
    {"MilionStran",
     "<sestava>\n<dotaz nazev=\"N\">WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
     "FROM n WHERE i &lt; 1000000) SELECT i FROM n</dotaz>\n"
     "<data dotaz=\"N\" vyska=\"250\">\n<text sirka=\"50\" vyska=\"5\">[N.i]</text>\n"
     "</data>\n<paticka-stranky vyska=\"5\">\n<text sirka=\"50\" vyska=\"5\">Strana [Strana] "
     "z [PocetStran]</text>\n</paticka-stranky>\n</sestava>\n"},
};

// What a title bar needs beside its title: the window's icon and its buttons, on both sides
// of a centred title.
constexpr int c_tlacitkaTitulku = 200;

// The ways a user stops the work from the progress window.
struct TZastaveni {
    const char *Nazev;
    void (*Zastav)(QWidget &okno);
};

const TZastaveni c_zastaveni[] = {
    {"Storno", [](QWidget &okno) { Prvek<QPushButton>(okno, "Tl_Storno").click(); }},
    // Through the window, as a pressed key comes: the window's shortcuts see it first.
    {"Esc",
     [](QWidget &okno) {
         okno.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
         QTest::keyClick(okno.windowHandle(), Qt::Key_Escape);
     }},
    {"Zavreni", [](QWidget &okno) { okno.close(); }},
};

// Preparing for the preview shows a progress window once it takes a while, wide enough for
// its title beside the title bar's buttons; Storno, Esc and closing the window stop the query
// and the layout, and nothing is shown.
TEST_F(Okna, StornoZastaviPripravuNahledu)
{
    const QFontMetrics titulek(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    for (const TDlouhaPriprava &p : c_dlouhePripravy) {
        for (const TZastaveni &z : c_zastaveni) {
            SCOPED_TRACE(std::string(p.Nazev) + ", " + z.Nazev);
            std::ofstream(Sablona(), std::ios::binary | std::ios::trunc) << p.Xml;
            ASSERT_TRUE(sestava.NactiZeSouboru(Sablona()));
            QString text;
            testpodpora::TObsluhaModalu obsluha("QProgressDialog", [&](QWidget *okno) {
                if (const auto *popis = okno->findChild<QLabel *>())
                    text = popis->text();
                EXPECT_EQ(okno->windowTitle(), "Náhled sestavy");
                EXPECT_GE(okno->width(),
                          titulek.horizontalAdvance(okno->windowTitle()) + c_tlacitkaTitulku);
                z.Zastav(*okno);
            });
            ZobrazSestavu(sestava, exportPdf, lokalizace);
            EXPECT_TRUE(obsluha.Provedeno());
            EXPECT_EQ(text, "Připravuje se sestava...");
            EXPECT_EQ(zaznam.nahledu, 0);
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        }
    }
}

// Two pages whose drawing takes seconds each: thousands of wrapped texts far too long for their
// boxes, each made smaller step by step before it is shortened.
report::TPripravenaSestava DlouhoKreslenaSestava()
{
    report::TPrvek text;
    text.X = 10;
    text.Sirka = 50;
    text.Vyska = 5;
    text.Zalamovat = true;
    for (int i = 0; i < 2000; ++i)
        text.Text += "slovo ";
    report::TStrana strana;
    for (int i = 0; i < 20000; ++i) {
        text.Y = 10 + i % 200;
        strana.Prvky.push_back(text);
    }
    return {"Dlouhé kreslení", {strana, strana}};
}

// Drawing the preview's page, the PDF export and printing show the progress window once they
// take a while, and Storno, Esc and closing it stop them: the page stays empty, no PDF is
// written and the printer does not get every page.
TEST_F(Okna, StornoZastaviKresleni)
{
    const report::TPripravenaSestava pripravena = DlouhoKreslenaSestava();
    zaznam.skutecnyNahled = true;
    zaznam.vybranySoubor = QString::fromStdString(slozka.Soubor("vystup.pdf"));
    zaznam.tiskovySoubor = QString::fromStdString(slozka.Soubor("tisk.pdf"));
    for (const TZastaveni &z : c_zastaveni) {
        SCOPED_TRACE(z.Nazev);
        // Two timers, as a timer does not fire again while its own handler waits in a
        // modal window.
        int zastaveno = 0;
        QTimer zastaveni;
        zastaveni.callOnTimeout([&] {
            QWidget *okno = QApplication::activeModalWidget();
            if (okno && testpodpora::JeOkno(*okno, "QProgressDialog")
                && okno->findChild<QPushButton *>("Tl_Storno")) {
                ++zastaveno;
                z.Zastav(*okno);
            }
        });
        zastaveni.start(10);
        TOvladani nahled("Nahled", [&](QDialog &okno) {
            EXPECT_TRUE(Prvek<QLabel>(okno, "La_Obraz").pixmap().isNull());
            Prvek<QPushButton>(okno, "Tl_ExportPdf").click();
            Prvek<QPushButton>(okno, "Tl_Tisk").click();
            okno.close();
        });
        zaznam.Nahled(pripravena, sestava, exportPdf, lokalizace, nullptr);
        EXPECT_TRUE(nahled.Provedeno());
        EXPECT_EQ(zastaveno, 3);
        EXPECT_FALSE(fs::exists(slozka.Soubor("vystup.pdf")));
        if (fs::exists(slozka.Soubor("tisk.pdf"))) {
            EXPECT_NE(VystupPrikazu("pdfinfo '" + slozka.Soubor("tisk.pdf") + "'")
                          .find("Pages:           1\n"),
                      std::string::npos);
        }
        fs::remove(slozka.Soubor("tisk.pdf"));
    }
}

// The designer's live preview stops a preparation that runs too long and says so; the
// window and the source stay as they were.
TEST_F(Okna, NavrharZastaviDlouhouPripravu)
{
    zaznam.skutecnyNavrhar = true;
    for (const TDlouhaPriprava &p : c_dlouhePripravy) {
        SCOPED_TRACE(p.Nazev);
        std::ofstream(Sablona(), std::ios::binary | std::ios::trunc) << p.Xml;
        ASSERT_TRUE(sestava.NactiZeSouboru(Sablona()));
        TOvladani navrhar("Navrhar", [&](QDialog &okno) {
            EXPECT_EQ(Prvek<QLabel>(okno, "La_Chyba").text(),
                      "Náhled byl zastaven: příprava sestavy trvala déle než 2 s. Zkontrolujte "
                      "dotazy šablony.");
            EXPECT_EQ(Prvek<QPlainTextEdit>(okno, "Ed_Zdroj").toPlainText().toStdString(), p.Xml);
            EXPECT_TRUE(okno.isVisible());
            okno.reject();
        });
        OtevriNavrhar(sestava, lokalizace);
        EXPECT_TRUE(navrhar.Provedeno());
    }
}

// A template whose expression nests too deep opens in the designer with the message, so that
// it can be mended there.
TEST_F(Okna, NavrharOtevreSablonuSPrilisVnorenymVyrazem)
{
    zaznam.skutecnyNavrhar = true;
    const std::string zdroj = "<sestava>\n<titul vyska=\"5\">\n<text>[" + std::string(8000, '(')
                              + "1" + std::string(8000, ')') + "]</text>\n</titul>\n</sestava>";
    sestava.NactiZTextu(zdroj, Sablona());
    TOvladani navrhar("Navrhar", [&](QDialog &okno) {
        EXPECT_EQ(Prvek<QPlainTextEdit>(okno, "Ed_Zdroj").toPlainText().toStdString(), zdroj);
        const QString chyba = Prvek<QLabel>(okno, "La_Chyba").text();
        EXPECT_TRUE(chyba.contains("výraz je vnořený příliš hluboko")) << chyba.toStdString();
        okno.reject();
    });
    OtevriNavrhar(sestava, lokalizace);
    EXPECT_TRUE(navrhar.Provedeno());
}

TEST_F(Okna, SlovenskeTextyObrazovek)
{
    const std::string dist = std::string(LOKALIZACE) + "/";
    EXPECT_FALSE(lokalizace.NactiSoubor(dist + "Polish.xml"));
    EXPECT_EQ(lokalizace.Jazyk(), "Czech");
    // Both shipped files carry every text; the Czech one the built-in texts.
    TLokalizace cestina;
    ASSERT_TRUE(cestina.NactiSoubor(dist + "Czech.xml"));
    const std::string czech = testpodpora::ObsahSouboru(dist + "Czech.xml");
    const std::string slovak = testpodpora::ObsahSouboru(dist + "Slovak.xml");
    for (const auto &[klic, text] : TLokalizace::Cestina()) {
        EXPECT_NE(czech.find("klic=\"" + klic + "\">" + text + "<"), std::string::npos) << klic;
        EXPECT_NE(slovak.find("klic=\"" + klic + "\""), std::string::npos) << klic;
    }
    ASSERT_TRUE(lokalizace.NactiSoubor(dist + "Slovak.xml"));
    EXPECT_EQ(lokalizace.Jazyk(), "Slovak");

    zaznam.skutecnyNahled = true;
    TOvladani nahled("Nahled", [&](QDialog &okno) {
        EXPECT_TRUE(okno.windowTitle().startsWith("Náhľad zostavy"));
        EXPECT_EQ(Prvek<QPushButton>(okno, "Tl_Tisk").text(), "Tlač...");
        okno.accept();
    });
    ZobrazSestavu(sestava, exportPdf, lokalizace);
    EXPECT_TRUE(nahled.Provedeno());
}

} // namespace
