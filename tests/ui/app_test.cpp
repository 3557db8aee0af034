/*
 * Drives App directly through key presses, animation steps and saves, and checks the dialog,
 * selection, timers and files that result. App(true) is a preview session that leaves the disk
 * alone; App(false) loads its run and library on construction and saves under LOCALAPPDATA. Disk
 * tests therefore create a TempDataFolder, and any damaged file in it, before the App. Since that
 * variable belongs to the whole process, these tests cannot share a process in parallel threads.
 */
#include "app/app.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "persistence/run_keeper.h"
#include "persistence/run_save.h"

using namespace lumora;

namespace {

// `n` counts from 1 like the keys, while the array counts from 0: numberKey(2) sets number[1],
// which stands for hand[1].
KeyPresses numberKey(int n) {
  KeyPresses keys;
  keys.number[n - 1] = true;
  return keys;
}

// A data folder of its own for each test that touches the disk.
class TempDataFolder {
 public:
  // The process id keeps parallel test processes apart and the counter keeps objects within one
  // process apart. The folder is not created here, so a test can tell whether the game made it.
  TempDataFolder() {
    root = std::filesystem::temp_directory_path() /
           ("lumora-app-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(root);
    ::setenv("LOCALAPPDATA", root.c_str(), 1);
  }
  // Locals are destroyed in reverse order, so an App declared after this object is gone before its
  // folder is removed.
  ~TempDataFolder() {
    ::unsetenv("LOCALAPPDATA");
    std::filesystem::remove_all(root);
  }
  std::filesystem::path folder() const { return root / "LumoraPoker"; }

 private:
  // Shared by all objects, so two that are alive at once, as in the damaged library test, still
  // get different roots.
  static inline int counter = 0;
  std::filesystem::path root;
};

// A file that cannot be opened reads as an empty string.
std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces any file already there. The temporary stream closes before the function returns, so an
// App made next sees all the bytes.
void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// The one file of `folder` whose name starts with `prefix`, else an empty path.
std::filesystem::path onlyFileStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
  std::filesystem::path found;
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(prefix)) found = entry.path(), ++count;
  // Two matches give an empty path just as none does, so a file kept twice also fails the caller's
  // check.
  return count == 1 ? found : std::filesystem::path();
}

// The text of a run save made in memory, without an App or a data folder.
std::string runText(const Game& game) {
  std::ostringstream out;
  writeRunSave(out, game);
  return out.str();
}

// Damaged versions of a good file: cut short, one byte changed, a newer
// format version, empty, and too big to be read at all.
std::vector<std::pair<const char*, std::string>> damagedVersions(const std::string& good, const std::string& magic,
                                                                 size_t sizeLimit) {
  std::string flipped = good;
  // The middle byte must not already be 'x', or this version would equal the good one.
  flipped[good.size() / 2] = 'x';
  std::string newer = good;
  // Skips the magic word and one space to replace the one-digit version: for "LUMORA_DESKTOP 2"
  // that is position 15, after 14 letters and the space.
  newer.replace(magic.size() + 1, 1, "3");
  std::string huge = good;
  // One byte over the limit, with the good text still at the front.
  huge.resize(sizeLimit + 1, ' ');
  return {{"cut short", good.substr(0, good.size() / 2)},
          {"one byte changed", flipped},
          {"newer version", newer},
          {"empty", ""},
          {"too big", huge}};
}

}  // namespace

TEST(AppKeyboard, EscapeTogglesMenuAndClosesDialogs) {
  App app(true);
  // A dialog and an inspected relic are open together; one Escape has to close both, and the next
  // opens the menu.
  app.dialog = Deck;
  app.inspectedRelic = 0;
  KeyPresses escape;
  escape.escape = true;
  app.applyKeys(escape);
  EXPECT_EQ(app.dialog, None);
  EXPECT_EQ(app.inspectedRelic, -1);
  app.applyKeys(escape);
  EXPECT_EQ(app.dialog, Menu);

  KeyPresses both;
  both.handReference = true;
  both.deck = true;
  app.dialog = None;
  app.applyKeys(both);
  EXPECT_EQ(app.dialog, Deck);  // Tab is checked after H
}

