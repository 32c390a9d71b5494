#pragma once
// A text of a parameter table's row: written out, or made by a function when it is long. The
// long ones are made in the test body, not when the tests are registered, so listing the
// tests stays instant.

#include <concepts>
#include <functional>
#include <string>

namespace testreport {

class TTextRadku {
public:
    TTextRadku(const char *text) : vyrob_([text] { return std::string(text); }) {}
    template <std::invocable F>
    TTextRadku(F vyrob) : vyrob_(std::move(vyrob))
    {
    }

    std::string operator()() const { return vyrob_(); }

private:
    std::function<std::string()> vyrob_;
};

// The text repeated n times.
inline std::string Opakuj(const std::string &s, std::size_t n)
{
    std::string out;
    out.reserve(s.size() * n);
    for (std::size_t i = 0; i < n; ++i)
        out += s;
    return out;
}

} // namespace testreport
