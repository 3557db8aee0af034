// The library of up to eight build profiles and the single-build share files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <vector>

#include "persistence/build_profile.h"

namespace lumora {

constexpr size_t libraryCapacity = 8;
constexpr std::uintmax_t libraryFileLimit = 65536;
constexpr std::uintmax_t shareFileLimit = 8192;

struct BuildLibrary {
  std::vector<BuildProfile> profiles;

  // All or nothing: on failure `profiles` keeps what it held.
  bool load(const std::filesystem::path& path);
  // Atomic replace of the file; an empty path fails without writing.
  bool save(const std::filesystem::path& path) const;
  // Adds a valid profile that is not a duplicate, then evicts the weakest past eight.
  bool add(const BuildProfile& profile);
  // Null when empty.
  const BuildProfile* strongest() const;
};

// True when the two describe the same build (ante and best hand are not compared).
bool sameBuild(const BuildProfile& a, const BuildProfile& b);

bool exportBuild(const BuildProfile& profile, const std::filesystem::path& path);
bool importBuild(const std::filesystem::path& path, BuildProfile& out);

// The text forms behind load and importBuild, without the size checks.
bool readLibrary(std::istream& in, std::vector<BuildProfile>& profiles);
bool readShareFile(std::istream& in, BuildProfile& out);

}  // namespace lumora
