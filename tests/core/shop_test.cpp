// The shop: what it offers and in which draw order, buying, selling,
// rerolling and reordering relics.
#include "core/shop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "core/blinds.h"
#include "core/game.h"
#include "core/hands.h"
#include "core/relics.h"
#include "core/text.h"
#include "hand_notation.h"

using namespace lumora;

namespace {

// The run is put in the shop by hand, without playing a blind: buy, sell and reroll refuse in any
// phase but Shop, and makeShop draws the offers from the run's own generator, so the seed fixes
// them. Tests that need particular relics set ownedRelics afterwards, so the first offers may
// include those.
Game inShop(uint32_t seed = 17, int cash = 100) {
  Game g(seed);
  g.phase = RunPhase::Shop;
  g.cash = cash;
  g.makeShop();
  return g;
}

// Puts a single offer in the shop.
void stock(Game& g, Offer offer) {
  // Replaces the whole list, so index 0 is the only valid offer and any earlier sold one is gone.
  // It draws nothing, which leaves the generator where makeShop left it.
  g.offers = {offer};
}

bool owns(const Game& g, int id) {
  return std::find(g.ownedRelics.begin(), g.ownedRelics.end(), id) != g.ownedRelics.end();
}

}  // namespace

// A known shop, pinned: two relics from the shuffled unowned ones, then one
// raw draw each for the level-up, the deck upgrade and the extra, and nothing
// else drawn (the next raw output is pinned too).
TEST(MakeShop, KnownSeedGivesAKnownShop) {
  Game g(4242);
  // Set before makeShop, because owned relics are left out of the draw when the offers are made.
  g.ownedRelics = {0, 5, 9};
  g.makeShop();
  const Offer expected[5] = {{OfferKind::Relic, 8, 5, false},
                             {OfferKind::Relic, 15, 8, false},
                             {OfferKind::HandLevel, 5, 3, false},
                             {OfferKind::DeckUpgrade, 1, 4, false},
                             {OfferKind::Extra, 0, 10, false}};
  ASSERT_EQ(g.offers.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(g.offers[i].kind, expected[i].kind) << i;
    EXPECT_EQ(g.offers[i].value, expected[i].value) << i;
    EXPECT_EQ(g.offers[i].price, expected[i].price) << i;
    EXPECT_FALSE(g.offers[i].sold);
  }
  // A draw too many or too few would shift this output even if all five offers still matched.
  EXPECT_EQ(drawRaw(g.rng), 525003122u);
}

TEST(MakeShop, RelicOffersShrinkAsRelicsRunOut) {
  Game g(8);
  std::vector<int> all(16);
  std::iota(all.begin(), all.end(), 0);
  // Ids 0 to 14 are owned, so 15 is the only relic left to offer. The list closes up behind it:
  // the level-up moves to index 1 instead of leaving an empty relic place.
  g.ownedRelics.assign(all.begin(), all.end() - 1);  // 15 owned: one left
  g.makeShop();
  ASSERT_EQ(g.offers.size(), 4u);
  EXPECT_EQ(g.offers[0].kind, OfferKind::Relic);
  EXPECT_EQ(g.offers[0].value, 15);
  EXPECT_EQ(g.offers[1].kind, OfferKind::HandLevel);

  g.ownedRelics = all;
  g.makeShop();
  // Three and not seven: a second makeShop replaces the earlier offers and does not append to
  // them.
  ASSERT_EQ(g.offers.size(), 3u);
  EXPECT_EQ(g.offers[0].kind, OfferKind::HandLevel);
  EXPECT_EQ(g.offers[1].kind, OfferKind::DeckUpgrade);
  EXPECT_EQ(g.offers[2].kind, OfferKind::Extra);
}

