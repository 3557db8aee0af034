// The run history as the App keeps it: a record at each way a run finishes,
// none for a run left unfinished, the file read again by the next session,
// a damaged file kept aside, and "Same seed again".
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/app.h"
#include "core/modes.h"
#include "tests/support/scoped_env.h"

using namespace lumora;
namespace fs = std::filesystem;

namespace {

class HistoryFolder {
 public:
  HistoryFolder() { fs::remove_all(root); }
  ~HistoryFolder() { fs::remove_all(root); }
  fs::path folder() const { return root / "LumoraPoker"; }
  fs::path file() const { return folder() / historyFileName; }

 private:
  static inline int counter = 0;
  fs::path root = fs::temp_directory_path() /
                  ("lumora-history-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  lumora::testing::ScopedEnv data{"LOCALAPPDATA", root.string()};
};

// The records on disk once every write has landed.
std::vector<RunRecord> recordsOnDisk(App& app, const fs::path& file) {
  app.waitForSaves();
  HistoryRead read;
  EXPECT_EQ(loadHistory(file, read), FileLoad::Loaded);
  return read.records;
}

// A fresh Classic run on a clear table, as the set-up starts it.
void startRun(App& app, RunMode mode = Classic) {
  app.openDialog(RunSetup);
  app.setupMode = mode;
  app.setupStarter = Planner;
  app.startConfiguredRun();
  ASSERT_EQ(app.dialog(), None);
}

// The last hand of a blind far out of reach: the run is lost.
void loseWithOneHand(App& app) {
  app.game.hands = 1;
  app.game.roundScore = 0;
  ASSERT_TRUE(app.act({ActionKind::ToggleAt, 1}));
  ASSERT_TRUE(app.act({ActionKind::Play}));
  app.skipShow();
  app.holdTable(0.0f);
  ASSERT_EQ(app.game.phase, Lost);
}

// The eighth ante's boss blind with the target already met: the run is won.
void winTheLastBlind(App& app) {
  app.game.ante = finalAnte;
  app.game.blind = 2;
  app.game.startBlind();
  app.game.roundScore = app.game.target();
  ASSERT_TRUE(app.act({ActionKind::ToggleAt, 1}));
  ASSERT_TRUE(app.act({ActionKind::Play}));
  app.skipShow();
  app.holdTable(0.0f);
  ASSERT_EQ(app.game.phase, Won);
}

}  // namespace

TEST(HistoryApp, ALostRunIsRecordedOnceWithItsBlinds) {
  HistoryFolder data;
  App app(false);
  startRun(app);
  app.game.roundScore = app.game.target();  // the first blind clears
  ASSERT_TRUE(app.act({ActionKind::ToggleAt, 1}));
  ASSERT_TRUE(app.act({ActionKind::Play}));
  app.skipShow();
  app.holdTable(0.0f);
  ASSERT_EQ(app.game.phase, Shop);
  ASSERT_TRUE(app.act({ActionKind::Next}));
  loseWithOneHand(app);

  std::vector<RunRecord> records = recordsOnDisk(app, data.file());
  ASSERT_EQ(records.size(), 1u);
  const RunRecord& r = records[0];
  EXPECT_EQ(r.result, RunResult::Lost);
  EXPECT_EQ(r.seed, app.game.seed);
  EXPECT_EQ(r.starter, Planner);
  EXPECT_EQ(r.ante, 1);
  EXPECT_EQ(r.blind, 1);
  EXPECT_EQ(r.actions, 5);
  ASSERT_EQ(r.blinds.size(), 2u);
  EXPECT_GE(r.blinds[0].score, r.blinds[0].target);
  EXPECT_LT(r.blinds[1].score, r.blinds[1].target);
  EXPECT_EQ(r.categoryPlays, app.game.categoryPlays);
  EXPECT_GT(r.moneyEarned, 0);
  EXPECT_EQ(app.history.records, records);

  // Nothing more is recorded for the same loss; the next run starts afresh.
  app.act({ActionKind::Sort, 1});
  startRun(app);
  EXPECT_EQ(recordsOnDisk(app, data.file()).size(), 1u) << "a lost run is not recorded again when replaced";
  EXPECT_EQ(app.history.log.actions, 0);
}

TEST(HistoryApp, AWinIsRecordedWhenItsEndlessPlayIsLost) {
  HistoryFolder data;
  App app(false);
  startRun(app);
  winTheLastBlind(app);
  app.waitForSaves();
  EXPECT_TRUE(app.history.records.empty()) << "a won run may still play on";
  ASSERT_TRUE(app.act({ActionKind::Next}));
  ASSERT_TRUE(app.game.endless);
  app.game.ante = 11;
  app.game.blind = 0;
  app.game.phase = Playing;
  app.game.startBlind();
  loseWithOneHand(app);

  const std::vector<RunRecord> records = recordsOnDisk(app, data.file());
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].result, RunResult::Endless);
  EXPECT_EQ(records[0].ante, 11);
}

