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
#include "tests/support/temp_folder.h"

using namespace lumora;
namespace fs = std::filesystem;

namespace {

// A data folder of its own, with its history file.
struct HistoryFolder : lumora::testing::TempDataFolder {
  HistoryFolder() : TempDataFolder("history") {}
  fs::path file() const { return folder() / historyFileName; }
};

// The records on disk once every write has landed.
std::vector<RunRecord> recordsOnDisk(App& app, const fs::path& file) {
  EXPECT_TRUE(app.flushWrites());
  HistoryRead read;
  EXPECT_EQ(loadHistory(file, read), FileLoad::Loaded);
  return read.records;
}

// A fresh Classic run on a clear table, as the set-up starts it.
void startRun(App& app, RunMode mode = RunMode::Classic) {
  app.openDialog(DialogKind::RunSetup);
  app.setupMode = mode;
  app.setupStarter = Starter::Planner;
  app.startConfiguredRun();
  ASSERT_EQ(app.dialog(), DialogKind::None);
}

// The last hand of a blind far out of reach: the run is lost.
void loseWithOneHand(App& app) {
  app.stage([](Game& g) {
    g.hands = 1;
    g.roundScore = 0;
  });
  ASSERT_TRUE(app.act({ActionKind::ToggleAt, 1}));
  ASSERT_TRUE(app.act({ActionKind::Play}));
  app.skipShow();
  app.holdTable(0.0f);
  ASSERT_EQ(app.run().phase, RunPhase::Lost);
}

// The eighth ante's boss blind with the target already met: the run is won.
void winTheLastBlind(App& app) {
  app.stage([](Game& g) {
    g.ante = finalAnte;
    g.blind = 2;
    g.startBlind();
    g.roundScore = g.target();
  });
  ASSERT_TRUE(app.act({ActionKind::ToggleAt, 1}));
  ASSERT_TRUE(app.act({ActionKind::Play}));
  app.skipShow();
  app.holdTable(0.0f);
  ASSERT_EQ(app.run().phase, RunPhase::Won);
}

}  // namespace

TEST(HistoryApp, ALostRunIsRecordedOnceWithItsBlinds) {
  HistoryFolder data;
  App app(false);
  startRun(app);
  app.stage([](Game& g) { g.roundScore = g.target(); });  // the first blind clears
  ASSERT_TRUE(app.act({ActionKind::ToggleAt, 1}));
  ASSERT_TRUE(app.act({ActionKind::Play}));
  app.skipShow();
  app.holdTable(0.0f);
  ASSERT_EQ(app.run().phase, RunPhase::Shop);
  ASSERT_TRUE(app.act({ActionKind::Next}));
  loseWithOneHand(app);

  std::vector<RunRecord> records = recordsOnDisk(app, data.file());
  ASSERT_EQ(records.size(), 1u);
  const RunRecord& r = records[0];
  EXPECT_EQ(r.result, RunResult::Lost);
  EXPECT_EQ(r.seed, app.run().seed);
  EXPECT_EQ(r.starter, Starter::Planner);
  EXPECT_EQ(r.ante, 1);
  EXPECT_EQ(r.blind, 1);
  EXPECT_EQ(r.actions, 5);
  ASSERT_EQ(r.blinds.size(), 2u);
  EXPECT_GE(r.blinds[0].score, r.blinds[0].target);
  EXPECT_LT(r.blinds[1].score, r.blinds[1].target);
  EXPECT_EQ(r.categoryPlays, app.run().categoryPlays);
  EXPECT_GT(r.moneyEarned, 0);
  EXPECT_EQ(app.session().history(), records);

  // Nothing more is recorded for the same loss; the next run starts afresh.
  app.act({ActionKind::Sort, 1});
  startRun(app);
  EXPECT_EQ(recordsOnDisk(app, data.file()).size(), 1u) << "a lost run is not recorded again when replaced";
  EXPECT_EQ(app.session().log().actions, 0);
}

