// What the run history has seen of the game: every relic, boss, hand
// category, deck upgrade, story chapter and club ending, seen or not yet, and
// what the records know of each. Built from the records alone, so an older
// history file fills it as far as its records reach.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/blinds.h"
#include "core/card.h"
#include "core/shop.h"
#include "core/story.h"
#include "persistence/run_history.h"

namespace lumora {

struct RelicSeen {
  bool seen = false;  // owned at a run's end, or bought
  int bought = 0;
  int runsWon = 0;       // won runs that ended holding it
  int64_t bestHand = 0;  // the best hand of a run that ended holding it
};

struct BossSeen {
  int faced = 0;
  int beaten = 0;
};

struct CategorySeen {
  int64_t plays = 0;
  int64_t bestHand = 0;  // the best hand of a run whose best was this category
};

struct ChapterSeen {
  bool seen = false;  // offered (its ante's shop was passed) or answered
  std::array<int, 2> replies{};
};

struct Collection {
  int runs = 0;
  std::array<RelicSeen, relicCount> relics{};
  std::array<BossSeen, bossCount> bosses{};
  std::array<CategorySeen, categoryCount> categories{};
  std::array<int, upgradeKindCount> upgradesBought{};
  std::array<ChapterSeen, chapterCount> chapters{};
  std::array<int, endingCount> endings{};  // won runs that reached each ending
};

// The sections of the collection, in the order the dialog and the runner show them.
enum class CollectionPart { Relics, Bosses, Hands, Upgrades, Chapters, Endings };
inline constexpr int collectionPartCount = 6;
inline constexpr std::array<const char*, collectionPartCount> collectionPartNames = {
    "Relics", "Bosses", "Hands", "Deck upgrades", "Story chapters", "Club endings"};

struct SeenCount {
  int seen = 0;
  int of = 0;
};

// Folds one record in; records are folded oldest first.
void addToCollection(Collection& collection, const RunRecord& record);
Collection collectionOf(const std::vector<RunRecord>& records);

SeenCount seenIn(const Collection& collection, CollectionPart part);
SeenCount seenInAll(const Collection& collection);
// Whether item `index` of that part has been seen.
bool seenItem(const Collection& collection, CollectionPart part, int index);

}  // namespace lumora