TEST(HistoryApp, AWonRunIsRecordedWhenANewRunReplacesIt) {
  HistoryFolder data;
  App app(false);
  startRun(app);
  startRun(app);
  EXPECT_FALSE(fs::exists(data.file())) << "an unfinished run replaced leaves no record";
  winTheLastBlind(app);
  const uint32_t wonSeed = app.game.seed;
  startRun(app, RelicDraft);

  const std::vector<RunRecord> records = recordsOnDisk(app, data.file());
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].result, RunResult::Won);
  EXPECT_EQ(records[0].seed, wonSeed);
  EXPECT_EQ(records[0].mode, Classic);

  EXPECT_EQ(app.history.records, records);
}

TEST(HistoryApp, TheNextSessionReadsTheHistoryAndKeepsADamagedOneAside) {
  HistoryFolder data;
  {
    App app(false);
    startRun(app);
    loseWithOneHand(app);
    app.waitForSaves();
  }
  std::string text;
  {
    std::ifstream in(data.file(), std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  {
    App again(false);
    EXPECT_EQ(again.history.records.size(), 1u);
    EXPECT_TRUE(again.history.notice.empty());
  }

  // One damaged line: the good record stays, the file as found is kept aside.
  { std::ofstream(data.file(), std::ios::binary | std::ios::trunc) << text << "run damaged\n"; }
  {
    App again(false);
    again.waitForSaves();
    EXPECT_EQ(again.history.records.size(), 1u);
    EXPECT_TRUE(
        again.history.notice.starts_with("1 damaged record was left out. The file was kept as run-history.txt."))
        << again.history.notice;
    HistoryRead read;
    EXPECT_EQ(loadHistory(data.file(), read), FileLoad::Loaded);
    EXPECT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.skipped, 0) << "written anew without the damaged line";
  }

  // Not a history at all: kept aside, and the session starts with none.
  { std::ofstream(data.file(), std::ios::binary | std::ios::trunc) << "garbage"; }
  App again(false);
  EXPECT_TRUE(again.history.records.empty());
  EXPECT_TRUE(again.history.notice.starts_with("The run history could not be read.")) << again.history.notice;
  EXPECT_FALSE(fs::exists(data.file()));
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(data.folder()))
    kept += entry.path().filename().string().starts_with("run-history.txt.unreadable-");
  EXPECT_EQ(kept, 2);
}

TEST(HistoryApp, SameSeedAgainDealsTheSameRun) {
  HistoryFolder data;
  App app(true);
  startRun(app, EchoTable);
  app.game.echoMultiplier = 1.4;  // as a stronger library would have set it
  app.game.echoFavored = 3;
  const std::vector<int> firstHand = app.game.hand;
  loseWithOneHand(app);
  app.startSameSeedAgain();
  EXPECT_EQ(app.game.phase, Playing);
  EXPECT_EQ(app.game.mode, EchoTable);
  EXPECT_EQ(app.game.starter, Planner);
  EXPECT_EQ(app.game.hand, firstHand);
  EXPECT_EQ(app.game.echoMultiplier, 1.4);
  EXPECT_EQ(app.game.echoFavored, 3);
  EXPECT_EQ(app.game.message, "Echo table. Target +40%.");
  EXPECT_EQ(app.history.records.size(), 1u) << "a preview keeps its history in memory";
  EXPECT_FALSE(fs::exists(data.folder()));
}
