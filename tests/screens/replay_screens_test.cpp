// Journals and replays through the App: runs played by the bench's player
// through App::act leave a save that their journal replays to byte for byte,
// and a replay watched on the screens leaves the run in progress untouched.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "persistence/replay_journal.h"
#include "screen_driver.h"
#include "tests/support/scoped_env.h"
#include "tools/sim/player.h"

using namespace lumora;
using namespace lumora::testing;
namespace fs = std::filesystem;

namespace {

const auto* const replayWindow = ::testing::AddGlobalTestEnvironment(new ScreenWindow);

std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The save a journal leads to, as the game writes it.
std::string replayedSave(const fs::path& journal, size_t& actions) {
  Replay replay;
  const ReplayRead read = readReplayFile(journal, replay);
  EXPECT_EQ(read.fault, ReplayFault::None) << journal << ": " << read.error;
  Game game = startRun(replay.start);
  for (const ScriptLine& line : replay.actions) {
    apply(game, line.action);
    noteRunRecorded(game);
  }
  actions = replay.actions.size();
  return saveText(game);
}

class ReplayScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("lumora-replay-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    env = std::make_unique<ScopedEnv>("LOCALAPPDATA", root.string());
    start();
  }
  void TearDown() override {
    app->ui.unloadFonts();
    app.reset();
    env.reset();
    fs::remove_all(root);
  }
  void start() {
    if (app) app->ui.unloadFonts();
    app.reset();
    app = std::make_unique<App>(false);
    app->ui.loadFonts();
  }
  // Starts a run as the set-up does, then plays it with the bench's player,
  // every choice carried out by App::act. Returns the actions taken.
  size_t playThroughApp(RunMode mode, Starter starter) {
    app->setupMode = mode;
    app->setupStarter = starter;
    app->startConfiguredRun();
    Game shadow = app->run();
    std::vector<Action> chosen;
    sim::playRun(shadow, [&](const Game&, const Action& action) { chosen.push_back(action); });
    for (const Action& action : chosen) {
      app->skipShow();
      app->holdTable(0.0f);  // the table's pause after a blind, skipped
      app->act(action);
    }
    EXPECT_TRUE(app->flushWrites());
    // The game's library took a finished run's build; the player has none.
    shadow.buildRecorded = app->run().buildRecorded;
    EXPECT_TRUE(saveText(app->run()) == saveText(shadow)) << "the App played the run the player chose";
    return chosen.size();
  }

  fs::path root;
  fs::path folder() const { return root / "LumoraPoker"; }
  std::unique_ptr<ScopedEnv> env;
  std::unique_ptr<App> app;
};

}  // namespace

// Every mode and starter, lost, won into endless play, or left for the next:
// the run's journal, under its id until the next run begins, replays to the save.
TEST_F(ReplayScreens, EachRunsJournalReplaysToItsSave) {
  const RunMode modes[] = {RunMode::Classic,   RunMode::RelicDraft, RunMode::DailySeed,
                           RunMode::EchoTable, RunMode::Classic,    RunMode::EchoTable};
  size_t total = 0;
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(modeNames[indexOf(modes[i])]);
    const size_t played = playThroughApp(modes[i], static_cast<Starter>(i % starterCount));
    total += played;
    const fs::path replay = app->session().replayOfThisRun();
    ASSERT_FALSE(replay.empty());
    EXPECT_EQ(replay, journalPathFor(folder(), app->session().runId())) << "a lost run's journal stays in place";
    size_t journaled = 0;
    EXPECT_TRUE(replayedSave(replay, journaled) == fileText(folder() / "run-v2.save")) << replay;
    EXPECT_EQ(journaled, played) << "refusals included";
  }
  EXPECT_GT(total, 1000u);
  // Each run left behind joined the replays.
  int filed = 0;
  for (const auto& entry : fs::directory_iterator(replayFolderIn(folder())))
    filed += !entry.path().filename().string().starts_with("current");
  EXPECT_GE(filed, 5);

  // The next start finds the journal true to the save and goes on with it,
  // under the same id, lost or not.
  const std::string id = app->session().runId();
  start();
  EXPECT_EQ(app->session().runId(), id);
  EXPECT_EQ(app->session().replayOfThisRun(), journalPathFor(folder(), id));
}

