// Starting runs and blinds, targets, playing a hand and moving on.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/action.h"
#include "core/blinds.h"
#include "core/game.h"
#include "core/hands.h"
#include "core/modes.h"
#include "core/relics.h"
#include "core/text.h"

namespace lumora {

// The tier, ante, blind and echoMultiplier must be set before startBlind, which works out the
// hands and the target from them. An Echo table run gets its own multiplier only afterwards, from
// applyEchoSetup.
void Game::newRun(uint32_t runSeed, RunMode runMode, Starter runStarter, int runTier) {
  // Identity of the run and its generator.
  mode = runMode;
  tier = clampTier(runTier);
  seed = runSeed;
  buildRecorded = false;
  rng.seed(runSeed);
  categoryPlays.fill(0);
  starter = static_cast<Starter>(std::clamp(numberOf(runStarter), 0, starterCount - 1));
  echoFavored = -1;
  echoMultiplier = 1.0;
  storyChoices.fill(0);

  // Position and the starter's opening purse.
  phase = RunPhase::Playing;
  ante = 1;
  blind = 0;
  blindsReached = 1;
  cash = 6;
  extraHands = 0;
  extraDiscards = 0;
  if (starter == Starter::Planner) {
    cash = 4;
    extraDiscards = 1;
  }

  // Scores and levels. The last clear's figures go too, so a run's save
  // text depends only on its seed and actions, not on the run before it.
  rerolls = 0;
  lastEarnings = 0;
  interest = 0;
  blindReward = 0;
  roundScore = 0;
  bestHand = 0;
  runScore = 0;
  endless = false;
  // Levels count from 1: levelChips and levelMult add level - 1 steps, so a new run scores the
  // base values.
  handLevels.fill(1);

  // Relics, shop and a fresh deck.
  ownedRelics = {ChromeSmile};
  offers.clear();
  // Id 0 becomes rank 2 of suit 0, and id 51 becomes rank 14 of suit 3.
  for (int i = 0; i < deckSize; ++i) cards[i] = Card{i / 4 + 2, i % 4, false, false};

  // Deal.
  startBlind();
  // Replaces the target message that startBlind has just set.
  message = "Chrome Smile joins the table.";
}

void Game::startBlind() {
  phase = RunPhase::Playing;
  contract = ContractId::NoContract;
  actedThisBlind = false;
  contractReward = 0;
  lastCategory = -1;
  varietyStreak = 0;
  categoriesThisBlind = 0;
  discardsUsed = 0;
  draftChoices.clear();
  // No draft is pending during a blind; prepareDraft decides this again at the clear.
  draftResolved = true;
  roundScore = 0;
  taxPaid = false;

  hands = handsPerBlind(extraHands, tier);
  discards = boss() == Boss::DryWell ? 0 : extraDiscards + baseDiscards;

  drawPile.resize(deckSize);
  // Starting from id order makes the shuffle depend on the generator's state alone, not on what
  // the last blind left in the pile.
  std::iota(drawPile.begin(), drawPile.end(), 0);
  shuffleIds(rng, drawPile);

  hand.clear();
  selected.clear();
  lastPlayed.clear();
  lastScore = Score{};
  offers.clear();

  fillHand();
  sort(false);
  message = blindName() + ". Target: " + number(target()) + ".";
}

// The raises multiply instead of adding up. Growth is applied ante - 1 times, so ante 1 has none
// and ante 3 has it twice.
int64_t Game::target() const {
  const int index = std::clamp(blind, 0, 2);
  const double growth = hasLimit(tier, HouseLimit::SteepClimb) ? steepClimbGrowth : anteGrowth;
  double t = std::pow(growth, ante - 1) * (baseTargets[index] * echoMultiplier);
  if (boss() == Boss::TheNeedle) t *= needleFactor;
  if (hasLimit(tier, HouseLimit::HighStakes)) t *= highStakesFactor;
  if (hasLimit(tier, HouseLimit::IronBoss) && blind == 2) t *= ironBossFactor;
  // Capped while still a double, since pow can grow without bound in endless play and casting a
  // value outside the int64_t range is undefined.
  t = std::min(t, targetCap);
  return static_cast<int64_t>(std::round(t));
}

std::string Game::blindName() const {
  if (blind == 2) return bossNames[indexOf(anteBoss())];
  return plainBlindNames[std::clamp(blind, 0, 1)];
}

Verdict checkPlay(const Game& game) {
  if (game.phase != RunPhase::Playing || game.hands < 1) return unavailableVerdict;
  if (game.selected.empty()) return unavailableWithHint("Select one to five cards to play.");
  if (game.boss() == Boss::VelvetLock && game.selected.size() != 5)
    return refusal("Velvet Lock demands exactly five cards.");
  return allowedVerdict;
}

bool Game::play() {
  if (const Verdict v = checkPlay(*this); !v.allowed()) return refuse(*this, v);

  // Score the hand.
  actedThisBlind = true;
  lastPlayed = selectedCards();
  // Scored before the bookkeeping below, so evaluate sees the streak and categories as the earlier
  // hands left them.
  lastScore = evaluate(lastPlayed);
  const int c = lastScore.category;
  const int64_t total = lastScore.total;

  // Variety bookkeeping.
  if (lastCategory >= 0 && c != lastCategory)
    varietyStreak = std::min(varietyStreak + 1, maxVarietyStreak);
  else
    varietyStreak = 0;
  // Categories 1, 3, 1, 1 give streaks 0, 1, 2, 0. The -1 set by startBlind keeps a blind's first
  // hand from counting as a change.
  lastCategory = c;
  // One bit for each category: playing 1 and then 4 gives 2 + 16 = 18, two set bits, which is
  // enough for MixItUp.
  categoriesThisBlind |= 1 << c;
  categoryPlays[c] += 1;

  // The Tax.
  if (boss() == Boss::TheTax && !taxPaid) {
    cash = std::max(cash - 2, 0);
    taxPaid = true;
  }

  // Scores, never wrapping.
  runScore = total > runScoreCap - runScore ? runScoreCap : runScore + total;
  roundScore += total;
  hands -= 1;
  bestHand = std::max(bestHand, total);

  // Refill and report.
  removeSelected();
  message = std::string(handNames[c]) + " scored " + number(total) + ".";

  // Clear.
  if (roundScore >= target()) {
    blindReward = blindRewardAt(boss() == Boss::TheNeedle ? needleReward : blindRewards[std::clamp(blind, 0, 2)], tier);
    if (std::find(ownedRelics.begin(), ownedRelics.end(), DeepPockets) != ownedRelics.end()) blindReward += 3;
    // Interest is worked out on the cash held before this clear's earnings, but after any tax.
    interest = interestOn(cash);
    // The count comes from lastPlayed because removeSelected has already emptied selected.
    contractReward = completedContract(lastScore, static_cast<int>(lastPlayed.size()));
    const int earned = contractReward + leftoverHandsPay(hands, tier) + blindReward + interest;
    cash = std::min(cash + earned, cashCap);
    lastEarnings = earned;
    phase = (ante == finalAnte && blind == 2 && !endless) ? RunPhase::Won : RunPhase::Shop;
    rerolls = 0;
    // Stocked after a win too: next only switches the phase from Won to Shop and builds no offers
    // itself.
    makeShop();
    prepareDraft();
    message = "Blind cleared. +$" + std::to_string(earned) + " earned.";
    return true;
  }

  // Out of hands or cards.
  if (hands == 0 || hand.empty() || velvetLockOutOfCards()) loseRun();
  // True means the hand was played, even if it lost the run.
  return true;
}

// Only meaningful after a refill, when a hand this short means that the draw pile has run out.
bool Game::velvetLockOutOfCards() const {
  return boss() == Boss::VelvetLock && hand.size() < static_cast<size_t>(maxSelected);
}

void Game::loseRun() {
  phase = RunPhase::Lost;
  message = "The house holds. Your next run is waiting.";
}

Verdict checkNext(const Game& game) {
  // A win may be left with a draft still open; the draft is enforced on the following call, from
  // the shop.
  if (game.phase == RunPhase::Won) return allowedVerdict;
  if (game.phase != RunPhase::Shop) return unavailableVerdict;
  if (game.mode == RunMode::RelicDraft && !game.draftResolved)
    return refusal("Choose a free relic draft or pass first.");
  return allowedVerdict;
}

// After a win this takes two calls: the first opens the shop in endless play, the second starts
// the next blind. Ante and blind must move before startBlind, which reads both; ante 1, blind 2
// leads to ante 2, blind 0.
bool Game::next() {
  if (const Verdict v = checkNext(*this); !v.allowed()) return refuse(*this, v);
  if (phase == RunPhase::Won) {
    endless = true;
    buildRecorded = false;
    phase = RunPhase::Shop;
    return true;
  }
  blindsReached += 1;
  if (blind == 2) {
    ante += 1;
    blind = 0;
  } else {
    blind += 1;
  }
  startBlind();
  return true;
}

}  // namespace lumora
