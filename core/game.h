// The complete state of one run and every rule that changes it. A plain value:
// copying a Game copies the whole run.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/blinds.h"
#include "core/card.h"
#include "core/contracts.h"
#include "core/random.h"

namespace lumora {

class Game {
 public:
  explicit Game(uint32_t seed);

  // Card flow (run state).
  bool toggle(int cardId);
  void clearSelection();
  // Whether Clear would change anything: cards selected in play. Clear is
  // always allowed; at worst it changes nothing.
  bool hasSelectionToClear() const { return phase == RunPhase::Playing && !selected.empty(); }
  void sort(bool bySuit);
  void fillHand();
  void removeSelected();
  bool discard();
  std::vector<Card> selectedCards() const;

  // Scoring.
  Score evaluate(const std::vector<Card>& played) const;
  // The same totals without the steps behind them: for callers that never
  // show the breakdown, such as the headless player.
  Score evaluateTotals(const std::vector<Card>& played) const;
  Score preview() const;

  // Blinds, antes and progression.
  // `tier` is the difficulty ladder's rung (house_limits.h); 0 plays the
  // house's own rules.
  void newRun(uint32_t seed, RunMode mode, Starter starter, int tier = 0);
  void startBlind();
  int64_t target() const;
  // The boss of the current blind; none before the third blind of an ante.
  // Inline: scoring asks for it on every hand it scores.
  std::optional<Boss> boss() const {
    if (blind == 2) return anteBoss();
    return std::nullopt;
  }
  // The boss waiting at the end of this ante, known from its first blind on.
  Boss anteBoss() const { return static_cast<Boss>((ante - 1) % bossCount); }
  std::string blindName() const;
  bool play();
  bool next();

  // Shop.
  void makeShop();
  bool buy(int index);
  bool sell(int index);
  bool reroll();
  bool moveRelic(int index, int direction);
  std::string offerName(const Offer& offer) const;
  std::string offerDescription(const Offer& offer) const;

  // Table contracts.
  bool canChooseContract() const;
  bool chooseContract(int id);
  std::string contractName() const;
  int completedContract(const Score& score, int playedCount) const;

  // Relic draft.
  void prepareDraft();
  bool takeDraft(int index);
  bool passDraft();

  // Club story.
  bool clubStoryPending() const;
  bool chooseClubStory(int reply);
  std::string clubEnding() const;

  // Modes and starters.
  std::string modeName() const;
  std::string starterName() const;

  // Every bound and cross-check that play keeps; a loaded run must pass it.
  bool valid() const;

  RunPhase phase = RunPhase::Playing;
  int ante = 1;
  int blind = 0;
  int cash = 0;
  int hands = 0;
  int discards = 0;
  int extraHands = 0;
  int extraDiscards = 0;
  int blindsReached = 0;
  int rerolls = 0;
  int lastEarnings = 0;
  int interest = 0;
  int blindReward = 0;
  int64_t roundScore = 0;
  int64_t bestHand = 0;
  int64_t runScore = 0;
  bool taxPaid = false;
  bool endless = false;
  std::array<int, categoryCount> handLevels{};
  std::array<Card, deckSize> cards{};
  std::vector<int> drawPile;
  std::vector<int> hand;
  std::vector<int> selected;
  std::vector<int> ownedRelics;
  std::vector<Offer> offers;
  std::vector<Card> lastPlayed;
  Score lastScore;
  std::string message;
  Rng rng;
  RunMode mode = RunMode::Classic;
  uint32_t seed = 0;
  Starter starter = Starter::Balanced;
  int lastCategory = -1;
  int varietyStreak = 0;
  int categoriesThisBlind = 0;
  int discardsUsed = 0;
  ContractId contract = ContractId::NoContract;
  bool actedThisBlind = false;
  int contractReward = 0;
  bool draftResolved = false;
  bool buildRecorded = false;
  std::vector<int> draftChoices;
  std::array<int, categoryCount> categoryPlays{};
  double echoMultiplier = 1.0;
  int echoFavored = -1;
  std::array<int, chapterCount> storyChoices{};
  int tier = 0;

 private:
  // Velvet Lock wants five cards: with fewer in hand and none left to draw,
  // no hand can be played, so the run is over rather than stuck.
  bool velvetLockOutOfCards() const;
  void loseRun();
};

}  // namespace lumora
