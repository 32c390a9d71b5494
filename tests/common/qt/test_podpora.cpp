// The widget tests' own support: a control that is not there fails the test with its name, and
// the modal handler serves the window it names, letting others pass.
#include "hledani.h"
#include "modalni.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using testpodpora::Najdi;
using testpodpora::TObsluhaModalu;

namespace {

// What a missing control throws: its name.
std::string ChybaHledani(const std::function<void()> &hledani)
{
    try {
        hledani();
    } catch (const std::runtime_error &e) {
        return e.what();
    }
    return "nothing thrown";
}

TEST(Hledani, ChybejiciPrvekNeseJmeno)
{
    QDialog okno;
    okno.setObjectName("Nahled");
    new QLabel("text", &okno);
    EXPECT_EQ(ChybaHledani([&] { testpodpora::Text(okno, "La_Chybi"); }),
              "control not found: La_Chybi (window Nahled)");
    EXPECT_EQ(ChybaHledani([&] { testpodpora::Spust(okno, "Akce_Chybi"); }),
              "control not found: Akce_Chybi (window Nahled)");
    EXPECT_EQ(ChybaHledani([&] { Najdi<QAction>(okno, "Tl_ExportPdf"); }),
              "control not found: Tl_ExportPdf (window Nahled)");
}

// As on a busy machine: a progress window comes up before the box the test waits for. The
// handler lets it pass and serves the box.
TEST(ObsluhaModalu, CekaNaSvojeOknoAJineNecha)
{
    QString obslouzeno;
    TObsluhaModalu box("QMessageBox", [&](QWidget *w) {
        obslouzeno = w->metaObject()->className();
        static_cast<QDialog *>(w)->accept();
    });
    TObsluhaModalu prubeh("QProgressDialog", [&](QWidget *w) {
        // The box handler has seen this window already and must have left it alone.
        EXPECT_TRUE(obslouzeno.isEmpty());
        QMessageBox zprava(QMessageBox::Information, "Zpráva", "Hotovo.", QMessageBox::Ok, w);
        zprava.exec();
        static_cast<QDialog *>(w)->reject();
    });
    QProgressDialog okno;
    okno.setWindowModality(Qt::ApplicationModal);
    okno.exec();
    EXPECT_TRUE(prubeh.Provedeno());
    EXPECT_TRUE(box.Provedeno());
    EXPECT_EQ(obslouzeno, "QMessageBox");
}

// A control missing in the window fails the test with its name and closes the window, instead
// of leaving it to the safety timer.
TEST(ObsluhaModalu, VyjimkaAkceNeuspejeTestSeJmenemPrvku)
{
    QDialog okno;
    okno.setObjectName("Nahled");
    bool zavreno = false;
    EXPECT_NONFATAL_FAILURE(
        {
            TObsluhaModalu obsluha("Nahled", [](QWidget *w) { Najdi<QAction>(*w, "Tl_ExportPdf"); });
            zavreno = okno.exec() == QDialog::Rejected;
        },
        "modal window Nahled: control not found: Tl_ExportPdf");
    EXPECT_TRUE(zavreno);
}

} // namespace
