// Fuzzes the settings reader: a text that is no settings file changes
// nothing; one that is gives settings within their limits, with no more
// damaged lines than it has lines, that write back to a text read the same
// and without damage.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "persistence/settings.h"

using namespace lumora;

namespace {

// Away from every default, to see that a refused text leaves it alone.
PlayerSettings unusualSettings() {
  PlayerSettings s;
  s.volume = 7;
  s.muted = true;
  s.pace = Pace::Instant;
  s.windowWidth = 999;
  s.fourColourDeck = true;
  return s;
}

bool withinLimits(const PlayerSettings& s) {
  return s.volume >= 0 && s.volume <= 100 && static_cast<int>(s.pace) >= 0 && static_cast<int>(s.pace) < paceCount &&
         s.windowWidth >= minWindowWidth && s.windowWidth <= maxWindowSide && s.windowHeight >= minWindowHeight &&
         s.windowHeight <= maxWindowSide;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  PlayerSettings settings = unusualSettings();
  int damaged = -1;
  if (!readSettings(input, settings, damaged)) {
    if (!(settings == unusualSettings()) || damaged != -1) __builtin_trap();
    return 0;
  }
  // The version line is never counted among the damaged.
  const auto lines = static_cast<int>(std::count(input.begin(), input.end(), '\n'));
  if (!withinLimits(settings) || damaged < 0 || damaged > lines) __builtin_trap();

  const std::string text = settingsText(settings);
  PlayerSettings again = unusualSettings();
  int damagedAgain = -1;
  if (!readSettings(text, again, damagedAgain) || !(again == settings) || damagedAgain != 0) __builtin_trap();
  return 0;
}
