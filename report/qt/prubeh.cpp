#include "report/qt/prubeh.h"

#include "report/qt/okna.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QProgressDialog>
#include <QPushButton>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <future>
#include <memory>
#include <thread>

namespace report::qt {

namespace {

// How long the work may take before the progress window shows.
constexpr std::chrono::milliseconds c_chvile(400);

// What a title bar needs beside its title: the window's icon and its buttons, on both sides
// of a centred title.
constexpr int c_tlacitkaTitulku = 240;

// A width at which the window manager shows the window's whole title.
int SirkaSTitulkem(const QWidget &okno)
{
    const QFontMetrics titulek(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    return std::max(okno.sizeHint().width(),
                    titulek.horizontalAdvance(okno.windowTitle()) + c_tlacitkaTitulku);
}

} // namespace

void SPrubehem(const std::function<void(const TPrubeh &)> &prace, const TLokalizace &lokalizace,
               QWidget *rodic)
{
    std::atomic<bool> storno = false;
    const TPrubeh prubeh{[&storno] { return storno.load(std::memory_order_relaxed); }};
    std::exception_ptr chyba;
    std::promise<void> konec;
    const std::future<void> hotovo = konec.get_future();
    std::unique_ptr<QProgressDialog> okno;
    QObject posel;   // closes the progress window once the work has ended; outlives the thread

    struct TVlakno {
        std::thread Vlakno;
        std::atomic<bool> &Storno;
        ~TVlakno()
        {
            Storno = true;
            Vlakno.join();
        }
    } vlakno{std::thread([&] {
                 try {
                     prace(prubeh);
                 } catch (...) {
                     chyba = std::current_exception();
                 }
                 konec.set_value();
                 QMetaObject::invokeMethod(
                     &posel,
                     [&] {
                         if (okno)
                             okno->done(QDialog::Accepted);
                     },
                     Qt::QueuedConnection);
             }),
             storno};

    // A quick preparation shows no window.
    if (hotovo.wait_for(c_chvile) != std::future_status::ready) {
        okno = std::make_unique<QProgressDialog>(rodic);
        okno->setWindowTitle(lokalizace.Text("Nahled.Titulek"));
        okno->setLabelText(lokalizace.Text("Prubeh.Priprava"));
        // The window's own cancel button, renamed: a button of our own would bring a second
        // Esc shortcut, and two shortcuts on one key make Esc do nothing.
        okno->setCancelButtonText(lokalizace.Text("Prubeh.Tl_Storno"));
        okno->findChild<QPushButton *>()->setObjectName("Tl_Storno");
        okno->setMinimumWidth(SirkaSTitulkem(*okno));
        okno->setRange(0, 0);
        okno->setAutoClose(false);
        okno->setAutoReset(false);
        okno->setMinimumDuration(0);
        okno->setWindowModality(Qt::ApplicationModal);
        okno->exec();
        // Closed before the work ended: Storno, Esc or the window's close button.
        storno = true;
        hotovo.wait();
    }
    if (chyba)
        std::rethrow_exception(chyba);
}

} // namespace report::qt
