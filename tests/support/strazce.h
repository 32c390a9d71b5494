#pragma once
// Guards of the program's global test hooks: each sets its hook when it is made and puts back
// what was there before when it ends, also when a test fails half-way. Guards of one kind
// nest: the inner one's end brings back the outer one's setting.

#include "platform/format.h"
#include "platform/hodiny.h"

#include <functional>

namespace testpodpora {

// The program's clock, fixed or computed by the test; the system clock once no guard is left.
class TStrazHodin {
public:
    explicit TStrazHodin(std::function<platform::TDatumCas()> hodiny)
        : hodiny_(std::move(hodiny)), predchozi_(Aktivni())
    {
        Aktivni() = this;
        platform::NastavHodiny(hodiny_);
    }
    explicit TStrazHodin(const platform::TDatumCas &ted)
        : TStrazHodin([ted] { return ted; })
    {
    }
    ~TStrazHodin()
    {
        Aktivni() = predchozi_;
        platform::NastavHodiny(predchozi_ ? predchozi_->hodiny_ : nullptr);
    }
    TStrazHodin(const TStrazHodin &) = delete;
    TStrazHodin &operator=(const TStrazHodin &) = delete;

private:
    static TStrazHodin *&Aktivni()
    {
        static TStrazHodin *aktivni = nullptr;
        return aktivni;
    }

    std::function<platform::TDatumCas()> hodiny_;
    TStrazHodin *predchozi_;
};

// Format settings of a locale that writes a decimal point and groups with commas, as English
// does; the month names stay Czech.
inline platform::TFormatSettings TeckoveFormaty()
{
    platform::TFormatSettings f = platform::TFormatSettings::Czech();
    f.DecimalSeparator = ".";
    f.ThousandSeparator = ",";
    return f;
}

// The program's format settings (separators, month names); the Czech ones unless told.
class TStrazFormatu {
public:
    explicit TStrazFormatu(const platform::TFormatSettings &nastaveni =
                               platform::TFormatSettings::Czech())
        : predchozi_(platform::FormatSettings())
    {
        platform::FormatSettings() = nastaveni;
    }
    ~TStrazFormatu() { platform::FormatSettings() = predchozi_; }
    TStrazFormatu(const TStrazFormatu &) = delete;
    TStrazFormatu &operator=(const TStrazFormatu &) = delete;

private:
    platform::TFormatSettings predchozi_;
};

} // namespace testpodpora
