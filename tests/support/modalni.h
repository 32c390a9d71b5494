#pragma once
// Drives a modal window from a test: arm it before the call that runs exec(); the action
// runs once the modal window the test means is up, named by its object name or its class
// ("editace", "QMessageBox"). Other modal windows that show first (the progress window of a
// loaded machine) are let pass. A safety timer rejects whatever modal window is open after a
// minute of waiting for the window, or a minute after the action left it open, so a broken
// test fails instead of hanging, and a slow machine is never taken for a broken test.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <exception>
#include <functional>

namespace testpodpora {

// How long a test's modal window may stay open before a safety timer closes it.
constexpr int c_pojistka = 60000;   // ms

// Whether the window is the one a test waits for: its object name or one of its classes.
inline bool JeOkno(const QWidget &okno, const char *hledane)
{
    return okno.objectName() == QLatin1String(hledane) || okno.inherits(hledane);
}

class TObsluhaModalu {
public:
    TObsluhaModalu(const char *okno, std::function<void(QWidget *)> akce)
        : hledane_(okno), akce_(std::move(akce))
    {
        hledani_.setInterval(0);
        QObject::connect(&hledani_, &QTimer::timeout, [this] {
            QWidget *okno = QApplication::activeModalWidget();
            if (!okno || !JeOkno(*okno, hledane_))
                return;
            hledani_.stop();
            provedeno_ = true;
            // The action may take long on a busy machine: the safety timer waits for it, and
            // then only for a window that it left open.
            pojistka_.stop();
            const QPointer<QWidget> hlidane = okno;
            // An exception must not cross Qt's event loop: it fails the test here instead, and
            // the window it left open is closed.
            try {
                akce_(okno);
            } catch (const std::exception &e) {
                ADD_FAILURE() << "modal window " << hledane_ << ": " << e.what();
                if (auto *d = qobject_cast<QDialog *>(hlidane.data()); d && d->isVisible())
                    d->reject();
            }
            if (hlidane && hlidane->isVisible())
                pojistka_.start();
        });
        hledani_.start();

        // Once run out, it goes on closing modal windows, a box over a dialog first.
        pojistka_.setInterval(c_pojistka);
        QObject::connect(&pojistka_, &QTimer::timeout, [this] {
            vyprselo_ = true;
            pojistka_.setInterval(100);
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                d->reject();
        });
        pojistka_.start();
    }

    // The action ran and the safety timer did not have to step in.
    bool Provedeno() const { return provedeno_ && !vyprselo_; }

private:
    const char *hledane_;
    std::function<void(QWidget *)> akce_;
    QTimer hledani_;
    QTimer pojistka_;
    bool provedeno_ = false;
    bool vyprselo_ = false;
};

} // namespace testpodpora
