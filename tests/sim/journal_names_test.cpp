// Runs told apart by their ids: each run's journal and filed replay carry it,
// filing twice finds the first, and a record finds its own replay, records
// from before ids by their day, seed and mode as before.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "journal_fixtures.h"
#include "persistence/run_id.h"
#include "platform/files.h"

using namespace lumora;
using namespace lumora::testing;
namespace fs = std::filesystem;

namespace {

std::string headerOf(uint32_t seed, const std::string& id) {
  RunStart start;
  start.seed = seed;
  return replayHeader(start, id, false);
}

}  // namespace

TEST(RunIds, AreSixteenLowercaseHexDigitsAndDiffer) {
  const std::string a = newRunId(), b = newRunId();
  EXPECT_TRUE(isRunId(a)) << a;
  EXPECT_NE(a, b);
  for (const char* bad : {"", "0123456789abcde", "0123456789abcdef0", "0123456789ABCDEF", "0123456789abcdeg"})
    EXPECT_FALSE(isRunId(bad)) << bad;
}

class JournalNames : public JournalFolder {};

TEST_F(JournalNames, EachRunFilesUnderItsIdAndIsFoundByIt) {
  const fs::path replays = replayFolderIn(folder);
  const std::string idA = "0f3a9c2e11111111", idB = "0f3a9c2e22222222";  // one name prefix, two runs
  const fs::path journalA = journalPathFor(folder, idA), journalB = journalPathFor(folder, idB);
  EXPECT_EQ(journalA, replays / "current-0f3a9c2e11111111.lumorareplay");
  const auto now = fs::file_time_type::clock::now();
  ASSERT_TRUE(replaceFile(journalA, headerOf(7, idA) + "play\n"));
  ASSERT_TRUE(replaceFile(journalB, headerOf(7, idB)));
  ASSERT_TRUE(replaceFile(journalPathIn(folder), headerOf(7, "")));
  fs::last_write_time(journalB, now - std::chrono::minutes(30));
  fs::last_write_time(journalPathIn(folder), now - std::chrono::minutes(20));
  fs::last_write_time(journalA, now - std::chrono::minutes(10));
  EXPECT_EQ(journalsIn(folder), (std::vector<fs::path>{journalB, journalPathIn(folder), journalA}));

  pruneReplays(replays, 0);
  EXPECT_EQ(journalsIn(folder).size(), 3u) << "pruning passes journals by";

  // Filed under the day, seed, mode and the id's first digits.
  const fs::path filedA = fileReplay(journalA, "2026-12-16");
  EXPECT_EQ(filedA.filename(), "2026-12-16-7-classic-0f3a9c2e.lumorareplay");
  EXPECT_EQ(replayFileName("2026-12-16", 7, RunMode::Classic, idA, true),
            "2026-12-16-7-classic-0f3a9c2e-incomplete.lumorareplay");
  EXPECT_FALSE(fs::exists(journalA));

  // Filing again after the journal went finds where it went.
  EXPECT_EQ(fileReplay(journalA, "2026-12-17"), filedA);
  const fs::path filedB = fileReplay(journalB, "2026-12-16");
  EXPECT_NE(filedB, filedA);
  EXPECT_EQ(filedReplayOf(folder, idA), filedA) << "the header tells two runs of one prefix apart";
  EXPECT_EQ(filedReplayOf(folder, idB), filedB);
  const fs::path kept = markReplayKept(filedB);
  EXPECT_EQ(filedReplayOf(folder, idB), kept);
  EXPECT_TRUE(filedReplayOf(folder, "0f3a9c2e33333333").empty());
  EXPECT_TRUE(filedReplayOf(folder, "").empty());
}

TEST_F(JournalNames, RecordsFindTheirOwnReplays) {
  const fs::path replays = replayFolderIn(folder);
  const auto now = fs::file_time_type::clock::now();
  auto write = [&](const std::string& name, const std::string& id, int minutesAgo) {
    ASSERT_TRUE(replaceFile(replays / name, headerOf(7, id)));
    fs::last_write_time(replays / name, now - std::chrono::minutes(minutesAgo));
  };
  // Two runs from before ids, then one with an id whose prefix is all digits.
  write("2026-12-16-7-classic.lumorareplay", "", 50);
  write("2026-12-16-7-classic-2.lumorareplay", "", 40);
  write("2026-12-16-7-classic-12345678.lumorareplay", "1234567890abcdef", 30);
  std::vector<RunRecord> records(3);
  for (RunRecord& r : records) {
    r.date = "20261216T101500Z";
    r.seed = 7;
  }
  records[2].runId = "1234567890abcdef";
  EXPECT_EQ(replaysFiled(replays, "2026-12-16", 7, RunMode::Classic).size(), 2u) << "a run id is no copy number";
  EXPECT_EQ(replayOfRun(folder, records, 0).filename(), "2026-12-16-7-classic.lumorareplay");
  EXPECT_EQ(replayOfRun(folder, records, 1).filename(), "2026-12-16-7-classic-2.lumorareplay");
  EXPECT_EQ(replayOfRun(folder, records, 2).filename(), "2026-12-16-7-classic-12345678.lumorareplay");
  EXPECT_TRUE(replayOfRun(folder, records, 3).empty());
}
