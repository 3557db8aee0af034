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

namespace {

// Every setting away from its default.
PlayerSettings changedSettings() {
  // Used both as a value to write and as the state to read over. A setting added to PlayerSettings
  // must be changed here too; left at its default, it would read back correctly even if the file
  // never held it.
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
  return s;
}

}  // namespace

TEST(SettingsFile, DefaultsAndChangesWriteAndReadBack) {
  // Pins the order, the words and the final line break of the written file. Renaming a word here
  // would make existing files lose that setting on reading.
  EXPECT_EQ(settingsText(PlayerSettings{}),
            "LUMORA_SETTINGS 1\nvolume 100\nsound on\npace normal\nfullscreen off\ntable 3d\nwindow 1280x800\n"
            "motion full\ndeck two-colour\ncontrast normal\n");
  for (const PlayerSettings& s : {PlayerSettings{}, changedSettings()}) {
    // Reads over the opposite settings, so a field the reader skips keeps its wrong value and
    // shows up in the comparison.
    PlayerSettings read = s == PlayerSettings{} ? changedSettings() : PlayerSettings{};
    ASSERT_TRUE(readSettings(settingsText(s), read));
    EXPECT_EQ(read, s);
  }
}

TEST(SettingsFile, EachLineByKind) {
  const std::string head = "LUMORA_SETTINGS 1\n";
  using Change = std::function<void(PlayerSettings&)>;
  // For cases whose lines are all refused, where the defaults must come out unchanged.
  const Change none = [](PlayerSettings&) {};
  struct Case {
    const char* what;
    std::string lines;
    Change expected;  // applied to the defaults
  };
  // A bad line is dropped whole and does not stop the next: "volume 101" leaves the volume at 100,
  // and "pace fast" after it still counts. Extra words spoil a line as well, so "volume 60 extra"
  // sets nothing. A window needs both numbers.
  const std::vector<Case> cases = {
      {"good volume", "volume 0\n", [](PlayerSettings& s) { s.volume = 0; }},
      {"good sound", "sound off\n", [](PlayerSettings& s) { s.muted = true; }},
      {"good pace", "pace fast\n", [](PlayerSettings& s) { s.pace = Pace::Fast; }},
      {"good fullscreen", "fullscreen on\n", [](PlayerSettings& s) { s.fullscreen = true; }},
      {"good table", "table flat\n", [](PlayerSettings& s) { s.flatTable = true; }},
      {"good window", "window 800x500\n", [](PlayerSettings& s) { s.windowWidth = 800, s.windowHeight = 500; }},
      {"good motion", "motion reduced\n", [](PlayerSettings& s) { s.reducedMotion = true; }},
      {"good deck", "deck four-colour\n", [](PlayerSettings& s) { s.fourColourDeck = true; }},
      {"good contrast", "contrast high\n", [](PlayerSettings& s) { s.highContrast = true; }},
      {"CRLF, tabs and spaces", "  pace\tinstant \r\nvolume 7\r\n",
       [](PlayerSettings& s) { s.pace = Pace::Instant, s.volume = 7; }},
      {"the last of two lines wins", "volume 10\nvolume 20\n", [](PlayerSettings& s) { s.volume = 20; }},
      {"unknown name", "sparkles on\nvolume 50\n", [](PlayerSettings& s) { s.volume = 50; }},
      {"blank and odd lines", "\n#note\nvolume 60 extra\n", none},
      {"volume above range", "volume 101\npace fast\n", [](PlayerSettings& s) { s.pace = Pace::Fast; }},
      {"volume below range", "volume -1\n", none},
      {"volume not a number", "volume loud\nsound off\n", [](PlayerSettings& s) { s.muted = true; }},
      {"volume with trailing text", "volume 50%\n", none},
      {"unknown word", "pace slow\nfullscreen yes\ndeck 4\n", none},
      {"window too small", "window 640x480\n", none},
      {"window too large", "window 20000x900\n", none},
      {"window without height", "window 1600\n", none},
      {"no final line break", "contrast high", [](PlayerSettings& s) { s.highContrast = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerSettings expected;
    c.expected(expected);
    // Read over changed settings: a line out of range takes the default, not what was there.
    PlayerSettings read = changedSettings();
    // Success depends on the header alone: the answer is true even when none of the lines below it
    // could be used.
    ASSERT_TRUE(readSettings(head + c.lines, read));
    EXPECT_EQ(read, expected);
  }
}

TEST(SettingsFile, TextsThatAreNoSettingsFileChangeNothing) {
  // The first line must hold the name and one version number of at least 1, with nothing after it.
  // The last text is given its length because it starts with a zero byte, where a plain C string
  // would end.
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
    EXPECT_FALSE(readSettings(text, read));
    EXPECT_EQ(read, changedSettings());
  }
  // A newer version is read for the lines this one knows.
  PlayerSettings read;
  // The unknown "glow" line is skipped like any other unknown name, so a higher version number is
  // no reason to refuse the file.
  EXPECT_TRUE(readSettings("LUMORA_SETTINGS 2\nvolume 5\nglow on\n", read));
  EXPECT_EQ(read.volume, 5);
}

TEST(SettingsFile, FilesMissingGoodDamagedOrNoFile) {
  TempFolder folder("settings");
  const auto file = folder.path / settingsFileName;
  PlayerSettings read = changedSettings();
  // A missing file gets its own answer, apart from a damaged one, and what the caller already had
  // stays in place.
  EXPECT_EQ(loadSettings(read, file), FileLoad::Absent);
  EXPECT_EQ(read, changedSettings());

  { std::ofstream(file, std::ios::binary) << settingsText(PlayerSettings{}); }
  // The stream that wrote the file was a temporary, closed at the end of its statement, so the
  // whole text is on disk before this load.
  EXPECT_EQ(loadSettings(read, file), FileLoad::Loaded);
  EXPECT_EQ(read, PlayerSettings{});

  // A header cut short and a long text without any header. Neither may be taken for a missing
  // file.
  for (const std::string& damaged : {std::string("LUMORA_SETT"), std::string(70000, 'x')}) {
    { std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged; }
    // The good load above left the defaults behind. Starting again from changed settings makes a
    // reset to defaults visible as a failure.
    read = changedSettings();
    EXPECT_EQ(loadSettings(read, file), FileLoad::Unreadable);
    EXPECT_EQ(read, changedSettings());
  }
  // The file has to go first, since a folder cannot be created under a name already in use.
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  EXPECT_EQ(loadSettings(read, file), FileLoad::Unreadable) << "a folder in its place";
}
