#pragma once
// What an error message quotes of a text that the user, a template, a file or a library gave:
// a message stays short and valid UTF-8 however long the text is.

#include <string>
#include <string_view>

namespace platform {

// At most the text's first 100 bytes, never part of a UTF-8 character; a longer text is
// ended with "…".
std::string Ukazka(std::string_view text);
// The same in double quotes.
std::string UvozenaUkazka(std::string_view text);

} // namespace platform
