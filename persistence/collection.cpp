// The collection folded from the records: what each record shows of the
// game, from the fields every record has and the ones noted since.
#include "persistence/collection.h"

#include <algorithm>

namespace lumora {

namespace {

bool wonRun(const RunRecord& r) {
  return r.result != RunResult::Lost;
}

// 1. Bosses: every ante before the one the run ended in was cleared, its boss
// with it; the last ante's boss was faced when the run ended at it or beyond
// it, and beaten when the run won there or its blind list shows it cleared.
void addBosses(Collection& c, const RunRecord& r) {
  for (int ante = 1; ante < r.ante; ++ante) {
    BossSeen& boss = c.bosses[(ante - 1) % bossCount];
    boss.faced += 1;
    boss.beaten += 1;
  }
  if (r.blind != 2) return;
  BossSeen& last = c.bosses[(r.ante - 1) % bossCount];
  last.faced += 1;
  const bool clearedInList = std::any_of(r.blinds.begin(), r.blinds.end(), [&](const BlindScore& b) {
    return b.ante == r.ante && b.blind == 2 && b.score >= b.target;
  });
  if ((r.result == RunResult::Won && r.ante == finalAnte) || clearedInList) last.beaten += 1;
}

// 2. Relics: held at the end, or bought along the way.
void addRelics(Collection& c, const RunRecord& r) {
  for (int id = 0; id < relicCount; ++id) {
    RelicSeen& relic = c.relics[id];
    relic.bought += r.relicsBought[id];
    if (r.relicsBought[id] > 0) relic.seen = true;
  }
  std::array<bool, relicCount> held{};
  for (int id : r.relics)
    if (id >= 0 && id < relicCount) held[id] = true;
  for (int id = 0; id < relicCount; ++id) {
    if (!held[id]) continue;
    RelicSeen& relic = c.relics[id];
    relic.seen = true;
    if (wonRun(r)) relic.runsWon += 1;
    relic.bestHand = std::max(relic.bestHand, r.bestScore);
  }
}

// 3. Hands, deck upgrades, chapters and endings.
void addTheRest(Collection& c, const RunRecord& r) {
  for (int cat = 0; cat < categoryCount; ++cat) c.categories[cat].plays += r.categoryPlays[cat];
  if (r.bestCategory >= 0)
    c.categories[r.bestCategory].bestHand = std::max(c.categories[r.bestCategory].bestHand, r.bestScore);
  for (int u = 0; u < upgradeKindCount; ++u) c.upgradesBought[u] += r.upgradesBought[u];
  for (int ch = 0; ch < chapterCount; ++ch) {
    const int choice = r.storyChoices[ch];
    if (choice == 1 || choice == 2) c.chapters[ch].replies[choice - 1] += 1;
    // A chapter is offered in its ante's shop, which a run further on passed.
    if (choice != 0 || r.ante > ch + 1) c.chapters[ch].seen = true;
  }
  // Only a record that kept its replies knows which ending its win reached.
  if (r.noted && wonRun(r)) c.endings[indexOf(clubEndingOf(r.storyChoices))] += 1;
}

}  // namespace

void addToCollection(Collection& collection, const RunRecord& record) {
  collection.runs += 1;
  addBosses(collection, record);
  addRelics(collection, record);
  addTheRest(collection, record);
}

Collection collectionOf(const std::vector<RunRecord>& records) {
  Collection collection;
  for (const RunRecord& r : records) addToCollection(collection, r);
  return collection;
}

bool seenItem(const Collection& c, CollectionPart part, int index) {
  switch (part) {
    case CollectionPart::Relics:
      return c.relics[index].seen;
    case CollectionPart::Bosses:
      return c.bosses[index].faced > 0;
    case CollectionPart::Hands:
      return c.categories[index].plays > 0;
    case CollectionPart::Upgrades:
      return c.upgradesBought[index] > 0;
    case CollectionPart::Chapters:
      return c.chapters[index].seen;
    case CollectionPart::Endings:
    default:
      return c.endings[index] > 0;
  }
}

SeenCount seenIn(const Collection& c, CollectionPart part) {
  constexpr std::array<int, collectionPartCount> sizes = {relicCount,       bossCount,    categoryCount,
                                                          upgradeKindCount, chapterCount, endingCount};
  SeenCount count{0, sizes[static_cast<size_t>(part)]};
  for (int i = 0; i < count.of; ++i)
    if (seenItem(c, part, i)) count.seen += 1;
  return count;
}

SeenCount seenInAll(const Collection& c) {
  SeenCount all;
  for (int p = 0; p < collectionPartCount; ++p) {
    const SeenCount part = seenIn(c, static_cast<CollectionPart>(p));
    all.seen += part.seen;
    all.of += part.of;
  }
  return all;
}

}  // namespace lumora
