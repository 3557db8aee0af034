// The run history: what a run's actions leave in its log, records written and
// read back, damaged and cut lines, the newest-thousand limit, and the totals.
#include "persistence/run_history.h"

#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "core/action.h"
#include "save_fixtures.h"
#include "tests/core/play_helpers.h"

using namespace lumora;
using namespace lumora::testing;

namespace {

// The defaults are part of the damaged-line cases below: those search the written line for "
// 4000000123 3 " (seed, then mode) and " 3 0 15 7 " (relic count, then ids). A change to the seed,
// mode or relics here has to be carried over to those patterns.
RunRecord sampleRecord(RunResult result = RunResult::Lost, int ante = 3, RunMode mode = RunMode::EchoTable,
                       Starter starter = Starter::Performer) {
  RunRecord r;
  r.date = "20261215T114500Z";
  r.seed = 4000000123u;
  r.mode = mode;
  r.starter = starter;
  r.echoFavored = 4;
  r.echoMultiplier = 1.37;
  r.result = result;
  r.ante = ante;
  r.blind = 1;
  r.bestCategory = 5;
  r.bestScore = 98765;
  r.runScore = 123456789;
  // Each entry is ante, blind, score, target. The second score needs more than 32 bits, and the
  // third stays below its target, 200 against 1141, as a lost blind does.
  r.blinds = {{1, 0, 412, 300}, {1, 1, 9000000000000LL, 475}, {3, 1, 200, 1141}};
  r.relics = {0, 15, 7};
  r.categoryPlays = {1, 2, 3, 0, 0, 5, 0, 0, 0, 1};
  r.moneyEarned = 57;
  r.actions = 213;
  return r;
}

const std::string header = "LUMORA_HISTORY 1\n";

// A pattern that is not found fails the test at once. Without that check the text would come back
// undamaged, and the case would seem to test a damage that was not there.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace

TEST(RunHistory, RecordsWriteAndReadBackExactly) {
  std::vector<RunRecord> records = {sampleRecord(),
                                    sampleRecord(RunResult::Endless, 14, RunMode::Classic, Starter::Balanced)};
  records[1].bestCategory = -1;  // the best hand came from an earlier session
  records[1].blinds.clear();
  records[1].relics.clear();
  // Only the second record gets an id, so one history covers both forms of the line, with and
  // without the id.
  records[1].runId = "0123456789abcdef";
  HistoryRead read;
  ASSERT_TRUE(readHistory(historyText(records), read));
  EXPECT_EQ(read.records, records);
  EXPECT_EQ(read.skipped, 0);
  EXPECT_FALSE(read.cut);
}

TEST(RunHistory, ReaderKeepsGoodRecordsAndCountsDamagedAndCutOnes) {
  const std::string good = recordLine(sampleRecord());
  // Dropping four characters takes the end word off. That word is how the reader tells a whole
  // last line from one that was cut.
  std::string noEnd = good.substr(0, good.size() - 4);
  RunRecord identified = sampleRecord();
  identified.runId = "00ff00ff00ff00ff";
  const std::string withId = recordLine(identified);
  struct Case {
    const char* what;
    std::string text;
    size_t records;
    int skipped;
    bool cut;
  };
  // A bad line that ends in a newline counts as skipped, while a bad last line without one sets
  // cut and leaves skipped at 0. A whole last line that only lacks its newline is still a good
  // record. In the bad date case the first 20 characters go, "run " and the 16 of the date, so the
  // rest of the line stays valid and the date alone is at fault.
  const std::vector<Case> cases = {
      {"empty history", header, 0, 0, false},
      {"two good records", header + good + "\n" + good + "\n", 2, 0, false},
      {"CRLF line ends", "LUMORA_HISTORY 1\r\n" + good + "\r\n", 1, 0, false},
      {"last record without its newline but whole", header + good, 1, 0, false},
      {"last record cut short", header + good + "\n" + good.substr(0, 40), 1, 0, true},
      {"last record cut before its end word", header + good + "\n" + noEnd, 1, 0, true},
      {"a damaged record between good ones", header + good + "\nrun garbage\n" + good + "\n", 2, 1, false},
      {"a record with a word too many", header + good + " more\n" + good + "\n", 1, 1, false},
      {"unknown mode", header + replaced(good, " 4000000123 3 ", " 4000000123 9 ") + "\n", 0, 1, false},
      {"a relic that does not exist", header + replaced(good, " 3 0 15 7 ", " 3 0 16 7 ") + "\n", 0, 1, false},
      {"bad date", header + "run 2026121xT114500Z" + good.substr(20) + "\n", 0, 1, false},
      {"blank lines are no records", header + "\n  \n" + good + "\n", 1, 0, false},
      {"a record with its run id", header + withId + "\n", 1, 0, false},
      {"a run id cut short", header + replaced(withId, "00ff00ff00ff00ff", "00ff00ff") + "\n", 0, 1, false},
      {"a run id in capitals", header + replaced(withId, "00ff00ff00ff00ff", "00FF00FF00FF00FF") + "\n", 0, 1, false},
      {"a run id without its word", header + replaced(withId, " id ", " ") + "\n", 0, 1, false},
      {"last record cut after its run id", header + good + "\n" + withId.substr(0, withId.size() - 4), 1, 0, true},
  };
  for (const Case& c : cases) {
    HistoryRead read;
    // The read succeeds even when no record survives, because damage inside the list is reported
    // through the counters. Only a wrong header makes it return false.
    ASSERT_TRUE(readHistory(c.text, read)) << c.what;
    EXPECT_EQ(read.records.size(), c.records) << c.what;
    EXPECT_EQ(read.skipped, c.skipped) << c.what;
    EXPECT_EQ(read.cut, c.cut) << c.what;
  }
  HistoryRead read;
  read.skipped = 1;
  read.cut = true;
  EXPECT_EQ(historyReadNotice(read), "1 damaged record was left out. The last record was cut short and left out.");
}

// A run recorded twice (a won run left after its record, a session that
// records what the last one could not) keeps one record, where it was.
TEST(RunHistory, ARecordPutAgainReplacesItsOwn) {
  std::vector<RunRecord> records;
  for (const char* id : {"aaaaaaaaaaaaaaaa", "", "bbbbbbbbbbbbbbbb"}) {
    RunRecord r = sampleRecord();
    r.runId = id;
    // True means that the record was appended. The ids differ and one is empty, so none of the
    // three meets a match.
    EXPECT_TRUE(putRecord(records, r)) << id;
  }
  RunRecord again = sampleRecord(RunResult::Endless, 11);
  again.runId = "aaaaaaaaaaaaaaaa";
  // False means that a record with the same id was found and overwritten. Its place is kept: the
  // new record is at index 0 and the count stays at 3.
  EXPECT_FALSE(putRecord(records, again));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0], again) << "replaced in place";
  // The list already holds a record with an empty id at index 1. Matching on empty ids would
  // overwrite it instead of growing the list to 4.
  EXPECT_TRUE(putRecord(records, sampleRecord())) << "records without an id are all kept";
  EXPECT_EQ(records.size(), 4u);
  ASSERT_NE(findRecord(records, "bbbbbbbbbbbbbbbb"), nullptr);
  // The result points into the vector itself and is no copy, so an append that reallocates the
  // vector leaves it dangling.
  EXPECT_EQ(findRecord(records, "bbbbbbbbbbbbbbbb"), &records[2]);
  EXPECT_EQ(findRecord(records, "cccccccccccccccc"), nullptr);
  EXPECT_EQ(findRecord(records, ""), nullptr) << "an empty id names no run";
}

