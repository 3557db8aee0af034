// The shop between blinds: making the offers, buying, selling, rerolling and
// reordering relics.
#include "core/shop.h"

#include <algorithm>

#include "core/action.h"
#include "core/blinds.h"
#include "core/game.h"
#include "core/hands.h"
#include "core/relics.h"
#include "core/text.h"

namespace lumora {

namespace {

bool owns(const std::vector<int>& owned, int id) {
  return std::find(owned.begin(), owned.end(), id) != owned.end();
}

// Has to pass before an id is used to index `relics`, both for offers here and for owned relics in
// `checkSell`.
bool validRelic(int id) {
  return id >= 0 && id < relicCount;
}

// An offer whose value is outside its kind's table can only come from a
// damaged run; it is neither named nor sold.
bool validOffer(const Offer& offer) {
  switch (offer.kind) {
    case OfferKind::Relic:
      return validRelic(offer.value);
    case OfferKind::HandLevel:
      return offer.value >= 0 && offer.value < categoryCount;
    case OfferKind::DeckUpgrade:
      return offer.value >= 0 && offer.value < static_cast<int>(deckUpgradeNames.size());
    case OfferKind::Extra:
      return offer.value >= 0 && offer.value < static_cast<int>(extraNames.size());
    default:
      return false;
  }
}

// Tells whether the upgrade would still change this card. Rank Forge takes ranks up to 13, so
// adding one ends at 14, the ace, at most.
bool upgradeable(const Card& card, DeckUpgradeKind upgrade) {
  return upgrade == DeckUpgradeKind::FoilPress ? !card.foil
         : upgrade == DeckUpgradeKind::WildInk ? !card.wild
                                               : card.rank <= 13;
}

// Uses the same test as `upgradeableCards`, so when `checkBuy` lets a deck upgrade through, the
// purchase finds at least one card.
bool anyUpgradeableCard(const std::array<Card, deckSize>& cards, DeckUpgradeKind upgrade) {
  return std::any_of(cards.begin(), cards.end(), [upgrade](const Card& card) { return upgradeable(card, upgrade); });
}

}  // namespace

std::vector<int> unownedRelics(const std::vector<int>& owned) {
  std::vector<int> ids;
  // Counting upwards gives the shuffle in `makeShop` a fixed starting order, so the offers do not
  // depend on the order in which relics are owned.
  for (int id = 0; id < relicCount; ++id)
    if (!owns(owned, id)) ids.push_back(id);
  return ids;
}

std::vector<int> upgradeableCards(const std::array<Card, deckSize>& cards, DeckUpgradeKind upgrade) {
  std::vector<int> ids;
  for (int id = 0; id < deckSize; ++id) {
    if (upgradeable(cards[id], upgrade)) ids.push_back(id);
  }
  return ids;
}

// The eligible ids are collected before any card changes and each appears once, so one call never
// upgrades the same card twice. The shuffle also moves the run's generator on, which affects later
// draws.
std::vector<int> upgradeRandomCards(std::array<Card, deckSize>& cards, Rng& rng, DeckUpgradeKind upgrade, int count) {
  std::vector<int> ids = upgradeableCards(cards, upgrade);
  shuffleIds(rng, ids);
  // The min only lets the list shrink: with count 3 and two eligible cards it stays at two. A
  // plain resize to 3 would append id 0 and upgrade that card whether or not it qualifies.
  ids.resize(static_cast<size_t>(std::min(count, static_cast<int>(ids.size()))));
  for (int id : ids) {
    Card& card = cards[id];
    if (upgrade == DeckUpgradeKind::FoilPress) card.foil = true;
    if (upgrade == DeckUpgradeKind::WildInk) card.wild = true;
    if (upgrade == DeckUpgradeKind::RankForge) card.rank += 1;
  }
  return ids;
}

// Reads the cards after the change, so a 9 raised by Rank Forge is named as a 10. Callers must
// pass at least one id, since an empty list would leave a sentence without a subject.
std::string upgradedCardsText(const std::array<Card, deckSize>& cards, DeckUpgradeKind upgrade,
                              const std::vector<int>& ids) {
  std::vector<std::string> names;
  for (int id : ids) names.push_back(cardName(cards[static_cast<size_t>(id)]));
  const bool one = ids.size() == 1;
  switch (upgrade) {
    case DeckUpgradeKind::FoilPress:
      return listText(names) + (one ? " is foil now." : " are foil now.");
    case DeckUpgradeKind::WildInk:
      return listText(names) + (one ? " is suit-wild now." : " are suit-wild now.");
    default:
      return listText(names) + (one ? " is a rank higher now." : " are a rank higher now.");
  }
}

// Half the price, rounded down, but at least 1: a price of 7 pays 3, and a price of 1 still pays
// 1. `sell` passes the catalogue price, without the Dear Shop surcharge.
int relicSaleValue(int price) {
  return price < 4 ? 1 : price / 2;
}

// The step per reroll is added before the surcharge. After two rerolls the base is 2 + 3 = 5, and
// under Dear Shop it becomes 5 + (5 + 3) / 4 = 7.
int rerollPrice(const Game& game) {
  return shopPrice(game.rerolls + firstRerollPrice, game.tier);
}

// Replaces the whole offer list and leaves cash, the reroll count and the message to the caller.
// The shuffle comes before the three draws, and changing that order would give a different shop
// from the same generator state.
void Game::makeShop() {
  // Two relics the run does not own, in shuffled order.
  offers.clear();
  std::vector<int> candidates = unownedRelics(ownedRelics);
  shuffleIds(rng, candidates);
  // With fewer than two unowned relics the list gets shorter, so an offer's position does not tell
  // its kind.
  const int relicOffers = std::min(shopRelicOffers, static_cast<int>(candidates.size()));
  for (int i = 0; i < relicOffers; ++i)
    offers.push_back(Offer{OfferKind::Relic, candidates[i], shopPrice(relics[candidates[i]].price, tier), false});

  // One raw draw each, in this order; Five of a Kind is never offered.
  offers.push_back(
      Offer{OfferKind::HandLevel, static_cast<int>(drawRaw(rng) % 9), shopPrice(handLevelPrice, tier), false});
  // The remainder 0..2 is the number of a `DeckUpgradeKind`, which `upgradeOf` casts back.
  offers.push_back(
      Offer{OfferKind::DeckUpgrade, static_cast<int>(drawRaw(rng) % 3), shopPrice(deckUpgradePrice, tier), false});
  offers.push_back(Offer{OfferKind::Extra, static_cast<int>(drawRaw(rng) & 1), shopPrice(extraPrice, tier), false});
}

// Changes nothing, so it can be asked at any time; `buy` runs it before touching the run. The
// bounds test must come first because the offer is read by index right after it.
Verdict checkBuy(const Game& game, int index) {
  // Silent refusals.
  if (game.phase != RunPhase::Shop || index < 0 || index >= static_cast<int>(game.offers.size()))
    return unavailableVerdict;
  const Offer& offer = game.offers[index];
  if (offer.sold || !validOffer(offer)) return unavailableVerdict;

  // Money first, so an unaffordable offer always says so.
  if (game.cash < offer.price) return refusal("Not enough cash.");

  // Limits by kind.
  if (offer.kind == OfferKind::Relic) {
    // The number of slots depends on the tier, and the comparison also refuses when more relics
    // are owned than there are slots.
    if (static_cast<int>(game.ownedRelics.size()) >= relicSlotsAt(game.tier))
      return refusal("Relic slots are full. Sell one to make room.");
    if (owns(game.ownedRelics, offer.value)) return refusal("You already own this relic.");
  }
  if (offer.kind == OfferKind::Extra &&
      (extraOf(offer) == ExtraKind::ExtraHandOffer ? game.extraHands : game.extraDiscards) >= extraLimit)
    return refusal("That upgrade is already at its limit.");
  // One eligible card is enough; the purchase then upgrades fewer than three.
  if (offer.kind == OfferKind::DeckUpgrade && !anyUpgradeableCard(game.cards, upgradeOf(offer)))
    return refusal("No eligible cards remain.");
  return allowedVerdict;
}

bool Game::buy(int index) {
  if (const Verdict v = checkBuy(*this, index); !v.allowed()) return refuse(*this, v);
  // A reference, not a copy, so that setting `sold` below marks the offer in the shop's own list.
  Offer& offer = offers[index];
  // This cast is made for every kind of offer, but its result only means something in the
  // `DeckUpgrade` case.
  const DeckUpgradeKind upgrade = upgradeOf(offer);

  // Pay.
  cash -= offer.price;
  // The offer is marked and not erased, so the indices of the other offers stay the same.
  offer.sold = true;
  message = "Bought " + offerName(offer) + ".";

  // Apply.
  switch (offer.kind) {
    case OfferKind::Relic:
      // A new relic joins at the right end, so it resolves last until it is moved.
      ownedRelics.push_back(offer.value);
      break;
    case OfferKind::HandLevel:
      handLevels[offer.value] = std::min(handLevels[offer.value] + 1, levelCap);
      break;
    case OfferKind::Extra:
      (extraOf(offer) == ExtraKind::ExtraHandOffer ? extraHands : extraDiscards) += 1;
      break;
    case OfferKind::DeckUpgrade:
      // Replaces the "Bought" message with the names of the changed cards. The cards are passed by
      // reference, so the text sees their new state.
      message = upgradedCardsText(cards, upgrade, upgradeRandomCards(cards, rng, upgrade, upgradedCardsPerPurchase));
      break;
  }
  return true;
}

Verdict checkSell(const Game& game, int index) {
  if (game.phase != RunPhase::Shop || index < 0 || index >= static_cast<int>(game.ownedRelics.size()))
    return unavailableVerdict;
  // Keeps a damaged id from reaching the `relics` lookup in `sell`.
  if (!validRelic(game.ownedRelics[index])) return unavailableVerdict;
  return allowedVerdict;
}

bool Game::sell(int index) {
  if (const Verdict v = checkSell(*this, index); !v.allowed()) return refuse(*this, v);
  const int id = ownedRelics[index];
  // Cash stops at `cashCap`, and whatever the sale pays beyond it is lost.
  cash = std::min(cash + relicSaleValue(relics[id].price), cashCap);
  message = std::string("Sold ") + relics[id].name + ".";
  // Erasing moves the later relics one place left and keeps their order, which matters because
  // relics resolve from left to right.
  ownedRelics.erase(ownedRelics.begin() + index);
  return true;
}

Verdict checkReroll(const Game& game) {
  if (game.phase != RunPhase::Shop) return unavailableVerdict;
  // The run stays silent about a reroll it cannot pay; the hint is for the button.
  if (game.cash < rerollPrice(game)) return unavailableWithHint("Not enough cash.");
  if (game.rerolls >= rerollLimit) return unavailableVerdict;
  return allowedVerdict;
}

bool Game::reroll() {
  if (const Verdict v = checkReroll(*this); !v.allowed()) return refuse(*this, v);
  // The price must be read before `rerolls` goes up. On the first reroll it is 3 before any
  // surcharge; read one line later it would be 4.
  const int price = rerollPrice(*this);
  rerolls += 1;
  cash -= price;
  // Sold offers are replaced along with the unsold ones.
  makeShop();
  message = "A fresh selection.";
  return true;
}

// Reordering is not tied to the shop: it is refused only by a lost or won run, a step other than
// one place, or a move past either end.
Verdict checkMove(const Game& game, int index, int direction) {
  if (game.phase == RunPhase::Lost || game.phase == RunPhase::Won) return unavailableVerdict;
  if (direction != -1 && direction != 1) return unavailableVerdict;
  const int count = static_cast<int>(game.ownedRelics.size());
  if (index < 0 || index >= count || index + direction < 0 || index + direction >= count) return unavailableVerdict;
  return allowedVerdict;
}

bool Game::moveRelic(int index, int direction) {
  if (const Verdict v = checkMove(*this, index, direction); !v.allowed()) return refuse(*this, v);
  std::swap(ownedRelics[index], ownedRelics[index + direction]);
  message = "Relics resolve from left to right.";
  return true;
}

std::string Game::offerName(const Offer& offer) const {
  // An invalid offer gets an empty name; past this line the table lookups are in range and the
  // default case can only be an extra.
  if (!validOffer(offer)) return {};
  switch (offer.kind) {
    case OfferKind::Relic:
      return relics[offer.value].name;
    case OfferKind::HandLevel:
      return std::string(handNames[offer.value]) + " +1";
    case OfferKind::DeckUpgrade:
      return deckUpgradeNames[offer.value];
    default:
      return extraNames[offer.value];
  }
}

std::string Game::offerDescription(const Offer& offer) const {
  if (!validOffer(offer)) return {};
  switch (offer.kind) {
    case OfferKind::Relic:
      return relics[offer.value].description;
    case OfferKind::HandLevel:
      return "Level up this hand: +" + std::to_string(chipsPerLevel(offer.value)) + " base chips and +1 mult.";
    case OfferKind::DeckUpgrade:
      return deckUpgradeDescriptions[offer.value];
    default:
      return extraDescriptions[offer.value];
  }
}

}  // namespace lumora
