// The steps of a scored hand, in the order they acted, against hands worked
// out by hand: cards with and without foil, Redout's hearts, The Tax's fee,
// relics that add and multiply, Performer and Echo.
#include "core/score_steps.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/modes.h"
#include "core/relics.h"
#include "core/text.h"
#include "hand_notation.h"

using namespace lumora;
using lumora::testing::handOf;

namespace {

// One line per step, short enough to read a whole hand in a table.
std::string describe(const ScoreStep& s) {
  std::ostringstream out;
  switch (s.kind) {
    case ScoreStep::Kind::Base:
      out << "base " << s.chips << " x " << multiplierText(s.mult);
      break;
    case ScoreStep::Kind::CardScored:
      out << "card " << s.index << " +" << s.chipsAdded << (s.foil ? " foil" : "") << " = " << s.chips;
      break;
    case ScoreStep::Kind::CardLeftOut:
      out << "card " << s.index << " left out";
      break;
    case ScoreStep::Kind::BossRule:
      // The fee is written only when there is one: The Tax reads "boss 0 $2", Redout just "boss
      // 2".
      out << "boss " << s.index << (s.cash ? " $" + std::to_string(s.cash) : "");
      break;
    case ScoreStep::Kind::Relic:
      out << "slot " << s.index << ' ' << relics[s.relic].name;
      if (s.chipsAdded) out << " +" << s.chipsAdded << " = " << s.chips;
      // The sign names the relic's operation, with the mult on both sides of it. A factor of
      // exactly 1 is written as an addition.
      out << (s.factor != 1.0 ? " x" : " +") << " mult " << multiplierText(s.multBefore) << " -> "
          << multiplierText(s.mult);
      break;
    case ScoreStep::Kind::PerformerBonus:
      out << "performer +" << s.percent << "% = x" << multiplierText(s.scoreFactor);
      break;
    case ScoreStep::Kind::EchoPenalty:
      // The first figure is this step's own factor, the second the running product: after
      // Performer's 1.24 the penalty gives 1.24 x 0.85 = 1.054, shown as x1.05.
      out << "echo x" << multiplierText(s.factor) << " = x" << multiplierText(s.scoreFactor);
      break;
    case ScoreStep::Kind::Total:
      out << "total " << s.chips << " x " << multiplierText(s.mult) << " x " << multiplierText(s.scoreFactor);
      break;
  }
  return out.str();
}

// A hand, the relics in slot order and the lines expected of it. setUp is a plain function
// pointer, so the lambdas given to it cannot capture.
struct StepsCase {
  const char* what;
  const char* hand;
  std::vector<int> relics;
  void (*setUp)(Game&);
  std::vector<std::string> steps;
};

// Stands in for an empty set-up, because the test calls setUp without a null check.
void noChange(Game&) {}

}  // namespace

