#pragma once
// Drives a modal window from a test: arm it before the call that runs exec(); the action
// runs once the modal window the test means is up, named by its object name or its class
// ("editace", "QMessageBox"). Other modal windows that show first (the progress window of a
// loaded machine) are let pass. A safety timer rejects whatever modal window is still open
// after a few seconds, so a broken test fails instead of hanging.

#include <QApplication>
#include <QDialog>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>

namespace testpodpora {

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
            if (!okno || (hledane_ && !JeOkno(*okno, hledane_)))
                return;
            hledani_.stop();
            provedeno_ = true;
            // An exception must not cross Qt's event loop: it fails the test here instead.
            try {
                akce_(okno);
            } catch (const std::exception &e) {
                ADD_FAILURE() << "modal window " << (hledane_ ? hledane_ : "") << ": "
                              << e.what();
            }
        });
        hledani_.start();

        pojistka_.setSingleShot(true);
        pojistka_.setInterval(5000);
        QObject::connect(&pojistka_, &QTimer::timeout, [this] {
            vyprselo_ = true;
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                d->reject();
        });
        pojistka_.start();
    }

    // Serves the first modal window, whatever it is. Being replaced by the named form.
    explicit TObsluhaModalu(std::function<void(QWidget *)> akce)
        : TObsluhaModalu(nullptr, std::move(akce))
    {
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
