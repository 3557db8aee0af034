// The run session against the faults a kill, a full disk or a damaged file
// leave: each test puts the data folder in the state the fault leaves it in,
// opens a fresh session on it and checks that the files agree again.
#include "session/run_session.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/blinds.h"
#include "persistence/achievement_file.h"
#include "persistence/replay_journal.h"
#include "persistence/run_save.h"
#include "tests/support/temp_folder.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// Ids a test can predict, counted across the sessions of one test, and a fixed clock.
SessionSources testSources(std::shared_ptr<int> next) {
  return SessionSources{[next] {
                          char id[17];
                          std::snprintf(id, sizeof id, "%016x", ++*next);
                          return std::string(id);
                        },
                        [] { return int64_t{1798675200}; }};  // 2027-01-01
}

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

class SessionTest : public ::testing::Test {
 protected:
  lumora::testing::TempFolder temp{"session"};

  std::unique_ptr<RunSession> openSession(SessionOpening* opening = nullptr) {
    auto session = std::make_unique<RunSession>(testSources(ids));
    const SessionOpening opened = session->open(folder);
    if (opening) *opening = opened;
    return session;
  }

  // One card a hand: the first blind is lost after its hands run out.
  static void playToLoss(RunSession& session, int keepBeforeLast = 0) {
    while (session.run().phase != RunPhase::Lost) {
      if (session.run().phase == RunPhase::Shop) {
        session.act({ActionKind::Next});
        continue;
      }
      if (keepBeforeLast > 0 && session.run().hands == 1) return;
      session.act({ActionKind::ToggleAt, 1});
      session.act({ActionKind::Play});
    }
  }

  size_t recordsOf(const std::string& id) const {
    HistoryRead read;
    if (loadHistory(folder / historyFileName, read) != FileLoad::Loaded) return 0;
    size_t n = 0;
    for (const RunRecord& r : read.records) n += r.runId == id;
    return n;
  }

  size_t filedReplays() const {
    size_t n = 0;
    for (const auto& entry : fs::directory_iterator(folder / "replays"))
      n += !entry.path().filename().string().starts_with("current");
    return n;
  }

  fs::path folder = temp.path / "LumoraPoker";  // made by the session
  std::shared_ptr<int> ids = std::make_shared<int>(0);
};

TEST_F(SessionTest, LostRunIsRecordedOnceAndKeepsItsChartAcrossRestarts) {
  std::string id;
  std::vector<BlindScore> blinds;
  {
    auto session = openSession();
    session->start(plainStart(4242, RunMode::Classic, Starter::Balanced));
    id = session->runId();
    playToLoss(*session);
    blinds = session->log().blinds;
    ASSERT_TRUE(session->flush());
  }
  EXPECT_EQ(recordsOf(id), 1u);
  auto again = openSession();
  EXPECT_EQ(again->run().phase, RunPhase::Lost);
  EXPECT_EQ(again->runId(), id);
  EXPECT_EQ(again->log().blinds, blinds);
  ASSERT_TRUE(again->flush());
  EXPECT_EQ(recordsOf(id), 1u);
  // The next run files the lost one's replay, named by its id.
  again->start(plainStart(4242, RunMode::Classic, Starter::Balanced));
  ASSERT_TRUE(again->flush());
  EXPECT_EQ(recordsOf(id), 1u);
  EXPECT_FALSE(filedReplayOf(folder, id).empty());
}

// A kill between the losing hand's journal line and its save: the run is
// still in play, and losing it again records it once.
TEST_F(SessionTest, KillAfterTheLosingLineLeavesTheRunInPlay) {
  std::string id, saveBefore, historyBefore;
  {
    auto session = openSession();
    session->start(plainStart(4242, RunMode::Classic, Starter::Balanced));
    id = session->runId();
    playToLoss(*session, 1);
    session->act({ActionKind::ToggleAt, 1});
    ASSERT_TRUE(session->flush());
    saveBefore = readAll(folder / "run-v2.save");
    historyBefore = fs::exists(folder / historyFileName) ? readAll(folder / historyFileName) : "";
    session->act({ActionKind::Play});
    ASSERT_EQ(session->run().phase, RunPhase::Lost);
    ASSERT_TRUE(session->flush());
  }
  writeAll(folder / "run-v2.save", saveBefore);
  if (historyBefore.empty())
    fs::remove(folder / historyFileName);
  else
    writeAll(folder / historyFileName, historyBefore);

  auto session = openSession();
  EXPECT_EQ(session->run().phase, RunPhase::Playing);
  EXPECT_EQ(recordsOf(id), 0u);
  session->act({ActionKind::Play});
  ASSERT_EQ(session->run().phase, RunPhase::Lost);
  ASSERT_TRUE(session->flush());
  EXPECT_EQ(recordsOf(id), 1u);
}

