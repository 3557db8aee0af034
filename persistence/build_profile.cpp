// Capturing, checking, rating and writing build profiles.
#include "persistence/build_profile.h"

#include <algorithm>
#include <locale>
#include <sstream>

#include "core/game.h"
#include "core/hands.h"
#include "core/relics.h"
#include "persistence/tokens.h"

namespace lumora {

namespace {

// Snapshots a game as a BuildProfile, checks its ranges, rates it, and turns it into text and
// back. writeProfile and readProfile must name the same fields in the same order, since the text
// is bare numbers without labels. captureBuild copies without checking, while readProfile accepts
// nothing that valid() refuses.
constexpr int64_t bestHandLimit = 9'000'000'000'000'000LL;
constexpr int64_t runScoreLimit = 9'000'000'000'000'000'000LL;

// Relics that multiply the running multiplier weigh more, the further right the more.
bool multiplies(int relic) {
  return relic == GlassDealer || relic == RoyalStatic || relic == LastLight || relic == Compound;
}

}  // namespace

bool BuildProfile::valid() const {
  // readProfile casts any number to a mode, so this is where an unknown one is caught.
  if (mode < RunMode::Classic || mode > RunMode::EchoTable) return false;
  if (ante < 1 || ante > 10000 || blindsReached < 1 || blindsReached > 30000) return false;
  if (relics.size() > maxRelics) return false;
  std::array<bool, relicCount> seen{};
  for (int32_t id : relics) {
    // The range test comes first so that `seen` is indexed only by known ids. A relic may appear
    // once: 4, 7, 4 fails at the third.
    if (id < 0 || id >= relicCount || seen[id]) return false;
    seen[id] = true;
  }
  if (bestHand < 0 || bestHand > bestHandLimit || runScore < 0 || runScore > runScoreLimit) return false;
  for (int32_t level : handLevels)
    if (level < 1 || level > 100000) return false;
  for (uint32_t plays : categoryPlays)
    if (plays > 1000000) return false;
  for (const Card& c : cards)
    if (c.rank < 2 || c.rank > 14 || c.suit < 0 || c.suit > 3) return false;
  return true;
}

int BuildProfile::favoredHand() const {
  const auto most = std::max_element(categoryPlays.begin(), categoryPlays.end());
  // No plays at all means no favourite. On a tie max_element gives the first category, so plays of
  // 0, 3, 3 give index 1.
  if (*most == 0) return -1;
  return static_cast<int>(most - categoryPlays.begin());
}

// Adds capped bonuses to 1 and clamps the sum; `n` is the library size to rate with. Ante 8 gives
// 0.2, ten upgrades 0.03, five levels 0.03, n of 4 gives 0.06, and a plain relic followed by a
// multiplying one 0.008 + 0.025, for 1.353 in all.
double BuildProfile::strength(uint64_t n) const {
  // Deck upgrades over a fresh deck.
  int upgrades = 0;
  for (int id = 0; id < deckSize; ++id) {
    const Card& c = cards[id];
    // Four ids share each starting rank, from 2 for ids 0 to 3 up to 14 for ids 48 to 51. Card 20
    // starts at 7, so at rank 9 with foil it counts 2 + 1. A rank below its start counts 0 and
    // takes nothing away.
    upgrades += std::max(0, c.rank - (id / 4 + 2)) + (c.foil ? 1 : 0) + (c.wild ? 1 : 0);
  }
  // Relic weight by slot.
  double relicWeight = 0.0;
  // A multiplying relic is worth 0.018 in slot 0 and 0.046 in slot 4; another weighs 0.008
  // anywhere.
  for (size_t slot = 0; slot < relics.size(); ++slot)
    relicWeight += multiplies(relics[slot]) ? 0.018 + 0.007 * static_cast<double>(slot) : 0.008;
  // Levels gained, each category counting at most 20.
  int levels = 0;
  // Level 1 is the start and adds nothing. Level 30 adds 20, not 29, and the total stops at 40, so
  // two categories at their cap already fill it.
  for (int32_t level : handLevels) levels += std::min(level - 1, 20);
  levels = std::min(levels, 40);
  // In this order, so that every machine rounds alike.
  double s = 1 + 0.025 * std::min(ante, 16);
  s = s + 0.003 * std::min(upgrades, 60);
  s = 0.006 * levels + s;
  s = s + 0.015 * static_cast<double>(std::min<uint64_t>(n, 8));
  s = s + relicWeight;
  // The floor lifts weak builds: ante 1 with n of 1 and nothing else sums to 1.04 and is returned
  // as 1.05.
  return std::clamp(s, 1.05, 1.8);
}

std::string BuildProfile::summary() const {
  const int favored = favoredHand();
  // The negative result must be caught before it can index handNames.
  return "Ante " + std::to_string(ante) + " / " + (favored < 0 ? "Uncommitted" : handNames[favored]) + " / " +
         std::to_string(relics.size()) + " relics";
}

// Nothing is checked here; BuildLibrary::add and the export call valid() before they keep or write
// the profile.
BuildProfile captureBuild(const Game& game) {
  BuildProfile p;
  p.seed = game.seed;
  p.mode = game.mode;
  p.ante = game.ante;
  p.blindsReached = game.blindsReached;
  p.bestHand = game.bestHand;
  p.runScore = game.runScore;
  p.handLevels = game.handLevels;
  for (int c = 0; c < categoryCount; ++c) p.categoryPlays[c] = static_cast<uint32_t>(game.categoryPlays[c]);
  p.cards = game.cards;
  p.relics = game.ownedRelics;
  return p;
}

// Formats in a stream of its own and copies the bytes out, so the locale and format flags of `out`
// cannot alter the numbers.
void writeProfile(std::ostream& out, const BuildProfile& p) {
  std::ostringstream s;
  s.imbue(std::locale::classic());
  s << p.seed << ' ' << numberOf(p.mode) << ' ' << p.ante << ' ' << p.blindsReached << ' ' << p.bestHand << ' '
    << p.runScore << '\n';
  for (int32_t level : p.handLevels) s << level << ' ';
  s << '\n';
  for (uint32_t plays : p.categoryPlays) s << plays << ' ';
  s << '\n';
  // The count goes first because the number of relics varies; the reader needs it to know where
  // the cards begin.
  s << p.relics.size();
  for (int32_t id : p.relics) s << ' ' << id;
  s << '\n';
  for (const Card& c : p.cards) s << c.rank << ' ' << c.suit << ' ' << int(c.foil) << ' ' << int(c.wild) << '\n';
  const std::string text = s.str();
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

bool readProfile(std::istream& in, BuildProfile& profile) {
  BuildProfile p;
  int32_t mode = 0;
  if (!readNumber(in, p.seed) || !readNumber(in, mode) || !readNumber(in, p.ante) || !readNumber(in, p.blindsReached) ||
      !readNumber(in, p.bestHand) || !readNumber(in, p.runScore))
    return false;
  p.mode = static_cast<RunMode>(mode);  // checked by valid()
  for (int32_t& level : p.handLevels)
    if (!readNumber(in, level)) return false;
  for (uint32_t& plays : p.categoryPlays)
    if (!readNumber(in, plays)) return false;
  uint64_t count = 0;
  // Bounded before the resize, so a wrong count cannot claim memory.
  if (!readNumber(in, count) || count > maxRelics) return false;
  p.relics.resize(static_cast<size_t>(count));
  for (int32_t& id : p.relics)
    if (!readNumber(in, id)) return false;
  for (Card& c : p.cards)
    if (!readNumber(in, c.rank) || !readNumber(in, c.suit) || !readFlag(in, c.foil) || !readFlag(in, c.wild))
      return false;
  // Ranges are checked once all fields are read; until then only `p` has changed, and `profile`
  // keeps its old contents on any failure.
  if (!p.valid()) return false;
  profile = std::move(p);
  return true;
}

}  // namespace lumora
