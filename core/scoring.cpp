// Scoring a played hand: category and level, card chips, relics from left to
// right, the Performer bonus, the Echo penalty and the final rounding, with a
// breakdown line for every step that acted.
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "core/blinds.h"
#include "core/game.h"
#include "core/hands.h"
#include "core/relic_effects.h"
#include "core/relics.h"
#include "core/text.h"

namespace lumora {

namespace {

constexpr int foilChips = 35;
constexpr double performerStep = 0.12;
constexpr double echoPenalty = 0.85;

int cardChips(const Card& card) {
  const int printed = card.rank == 14 ? 11 : card.rank >= 11 ? 10 : card.rank;
  return card.foil ? printed + foilChips : printed;
}

void countScoringCard(const Card& card, HandFacts& facts) {
  if (card.rank >= 11 && card.rank <= 13) ++facts.faces;
  if (card.rank == 7) ++facts.sevens;
  if (card.rank == 13) ++facts.kings;
  if (card.rank == 14) ++facts.aces;
  if (card.suit == 3) ++facts.spades;
  if (card.suit == 0) ++facts.clubs;
  if (card.suit == 1 || card.suit == 2) ++facts.reds;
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

// The line list is only allocated once a line exists, so a hand that no relic
// or modifier touches scores without allocating.
void addLine(Score& score, size_t mostLines, std::string line) {
  if (score.lines.empty()) score.lines.reserve(mostLines);
  score.lines.push_back(std::move(line));
}

}  // namespace

Score Game::evaluate(const std::vector<Card>& played) const {
  // 1. The empty hand scores nothing.
  Score score;
  if (played.empty()) return score;
  const size_t mostLines = ownedRelics.size() + 2;

  // 2. Category and level.
  const int g = classify(played);
  const int level = handLevels[g];
  score.category = g;
  score.chips = (5 * g + 10) * (level - 1) + baseChips[g];
  score.mult = static_cast<double>(level + baseMult[g] - 1);

  // 3. Card chips; under Redout hearts are no scoring cards.
  const bool heartsLeftOut = boss() == Redout;
  HandFacts facts;
  facts.category = g;
  facts.played = static_cast<int>(played.size());
  for (const Card& card : played) {
    if (heartsLeftOut && card.suit == 2) continue;
    score.chips += cardChips(card);
    countScoringCard(card, facts);
  }

  // 4. Debt cash counts the fee The Tax is about to take.
  int debt = cash;
  if (boss() == TheTax && !taxPaid) debt -= 2;
  facts.debtCash = debt < 0 ? 0 : debt;
  facts.handsLeft = hands;
  facts.blindsReached = blindsReached;

  // 5. Relics, left to right.
  for (int id : ownedRelics) {
    if (id < 0 || id >= relicCount) continue;
    const RelicEffect effect = relicEffect(id, facts);
    const double multBefore = score.mult;
    score.chips += effect.chips;
    if (effect.factor != 1.0)
      score.mult *= effect.factor;
    else
      score.mult += effect.mult;
    if (effect.chips != 0 || score.mult != multBefore)
      addLine(score, mostLines, relicLine(id, effect.chips, effect.factor, multBefore, score.mult));
  }

  // 6. Performer: a change of category pays more the longer the streak.
  if (starter == Performer && lastCategory >= 0 && g != lastCategory) {
    const int n = varietyStreak + 1 < 3 ? varietyStreak + 1 : 3;
    score.factor *= 1 + performerStep * n;
    std::string line;
    line.reserve(40);
    line += "Performer: varied hands, +";
    appendInt(line, 12 * n);
    line += "% score.";
    addLine(score, mostLines, std::move(line));
  }

  // 7. Echo table: the echoed build's favourite hand scores less.
  if (mode == EchoTable && g == echoFavored) {
    score.factor = echoPenalty * score.factor;
    addLine(score, mostLines, "Echo studied this hand: score x0.85.");
  }

  // 8. Total, capped, rounded half away from zero, at least 1.
  const double cap = static_cast<double>(handScoreCap);
  double product = static_cast<double>(score.chips) * score.mult * score.factor;
  if (!(product <= cap)) product = cap;
  score.total = static_cast<int64_t>(std::round(product));
  if (score.total < 1) score.total = 1;
  return score;
}

Score Game::preview() const {
  if (selected.empty()) return Score{};
  return evaluate(selectedCards());
}

}  // namespace lumora
