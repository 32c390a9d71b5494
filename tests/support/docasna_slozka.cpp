#include "docasna_slozka.h"

#include <stdexcept>
#include <stdlib.h>
#include <system_error>

namespace testpodpora {

TDocasnaSlozka::TDocasnaSlozka()
{
    std::string vzor = (std::filesystem::temp_directory_path() / "brevanta-test-XXXXXX").string();
    if (!mkdtemp(vzor.data()))
        throw std::runtime_error("cannot create a temporary folder");
    m_cesta = vzor;
}

TDocasnaSlozka::~TDocasnaSlozka()
{
    std::error_code ec;
    std::filesystem::permissions(m_cesta, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_cesta, ec);
}

} // namespace testpodpora
