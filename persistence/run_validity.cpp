// The consistency check a loaded run must pass before it replaces the current one.
#include <algorithm>

#include "core/game.h"

namespace lumora {

namespace {

// Both ends count as inside. The 64-bit parameters let int and unscoped enum arguments convert
// without loss.
bool within(int64_t v, int64_t lo, int64_t hi) {
  return v >= lo && v <= hi;
}

// Ids in lo..hi, none twice.
bool distinctIds(const std::vector<int>& ids, int lo, int hi) {
  std::vector<bool> seen(static_cast<size_t>(hi - lo + 1), false);
  for (int id : ids) {
    // The range test comes first because id - lo indexes seen. The list {3, 5, 3} fails at its
    // second 3, and an empty list passes.
    if (!within(id, lo, hi) || seen[id - lo]) return false;
    seen[id - lo] = true;
  }
  return true;
}

bool storyValid(const Game& g) {
  for (int i = 0; i < chapterCount; ++i) {
    const int choice = g.storyChoices[i];
    if (!within(choice, 0, 2)) return false;
    // A choice other than 0 needs an ante above its index: the one at index 2 needs ante 3 or
    // more, while 0 passes at any ante.
    if (choice != 0 && g.ante <= i) return false;
  }
  return true;
}

bool modesValid(const Game& g) {
  if (!within(g.mode, Classic, EchoTable) || !within(g.starter, 0, 2) || !within(g.lastCategory, -1, 9) ||
      !within(g.varietyStreak, 0, 3) || !within(g.categoriesThisBlind, 0, 1023) || !within(g.discardsUsed, 0, 5) ||
      !within(g.contract, 0, 5) || !within(g.contractReward, 0, 5) || !within(g.echoFavored, -1, 9))
    return false;
  // Written so that a NaN fails.
  if (!(g.echoMultiplier >= 1.0 && g.echoMultiplier <= 1.8)) return false;
  for (int plays : g.categoryPlays)
    if (!within(plays, 0, 1000000)) return false;
  if (!distinctIds(g.draftChoices, 0, relicCount - 1)) return false;
  // Outside RelicDraft no draft may be left open, so draftResolved must be true there; in
  // RelicDraft either value passes.
  return g.mode == RelicDraft || g.draftResolved;
}

bool positionValid(const Game& g) {
  if (!within(g.ante, 1, 10000) || !within(g.blind, 0, 2) || !within(g.cash, 0, 100000000) ||
      !within(g.extraHands, 0, 2) || !within(g.extraDiscards, 0, 2) || !within(g.hands, 0, 6) ||
      !within(g.discards, 0, 5) || !within(g.rerolls, 0, 10000))
    return false;
  // Three blinds to an ante, counted from 1: ante 2 with blind 1 must give 3 * 1 + 1 + 1 = 5.
  if (g.blindsReached != 3 * (g.ante - 1) + g.blind + 1) return false;
  return g.roundScore >= 0 && g.bestHand >= 0 && g.runScore >= 0;
}

// Needs a sane ante, blind and echo multiplier, so it runs after the checks above.
bool phaseValid(const Game& g) {
  switch (g.phase) {
    case Playing:
      return g.hands >= 1 && !g.hand.empty() && g.roundScore < g.target();
    case Shop:
      return g.roundScore >= g.target();
    case Won:
      return g.roundScore >= g.target() && g.ante == 8 && g.blind == 2 && !g.endless;
    case Lost:
      return true;
  }
  // Reached when phase holds a value outside the four cases, which fails the run.
  return false;
}

bool deckValid(const Game& g) {
  for (const Card& c : g.cards)
    if (!within(c.rank, 2, 14) || !within(c.suit, 0, 3)) return false;
  for (int level : g.handLevels)
    if (!within(level, 1, 100000)) return false;
  // Draw pile and hand are checked as one list, so a card in both fails, while a card in neither
  // is allowed.
  std::vector<int> held = g.drawPile;
  held.insert(held.end(), g.hand.begin(), g.hand.end());
  if (!distinctIds(held, 0, deckSize - 1)) return false;
  if (!distinctIds(g.selected, 0, deckSize - 1)) return false;
  for (int id : g.selected)
    if (std::find(g.hand.begin(), g.hand.end(), id) == g.hand.end()) return false;
  return g.hand.size() <= handSize && g.drawPile.size() <= deckSize && g.selected.size() <= maxSelected &&
         g.ownedRelics.size() <= maxRelics && distinctIds(g.ownedRelics, 0, relicCount - 1);
}

bool offersValid(const Game& g) {
  static constexpr int valueLimits[] = {16, 10, 3, 2};  // relic ids, hand categories, upgrades, extras
  if (g.offers.size() > 5) return false;
  for (const Offer& o : g.offers) {
    // The kind is checked first because it indexes valueLimits, and || stops at the first failure.
    // Kind 2, for example, takes values 0 to 2.
    if (!within(o.kind, 0, 3) || !within(o.value, 0, valueLimits[o.kind] - 1) || !within(o.price, 0, 100)) return false;
  }
  return true;
}

}  // namespace

// The checks run left to right and stop at the first failure, so phaseValid must stay after
// modesValid and positionValid.
bool Game::valid() const {
  return storyValid(*this) && modesValid(*this) && positionValid(*this) && phaseValid(*this) && deckValid(*this) &&
         offersValid(*this);
}

}  // namespace lumora
