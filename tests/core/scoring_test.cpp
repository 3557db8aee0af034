// Scoring played hands: base values and levels, card chips, every relic with
// its breakdown line, the Performer and Echo modifiers, rounding and the cap.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/blinds.h"
#include "core/game.h"
#include "core/hand_total.h"
#include "core/hands.h"
#include "core/modes.h"
#include "core/relic_effects.h"
#include "core/relics.h"
#include "core/text.h"
#include "hand_notation.h"
#include "score_notation.h"
#include "tests/support/allocation_counter.h"

using namespace lumora;
using lumora::testing::breakdownLines;
using lumora::testing::handOf;

namespace {

// The run around the hand. Ante 1's boss is The Tax, ante 3's is Redout.
struct Table {
  // Antes count from 1 and blinds from 0, with 2 as the boss, so a boss rule needs both fields
  // set.
  int ante = 1;
  int blind = 0;
  int cash = 0;
  // While this is false at The Tax, the fee still comes off the cash that Debt Collector counts.
  bool taxPaid = false;
  // Hands left, counting the one being scored: 1 is the last hand, the one Last Light waits for.
  int hands = 4;
  // Given to every category, so a case need not know which one its hand falls in.
  int level = 1;
};

// One scored hand with its expected figures. Fields left out of a case's table keep the defaults
// above, which describe an ordinary first blind.
struct ScoreCase {
  const char* what;
  std::vector<int> relics;
  const char* hand;
  Table table;
  // Chips and mult are the values after the last relic, and total is their rounded product.
  int chips;
  double mult;
  int64_t total;
  // Relics that did not act have no line, so an empty list also states that the owned relics
  // stayed idle.
  std::vector<std::string> lines;
};

// Builds the run by writing its fields, without playing up to that point, so values that normally
// move together must be set together here.
Game gameAt(const Table& table, const std::vector<int>& relics) {
  Game game(1);
  game.ante = table.ante;
  game.blind = table.blind;
  // Feedback Loop adds this count as mult, so it has to agree with ante and blind: ante 2, blind 1
  // gives 3 x 1 + 1 + 1 = 5, the +5 mult of its case.
  game.blindsReached = 3 * (table.ante - 1) + table.blind + 1;
  game.cash = table.cash;
  game.taxPaid = table.taxPaid;
  game.hands = table.hands;
  game.handLevels.fill(table.level);
  game.ownedRelics = relics;
  return game;
}

// For cases where hearts give no chips. Through gameAt it also sets blindsReached to 9.
constexpr Table redout{.ante = 3, .blind = 2};

}  // namespace

