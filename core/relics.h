// The relic catalogue: names, descriptions, prices and accent colours by id.
#pragma once

#include <array>

namespace lumora {

// Fixes the id of each relic and holds, under that id, the texts, price and accent the game shows
// and charges. An id is a position in `relics`, so both lists must keep the same order: BlueWire =
// 8 reads the ninth row. What a relic does to a score is decided by id in relicEffect, so a
// changed figure there needs its description changed here by hand.
enum RelicId {
  ChromeSmile = 0,
  StaticJacket = 1,
  GlassDealer = 2,
  LuckyTeeth = 3,
  AceEngine = 4,
  SignalCrown = 5,
  Afterimage = 6,
  DebtCollector = 7,
  BlueWire = 8,
  RoyalStatic = 9,
  LastLight = 10,
  BloodMoon = 11,
  Compound = 12,
  PocketReactor = 13,
  DeepPockets = 14,
  FeedbackLoop = 15,
};

struct RelicInfo {
  const char* name;
  const char* description;
  int price;
  int accent;  // index into theme::accent
};

// A row left out still compiles: the array is padded at its end with null texts and price 0, and
// the later ids read the wrong relic.
inline constexpr std::array<RelicInfo, 16> relics = {{
    {"Chrome Smile", "Face cards give +3 mult each.", 4, 0},
    {"Static Jacket", "Pairs and Two Pairs give +45 chips.", 5, 1},
    {"Glass Dealer", "Flushes: current multiplier x1.8.", 6, 2},
    {"Lucky Teeth", "Each 7 gives +11 mult.", 5, 3},
    {"Ace Engine", "Aces give +26 chips and +2 mult.", 6, 0},
    {"Signal Crown", "Straights give +70 chips and +3 mult.", 7, 3},
    {"Afterimage", "Five cards played gives +5 mult.", 5, 2},
    {"Debt Collector", "Every $2 held gives +1 mult.", 8, 1},
    {"Blue Wire", "Spades give +9 chips. Clubs give +2 mult.", 5, 0},
    {"Royal Static", "An Ace + King: current multiplier x2.1.", 9, 3},
    {"Last Light", "Last hand: current multiplier x3.", 7, 1},
    {"Blood Moon", "Each red card gives +4 mult.", 7, 1},
    {"Compound", "Current multiplier x1.5.", 9, 2},
    {"Pocket Reactor", "Three or fewer cards gives +80 chips.", 6, 0},
    {"Deep Pockets", "Cleared blinds pay an extra $3.", 5, 3},
    {"Feedback Loop", "Gain +1 mult per blind reached.", 8, 2},
}};

}  // namespace lumora
