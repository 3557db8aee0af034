// Scoring a played hand: category and level, card chips, relics from left to
// right, the Performer bonus, the Echo penalty and the final rounding. One
// pass serves both entry points: `evaluate` also records every step that
// acted as figures, `evaluateTotals` computes the totals alone. The breakdown
// text is made from the records only where it is shown.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/blinds.h"
#include "core/classify_five.h"
#include "core/game.h"
#include "core/hand_total.h"
#include "core/hands.h"
#include "core/modes.h"
#include "core/real_text.h"
#include "core/relic_effects.h"
#include "core/relic_values.h"
#include "core/relics.h"
#include "core/text.h"

namespace lumora {

namespace {

// Each hand of a Performer's streak adds 12% (12 / 100.0 is the same double as 0.12).
constexpr int performerPercent = 12;
constexpr double performerStep = performerPercent / 100.0;
static_assert(performerStep == 0.12);

constexpr int cardChips(const Card& card) {
  const int printed = card.rank == 14 ? 11 : card.rank >= 11 ? 10 : card.rank;
  return card.foil ? printed + foilChips : printed;
}

// What one scoring card adds to the counts that relic conditions read, one
// byte per count as in HandFacts::cardCounts.
constexpr uint64_t countsOf(int rank, int suit) {
  uint64_t counts = 0;
  const auto count = [&counts](bool when, CardCount which) {
    if (when) counts += uint64_t{1} << countShift(which);
  };
  count(rank >= 11 && rank <= 13, CardCount::FaceCount);
  count(rank == 7, CardCount::SevenCount);
  count(rank == 13, CardCount::KingCount);
  count(rank == 14, CardCount::AceCount);
  count(suit == 3, CardCount::SpadeCount);
  count(suit == 0, CardCount::ClubCount);
  count(suit == 1 || suit == 2, CardCount::RedCount);
  return counts;
}

// A card of the deck as one word: its counts, and its chips in the top byte,
// so the cards of a hand add up in one 64-bit sum (five cards never carry a
// byte into the next: a card gives at most 46 chips). Indexed by the card's
// evaluator index * 2 + foil; the second table is Redout's, where hearts are
// no scoring cards and add nothing.
constexpr int chipsByte = 7;
constexpr int cardWordSlots = 128;  // 104 cards with and without foil, rounded up for a masked index
using CardWords = std::array<uint64_t, cardWordSlots>;
constexpr auto cardWordTables = [] {
  std::array<CardWords, 2> tables{};
  for (int rank = 2; rank <= 14; ++rank)
    for (int suit = 0; suit < 4; ++suit)
      for (int foil = 0; foil < 2; ++foil) {
        const uint64_t chips = static_cast<uint64_t>(cardChips(Card{rank, suit, foil != 0, false}));
        const uint64_t word = countsOf(rank, suit) | chips << (8 * chipsByte);
        const int slot = ((rank - 2) * 4 + suit) * 2 + foil;
        tables[0][slot] = word;
        tables[1][slot] = scoresUnderBoss(Boss::Redout, suit) ? word : 0;
      }
  return tables;
}();

// A hand's category with the chips and counts of its scoring cards.
struct CardsScan {
  int category = 0;
  int chips = 0;
  uint64_t counts = 0;
};

// Five cards, the usual hand, are named and added up in one pass; shorter
// lists are added up from the same table. Cards outside the deck (only a
// broken list holds them) are added up one at a time. Always inline, like
// the five-card pass and the relic effects: the compiler's own choice flips
// with small changes elsewhere, and a call per relic costs half again.
[[gnu::always_inline]] inline CardsScan scanCards(const std::vector<Card>& played, bool heartsLeftOut) {
  const CardWords& words = cardWordTables[heartsLeftOut];
  CardsScan scan;
  uint64_t sum = 0;
  bool inDeck = false;
  if (played.size() == classify_five::cardsPerHand) {
    const classify_five::Result five = classify_five::classifyFiveCards(
        played.data(), [&](const Card& card, int index) { sum += words[index * 2 + static_cast<int>(card.foil)]; });
    scan.category = five.category;
    inDeck = five.inDeck;
  } else {
    scan.category = classify(played);
    inDeck = played.size() < classify_five::cardsPerHand;
    for (const Card& card : played) {
      const unsigned rank = static_cast<unsigned>(card.rank - 2);
      const unsigned suit = static_cast<unsigned>(card.suit);
      inDeck &= (rank <= 12) & (suit <= 3);
      sum += words[((rank * 4 + suit) * 2 + static_cast<unsigned>(card.foil)) & (cardWordSlots - 1)];
    }
  }
  if (inDeck) {
    scan.chips = static_cast<int>(sum >> (8 * chipsByte));
    scan.counts = sum & ~(uint64_t{0xFF} << (8 * chipsByte));
    return scan;
  }
  for (const Card& card : played) {
    if (heartsLeftOut && !scoresUnderBoss(Boss::Redout, card.suit)) continue;
    scan.chips += cardChips(card);
    scan.counts += countsOf(card.rank, card.suit);
  }
  return scan;
}

// Steps past the record's room can only come from a broken relic list; the
// totals still count them.
void record(Score& score, const ScoreStep& step) {
  if (score.stepCount < Score::maxSteps) score.steps[score.stepCount++] = step;
}

// A Performer or Echo step, once it has acted on `score`.
ScoreStep modeStep(ScoreStep::Kind kind, int percent, double factor, const Score& score) {
  return {.kind = kind,
          .index = -1,
          .relic = -1,
          .chipsAdded = 0,
          .percent = percent,
          .cash = 0,
          .chips = score.chips,
          .foil = false,
          .factor = factor,
          .multBefore = score.mult,
          .mult = score.mult,
          .scoreFactor = score.factor};
}

// The one scoring pass. With `keepSteps` it also notes every step that acted,
// for the breakdown; without, it computes the totals alone.
template <bool keepSteps>
Score scoreHand(const Game& game, const std::vector<Card>& played) {
  // 1. The empty hand scores nothing.
  Score score;
  if (played.empty()) return score;

  // 2. Category and level, card chips and the counts relic conditions read;
  //    under Redout hearts are no scoring cards.
  const std::optional<Boss> bossNow = game.boss();
  const CardsScan scan = scanCards(played, bossNow == Boss::Redout);
  const int g = scan.category;
  const int level = game.handLevels[g];
  score.category = g;
  if constexpr (keepSteps) {
    score.level = level;
    score.boss = bossNow;
    const bool heartsLeftOut = bossNow == Boss::Redout;
    const size_t shown = played.size() < score.cards.size() ? played.size() : score.cards.size();
    for (size_t i = 0; i < shown; ++i) {
      const Card& card = played[i];
      const bool scores = !heartsLeftOut || scoresUnderBoss(Boss::Redout, card.suit);
      score.cards[i] = {.chips = scores ? cardChips(card) : 0, .foil = card.foil, .scores = scores};
    }
    score.cardCount = static_cast<int>(shown);
  }
  HandFacts facts;
  facts.category = g;
  facts.played = static_cast<int>(played.size());
  facts.cardCounts = scan.counts;

  // 3. Debt cash counts the fee The Tax is about to take.
  facts.debtCash = debtCashHeld(game.cash, bossNow == Boss::TheTax && !game.taxPaid);
  if constexpr (keepSteps) score.taxHeld = game.cash > facts.debtCash ? game.cash - facts.debtCash : 0;
  facts.handsLeft = game.hands;
  facts.blindsReached = game.blindsReached;

  // 4. Relics, left to right; an unknown id does nothing. A multiplying relic
  //    adds nothing and an adding one leaves the factor at 1, so each does
  //    one operation on the mult, and which one depends only on the relic.
  //    A kept step is written whether or not the relic acted: whether it acts
  //    differs from hand to hand, and branches on it would often be guessed
  //    wrong.
  int chips = levelChips(g, level) + scan.chips;
  double mult = static_cast<double>(levelMult(g, level));
  int stepCount = 0;
  int slot = 0;
  for (int id : game.ownedRelics) {
    const RelicEffect effect = relicEffect(id, facts);
    const double multBefore = mult;
    chips += effect.chips;
    mult = relicMultiplies(id) ? mult * effect.factor : mult + effect.mult;
    if constexpr (keepSteps) {
      const bool acted = (effect.chips != 0) | (mult != multBefore);
      if (stepCount < Score::maxSteps) {
        score.steps[stepCount] = {.kind = ScoreStep::Kind::Relic,
                                  .index = slot,
                                  .relic = id,
                                  .chipsAdded = effect.chips,
                                  .percent = 0,
                                  .cash = 0,
                                  .chips = chips,
                                  .foil = false,
                                  .factor = effect.factor,
                                  .multBefore = multBefore,
                                  .mult = mult,
                                  .scoreFactor = 1.0};
        stepCount += acted;
      }
      ++slot;
    }
  }
  score.chips = chips;
  score.mult = mult;
  score.stepCount = stepCount;

  // 5. Performer: a change of category pays more the longer the streak.
  if (game.starter == Starter::Performer && game.lastCategory >= 0 && g != game.lastCategory) {
    const int n = game.varietyStreak + 1 < 3 ? game.varietyStreak + 1 : 3;
    const double bonus = 1 + performerStep * n;
    score.factor *= bonus;
    if constexpr (keepSteps)
      record(score, modeStep(ScoreStep::Kind::PerformerBonus, performerPercent * n, bonus, score));
  }

  // 6. Echo table: the echoed build's favourite hand scores less.
  if (game.mode == RunMode::EchoTable && g == game.echoFavored) {
    score.factor = echoPenalty * score.factor;
    if constexpr (keepSteps) record(score, modeStep(ScoreStep::Kind::EchoPenalty, 0, echoPenalty, score));
  }

  // 7. Total, capped, rounded half away from zero, at least 1.
  double product = static_cast<double>(score.chips) * score.mult;
  if (score.factor != 1.0) product *= score.factor;  // x1 changes nothing and would only wait for the product
  score.total = roundedHandTotal(product, handScoreCap);
  return score;
}

}  // namespace

Score Game::evaluate(const std::vector<Card>& played) const {
  return scoreHand<true>(*this, played);
}

Score Game::evaluateTotals(const std::vector<Card>& played) const {
  return scoreHand<false>(*this, played);
}

Score Game::preview() const {
  if (selected.empty()) return Score{};
  return evaluate(selectedCards());
}

}  // namespace lumora
