// The small records a run is made of: cards, scored hands, shop offers and
// the enumerations of phase and mode.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/blinds.h"
#include "core/enum_number.h"
#include "core/house_limits.h"

namespace lumora {

constexpr int handSize = 8;
constexpr int maxSelected = 5;
constexpr int deckSize = 52;
constexpr int categoryCount = 10;
constexpr int maxRelics = 5;
constexpr int relicCount = 16;
// Tight Row takes one relic slot away.
inline int relicSlotsAt(int tier) {
  return hasLimit(tier, HouseLimit::TightRow) ? maxRelics - 1 : maxRelics;
}
constexpr int chapterCount = 8;

struct Card {
  int rank = 2;  // 2..10, 11 jack, 12 queen, 13 king, 14 ace
  int suit = 0;  // 0 clubs, 1 diamonds, 2 hearts, 3 spades
  bool foil = false;
  bool wild = false;
};

// What a foil card adds to its printed chips when it scores.
inline constexpr int foilChips = 35;

// One counted step of a scored hand: the category at its level, a played
// card, a boss rule, a relic that acted, the Performer bonus, the Echo
// penalty or the total. Scoring records the relic and mode steps in the
// Score; the count unrolls the rest around them (core/score_steps.h). Kept as
// figures, so that text is only made where it is shown. No default values:
// scoring fills every field of the steps it records, and a hand is scored
// without first clearing room it may not use.
struct ScoreStep {
  enum class Kind { Base, CardScored, CardLeftOut, BossRule, Relic, PerformerBonus, EchoPenalty, Total };
  Kind kind;
  // CardScored and CardLeftOut: the card's position in play order; Relic: its
  // slot in the relic row, from 0 at the left; BossRule: the boss; else -1.
  int index;
  int relic;       // Relic: the relic that acted; else -1
  int chipsAdded;  // Base: the category's chips; CardScored and Relic: chips gained
  int percent;     // PerformerBonus: the bonus in percent
  int cash;        // BossRule for The Tax: the fee kept from Debt Collector's count
  int chips;       // the chips once this step has acted
  bool foil;       // CardScored and CardLeftOut: the card is foil
  // Relic: what it multiplied the mult by, 1 for an adding one; PerformerBonus,
  // EchoPenalty: the score factor step; else 1.
  double factor;
  double multBefore;   // the mult before the step
  double mult;         // and once it has acted
  double scoreFactor;  // the score factor once the step has acted
};

// One played card as scoring counted it. No default values, as for ScoreStep.
struct CardStep {
  int chips;  // what the card added, its foil bonus included; 0 when it does not score
  bool foil;
  bool scores;  // false for a card the boss leaves out (a heart under Redout)
};

// A scored hand. `steps[0..stepCount)` are the relic and mode steps that
// acted, in order: at
// most one per owned relic plus the two mode modifiers. The rest tells how
// the hand got there: the level it scored at, each played card in play
// order, and the boss rules that touched it. Only `evaluate` fills in
// `cards`; totals alone leave `cardCount` at 0.
struct Score {
  static constexpr int maxSteps = maxRelics + 2;
  int category = 0;
  int chips = 0;
  double mult = 0.0;
  double factor = 1.0;
  int64_t total = 0;
  int stepCount = 0;
  std::array<ScoreStep, maxSteps> steps;
  int level = 0;
  std::optional<Boss> boss;  // the boss of the blind the hand was scored in
  int taxHeld = 0;           // cash The Tax's coming fee kept from Debt Collector's count
  int cardCount = 0;
  std::array<CardStep, maxSelected> cards;
};

enum class OfferKind { Relic = 0, HandLevel = 1, DeckUpgrade = 2, Extra = 3 };

struct Offer {
  OfferKind kind = OfferKind::Relic;
  int value = 0;
  int price = 0;
  bool sold = false;
};

enum class RunPhase { Playing = 0, Shop = 1, Lost = 2, Won = 3 };

enum class RunMode { Classic = 0, DailySeed = 1, RelicDraft = 2, EchoTable = 3 };

enum class Starter { Balanced = 0, Planner = 1, Performer = 2 };

}  // namespace lumora
