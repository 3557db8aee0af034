// The achievement rules against fixed histories: each rule met by a small
// history and missed by its nearest miss; earning dated by the record that
// met it; the file written, read back and refused when damaged.
#include "persistence/achievements.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "history_fixture.h"
#include "persistence/achievement_file.h"

using namespace lumora;
using namespace lumora::testing;

namespace {

// Folds the records, oldest first, into one set of facts. Leaving out addToFacts's third argument
// makes each count as a finished run, and an empty list gives the facts of a player who has never
// played.
HistoryFacts factsOf(const std::vector<RunRecord>& records) {
  HistoryFacts f;
  for (const RunRecord& r : records) addToFacts(f, r);
  return f;
}

using Edit = std::function<void(RunRecord&)>;

// The edit runs after the fixture is filled in, so it can override anything, even the result: the
// endless cases start from a won record and change it to RunResult::Endless.
RunRecord won(const Edit& edit = [](RunRecord&) {}) {
  RunRecord r = wonRecord();
  edit(r);
  return r;
}

RunRecord lost(const Edit& edit = [](RunRecord&) {}) {
  RunRecord r = plainRecord();
  edit(r);
  return r;
}

// The copies are identical down to run id and date, so the rules that count runs or wins must
// count records without telling them apart.
std::vector<RunRecord> times(int n, const RunRecord& r) {
  return std::vector<RunRecord>(static_cast<size_t>(n), r);
}

// Both lists are whole histories, folded by factsOf before a rule is asked. An empty one is a real
// case: the nearest miss for first-run is no record at all.
struct RuleCase {
  const char* key;
  std::vector<RunRecord> meets;
  std::vector<RunRecord> misses;  // the nearest history that does not
};

std::vector<RuleCase> ruleCases() {
  // Each of these helpers returns an edit that captures its argument by value, because the edit is
  // called after the helper has returned and its parameter is gone.
  const auto score = [](int64_t s) { return [s](RunRecord& r) { r.bestScore = s; }; };
  const auto holding = [](std::vector<int> ids) { return [ids](RunRecord& r) { r.relics = ids; }; };
  const auto endlessAt = [](int ante) {
    return [ante](RunRecord& r) {
      r.result = RunResult::Endless;
      r.ante = ante;
    };
  };
  const auto replies = [](std::array<int, chapterCount> c) { return [c](RunRecord& r) { r.storyChoices = c; }; };
  // Marks the first upTo categories as played once. With categoryCount - 1 just the last category
  // stays at zero, so a rule that stopped its check one short would be caught.
  const auto plays = [](int upTo) {
    return [upTo](RunRecord& r) {
      for (int c = 0; c < upTo; ++c) r.categoryPlays[c] = 1;
    };
  };
  const auto bought = [](int kinds) {
    return [kinds](RunRecord& r) {
      for (int u = 0; u < kinds; ++u) r.upgradesBought[u] = 1;
    };
  };
  // allButOne lacks just the highest id, relicCount - 1, which makes it the nearest miss for
  // every-relic.
  std::vector<int> allRelics, allButOne;
  for (int id = 0; id < relicCount; ++id) allRelics.push_back(id);
  allButOne.assign(allRelics.begin(), allRelics.end() - 1);
  // The pairs pin down where each rule turns. A best hand of exactly 10'000 misses hand-10k and
  // 10'001 meets it, so the score must be passed, not reached; the endless rules are met at the
  // ante itself, 9 or 12. Four replies of 1 and four of 2 meet open-door and miss new-page, so an
  // even split falls to open-door, and the lost run with eight 1s shows that open-door also needs
  // a win.
  return {
      {"first-run", {lost()}, {}},
      {"first-win", {won()}, {lost([](RunRecord& r) { r.ante = 8; })}},
      {"win-balanced", {won()}, {won([](RunRecord& r) { r.starter = Starter::Planner; })}},
      {"win-planner", {won([](RunRecord& r) { r.starter = Starter::Planner; })}, {won()}},
      {"win-performer", {won([](RunRecord& r) { r.starter = Starter::Performer; })}, {won()}},
      {"win-classic", {won()}, {won([](RunRecord& r) { r.mode = RunMode::DailySeed; })}},
      {"win-daily", {won([](RunRecord& r) { r.mode = RunMode::DailySeed; })}, {won()}},
      {"win-draft", {won([](RunRecord& r) { r.mode = RunMode::RelicDraft; })}, {won()}},
      {"win-echo", {won([](RunRecord& r) { r.mode = RunMode::EchoTable; })}, {won()}},
      {"hand-10k", {lost(score(10'001))}, {lost(score(10'000))}},
      {"hand-100k", {lost(score(100'001))}, {lost(score(100'000))}},
      {"hand-1m", {lost(score(1'000'001))}, {lost(score(1'000'000))}},
      {"full-row", {lost(holding({0, 1, 2, 3, 4}))}, {lost(holding({0, 1, 2, 3}))}},
      // Accent 0: Chrome Smile, Ace Engine, Blue Wire, Pocket Reactor.
      {"one-colour", {lost(holding({0, 4, 8, 13}))}, {lost(holding({0, 4, 8, 12}))}},
      {"whole-story", {lost(replies({1, 2, 1, 2, 1, 2, 1, 2}))}, {lost(replies({1, 2, 1, 2, 1, 2, 1, 0}))}},
      {"open-door", {won(replies({1, 1, 1, 1, 2, 2, 2, 2}))}, {lost(replies({1, 1, 1, 1, 1, 1, 1, 1}))}},
      {"new-page", {won(replies({2, 0, 0, 0, 0, 0, 0, 0}))}, {won(replies({1, 1, 1, 1, 2, 2, 2, 2}))}},
      {"endless-9", {won(endlessAt(9))}, {won(endlessAt(8))}},
      {"endless-12", {won(endlessAt(12))}, {won(endlessAt(11))}},
      {"no-discards",
       {won([](RunRecord& r) { r.discards = 0; })},
       {won([](RunRecord& r) { r.discards = 1; }), won([](RunRecord& r) { r.discards = -1; }),
        lost([](RunRecord& r) { r.discards = 0; })}},
      {"every-hand", {lost(plays(categoryCount))}, {lost(plays(categoryCount - 1))}},
      // A loss at ante 6's boss has met every boss but beaten only four.
      {"every-boss", {lost([](RunRecord& r) { r.ante = 6; })}, {lost([](RunRecord& r) {
         r.ante = 5;
         r.blind = 2;
       })}},
      {"every-relic", {lost(holding(allRelics))}, {lost(holding(allButOne))}},
      {"every-upgrade", {lost(bought(upgradeKindCount))}, {lost(bought(upgradeKindCount - 1))}},
      {"ten-runs", times(10, lost()), times(9, lost())},
      {"tier-1", {won([](RunRecord& r) { r.tier = 1; })}, {won(), lost([](RunRecord& r) { r.tier = 5; })}},
      {"tier-8", {won([](RunRecord& r) { r.tier = 8; })}, {won([](RunRecord& r) { r.tier = 7; })}},
      {"ten-wins", times(10, won()),
       [&] {
         // Nine wins and a loss make ten runs, so a rule that counted runs instead of wins would
         // wrongly be met here. The lambda is called on the spot because the table entry needs a
         // value.
         std::vector<RunRecord> r = times(9, won());
         r.push_back(lost());
         return r;
       }()},
  };
}

}  // namespace

