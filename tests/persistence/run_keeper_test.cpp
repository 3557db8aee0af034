#include "persistence/run_keeper.h"

#include <gtest/gtest.h>

#include <fstream>

#include "save_fixtures.h"

using namespace lumora;
using namespace lumora::testing;
namespace fs = std::filesystem;

TEST(RunKeeper, LoadPrefersTheNewFileAndFallsBackOnlyWhenItIsMissing) {
  TempFolder folder("keeper-load");
  const Game newer = midBlindRun();
  Game older(424242);
  older.cash = 77;
  ASSERT_TRUE(saveRun(older, folder.path / "run.save"));

  Game g(1);
  fs::path unreadable;
  ASSERT_EQ(loadSavedRun(g, folder.path, unreadable), FileLoad::Loaded);  // only the older file
  EXPECT_EQ(g.cash, 77);
  EXPECT_EQ(g.message, "Run resumed.");

  ASSERT_TRUE(saveRun(newer, folder.path / "run-v2.save"));
  ASSERT_EQ(loadSavedRun(g, folder.path, unreadable), FileLoad::Loaded);
  EXPECT_EQ(g.cash, newer.cash);

  // An invalid newer file does not fall back, names itself, and leaves the run as it was.
  std::ofstream(folder.path / "run-v2.save") << "LUMORA_DESKTOP 2 broken";
  Game untouched(5);
  const std::string before = saveText(untouched);
  EXPECT_EQ(loadSavedRun(untouched, folder.path, unreadable), FileLoad::Unreadable);
  EXPECT_EQ(unreadable, folder.path / "run-v2.save");
  EXPECT_EQ(saveText(untouched), before);

  // A dangling link is something there too: it must not be written over unseen.
  // (Windows lets only privileged users make links.)
#ifndef _WIN32
  fs::remove(folder.path / "run-v2.save");
  fs::create_symlink(folder.path / "gone", folder.path / "run-v2.save");
  EXPECT_EQ(loadSavedRun(untouched, folder.path, unreadable), FileLoad::Unreadable);
#endif

  TempFolder empty("keeper-empty");
  EXPECT_EQ(loadSavedRun(untouched, empty.path, unreadable), FileLoad::Absent);
  BuildLibrary library;
  EXPECT_EQ(loadLibrary(library, empty.path / "build-library.txt"), FileLoad::Absent);
  std::ofstream(empty.path / "build-library.txt") << "LUMORA_LIBRARY 1 1";
  EXPECT_EQ(loadLibrary(library, empty.path / "build-library.txt"), FileLoad::Unreadable);
}

TEST(RunKeeper, UnreadableFilesAreKeptUnderNamesThatNeverCollide) {
  TempFolder folder("keeper-keep");
  const fs::path file = folder.path / "run-v2.save";
  const std::string stamp = keptFileStamp(1781524800);  // 2026-06-15 12:00:00 UTC
  EXPECT_EQ(stamp, "20260615T120000Z");

  // Seven files damaged within one second: each keeps its bytes under its own
  // name, and only the five newest stay.
  std::vector<fs::path> kept;
  for (int i = 0; i < 7; ++i) {
    std::ofstream(file) << "damaged " << i;
    kept.push_back(keepUnreadable(file, stamp));
    ASSERT_FALSE(kept.back().empty()) << i;
    EXPECT_FALSE(fs::exists(file));
  }
  EXPECT_EQ(kept[0].filename(), "run-v2.save.unreadable-20260615T120000Z");
  EXPECT_EQ(kept[1].filename(), "run-v2.save.unreadable-20260615T120000Z-02");
  EXPECT_FALSE(fs::exists(kept[0]));
  EXPECT_FALSE(fs::exists(kept[1]));
  for (int i = 2; i < 7; ++i) {
    std::ifstream in(kept[i]);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "damaged " + std::to_string(i));
  }
  // A later stamp is newer than every numbered name of an earlier second; other
  // kinds of file are not counted against this one.
  std::ofstream(folder.path / "build-library.txt") << "x";
  ASSERT_FALSE(keepUnreadable(folder.path / "build-library.txt", stamp).empty());
  std::ofstream(file) << "later";
  const fs::path later = keepUnreadable(file, keptFileStamp(1781524801));
  EXPECT_TRUE(fs::exists(later));
  EXPECT_FALSE(fs::exists(kept[2]));
  EXPECT_TRUE(fs::exists(folder.path / "build-library.txt.unreadable-20260615T120000Z"));

  // Nothing to move: no name is claimed.
  EXPECT_TRUE(keepUnreadable(folder.path / "missing", stamp).empty());
}

// The first absolute setting wins; with none, the account's folder from the
// system; with no account folder either, none at all (never the program's
// own folder, which an installed game cannot write).
TEST(RunKeeper, DataFolderChoice) {
  // Absolute folders: on Windows only with a drive.
#ifdef _WIN32
  const char* local = "C:/Users/ada/AppData/Local";
  const char* xdg = "C:/xdg";
  const char* home = "C:/Users/ada";
  const fs::path account = "C:/Users/ada/AppData/Local";
#else
  const char* local = "/srv/ada/local";
  const char* xdg = "/xdg";
  const char* home = "/home/ada";
  const fs::path account = "/home/ada/.local/share";
#endif
  const fs::path homeData = fs::path(home) / ".local" / "share" / "LumoraPoker";
  struct Case {
    const char* local;
    const char* xdg;
    const char* home;
    fs::path account;
    fs::path expected;
  };
  const std::vector<Case> cases = {
      {local, xdg, home, account, fs::path(local) / "LumoraPoker"},
      {nullptr, xdg, home, account, fs::path(xdg) / "LumoraPoker"},
      {"", xdg, home, account, fs::path(xdg) / "LumoraPoker"},
      {nullptr, nullptr, home, account, homeData},
      {nullptr, "", home, account, homeData},
      {nullptr, "relative/data", home, account, homeData},
      {"relative/local", xdg, home, account, fs::path(xdg) / "LumoraPoker"},
      {"relative/local", nullptr, nullptr, account, account / "LumoraPoker"},
      {nullptr, nullptr, "relative/home", account, account / "LumoraPoker"},
      {"", "", "", account, account / "LumoraPoker"},
      {nullptr, nullptr, nullptr, {}, {}},
      {"relative/local", "relative/data", "relative/home", {}, {}},
      {nullptr, nullptr, nullptr, "relative/account", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(chooseDataFolder(c.local, c.xdg, c.home, c.account), c.expected);
}