// A kill after the losing save but before its records: start-up writes them, once.
TEST_F(SessionTest, KillBeforeTheRecordsWritesThemAtStart) {
  std::string id;
  {
    auto session = openSession();
    session->start(plainStart(777, RunMode::RelicDraft, Starter::Planner));
    id = session->runId();
    playToLoss(*session);
    ASSERT_TRUE(session->flush());
  }
  fs::remove(folder / historyFileName);
  fs::remove(folder / "build-library.txt");
  openSession()->flush();
  EXPECT_EQ(recordsOf(id), 1u);
  // The library's part of the run's end, written on its own when only it is missing.
  fs::remove(folder / "build-library.txt");
  auto session = openSession();
  session->flush();
  EXPECT_EQ(recordsOf(id), 1u);
  BuildLibrary library;
  ASSERT_TRUE(library.load(folder / "build-library.txt"));
  EXPECT_EQ(library.profiles.size(), 1u);
}

TEST_F(SessionTest, DamagedSaveIsRebuiltFromItsJournal) {
  std::string saved;
  {
    auto session = openSession();
    session->start(plainStart(31337, RunMode::Classic, Starter::Performer));
    for (int i = 0; i < 3; ++i) {
      session->act({ActionKind::ToggleAt, 1});
      session->act({ActionKind::Play});
    }
    ASSERT_TRUE(session->flush());
    saved = readAll(folder / "run-v2.save");
  }
  std::string damaged = saved;
  damaged[damaged.size() / 2] = '#';
  writeAll(folder / "run-v2.save", damaged);

  SessionOpening opening;
  auto session = openSession(&opening);
  EXPECT_TRUE(opening.runLoaded);
  EXPECT_NE(opening.runNotice.find("rebuilt from its journal"), std::string::npos) << opening.runNotice;
  EXPECT_EQ(saveText(session->run()), saved);
  ASSERT_TRUE(session->flush());
  EXPECT_EQ(readAll(folder / "run-v2.save"), saved);
  bool keptAside = false;
  for (const auto& entry : fs::directory_iterator(folder))
    keptAside = keptAside || entry.path().filename().string().starts_with("run-v2.save.unreadable-");
  EXPECT_TRUE(keptAside);
}

// A damaged journal is kept aside whole; the run goes on with a fresh one,
// which the next start finds leading to the save.
TEST_F(SessionTest, DamagedJournalIsKeptAsideAndTheRunJournaledAfresh) {
  fs::path journal;
  std::string original;
  {
    auto session = openSession();
    session->start(plainStart(99, RunMode::Classic, Starter::Balanced));
    for (int i = 0; i < 6; ++i) session->act({ActionKind::ToggleAt, 1 + i % 3});
    ASSERT_TRUE(session->flush());
    journal = journalPathFor(folder, session->runId());
    original = readAll(journal);
  }
  std::string damaged = original;
  damaged.replace(damaged.size() - 12, 4, "\x01\x02\x03\x04");
  writeAll(journal, damaged);

  SessionOpening opening;
  auto session = openSession(&opening);
  EXPECT_FALSE(opening.journalNotice.empty());
  bool keptWhole = false;
  for (const auto& entry : fs::directory_iterator(folder / "replays"))
    keptWhole = keptWhole || (entry.path().filename().string().find(".unreadable-") != std::string::npos &&
                              readAll(entry.path()) == damaged);
  EXPECT_TRUE(keptWhole);
  session->act({ActionKind::ToggleAt, 4});
  const std::string saved = saveText(session->run());
  ASSERT_TRUE(session->flush());
  session.reset();

  SessionOpening reopened;
  auto next = openSession(&reopened);
  EXPECT_TRUE(reopened.journalNotice.empty()) << reopened.journalNotice;
  EXPECT_EQ(saveText(next->run()), saved);
}