// Takes each case through achievementIndex, factsOf and metBy, once for the history that meets the
// rule and once for the one that misses it. A new rule needs its own entry in ruleCases, or the
// count at the end fails.
TEST(Achievements, EachRuleIsMetByItsCaseAndMissedByTheNearestMiss) {
  std::set<std::string> covered;
  for (const RuleCase& c : ruleCases()) {
    // An assertion rather than an expectation: a negative index means the key is unknown, and it
    // must not go on to metBy.
    const int rule = achievementIndex(c.key);
    ASSERT_GE(rule, 0) << c.key;
    covered.insert(c.key);
    EXPECT_TRUE(metBy(rule, factsOf(c.meets))) << c.key;
    EXPECT_FALSE(metBy(rule, factsOf(c.misses))) << c.key;
  }
  // The set drops repeated keys, so a rule listed twice cannot stand in for one left out.
  EXPECT_EQ(covered.size(), static_cast<size_t>(achievementCount)) << "every rule has its case";
}

TEST(Achievements, TheTableIsWellFormed) {
  std::set<std::string> keys;
  for (const AchievementRule& r : achievementRules) {
    // insert reports false in second when the key is already there. Keys must be unique because
    // achievementIndex and the achievement file both find a rule by its key.
    EXPECT_TRUE(keys.insert(r.key).second) << "a key twice: " << r.key;
    EXPECT_GE(r.goal, 1) << r.key;
    EXPECT_FALSE(std::string(r.name).empty());
    EXPECT_EQ(std::string(r.condition).back(), '.') << r.key;
  }
}

