// Fuzzes the profile block and library readers: all or nothing, only valid
// profiles, and a library that writes back to the same text.
#include <cstdint>
#include <sstream>
#include <string>

#include "persistence/build_library.h"

using namespace lumora;

namespace {

std::string libraryText(const std::vector<BuildProfile>& profiles) {
  std::ostringstream out;
  out << "LUMORA_LIBRARY 1 " << profiles.size() << '\n';
  for (const BuildProfile& p : profiles) writeProfile(out, p);
  return out.str();
}

void checkProfile(const BuildProfile& p) {
  if (!p.valid()) __builtin_trap();
  const double s = p.strength(8);
  if (!(s >= 1.05 && s <= 1.8)) __builtin_trap();
  (void)p.summary();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);

  // A bare profile block.
  std::istringstream block(input);
  BuildProfile profile;
  if (readProfile(block, profile)) checkProfile(profile);

  // A whole library file.
  std::istringstream in(input);
  std::vector<BuildProfile> profiles(1);
  if (!readLibrary(in, profiles)) {
    if (profiles.size() != 1 || profiles[0].seed != 0) __builtin_trap();
    return 0;
  }
  if (profiles.size() > libraryCapacity) __builtin_trap();
  for (const BuildProfile& p : profiles) checkProfile(p);
  const std::string once = libraryText(profiles);
  std::istringstream reread(once);
  std::vector<BuildProfile> again;
  if (!readLibrary(reread, again) || libraryText(again) != once) __builtin_trap();

  BuildLibrary library;
  for (const BuildProfile& p : profiles) library.add(p);
  if (library.profiles.size() > libraryCapacity) __builtin_trap();
  if (!profiles.empty() && !library.strongest()) __builtin_trap();
  return 0;
}
