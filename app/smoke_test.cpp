// The self-check's timing: one injected click every four frames, none while a
// result delay runs, a check after each click that it hit the named control
// and reached its state, and a time-out.
#include "app/smoke_test.h"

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

}  // namespace

UiSmokeTest::UiSmokeTest(App& app, bool enabled) : app(app), enabled(enabled) {
  if (!enabled) return;
  steps = smokeTestSteps(app);
  report.open("ui-smoke.txt", std::ios::out | std::ios::trunc);
}

UiSmokeTest::UiSmokeTest(App& app, std::vector<Step> stepList, const std::filesystem::path& reportPath)
    : app(app), enabled(true), steps(std::move(stepList)) {
  report.open(reportPath, std::ios::out | std::ios::trunc);
}

void UiSmokeTest::beforeFrame(int frame) {
  if (!enabled) return;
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
  } else if (frame >= timeoutFrame) {
    code = timedOut;
    complete = true;
  }
}

}  // namespace lumora