TEST(MakeShop, NeverOffersOwnedRelicsOrFiveOfAKind) {
  Game g = inShop(99, 100'000'000);
  g.ownedRelics = {2, 7, 11, 14};
  for (int i = 0; i < 400; ++i) {
    // Resetting the count holds the price at 3, so 400 rerolls cost 1200 in all and neither cash
    // nor the reroll limit can stop the loop.
    g.rerolls = 0;
    ASSERT_TRUE(g.reroll());
    for (const Offer& o : g.offers) {
      if (o.kind == OfferKind::Relic) {
        EXPECT_FALSE(owns(g, o.value)) << o.value;
      }
      if (o.kind == OfferKind::HandLevel) {
        // Hand categories run from 0 to 9, and 9 is five of a kind.
        EXPECT_LT(o.value, 9);
      }
    }
    ASSERT_EQ(g.offers.size(), 5u);
    // With 4 of 16 relics owned, 12 remain, so the first two offers are relics every time and must
    // be two different ones.
    EXPECT_NE(g.offers[0].value, g.offers[1].value);
  }
}

TEST(Buy, RelicGoesToTheRightEnd) {
  Game g = inShop(3, 20);
  g.ownedRelics = {ChromeSmile, Compound};
  stock(g, {OfferKind::Relic, LuckyTeeth, 5, false});
  ASSERT_TRUE(g.buy(0));
  // The position matters because relics resolve from left to right: a bought one acts after those
  // already held.
  EXPECT_EQ(g.ownedRelics, (std::vector<int>{ChromeSmile, Compound, LuckyTeeth}));
  EXPECT_EQ(g.cash, 15);
  EXPECT_TRUE(g.offers[0].sold);
  EXPECT_EQ(g.message, "Bought Lucky Teeth.");

  g.message = "";
  // These three refusals leave the message alone, unlike those for cash, slots or limits. Clearing
  // it first makes any text written here show up.
  EXPECT_FALSE(g.buy(0));  // already sold
  EXPECT_FALSE(g.buy(1));
  EXPECT_FALSE(g.buy(-1));
  EXPECT_EQ(g.message, "");
  EXPECT_EQ(g.cash, 15);
}

TEST(Buy, RefusalsKeepCashAndOffer) {
  struct Case {
    const char* what;
    Offer offer;
    int cash;
    std::vector<int> owned;
    const char* message;
  };
  // The first two cases differ by one unit of cash and fix the order of the checks. With 8 against
  // a price of 9 and five relics held, both reasons apply and the cash one is reported; with
  // exactly 9 the price is met, so the full slots are reported.
  const std::vector<Case> cases = {
      {"cash before full slots", {OfferKind::Relic, Compound, 9, false}, 8, {0, 1, 2, 3, 4}, "Not enough cash."},
      {"full slots",
       {OfferKind::Relic, Compound, 9, false},
       9,
       {0, 1, 2, 3, 4},
       "Relic slots are full. Sell one to make room."},
      {"already owned", {OfferKind::Relic, Compound, 9, false}, 50, {0, Compound}, "You already own this relic."},
      {"level up short by one", {OfferKind::HandLevel, 1, 3, false}, 2, {0}, "Not enough cash."},
  };
  for (const Case& c : cases) {
    Game g = inShop(5, c.cash);
    g.ownedRelics = c.owned;
    // The offer goes in after the owned relics are set, so even an owned relic can be on sale,
    // which makeShop would not produce.
    stock(g, c.offer);
    EXPECT_FALSE(g.buy(0)) << c.what;
    EXPECT_EQ(g.message, c.message) << c.what;
    EXPECT_EQ(g.cash, c.cash) << c.what;
    EXPECT_EQ(g.ownedRelics, c.owned) << c.what;
    EXPECT_FALSE(g.offers[0].sold) << c.what;
  }
}

TEST(Buy, OutsideTheShopIsSilent) {
  Game g = inShop();
  // The offers made for the shop are still there, so it is the phase that makes buy refuse.
  g.phase = RunPhase::Playing;
  g.message = "before";
  EXPECT_FALSE(g.buy(0));
  EXPECT_FALSE(g.sell(0));
  EXPECT_FALSE(g.reroll());
  EXPECT_EQ(g.message, "before");
  EXPECT_EQ(g.cash, 100);
}

