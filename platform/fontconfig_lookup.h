// The fontconfig query behind the Linux font list, on its own for its tests.
#pragma once

#include <string>

namespace lumora {

enum class FontWeight { Semibold, Bold };

// Path of the upright, normal-width face of `family` at `weight`, or an empty
// string when the system has no such face (a look-alike does not count).
std::string findFontFile(const char* family, FontWeight weight);

}  // namespace lumora
