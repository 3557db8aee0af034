// Fuzzes the share file reader: a refused file leaves the profile untouched,
// an accepted one is valid and writes back to text that reads again.
#include <cstdint>
#include <sstream>
#include <string>

#include "persistence/build_library.h"

using namespace lumora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  BuildProfile out;
  out.seed = 12345;
  if (!readShareFile(in, out)) {
    if (out.seed != 12345 || out.ante != 1) __builtin_trap();
    return 0;
  }
  if (!out.valid()) __builtin_trap();
  std::ostringstream text;
  text << "LUMORA_BUILD 1\n";
  writeProfile(text, out);
  std::istringstream reread(text.str());
  BuildProfile again;
  if (!readShareFile(reread, again) || !sameBuild(again, out)) __builtin_trap();
  return 0;
}