TEST(Buy, HandLevelAndExtras) {
  Game g = inShop(6, 100);
  stock(g, {OfferKind::HandLevel, 5, 3, false});
  ASSERT_TRUE(g.buy(0));
  EXPECT_EQ(g.handLevels[5], 2);
  EXPECT_EQ(g.message, "Bought Flush +1.");

  // A Planner starts with one extra discard: one more fits, the next does not.
  g.extraDiscards = 1;
  // Each attempt stocks a fresh offer. Trying the sold one again would be refused for being sold,
  // and the limit of two extra discards would never be reached.
  stock(g, {OfferKind::Extra, 1, 10, false});
  ASSERT_TRUE(g.buy(0));
  EXPECT_EQ(g.extraDiscards, 2);
  EXPECT_EQ(g.message, "Bought Extra Discard.");
  stock(g, {OfferKind::Extra, 1, 10, false});
  EXPECT_FALSE(g.buy(0));
  EXPECT_EQ(g.message, "That upgrade is already at its limit.");
  EXPECT_EQ(g.extraDiscards, 2);
  // The level-up and one discard were paid for, which leaves 87; the refused discard cost nothing.
  EXPECT_EQ(g.cash, 100 - 3 - 10);

  // A level at its cap stays there.
  g.handLevels[5] = levelCap;
  stock(g, {OfferKind::HandLevel, 5, 3, false});
  // The purchase itself still succeeds at the cap, whereas an extra at its limit is refused.
  ASSERT_TRUE(g.buy(0));
  EXPECT_EQ(g.handLevels[5], levelCap);

  stock(g, {OfferKind::Extra, 0, 10, false});
  ASSERT_TRUE(g.buy(0));
  EXPECT_EQ(g.extraHands, 1);
  EXPECT_EQ(g.hands, 4);  // arrives with the next blind
}

TEST(Buy, FoilPressUpgradesThreeCards) {
  Game g = inShop(12, 10);
  stock(g, {OfferKind::DeckUpgrade, numberOf(DeckUpgradeKind::FoilPress), 4, false});
  ASSERT_TRUE(g.buy(0));
  EXPECT_EQ(std::count_if(g.cards.begin(), g.cards.end(), [](const Card& c) { return c.foil; }), 3);
  // The message names the cards that changed.
  std::vector<int> foil;
  for (int id = 0; id < 52; ++id)
    if (g.cards[id].foil) foil.push_back(id);
  // Only the presence of each name is checked, so the order in which the message lists the cards
  // is left open.
  for (int id : foil) EXPECT_NE(g.message.find(cardName(g.cards[id])), std::string::npos) << g.message;
  EXPECT_TRUE(g.message.ends_with(" are foil now.")) << g.message;
  EXPECT_EQ(g.cash, 6);
}

// The picked cards are the first three of the eligible ids, listed in id order
// and shuffled with the run's generator; nothing else draws.
TEST(Buy, DeckUpgradesPickFromTheShuffledEligibleCards) {
  struct Case {
    DeckUpgradeKind upgrade;
    // Tells whether a card can still take the upgrade; it has to agree with the rule buy applies,
    // or the replayed shuffle below would work on a different list.
    bool (*eligible)(const Card&);
  };
  for (const Case& c : {Case{DeckUpgradeKind::FoilPress, [](const Card& k) { return !k.foil; }},
                        Case{DeckUpgradeKind::WildInk, [](const Card& k) { return !k.wild; }},
                        Case{DeckUpgradeKind::RankForge, [](const Card& k) { return k.rank <= 13; }}}) {
    Game g = inShop(77, 10);
    // Marks 18 cards foil and 13 wild, some of them both, so the eligible ids have gaps. For foil
    // they begin 1, 2, 4, 5, and mixing up a position in the list with a card id would show.
    for (int id = 0; id < 52; id += 3) g.cards[id].foil = true;
    for (int id = 1; id < 52; id += 4) g.cards[id].wild = true;
    const auto before = g.cards;
    std::vector<int> ids;
    for (int id = 0; id < 52; ++id)
      if (c.eligible(before[id])) ids.push_back(id);
    // A copy taken after makeShop has drawn and before buy draws, so both shuffles start from the
    // same state.
    Rng replay = g.rng;
    shuffleIds(replay, ids);

    stock(g, {OfferKind::DeckUpgrade, numberOf(c.upgrade), 4, false});
    ASSERT_TRUE(g.buy(0)) << numberOf(c.upgrade);
    std::vector<int> changed;
    for (int id = 0; id < 52; ++id)
      if (g.cards[id].foil != before[id].foil || g.cards[id].wild != before[id].wild ||
          g.cards[id].rank != before[id].rank)
        changed.push_back(id);
    std::vector<int> expected(ids.begin(), ids.begin() + 3);
    // The changed ids were collected in ascending order, while the first three of the shuffle come
    // in shuffled order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(changed, expected) << numberOf(c.upgrade);
    // Equal generators mean the purchase consumed just what one shuffle of the eligible list
    // consumes.
    EXPECT_EQ(g.rng, replay) << numberOf(c.upgrade);
  }
}

