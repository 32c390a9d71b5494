#pragma once
// Guard of Qt's default locale (see strazce.h): the widgets made while it lives take the
// test's locale, whatever the environment's; the previous default comes back at its end.

#include <QLocale>

namespace testpodpora {

class TStrazJazyka {
public:
    explicit TStrazJazyka(const QLocale &jazyk) : predchozi_(QLocale()) { QLocale::setDefault(jazyk); }
    ~TStrazJazyka() { QLocale::setDefault(predchozi_); }
    TStrazJazyka(const TStrazJazyka &) = delete;
    TStrazJazyka &operator=(const TStrazJazyka &) = delete;

private:
    QLocale predchozi_;
};

} // namespace testpodpora
