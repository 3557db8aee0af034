// The library of up to eight build profiles and the single-build share files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <system_error>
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

// The library file's whole text; none when a profile is not valid.
std::optional<std::string> libraryText(const BuildLibrary& library);

// True when the two describe the same build (ante and best hand are not compared).
bool sameBuild(const BuildProfile& a, const BuildProfile& b);

// Why a share file could not be imported.
enum class ImportFault {
  None,
  Missing,     // no file at that path
  Folder,      // a folder, not a file
  NotABuild,   // read, but not a Lumora build
  TooLarge,    // larger than any share file
  Denied,      // no permission to read it
  Unreadable,  // a pipe or device, or the system failed to read it
};

// Writes a share file as saves are written (a flushed temporary beside it,
// renamed over the target), so a failure leaves an old file as it was.
// Returns the system's error, empty on success.
std::error_code exportBuildOrSayWhy(const BuildProfile& profile, const std::filesystem::path& path);

// Reads one share file; `out` changes only on success.
ImportFault importBuildOrSayWhy(const std::filesystem::path& path, BuildProfile& out);
bool importBuild(const std::filesystem::path& path, BuildProfile& out);

// The text forms behind load and importBuild, without the size checks.
bool readLibrary(std::istream& in, std::vector<BuildProfile>& profiles);
bool readShareFile(std::istream& in, BuildProfile& out);

}  // namespace lumora
