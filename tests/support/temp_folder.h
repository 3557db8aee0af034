// The tests' folders: a fresh one under the system's temporary folder,
// removed with its contents at the end, and a data folder made of one, which
// the game then takes for the player's (through LOCALAPPDATA, which wins).
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "tests/support/scoped_env.h"

namespace lumora::testing {

// A new folder "lumora-NAME-XXXXXX", never one another test or run holds.
struct TempFolder {
  std::filesystem::path path;
  explicit TempFolder(const std::string& name) {
#ifdef _WIN32
    // No mkdtemp here: try random names until one is new.
    std::random_device random;
    for (int attempt = 0; attempt < 100 && path.empty(); ++attempt) {
      const auto candidate =
          std::filesystem::temp_directory_path() / ("lumora-" + name + "-" + std::to_string(random()));
      std::error_code ec;
      if (std::filesystem::create_directory(candidate, ec)) path = candidate;
    }
#else
    std::string pattern = (std::filesystem::temp_directory_path() / ("lumora-" + name + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data())) path = pattern;
#endif
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

// The game's data folder inside a TempFolder, made only when the game makes
// it: `folder()` does not exist until something is saved.
class TempDataFolder {
 public:
  explicit TempDataFolder(const std::string& name = "data") : root_(name), env_("LOCALAPPDATA", root_.path.string()) {}
  std::filesystem::path folder() const { return root_.path / "LumoraPoker"; }
  std::filesystem::path file(const std::string& name) const { return folder() / name; }

 private:
  TempFolder root_;
  ScopedEnv env_;
};

}  // namespace lumora::testing
