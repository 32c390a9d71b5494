#pragma once
// Guard of the window hook (see strazce.h): installs a test's hook and puts back the one that
// was there before.

#include "common/qt/rozhrani.h"

namespace testpodpora {

class TStrazRozhrani {
public:
    explicit TStrazRozhrani(rozhrani::TRozhrani &hak) : predchozi_(&rozhrani::Rozhrani())
    {
        rozhrani::NastavRozhrani(&hak);
    }
    ~TStrazRozhrani() { rozhrani::NastavRozhrani(predchozi_); }
    TStrazRozhrani(const TStrazRozhrani &) = delete;
    TStrazRozhrani &operator=(const TStrazRozhrani &) = delete;

private:
    rozhrani::TRozhrani *predchozi_;
};

} // namespace testpodpora
