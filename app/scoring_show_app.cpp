// Running the scoring show: started by a played hand, advanced with the
// frame's time, skipped by a click, Space or Enter. The run was saved by the
// play itself, before the show begins.
#include <algorithm>

#include "app/app.h"
#include "app/pace.h"
#include "core/score_steps.h"

namespace lumora {

void App::startShow() {
  show = ScoringShow{};
  show.steps = countSteps(run().lastScore);
  show.plan = planShow(show.steps, paceTimeScale(settings.pace));
  show.cards = run().lastPlayed;
  show.category = run().lastScore.category;
  show.level = run().lastScore.level;
  show.total = run().lastScore.total;
  show.running = show.plan.end > 0.0f;
  // The table is held through the show, and after a hand that ended the
  // blind for the result as well.
  const float result = run().phase == RunPhase::Playing ? 0.0f : resultDelayFor(settings.pace);
  resultDelay = show.plan.end + result;
  if (!show.running) endShow();
}

void App::endShow() {
  show.running = false;
  show.held = false;
  show.clock = show.plan.end;
  playFlash = 1.0f;
  startFinish();
  audio.play(Audio::Play);
  showOutcome(true);
  noteChange();
}

void App::skipShow() {
  if (!show.running) return;
  resultDelay = std::max(resultDelay - show.remaining(), 0.0f);
  endShow();
  // What was to follow the count comes at once too.
  finishMotion();
}

void App::advanceShow(float dt) {
  if (!show.running) return;
  show.clock += dt;
  const int ticks = ticksBy(show.plan, show.steps, show.clock);
  // Frames far apart may pass several beginnings at once; the last is heard.
  if (ticks > show.ticksHeard) {
    show.ticksHeard = ticks;
    audio.playTick(ticks - 1);
  }
  if (show.clock >= show.plan.end) endShow();
}

}  // namespace lumora