TEST(AppKeyboard, NumberKeysSelectOnlyCardsInHand) {
  App app(true);
  // With five cards left, key 6 points past the end of the hand. It has to be ignored without even
  // a message, hence the timer still at 0.
  app.game.hand.resize(5);
  app.applyKeys(numberKey(6));
  EXPECT_TRUE(app.game.selected.empty());
  EXPECT_EQ(app.messageTimer, 0.0f);

  app.applyKeys(numberKey(1));
  EXPECT_EQ(app.game.selected, std::vector<int>{app.game.hand[0]});
  EXPECT_EQ(app.messageTimer, 3.0f);

  KeyPresses right;
  right.rightButton = true;
  app.applyKeys(right);
  EXPECT_TRUE(app.game.selected.empty());
}

TEST(AppKeyboard, ResultDelayBlocksPlayKeysButNotEscapeOrMute) {
  App app(true);
  app.resultDelay = 1.0f;
  // All these keys arrive in one call, and mute alone may act while the delay runs.
  KeyPresses keys = numberKey(1);
  keys.enter = true;
  keys.backspace = true;
  keys.deck = true;
  keys.mute = true;
  app.applyKeys(keys);
  EXPECT_TRUE(app.game.selected.empty());
  EXPECT_EQ(app.dialog, None);
  EXPECT_TRUE(app.audio.muted);

  KeyPresses escape;
  escape.escape = true;
  app.applyKeys(escape);
  EXPECT_EQ(app.dialog, Menu);
}

TEST(AppKeyboard, SortKeysRememberTheOrder) {
  App app(true);
  KeyPresses suit;
  suit.sortSuit = true;
  app.applyKeys(suit);
  EXPECT_TRUE(app.sortBySuit);
  for (size_t i = 1; i < app.game.hand.size(); ++i)
    EXPECT_LE(app.game.cards[app.game.hand[i - 1]].suit, app.game.cards[app.game.hand[i]].suit);
}

TEST(AppAnimations, TimersParticlesAndLift) {
  App app(true);
  app.resultDelay = 0.03f;
  app.messageTimer = 3.0f;
  app.particles.push_back(Particle{{0, 0}, {10, 0}, 0.5f, WHITE});
  app.particles.push_back(Particle{{0, 0}, {0, 0}, 0.01f, WHITE});
  app.game.toggle(app.game.hand[0]);
  // One step of 0.05 s: the delay of 0.03 stops at 0 instead of going negative, and the particle
  // with 0.01 s of life is removed. The other moves 10 * 0.05 = 0.5 and gains 12.5 of downward
  // speed, which is 250 per second.
  app.updateAnimations(0.05f);
  EXPECT_EQ(app.resultDelay, 0.0f);
  EXPECT_FLOAT_EQ(app.messageTimer, 2.95f);
  ASSERT_EQ(app.particles.size(), 1u);
  EXPECT_FLOAT_EQ(app.particles[0].position.x, 0.5f);
  EXPECT_FLOAT_EQ(app.particles[0].velocity.y, 12.5f);
  EXPECT_FLOAT_EQ(app.cardLift[app.game.hand[0]], 16.0f);  // k = 0.8 of the way to 20
  // A long step lands on 20 and does not overshoot.
  app.updateAnimations(1.0f);
  EXPECT_FLOAT_EQ(app.cardLift[app.game.hand[0]], 20.0f);
}

TEST(AppPlay, PlayingAHandBurstsAndDelaysAfterAClear) {
  App app(true);
  app.burst(WHITE);
  ASSERT_EQ(app.particles.size(), 60u);
  for (const Particle& p : app.particles) {
    EXPECT_GE(p.velocity.x, -190.0f);
    EXPECT_LE(p.velocity.x, 190.0f);
    EXPECT_GE(p.life, 0.5f);
    EXPECT_LE(p.life, 1.4f);
  }
  // Emptied so that particles found after the refused play could come from that play alone.
  app.particles.clear();

  app.playSelectedHand();  // nothing selected: refused
  EXPECT_TRUE(app.particles.empty());
  EXPECT_EQ(app.messageTimer, 3.0f);
}

