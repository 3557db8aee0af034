// Writing and reading the run save text, and saving it safely to disk.
#include "persistence/run_save.h"

#include <charconv>
#include <locale>
#include <sstream>

#include "core/real_text.h"
#include "core/shop.h"
#include "persistence/tokens.h"
#include "platform/files.h"

namespace lumora {

namespace {

constexpr const char* runMagic = "LUMORA_DESKTOP";
constexpr int writtenVersion = 2;
// A run on the difficulty ladder is written as version 3 with a TIER line at
// the end: a reader that knows only versions 1 and 2 refuses it outright
// rather than playing it under the house's own rules. Tier 0 stays version 2,
// byte for byte.
constexpr int tieredVersion = 3;

// 17 significant digits in general form: reads back to the identical double.
std::string realText(double value) {
  std::string text = generalText(value, 17);
  return text.empty() ? std::string("1") : text;
}

// A generator whose state is all zero bits draws zero for ever, which would
// stall every uniform draw; such a state never comes from a real seed.
bool drawsOnlyZeros(const Rng& rng) {
  Rng probe = rng;
  for (size_t i = 0; i < 2 * Rng::stateWords; ++i)
    if (probe() != 0) return false;
  return true;
}

// The 624 words as stored and the position. A position past the end means
// "regenerate at the next draw".
bool readGenerator(std::istream& in, Rng& rng) {
  std::array<uint32_t, Rng::stateWords> words{};
  for (uint32_t& word : words)
    if (!readNumber(in, word)) return false;
  uint64_t position = 0;
  if (!readNumber(in, position)) return false;
  Rng parsed;
  parsed.setState(words, position > Rng::stateWords ? Rng::stateWords : static_cast<size_t>(position));
  if (drawsOnlyZeros(parsed)) return false;
  rng = parsed;
  return true;
}

void writeGenerator(std::ostream& out, const Rng& rng) {
  for (uint32_t word : rng.words()) out << word << ' ';
  out << rng.position() << '\n';
}

template <size_t N>
bool readArray(std::istream& in, std::array<int, N>& values) {
  for (int& v : values)
    if (!readNumber(in, v)) return false;
  return true;
}

bool readCard(std::istream& in, Card& card) {
  return readNumber(in, card.rank) && readNumber(in, card.suit) && readFlag(in, card.foil) && readFlag(in, card.wild);
}

bool readOffer(std::istream& in, Offer& offer) {
  int kind = 0;
  if (!readNumber(in, kind) || !readNumber(in, offer.value) || !readNumber(in, offer.price) ||
      !readFlag(in, offer.sold))
    return false;
  offer.kind = static_cast<OfferKind>(kind);  // checked with the rest of the run
  return true;
}

// The 18 values of the position line.
bool readPosition(std::istream& in, Game& g) {
  int phase = 0;
  if (!readNumber(in, phase) || phase < static_cast<int>(RunPhase::Playing) || phase > static_cast<int>(RunPhase::Won))
    return false;
  g.phase = static_cast<RunPhase>(phase);
  for (int* v : {&g.ante, &g.blind, &g.cash, &g.hands, &g.discards, &g.extraHands, &g.extraDiscards, &g.blindsReached,
                 &g.rerolls, &g.lastEarnings, &g.interest, &g.blindReward})
    if (!readNumber(in, *v)) return false;
  return readNumber(in, g.roundScore) && readNumber(in, g.bestHand) && readNumber(in, g.runScore) &&
         readFlag(in, g.taxPaid) && readFlag(in, g.endless);
}

// The MODES line.
bool readModes(std::istream& in, Game& g) {
  int mode = 0;
  if (!expectWord(in, "MODES") || !readNumber(in, mode) || mode < numberOf(RunMode::Classic) ||
      mode > numberOf(RunMode::EchoTable))
    return false;
  g.mode = static_cast<RunMode>(mode);
  if (!readNumber(in, g.seed)) return false;
  int starter = 0, contract = 0;
  for (int* v : {&starter, &g.lastCategory, &g.varietyStreak, &g.categoriesThisBlind, &g.discardsUsed, &contract})
    if (!readNumber(in, *v)) return false;
  // Both are checked with the rest of the run.
  g.starter = static_cast<Starter>(starter);
  g.contract = static_cast<ContractId>(contract);
  return readFlag(in, g.actedThisBlind) && readNumber(in, g.contractReward) && readFlag(in, g.draftResolved) &&
         readFlag(in, g.buildRecorded) && readReal(in, g.echoMultiplier) && readNumber(in, g.echoFavored);
}

}  // namespace

void writeVector(std::ostream& out, const std::vector<int>& list) {
  std::string line = std::to_string(list.size());
  for (int v : list) line += ' ' + std::to_string(v);
  line += '\n';
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

bool readVector(std::istream& in, std::vector<int>& list, size_t max) {
  uint64_t count = 0;
  if (!readNumber(in, count) || count > max) return false;
  std::vector<int> values(static_cast<size_t>(count));
  for (int& v : values)
    if (!readNumber(in, v)) return false;
  list = std::move(values);
  return true;
}

void writeRunSave(std::ostream& out, const Game& g) {
  std::ostringstream s;
  s.imbue(std::locale::classic());
  s << runMagic << ' ' << (g.tier > 0 ? tieredVersion : writtenVersion) << '\n';
  s << static_cast<int>(g.phase) << ' ' << g.ante << ' ' << g.blind << ' ' << g.cash << ' ' << g.hands << ' '
    << g.discards << ' ' << g.extraHands << ' ' << g.extraDiscards << ' ' << g.blindsReached << ' ' << g.rerolls << ' '
    << g.lastEarnings << ' ' << g.interest << ' ' << g.blindReward << ' ' << g.roundScore << ' ' << g.bestHand << ' '
    << g.runScore << ' ' << int(g.taxPaid) << ' ' << int(g.endless) << '\n';
  for (int level : g.handLevels) s << level << ' ';
  s << '\n';
  for (const Card& c : g.cards) s << c.rank << ' ' << c.suit << ' ' << int(c.foil) << ' ' << int(c.wild) << '\n';
  writeVector(s, g.drawPile);
  writeVector(s, g.hand);
  writeVector(s, g.selected);
  writeVector(s, g.ownedRelics);
  s << g.offers.size() << '\n';
  for (const Offer& o : g.offers)
    s << numberOf(o.kind) << ' ' << o.value << ' ' << o.price << ' ' << int(o.sold) << '\n';
  writeGenerator(s, g.rng);
  s << "MODES " << static_cast<int>(g.mode) << ' ' << g.seed << ' ' << numberOf(g.starter) << ' ' << g.lastCategory
    << ' ' << g.varietyStreak << ' ' << g.categoriesThisBlind << ' ' << g.discardsUsed << ' ' << numberOf(g.contract)
    << ' ' << int(g.actedThisBlind) << ' ' << g.contractReward << ' ' << int(g.draftResolved) << ' '
    << int(g.buildRecorded) << ' ' << realText(g.echoMultiplier) << ' ' << g.echoFavored << '\n';
  for (int plays : g.categoryPlays) s << plays << ' ';
  s << '\n';
  writeVector(s, g.draftChoices);
  s << "STORY 1";
  for (int choice : g.storyChoices) s << ' ' << choice;
  s << '\n';
  if (g.tier > 0) s << "TIER " << g.tier << '\n';
  const std::string text = s.str();
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

bool readRunSave(std::istream& in, Game& game) {
  // A scratch run supplies whatever the file does not carry.
  Game g(1);

  // Magic word and version.
  int version = 0;
  if (!expectWord(in, runMagic) || !readNumber(in, version) || version < 1 || version > tieredVersion) return false;

  // The part both versions share.
  if (!readPosition(in, g) || !readArray(in, g.handLevels)) return false;
  for (Card& c : g.cards)
    if (!readCard(in, c)) return false;
  if (!readVector(in, g.drawPile, deckSize) || !readVector(in, g.hand, handSize) ||
      !readVector(in, g.selected, maxSelected) || !readVector(in, g.ownedRelics, maxRelics))
    return false;
  uint64_t offerCount = 0;
  if (!readNumber(in, offerCount) || offerCount > static_cast<uint64_t>(maxOffers)) return false;
  g.offers.assign(static_cast<size_t>(offerCount), Offer{});
  for (Offer& o : g.offers)
    if (!readOffer(in, o)) return false;
  if (!readGenerator(in, g.rng)) return false;

  if (version == 1) {
    // Older runs predate modes: Classic, seed unknown.
    g.seed = 0;
  } else {
    // Modes, play counts and the pending draft.
    if (!readModes(in, g) || !readArray(in, g.categoryPlays) || !readVector(in, g.draftChoices, draftSize))
      return false;
    // The story line is optional in version 2; what follows it is ignored.
    // Version 3 has it and then its tier, 1 or more.
    if (version == tieredVersion || !onlyWhitespaceLeft(in)) {
      int storyVersion = 0;
      if (!expectWord(in, "STORY") || !readNumber(in, storyVersion) || storyVersion != 1) return false;
      if (!readArray(in, g.storyChoices)) return false;
    }
    if (version == tieredVersion && (!expectWord(in, "TIER") || !readNumber(in, g.tier) || g.tier < 1)) return false;
  }

  // Every bound and cross-check.
  if (!g.valid()) return false;

  // Commit.
  g.lastPlayed.clear();
  g.lastScore = Score{};
  g.message = "Run resumed.";
  game = std::move(g);
  return true;
}

bool saveRun(const Game& game, const std::filesystem::path& path) {
  std::ostringstream text;
  writeRunSave(text, game);
  return replaceFile(path, text.str());
}

bool loadRun(Game& game, const std::filesystem::path& path) {
  // Read into memory first, bounded: a folder, a pipe, a device or a failing
  // disk is refused before the token reader sees anything.
  std::string text;
  if (!readSmallFile(path, runSaveFileLimit, text)) return false;
  std::istringstream in(text);
  return readRunSave(in, game);
}

}  // namespace lumora
