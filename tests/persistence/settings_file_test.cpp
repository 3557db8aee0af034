// The settings file: what each kind of line does to what is read, and the
// file on disk missing, good or damaged.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "persistence/settings.h"
#include "save_fixtures.h"

using namespace lumora;
using namespace lumora::testing;
using namespace std::string_literals;

namespace {

// Every setting away from its default.
PlayerSettings changedSettings() {
  // A new setting needs a value here too. The tests read over these values to show that a field
  // goes back to its default or, when a text is refused, stays as it was; a field equal to its
  // default would hide either failure.
  PlayerSettings s;
  s.volume = 35;
  s.muted = true;
  s.pace = Pace::Instant;
  s.fullscreen = true;
  s.flatTable = true;
  s.windowWidth = 1600;
  s.windowHeight = 900;
  s.reducedMotion = true;
  s.fourColourDeck = true;
  s.highContrast = true;
  s.guideOn = true;
  s.guideSeen = 37;
  return s;
}

}  // namespace

TEST(SettingsFile, DefaultsAndChangesWriteAndReadBack) {
  // The round trip below would still pass if writer and reader changed a word together, so the
  // text itself is pinned, down to the order of its lines.
  EXPECT_EQ(settingsText(PlayerSettings{}),
            "LUMORA_SETTINGS 1\nvolume 100\nsound on\npace normal\nfullscreen off\ntable 3d\nwindow 1280x800\n"
            "motion full\ndeck two-colour\ncontrast normal\nguide off\n");
  for (const PlayerSettings& s : {PlayerSettings{}, changedSettings()}) {
    // The target starts as the opposite of what is read, so a line missing from the text or
    // ignored by the reader leaves a wrong value behind instead of one that happens to match.
    PlayerSettings read = s == PlayerSettings{} ? changedSettings() : PlayerSettings{};
    int damaged = -1;
    ASSERT_TRUE(readSettings(settingsText(s), read, damaged));
    EXPECT_EQ(read, s);
    EXPECT_EQ(damaged, 0);
  }
}

