// Scoring a played hand: category and level, card chips, relics from left to
// right, the Performer bonus, the Echo penalty and the final rounding. The
// pass records every step that acted as figures; the breakdown text is made
// from those records only where it is shown.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/blinds.h"
#include "core/game.h"
#include "core/hands.h"
#include "core/relic_effects.h"
#include "core/relics.h"
#include "core/text.h"

namespace lumora {

namespace {

constexpr int foilChips = 35;
// Each hand of a Performer's streak adds 12% (12 / 100.0 is the same double as 0.12).
constexpr int performerPercent = 12;
constexpr double performerStep = performerPercent / 100.0;
constexpr double echoPenalty = 0.85;
static_assert(performerStep == 0.12);

int cardChips(const Card& card) {
  const int printed = card.rank == 14 ? 11 : card.rank >= 11 ? 10 : card.rank;
  return card.foil ? printed + foilChips : printed;
}

// What one scoring card adds to the counts that relic conditions read, one
// byte per count, so the counts of a whole hand add up in a single 64-bit sum:
// a hand is never long enough to carry one byte into the next.
enum TallyByte { FaceByte, SevenByte, KingByte, AceByte, SpadeByte, ClubByte, RedByte };

constexpr uint64_t tallyOf(int rank, int suit) {
  uint64_t tally = 0;
  const auto count = [&tally](bool when, TallyByte byte) {
    if (when) tally += uint64_t{1} << (8 * byte);
  };
  count(rank >= 11 && rank <= 13, FaceByte);
  count(rank == 7, SevenByte);
  count(rank == 13, KingByte);
  count(rank == 14, AceByte);
  count(suit == 3, SpadeByte);
  count(suit == 0, ClubByte);
  count(suit == 1 || suit == 2, RedByte);
  return tally;
}

constexpr int tallyRanks = 16;
constexpr auto cardTallies = [] {
  std::array<uint64_t, tallyRanks * 4> table{};
  for (int rank = 0; rank < tallyRanks; ++rank)
    for (int suit = 0; suit < 4; ++suit) table[rank * 4 + suit] = tallyOf(rank, suit);
  return table;
}();

uint64_t cardTally(const Card& card) {
  if (static_cast<unsigned>(card.rank) < tallyRanks && static_cast<unsigned>(card.suit) < 4)
    return cardTallies[card.rank * 4 + card.suit];
  return tallyOf(card.rank, card.suit);
}

int tallyCount(uint64_t tallies, TallyByte byte) {
  return static_cast<int>((tallies >> (8 * byte)) & 0xFF);
}

void appendInt(std::string& text, long long value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  text.append(buffer, result.ptr);
}

// Shortest general form with up to six significant digits: 1.8, 2.1, 3.
void appendFactor(std::string& text, double factor) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, factor, std::chars_format::general, 6);
  text.append(buffer, result.ptr);
}

// "{name}  +{c} chips " then "x{f} mult ({before} -> {after})" or "+{m} mult".
std::string relicLine(int id, int chipsGained, double factor, double multBefore, double multAfter) {
  std::string line;
  line.reserve(64);
  line += relics[id].name;
  line += "  ";
  if (chipsGained != 0) {
    line += '+';
    appendInt(line, chipsGained);
    line += " chips ";
  }
  if (factor != 1.0) {
    line += 'x';
    appendFactor(line, factor);
    line += " mult (";
    line += multiplierText(multBefore);
    line += " -> ";
    line += multiplierText(multAfter);
    line += ')';
  } else if (multAfter != multBefore) {
    line += '+';
    line += multiplierText(multAfter - multBefore);
    line += " mult";
  }
  return line;
}

// Steps past the record's room can only come from a broken relic list; the
// totals still count them.
void record(Score& score, const ScoreStep& step) {
  if (score.stepCount < Score::maxSteps) score.steps[score.stepCount++] = step;
}

// Rounds half away from zero, at least 1, for a product already capped below
// 2^63. Below 1 every product ends as 1; from 1 up, the integer part and the
// fraction are exact in double arithmetic, so no library call is needed.
int64_t roundedAtLeastOne(double product) {
  if (!(product >= 1.0)) return 1;
  const int64_t whole = static_cast<int64_t>(product);
  return whole + (product - static_cast<double>(whole) >= 0.5);
}

std::string stepLine(const ScoreStep& step) {
  switch (step.kind) {
    case ScoreStep::PerformerBonus: {
      std::string line;
      line.reserve(40);
      line += "Performer: varied hands, +";
      appendInt(line, step.percent);
      line += "% score.";
      return line;
    }
    case ScoreStep::EchoPenalty:
      return "Echo studied this hand: score x0.85.";
    default:
      return relicLine(step.relic, step.chips, step.factor, step.multBefore, step.multAfter);
  }
}

}  // namespace