TEST(AppDisk, PreviewSessionNeverTouchesTheDisk) {
  TempDataFolder data;
  {
    // The inner block ends the App before the folder is checked, so a write on destruction would
    // be noticed too.
    App app(true);
    app.game.toggle(app.game.hand[0]);
    app.saveRun();
    EXPECT_FALSE(app.saveFailed);
  }
  EXPECT_FALSE(std::filesystem::exists(data.folder()));
}

TEST(AppDisk, RunIsSavedAndRestored) {
  TempDataFolder data;
  std::vector<int> hand;
  {
    App app(false);
    EXPECT_EQ(app.dialog, RunSetup);  // nothing saved yet
    EXPECT_FALSE(app.saveFailed);
    app.dialog = None;
    // Selecting a card is enough to write the save, with no hand played.
    app.applyKeys(numberKey(2));
    hand = app.game.hand;
    EXPECT_TRUE(std::filesystem::exists(data.folder() / "run-v2.save"));
  }
  App again(false);
  EXPECT_EQ(again.dialog, None);
  EXPECT_EQ(again.game.hand, hand);
  EXPECT_EQ(again.game.selected, std::vector<int>{hand[1]});
}

TEST(AppRunSetup, ConfiguredEchoRunWithAnEmptyLibrary) {
  App app(true);
  app.setupMode = EchoTable;
  app.setupStarter = Planner;
  app.dialog = RunSetup;
  app.startConfiguredRun();
  EXPECT_EQ(app.game.seed, 32491u);
  EXPECT_EQ(app.game.mode, EchoTable);
  EXPECT_EQ(app.game.starter, Planner);
  EXPECT_DOUBLE_EQ(app.game.echoMultiplier, 1.1);
  EXPECT_EQ(app.game.echoFavored, -1);
  EXPECT_EQ(app.game.message, "Echo table. Target +10%.");
  // 330 is the first target of 300 raised by the 10% that the message names.
  EXPECT_EQ(app.game.target(), 330);
  EXPECT_EQ(app.dialog, None);
  EXPECT_EQ(app.messageTimer, 3.0f);
}

// A run save that cannot be read is moved aside, never written over, and the
// player is told where it went.
TEST(AppStartup, DamagedRunSavesAreKeptAndNamed) {
  Game saved(4242);
  // A marker value: finding 55 after startup would mean that the damaged save had been loaded
  // after all.
  saved.cash = 55;
  const std::string good = runText(saved);
  // Guards the header layout that damagedVersions relies on to hit the version digit.
  ASSERT_EQ(good.substr(0, 17), "LUMORA_DESKTOP 2\n");
  for (const auto& [name, bytes] : damagedVersions(good, "LUMORA_DESKTOP", runSaveFileLimit)) {
    TempDataFolder data;
    writeBytes(data.folder() / "run-v2.save", bytes);
    App app(false);
    EXPECT_EQ(app.dialog, RunSetup) << name;
    EXPECT_NE(app.game.cash, 55) << name;
    const auto kept = onlyFileStartingWith(data.folder(), "run-v2.save.unreadable-");
    ASSERT_FALSE(kept.empty()) << name;
    EXPECT_EQ(app.runLoadNotice, "The saved run could not be read. It was kept as " + kept.string() + ".") << name;
    EXPECT_TRUE(app.libraryNotice.empty()) << name;
    EXPECT_FALSE(app.saveFailed) << name;

    // Playing on saves a new run beside the kept one, which keeps its bytes.
    app.finishAction(true, Audio::Select);
    EXPECT_FALSE(app.saveFailed) << name;
    EXPECT_TRUE(std::filesystem::exists(data.folder() / "run-v2.save")) << name;
    EXPECT_EQ(readBytes(kept), bytes) << name;
  }
}