TEST(CountSteps, EveryStepInTheOrderItActed) {
  const StepsCase cases[] = {
      {"five cards, one foil, no relics",
       "2c 3d 4h 5s 6c+",
       {},
       noChange,
       {"base 42 x 4", "card 0 +2 = 44", "card 1 +3 = 47", "card 2 +4 = 51", "card 3 +5 = 56", "card 4 +41 foil = 97",
        "total 97 x 4 x 1"}},
      {"Redout leaves the hearts out, and says so after the cards",
       "Kh Kd 7h",
       {BloodMoon},
       [](Game& g) {
         // Ante 3's boss is Redout, and blind 2 is the boss blind. Of the two red kings only the
         // diamond scores, so Blood Moon adds 4 rather than 8.
         g.ante = 3;
         g.blind = 2;
       },
       {"base 12 x 2", "card 0 left out", "card 1 +10 = 22", "card 2 left out", "boss 2",
        "slot 0 Blood Moon + mult 2 -> 6", "total 22 x 6 x 1"}},
      {"Redout without a heart played is no step",
       "Kc Kd",
       {},
       [](Game& g) {
         // The same boss as above, but with no heart to leave out it changes nothing and gets no
         // step.
         g.ante = 3;
         g.blind = 2;
       },
       {"base 12 x 2", "card 0 +10 = 22", "card 1 +10 = 32", "total 32 x 2 x 1"}},
      {"The Tax's fee kept from Debt Collector's count",
       "Ac Ad",
       {DebtCollector},
       [](Game& g) {
         // The fee of 2 is still unpaid, so Debt Collector counts 7 of the 9 in cash and adds 3,
         // where the full 9 would add 4.
         g.blind = 2;
         g.cash = 9;
       },
       {"base 12 x 2", "card 0 +11 = 23", "card 1 +11 = 34", "boss 0 $2", "slot 0 Debt Collector + mult 2 -> 5",
        "total 34 x 5 x 1"}},
      {"The Tax is no step without Debt Collector",
       "Ac Ad",
       {Compound},
       [](Game& g) {
         // The table is the same, but Compound takes no account of cash, so the fee has no bearing
         // on the score.
         g.blind = 2;
         g.cash = 9;
       },
       {"base 12 x 2", "card 0 +11 = 23", "card 1 +11 = 34", "slot 0 Compound x mult 2 -> 3", "total 34 x 3 x 1"}},
      {"five relics adding and multiplying; a relic that does not act has no step",
       "Ac Kc Qc Jc 10c",
       {ChromeSmile, AceEngine, Compound, PocketReactor, BlueWire},
       noChange,
       {"base 105 x 9", "card 0 +11 = 116", "card 1 +10 = 126", "card 2 +10 = 136", "card 3 +10 = 146",
        "card 4 +10 = 156", "slot 0 Chrome Smile + mult 9 -> 18", "slot 1 Ace Engine +26 = 182 + mult 18 -> 20",
        "slot 2 Compound x mult 20 -> 30", "slot 4 Blue Wire + mult 30 -> 40", "total 182 x 40 x 1"}},
      {"Performer, then Echo",
       "Ac Ad",
       {},
       [](Game& g) {
         // The pair is category 1. It differs from the last hand's 0 on a streak of 1, which earns
         // 24%, and it is also Echo's favoured hand, so both modifiers act.
         g.starter = Starter::Performer;
         g.lastCategory = 0;
         g.varietyStreak = 1;
         g.mode = RunMode::EchoTable;
         g.echoFavored = 1;
       },
       {"base 12 x 2", "card 0 +11 = 23", "card 1 +11 = 34", "performer +24% = x1.24", "echo x0.85 = x1.05",
        "total 34 x 2 x 1.05"}},
  };
  for (const StepsCase& c : cases) {
    Game game(1);
    game.ownedRelics = c.relics;
    // The set-up must come before evaluate, which reads the boss, cash, streak and mode from the
    // run.
    c.setUp(game);
    const Score score = game.evaluate(handOf(c.hand));
    const std::vector<ScoreStep> steps = countSteps(score);
    std::vector<std::string> seen;
    for (const ScoreStep& s : steps) seen.push_back(describe(s));
    // Comparing the whole list checks the order and the absence of extra steps as well as the
    // figures.
    EXPECT_EQ(seen, c.steps) << c.what;
    // The steps end where the score does, and the totals alone agree.
    ASSERT_FALSE(steps.empty()) << c.what;
    EXPECT_EQ(steps.back().chips, score.chips) << c.what;
    EXPECT_EQ(steps.back().mult, score.mult) << c.what;
    EXPECT_EQ(steps.back().scoreFactor, score.factor) << c.what;
    // The step before the total must already carry the final factor, so the total adds no change
    // of its own. A hand with cards has at least a base and a total, which keeps this index in
    // range.
    EXPECT_EQ(steps[steps.size() - 2].scoreFactor, score.factor) << c.what;
    EXPECT_EQ(game.evaluateTotals(handOf(c.hand)).total, score.total) << c.what;
  }
}

TEST(CountSteps, NothingToCountForAnEmptyHandOrTotalsAlone) {
  Game game(1);
  // With no cards there is not even a base or a total step.
  EXPECT_TRUE(countSteps(game.evaluate({})).empty());
  // Totals alone keep no cards: the count shows only the base and the total.
  const std::vector<ScoreStep> bare = countSteps(game.evaluateTotals(handOf("Ac Ad")));
  // Stops here on a wrong count, before back() is used on a list that might be empty.
  ASSERT_EQ(bare.size(), 2u);
  EXPECT_EQ(bare.back().kind, ScoreStep::Kind::Total);
}

TEST(CountSteps, OnlyCardsRelicsAndModeStepsTick) {
  Game game(1);
  // The heart is left out and Redout speaks up, so the hand also has base, left-out, boss and
  // total steps. None of those may tick, which leaves the king of clubs and Chrome Smile.
  game.ante = 3;
  game.blind = 2;  // Redout
  game.ownedRelics = {ChromeSmile};
  std::vector<ScoreStep::Kind> ticking;
  for (const ScoreStep& s : countSteps(game.evaluate(handOf("Kc Kh"))))
    if (stepTicks(s)) ticking.push_back(s.kind);
  EXPECT_EQ(ticking, (std::vector<ScoreStep::Kind>{ScoreStep::Kind::CardScored, ScoreStep::Kind::Relic}));
}