TEST_F(SessionTest, RunLeftWithoutAnActionFilesNoReplay) {
  auto session = openSession();
  session->start(plainStart(1, RunMode::Classic, Starter::Balanced));
  session->start(plainStart(2, RunMode::Classic, Starter::Balanced));
  session->act({ActionKind::ToggleAt, 1});
  session->start(plainStart(3, RunMode::Classic, Starter::Balanced));
  ASSERT_TRUE(session->flush());
  EXPECT_EQ(filedReplays(), 1u);
}

// Two runs of one day and seed each find their own replay.
TEST_F(SessionTest, RecordsPairWithReplaysByRunId) {
  auto session = openSession();
  std::vector<std::string> ids;
  for (int i = 0; i < 2; ++i) {
    session->start(plainStart(5150, RunMode::Classic, Starter::Balanced));
    ids.push_back(session->runId());
    playToLoss(*session);
  }
  session->start(plainStart(1, RunMode::Classic, Starter::Balanced));
  ASSERT_TRUE(session->flush());
  ASSERT_EQ(session->history().size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const fs::path replay = session->replayOf(session->history()[i]);
    Replay read;
    ASSERT_EQ(readReplayFile(replay, read).fault, ReplayFault::None) << replay;
    EXPECT_EQ(read.runId, ids[i]);
  }
}

// A full disk: nothing is torn, the cause is named, and everything handed
// over is written once there is room again.
TEST_F(SessionTest, FullDiskIsNamedAndRetried) {
  auto session = openSession();
  session->start(plainStart(2024, RunMode::Classic, Starter::Balanced));
  ASSERT_TRUE(session->flush());
  const fs::path journal = journalPathFor(folder, session->runId());

  ::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit tight = old;
  tight.rlim_cur = fs::file_size(journal) + 5;
  ::setrlimit(RLIMIT_FSIZE, &tight);
  for (int i = 0; i < 4; ++i) session->act({ActionKind::ToggleAt, 1 + i});
  const bool written = session->flush();
  const SaveTrouble trouble = session->trouble();
  ::setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_FALSE(written);
  EXPECT_EQ(trouble, SaveTrouble::DiskFull);

  session->act({ActionKind::ToggleAt, 1});
  ASSERT_TRUE(session->flush());
  EXPECT_EQ(session->trouble(), SaveTrouble::None);
  const JournalRead read = readJournal(journal);
  EXPECT_EQ(read.fault, ReplayFault::None);
  EXPECT_FALSE(read.damaged || read.cutTail);
  EXPECT_EQ(read.replay.actions.size(), 5u);
  EXPECT_EQ(readAll(folder / "run-v2.save"), saveText(session->run()));
}

TEST_F(SessionTest, CheckpointsBoundWhatStartUpPlaysAgain) {
  std::string saved, id;
  {
    auto session = openSession();
    session->start(plainStart(8, RunMode::Classic, Starter::Balanced));
    id = session->runId();
    // Selecting and clearing goes on for ever without ending the blind.
    for (int i = 0; i < 3 * checkpointEvery; ++i)
      session->act(i % 2 ? Action{ActionKind::Clear} : Action{ActionKind::ToggleAt, 1});
    saved = saveText(session->run());
    ASSERT_TRUE(session->flush());
  }
  const JournalRead read = readJournal(journalPathFor(folder, id));
  ASSERT_EQ(read.fault, ReplayFault::None);
  ASSERT_GE(read.replay.checkpoints.size(), 2u);
  auto session = openSession();
  EXPECT_EQ(saveText(session->run()), saved);
  EXPECT_EQ(session->runId(), id);
}

// A won run is in the history at once; left later, its record is updated
// in place, never doubled.
TEST_F(SessionTest, WonRunIsRecordedAtOnceAndOnlyOnce) {
  auto session = openSession();
  session->start(plainStart(606, RunMode::Classic, Starter::Balanced));
  const std::string id = session->runId();
  session->stage([](Game& g) {
    g.ante = finalAnte;
    g.blind = 2;
    g.startBlind();
    g.roundScore = g.target() - 1;
  });
  session->act({ActionKind::ToggleAt, 1});
  ASSERT_TRUE(session->act({ActionKind::Play}));
  ASSERT_EQ(session->run().phase, RunPhase::Won);
  ASSERT_TRUE(session->flush());
  EXPECT_EQ(recordsOf(id), 1u);
  ASSERT_NE(findRecord(session->history(), id), nullptr);
  EXPECT_EQ(findRecord(session->history(), id)->result, RunResult::Won);
  session->start(plainStart(607, RunMode::Classic, Starter::Balanced));
  ASSERT_TRUE(session->flush());
  EXPECT_EQ(recordsOf(id), 1u);
  EXPECT_EQ(session->history().size(), 1u);
}

