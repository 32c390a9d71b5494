#pragma once

#include <stdexcept>

namespace platform {

// A file that cannot be read or written.
class EChybaSouboru : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform
