// The relic draft of Relic draft runs and the club story's chapters, rewards
// and endings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "core/game.h"
#include "core/relics.h"
#include "core/shop.h"
#include "core/story.h"
#include "core/text.h"

using namespace lumora;

namespace {

// Clears the current blind with five cards (Velvet Lock asks for five),
// whatever they score.
void clearBlind(Game& g) {
  // With the target met in advance one play is enough. The ASSERT returns only from this helper,
  // so after a refused play the calling test still runs on.
  g.roundScore = g.target();
  for (int i = 0; i < 5; ++i) g.toggle(g.hand[i]);
  ASSERT_TRUE(g.play());
}

// The constructor takes only a seed, so newRun starts the run again in draft mode. Equal seeds
// give equal shops and drafts, so a test can build a second copy and take another route.
Game draftShop(uint32_t seed = 50) {
  Game g(seed);
  g.newRun(seed, RunMode::RelicDraft, Starter::Balanced);
  clearBlind(g);
  return g;
}

bool owns(const Game& g, int id) {
  return std::find(g.ownedRelics.begin(), g.ownedRelics.end(), id) != g.ownedRelics.end();
}

// Sets the ante and phase directly. No blind is cleared, so no payout or shop draw touches the
// cash or the generator before the reply.
Game storyShop(int ante) {
  Game g(60);
  g.ante = ante;
  g.phase = RunPhase::Shop;
  return g;
}

int count(const Game& g, bool Card::*flag) {
  return static_cast<int>(std::count_if(g.cards.begin(), g.cards.end(), [&](const Card& c) { return c.*flag; }));
}

}  // namespace

// Outside draft mode a clear leaves the draft already resolved and empty, so both draft moves are
// refused and next() is not held up.
TEST(Draft, ClassicHasNoDraft) {
  Game g(50);
  clearBlind(g);
  EXPECT_TRUE(g.draftResolved);
  EXPECT_TRUE(g.draftChoices.empty());
  EXPECT_FALSE(g.takeDraft(0));
  EXPECT_FALSE(g.passDraft());
  EXPECT_TRUE(g.next());
}

TEST(Draft, OffersThreeUnownedRelicsReproducibly) {
  Game g = draftShop();
  ASSERT_EQ(g.draftChoices.size(), 3u);
  EXPECT_FALSE(g.draftResolved);
  std::set<int> distinct(g.draftChoices.begin(), g.draftChoices.end());
  EXPECT_EQ(distinct.size(), 3u);
  for (int id : g.draftChoices) EXPECT_FALSE(owns(g, id));
  EXPECT_EQ(draftShop().draftChoices, g.draftChoices);

  // Fewer unowned relics, fewer choices.
  g.ownedRelics = {0, 1, 2, 3, 4};
  g.prepareDraft();
  EXPECT_EQ(g.draftChoices.size(), 3u);
  std::vector<int> allButTwo;
  for (int id = 0; id < 14; ++id) allButTwo.push_back(id);
  g.ownedRelics = allButTwo;
  g.prepareDraft();
  // Only relics 14 and 15 are left, in shuffled order; sorting keeps the check independent of it.
  std::sort(g.draftChoices.begin(), g.draftChoices.end());
  EXPECT_EQ(g.draftChoices, (std::vector<int>{14, 15}));
}

// At a clear the shop draws first (its relic shuffle, then three raw draws)
// and the draft shuffles the unowned relics after it.
TEST(Draft, DrawnAfterTheShop) {
  Game g(52);
  g.newRun(52, RunMode::RelicDraft, Starter::Balanced);
  g.ownedRelics = {0, 6, 13};
  // Copied before the clear, so the replay starts where the shop's first draw will. The play
  // itself must draw nothing, or the two would drift apart.
  Rng replay = g.rng;
  clearBlind(g);

  const std::vector<int> unowned = unownedRelics(g.ownedRelics);
  std::vector<int> shop = unowned;
  shuffleIds(replay, shop);
  // The values are not used; the calls only move the generator to where the draft's shuffle
  // begins.
  for (int i = 0; i < 3; ++i) drawRaw(replay);
  // The draft starts from the unowned list again, not from the shop's shuffled copy, so a relic
  // may be both on sale and in the draft.
  std::vector<int> draft = unowned;
  shuffleIds(replay, draft);

  ASSERT_EQ(g.offers.size(), 5u);
  EXPECT_EQ(g.offers[0].value, shop[0]);
  EXPECT_EQ(g.offers[1].value, shop[1]);
  EXPECT_EQ(g.draftChoices, (std::vector<int>{draft[0], draft[1], draft[2]}));
  // Equal generators show that the clear drew nothing beyond these values.
  EXPECT_EQ(g.rng, replay);
}

TEST(Draft, TakeAppendsForFreeOnce) {
  Game g = draftShop();
  const int cash = g.cash;
  const int id = g.draftChoices[1];
  EXPECT_FALSE(g.takeDraft(3));
  EXPECT_FALSE(g.takeDraft(-1));
  ASSERT_TRUE(g.takeDraft(1));
  EXPECT_EQ(g.ownedRelics.back(), id);
  EXPECT_EQ(g.cash, cash);
  EXPECT_EQ(g.message, std::string("Drafted ") + relics[id].name + " for free.");
  EXPECT_TRUE(g.draftResolved);
  EXPECT_FALSE(g.takeDraft(0));
  EXPECT_FALSE(g.passDraft());
  EXPECT_TRUE(g.next());
  EXPECT_TRUE(g.draftChoices.empty());
  EXPECT_TRUE(g.draftResolved);
}

TEST(Draft, FullSlotsAndOwnedRelicsKeepTheDraftOpen) {
  Game g = draftShop();
  g.ownedRelics.clear();
  // Fills all five slots with relics outside the draft, so the refusal can only come from the full
  // slots and not from ownership.
  for (int id = 0; id < 16 && g.ownedRelics.size() < 5; ++id)
    if (std::find(g.draftChoices.begin(), g.draftChoices.end(), id) == g.draftChoices.end())
      g.ownedRelics.push_back(id);
  EXPECT_FALSE(g.takeDraft(0));
  EXPECT_EQ(g.message, "Sell a relic first, or pass on this draft.");
  EXPECT_FALSE(g.draftResolved);
  ASSERT_TRUE(g.sell(0));
  ASSERT_TRUE(g.takeDraft(0));

  // A relic bought from the shop after the draft was drawn.
  Game h = draftShop();
  const int bought = h.draftChoices[0];
  h.offers = {Offer{OfferKind::Relic, bought, relics[bought].price, false}};
  h.cash = 20;
  ASSERT_TRUE(h.buy(0));
  EXPECT_FALSE(h.takeDraft(0));
  EXPECT_EQ(h.message, "You already own this relic. Choose another, or pass.");
  EXPECT_FALSE(h.draftResolved);
  EXPECT_TRUE(h.takeDraft(2));

  // And the other way round: the shop refuses a relic just drafted.
  Game k = draftShop();
  const int drafted = k.draftChoices[0];
  ASSERT_TRUE(k.takeDraft(0));
  // The seed is the same, so this is the relic h could buy with $20. The refusal therefore comes
  // from owning it, not from its price.
  k.offers = {Offer{OfferKind::Relic, drafted, relics[drafted].price, false}};
  k.cash = 20;
  EXPECT_FALSE(k.buy(0));
  EXPECT_EQ(k.cash, 20);
  EXPECT_FALSE(k.offers[0].sold);
}

TEST(Draft, WaitsThroughTheWinUntilTheShop) {
  Game g(51);
  g.newRun(51, RunMode::RelicDraft, Starter::Balanced);
  g.ante = 8;
  g.blind = 2;
  g.startBlind();
  clearBlind(g);
  ASSERT_EQ(g.phase, RunPhase::Won);
  ASSERT_FALSE(g.draftChoices.empty());
  EXPECT_FALSE(g.takeDraft(0));
  EXPECT_FALSE(g.passDraft());
  // The first next() turns the win into a shop; the second is refused there because the draft is
  // still unresolved.
  ASSERT_TRUE(g.next());
  EXPECT_FALSE(g.next());
  ASSERT_TRUE(g.passDraft());
  EXPECT_EQ(g.message, "Draft passed.");
  EXPECT_TRUE(g.next());
  EXPECT_EQ(g.ante, 9);
}

TEST(Story, ChapterTableShape) {
  for (const ClubChapter& c : clubChapters) {
    const size_t length = std::strlen(c.story);
    EXPECT_GE(length, 210u) << c.title;
    EXPECT_LE(length, 250u) << c.title;
    for (const ClubReply& r : c.replies) {
      if (r.kind == StoryReward::LevelUp) {
        EXPECT_GE(r.amount, 0);
        EXPECT_LT(r.amount, categoryCount);
      }
    }
  }
  // Chapters are indexed from 0, one per ante: index 7 is ante 8 and index 3 is ante 4.
  EXPECT_STREQ(clubChapters[7].character, "The regulars");
  EXPECT_STREQ(clubChapters[3].replies[0].reward, "Gain one permanent extra discard, up to +2.");
}

TEST(Story, OneReplyPerChapterWhileInItsAnte) {
  Game g = storyShop(3);
  EXPECT_TRUE(g.clubStoryPending());
  EXPECT_FALSE(g.chooseClubStory(2));
  EXPECT_FALSE(g.chooseClubStory(-1));
  ASSERT_TRUE(g.chooseClubStory(1));
  // A reply is stored one higher than its index, in slot ante - 1, because 0 means unanswered:
  // reply 1 in ante 3 puts 2 in slot 2.
  EXPECT_EQ(g.storyChoices[2], 2);
  EXPECT_EQ(count(g, &Card::wild), 1);
  // The reply's reward names the card it changed.
  const auto wild = std::find_if(g.cards.begin(), g.cards.end(), [](const Card& c) { return c.wild; });
  ASSERT_NE(wild, g.cards.end());
  EXPECT_EQ(g.message, "Rook will remember that choice. " + cardName(*wild) + " is suit-wild now.");
  EXPECT_FALSE(g.clubStoryPending());
  g.message = "";
  EXPECT_FALSE(g.chooseClubStory(0));
  EXPECT_EQ(g.message, "");

  // Outside the shop, or past ante 8, nothing is open.
  for (RunPhase p : {RunPhase::Playing, RunPhase::Lost, RunPhase::Won}) {
    Game h = storyShop(2);
    h.phase = p;
    EXPECT_FALSE(h.clubStoryPending());
    EXPECT_FALSE(h.chooseClubStory(0));
  }
  Game endless = storyShop(9);
  EXPECT_FALSE(endless.clubStoryPending());
  EXPECT_FALSE(endless.chooseClubStory(0));
}

TEST(Story, SkippedChapterClosesWithItsAnte) {
  Game g(61);
  g.ante = 2;
  g.blind = 2;
  g.startBlind();
  clearBlind(g);
  ASSERT_TRUE(g.clubStoryPending());
  // An open chapter does not hold the shop the way an open draft does; the run moves on and the
  // slot stays 0.
  ASSERT_TRUE(g.next());
  EXPECT_EQ(g.ante, 3);
  clearBlind(g);
  ASSERT_TRUE(g.chooseClubStory(0));
  EXPECT_EQ(g.storyChoices[1], 0);
  EXPECT_EQ(g.storyChoices[2], 1);
}