TEST(HistoryApp, AWinIsRecordedWhenItsEndlessPlayIsLost) {
  HistoryFolder data;
  App app(false);
  startRun(app);
  winTheLastBlind(app);
  // Recorded as won at the win, so a kill before the run is left loses nothing;
  // playing on puts the same record right.
  const std::vector<RunRecord> atTheWin = recordsOnDisk(app, data.file());
  ASSERT_EQ(atTheWin.size(), 1u);
  EXPECT_EQ(atTheWin[0].result, RunResult::Won);
  ASSERT_TRUE(app.act({ActionKind::Next}));
  ASSERT_TRUE(app.run().endless);
  app.stage([](Game& g) {
    g.ante = 11;
    g.blind = 0;
    g.phase = RunPhase::Playing;
    g.startBlind();
  });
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
  EXPECT_TRUE(app.flushWrites());
  EXPECT_FALSE(fs::exists(data.file())) << "an unfinished run replaced leaves no record";
  winTheLastBlind(app);
  const uint32_t wonSeed = app.run().seed;
  startRun(app, RunMode::RelicDraft);

  const std::vector<RunRecord> records = recordsOnDisk(app, data.file());
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].result, RunResult::Won);
  EXPECT_EQ(records[0].seed, wonSeed);
  EXPECT_EQ(records[0].mode, RunMode::Classic);

  EXPECT_EQ(app.session().history(), records);
}

TEST(HistoryApp, TheNextSessionReadsTheHistoryAndKeepsADamagedOneAside) {
  HistoryFolder data;
  {
    App app(false);
    startRun(app);
    loseWithOneHand(app);
    EXPECT_TRUE(app.flushWrites());
  }
  std::string text;
  {
    std::ifstream in(data.file(), std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  {
    App again(false);
    EXPECT_EQ(again.session().history().size(), 1u);
    EXPECT_TRUE(again.statistics.notice.empty());
  }

  // One damaged line: the good record stays, the file as found is kept aside.
  { std::ofstream(data.file(), std::ios::binary | std::ios::trunc) << text << "run damaged\n"; }
  {
    App again(false);
    EXPECT_TRUE(again.flushWrites());
    EXPECT_EQ(again.session().history().size(), 1u);
    EXPECT_TRUE(
        again.statistics.notice.starts_with("1 damaged record was left out. The file was kept as run-history.txt."))
        << again.statistics.notice;
    HistoryRead read;
    EXPECT_EQ(loadHistory(data.file(), read), FileLoad::Loaded);
    EXPECT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.skipped, 0) << "written anew without the damaged line";
  }

  // Not a history at all: kept aside. Only the lost run still on the table
  // comes back, recorded again from its journal.
  { std::ofstream(data.file(), std::ios::binary | std::ios::trunc) << "garbage"; }
  App again(false);
  EXPECT_TRUE(again.flushWrites());
  ASSERT_EQ(again.session().history().size(), 1u);
  EXPECT_EQ(again.session().history().front().runId, again.session().runId());
  EXPECT_TRUE(again.statistics.notice.starts_with("The run history could not be read.")) << again.statistics.notice;
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(data.folder()))
    kept += entry.path().filename().string().starts_with("run-history.txt.unreadable-");
  EXPECT_EQ(kept, 2);
}

TEST(HistoryApp, SameSeedAgainDealsTheSameRun) {
  HistoryFolder data;
  App app(true);
  startRun(app, RunMode::EchoTable);
  app.stage([](Game& g) {
    g.echoMultiplier = 1.4;  // as a stronger library would have set it
    g.echoFavored = 3;
  });
  const std::vector<int> firstHand = app.run().hand;
  loseWithOneHand(app);
  app.startSameSeedAgain();
  EXPECT_EQ(app.run().phase, RunPhase::Playing);
  EXPECT_EQ(app.run().mode, RunMode::EchoTable);
  EXPECT_EQ(app.run().starter, Starter::Planner);
  EXPECT_EQ(app.run().hand, firstHand);
  EXPECT_EQ(app.run().echoMultiplier, 1.4);
  EXPECT_EQ(app.run().echoFavored, 3);
  EXPECT_EQ(app.run().message, "Echo table. Target +40%.");
  EXPECT_EQ(app.session().history().size(), 1u) << "a preview keeps its history in memory";
  EXPECT_FALSE(fs::exists(data.folder()));
}
