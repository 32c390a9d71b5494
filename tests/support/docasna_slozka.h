#pragma once
// A temporary folder for one test, removed with everything in it when the test ends.

#include <filesystem>
#include <string>

namespace testpodpora {

class TDocasnaSlozka {
public:
    TDocasnaSlozka();
    ~TDocasnaSlozka();
    TDocasnaSlozka(const TDocasnaSlozka &) = delete;
    TDocasnaSlozka &operator=(const TDocasnaSlozka &) = delete;

    const std::filesystem::path &Cesta() const { return cesta_; }
    std::string Soubor(const std::string &nazev) const { return (cesta_ / nazev).string(); }

private:
    std::filesystem::path cesta_;
};

} // namespace testpodpora
