// The scoring show's timeline: step lengths, and the state of the count at a moment.
#include "app/scoring_show.h"

#include <algorithm>
#include <cmath>

namespace lumora {

namespace {

// Lays a hand's scoring steps out on a clock and reads that clock back at a given moment. planShow
// places the steps end to end after the gathering, showAt finds the step acting at a time and
// rolls the counters from the step before it, and ticksBy counts the ticking steps begun. Beats
// and steps are matched by index, so the plan must come from the same step list.
float stepSeconds(ScoreStep::Kind kind) {
  switch (kind) {
    case ScoreStep::Kind::Base:
      return showBaseSeconds;
    case ScoreStep::Kind::CardScored:
    case ScoreStep::Kind::CardLeftOut:
      return showCardSeconds;
    case ScoreStep::Kind::BossRule:
      return showBossSeconds;
    case ScoreStep::Kind::Relic:
      return showRelicSeconds;
    case ScoreStep::Kind::PerformerBonus:
    case ScoreStep::Kind::EchoPenalty:
      return showModeSeconds;
    case ScoreStep::Kind::Total:
      return showTotalSeconds;
  }
  return 0.0f;
}

// Counters roll in the first two thirds of a step and rest for the last.
double rolled(double from, double to, float progress) {
  // At progress 1/3, p is 0.5 and the counter is halfway; from 2/3 on, p stays at 1 and the step's
  // final figure stands still.
  const float p = std::min(progress * 1.5f, 1.0f);
  return from + (to - from) * static_cast<double>(p);
}

}  // namespace

ShowPlan planShow(const std::vector<ScoreStep>& steps, float timeScale) {
  ShowPlan plan;
  if (steps.empty() || timeScale <= 0.0f) {
    // One zeroed beat per step keeps the indexes matched, while end stays 0, so showAt gives the
    // finished count from time 0.
    plan.beats.resize(steps.size());
    return plan;
  }
  float at = showGatherSeconds * timeScale;
  plan.gatherEnd = at;
  plan.beats.reserve(steps.size());
  for (const ScoreStep& step : steps) {
    const float length = stepSeconds(step.kind) * timeScale;
    plan.beats.push_back({at, length});
    // At normal pace a Base step starts at 0.25 and lasts 0.2, so the first card starts at 0.45
    // and the next at 0.59.
    at += length;
  }
  plan.flyStart = at;
  plan.end = at + showFlySeconds * timeScale;
  return plan;
}

ShowMoment showAt(const ShowPlan& plan, const std::vector<ScoreStep>& steps, int64_t total, float t) {
  ShowMoment m;
  if (steps.empty()) {
    m.done = true;
    return m;
  }
  // Checked before the flight below, so the division there has t between flyStart and end and a
  // divisor above zero.
  if (t >= plan.end) {
    m.done = true;
    m.step = static_cast<int>(steps.size());
    m.baseShown = true;
    m.chips = steps.back().chips;
    m.mult = steps.back().mult;
    m.scoreFactor = steps.back().scoreFactor;
    m.total = total;
    m.fly = 1.0f;
    return m;
  }
  m.gather = plan.gatherEnd > 0.0f ? std::clamp(t / plan.gatherEnd, 0.0f, 1.0f) : 1.0f;
  for (size_t i = 0; i < steps.size(); ++i) {
    // Beats are in rising order of start, so the first one still ahead ends the search. During the
    // gathering that is beat 0, and step stays -1.
    if (t < plan.beats[i].start) break;
    m.step = static_cast<int>(i);
  }
  if (m.step < 0) return m;

  m.baseShown = true;
  const size_t i = static_cast<size_t>(m.step);
  const ShowBeat& beat = plan.beats[i];
  m.progress = beat.length > 0.0f ? std::clamp((t - beat.start) / beat.length, 0.0f, 1.0f) : 1.0f;
  const ScoreStep& now = steps[i];
  // The first step has no predecessor and is compared with itself, so its figures appear at once
  // instead of rolling up from zero.
  const ScoreStep& before = i > 0 ? steps[i - 1] : now;
  m.chips = static_cast<int>(std::lround(rolled(before.chips, now.chips, m.progress)));
  m.mult = rolled(before.mult, now.mult, m.progress);
  m.scoreFactor = now.scoreFactor;
  if (now.kind == ScoreStep::Kind::Total) m.total = static_cast<int64_t>(std::llround(rolled(0.0, total, m.progress)));
  // No beat covers the flight: the last step stays current with its progress held at 1, and the
  // total is set outright.
  if (t >= plan.flyStart) {
    m.total = total;
    m.fly = std::clamp((t - plan.flyStart) / (plan.end - plan.flyStart), 0.0f, 1.0f);
  }

  // A card rises and settles over its own step; a relic pulses over its own.
  const float arc = std::sin(3.14159265f * m.progress);
  // The index picks a place in cardLift, so it is held within the array. A card left out rises to
  // only 0.3 of a scored card's height.
  if ((now.kind == ScoreStep::Kind::CardScored || now.kind == ScoreStep::Kind::CardLeftOut) && now.index >= 0 &&
      now.index < maxSelected)
    m.cardLift[static_cast<size_t>(now.index)] = now.kind == ScoreStep::Kind::CardScored ? arc : 0.3f * arc;
  if (now.kind == ScoreStep::Kind::Relic) {
    m.pulsingSlot = now.index;
    m.pulse = arc;
  }
  return m;
}

// A step counts from the instant its beat starts, so the result never falls as t grows.
// advanceShow relies on this when it compares the count with the ticks already heard.
int ticksBy(const ShowPlan& plan, const std::vector<ScoreStep>& steps, float t) {
  int ticks = 0;
  for (size_t i = 0; i < steps.size() && i < plan.beats.size(); ++i)
    if (stepTicks(steps[i]) && t >= plan.beats[i].start) ++ticks;
  return ticks;
}

}  // namespace lumora
