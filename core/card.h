// The small records a run is made of: cards, scored hands, shop offers and
// the enumerations of phase and mode.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumora {

struct Card {
  int rank = 2;  // 2..10, 11 jack, 12 queen, 13 king, 14 ace
  int suit = 0;  // 0 clubs, 1 diamonds, 2 hearts, 3 spades
  bool foil = false;
  bool wild = false;
};

struct Score {
  int category = 0;
  int chips = 0;
  double mult = 0.0;
  double factor = 1.0;
  int64_t total = 0;
  std::vector<std::string> lines;
};

enum OfferKind { Relic = 0, HandLevel = 1, DeckUpgrade = 2, Extra = 3 };

struct Offer {
  int kind = Relic;
  int value = 0;
  int price = 0;
  bool sold = false;
};

enum RunPhase { Playing = 0, Shop = 1, Lost = 2, Won = 3 };

enum RunMode { Classic = 0, DailySeed = 1, RelicDraft = 2, EchoTable = 3 };

enum Starter { Balanced = 0, Planner = 1, Performer = 2 };

constexpr int handSize = 8;
constexpr int maxSelected = 5;
constexpr int deckSize = 52;
constexpr int categoryCount = 10;
constexpr int maxRelics = 5;
constexpr int relicCount = 16;
constexpr int chapterCount = 8;

}  // namespace lumora
