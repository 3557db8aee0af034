// What the shop sells besides relics, what each item costs, and the card and
// relic pools that shop purchases, the relic draft and story rewards pick from.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/card.h"
#include "core/house_limits.h"
#include "core/random.h"

namespace lumora {

enum class DeckUpgradeKind { FoilPress = 0, WildInk = 1, RankForge = 2 };
inline constexpr int upgradeKindCount = 3;
enum class ExtraKind { ExtraHandOffer = 0, ExtraDiscardOffer = 1 };

// What a deck upgrade or an extra offer sells: its value is the kind's number.
inline DeckUpgradeKind upgradeOf(const Offer& offer) {
  return static_cast<DeckUpgradeKind>(offer.value);
}
inline ExtraKind extraOf(const Offer& offer) {
  return static_cast<ExtraKind>(offer.value);
}

inline constexpr int handLevelPrice = 3;
inline constexpr int deckUpgradePrice = 4;
inline constexpr int extraPrice = 10;
// Dear Shop: every price, rerolls too, up by a quarter, rounded up.
inline int shopPrice(int price, int tier) {
  return hasLimit(tier, HouseLimit::DearShop) ? price + (price + 3) / 4 : price;
}
inline constexpr int extraLimit = 2;
inline constexpr int upgradedCardsPerPurchase = 3;
inline constexpr int shopRelicOffers = 2;

// The relics, then one hand level-up, one deck upgrade and one extra.
inline constexpr int maxOffers = shopRelicOffers + 3;
// Relics offered by one free draft of a Relic draft run.
inline constexpr int draftSize = 3;
inline constexpr int firstRerollPrice = 3;
// The save file accepts at most this many rerolls in one shop.
inline constexpr int rerollLimit = 10'000;

inline constexpr std::array<const char*, 3> deckUpgradeNames = {"Foil Press", "Wild Ink", "Rank Forge"};
inline constexpr std::array<const char*, 3> deckUpgradeDescriptions = {
    "Three random cards gain +35 chips. Permanent.", "Three random cards become suit-wild. Permanent.",
    "Three random cards gain one rank. Permanent."};
inline constexpr std::array<const char*, 2> extraNames = {"Extra Hand", "Extra Discard"};
inline constexpr std::array<const char*, 2> extraDescriptions = {"One extra hand every blind. Maximum +2.",
                                                                 "One extra discard every blind. Maximum +2."};

// Relic ids 0..15 not in owned, ascending.
std::vector<int> unownedRelics(const std::vector<int>& owned);

// Card ids 0..51, ascending, that a deck upgrade can still improve: not foil
// (Foil Press), not wild (Wild Ink), or below Ace (Rank Forge).
std::vector<int> upgradeableCards(const std::array<Card, deckSize>& cards, DeckUpgradeKind upgrade);

// Shuffles the upgradeable cards with the run's generator and upgrades the
// first `count` of them (fewer when fewer qualify). Returns how many changed.
std::vector<int> upgradeRandomCards(std::array<Card, deckSize>& cards, Rng& rng, DeckUpgradeKind upgrade, int count);
// What became of the cards `ids` (already upgraded): "9 of hearts and K of
// spades are foil now."
std::string upgradedCardsText(const std::array<Card, deckSize>& cards, DeckUpgradeKind upgrade,
                              const std::vector<int>& ids);

// What selling a relic of this catalogue price pays back.
int relicSaleValue(int price);

class Game;
// What the next reroll of this shop costs: each one a dollar more.
int rerollPrice(const Game& game);

}  // namespace lumora
