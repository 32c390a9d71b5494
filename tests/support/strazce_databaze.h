#pragma once
// Guards of the data store's test hooks (see strazce.h): the source of the HTML listing's
// organisation name and currency, and the pause between the retries of a refused close.

#include "datastore/SQLiteWrap.h"
#include "datastore/databaze_vymena.h"

#include <functional>

namespace testpodpora {

// The listing's source; none once no guard is left.
class TStrazZdrojeVypisu {
public:
    explicit TStrazZdrojeVypisu(std::function<databaze::TUdajeVypisu()> zdroj)
        : zdroj_(std::move(zdroj)), predchozi_(Aktivni())
    {
        Aktivni() = this;
        databaze::NastavZdrojUdajuVypisu(zdroj_);
    }
    explicit TStrazZdrojeVypisu(const databaze::TUdajeVypisu &udaje)
        : TStrazZdrojeVypisu([udaje] { return udaje; })
    {
    }
    ~TStrazZdrojeVypisu()
    {
        Aktivni() = predchozi_;
        databaze::NastavZdrojUdajuVypisu(predchozi_ ? predchozi_->zdroj_ : nullptr);
    }
    TStrazZdrojeVypisu(const TStrazZdrojeVypisu &) = delete;
    TStrazZdrojeVypisu &operator=(const TStrazZdrojeVypisu &) = delete;

private:
    static TStrazZdrojeVypisu *&Aktivni()
    {
        static TStrazZdrojeVypisu *aktivni = nullptr;
        return aktivni;
    }

    std::function<databaze::TUdajeVypisu()> zdroj_;
    TStrazZdrojeVypisu *predchozi_;
};

// The pause between the retries of a close that SQLite refused, in milliseconds.
class TStrazOpakovaniZavreni {
public:
    explicit TStrazOpakovaniZavreni(int ms)
        : predchozi_(sqlitewrap::TSQLiteDatabase::CloseRetryMs)
    {
        sqlitewrap::TSQLiteDatabase::CloseRetryMs = ms;
    }
    ~TStrazOpakovaniZavreni() { sqlitewrap::TSQLiteDatabase::CloseRetryMs = predchozi_; }
    TStrazOpakovaniZavreni(const TStrazOpakovaniZavreni &) = delete;
    TStrazOpakovaniZavreni &operator=(const TStrazOpakovaniZavreni &) = delete;

private:
    int predchozi_;
};

} // namespace testpodpora
