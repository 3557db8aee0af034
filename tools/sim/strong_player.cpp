// The stronger bench player's choices at the table and in the shop.
#include "tools/sim/strong_player.h"

#include <algorithm>
#include <array>

#include "core/blinds.h"
#include "core/contracts.h"
#include "core/relics.h"
#include "core/shop.h"

namespace lumora::sim {

namespace {

// Rerolls only with this much left over after paying, at most this often a shop.
constexpr int rerollReserve = 20;
constexpr int rerollsPerShop = 3;
// An offered relic replaces the weakest owned one when worth this much more.
constexpr int replaceMargin = 3;
// A suit held this often is a flush draw worth keeping.
constexpr int flushDraw = 4;

// Relics that multiply the running mult act best last, on the most mult.
bool multiplies(int id) {
  return id == GlassDealer || id == RoyalStatic || id == LastLight || id == Compound;
}

bool perform(Game& game, const Action& action, const ActionWatcher& watch, RunOutcome& outcome) {
  if (watch) watch(game, action);
  ++outcome.actions;
  return apply(game, action);
}

bool select(Game& game, const std::vector<int>& ids, const ActionWatcher& watch, RunOutcome& outcome) {
  perform(game, {ActionKind::Clear}, watch, outcome);
  for (int id : ids) perform(game, {ActionKind::Toggle, id}, watch, outcome);
  return !game.selected.empty();
}

// At a blind's start: a table challenge it meets now and then, then the hand in
// suit order, the way a player looks for a flush.
void openBlind(Game& game, RunOutcome& outcome, const ActionWatcher& watch) {
  if (!check(game, {ActionKind::Contract, numberOf(ContractId::PocketHand)}).allowed()) return;
  perform(game, {ActionKind::Contract, numberOf(ContractId::PocketHand)}, watch, outcome);
  perform(game, {ActionKind::Sort, 1}, watch, outcome);
}

// Plays the best hand, unless it cannot reach the target over the hands left
// and a discard could improve it.
bool playOrDiscard(Game& game, RunOutcome& outcome, const ActionWatcher& watch) {
  openBlind(game, outcome, watch);
  const std::vector<int> best = bestSelection(game);
  if (best.empty()) return false;
  std::vector<Card> played;
  for (int id : best) played.push_back(game.cards[id]);
  const int64_t total = game.evaluateTotals(played).total;
  const int64_t needed = game.target() - game.roundScore;
  if (game.discards > 0 && total * game.hands < needed) {
    const std::vector<int> away = strongDiscard(game, best);
    if (!away.empty() && select(game, away, watch, outcome) && perform(game, {ActionKind::Discard}, watch, outcome))
      return game.phase == RunPhase::Playing;
  }
  select(game, best, watch, outcome);
  if (!perform(game, {ActionKind::Play}, watch, outcome)) return false;
  ++outcome.hands;
  return true;
}

int weakestRelicSlot(const Game& game) {
  int slot = -1;
  for (int i = 0; i < static_cast<int>(game.ownedRelics.size()); ++i)
    if (slot < 0 || relicValue(game.ownedRelics[i]) < relicValue(game.ownedRelics[slot])) slot = i;
  return slot;
}

// The category the run has played most: the one worth levelling.
int favouriteCategory(const Game& game) {
  return static_cast<int>(std::max_element(game.categoryPlays.begin(), game.categoryPlays.end()) -
                          game.categoryPlays.begin());
}

// 1. Extra hands and discards. 2. Relics by value, replacing a much weaker
// one when the slots are full. 3. The favourite hand's level. 4. Deck upgrades.
void buyWhatHelps(Game& game, RunOutcome& outcome, const ActionWatcher& watch) {
  auto buyKind = [&](OfferKind kind, auto wanted) {
    for (int i = 0; i < static_cast<int>(game.offers.size()); ++i) {
      const Offer& offer = game.offers[i];
      if (offer.kind != kind || offer.sold || offer.price > game.cash || !wanted(offer)) continue;
      if (check(game, {ActionKind::Buy, i}).allowed()) perform(game, {ActionKind::Buy, i}, watch, outcome);
    }
  };
  buyKind(OfferKind::Extra, [](const Offer&) { return true; });
  buyKind(OfferKind::Relic, [&](const Offer& offer) {
    if (static_cast<int>(game.ownedRelics.size()) < relicSlotsAt(game.tier)) return true;
    const int slot = weakestRelicSlot(game);
    if (slot < 0 || relicValue(offer.value) < relicValue(game.ownedRelics[slot]) + replaceMargin) return false;
    return perform(game, {ActionKind::Sell, slot}, watch, outcome);
  });
  buyKind(OfferKind::HandLevel, [&](const Offer& offer) { return offer.value == favouriteCategory(game); });
  buyKind(OfferKind::DeckUpgrade, [](const Offer&) { return true; });
}

// Bubbles the multiplying relics to the right end of the row.
void orderRelics(Game& game, RunOutcome& outcome, const ActionWatcher& watch) {
  const int count = static_cast<int>(game.ownedRelics.size());
  for (int pass = 0; pass < count; ++pass)
    for (int i = 0; i + 1 < count; ++i)
      if (multiplies(game.ownedRelics[i]) && !multiplies(game.ownedRelics[i + 1]))
        perform(game, {ActionKind::Move, i, 1}, watch, outcome);
}

bool visitShop(Game& game, RunOutcome& outcome, const ActionWatcher& watch) {
  if (game.clubStoryPending()) perform(game, {ActionKind::Story, 0}, watch, outcome);
  if (!game.draftResolved) {
    int pick = -1;
    for (int i = 0; i < static_cast<int>(game.draftChoices.size()); ++i)
      if (check(game, {ActionKind::Take, i}).allowed() &&
          (pick < 0 || relicValue(game.draftChoices[i]) > relicValue(game.draftChoices[pick])))
        pick = i;
    if (pick < 0 || !perform(game, {ActionKind::Take, pick}, watch, outcome))
      perform(game, {ActionKind::Pass}, watch, outcome);
  }
  buyWhatHelps(game, outcome, watch);
  for (int r = 0; r < rerollsPerShop && game.cash >= rerollPrice(game) + rerollReserve; ++r) {
    if (!perform(game, {ActionKind::Reroll}, watch, outcome)) break;
    buyWhatHelps(game, outcome, watch);
  }
  orderRelics(game, outcome, watch);
  return perform(game, {ActionKind::Next}, watch, outcome);
}

}  // namespace

int relicValue(int id) {
  static constexpr std::array<int, relicCount> values = {4, 5, 6, 5, 5, 4, 5, 9, 4, 6, 6, 7, 10, 3, 6, 8};
  return id >= 0 && id < relicCount ? values[id] : 0;
}

std::vector<int> strongDiscard(const Game& game, const std::vector<int>& best) {
  // 1. Keep the best selection, and a suit held four times or more.
  std::array<int, 4> suitCount{};
  for (int id : game.hand) suitCount[game.cards[id].suit] += 1;
  const int drawSuit = static_cast<int>(std::max_element(suitCount.begin(), suitCount.end()) - suitCount.begin());
  const bool flushing = suitCount[drawSuit] >= flushDraw;
  std::vector<int> away;
  for (int id : game.hand) {
    const Card& card = game.cards[id];
    const bool kept =
        std::find(best.begin(), best.end(), id) != best.end() || card.wild || (flushing && card.suit == drawSuit);
    if (!kept) away.push_back(id);
  }
  // 2. Throw the lowest first, five at most.
  std::sort(away.begin(), away.end(), [&](int a, int b) { return game.cards[a].rank < game.cards[b].rank; });
  if (away.size() > static_cast<size_t>(maxSelected)) away.resize(maxSelected);
  return away;
}

RunOutcome playRunStrong(Game& game, const ActionWatcher& watch) {
  return playRunWith(game, watch, playOrDiscard, visitShop);
}

}  // namespace lumora::sim
