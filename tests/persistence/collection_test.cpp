// The collection folded from a fixed history: what each record shows of the
// relics, bosses, hands, upgrades, chapters and endings, and what an older
// record without the noted figures still fills.
#include "persistence/collection.h"

#include <gtest/gtest.h>

#include "core/relics.h"
#include "history_fixture.h"

using namespace lumora;
using namespace lumora::testing;

namespace {

std::vector<RunRecord> fixedHistory() {
  // 1. Lost at the boss of ante 3 (Redout), holding two relics, one bought twice.
  RunRecord lost = plainRecord();
  lost.ante = 3;
  lost.blind = 2;
  lost.relics = {ChromeSmile, BlueWire};
  lost.relicsBought[BlueWire] = 2;
  lost.upgradesBought[indexOf(DeckUpgradeKind::WildInk)] = 1;
  lost.bestCategory = 1;
  lost.bestScore = 900;
  lost.categoryPlays = {4, 6, 0, 0, 0, 0, 0, 0, 0, 0};
  lost.storyChoices = {1, 0, 2, 0, 0, 0, 0, 0};
  // 2. Won, holding Compound, every chapter answered with the first reply.
  RunRecord won = wonRecord();
  won.relics = {ChromeSmile, Compound};
  won.bestCategory = 5;
  won.bestScore = 52000;
  won.categoryPlays = {0, 2, 0, 0, 0, 7, 0, 0, 0, 0};
  won.storyChoices = {1, 1, 1, 1, 1, 1, 1, 1};
  // 3. A record from before the noted figures: it knows where it ended, its relics and hands.
  RunRecord old = plainRecord();
  old.noted = false;
  old.discards = -1;
  old.ante = 2;
  old.relics = {DeepPockets};
  old.result = RunResult::Lost;
  return {lost, won, old};
}

}  // namespace

TEST(Collection, FoldsWhatEachRecordShows) {
  const Collection c = collectionOf(fixedHistory());
  EXPECT_EQ(c.runs, 3);
  struct Case {
    const char* what;
    int64_t got;
    int64_t want;
  };
  const std::vector<Case> cases = {
      {"Chrome Smile held in two runs, one won", c.relics[ChromeSmile].runsWon, 1},
      {"Chrome Smile's best hand is the won run's", c.relics[ChromeSmile].bestHand, 52000},
      {"Blue Wire bought twice", c.relics[BlueWire].bought, 2},
      {"Blue Wire never won with", c.relics[BlueWire].runsWon, 0},
      {"Blue Wire's best hand", c.relics[BlueWire].bestHand, 900},
      {"Deep Pockets seen in an old record", c.relics[DeepPockets].seen, 1},
      {"Glass Dealer never seen", c.relics[GlassDealer].seen, 0},
      {"The Tax (antes 1 and 6) faced", c.bosses[0].faced, 4},
      {"The Tax beaten every time", c.bosses[0].beaten, 4},
      {"Velvet Lock (antes 2 and 7): the old run lost before it", c.bosses[1].faced, 3},
      {"Redout (antes 3 and 8) faced at the loss and twice in the win", c.bosses[2].faced, 3},
      {"Redout not beaten at the loss", c.bosses[2].beaten, 2},
      {"ante 8's boss beaten by the win", c.bosses[(finalAnte - 1) % bossCount].beaten, 2},
      {"Pairs played", c.categories[1].plays, 8},
      {"Pair's best hand", c.categories[1].bestHand, 900},
      {"Straight never played", c.categories[4].plays, 0},
      {"Wild Ink bought", c.upgradesBought[indexOf(DeckUpgradeKind::WildInk)], 1},
      {"Foil Press never bought", c.upgradesBought[indexOf(DeckUpgradeKind::FoilPress)], 0},
      {"chapter 3's second reply", c.chapters[2].replies[1], 1},
      {"chapter 2 left unanswered by the loss, answered in the win", c.chapters[1].replies[0], 1},
      {"the open door reached once", c.endings[indexOf(ClubEndingId::OpenDoorEnding)], 1},
      {"the old record reached no ending", c.endings[indexOf(ClubEndingId::WaitingEnding)], 0},
  };
  for (const Case& k : cases) EXPECT_EQ(k.got, k.want) << k.what;

  struct Count {
    CollectionPart part;
    SeenCount want;
  };
  for (const Count& k : std::vector<Count>{{CollectionPart::Relics, {4, relicCount}},
                                           {CollectionPart::Bosses, {5, bossCount}},
                                           {CollectionPart::Hands, {3, categoryCount}},
                                           {CollectionPart::Upgrades, {1, upgradeKindCount}},
                                           {CollectionPart::Chapters, {8, chapterCount}},
                                           {CollectionPart::Endings, {1, endingCount}}}) {
    const SeenCount got = seenIn(c, k.part);
    EXPECT_EQ(got.seen, k.want.seen) << collectionPartNames[static_cast<size_t>(k.part)];
    EXPECT_EQ(got.of, k.want.of) << collectionPartNames[static_cast<size_t>(k.part)];
  }
}

// An endless run's last boss counts as beaten only where its blind list says so.
TEST(Collection, AnEndlessRunsLastBossNeedsItsBlind) {
  RunRecord endless = wonRecord();
  endless.result = RunResult::Endless;
  endless.ante = 10;
  endless.blind = 2;
  const int boss = (10 - 1) % bossCount;
  const int before = collectionOf({endless}).bosses[boss].beaten;
  endless.blinds = {{10, 2, 5000, 4000}};
  EXPECT_EQ(collectionOf({endless}).bosses[boss].beaten, before + 1);
  endless.blinds = {{10, 2, 3000, 4000}};
  EXPECT_EQ(collectionOf({endless}).bosses[boss].beaten, before);
}

// A win recorded before replies were kept names no ending: its replies read as none.
TEST(Collection, AnOlderWinKnowsNoEnding) {
  RunRecord old = wonRecord();
  old.noted = false;
  EXPECT_EQ(seenIn(collectionOf({old}), CollectionPart::Endings).seen, 0);
  old.noted = true;
  EXPECT_EQ(collectionOf({old}).endings[indexOf(ClubEndingId::WaitingEnding)], 1);
}