// A replay plays on the screens with input off; leaving puts the run in
// progress back as it was, and nothing of the replay is saved or journaled.
TEST_F(ReplayScreens, WatchingLeavesTheRunInProgressUntouched) {
  playThroughApp(RunMode::RelicDraft, Starter::Balanced);
  // Kept apart: the run's journal is filed away when the next one starts.
  const fs::path finished = root / "watched.lumorareplay";
  fs::copy_file(app->session().replayOfThisRun(), finished);
  app->setupMode = RunMode::Classic;
  app->startConfiguredRun();
  app->act({ActionKind::ToggleAt, 1});
  app->act({ActionKind::ToggleAt, 2});
  ASSERT_TRUE(app->flushWrites());
  const std::string run = saveText(app->run());
  const std::string saved = fileText(folder() / "run-v2.save");
  const fs::path journalFile = journalPathFor(folder(), app->session().runId());
  const std::string journal = fileText(journalFile);
  ASSERT_FALSE(journal.empty());

  ASSERT_TRUE(app->watchReplay(finished));
  ASSERT_TRUE(app->watching());
  runFrame(*app, {-10, -10}, false);
  EXPECT_FALSE(app->act({ActionKind::Play})) << "the player's input is off";
  // Clicks on the table reach nothing; the replay's controls take them.
  EXPECT_FALSE(live(*app, "Play hand"));
  EXPECT_TRUE(live(*app, "Pause"));
  for (int i = 0; i < 40; ++i) app->stepReplay();
  // Playing waits out the table's pause after a blind, then takes one step.
  app->updateAnimations(10.0f);
  app->updateReplay(10.0f);
  EXPECT_EQ(app->replayWatch.position, 41u);
  app->replayWatch.speed = 3;  // instant, to the end
  app->updateReplay(0.0f);
  EXPECT_EQ(app->replayWatch.position, app->replayWatch.replay.actions.size());
  size_t count = 0;
  Game end = app->run();
  noteRunRecorded(end);
  EXPECT_TRUE(saveText(end) == replayedSave(finished, count)) << "played to the end, the replay's run is whole";
  app->seekReplay(5);
  EXPECT_EQ(app->replayWatch.position, 5u);
  runFrame(*app, {-10, -10}, false);
  EXPECT_TRUE(app->flushWrites());
  EXPECT_EQ(fileText(folder() / "run-v2.save"), saved) << "a replay never saves";
  EXPECT_EQ(fileText(journalFile), journal) << "a replay never journals";

  KeyPresses escape;
  escape.escape = true;
  app->applyKeys(escape);
  EXPECT_FALSE(app->watching());
  EXPECT_EQ(saveText(app->run()), run);
  EXPECT_EQ(app->dialog(), DialogKind::None);
  EXPECT_TRUE(app->act({ActionKind::Play})) << "the player's own run goes on";
}

// A finished run listed in the Statistics dialog offers its replay, found by
// its run's id; a run whose replay was removed offers none.
TEST_F(ReplayScreens, TheStatisticsDialogWatchesAFinishedRunsReplay) {
  playThroughApp(RunMode::Classic, Starter::Balanced);
  app->setupMode = RunMode::Classic;
  app->startConfiguredRun();
  EXPECT_TRUE(app->flushWrites());
  ASSERT_FALSE(app->session().history().empty());
  const int last = static_cast<int>(app->session().history().size()) - 1;
  const fs::path replay = app->replayOfRecord(last);
  ASSERT_FALSE(replay.empty());

  app->openStatistics();
  runFrame(*app, {-10, -10}, false);
  // Marked to keep, it is renamed so that clearing old replays passes it by.
  click(*app, "Keep replay");
  runFrame(*app, {-10, -10}, false);
  EXPECT_FALSE(live(*app, "Keep replay"));
  EXPECT_EQ(app->statistics.keptLine, "Replay kept. Clearing old replays passes it by.");
  EXPECT_FALSE(fs::exists(replay));
  const fs::path kept = app->replayOfRecord(last);
  EXPECT_TRUE(kept.filename().string().ends_with(keptReplaySuffix)) << kept;
  ASSERT_TRUE(live(*app, "Watch replay"));
  click(*app, "Watch replay");
  ASSERT_TRUE(app->watching());
  EXPECT_EQ(app->replayWatch.replay.start.seed, app->session().history()[static_cast<size_t>(last)].seed);
  app->stopWatching();

  fs::remove(kept);
  EXPECT_TRUE(app->replayOfRecord(last).empty());
}