// Achievements are earned as runs are recorded and told once; the file is
// written after the history it comes from, and a damaged or lost file is
// rebuilt from that history, the damaged one kept aside and the player told.
TEST_F(SessionTest, AchievementsAreEarnedOnceAndRebuiltFromTheHistory) {
  const fs::path file = folder / achievementsFileName;
  const auto earnedInFile = [&] {
    std::vector<EarnedAchievement> earned;
    EXPECT_EQ(loadAchievements(file, earned), FileLoad::Loaded);
    return earned;
  };
  const int firstRun = achievementIndex("first-run");
  {
    auto session = openSession();
    session->start(plainStart(4242, RunMode::Classic, Starter::Balanced));
    playToLoss(*session);
    const std::vector<int> fresh = session->takeFreshAchievements();
    EXPECT_NE(std::find(fresh.begin(), fresh.end(), firstRun), fresh.end());
    EXPECT_TRUE(session->takeFreshAchievements().empty()) << "each is told once";
    ASSERT_TRUE(session->flush());
  }
  const std::vector<EarnedAchievement> earned = earnedInFile();
  ASSERT_TRUE(isEarned(earned, firstRun));
  EXPECT_EQ(earned.front().date, keptFileStamp(1798675200)) << "dated by the session's clock";

  // Damaged: kept aside, rebuilt, and said.
  writeAll(file, "LUMORA_ACHIEVEMENTS 1\nearned first-run yesterday\n");
  {
    SessionOpening opening;
    auto session = openSession(&opening);
    EXPECT_NE(opening.achievementsNotice.find("kept as"), std::string::npos) << opening.achievementsNotice;
    EXPECT_TRUE(isEarned(session->achievements(), firstRun));
    EXPECT_TRUE(session->takeFreshAchievements().empty()) << "nothing new to tell at start-up";
    ASSERT_TRUE(session->flush());
  }
  bool keptAside = false;
  for (const auto& entry : fs::directory_iterator(folder))
    keptAside = keptAside || entry.path().filename().string().starts_with("achievements.txt.unreadable-");
  EXPECT_TRUE(keptAside);
  EXPECT_EQ(earnedInFile(), earned);

  // Lost: rebuilt quietly.
  fs::remove(file);
  {
    SessionOpening opening;
    auto session = openSession(&opening);
    EXPECT_TRUE(opening.achievementsNotice.empty());
    ASSERT_TRUE(session->flush());
  }
  EXPECT_EQ(earnedInFile(), earned);
}

}  // namespace
// A tiered run's journal names its tier, so a save rebuilt from it plays
// under the same house limits, and its history record keeps the tier.
TEST_F(SessionTest, ATieredRunIsRebuiltAndRecordedAtItsTier) {
  std::string saved;
  {
    auto session = openSession();
    session->start(plainStart(31337, RunMode::RelicDraft, Starter::Planner, 5));
    session->act({ActionKind::ToggleAt, 1});
    session->act({ActionKind::Play});
    ASSERT_TRUE(session->flush());
    saved = readAll(folder / "run-v2.save");
  }
  ASSERT_NE(saved.find("\nTIER 5\n"), std::string::npos);
  writeAll(folder / "run-v2.save", "damaged");

  SessionOpening opening;
  auto session = openSession(&opening);
  ASSERT_TRUE(opening.runLoaded);
  EXPECT_EQ(session->run().tier, 5);
  EXPECT_EQ(saveText(session->run()), saved);
  playToLoss(*session);
  ASSERT_TRUE(session->flush());
  HistoryRead read;
  ASSERT_EQ(loadHistory(folder / historyFileName, read), FileLoad::Loaded);
  ASSERT_EQ(read.records.size(), 1u);
  EXPECT_EQ(read.records[0].tier, 5);
}

}  // namespace lumora
