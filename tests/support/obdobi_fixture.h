#pragma once
// A test on an empty period database of 2025 in a temporary folder of its own, with the
// Czech format settings.

#include "docasna_slozka.h"
#include "obdobi.h"

#include "datastore/databaze.h"
#include "platform/format.h"

#include <gtest/gtest.h>

namespace testpodpora {

class TObdobiFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::FormatSettings() = platform::TFormatSettings::Czech();
        VytvorObdobi(soubor_);
    }

    void TearDown() override { platform::FormatSettings() = platform::TFormatSettings::Czech(); }

    // Inserts the record as the program does; the test fails unless one row was inserted.
    void Vloz(const databaze::TZazn &z) const
    {
        ASSERT_GT(databaze::VlozZaznam(soubor_, z), 0) << z.CisloDokladu;
    }

    TDocasnaSlozka slozka_;
    const std::string soubor_ = slozka_.Soubor("BrevantaLux2025.sqlite");
};

} // namespace testpodpora