// A file that is not a playable replay changes nothing and says why.
TEST_F(ReplayScreens, AReplayThatCannotBePlayedSaysWhy) {
  struct Case {
    std::string text;
    const char* says;
  };
  const std::string header = "LUMORA_REPLAY 1\nseed 3\nmode 0\nstarter 0\n";
  const Case cases[] = {
      {"LUMORA_BUILD 1\n", "bad.lumorareplay is not a Lumora replay."},
      {"", "bad.lumorareplay is not a Lumora replay."},
      {"LUMORA_REPLAY 3\nseed 3\n", "bad.lumorareplay comes from a newer version of the game."},
      {header + "play\nshuffle\n", "Line 6 of bad.lumorareplay is not an action the game can play."},
      {header + "toggle 1 2\n", "Line 5 of bad.lumorareplay is not an action the game can play."},
      {"LUMORA_REPLAY 1\nseed 3\nmode 9\nstarter 0\n",
       "Line 3 of bad.lumorareplay is damaged: the replay cannot start."},
      {header + std::string(500, 'x') + "\n", "Line 5 of bad.lumorareplay is too long to be an action."},
      {header + std::string(maxReplayFileBytes, '#'), "bad.lumorareplay is too large to be a Lumora replay."},
  };
  const std::string run = saveText(app->run());
  const fs::path bad = root / "bad.lumorareplay";
  for (const Case& c : cases) {
    std::ofstream(bad, std::ios::binary | std::ios::trunc) << c.text;
    EXPECT_FALSE(app->watchReplay(bad)) << c.says;
    EXPECT_FALSE(app->watching());
    EXPECT_EQ(saveText(app->run()), run);
    EXPECT_EQ(app->libraryMessage, c.says);
  }
  EXPECT_FALSE(app->watchReplay(root / "missing.lumorareplay"));
  EXPECT_EQ(app->libraryMessage, "There is no replay called missing.lumorareplay there any more.");
  EXPECT_EQ(app->bannerText(), app->libraryMessage);
  const fs::path folder = root / "folder.lumorareplay";
  fs::create_directories(folder);
  EXPECT_FALSE(app->watchReplay(folder));
  EXPECT_EQ(app->libraryMessage, "folder.lumorareplay is a folder, not a replay.");

  // What is exported reads back as the replay watched.
  std::ofstream(bad, std::ios::binary | std::ios::trunc) << header << "toggle 1\nplay\n";
  ASSERT_TRUE(app->watchReplay(bad));
  const fs::path copy = root / "copy";
  app->exportReplayTo(copy);
  EXPECT_EQ(fileText(copy), "LUMORA_REPLAY 2\nseed 3\nmode 0\nstarter 0\necho none\ntoggle 1\nplay\n");
  EXPECT_EQ(app->bannerText(), "Replay exported. Share the file yourself.");
}

// The seed prompt's "Use this seed" is live only while the text is a seed,
// with the reason as its tip; Ctrl+A selects the text, so typing replaces it.
TEST_F(ReplayScreens, TheSeedPromptTakesOnlyASeed) {
  auto keysIn = [&](const std::function<void(TextInput&)>& set) {
    KeyPresses keys;
    set(keys.text);
    app->applyKeys(keys);
    runFrame(*app, {-10, -10}, false);
  };
  app->openDialog(DialogKind::RunSetup);
  app->setupMode = RunMode::Classic;
  runFrame(*app, {-10, -10}, false);
  click(*app, "Play a seed");
  ASSERT_TRUE(app->seedEntry.prompt.open);
  const struct {
    const char* text;
    bool usable;
  } cases[] = {{"4294967295", true},
               {"4294967296", false},
               {"friday-night", true},
               {"   ", false},
               {"a very long phrase that goes on and on well past what anyone would say aloud", false}};
  for (const auto& c : cases) {
    keysIn([](TextInput& t) { t.clear = true; });
    keysIn([&](TextInput& t) { t.typed = c.text; });
    EXPECT_EQ(live(*app, "Use this seed"), c.usable) << c.text;
    runFrame(*app, centreOf(shownControl(*app, "Use this seed")), false);
    EXPECT_EQ(app->ui.tooltip.empty(), c.usable) << c.text;
  }
  // Enter on a text that is no seed keeps the prompt and says why.
  keysIn([](TextInput& t) { t.enter = true; });
  EXPECT_TRUE(app->seedEntry.prompt.open);
  EXPECT_NE(app->seedEntry.prompt.hint.find("64 letters"), std::string::npos);

  keysIn([](TextInput& t) { t.selectAll = true; });
  keysIn([](TextInput& t) { t.typed = "77"; });
  EXPECT_EQ(app->seedEntry.prompt.text, "77");
  EXPECT_TRUE(live(*app, "Use this seed"));
}