TEST(SettingsFile, EachLineByKind) {
  const std::string head = "LUMORA_SETTINGS 1\n";
  using Change = std::function<void(PlayerSettings&)>;
  const Change none = [](PlayerSettings&) {};
  struct Case {
    const char* what;
    // A std::string rather than a const char*, because one case holds a null byte, at which a
    // plain C string would end.
    std::string lines;
    Change expected;  // applied to the defaults
    int damaged;      // lines that could not be read; a newer file's lines are not among them
  };
  // Apart from blank lines, a line needs exactly a name and one value. A known name with a value
  // it does not accept counts as damaged, while a well-formed unknown name is passed over
  // uncounted. Bad form counts even under an unknown name: of the four odd lines, #note has no
  // value, two have a third word and Sparkles has a capital, though "sparkles on" alone would not
  // count. The guide number is tried on both sides of its limit: 4294967295, the largest 32-bit
  // unsigned value, is kept and 4294967296 is refused.
  const std::vector<Case> cases = {
      {"good volume", "volume 0\n", [](PlayerSettings& s) { s.volume = 0; }, 0},
      {"good sound", "sound off\n", [](PlayerSettings& s) { s.muted = true; }, 0},
      {"good pace", "pace fast\n", [](PlayerSettings& s) { s.pace = Pace::Fast; }, 0},
      {"good fullscreen", "fullscreen on\n", [](PlayerSettings& s) { s.fullscreen = true; }, 0},
      {"good table", "table flat\n", [](PlayerSettings& s) { s.flatTable = true; }, 0},
      {"good window", "window 800x500\n", [](PlayerSettings& s) { s.windowWidth = 800, s.windowHeight = 500; }, 0},
      {"good motion", "motion reduced\n", [](PlayerSettings& s) { s.reducedMotion = true; }, 0},
      {"good deck", "deck four-colour\n", [](PlayerSettings& s) { s.fourColourDeck = true; }, 0},
      {"good contrast", "contrast high\n", [](PlayerSettings& s) { s.highContrast = true; }, 0},
      {"the guide under way", "guide 5\n", [](PlayerSettings& s) { s.guideOn = true, s.guideSeen = 5; }, 0},
      {"the guide over", "guide 5\nguide off\n", none, 0},
      {"a newer guide's notes kept", "guide 4294967295\n",
       [](PlayerSettings& s) { s.guideOn = true, s.guideSeen = 4294967295u; }, 0},
      {"guide out of range or unknown", "guide -1\nguide 4294967296\nguide on\nguide 3x\n", none, 4},
      {"CRLF, tabs and spaces", "  pace\tinstant \r\nvolume 7\r\n",
       [](PlayerSettings& s) { s.pace = Pace::Instant, s.volume = 7; }, 0},
      {"the last of two lines wins", "volume 10\nvolume 20\n", [](PlayerSettings& s) { s.volume = 20; }, 0},
      {"a newer file's settings", "sparkles on\nvolume 50\nshadow-depth 3\n", [](PlayerSettings& s) { s.volume = 50; },
       0},
      {"blank lines", "\n \t\n\r\nvolume 60\n", [](PlayerSettings& s) { s.volume = 60; }, 0},
      {"odd lines", "#note\nvolume 60 extra\nsparkles on off\nSparkles on\n", none, 4},
      {"bytes no file has", "vol\0ume 5\nglow o\xffn\nsound off\n"s, [](PlayerSettings& s) { s.muted = true; }, 2},
      {"volume above range", "volume 101\npace fast\n", [](PlayerSettings& s) { s.pace = Pace::Fast; }, 1},
      {"volume below range", "volume -1\n", none, 1},
      {"volume not a number", "volume loud\nsound off\n", [](PlayerSettings& s) { s.muted = true; }, 1},
      {"volume with trailing text", "volume 50%\n", none, 1},
      {"unknown word", "pace slow\nfullscreen yes\ndeck 4\n", none, 3},
      {"window too small", "window 640x480\n", none, 1},
      {"window too large", "window 20000x900\n", none, 1},
      {"window without height", "window 1600\n", none, 1},
      {"a name without a value", "volume\n", none, 1},
      {"no final line break", "contrast high", [](PlayerSettings& s) { s.highContrast = true; }, 0},
      {"cut short in a value", "volume 35\nsound of", [](PlayerSettings& s) { s.volume = 35; }, 1},
      {"cut short in a name", "volume 35\nwind", [](PlayerSettings& s) { s.volume = 35; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerSettings expected;
    c.expected(expected);
    // Read over changed settings: a line out of range takes the default, not what was there.
    PlayerSettings read = changedSettings();
    int damaged = -1;
    // Damaged lines do not make the read fail; once the header is good, they show only in the
    // count. "volume 101" followed by "pace fast" gives true, volume 100, the fast pace and a
    // count of 1.
    ASSERT_TRUE(readSettings(head + c.lines, read, damaged));
    EXPECT_EQ(read, expected);
    EXPECT_EQ(damaged, c.damaged);
  }
}

TEST(SettingsFile, TextsThatAreNoSettingsFileChangeNothing) {
  // Each text fails on its header: absent, without a version, with version 0 or a word in its
  // place, under another name, or with a third word. The explicit length 3 keeps the last text
  // from ending at its leading null byte, which would make it a second empty string.
  const std::vector<std::string> texts = {"",
                                          "\n",
                                          "volume 50\n",
                                          "LUMORA_SETTINGS\nvolume 50\n",
                                          "LUMORA_SETTINGS 0\n",
                                          "LUMORA_SETTINGS x\n",
                                          "LUMORA_LIBRARY 1\n",
                                          "LUMORA_SETTINGS 1 2\nvolume 5\n",
                                          std::string("\0\1\2", 3)};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    PlayerSettings read = changedSettings();
    int damaged = 0;
    EXPECT_FALSE(readSettings(text, read, damaged));
    // No value may be stored unless the header is accepted: "volume 50" without a good header must
    // leave the 35 that was there.
    EXPECT_EQ(read, changedSettings());
  }
  // A newer version is read for the lines this one knows.
  PlayerSettings read;
  int damaged = -1;
  EXPECT_TRUE(readSettings("LUMORA_SETTINGS 2\nvolume 5\nglow on\n", read, damaged));
  EXPECT_EQ(read.volume, 5);
  EXPECT_EQ(damaged, 0);
}

TEST(SettingsFile, FilesMissingGoodDamagedOrNoFile) {
  TempFolder folder("settings");
  // One path goes through several states in turn and read carries over between steps, so their
  // order matters: loading the defaults proves something because read still holds the changed
  // settings.
  const auto file = folder.path / settingsFileName;
  PlayerSettings read = changedSettings();
  int damaged = -1;
  EXPECT_EQ(loadSettings(read, file, damaged), FileLoad::Absent);
  EXPECT_EQ(read, changedSettings());

  { std::ofstream(file, std::ios::binary) << settingsText(PlayerSettings{}); }
  EXPECT_EQ(loadSettings(read, file, damaged), FileLoad::Loaded);
  EXPECT_EQ(read, PlayerSettings{});
  EXPECT_EQ(damaged, 0);

  // Partly damaged: what reads is kept, and the damage is counted for the caller to act on.
  { std::ofstream(file, std::ios::binary | std::ios::trunc) << "LUMORA_SETTINGS 1\ndeck four-colour\nvolume x\n"; }
  EXPECT_EQ(loadSettings(read, file, damaged), FileLoad::Loaded);
  EXPECT_TRUE(read.fourColourDeck);
  EXPECT_EQ(read.volume, PlayerSettings{}.volume);
  EXPECT_EQ(damaged, 1);

  // Neither text has a full header, the first being cut off inside it, so the load gives
  // Unreadable rather than Loaded with a count of damaged lines.
  for (const std::string& whole : {std::string("LUMORA_SETT"), std::string(70000, 'x')}) {
    { std::ofstream(file, std::ios::binary | std::ios::trunc) << whole; }
    read = changedSettings();
    EXPECT_EQ(loadSettings(read, file, damaged), FileLoad::Unreadable);
    EXPECT_EQ(read, changedSettings());
  }
  // The file has to go first, since a folder cannot be made where a file of that name stands.
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  EXPECT_EQ(loadSettings(read, file, damaged), FileLoad::Unreadable) << "a folder in its place";
}
