// The shop between blinds: making the offers, buying, selling, rerolling and
// reordering relics.
#include "core/shop.h"

#include <algorithm>

#include "core/blinds.h"
#include "core/game.h"
#include "core/hands.h"
#include "core/relics.h"

namespace lumora {

namespace {

bool owns(const std::vector<int>& owned, int id) {
  return std::find(owned.begin(), owned.end(), id) != owned.end();
}

bool validRelic(int id) {
  return id >= 0 && id < relicCount;
}

// An offer whose value is outside its kind's table can only come from a
// damaged run; it is neither named nor sold.
bool validOffer(const Offer& offer) {
  switch (offer.kind) {
    case Relic:
      return validRelic(offer.value);
    case HandLevel:
      return offer.value >= 0 && offer.value < categoryCount;
    case DeckUpgrade:
      return offer.value >= 0 && offer.value < static_cast<int>(deckUpgradeNames.size());
    case Extra:
      return offer.value >= 0 && offer.value < static_cast<int>(extraNames.size());
    default:
      return false;
  }
}

}  // namespace

std::vector<int> unownedRelics(const std::vector<int>& owned) {
  std::vector<int> ids;
  for (int id = 0; id < relicCount; ++id)
    if (!owns(owned, id)) ids.push_back(id);
  return ids;
}

std::vector<int> upgradeableCards(const std::array<Card, deckSize>& cards, DeckUpgradeKind upgrade) {
  std::vector<int> ids;
  for (int id = 0; id < deckSize; ++id) {
    const Card& card = cards[id];
    const bool eligible = upgrade == FoilPress ? !card.foil : upgrade == WildInk ? !card.wild : card.rank <= 13;
    if (eligible) ids.push_back(id);
  }
  return ids;
}

int upgradeRandomCards(std::array<Card, deckSize>& cards, Rng& rng, DeckUpgradeKind upgrade, int count) {
  std::vector<int> ids = upgradeableCards(cards, upgrade);
  shuffleIds(rng, ids);
  const int changed = std::min(count, static_cast<int>(ids.size()));
  for (int i = 0; i < changed; ++i) {
    Card& card = cards[ids[i]];
    if (upgrade == FoilPress) card.foil = true;
    if (upgrade == WildInk) card.wild = true;
    if (upgrade == RankForge) card.rank += 1;
  }
  return changed;
}

int relicSaleValue(int price) {
  return price < 4 ? 1 : price / 2;
}

void Game::makeShop() {
  // Two relics the run does not own, in shuffled order.
  offers.clear();
  std::vector<int> candidates = unownedRelics(ownedRelics);
  shuffleIds(rng, candidates);
  const int relicOffers = std::min(shopRelicOffers, static_cast<int>(candidates.size()));
  for (int i = 0; i < relicOffers; ++i)
    offers.push_back(Offer{Relic, candidates[i], relics[candidates[i]].price, false});

  // One raw draw each, in this order; Five of a Kind is never offered.
  offers.push_back(Offer{HandLevel, static_cast<int>(drawRaw(rng) % 9), handLevelPrice, false});
  offers.push_back(Offer{DeckUpgrade, static_cast<int>(drawRaw(rng) % 3), deckUpgradePrice, false});
  offers.push_back(Offer{Extra, static_cast<int>(drawRaw(rng) & 1), extraPrice, false});
}

bool Game::buy(int index) {
  // Silent refusals.
  if (phase != Shop || index < 0 || index >= static_cast<int>(offers.size())) return false;
  Offer& offer = offers[index];
  if (offer.sold || !validOffer(offer)) return false;

  // Money first, so an unaffordable offer always says so.
  if (cash < offer.price) {
    message = "Not enough cash.";
    return false;
  }

  // Limits by kind.
  if (offer.kind == Relic) {
    if (static_cast<int>(ownedRelics.size()) >= maxRelics) {
      message = "Relic slots are full. Sell one to make room.";
      return false;
    }
    if (owns(ownedRelics, offer.value)) {
      message = "You already own this relic.";
      return false;
    }
  }
  if (offer.kind == Extra && (offer.value == ExtraHandOffer ? extraHands : extraDiscards) >= extraLimit) {
    message = "That upgrade is already at its limit.";
    return false;
  }
  const auto upgrade = static_cast<DeckUpgradeKind>(offer.value);
  if (offer.kind == DeckUpgrade && upgradeableCards(cards, upgrade).empty()) {
    message = "No eligible cards remain.";
    return false;
  }

  // Pay.
  cash -= offer.price;
  offer.sold = true;
  message = "Bought " + offerName(offer) + ".";

  // Apply.
  switch (offer.kind) {
    case Relic:
      ownedRelics.push_back(offer.value);
      break;
    case HandLevel:
      handLevels[offer.value] = std::min(handLevels[offer.value] + 1, levelCap);
      break;
    case Extra:
      (offer.value == ExtraHandOffer ? extraHands : extraDiscards) += 1;
      break;
    case DeckUpgrade:
      upgradeRandomCards(cards, rng, upgrade, upgradedCardsPerPurchase);
      message = "Three deck cards upgraded permanently.";
      break;
  }
  return true;
}

bool Game::sell(int index) {
  if (phase != Shop || index < 0 || index >= static_cast<int>(ownedRelics.size())) return false;
  const int id = ownedRelics[index];
  if (!validRelic(id)) return false;
  cash = std::min(cash + relicSaleValue(relics[id].price), cashCap);
  message = std::string("Sold ") + relics[id].name + ".";
  ownedRelics.erase(ownedRelics.begin() + index);
  return true;
}

bool Game::reroll() {
  const int price = rerolls + firstRerollPrice;
  if (phase != Shop || cash < price || rerolls >= rerollLimit) return false;
  rerolls += 1;
  cash -= price;
  makeShop();
  message = "A fresh selection.";
  return true;
}

bool Game::moveRelic(int index, int direction) {
  if (phase == Lost || phase == Won) return false;
  if (direction != -1 && direction != 1) return false;
  const int count = static_cast<int>(ownedRelics.size());
  if (index < 0 || index >= count || index + direction < 0 || index + direction >= count) return false;
  std::swap(ownedRelics[index], ownedRelics[index + direction]);
  message = "Relics resolve from left to right.";
  return true;
}

std::string Game::offerName(const Offer& offer) const {
  if (!validOffer(offer)) return {};
  switch (offer.kind) {
    case Relic:
      return relics[offer.value].name;
    case HandLevel:
      return std::string(handNames[offer.value]) + " +1";
    case DeckUpgrade:
      return deckUpgradeNames[offer.value];
    default:
      return extraNames[offer.value];
  }
}

std::string Game::offerDescription(const Offer& offer) const {
  if (!validOffer(offer)) return {};
  switch (offer.kind) {
    case Relic:
      return relics[offer.value].description;
    case HandLevel:
      return "Level up this hand: +" + std::to_string(10 + 5 * offer.value) + " base chips and +1 mult.";
    case DeckUpgrade:
      return deckUpgradeDescriptions[offer.value];
    default:
      return extraDescriptions[offer.value];
  }
}

}  // namespace lumora