// With fewer eligible cards than a purchase upgrades, those few are upgraded;
// with none left, the purchase is refused and costs nothing.
TEST(Buy, DeckUpgradesWithFewOrNoEligibleCards) {
  struct Case {
    DeckUpgradeKind upgrade;
    void (*prepare)(Card& card, int id);  // leaves ids 7 and 30 eligible
  };
  // For the rank upgrade, cards 7 and 30 are set to 13 and the rest to 14, the Ace, which can go
  // no higher. For the other two, all cards but these already carry the mark.
  const Case cases[] = {
      {DeckUpgradeKind::RankForge, [](Card& c, int id) { c.rank = id == 7 || id == 30 ? 13 : 14; }},
      {DeckUpgradeKind::WildInk, [](Card& c, int id) { c.wild = id != 7 && id != 30; }},
      {DeckUpgradeKind::FoilPress, [](Card& c, int id) { c.foil = id != 7 && id != 30; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(deckUpgradeNames[indexOf(c.upgrade)]);
    Game g = inShop(12, 10);
    for (int id = 0; id < 52; ++id) c.prepare(g.cards[id], id);
    const auto before = g.cards;
    stock(g, {OfferKind::DeckUpgrade, numberOf(c.upgrade), 4, false});
    ASSERT_TRUE(g.buy(0));
    EXPECT_EQ(g.cash, 6);
    // Only two could take it: the message names those two, not three.
    const char* ending = c.upgrade == DeckUpgradeKind::FoilPress ? " are foil now."
                         : c.upgrade == DeckUpgradeKind::WildInk ? " are suit-wild now."
                                                                 : " are a rank higher now.";
    const std::string seven = cardName(g.cards[7]), thirty = cardName(g.cards[30]);
    // Either order is accepted, since the shuffle decides which of the two comes first.
    EXPECT_TRUE(g.message == listText({seven, thirty}) + ending || g.message == listText({thirty, seven}) + ending)
        << g.message;
    for (int id = 0; id < 52; ++id) {
      const bool changed = g.cards[id].rank != before[id].rank || g.cards[id].wild != before[id].wild ||
                           g.cards[id].foil != before[id].foil;
      EXPECT_EQ(changed, id == 7 || id == 30) << id;
    }
    if (c.upgrade == DeckUpgradeKind::RankForge) {
      EXPECT_EQ(g.cards[30].rank, 14);  // one rank, and no further than Ace
    }
    // Cards 7 and 30 have now been upgraded as well, so nothing is eligible. The fresh offer makes
    // this the reason for the refusal, not a sold offer.
    stock(g, {OfferKind::DeckUpgrade, numberOf(c.upgrade), 4, false});
    EXPECT_FALSE(g.buy(0));
    EXPECT_EQ(g.message, "No eligible cards remain.");
    EXPECT_EQ(g.cash, 6);
  }
}

TEST(Sell, PaysHalfThePriceAndKeepsOrder) {
  Game g = inShop(1, 0);
  g.ownedRelics = {ChromeSmile, Compound, LuckyTeeth};
  ASSERT_TRUE(g.sell(1));
  // Starting from no cash, the balance is the proceeds alone: 4 for Compound, then 2 more for
  // ChromeSmile.
  EXPECT_EQ(g.cash, 4);
  EXPECT_EQ(g.message, "Sold Compound.");
  EXPECT_EQ(g.ownedRelics, (std::vector<int>{ChromeSmile, LuckyTeeth}));
  ASSERT_TRUE(g.sell(0));
  EXPECT_EQ(g.cash, 6);
  // One relic is left after two sales, so index 1 is already past the end.
  EXPECT_FALSE(g.sell(1));
  EXPECT_FALSE(g.sell(-1));
  // Half is rounded down: 3 gives 1 and 7 gives 3.
  EXPECT_EQ(relicSaleValue(3), 1);
  EXPECT_EQ(relicSaleValue(7), 3);
}

TEST(Reroll, PriceRisesAndResetsAtTheNextClear) {
  Game g(31);
  // The score already meets the target, so playing a single card clears the blind. The test goes
  // through play because the clear is what resets the reroll count.
  g.roundScore = g.target();
  g.toggle(g.hand[0]);
  ASSERT_TRUE(g.play());
  ASSERT_EQ(g.phase, RunPhase::Shop);

  // The price is 3 plus the rerolls made since the last clear, so 12 pays for exactly three.
  g.cash = 3 + 4 + 5;
  for (int price : {3, 4, 5}) {
    const int before = g.cash;
    ASSERT_TRUE(g.reroll()) << price;
    EXPECT_EQ(g.cash, before - price);
    EXPECT_EQ(g.message, "A fresh selection.");
  }
  EXPECT_EQ(g.cash, 0);
  EXPECT_EQ(g.rerolls, 3);
  g.cash = 5;
  g.message = "";
  EXPECT_FALSE(g.reroll());  // $6 needed
  EXPECT_EQ(g.cash, 5);
  EXPECT_EQ(g.message, "");

  // A reroll brings back sold offers too.
  g.cash = 100;
  g.offers[0].sold = true;
  ASSERT_TRUE(g.reroll());
  for (const Offer& o : g.offers) EXPECT_FALSE(o.sold);

  ASSERT_TRUE(g.next());
  // The target is read again after next, for the blind now being played. The count stands at 4
  // here, so the zero below comes from this clear.
  g.roundScore = g.target();
  g.toggle(g.hand[0]);
  ASSERT_TRUE(g.play());
  EXPECT_EQ(g.rerolls, 0);
  // Read after the clear, so that only the reroll itself enters the difference.
  const int cash = g.cash;
  ASSERT_TRUE(g.reroll());
  EXPECT_EQ(g.cash, cash - 3);

  // The count stops where a saved run can still hold it.
  g.rerolls = rerollLimit;
  g.cash = 100'000'000;
  EXPECT_FALSE(g.reroll());
  EXPECT_EQ(g.rerolls, rerollLimit);
  EXPECT_EQ(g.cash, 100'000'000);
}

TEST(MoveRelic, SwapsNeighboursWithinTheRow) {
  Game g(2);  // playing: moving is allowed outside the shop too
  g.ownedRelics = {0, 1, 2};
  g.message = "";
  // Refused in turn: a step off the left end, a step off the right end, a step of two, no step,
  // and an index past the row even though its neighbour at 2 exists.
  EXPECT_FALSE(g.moveRelic(0, -1));
  EXPECT_FALSE(g.moveRelic(2, 1));
  EXPECT_FALSE(g.moveRelic(1, 2));
  EXPECT_FALSE(g.moveRelic(1, 0));
  EXPECT_FALSE(g.moveRelic(3, -1));
  EXPECT_EQ(g.message, "");
  ASSERT_TRUE(g.moveRelic(0, 1));
  EXPECT_EQ(g.ownedRelics, (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(g.message, "Relics resolve from left to right.");
  g.phase = RunPhase::Shop;
  ASSERT_TRUE(g.moveRelic(2, -1));
  // From 1, 0, 2, the relic at index 2 trades places with the one on its left.
  EXPECT_EQ(g.ownedRelics, (std::vector<int>{1, 2, 0}));
  for (RunPhase over : {RunPhase::Lost, RunPhase::Won}) {
    g.phase = over;
    // The same move succeeded while playing, so the ended run is what refuses it.
    EXPECT_FALSE(g.moveRelic(0, 1));
  }
}

// Each kind of offer is named and described from its own table; an offer
// that names nothing in its table has no text at all.
TEST(OfferTexts, EachKindReadsItsOwnTable) {
  const Game g(1);
  for (int id = 0; id < static_cast<int>(relics.size()); ++id) {
    EXPECT_EQ(g.offerName({OfferKind::Relic, id, 5, false}), relics[static_cast<size_t>(id)].name) << id;
    EXPECT_EQ(g.offerDescription({OfferKind::Relic, id, 5, false}), relics[static_cast<size_t>(id)].description) << id;
  }
  for (int c = 0; c < categoryCount; ++c)
    EXPECT_EQ(g.offerName({OfferKind::HandLevel, c, 3, false}), std::string(handNames[static_cast<size_t>(c)]) + " +1");
  for (int u = 0; u < static_cast<int>(deckUpgradeNames.size()); ++u) {
    EXPECT_EQ(g.offerName({OfferKind::DeckUpgrade, u, 4, false}), deckUpgradeNames[static_cast<size_t>(u)]);
    EXPECT_EQ(g.offerDescription({OfferKind::DeckUpgrade, u, 4, false}),
              deckUpgradeDescriptions[static_cast<size_t>(u)]);
  }
  for (int e = 0; e < static_cast<int>(extraNames.size()); ++e) {
    EXPECT_EQ(g.offerName({OfferKind::Extra, e, 10, false}), extraNames[static_cast<size_t>(e)]);
    EXPECT_EQ(g.offerDescription({OfferKind::Extra, e, 10, false}), extraDescriptions[static_cast<size_t>(e)]);
  }
  // Three values lie just past the end of their table, and the last lies below its start.
  for (const Offer& none : {Offer{OfferKind::Relic, 16, 5, false}, Offer{OfferKind::HandLevel, categoryCount, 3, false},
                            Offer{OfferKind::DeckUpgrade, 3, 4, false}, Offer{OfferKind::Extra, -1, 10, false}}) {
    EXPECT_EQ(g.offerName(none), "") << numberOf(none.kind) << " " << none.value;
    EXPECT_EQ(g.offerDescription(none), "") << numberOf(none.kind) << " " << none.value;
  }
}

// A level-up promises what buying it adds to a hand of its category, as the
// scoring counts it: the chips and the mult in its description.
TEST(OfferTexts, ALevelUpDescribesWhatItAdds) {
  // Indexed by category, so the order must follow the category numbers. The last hand repeats the
  // ace of hearts, as five of a kind needs a duplicate card.
  const char* hands[categoryCount] = {"Ah",
                                      "Ah Ad",
                                      "Ah Ad Kc Ks",
                                      "Ah Ad Ac",
                                      "9h 10d Jc Qs Kh",
                                      "2h 5h 9h Jh Kh",
                                      "Ah Ad Ac Kc Ks",
                                      "Ah Ad Ac As",
                                      "9h 10h Jh Qh Kh",
                                      "Ah Ad Ac As Ah"};
  for (int c = 0; c < categoryCount; ++c) {
    SCOPED_TRACE(handNames[static_cast<size_t>(c)]);
    Game g = inShop(3, 100);
    // Without relics, and with the same cards scored twice, everything but the level cancels out
    // of the difference.
    g.ownedRelics.clear();
    const std::vector<Card> played = lumora::testing::handOf(hands[c]);
    const Score before = g.evaluate(played);
    ASSERT_EQ(before.category, c);
    const Offer levelUp{OfferKind::HandLevel, c, 3, false};
    stock(g, levelUp);
    ASSERT_TRUE(g.buy(0));
    const Score after = g.evaluate(played);
    // The text is read after the purchase, so it has to give the gain of a level and not a running
    // total. The mult difference is cast to int because to_string would print decimals for a
    // floating-point value.
    EXPECT_EQ(g.offerDescription(levelUp), "Level up this hand: +" + std::to_string(after.chips - before.chips) +
                                               " base chips and +" +
                                               std::to_string(static_cast<int>(after.mult - before.mult)) + " mult.");
  }
}
