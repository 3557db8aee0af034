// Environment variables as UTF-8, the encoding every narrow path of this
// program is in, so that a user name with non-ASCII letters survives.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lumora {

// The value of environment variable `name` (ASCII), empty when unset.
std::string environmentValue(const char* name);

// The path a UTF-8 string names. A plain narrow string would be read in the
// C library's code page on Windows and lose the letters outside it.
std::filesystem::path pathFromUtf8(std::string_view text);

}  // namespace lumora