// Chips start from the hand's base and grow by card: a pair of aces is 12 + 11 + 11 = 34, times 2
// is 68. Two more levels add 30 chips and 2 mult, for 64 x 4 = 256.
TEST(Scoring, HandsRelicsAndBreakdownLines) {
  // Relics act in slot order, so the same two give different results when swapped: Compound first
  // makes 2 x 1.5 + 6 = 9, Chrome Smile first (2 + 6) x 1.5 = 12.
  const ScoreCase cases[] = {
      {"single two", {}, "2c", {}, 7, 1, 7, {}},
      {"pair of aces", {}, "Ac Ad", {}, 34, 2, 68, {}},
      {"pair of aces at level 3", {}, "Ac Ad", {.level = 3}, 64, 4, 256, {}},
      {"foil king", {}, "Kc+", {}, 50, 1, 50, {}},
      {"redout hearts give nothing", {BloodMoon, ChromeSmile}, "2h 5h 8h Jh Ah", redout, 45, 4, 180, {}},
      {"compound before chrome smile",
       {Compound, ChromeSmile},
       "Kc Kd",
       {},
       32,
       9,
       288,
       {"Compound  x1.5 mult (2 -> 3)", "Chrome Smile  +6 mult"}},
      {"chrome smile before compound",
       {ChromeSmile, Compound},
       "Kc Kd",
       {},
       32,
       12,
       384,
       {"Chrome Smile  +6 mult", "Compound  x1.5 mult (8 -> 12)"}},
      {"glass dealer and signal crown on a straight flush",
       {GlassDealer, SignalCrown},
       "9h 8h 7h 6h 5h",
       {},
       210,
       19.2,
       4032,
       {"Glass Dealer  x1.8 mult (9 -> 16.2)", "Signal Crown  +70 chips +3 mult"}},
      {"signal crown on a plain straight",
       {SignalCrown, GlassDealer},
       "9h 8c 7h 6h 5h",
       {},
       147,
       7,
       1029,
       {"Signal Crown  +70 chips +3 mult"}},
      {"glass dealer on a flush",
       {GlassDealer},
       "2d 5d 8d Jd Ad",
       {},
       81,
       7.2,
       583,
       {"Glass Dealer  x1.8 mult (4 -> 7.2)"}},
      {"royal static needs a king", {RoyalStatic}, "Ac Ad", {}, 34, 2, 68, {}},
      {"royal static", {RoyalStatic}, "Ac Kd", {}, 26, 2.1, 55, {"Royal Static  x2.1 mult (1 -> 2.1)"}},
      {"last light on the last hand", {LastLight}, "Ac Ad", {.hands = 1}, 34, 6, 204, {"Last Light  x3 mult (2 -> 6)"}},
      {"last light before the last hand", {LastLight}, "Ac Ad", {.hands = 2}, 34, 2, 68, {}},
      {"debt collector before the tax",
       {DebtCollector},
       "Ac Ad",
       {.blind = 2, .cash = 9},
       34,
       5,
       170,
       {"Debt Collector  +3 mult"}},
      {"debt collector after the tax",
       {DebtCollector},
       "Ac Ad",
       {.blind = 2, .cash = 9, .taxPaid = true},
       34,
       6,
       204,
       {"Debt Collector  +4 mult"}},
      {"debt collector outside the tax",
       {DebtCollector},
       "Ac Ad",
       {.cash = 9},
       34,
       6,
       204,
       {"Debt Collector  +4 mult"}},
      {"debt collector broke at the tax", {DebtCollector}, "Ac Ad", {.blind = 2, .cash = 1}, 34, 2, 68, {}},
      {"feedback loop in ante 2's big blind",
       {FeedbackLoop},
       "Ac Ad",
       {.ante = 2, .blind = 1},
       34,
       7,
       238,
       {"Feedback Loop  +5 mult"}},
      {"afterimage counts redout hearts", {Afterimage}, "2h 5h 8h Jh Ah", redout, 45, 9, 405, {"Afterimage  +5 mult"}},
      {"afterimage needs five cards", {Afterimage}, "Ac Ad", {}, 34, 2, 68, {}},
      {"deep pockets never scores", {DeepPockets}, "Ac Ad", {}, 34, 2, 68, {}},
      {"static jacket", {StaticJacket}, "Ac Ad", {}, 79, 2, 158, {"Static Jacket  +45 chips "}},
      {"static jacket on two pair", {StaticJacket}, "Ac Ad 2c 2d", {}, 93, 2, 186, {"Static Jacket  +45 chips "}},
      {"static jacket ignores trips", {StaticJacket}, "Ac Ad Ah", {}, 65, 3, 195, {}},
      {"ace engine", {AceEngine}, "Ac Ad", {}, 86, 6, 516, {"Ace Engine  +52 chips +4 mult"}},
      {"blue wire", {BlueWire}, "Ks Kc", {}, 41, 4, 164, {"Blue Wire  +9 chips +2 mult"}},
      {"lucky teeth", {LuckyTeeth}, "7c 7d 7h", {}, 53, 36, 1908, {"Lucky Teeth  +33 mult"}},
      {"blood moon", {BloodMoon}, "7c 7d 7h", {}, 53, 11, 583, {"Blood Moon  +8 mult"}},
      {"blood moon under redout", {BloodMoon}, "7c 7d 7h", redout, 46, 7, 322, {"Blood Moon  +4 mult"}},
      {"redout leaves out a wild heart too", {BloodMoon}, "7h* 7c", redout, 19, 2, 38, {}},
      {"pocket reactor", {PocketReactor}, "Ac Ad", {}, 114, 2, 228, {"Pocket Reactor  +80 chips "}},
      {"pocket reactor counts redout hearts", {PocketReactor}, "Ac Ah 3h 4d", redout, 27, 2, 54, {}},
      {"a half rounds up", {Compound}, "Kc", {}, 15, 1.5, 23, {"Compound  x1.5 mult (1 -> 1.5)"}},
      {"five relics on a royal flush",
       {ChromeSmile, GlassDealer, RoyalStatic, Compound, LastLight},
       "Ah Kh Qh Jh 10h",
       {.hands = 1},
       156,
       306.18,
       47764,
       {"Chrome Smile  +9 mult", "Glass Dealer  x1.8 mult (18 -> 32.4)", "Royal Static  x2.1 mult (32.4 -> 68.04)",
        "Compound  x1.5 mult (68.04 -> 102.06)", "Last Light  x3 mult (102.06 -> 306.18)"}},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Game game = gameAt(c.table, c.relics);
    const Score score = game.evaluate(handOf(c.hand));
    EXPECT_EQ(score.chips, c.chips);
    // Factors such as 1.8 and 2.1 have no exact binary form, so the mult is allowed a tiny error.
    EXPECT_NEAR(score.mult, c.mult, 1e-9);
    // Neither Performer nor Echo acts in these runs, so the factor must be exactly 1, untouched by
    // relics that multiply the mult.
    EXPECT_EQ(score.factor, 1.0);
    // The total is a whole number and must match exactly: 81 x 7.2 = 583.2 gives 583, 26 x 2.1 =
    // 54.6 gives 55, and the half in 15 x 1.5 = 22.5 goes up to 23.
    EXPECT_EQ(score.total, c.total);
    EXPECT_EQ(breakdownLines(score), c.lines);
  }
}