Score Game::evaluate(const std::vector<Card>& played) const {
  // 1. The empty hand scores nothing.
  Score score;
  if (played.empty()) return score;

  // 2. Category and level.
  const int g = classify(played);
  const int level = handLevels[g];
  score.category = g;
  score.chips = (5 * g + 10) * (level - 1) + baseChips[g];
  score.mult = static_cast<double>(level + baseMult[g] - 1);

  // 3. Card chips; under Redout hearts are no scoring cards.
  const int bossNow = boss();
  const bool heartsLeftOut = bossNow == Redout;
  uint64_t tallies = 0;
  for (const Card& card : played) {
    if (heartsLeftOut && card.suit == 2) continue;
    score.chips += cardChips(card);
    tallies += cardTally(card);
  }
  HandFacts facts;
  facts.category = g;
  facts.played = static_cast<int>(played.size());
  facts.faces = tallyCount(tallies, FaceByte);
  facts.sevens = tallyCount(tallies, SevenByte);
  facts.kings = tallyCount(tallies, KingByte);
  facts.aces = tallyCount(tallies, AceByte);
  facts.spades = tallyCount(tallies, SpadeByte);
  facts.clubs = tallyCount(tallies, ClubByte);
  facts.reds = tallyCount(tallies, RedByte);

  // 4. Debt cash counts the fee The Tax is about to take.
  int debt = cash;
  if (bossNow == TheTax && !taxPaid) debt -= 2;
  facts.debtCash = debt < 0 ? 0 : debt;
  facts.handsLeft = hands;
  facts.blindsReached = blindsReached;

  // 5. Relics, left to right. An adding relic has factor 1 and a multiplying
  //    one adds nothing, so one multiply-add serves both, and the step is
  //    written whether or not the relic acted: the hand's relics differ from
  //    call to call, and branches on them would mostly be guessed wrong.
  //    Chips, mult and the step count live in locals while the loop runs, so
  //    no relic waits for the previous one's figures to pass through memory.
  int chips = score.chips;
  double mult = score.mult;
  int stepCount = 0;
  for (int id : ownedRelics) {
    if (id < 0 || id >= relicCount) continue;
    const RelicEffect effect = relicEffect(id, facts);
    const double multBefore = mult;
    chips += effect.chips;
    mult = mult * effect.factor + effect.mult;
    const bool acted = (effect.chips != 0) | (mult != multBefore);
    if (stepCount < Score::maxSteps) {
      score.steps[stepCount] = {.kind = ScoreStep::RelicActed,
                                .relic = id,
                                .chips = effect.chips,
                                .percent = 0,
                                .factor = effect.factor,
                                .multBefore = multBefore,
                                .multAfter = mult};
      stepCount += acted;
    }
  }
  score.chips = chips;
  score.mult = mult;
  score.stepCount = stepCount;

  // 6. Performer: a change of category pays more the longer the streak.
  if (starter == Performer && lastCategory >= 0 && g != lastCategory) {
    const int n = varietyStreak + 1 < 3 ? varietyStreak + 1 : 3;
    score.factor *= 1 + performerStep * n;
    record(score, {.kind = ScoreStep::PerformerBonus,
                   .relic = -1,
                   .chips = 0,
                   .percent = performerPercent * n,
                   .factor = 1.0,
                   .multBefore = score.mult,
                   .multAfter = score.mult});
  }

  // 7. Echo table: the echoed build's favourite hand scores less.
  if (mode == EchoTable && g == echoFavored) {
    score.factor = echoPenalty * score.factor;
    record(score, {.kind = ScoreStep::EchoPenalty,
                   .relic = -1,
                   .chips = 0,
                   .percent = 0,
                   .factor = echoPenalty,
                   .multBefore = score.mult,
                   .multAfter = score.mult});
  }

  // 8. Total, capped, rounded half away from zero, at least 1.
  const double cap = static_cast<double>(handScoreCap);
  double product = static_cast<double>(score.chips) * score.mult * score.factor;
  if (!(product <= cap)) product = cap;
  score.total = roundedAtLeastOne(product);
  return score;
}

std::vector<std::string> breakdownLines(const Score& score) {
  std::vector<std::string> lines;
  lines.reserve(score.stepCount);
  for (int i = 0; i < score.stepCount; ++i) lines.push_back(stepLine(score.steps[i]));
  return lines;
}

Score Game::preview() const {
  if (selected.empty()) return Score{};
  return evaluate(selectedCards());
}

}  // namespace lumora