TEST(Story, RewardsInKindOrInMoney) {
  {  // cash: Mara's first reply
    Game g = storyShop(2);
    g.cash = 10;
    ASSERT_TRUE(g.chooseClubStory(0));
    EXPECT_EQ(g.cash, 13);
  }
  {  // level-up: Vale's second reply raises Pair
    Game g = storyShop(1);
    ASSERT_TRUE(g.chooseClubStory(1));
    EXPECT_EQ(g.handLevels[1], 2);
  }
  {  // Rook with one card left to foil
    Game g = storyShop(3);
    for (Card& c : g.cards) c.foil = true;
    // One eligible card for a reply that foils two: it is foiled, and the missing second card is
    // not made up in money.
    g.cards[20].foil = false;
    g.cash = 0;
    ASSERT_TRUE(g.chooseClubStory(0));
    EXPECT_TRUE(g.cards[20].foil);
    EXPECT_EQ(g.cash, 0);
  }
  {  // Rook with none left pays $2
    Game g = storyShop(3);
    for (Card& c : g.cards) c.foil = true;
    g.cash = 0;
    ASSERT_TRUE(g.chooseClubStory(0));
    EXPECT_EQ(g.cash, 2);
  }
  {  // Rook foils two
    Game g = storyShop(3);
    ASSERT_TRUE(g.chooseClubStory(0));
    EXPECT_EQ(count(g, &Card::foil), 2);
  }
  {  // Iris for a Planner reaches the limit; the shop then refuses another
    // The Planner starts with one extra discard, so this reply reaches the limit of two and pays
    // no cash. The $20 would cover the $10 offer below, so only the limit can refuse it.
    Game g(62);
    g.newRun(62, RunMode::Classic, Starter::Planner);
    g.ante = 4;
    g.phase = RunPhase::Shop;
    g.cash = 20;
    ASSERT_TRUE(g.chooseClubStory(0));
    EXPECT_EQ(g.extraDiscards, 2);
    EXPECT_EQ(g.cash, 20);
    g.offers = {Offer{OfferKind::Extra, 1, 10, false}};
    EXPECT_FALSE(g.buy(0));
    EXPECT_EQ(g.message, "That upgrade is already at its limit.");
  }
  {  // Iris at the limit pays $3
    Game g = storyShop(4);
    g.extraDiscards = 2;
    g.cash = 1;
    ASSERT_TRUE(g.chooseClubStory(0));
    EXPECT_EQ(g.extraDiscards, 2);
    EXPECT_EQ(g.cash, 4);
  }
  {  // cash stays under its cap
    Game g = storyShop(8);
    // Two dollars below the cap, so the reward can add at most two.
    g.cash = 99'999'998;
    ASSERT_TRUE(g.chooseClubStory(0));
    EXPECT_EQ(g.cash, 100'000'000);
    EXPECT_EQ(g.message, "The regulars will remember that choice.");
  }
}

// Rook's replies pick their cards like a deck upgrade: the cards without the
// upgrade, in id order, shuffled with the run's generator.
TEST(Story, CardRewardsPickFromTheShuffledEligibleCards) {
  struct Case {
    int reply;
    bool Card::*flag;
    int cards;
  };
  for (const Case& c : {Case{0, &Card::foil, 2}, Case{1, &Card::wild, 1}}) {
    Game g = storyShop(3);
    // Flags the even ids and leaves the 26 odd ones eligible. A pick that ignored the flag could
    // land on an upgraded card and fall short of the count below.
    for (int id = 0; id < 52; id += 2) g.cards[id].*c.flag = true;
    std::vector<int> ids;
    for (int id = 1; id < 52; id += 2) ids.push_back(id);
    Rng replay = g.rng;
    shuffleIds(replay, ids);

    ASSERT_TRUE(g.chooseClubStory(c.reply));
    // The picks are the front of the shuffled list: two for foil and one for wild, giving 28 and
    // 27 flagged cards in all.
    std::vector<int> expected(ids.begin(), ids.begin() + c.cards);
    for (int id : expected) EXPECT_TRUE(g.cards[id].*c.flag) << id;
    EXPECT_EQ(count(g, c.flag), 26 + c.cards);
    EXPECT_EQ(g.rng, replay);
  }
}

TEST(Story, EndingsFollowTheBalanceOfReplies) {
  const std::string open =
      "The club stays open after the last hand. There is a seat for the next person who needs one.";
  const std::string page =
      "Quill leaves a new page in the album. The club has room to become something none of you has imagined yet.";
  const std::string waiting = "Beyond the last blind, the regulars are still waiting for their stories to be heard.";
  struct Case {
    std::array<int, 8> choices;
    const std::string& ending;
  };
  // In choices 1 is the first reply, 2 the second and 0 none. Unanswered chapters count for
  // neither side. A tie of four against four gives open, three against four gives page, and a
  // single reply is enough to decide.
  for (const Case& c : {Case{{0, 0, 0, 0, 0, 0, 0, 0}, waiting}, Case{{1, 2, 1, 2, 1, 2, 1, 2}, open},
                        Case{{0, 2, 1, 2, 1, 2, 1, 2}, page}, Case{{2, 0, 0, 0, 0, 0, 0, 0}, page},
                        Case{{1, 0, 0, 0, 0, 0, 0, 0}, open}, Case{{1, 1, 2, 2, 2, 0, 0, 0}, page}}) {
    Game g(1);
    g.storyChoices = c.choices;
    EXPECT_EQ(g.clubEnding(), c.ending);
  }
}
