#pragma once
// Guard of the data store's test hook (see strazce.h): the pause between the retries of a
// refused close.

#include "datastore/SQLiteWrap.h"

namespace testpodpora {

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