// The log a journal's checkpoint carries, written and read strictly.
TEST(RunHistory, LogLinesReadBackAndRefuseWhatTheyDoNotWrite) {
  RunLog log;
  log.bestCategory = 7;
  log.moneyEarned = 321;
  log.actions = 4567;
  log.blinds = {{1, 0, 412, 300}, {2, 2, 9000000000000LL, 475}};
  RunLog read;
  ASSERT_TRUE(readLogLine(logLine(log), read)) << logLine(log);
  EXPECT_EQ(read.blinds, log.blinds);
  EXPECT_EQ(std::tie(read.bestCategory, read.moneyEarned, read.actions),
            std::tie(log.bestCategory, log.moneyEarned, log.actions));
  // The same target is used again: it still holds the two blinds read before, so an empty result
  // shows that reading replaces the list and does not add to it.
  ASSERT_TRUE(readLogLine(logLine(RunLog{}), read));
  EXPECT_TRUE(read.blinds.empty());

  RunLog full;
  // The blinds are filled up to their limit with the largest ante and scores, to measure the
  // longest line against maxLogLineBytes.
  for (size_t i = 0; i < recordBlindLimit; ++i) full.blinds.push_back({anteCap, 2, INT64_MAX, INT64_MAX});
  full.moneyEarned = full.actions = 1'000'000'000'000LL;
  EXPECT_LE(logLine(full).size(), maxLogLineBytes) << "the widest log the game keeps fits its bound";
  EXPECT_TRUE(readLogLine(logLine(full), read));
  // One blind more than recordBlindLimit. The line written from this log is among the refused ones
  // below.
  full.blinds.push_back(full.blinds.back());
  const std::string good = logLine(log);
  // The numbers after the word are best category, money, actions and the count of blinds, then
  // four numbers for each blind. So "log 7 321 4567" lacks the count, 10 and -2 lie outside the
  // categories -1 to 9, "1 0 0 5 5" is one blind at ante 0, and "1 1 3 5 5" is one with blind
  // index 3. The last line is valid except for its padding, which takes it over the length bound.
  const std::vector<std::string> refused = {"log 7 321 4567",      good + " 9",
                                            "log 10 0 0 0",        "log -2 0 0 0",
                                            "log 0 -1 0 0",        "log 0 0 +1 0",
                                            "log 0 0 0 1 0 0 5 5", "log 0 0 0 1 1 3 5 5",
                                            "run 0 0 0 0",         "log 0 0 0 0\nlog 0 0 0 0",
                                            logLine(full),         "log 0 0 0 0" + std::string(maxLogLineBytes, ' ')};
  for (const std::string& bad : refused) {
    RunLog untouched = log;
    EXPECT_FALSE(readLogLine(bad, untouched)) << bad.substr(0, 80);
    EXPECT_EQ(untouched.actions, log.actions) << "a refused line leaves the log as it was";
  }
}