// The bonus is 12% for each step of the streak, this hand included, and stops at 36%: a stored
// streak of 1 gives 24%, and streaks of 2 and 3 both give 36%. On 68 that makes 76.16, 84.32 and
// 92.48, rounded to 76, 84 and 92.
TEST(Scoring, PerformerRewardsAStreakOfDifferentHands) {
  struct Case {
    Starter starter;
    // A pair is category 1, so a last category of 1 is a repeat and earns nothing. With -1 no hand
    // has been played in this blind, and there is nothing to differ from.
    int lastCategory, varietyStreak;
    double factor;
    int64_t total;  // a pair of aces: 34 x 2
    // Null where the bonus does not act and no line may appear.
    const char* line;
  };
  const Case cases[] = {
      {Starter::Performer, -1, 0, 1.0, 68, nullptr},  // first hand of the blind
      {Starter::Performer, 0, 0, 1.12, 76, "Performer: varied hands, +12% score."},
      {Starter::Performer, 0, 1, 1.24, 84, "Performer: varied hands, +24% score."},
      {Starter::Performer, 2, 2, 1.36, 92, "Performer: varied hands, +36% score."},
      {Starter::Performer, 3, 3, 1.36, 92, "Performer: varied hands, +36% score."},
      {Starter::Performer, 1, 0, 1.0, 68, nullptr},  // the same category again
      {Starter::Balanced, 0, 2, 1.0, 68, nullptr},
  };
  for (const Case& c : cases) {
    Game game = gameAt({}, {});
    game.starter = c.starter;
    game.lastCategory = c.lastCategory;
    game.varietyStreak = c.varietyStreak;
    const Score score = game.evaluate(handOf("Ac Ad"));
    SCOPED_TRACE(::testing::Message() << "last " << c.lastCategory << " streak " << c.varietyStreak);
    EXPECT_NEAR(score.factor, c.factor, 1e-12);
    EXPECT_EQ(score.total, c.total);
    EXPECT_EQ(breakdownLines(score), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
  }
}

TEST(Scoring, EchoTableTaxesTheFavouredHandLast) {
  Game game = gameAt({}, {ChromeSmile});
  game.mode = RunMode::EchoTable;
  game.echoFavored = 1;
  game.starter = Starter::Performer;
  game.lastCategory = 0;
  Score pair = game.evaluate(handOf("Kc Kd"));
  // The two modifiers multiply into one factor, 0.952, which is applied to the product of chips
  // and mult.
  EXPECT_NEAR(pair.factor, 0.85 * 1.12, 1e-12);
  EXPECT_EQ(pair.total, 244);  // 32 x 8 x 0.952 = 243.7
  // The penalty's line stands after Performer's, as the last one.
  EXPECT_EQ(breakdownLines(pair),
            (std::vector<std::string>{"Chrome Smile  +6 mult", "Performer: varied hands, +12% score.",
                                      "Echo studied this hand: score x0.85."}));

  // With Performer gone, the penalty is the one modifier left. Chrome Smile does not act on aces,
  // so the totals below start from the plain 68.
  game.starter = Starter::Balanced;
  EXPECT_EQ(game.evaluate(handOf("Ac Ad")).total, 58);      // 68 x 0.85 = 57.8
  EXPECT_EQ(game.evaluate(handOf("Ac Ad Ah")).total, 195);  // not the favoured hand
  // No category is numbered -1, so this turns the penalty off while the mode stays on.
  game.echoFavored = -1;
  EXPECT_EQ(game.evaluate(handOf("Ac Ad")).total, 68);
  game.echoFavored = 1;
  // A favoured hand alone is not enough: outside the Echo table it must have no effect.
  game.mode = RunMode::Classic;
  EXPECT_EQ(game.evaluate(handOf("Ac Ad")).total, 68);
}

TEST(Scoring, EmptyHandsCapAndFloor) {
  Game game = gameAt({}, {ChromeSmile});
  const Score empty = game.evaluate({});
  // Category 0 is also what a lone card gets, so the zero chips, mult and total are what mark an
  // empty hand.
  EXPECT_EQ(empty.category, 0);
  EXPECT_EQ(empty.chips, 0);
  EXPECT_EQ(empty.mult, 0.0);
  EXPECT_EQ(empty.factor, 1.0);
  EXPECT_EQ(empty.total, 0);
  EXPECT_TRUE(breakdownLines(empty).empty());
  game.selected.clear();
  // The floor of 1 must not reach an empty selection, which previews as 0.
  EXPECT_EQ(game.preview().total, 0);

  // A product beyond the cap scores exactly the cap.
  game.handLevels[0] = 200'000'000;
  EXPECT_EQ(game.evaluate(handOf("2c")).total, handScoreCap);

  // A non-empty hand never scores below 1, even from a broken level.
  game.handLevels[0] = 0;
  EXPECT_EQ(game.evaluate(handOf("2c")).total, 1);
}

// Pins the deal of one seed: its first five cards must make a pair worth 61 x 8 = 488, above the
// small blind's 300. A change to the dealing or shuffling shows up here.
TEST(Scoring, FirstHandOfSeed32491ClearsTheSmallBlind) {
  Game game(32491);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(game.toggle(game.hand[i]));
  const Score preview = game.preview();
  EXPECT_EQ(preview.category, 1);
  EXPECT_EQ(preview.chips, 61);
  EXPECT_EQ(preview.mult, 8.0);
  EXPECT_EQ(preview.total, 488);

  ASSERT_TRUE(game.play());
  // play() must keep the score the preview gave. As the first hand of the blind it is also the
  // whole round score, and one hand is enough to open the shop.
  EXPECT_EQ(game.lastScore.total, 488);
  EXPECT_EQ(game.roundScore, 488);
  EXPECT_EQ(game.phase, RunPhase::Shop);
}

TEST(Scoring, PlayScoresTheRunAsThePreviewSawIt) {
  // The last hand of The Tax's blind for a Performer on a streak: Last Light,
  // the unpaid fee and the old streak must all be read before play changes them.
  Game game(32491);
  game.blind = 2;
  // Kept in step with blind by hand, 3 x 0 + 2 + 1, since Feedback Loop reads this count and not
  // the blind.
  game.blindsReached = 3;
  game.cash = 9;
  game.hands = 1;
  game.starter = Starter::Performer;
  // The one card played is category 0, so it differs from this pair and continues the streak.
  game.lastCategory = 1;
  game.varietyStreak = 1;
  game.ownedRelics = {DebtCollector, FeedbackLoop, LastLight};
  ASSERT_TRUE(game.toggle(game.hand[0]));
  const Score preview = game.preview();
  // A lone card starts at mult 1. Debt Collector counts 9 - 2 = 7 and adds 3, Feedback Loop adds 3
  // for the third blind, and Last Light triples 7 to 21.
  const std::vector<std::string> lines = {"Debt Collector  +3 mult", "Feedback Loop  +3 mult",
                                          "Last Light  x3 mult (7 -> 21)", "Performer: varied hands, +24% score."};
  EXPECT_EQ(breakdownLines(preview), lines);

  ASSERT_TRUE(game.play());
  // By now the fee is paid and the streak has grown. Had play() scored after those changes, Debt
  // Collector would show +4 and Performer 36%.
  EXPECT_EQ(breakdownLines(game.lastScore), lines);
  EXPECT_EQ(game.lastScore.total, preview.total);
  // The fee of 2 is taken once, from 9.
  EXPECT_EQ(game.cash, 7);
  EXPECT_EQ(game.varietyStreak, 2);
}

TEST(Scoring, ScoringAllocatesNothingAndRecordsEveryStep) {
  // Five relics, the Performer bonus and the Echo penalty all act on this flush.
  Game game = gameAt({.hands = 1}, {ChromeSmile, GlassDealer, Afterimage, Compound, LastLight});
  game.starter = Starter::Performer;
  // The flush is category 5: different from this last hand, so Performer pays, and equal to the
  // favoured one set below, so Echo taxes it.
  game.lastCategory = 0;
  game.mode = RunMode::EchoTable;
  game.echoFavored = 5;
  const std::vector<Card> flush = handOf("2d 5d 8d Jd Qd");
  // Counted after the hand is built and read again before breakdownLines, because both of those
  // allocate and only evaluate is being measured.
  int before = lumora::testing::allocationCount();
  const Score lined = game.evaluate(flush);
  EXPECT_EQ(lumora::testing::allocationCount() - before, 0);
  // Five relics, Performer and Echo make one step each.
  EXPECT_EQ(lined.stepCount, 7);

  // The flush starts at mult 4: 4 + 6 = 10, x 1.8 = 18, + 5 = 23, x 1.5 = 34.5, x 3 = 103.5.
  EXPECT_EQ(
      breakdownLines(lined),
      (std::vector<std::string>{"Chrome Smile  +6 mult", "Glass Dealer  x1.8 mult (10 -> 18)", "Afterimage  +5 mult",
                                "Compound  x1.5 mult (23 -> 34.5)", "Last Light  x3 mult (34.5 -> 103.5)",
                                "Performer: varied hands, +12% score.", "Echo studied this hand: score x0.85."}));

  // A sixth relic (only a broken list holds one) still counts in the totals.
  game.ownedRelics.push_back(FeedbackLoop);
  const Score six = game.evaluate(flush);
  // The count may not pass maxSteps, since breakdownLines reads the steps array up to it.
  EXPECT_EQ(six.stepCount, Score::maxSteps);
  // Feedback Loop adds 1 mult on the first blind, after the other five, so the total must rise
  // even with the record full.
  EXPECT_GT(six.total, lined.total);
}

// The penalty's text is written out beside its number; they must agree.
TEST(Scoring, EchoPenaltyTextNamesItsFactor) {
  // Changing the number without its text, or the text without its number, fails here.
  EXPECT_EQ(echoPenaltyText, "x" + multiplierText(echoPenalty));
}

TEST(Scoring, TotalsAloneMatchTheRecordedPass) {
  // Random runs around random hands: relic rows with unknown ids, both
  // bosses that touch scoring, Performer and Echo, hands of every length,
  // and now and then a card outside the deck.
  std::mt19937 random(1215);
  // Both ends are included: draw(0, 40) == 0 is one chance in 41.
  const auto draw = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int n = 0; n < 20000; ++n) {
    Game game = gameAt({.ante = draw(1, 4), .blind = draw(0, 2), .cash = draw(0, 40), .hands = draw(1, 4)}, {});
    // Up to six relics, one more than a run may own, with repeats possible. Id 99 belongs to no
    // relic and must be handled alike by both passes.
    for (int r = draw(0, 6); r > 0; --r) game.ownedRelics.push_back(draw(0, 40) == 0 ? 99 : draw(0, relicCount - 1));
    // One category gets a random level and the others stay at 1, so a hand may or may not meet the
    // raised one.
    game.handLevels[static_cast<size_t>(draw(0, categoryCount - 1))] = draw(1, 9);
    game.starter = static_cast<Starter>(draw(0, 2));
    // The range starts at -1 to take in a blind with no hand played yet.
    game.lastCategory = draw(-1, 9);
    game.mode = static_cast<RunMode>(draw(0, 3));
    game.echoFavored = draw(-1, 9);
    std::vector<Card> hand(static_cast<size_t>(draw(1, 5)));
    // Cards are drawn independently, so the same card may appear twice in a hand.
    for (Card& card : hand) card = Card{draw(2, 14), draw(0, 3), draw(0, 3) == 0, draw(0, 5) == 0};
    // Ranks run from 2 to 14, so 20 tests a card that no deck holds.
    if (draw(0, 50) == 0) hand[0].rank = 20;

    const Score totals = game.evaluateTotals(hand);
    const Score full = game.evaluate(hand);
    ASSERT_EQ(totals.category, full.category) << n;
    ASSERT_EQ(totals.chips, full.chips) << n;
    // Doubles are compared exactly on purpose: both passes must do the same operations in the same
    // order, not merely come close.
    ASSERT_EQ(totals.mult, full.mult) << n;
    ASSERT_EQ(totals.factor, full.factor) << n;
    ASSERT_EQ(totals.total, full.total) << n;
    // The totals pass records no steps, even when relics acted.
    ASSERT_EQ(totals.stepCount, 0) << n;
  }
}

