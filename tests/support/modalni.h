#pragma once
// Drives a modal window from a test: arm it before the call that runs exec(); the action
// runs once the modal window is up. A safety timer rejects whatever modal window is still
// open after a few seconds, so a broken test fails instead of hanging.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace testpodpora {

class TObsluhaModalu {
public:
    explicit TObsluhaModalu(std::function<void(QWidget *)> akce) : akce_(std::move(akce))
    {
        hledani_.setInterval(0);
        QObject::connect(&hledani_, &QTimer::timeout, [this] {
            QWidget *okno = QApplication::activeModalWidget();
            if (!okno)
                return;
            hledani_.stop();
            provedeno_ = true;
            akce_(okno);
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

    // The action ran and the safety timer did not have to step in.
    bool Provedeno() const { return provedeno_ && !vyprselo_; }

private:
    std::function<void(QWidget *)> akce_;
    QTimer hledani_;
    QTimer pojistka_;
    bool provedeno_ = false;
    bool vyprselo_ = false;
};

} // namespace testpodpora
