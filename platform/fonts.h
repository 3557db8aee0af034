// Where the game's three fonts come from on this system.
#pragma once

#include <filesystem>
#include <vector>

namespace lumora {

enum class FontRole { Body, Bold, Display };

// Font files for `role`, best first. On Windows the system fonts, then the
// fonts shipped in the "fonts" folder beside the executable; elsewhere the
// installed faces the font configuration finds. Listed files may be missing:
// the caller tries each in turn and falls back to its built-in font.
std::vector<std::filesystem::path> fontFiles(FontRole role);

}  // namespace lumora