// "Play a seed": the typed seed starts the run, a word by the fixed rule;
// what is no seed keeps the prompt open; the Daily seed keeps the day's.
TEST_F(ReplayScreens, ATypedSeedStartsTheRun) {
  auto type = [&](const std::string& text) {
    KeyPresses keys;
    keys.text.clear = true;
    app->applyKeys(keys);
    runFrame(*app, {-10, -10}, false);
    keys = KeyPresses{};
    keys.text.typed = text;
    app->applyKeys(keys);
    runFrame(*app, {-10, -10}, false);
    keys = KeyPresses{};
    keys.text.enter = true;
    app->applyKeys(keys);
    runFrame(*app, {-10, -10}, false);
  };
  app->openDialog(DialogKind::RunSetup);
  app->setupMode = RunMode::DailySeed;
  runFrame(*app, {-10, -10}, false);
  EXPECT_FALSE(live(*app, "Play a seed")) << "the day's seed stays the day's";
  app->setupMode = RunMode::RelicDraft;
  runFrame(*app, {-10, -10}, false);
  click(*app, "Play a seed");
  ASSERT_TRUE(app->seedEntry.prompt.open);
  type("4294967296");
  EXPECT_TRUE(app->seedEntry.prompt.open) << "past the largest seed";
  EXPECT_FALSE(app->seedEntry.seed);
  type("  Friday-Night ");
  EXPECT_FALSE(app->seedEntry.prompt.open);
  EXPECT_EQ(app->seedEntry.typed, "Friday-Night");
  click(*app, "Start this run");
  EXPECT_EQ(app->run().seed, 2287463625u);
  EXPECT_EQ(app->run().mode, RunMode::RelicDraft);
  EXPECT_EQ(app->dialog(), DialogKind::None);

  // The next run from the set-up draws its own seed again.
  app->openDialog(DialogKind::RunSetup);
  runFrame(*app, {-10, -10}, false);
  click(*app, "Play a seed");
  type("1234");
  app->closeDialog();
  app->openDialog(DialogKind::RunSetup);
  app->setupMode = RunMode::Classic;
  runFrame(*app, {-10, -10}, false);
  click(*app, "Start this run");
  EXPECT_NE(app->run().seed, 1234u) << "a seed typed and left behind is not used";
}

// The replay's controls cover none of the end screen's buttons, and their
// position bar gives each of 500 actions a canvas unit of its own.
TEST_F(ReplayScreens, TheControlsLeaveTheEndScreenClearAndPickOneActionIn500) {
  // A run played to its loss, five cards a hand, the shop left at once.
  Replay replay;
  Game game = startRun(replay.start);
  auto take = [&](const Action& action) {
    apply(game, action);
    replay.actions.push_back(ScriptLine{action, 0, actionText(action)});
  };
  while (game.phase != RunPhase::Lost && replay.actions.size() < 2000) {
    if (game.phase == RunPhase::Shop) {
      take({ActionKind::Next});
      continue;
    }
    for (int position = 1; position <= 5; ++position) take({ActionKind::ToggleAt, position});
    take({ActionKind::Play});
  }
  ASSERT_EQ(game.phase, RunPhase::Lost);
  ASSERT_TRUE(app->watchReplay(std::move(replay), "lost"));
  app->seekReplay(app->replayWatch.replay.actions.size());
  ASSERT_EQ(app->run().phase, RunPhase::Lost);
  runFrame(*app, {-10, -10}, false);

  std::vector<Rectangle> ends, controls;
  for (int i = 0; i < app->ui.drawnControlCount(); ++i) {
    const Ui::DrawnControl c = app->ui.drawnControl(i);
    (c.live ? controls : ends).push_back(c.rect);
  }
  ASSERT_TRUE(controlNamed(*app, "New run"));
  // Above the end screen altogether: a won run's buttons stand lower still.
  for (const Rectangle& end : {shownControl(*app, "New run"), shownControl(*app, "Same seed again")})
    for (const Rectangle& control : controls) {
      EXPECT_FALSE(CheckCollisionRecs(end, control));
      EXPECT_LT(control.y + control.height, shownControl(*app, "New run").y - 200);
    }

  float widest = 0;
  for (const Rectangle& control : controls) widest = std::max(widest, control.width);
  EXPECT_GE(widest, 500.0f) << "the position bar";
}