TEST(RunHistory, TextsThatAreNoHistoryAreNotRead) {
  for (const std::string text : {"", "LUMORA_HISTORY", "LUMORA_HISTORY 2\n", "LUMORA_SETTINGS 1\n", "run x\n"}) {
    HistoryRead read;
    // The 7 is a marker: a reader that reset its output before checking the header would wipe it.
    read.skipped = 7;
    EXPECT_FALSE(readHistory(text, read)) << text;
    EXPECT_EQ(read.skipped, 7) << "left as it was";
  }
}

TEST(RunHistory, KeepsTheNewestThousand) {
  std::vector<RunRecord> records;
  for (size_t i = 0; i < historyLimit + 5; ++i) {
    RunRecord r = sampleRecord();
    // The seed serves as a serial number, which shows below which records were dropped.
    r.seed = static_cast<uint32_t>(i);
    addRecord(records, r);
  }
  ASSERT_EQ(records.size(), historyLimit);
  EXPECT_EQ(records.front().seed, 5u) << "the five oldest were dropped";

  // The text kept line by line is the text written whole, past the limit too.
  std::vector<RunRecord> kept;
  std::string keptText;
  for (size_t i = 0; i < historyLimit + 3; ++i) {
    RunRecord r = sampleRecord();
    r.seed = static_cast<uint32_t>(i);
    // The return value is how many old records fell off the front. The text update needs that
    // number to remove the same count of lines.
    const size_t dropped = addRecord(kept, r);
    EXPECT_EQ(dropped, i < historyLimit ? 0u : 1u);
    addRecordToText(keptText, kept.back(), dropped);
    // Writing the whole history out on each of the thousand and more steps would be slow. The
    // comparison therefore covers the first two steps, where the header appears, and those from
    // two before the limit on, where dropping starts.
    if (i < 2 || i + 2 >= historyLimit) {
      ASSERT_EQ(keptText, historyText(kept)) << i;
    }
  }
  // Three records with two dropped leave one, and the new one follows it, so the text must equal a
  // history of two.
  std::string twoGone = historyText({sampleRecord(), sampleRecord(), sampleRecord()});
  addRecordToText(twoGone, sampleRecord(RunResult::Won), 2);
  EXPECT_EQ(twoGone, historyText({sampleRecord(), sampleRecord(RunResult::Won)}));
  EXPECT_EQ(records.back().seed, historyLimit + 4);

  // A file grown past the limit by other hands reads as its newest thousand.
  std::string text = historyText(records);
  RunRecord extra = sampleRecord();
  extra.seed = 99999;
  // The text now has one record more than the limit. Seed 5 was the oldest, so it goes and seed 6
  // becomes the first.
  text += recordLine(extra) + "\n";
  HistoryRead read;
  ASSERT_TRUE(readHistory(text, read));
  ASSERT_EQ(read.records.size(), historyLimit);
  EXPECT_EQ(read.records.front().seed, 6u);
  EXPECT_EQ(read.records.back().seed, 99999u);
}