TEST(Scoring, EachRelicEitherAddsOrMultiplies) {
  // Scoring does one operation per relic, chosen by the relic alone.
  for (int id = 0; id < relicCount; ++id) {
    for (int category = 0; category < categoryCount; ++category) {
      HandFacts facts;
      facts.category = category;
      // Runs through hand sizes 1 to 5 as the category changes.
      facts.played = 1 + category % 5;
      facts.cardCounts = 0x01'02'01'01'01'01'03;  // every count of at least one
      // Cash in hand, the last hand and several blinds reached let Debt Collector, Last Light and
      // Feedback Loop act, so their effects are not left neutral.
      facts.debtCash = 9;
      facts.handsLeft = 1;
      facts.blindsReached = 4;
      const RelicEffect effect = relicEffect(id, facts);
      // The half a relic does not use must be neutral: 0 chips and 0 mult for one that multiplies,
      // a factor of 1 for one that adds. A relic that did both would lose one part in scoring.
      if (relicMultiplies(id)) {
        EXPECT_EQ(effect.chips, 0) << relics[id].name;
        EXPECT_EQ(effect.mult, 0) << relics[id].name;
      } else {
        EXPECT_EQ(effect.factor, 1.0) << relics[id].name;
      }
    }
  }
}

TEST(Scoring, TotalsRoundHalfAwayFromZeroAtLeastOneAndAtMostTheCap) {
  // Whole numbers, halves and their neighbours in every range a product
  // reaches, up to where doubles hold only whole numbers, the cap and beyond.
  const double cap = static_cast<double>(handScoreCap);
  const double inf = std::numeric_limits<double>::infinity();
  // The special values include negatives, infinities and NaN, along with sizes near 2^52 and 2^53,
  // where doubles run out of room for halves.
  std::vector<double> products = {0.0,        -3.5,   0.49,       0.5,  0.99, 1.0,   1.49, 1.5,  2.5,
                                  1e15 + 0.5, 0x1p52, 0x1p53 + 2, 9e18, 1e19, 1e300, inf,  -inf, std::nan("")};
  std::mt19937_64 random(52);
  for (int i = 0; i < 100000; ++i) {
    // The shift is 11 to 63 bits, leaving 53 to 1 of the 64, so the number converts to a double
    // exactly and the samples spread over every size up to 2^53.
    const double whole = static_cast<double>(random() >> (11 + random() % 53));
    // Each number is tried with its two neighbouring doubles, because rounding by adding a half
    // can go wrong just below a tie.
    for (const double near : {whole, whole + 0.5, whole + 0.25})
      products.insert(products.end(), {near, std::nextafter(near, 0.0), std::nextafter(near, 1e300)});
  }
  for (const double product : products) {
    // The negated comparison sends NaN to the cap along with anything above it. Both limits are
    // tested before llround, whose result is unspecified for values that do not fit. Between them
    // it rounds halves away from zero: 1.49 gives 1, 2.5 gives 3.
    const int64_t expected = !(product <= cap) ? handScoreCap : product < 1.0 ? 1 : std::llround(product);
    // Hexfloat prints the exact double, since neighbours would look the same in short decimal
    // form.
    ASSERT_EQ(roundedHandTotal(product, handScoreCap), expected) << std::hexfloat << product;
  }
}