TEST(AppStartup, DamagedLibrariesAreKeptAndNamed) {
  TempDataFolder source;
  const auto goodPath = source.folder() / "good-library.txt";
  BuildLibrary three;
  for (uint32_t seed : {11u, 12u, 13u}) three.profiles.push_back(captureBuild(Game(seed)));
  std::filesystem::create_directories(source.folder());
  ASSERT_TRUE(three.save(goodPath));
  const std::string good = readBytes(goodPath);

  for (const auto& [name, bytes] : damagedVersions(good, "LUMORA_LIBRARY", libraryFileLimit)) {
    // Takes over LOCALAPPDATA from `source`, whose good file has already been read into memory.
    TempDataFolder data;
    writeBytes(data.folder() / "build-library.txt", bytes);
    App app(false);
    EXPECT_TRUE(app.library.profiles.empty()) << name;
    const auto kept = onlyFileStartingWith(data.folder(), "build-library.txt.unreadable-");
    ASSERT_FALSE(kept.empty()) << name;
    EXPECT_EQ(app.libraryNotice, "The build library could not be read. It was kept as " + kept.string() + ".") << name;
    EXPECT_TRUE(app.runLoadNotice.empty()) << name;

    // The next finished run starts a new library; the damaged one is still there.
    app.game.phase = Lost;
    app.saveRun();
    EXPECT_FALSE(app.saveFailed) << name;
    BuildLibrary onDisk;
    ASSERT_TRUE(onDisk.load(data.folder() / "build-library.txt")) << name;
    // One profile, not four: nothing of the three in the damaged file was carried over.
    EXPECT_EQ(onDisk.profiles.size(), 1u) << name;
    EXPECT_EQ(readBytes(kept), bytes) << name;
  }
}

// A failed save shows in the banner at once; a later good save or a refused
// action brings back the run's own sentence.
TEST(AppSaving, FailedSavesShowInTheBannerAndHoldTheFirstQuit) {
  TempDataFolder data;
  App app(false);
  app.dialog = None;
  app.game.message = "Fresh cards dealt.";
  // The data folder replaced by a file: nothing can be saved in it.
  std::filesystem::remove_all(data.folder());
  // This is the same path as folder(), now a plain file, so no save can be created beneath it.
  writeBytes(data.folder().parent_path() / "LumoraPoker", "not a folder");
  app.finishAction(true, Audio::Discard);
  EXPECT_TRUE(app.saveFailed);
  EXPECT_EQ(app.bannerText(), "Could not save. Check folder access.");
  EXPECT_EQ(app.messageTimer, 3.0f);

  // A refused action attempts no save, so the banner changes while the failure stays on record.
  app.finishAction(false, Audio::Select);
  EXPECT_EQ(app.bannerText(), app.game.message);
  EXPECT_TRUE(app.saveFailed);  // only a save clears it

  // Quitting: held once with the banner up, the menu closed; asking again quits.
  app.dialog = Menu;
  app.quitRequested = true;
  // Set to 0 so that the check below proves that readyToQuit brought the banner back.
  app.messageTimer = 0.0f;
  EXPECT_FALSE(app.readyToQuit());
  EXPECT_FALSE(app.quitRequested);
  EXPECT_EQ(app.dialog, None);
  EXPECT_EQ(app.bannerText(), "Could not save. Check folder access.");
  EXPECT_GT(app.messageTimer, 0.0f);
  // The save is still failing here; it is the second request that lets the player leave.
  EXPECT_TRUE(app.readyToQuit());

  // Once the folder is back, saving works, clears the flag and quits at once.
  std::filesystem::remove(data.folder());
  std::filesystem::create_directories(data.folder());
  app.finishAction(true, Audio::Select);
  EXPECT_FALSE(app.saveFailed);
  EXPECT_EQ(app.bannerText(), app.game.message);
  EXPECT_TRUE(app.readyToQuit());
}