TEST(RunHistory, FileMissingGoodOrDamaged) {
  TempFolder folder("history");
  const auto file = folder.path / historyFileName;
  HistoryRead read;
  EXPECT_EQ(loadHistory(file, read), FileLoad::Absent);
  { std::ofstream(file, std::ios::binary) << historyText({sampleRecord()}); }
  EXPECT_EQ(loadHistory(file, read), FileLoad::Loaded);
  EXPECT_EQ(read.records.size(), 1u);
  { std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a history\n"; }
  EXPECT_EQ(loadHistory(file, read), FileLoad::Unreadable);
  // The record from the load before is gone. Unlike readHistory, which leaves its target alone on
  // a wrong header, loadHistory empties the list when the file cannot be read.
  EXPECT_TRUE(read.records.empty());
}

namespace {

// A Classic run on seed 2024 whose every action is noted in its log.
struct LoggedRun {
  Game game{1};
  RunLog log;
  LoggedRun() { game.newRun(2024, RunMode::Classic, Starter::Balanced); }
  void act(const Action& a) {
    // The state has to be captured before the action is applied, since noteAction works out what
    // happened from this point and the game afterwards.
    const RunPoint before = runPoint(game);
    // A failed ASSERT returns from this method only. The test goes on, with the refused action
    // left out of the log.
    ASSERT_TRUE(apply(game, a));
    noteAction(log, before, game);
  }
};

}  // namespace

TEST(RunHistory, LogFollowsTheActionsOfARun) {
  LoggedRun run;
  Game& g = run.game;
  RunLog& log = run.log;
  const auto act = [&](const Action& a) { run.act(a); };
  act({ActionKind::ToggleAt, 1});
  act({ActionKind::Play});
  EXPECT_EQ(log.actions, 2);
  EXPECT_EQ(log.bestCategory, g.lastScore.category);
  EXPECT_TRUE(log.blinds.empty()) << "one hand does not end the blind";

  // The next hand clears: the blind leaves its score against the target it had.
  const int64_t target = g.target();
  const int cash = g.cash;
  // One point short of the target, so that whatever the next hand scores will clear the blind.
  g.roundScore = target - 1;
  const int64_t before = g.roundScore;
  act({ActionKind::ToggleAt, 1});
  act({ActionKind::Play});
  ASSERT_EQ(g.phase, RunPhase::Shop);
  ASSERT_EQ(log.blinds.size(), 1u);
  EXPECT_EQ(log.blinds[0], (BlindScore{1, 0, g.roundScore, target}));
  EXPECT_GT(g.roundScore, before);
  EXPECT_EQ(log.moneyEarned, g.cash - cash);

  // Spending earns nothing.
  const int64_t earned = log.moneyEarned;
  // The reroll depends on the cash at hand, so it is tried only where the rules allow it. Money
  // earned counts gains and must not fall when cash is spent.
  if (check(g, {ActionKind::Reroll}).allowed()) act({ActionKind::Reroll});
  EXPECT_EQ(log.moneyEarned, earned);
}

TEST(RunHistory, ResultsOfEachWayARunEnds) {
  Game g(1);
  g.newRun(5, RunMode::Classic, Starter::Balanced);
  EXPECT_FALSE(resultIfReplaced(g)) << "a run short of the win is not recorded";
  // The phases are set by hand, without playing, because the result depends on just the phase and
  // the endless flag here.
  g.phase = RunPhase::Lost;
  EXPECT_EQ(resultOfLoss(g), RunResult::Lost);
  EXPECT_FALSE(resultIfReplaced(g)) << "a lost run was recorded when it was lost";
  g.phase = RunPhase::Won;
  EXPECT_EQ(resultIfReplaced(g), RunResult::Won);
  g.endless = true;
  g.phase = RunPhase::Shop;
  EXPECT_EQ(resultIfReplaced(g), RunResult::Endless);
  g.phase = RunPhase::Lost;
  EXPECT_EQ(resultOfLoss(g), RunResult::Endless);
  EXPECT_FALSE(resultIfReplaced(g)) << "an endless run lost was recorded then";

  g.ante = 11;
  RunLog log;
  log.actions = 40;
  log.bestCategory = 3;
  const RunRecord r = makeRecord(g, log, RunResult::Endless, "20261216T003000Z");
  EXPECT_EQ(r.seed, 5u);
  EXPECT_EQ(r.ante, 11);
  EXPECT_EQ(r.actions, 40);
  EXPECT_EQ(r.relics, g.ownedRelics);
  EXPECT_EQ(resultText(r), "Endless, reached ante 11");
  EXPECT_EQ(recordDateText(r.date), "2026-12-16 00:30");
}

TEST(RunHistory, TotalsOfAHandMadeHistory) {
  std::vector<RunRecord> records = {sampleRecord(RunResult::Lost, 3, RunMode::Classic, Starter::Balanced),
                                    sampleRecord(RunResult::Won, 8, RunMode::Classic, Starter::Planner),
                                    sampleRecord(RunResult::Endless, 12, RunMode::EchoTable, Starter::Planner),
                                    sampleRecord(RunResult::Lost, 2, RunMode::DailySeed, Starter::Planner)};
  records[2].bestScore = 5'000'000;
  records[2].bestCategory = 8;
  const HistoryTotals t = totalsOf(records);
  // The fields are runs, wins, highest ante, best score, its category and the furthest endless
  // ante. The Won and the Endless run both count as wins, so four runs give two wins, or 50
  // percent.
  EXPECT_EQ(t.all, (RunTotals{4, 2, 12, 5'000'000, 8, 12}));
  EXPECT_EQ(t.all.winPercent(), 50);
  // The two Classic runs reached antes 3 and 8 and neither was endless, so the last field stays 0.
  EXPECT_EQ(t.byMode[indexOf(RunMode::Classic)], (RunTotals{2, 1, 8, 98765, 5, 0}));
  EXPECT_EQ(t.byMode[indexOf(RunMode::RelicDraft)], RunTotals{});
  EXPECT_EQ(t.byStarter[1].runs, 3);
  EXPECT_EQ(t.byStarter[1].wins, 2);
  // Two wins in three runs are 66.7 percent, which rounds up to 67.
  EXPECT_EQ(t.byStarter[1].winPercent(), 67);
  // Each of the four records has 5 plays in category 5, which makes 20.
  EXPECT_EQ(t.plays[5], 20);
  EXPECT_EQ(resultText(records[0]), "Lost at ante 3, Big Blind");
}

// What the collection asks of a run: its discards and what it bought, noted
// action by action, kept through the log's line and the record's.
TEST(RunHistory, LogNotesDiscardsAndPurchasesAndKeepsThem) {
  LoggedRun run;
  Game& g = run.game;
  RunLog& log = run.log;
  const auto act = [&](const Action& a) { run.act(a); };
  act({ActionKind::ToggleAt, 1});
  act({ActionKind::Discard});
  g.roundScore = g.target();
  act({ActionKind::ToggleAt, 1});
  act({ActionKind::Play});
  ASSERT_EQ(g.phase, RunPhase::Shop);
  g.cash = 100;
  int relic = -1, upgrade = -1;
  for (int i = 0; i < static_cast<int>(g.offers.size()); ++i) {
    const Offer offer = g.offers[i];
    // An offer is bought only if it is the first relic or the first deck upgrade met. The other
    // kinds, and a second of either, are passed over.
    if ((offer.kind != OfferKind::Relic || relic >= 0) && (offer.kind != OfferKind::DeckUpgrade || upgrade >= 0))
      continue;
    act({ActionKind::Buy, i});
    (offer.kind == OfferKind::Relic ? relic : upgrade) = offer.value;
  }
  // The rest of the test needs one offer of each kind in the shop that this seed makes. If shop
  // generation changes, it stops here, before -1 is used as an index.
  ASSERT_GE(relic, 0);
  ASSERT_GE(upgrade, 0);
  if (check(g, {ActionKind::Reroll}).allowed()) act({ActionKind::Reroll});
  EXPECT_EQ(log.discards, 1);
  EXPECT_EQ(log.relicsBought[relic], 1) << "a reroll after a purchase buys nothing";
  EXPECT_EQ(std::accumulate(log.relicsBought.begin(), log.relicsBought.end(), 0), 1);
  EXPECT_EQ(log.upgradesBought[upgrade], 1);

  RunLog read;
  ASSERT_TRUE(readLogLine(logLine(log), read));
  EXPECT_EQ(read, log);
  // A journal from before these were noted: its discards are not known.
  ASSERT_TRUE(readLogLine("log 1 5 9 0", read));
  // The log read just before had one discard, so -1 also shows that the short form resets the
  // field and does not keep the old value.
  EXPECT_EQ(read.discards, -1);

  g.storyChoices[0] = 2;
  const RunRecord record = makeRecord(g, log, RunResult::Lost, "20270101T000000Z");
  HistoryRead history;
  ASSERT_TRUE(readHistory(historyText({record}), history));
  ASSERT_EQ(history.records.size(), 1u);
  EXPECT_EQ(history.records[0], record);
  EXPECT_EQ(history.records[0].storyChoices[0], 2);
  RunRecord older = record;
  older.noted = false;
  const std::string line = recordLine(older);
  // The noted figures follow the word "more". A record that did not note them leaves that part
  // out, and reading it back gives noted as false again.
  EXPECT_EQ(line.find(" more "), std::string::npos) << line;
  ASSERT_TRUE(readHistory(historyText({older}), history));
  EXPECT_FALSE(history.records[0].noted);
}
