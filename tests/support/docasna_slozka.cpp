/*
 * Creates a folder with a unique name under the system temporary directory and removes it, with
 * everything in it, when the object is destroyed.
 */
#include "docasna_slozka.h"

#include <stdexcept>
#include <stdlib.h>
#include <system_error>

namespace testpodpora {

TDocasnaSlozka::TDocasnaSlozka()
{
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable string that
    // ends in them.
    std::string vzor = (std::filesystem::temp_directory_path() / "brevanta-test-XXXXXX").string();
    if (!mkdtemp(vzor.data()))
        throw std::runtime_error("cannot create a temporary folder");
    cesta_ = vzor;
}

TDocasnaSlozka::~TDocasnaSlozka()
{
    std::error_code ec;
    // Owner permissions are added first so remove_all can enter folders a test made read-only; the
    // error code keeps the destructor from throwing.
    std::filesystem::permissions(cesta_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(cesta_, ec);
}

} // namespace testpodpora
