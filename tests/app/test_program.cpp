// The program as a process of its own.
#include "program_slozka.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// Closing the main window ends the program at once: nothing waits after the window (a retry
// pause, a thread, a network lookup). A whole second is far more than the program needs and
// far less than any such wait.
TEST(Program, KonciHnedPoZavreniOkna)
{
    testpodpora::TProgramovaSlozka slozka;
    slozka.VytvorObdobi(45);
    slozka.ZapisNastaveni("[Nastaveni]\nUcetniObdobi=2026\nUkladatFormular=1\n");

    QProcess program;
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(prostredi);
    program.start(QStringLiteral(ZAVRENI_PROGRAMU), {slozka.Adresar()});
    ASSERT_TRUE(program.waitForStarted(10000));
    while (!program.canReadLine() && program.waitForReadyRead(10000)) {
    }
    ASSERT_EQ(program.readLine().trimmed(), "zavreno");
    QElapsedTimer odZavreni;
    odZavreni.start();
    ASSERT_TRUE(program.waitForFinished(10000));
    const qint64 ms = odZavreni.elapsed();

    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_LT(ms, 1000);
    // The window was closed the ordinary way: it stored its place.
    EXPECT_NE(slozka.CtiSoubor("BrevantaLux.ini").find("[Formular]"), std::string::npos);
}

} // namespace
