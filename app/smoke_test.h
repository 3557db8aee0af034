// The scripted self-check: injects clicks at fixed canvas points on the real
// screens, one every four frames and never while a played hand's result is
// still on the table, checks the run or UI state after each, writes the
// report "ui-smoke.txt" and ends the session with its exit code.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "raylib.h"

namespace lumora {

class App;

class UiSmokeTest {
 public:
  struct Step {
    std::string name;
    Vector2 point;
    // The label of the control the point must hit (empty: an unlabeled
    // area, such as a card of the hand). The points stay designed by hand,
    // since they prove the layout; this catches a point that lands on the
    // wrong control while the state check still happens to pass.
    std::string control;
    std::function<bool()> check;
  };

  static constexpr int clickInterval = 4;
  static constexpr int timeoutFrame = 1101;
  // Without the mouse each step is a walk of focus keys, one a frame, and
  // then a press of the focused control; the walks take the extra frames.
  static constexpr int keysTimeoutFrame = 4001;
  static constexpr int keysPerStep = 80;
  static constexpr int keysQuietFrames = 2;
  static constexpr int passed = 0;
  static constexpr int stepFailed = 2;
  static constexpr int timedOut = 3;

  // The game's own script; when enabled, the report goes to "ui-smoke.txt" in
  // the working directory.
  UiSmokeTest(App& app, bool enabled, bool byKeys = false);
  // An enabled check running the given steps, reporting to `reportPath`.
  UiSmokeTest(App& app, std::vector<Step> steps, const std::filesystem::path& reportPath, bool byKeys = false);

  void beforeFrame(int frame);
  void afterFrame(int frame);
  bool finished() const { return complete; }
  int exitCode() const { return code; }

 private:
  // Without the mouse: moves focus to the control the step's point would hit
  // and presses it, one key a frame.
  void keysBeforeFrame();

  App& app;
  bool enabled;
  bool byKeys = false;
  int keysThisStep = 0;
  int quietFrames = 0;
  bool clickPending = false;
  bool complete = false;
  int code = 0;
  size_t nextStep = 0;
  std::vector<Step> steps;
  std::ofstream report;
};

// The 51 steps through the screens of the preview session's seeded run.
std::vector<UiSmokeTest::Step> smokeTestSteps(App& app);

}  // namespace lumora
