// What the player chose beyond the run: sound, pace, display, motion and the
// look of the cards, and the text file "settings.txt" that keeps it between
// sessions. A version line, then one "name value" line per setting. A
// well-formed line of a name this version does not know is a newer game's and
// is skipped; any other line that does not read (a bad or out-of-range value,
// a malformed or cut line) is counted as damaged and its setting alone falls
// back to its default.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "persistence/run_keeper.h"

namespace lumora {

// How quickly the scoring is shown and the result of a hand held on screen.
enum class Pace { Normal = 0, Fast = 1, Instant = 2 };
inline constexpr int paceCount = 3;

// The defaults are the game as it plays without a settings file.
struct PlayerSettings {
  int volume = 100;  // percent, 0..100
  bool muted = false;
  Pace pace = Pace::Normal;
  bool fullscreen = false;
  bool flatTable = false;
  int windowWidth = 1280;
  int windowHeight = 800;
  bool reducedMotion = false;
  bool fourColourDeck = false;
  bool highContrast = false;
  // The first-run guide: on while its notes are still to come (a first
  // launch, or the help's "Show the guide again"), with bit n set once note
  // n was read. Off when read through or skipped, and in a file written
  // before the guide, whose player has played.
  bool guideOn = false;
  uint32_t guideSeen = 0;

  bool operator==(const PlayerSettings&) const = default;
};

inline constexpr const char* settingsFileName = "settings.txt";
inline constexpr const char* settingsMagic = "LUMORA_SETTINGS";
inline constexpr int settingsVersion = 1;
// The window may not be smaller than the game's minimum, nor absurdly large.
inline constexpr int minWindowWidth = 800, minWindowHeight = 500, maxWindowSide = 16384;

// The file's whole text, one line per setting, in a fixed order.
std::string settingsText(const PlayerSettings& settings);

// Reads a settings text over the defaults, with `damagedLines` the number of
// lines that did not read. False, leaving both as they were, when the text is
// not a settings file at all (no version line).
bool readSettings(std::string_view text, PlayerSettings& settings, int& damagedLines);

// Loads the settings file; anything but Loaded leaves both untouched. Loaded
// with damaged lines is for the caller to keep the file aside before writing.
FileLoad loadSettings(PlayerSettings& settings, const std::filesystem::path& file, int& damagedLines);

}  // namespace lumora
