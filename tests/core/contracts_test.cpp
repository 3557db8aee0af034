// Table contracts: when one may be chosen and what each pays at the clear.
#include "core/contracts.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "play_helpers.h"

using namespace lumora;

using namespace lumora::testing;

namespace {

// Clears the blind with `count` cards; returns the bonus.
int bonusOfClear(Game& g, int count) {
  EXPECT_TRUE(clearWith(g, count));
  EXPECT_EQ(g.phase, RunPhase::Shop);
  return g.contractReward;
}

// Selects two cards of one rank from the hand.
void selectPair(Game& g) {
  for (size_t i = 0; i < g.hand.size(); ++i)
    for (size_t j = i + 1; j < g.hand.size(); ++j)
      if (g.cards[g.hand[i]].rank == g.cards[g.hand[j]].rank) {
        g.toggle(g.hand[i]);
        g.toggle(g.hand[j]);
        return;
      }
}

}  // namespace

TEST(ChooseContract, OpenOnlyBeforeTheFirstAction) {
  Game g(3);
  EXPECT_TRUE(g.canChooseContract());
  EXPECT_FALSE(g.chooseContract(6));
  EXPECT_FALSE(g.chooseContract(-1));
  ASSERT_TRUE(g.chooseContract(numberOf(ContractId::PocketHand)));
  EXPECT_EQ(g.message, "Table challenge: Pocket hand.");
  EXPECT_EQ(g.contractName(), "Pocket hand");
  EXPECT_FALSE(g.canChooseContract());
  EXPECT_FALSE(g.chooseContract(numberOf(ContractId::NoSwaps)));
  EXPECT_EQ(g.contract, ContractId::PocketHand);

  // "None" closes the choice too; the next blind opens it again.
  Game h(3);
  ASSERT_TRUE(h.chooseContract(numberOf(ContractId::NoContract)));
  EXPECT_EQ(h.message, "No table challenge this blind.");
  EXPECT_EQ(h.contractName(), "None");
  EXPECT_FALSE(h.chooseContract(numberOf(ContractId::FirstImpression)));
  bonusOfClear(h, 1);
  EXPECT_FALSE(h.chooseContract(numberOf(ContractId::FirstImpression)));  // the shop
  ASSERT_TRUE(h.next());
  EXPECT_TRUE(h.canChooseContract());
  EXPECT_EQ(h.contract, ContractId::NoContract);

  // A discard closes it even before any hand.
  Game d(3);
  selectFirst(d, 2);
  ASSERT_TRUE(d.discard());
  d.message = "";
  EXPECT_FALSE(d.canChooseContract());
  EXPECT_FALSE(d.chooseContract(numberOf(ContractId::MixItUp)));
  EXPECT_EQ(d.message, "");
}

TEST(CompletedContract, BonusesPaidThroughTheClear) {
  struct Case {
    const char* what;
    ContractId contract;
    int cards;
    int reward;
  };
  for (const Case& c :
       {Case{"pocket with three", ContractId::PocketHand, 3, 3}, Case{"pocket with four", ContractId::PocketHand, 4, 0},
        Case{"first hand", ContractId::FirstImpression, 5, 4}, Case{"no swaps", ContractId::NoSwaps, 2, 3},
        Case{"none", ContractId::NoContract, 1, 0}}) {
    Game g(40);
    g.cash = 0;
    ASSERT_TRUE(g.chooseContract(numberOf(c.contract))) << c.what;
    EXPECT_EQ(bonusOfClear(g, c.cards), c.reward) << c.what;
    EXPECT_EQ(g.lastEarnings, c.reward + 3 + 4) << c.what;
    EXPECT_EQ(g.cash, g.lastEarnings) << c.what;
  }
}

TEST(CompletedContract, FirstImpressionCountsExtraHands) {
  Game g(41);
  g.extraHands = 1;
  g.startBlind();
  ASSERT_TRUE(g.chooseContract(numberOf(ContractId::FirstImpression)));
  EXPECT_EQ(bonusOfClear(g, 2), 4);
  EXPECT_EQ(g.hands, 4);

  // A clear on the second hand pays nothing.
  ASSERT_TRUE(g.next());
  ASSERT_TRUE(g.chooseContract(numberOf(ContractId::FirstImpression)));
  selectFirst(g, 1);
  ASSERT_TRUE(g.play());
  EXPECT_EQ(bonusOfClear(g, 1), 0);
}

TEST(CompletedContract, NoSwapsAfterADiscardPaysNothing) {
  Game g(42);
  ASSERT_TRUE(g.chooseContract(numberOf(ContractId::NoSwaps)));
  selectFirst(g, 1);
  ASSERT_TRUE(g.discard());
  EXPECT_EQ(bonusOfClear(g, 1), 0);
}

TEST(CompletedContract, TestsReadTheBlindsCounters) {
  Game g(43);
  const Score unused{};
  g.contract = ContractId::MixItUp;
  g.categoriesThisBlind = 1 << 1;  // only Pairs
  EXPECT_EQ(g.completedContract(unused, 2), 0);
  g.categoriesThisBlind |= 1 << 0;
  EXPECT_EQ(g.completedContract(unused, 2), 4);

  g.contract = ContractId::OverTheTop;  // target 300
  g.roundScore = 449;
  EXPECT_EQ(g.completedContract(unused, 5), 0);
  g.roundScore = 450;
  EXPECT_EQ(g.completedContract(unused, 5), 5);

  g.contract = static_cast<ContractId>(9);  // out of range pays nothing
  EXPECT_EQ(g.completedContract(unused, 1), 0);
}

// Needs real hand scores: two Pairs and nothing else do not mix it up.
TEST(CompletedContract, MixItUpThroughPlay) {
  Game g(44);
  for (int id = 0; id < 52; ++id) g.cards[id] = Card{id < 26 ? 5 : 9, id % 4, false, false};
  g.startBlind();
  ASSERT_TRUE(g.chooseContract(numberOf(ContractId::MixItUp)));
  selectPair(g);
  ASSERT_TRUE(g.play());
  ASSERT_EQ(g.lastScore.category, 1);
  // Another pair clears without a second category.
  g.roundScore = g.target();
  selectPair(g);
  ASSERT_TRUE(g.play());
  ASSERT_EQ(g.lastScore.category, 1);
  EXPECT_EQ(g.contractReward, 0);

  Game h(44);
  for (int id = 0; id < 52; ++id) h.cards[id] = Card{id < 26 ? 5 : 9, id % 4, false, false};
  h.startBlind();
  ASSERT_TRUE(h.chooseContract(numberOf(ContractId::MixItUp)));
  selectPair(h);
  ASSERT_TRUE(h.play());
  h.roundScore = h.target();
  selectFirst(h, 1);
  ASSERT_TRUE(h.play());
  ASSERT_EQ(h.lastScore.category, 0);
  EXPECT_EQ(h.contractReward, 4);
}