// Progress shows where a count applies, and never past its goal.
TEST(Achievements, ProgressCountsTowardsTheGoal) {
  const int runs = achievementIndex("ten-runs");
  EXPECT_EQ(progressOf(runs, factsOf(times(3, lost()))), 3);
  EXPECT_EQ(progressOf(runs, factsOf(times(12, lost()))), 10);
  // The run in play counts what it has shown, but is no finished run.
  HistoryFacts facts;
  addToFacts(facts, lost([](RunRecord& r) { r.bestScore = 200'000; }), false);
  EXPECT_TRUE(metBy(achievementIndex("hand-100k"), facts));
  EXPECT_FALSE(metBy(achievementIndex("first-run"), facts));
}

// Three records on three days, oldest first. The first meets first-run, the second passes 10'000
// with its 20'000, and the third is the first win, so each rule must carry the date of the record
// that tipped it and not the date of the last one.
TEST(Achievements, EarnedFromTheHistoryOnTheDateOfTheRecordThatMetThem) {
  const std::vector<RunRecord> history = {lost(), lost([](RunRecord& r) {
                                            r.date = "20270102T090000Z";
                                            r.bestScore = 20'000;
                                          }),
                                          won([](RunRecord& r) { r.date = "20270103T090000Z"; })};
  const std::vector<EarnedAchievement> earned = earnedFrom(history);
  // A rule that is not in the list gives "never", so a missing achievement and a wrong date both
  // show up as a readable difference between strings.
  const auto dateOf = [&](const char* key) -> std::string {
    for (const EarnedAchievement& e : earned)
      if (e.rule == achievementIndex(key)) return e.date;
    return "never";
  };
  EXPECT_EQ(dateOf("first-run"), "20270101T120000Z");
  EXPECT_EQ(dateOf("hand-10k"), "20270102T090000Z");
  EXPECT_EQ(dateOf("first-win"), "20270103T090000Z");
  EXPECT_EQ(dateOf("win-balanced"), "20270103T090000Z");
  EXPECT_EQ(dateOf("hand-100k"), "never");

  // The file's own (an achievement earned mid-run, or from records since
  // dropped) stay, with their dates; the history adds what the file lacks.
  std::vector<EarnedAchievement> kept = {{achievementIndex("hand-1m"), "20261201T000000Z"},
                                         {achievementIndex("first-run"), "20261130T000000Z"}};
  // The result is the number added. first-run is in both lists and is not added again, hence one
  // less than earned holds; with the two already kept, the merged list has 2 + (earned.size() - 1)
  // entries, which is the earned.size() + 1 checked below.
  EXPECT_EQ(mergeEarned(kept, earned), static_cast<int>(earned.size()) - 1);
  EXPECT_EQ(kept[1].date, "20261130T000000Z");
  EXPECT_EQ(kept.size(), earned.size() + 1);
}

// The writer keeps the order it is given: first-win comes before hand-10k in the text although its
// date is a day later.
TEST(AchievementsFile, WritesReadsAndRefusesDamage) {
  const std::vector<EarnedAchievement> earned = {{achievementIndex("first-win"), "20270103T090000Z"},
                                                 {achievementIndex("hand-10k"), "20270102T090000Z"}};
  const std::string text = achievementsText(earned);
  EXPECT_EQ(text, "LUMORA_ACHIEVEMENTS 1\nearned first-win 20270103T090000Z\nearned hand-10k 20270102T090000Z\n");
  std::vector<EarnedAchievement> read;
  ASSERT_TRUE(readAchievements(text, read));
  EXPECT_EQ(read, earned);

  struct Case {
    const char* what;
    std::string text;
    bool reads;
    size_t earned;
  };
  const std::string head = "LUMORA_ACHIEVEMENTS 1\n";
  // A key that is well formed but names no rule, win-a-tier, is skipped and the rest is read,
  // while a key of the wrong shape, First_Win, refuses the whole file.
  const std::vector<Case> cases = {
      {"no achievements yet", head, true, 0},
      {"a newer game's achievement is skipped", text + "earned win-a-tier 20270104T000000Z\n", true, 2},
      {"one earned twice keeps the first", text + "earned first-win 20270105T000000Z\n", true, 2},
      {"a newer version", "LUMORA_ACHIEVEMENTS 2\n", false, 0},
      {"another file", "LUMORA_HISTORY 1\n", false, 0},
      {"empty", "", false, 0},
      {"a line cut short", text + "earned hand-1m", false, 0},
      {"a bad date", head + "earned first-win 2027-01-03\n", false, 0},
      {"a malformed key", head + "earned First_Win 20270103T090000Z\n", false, 0},
      {"an unknown word", text + "lost first-win 20270103T090000Z\n", false, 0},
  };
  for (const Case& c : cases) {
    // Starting with one entry tells three outcomes apart: a file without achievements must replace
    // it and leave 0, a good file must not append to it, and a refused file must leave it there.
    std::vector<EarnedAchievement> got = {{0, "20200101T000000Z"}};
    EXPECT_EQ(readAchievements(c.text, got), c.reads) << c.what;
    if (c.reads) {
      EXPECT_EQ(got.size(), c.earned) << c.what;
    } else {
      EXPECT_EQ(got.size(), 1u) << c.what << ": a refused file changes nothing";
    }
  }
}
