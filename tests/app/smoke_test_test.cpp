#include "app/smoke_test.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/app.h"

using namespace lumora;

namespace {

std::filesystem::path tempPath(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("lumora-smoke-" + std::to_string(::getpid()) + "-" + name);
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// What the stand-in screen draws: one area over the whole canvas, so every
// injected click lands on it. Drawing it needs no window.
constexpr const char* standIn = "stand-in";
void drawStandIn(App& app) {
  app.ui.beginFrame(true);
  app.ui.wasClicked({0, 0, 1280, 800}, true, standIn);
}

// Runs the self-check's hooks as the frame loop does around the stand-in
// screen, until it finishes or `frames` have passed. `eachFrame` runs before
// the hooks.
template <typename F>
int runFrames(App& app, UiSmokeTest& smoke, int frames, F eachFrame) {
  int frame = 0;
  while (frame < frames && !smoke.finished()) {
    eachFrame(frame);
    smoke.beforeFrame(frame);
    drawStandIn(app);
    ++frame;
    smoke.afterFrame(frame);
  }
  return frame;
}

// A step on the stand-in that records the frame of its click and passes or fails as told.
UiSmokeTest::Step stubStep(const std::string& name, Vector2 point, std::vector<int>& clickFrames, const int& frame,
                           bool passes = true) {
  return {name, point, standIn, [&clickFrames, &frame, passes] {
            clickFrames.push_back(frame);
            return passes;
          }};
}

}  // namespace

TEST(UiSmokeTest, ClicksEveryFourthFrameAtTheStepsPoints) {
  App app(true);
  std::vector<int> clicks;
  int current = 0;
  const auto report = tempPath("every-fourth.txt");
  UiSmokeTest smoke(app,
                    {stubStep("one", {10, 20}, clicks, current), stubStep("two", {30, 40}, clicks, current),
                     stubStep("three", {50, 60}, clicks, current)},
                    report);
  std::vector<Vector2> pointers;
  int frame = 0;
  while (frame < 100 && !smoke.finished()) {
    current = frame;
    app.ui.clicked = true;  // the real button held down never reaches the widgets
    app.ui.mouse = {500, 500};
    smoke.beforeFrame(frame);
    if (app.ui.clicked) pointers.push_back(app.ui.mouse);
    drawStandIn(app);
    ++frame;
    smoke.afterFrame(frame);
  }
  ASSERT_EQ(pointers.size(), 3u);
  EXPECT_EQ(pointers[1].x, 30.0f);
  EXPECT_EQ(pointers[2].y, 60.0f);
  EXPECT_EQ(frame, 9);
  EXPECT_EQ(clicks, (std::vector<int>{0, 4, 8}));
  EXPECT_TRUE(smoke.finished());
  EXPECT_EQ(smoke.exitCode(), 0);
  EXPECT_EQ(readFile(report), "PASS one\nPASS two\nPASS three\n");
  std::filesystem::remove(report);
}

TEST(UiSmokeTest, FramesBetweenClicksHaveNoClickAndNoPointer) {
  App app(true);
  std::vector<int> clicks;
  int current = 0;
  const auto report = tempPath("between.txt");
  UiSmokeTest smoke(app, {stubStep("one", {10, 20}, clicks, current), stubStep("two", {30, 40}, clicks, current)},
                    report);
  for (int frame = 1; frame < 4; ++frame) {
    app.ui.clicked = true;
    app.ui.mouse = {500, 500};
    smoke.beforeFrame(frame);
    EXPECT_FALSE(app.ui.clicked);
    EXPECT_EQ(app.ui.mouse.x, -100.0f);
    EXPECT_EQ(app.ui.mouse.y, -100.0f);
    smoke.afterFrame(frame + 1);
  }
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(smoke.finished());
  std::filesystem::remove(report);
}

TEST(UiSmokeTest, NoClickWhileAResultDelayRuns) {
  App app(true);
  std::vector<int> clicks;
  int current = 0;
  const auto report = tempPath("delay.txt");
  UiSmokeTest smoke(app, {stubStep("one", {10, 20}, clicks, current), stubStep("two", {30, 40}, clicks, current)},
                    report);
  // A delay from frame 3 to frame 12: the clicks due at 4, 8 and 12 wait,
  // even for the smallest delay left; the second step runs at frame 16.
  runFrames(app, smoke, 100, [&](int frame) {
    current = frame;
    app.holdTable(frame >= 3 && frame <= 11 ? 1.0f : frame == 12 ? 1e-6f : 0.0f);
  });
  EXPECT_EQ(clicks, (std::vector<int>{0, 16}));
  EXPECT_EQ(smoke.exitCode(), 0);
  std::filesystem::remove(report);
}

TEST(UiSmokeTest, AFailedCheckStopsWithCodeTwo) {
  App app(true);
  std::vector<int> clicks;
  int current = 0;
  const auto report = tempPath("fail.txt");
  UiSmokeTest smoke(app,
                    {stubStep("one", {10, 20}, clicks, current), stubStep("two", {30, 40}, clicks, current, false),
                     stubStep("three", {50, 60}, clicks, current)},
                    report);
  const int frames = runFrames(app, smoke, 100, [&](int frame) { current = frame; });
  EXPECT_EQ(frames, 5);
  EXPECT_EQ(smoke.exitCode(), 2);
  EXPECT_EQ(clicks, (std::vector<int>{0, 4}));
  EXPECT_EQ(readFile(report), "PASS one\nFAIL two\n");
  std::filesystem::remove(report);
}

TEST(UiSmokeTest, TimesOutAtFrame1101WithCodeThree) {
  App app(true);
  std::vector<int> clicks;
  int current = 0;
  const auto report = tempPath("timeout.txt");
  UiSmokeTest smoke(app, {stubStep("one", {10, 20}, clicks, current), stubStep("two", {30, 40}, clicks, current)},
                    report);
  const int frames = runFrames(app, smoke, 5000, [&](int frame) {
    current = frame;
    app.holdTable(frame == 0 ? 0.0f : 1.0f);  // a delay that never ends
  });
  EXPECT_EQ(frames, 1101);
  EXPECT_EQ(smoke.exitCode(), 3);
  EXPECT_EQ(readFile(report), "PASS one\n");
  std::filesystem::remove(report);
}

TEST(UiSmokeTest, DisabledCheckLeavesThePointerAndWritesNothing) {
  const auto folder = tempPath("disabled");
  std::filesystem::create_directories(folder);
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  {
    App app(true);
    UiSmokeTest smoke(app, false);
    for (int frame = 0; frame < 2000; ++frame) {
      app.ui.clicked = true;
      app.ui.mouse = {500, 500};
      smoke.beforeFrame(frame);
      EXPECT_TRUE(app.ui.clicked);
      EXPECT_EQ(app.ui.mouse.x, 500.0f);
      smoke.afterFrame(frame + 1);
    }
    EXPECT_FALSE(smoke.finished());
    EXPECT_EQ(smoke.exitCode(), 0);
  }
  std::filesystem::current_path(previous);
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  std::filesystem::remove_all(folder);
}

// A click that lands on another control than the step names fails the step,
// even when the state it checks happens to be right; so does a click that
// lands on no control at all.
TEST(UiSmokeTest, AClickOnAnotherControlThanTheStepNamesFails) {
  struct Case {
    const char* what;
    void (*screen)(Ui& ui);
    const char* report;
    int code;
  };
  const Case cases[] = {
      {"the named control",
       [](Ui& ui) {
         ui.wasClicked({0, 0, 100, 40}, true, "Play hand");
       },
       "PASS play\n", 0},
      {"a neighbour drawn first",
       [](Ui& ui) {
         ui.wasClicked({0, 0, 100, 40}, true, "Discard");
         ui.wasClicked({0, 0, 100, 40}, true, "Play hand");
       },
       "FAIL play\n", 2},
      {"an unlabeled area",
       [](Ui& ui) {
         ui.wasClicked({0, 0, 100, 40});
       },
       "FAIL play\n", 2},
      {"a disabled control",
       [](Ui& ui) {
         ui.wasClicked({0, 0, 100, 40}, false, "Play hand");
       },
       "FAIL play\n", 2},
      {"nothing", [](Ui&) {}, "FAIL play\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    App app(true);
    const auto report = tempPath("named.txt");
    UiSmokeTest smoke(app, {{"play", {50, 20}, "Play hand", [] { return true; }}}, report);
    smoke.beforeFrame(0);
    app.ui.beginFrame(true);
    c.screen(app.ui);
    smoke.afterFrame(1);
    EXPECT_TRUE(smoke.finished());
    EXPECT_EQ(smoke.exitCode(), c.code);
    EXPECT_EQ(readFile(report), c.report);
    std::filesystem::remove(report);
  }
}

// Without the mouse: focus keys walk to the control under each step's point
// and press it there, and the pointer never clicks or moves.
TEST(UiSmokeTest, ByKeysWalksFocusToEachStepsControlWithoutTheMouse) {
  App app(true);
  app.closeDialog();
  // Two rows of controls: the steps' controls lie apart, and one is disabled
  // in the way, so the walk needs arrows, not a single key.
  const char* const labels[] = {"top left", "top middle", "top right", "low left", "low middle", "low right"};
  auto rectOf = [](int i) {
    return Rectangle{100.0f + 300.0f * static_cast<float>(i % 3), 100.0f + 300.0f * static_cast<float>(i / 3), 200, 80};
  };
  std::vector<std::string> pressed;
  auto draw = [&] {
    app.ui.beginFrame(true);
    for (int i = 0; i < 6; ++i)
      if (app.ui.wasClicked(rectOf(i), i != 1, labels[i])) pressed.push_back(labels[i]);
  };
  auto centre = [&](int i) { return Vector2{rectOf(i).x + 100, rectOf(i).y + 40}; };
  std::vector<UiSmokeTest::Step> steps = {
      {"far corner", centre(5), labels[5], [&] { return pressed.size() == 1; }},
      {"back to the start", centre(0), labels[0], [&] { return pressed.size() == 2; }},
      {"beside the disabled one", centre(2), labels[2], [&] { return pressed.size() == 3; }},
  };
  const auto report = tempPath("keys.txt");
  UiSmokeTest smoke(app, std::move(steps), report, true);
  bool mouseUsed = false;
  int frame = 0;
  while (frame < 300 && !smoke.finished()) {
    smoke.beforeFrame(frame);
    mouseUsed = mouseUsed || app.ui.clicked || app.ui.mouse.x >= 0;
    draw();
    ++frame;
    smoke.afterFrame(frame);
  }
  EXPECT_TRUE(smoke.finished());
  EXPECT_EQ(smoke.exitCode(), UiSmokeTest::passed) << readFile(report);
  EXPECT_EQ(pressed, (std::vector<std::string>{"low right", "top left", "top right"}));
  EXPECT_FALSE(mouseUsed);
  std::filesystem::remove(report);
}
