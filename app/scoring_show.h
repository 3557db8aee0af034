// The scoring show: a played hand counted step by step on the table. The
// timeline is a pure function of the steps and the pace, so where everything
// stands at a given moment can be worked out, and tested, without a window.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/card.h"
#include "core/score_steps.h"

namespace lumora {

// Lengths at normal pace, in seconds; the pace scales them all. Five scoring
// cards and five relics take 0.25 + 0.2 + 5 x 0.14 + 5 x 0.16 + 0.25 + 0.2
// = 2.4 s; Performer and Echo add 0.18 s each, a boss rule 0.25 s.
inline constexpr float showGatherSeconds = 0.25f;  // the played cards move to the middle
inline constexpr float showBaseSeconds = 0.2f;     // the hand's name and base values
inline constexpr float showCardSeconds = 0.14f;    // each played card, scoring or not
inline constexpr float showBossSeconds = 0.25f;
inline constexpr float showRelicSeconds = 0.16f;
inline constexpr float showModeSeconds = 0.18f;   // Performer, Echo
inline constexpr float showTotalSeconds = 0.25f;  // chips x mult rolls into the total
inline constexpr float showFlySeconds = 0.2f;     // the total flies to the blind's score bar

// When each step acts, index for index with the steps.
struct ShowBeat {
  float start = 0.0f;
  float length = 0.0f;
};

struct ShowPlan {
  std::vector<ShowBeat> beats;
  float gatherEnd = 0.0f;
  float flyStart = 0.0f;
  float end = 0.0f;  // 0 when there is nothing to show, or at instant pace
};

// `timeScale` is the pace's share of the normal lengths (1 normal, 0 instant).
ShowPlan planShow(const std::vector<ScoreStep>& steps, float timeScale);

// Where the show stands at time t.
struct ShowMoment {
  float gather = 1.0f;     // 0..1, the played cards on their way to the middle
  int step = -1;           // the step acting, -1 before the first; the step count once all have acted
  float progress = 0.0f;   // 0..1 within that step
  bool baseShown = false;  // the hand's name and base values are up
  // The counters as the panel shows them, rolling toward each step's figures.
  int chips = 0;
  double mult = 0.0;
  double scoreFactor = 1.0;
  int64_t total = 0;                          // 0 until the total step, then rolling up to the hand's total
  float fly = 0.0f;                           // 0..1, the total on its way to the score bar
  std::array<float, maxSelected> cardLift{};  // 0..1 per played card, in play order
  int pulsingSlot = -1;                       // the relic slot acting, or -1
  float pulse = 0.0f;                         // 0..1..0 over that relic's step
  bool done = false;
};

ShowMoment showAt(const ShowPlan& plan, const std::vector<ScoreStep>& steps, int64_t total, float t);

// How many ticking steps have begun by time t: a tick sounds as each begins,
// the k-th one at the k-th pitch.
int ticksBy(const ShowPlan& plan, const std::vector<ScoreStep>& steps, float t);

// The App's show in progress: what is counted and how far the clock is.
struct ScoringShow {
  std::vector<ScoreStep> steps;
  ShowPlan plan;
  std::vector<Card> cards;  // the played cards, in play order
  int category = 0;
  int level = 1;
  int64_t total = 0;
  float clock = 0.0f;
  bool running = false;
  bool held = false;  // stopped where it is, for a capture of the count
  int ticksHeard = 0;

  ShowMoment now() const { return showAt(plan, steps, total, clock); }
  float remaining() const { return running && plan.end > clock ? plan.end - clock : 0.0f; }
};

// The part of the blind's score still on its way to the score bar: the
// hand's total until the show has flown it there.
inline int64_t scoreInFlight(const ScoringShow& show) {
  return show.running && show.now().fly < 1.0f ? show.total : 0;
}

}  // namespace lumora
