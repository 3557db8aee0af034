// The consistency check of a run: every bound and cross-check that play keeps.
// A loaded run must pass it before it replaces the current one.
#include <algorithm>
#include <tuple>

#include "core/blinds.h"
#include "core/contracts.h"
#include "core/game.h"
#include "core/modes.h"
#include "core/shop.h"
#include "core/story.h"

namespace lumora {

namespace {

// Bounds that play itself keeps, from the rules' own names.
constexpr int maxDiscards = baseDiscards + extraLimit;
constexpr int allCategoryBits = (1 << categoryCount) - 1;
constexpr int storyReplies = static_cast<int>(std::tuple_size_v<decltype(ClubChapter::replies)>);
constexpr int maxContractBonus = [] {
  int most = 0;
  for (const ContractInfo& c : contracts) most = std::max(most, c.bonus);
  return most;
}();
// Counts and prices no run reaches in play; a file past them is not one of ours.
constexpr int categoryPlaysCap = 1'000'000;
constexpr int maxOfferPrice = 100;

bool within(int64_t v, int64_t lo, int64_t hi) {
  return v >= lo && v <= hi;
}

// Ids in lo..hi, none twice.
bool distinctIds(const std::vector<int>& ids, int lo, int hi) {
  std::vector<bool> seen(static_cast<size_t>(hi - lo + 1), false);
  for (int id : ids) {
    if (!within(id, lo, hi) || seen[id - lo]) return false;
    seen[id - lo] = true;
  }
  return true;
}

bool storyValid(const Game& g) {
  for (int i = 0; i < chapterCount; ++i) {
    const int choice = g.storyChoices[i];
    if (!within(choice, 0, storyReplies)) return false;
    if (choice != 0 && g.ante <= i) return false;
  }
  return true;
}

bool modesValid(const Game& g) {
  if (!within(numberOf(g.mode), 0, modeCount - 1) || !within(numberOf(g.starter), 0, starterCount - 1) ||
      !within(g.lastCategory, -1, categoryCount - 1) || !within(g.varietyStreak, 0, maxVarietyStreak) ||
      !within(g.categoriesThisBlind, 0, allCategoryBits) || !within(g.discardsUsed, 0, maxDiscards) ||
      !within(numberOf(g.contract), 0, contractCount - 1) || !within(g.contractReward, 0, maxContractBonus) ||
      !within(g.echoFavored, -1, categoryCount - 1))
    return false;
  // Written so that a NaN fails.
  if (!(g.echoMultiplier >= minEchoMultiplier && g.echoMultiplier <= maxEchoMultiplier)) return false;
  for (int plays : g.categoryPlays)
    if (!within(plays, 0, categoryPlaysCap)) return false;
  if (!distinctIds(g.draftChoices, 0, relicCount - 1)) return false;
  return g.mode == RunMode::RelicDraft || g.draftResolved;
}

bool positionValid(const Game& g) {
  if (!within(g.ante, 1, anteCap) || !within(g.blind, 0, 2) || !within(g.cash, 0, cashCap) ||
      !within(g.extraHands, 0, extraLimit) || !within(g.extraDiscards, 0, extraLimit) || !within(g.tier, 0, maxTier) ||
      !within(g.hands, 0, handsPerBlind(extraLimit, g.tier)) || !within(g.discards, 0, maxDiscards) ||
      !within(g.rerolls, 0, rerollLimit))
    return false;
  if (g.blindsReached != 3 * (g.ante - 1) + g.blind + 1) return false;
  return g.roundScore >= 0 && g.bestHand >= 0 && g.runScore >= 0;
}
// Needs a sane ante, blind and echo multiplier, so it runs after the checks above.
bool phaseValid(const Game& g) {
  switch (g.phase) {
    case RunPhase::Playing:
      return g.hands >= 1 && !g.hand.empty() && g.roundScore < g.target();
    case RunPhase::Shop:
      return g.roundScore >= g.target();
    case RunPhase::Won:
      return g.roundScore >= g.target() && g.ante == finalAnte && g.blind == 2 && !g.endless;
    case RunPhase::Lost:
      return true;
  }
  return false;
}

bool deckValid(const Game& g) {
  for (const Card& c : g.cards)
    if (!within(c.rank, 2, 14) || !within(c.suit, 0, 3)) return false;
  for (int level : g.handLevels)
    if (!within(level, 1, levelCap)) return false;
  std::vector<int> held = g.drawPile;
  held.insert(held.end(), g.hand.begin(), g.hand.end());
  if (!distinctIds(held, 0, deckSize - 1)) return false;
  if (!distinctIds(g.selected, 0, deckSize - 1)) return false;
  for (int id : g.selected)
    if (std::find(g.hand.begin(), g.hand.end(), id) == g.hand.end()) return false;
  return g.hand.size() <= handSize && g.drawPile.size() <= deckSize && g.selected.size() <= maxSelected &&
         g.ownedRelics.size() <= static_cast<size_t>(relicSlotsAt(g.tier)) &&
         distinctIds(g.ownedRelics, 0, relicCount - 1);
}

bool offersValid(const Game& g) {
  // Values by kind: relic ids, hand categories, deck upgrades, extras.
  static constexpr int valueLimits[] = {relicCount, categoryCount, static_cast<int>(deckUpgradeNames.size()),
                                        static_cast<int>(extraNames.size())};
  if (g.offers.size() > static_cast<size_t>(maxOffers)) return false;
  for (const Offer& o : g.offers) {
    if (!within(numberOf(o.kind), numberOf(OfferKind::Relic), numberOf(OfferKind::Extra)) ||
        !within(o.value, 0, valueLimits[indexOf(o.kind)] - 1) || !within(o.price, 0, maxOfferPrice))
      return false;
  }
  return true;
}

}  // namespace

bool Game::valid() const {
  return storyValid(*this) && modesValid(*this) && positionValid(*this) && phaseValid(*this) && deckValid(*this) &&
         offersValid(*this);
}

}  // namespace lumora
