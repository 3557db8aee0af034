// The self-check's timing: one injected click every four frames, none while a
// result delay runs, a check after each click that it hit the named control
// and reached its state, and a time-out. Without the mouse, focus keys walk
// to each step's control instead and press it.
#include "app/smoke_test.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "app/app.h"
#include "app/screen_capture.h"

namespace lumora {

namespace {

constexpr Vector2 offCanvas{-100.0f, -100.0f};

// Whether this frame's click went to the control `step` names; says which it
// went to when not, for whoever moves a control.
bool clickedTheNamedControl(const Ui& ui, const UiSmokeTest::Step& step) {
  const std::optional<Ui::DrawnControl> hit = ui.clickedControl();
  if (hit && hit->label == step.control) return true;
  std::fprintf(stderr, "self-check: \"%s\" clicked %s%.*s%s, not \"%s\"\n", step.name.c_str(), hit ? "\"" : "",
               hit ? static_cast<int>(hit->label.size()) : 7, hit ? hit->label.data() : "nothing", hit ? "\"" : "",
               step.control.c_str());
  return false;
}

// The control a click at `point` would reach in the frame last drawn: the
// first live one drawn there, as the click rule takes it; -1 when none.
int controlAt(const Ui& ui, Vector2 point) {
  for (int i = 0; i < ui.drawnControlCount(); ++i) {
    const Ui::DrawnControl c = ui.drawnControl(i);
    if (c.live && CheckCollisionPointRec(point, c.rect)) return i;
  }
  return -1;
}

Vector2 centreOf(Rectangle r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

float distanceBetween(Rectangle a, Rectangle b) {
  const Vector2 p = centreOf(a), q = centreOf(b);
  return std::hypot(p.x - q.x, p.y - q.y);
}

// The focus key that brings focus from `from` nearest to `target`: an arrow
// when one lands on it or closer, else Tab, which reaches every control.
FocusMove nextMoveTowards(const std::vector<FocusSpot>& spots, int from, int target) {
  FocusMove best = FocusMove::Next;
  if (from < 0) return best;
  float bestDistance = distanceBetween(spots[static_cast<size_t>(from)].rect, spots[static_cast<size_t>(target)].rect);
  for (FocusMove move : {FocusMove::Up, FocusMove::Down, FocusMove::Left, FocusMove::Right}) {
    const int to = moveFocus(spots, from, move);
    if (to == target) return move;
    if (to == from) continue;
    const float d = distanceBetween(spots[static_cast<size_t>(to)].rect, spots[static_cast<size_t>(target)].rect);
    if (d < bestDistance) {
      bestDistance = d;
      best = move;
    }
  }
  return best;
}

KeyPresses keyFor(FocusMove move) {
  KeyPresses keys;
  switch (move) {
    case FocusMove::Up:
      keys.up = true;
      break;
    case FocusMove::Down:
      keys.down = true;
      break;
    case FocusMove::Left:
      keys.left = true;
      break;
    case FocusMove::Right:
      keys.right = true;
      break;
    case FocusMove::Next:
      keys.next = true;
      break;
    case FocusMove::Previous:
      keys.previous = true;
      break;
  }
  return keys;
}

}  // namespace

void UiSmokeTest::keysBeforeFrame() {
  // The pointer rests off the canvas for the whole check, so the ring stays.
  clickPending = false;
  app.ui.clicked = false;
  app.ui.mouse = offCanvas;
  if (app.resultDelayLeft() != 0.0f || nextStep >= steps.size()) return;
  // A press changes the screen while its frame is drawn: the frames after it
  // show the new screen whole before focus moves over it.
  if (quietFrames > 0) {
    --quietFrames;
    return;
  }
  const Ui& ui = app.ui;
  const int target = controlAt(ui, steps[nextStep].point);
  const int here = ui.focusedControl();
  if (target < 0 && keysThisStep < keysPerStep) {
    // Nothing to walk to yet (the first frame, a screen still changing).
    ++keysThisStep;
    return;
  }
  if (target < 0 || (here == target && ui.focus.shown) || keysThisStep >= keysPerStep) {
    // Pressed where focus is; with no control at the point, or focus that
    // never got there, the step's own check reports what the press did.
    KeyPresses press;
    press.activate = true;
    app.applyKeys(press);
    clickPending = true;
    keysThisStep = 0;
    quietFrames = keysQuietFrames;
    return;
  }
  std::vector<FocusSpot> spots;
  for (int i = 0; i < ui.drawnControlCount(); ++i) spots.push_back({ui.drawnControl(i).rect, ui.drawnControl(i).live});
  app.applyKeys(keyFor(nextMoveTowards(spots, here, target)));
  ++keysThisStep;
}

UiSmokeTest::UiSmokeTest(App& app, bool enabled, bool byKeys) : app(app), enabled(enabled), byKeys(byKeys) {
  if (!enabled) return;
  steps = smokeTestSteps(app);
  report.open("ui-smoke.txt", std::ios::out | std::ios::trunc);
}

UiSmokeTest::UiSmokeTest(App& app, std::vector<Step> stepList, const std::filesystem::path& reportPath, bool byKeys)
    : app(app), enabled(true), byKeys(byKeys), steps(std::move(stepList)) {
  report.open(reportPath, std::ios::out | std::ios::trunc);
}

void UiSmokeTest::beforeFrame(int frame) {
  if (!enabled) return;
  if (byKeys) {
    keysBeforeFrame();
    return;
  }
  // The real pointer never reaches the widgets while the script runs.
  clickPending = frame % clickInterval == 0 && app.resultDelayLeft() == 0.0f && nextStep < steps.size();
  app.ui.clicked = clickPending;
  app.ui.mouse = clickPending ? steps[nextStep].point : offCanvas;
}

void UiSmokeTest::afterFrame(int frame) {
  if (!enabled || complete) return;
  if (clickPending) {
    const Step& step = steps[nextStep++];
    const bool ok = clickedTheNamedControl(app.ui, step) && step.check();
    report << (ok ? "PASS " : "FAIL ") << step.name << '\n' << std::flush;
    if (!ok) {
      // The picture of the frame after the failed click; a session without a
      // window (the tests) has none to take.
      if (IsWindowReady()) captureScreen("ui-smoke-failure.png");
      code = stepFailed;
      complete = true;
      return;
    }
  }
  if (nextStep == steps.size()) {
    code = passed;
    complete = true;
  } else if (frame >= (byKeys ? keysTimeoutFrame : timeoutFrame)) {
    code = timedOut;
    complete = true;
  }
}

}  // namespace lumora
