// The frame bench's --latency mode: how many frames a key or a click takes
// to show. Events are fed to the window's own callbacks between two frames,
// as the window system delivers them in the poll at a frame's end, and the
// game loop's own frame (input read, update, frame function) runs until the
// canvas shows the change: first any change, then the right picture, the
// one a fresh whole pass of the App as it stands draws. Its milliseconds are
// given against a frame that draws the whole canvas, the interval of a loop
// where everything moves, and in intervals of a loop paced at 60 fps.
#include "tools/frame-bench/latency.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "app/app.h"
#include "app/frame.h"
#include "app/input_latch.h"
#include "app/launch_options.h"
#include "app/preview_scenes.h"
#include "raylib.h"
#include "ui/hand_row.h"

namespace lumora {

namespace {

// The game loop's pace: a frame that takes less waits for the next interval.
constexpr double intervalMs = 1000.0 / 60.0;
// Frames to wait for a change before giving up on it.
constexpr int longestWait = 30;
// Frames that must keep their canvas before the screen counts as still.
constexpr int stillFrames = 3;

struct Outcome {
  int firstChange = 0;   // frames until the canvas changed at all
  int rightPicture = 0;  // frames until it showed what the App is now
  double workMs = 0;     // the frames' own time, uncapped
  double intervals = 0;  // the same frames paced at 60 fps, in frame intervals
};

struct Probe {
  const char* name;
  std::function<void()> press;
  std::function<void()> release;
};

bool samePictures(const Image& a, const Image& b) {
  return a.width == b.width && a.height == b.height && a.format == b.format &&
         std::memcmp(a.data, b.data, static_cast<size_t>(GetPixelDataSize(a.width, a.height, a.format))) == 0;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

class LatencyRun {
 public:
  LatencyRun(App& app, KeptCanvas& canvas, const Letterbox& box) : app_(app), canvas_(canvas), box_(box) {
    fresh_ = LoadRenderTexture(canvas.target.texture.width, canvas.target.texture.height);
  }
  ~LatencyRun() { UnloadRenderTexture(fresh_); }
  LatencyRun(const LatencyRun&) = delete;
  LatencyRun& operator=(const LatencyRun&) = delete;

  // One frame as the game loop runs it; its milliseconds.
  double frame() {
    const auto start = std::chrono::steady_clock::now();
    const bool mouseEvent = readFrameInput(app_, box_);
    app_.update(std::min(GetFrameTime(), maxFrameTime));
    lastPass_ = drawFrame(app_, canvas_, box_, mouseEvent);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }

  // The median milliseconds of a frame that draws the whole canvas: the
  // interval of a frame loop where everything moves.
  double wholeFrameMs() {
    std::vector<double> ms;
    for (int i = 0; i < 20; ++i) {
      const auto start = std::chrono::steady_clock::now();
      drawFrame(app_, canvas_, box_, false, true);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return median(ms);
  }

  void settle() {
    int still = 0;
    for (int i = 0; i < 2000 && still < stillFrames; ++i) {
      frame();
      still = lastPass_ == CanvasPass::Keep ? still + 1 : 0;
    }
  }

  Outcome measure(const Probe& probe) {
    settle();
    Image before = LoadImageFromTexture(canvas_.target.texture);
    Outcome outcome;
    probe.press();
    for (int k = 1; k <= longestWait && outcome.rightPicture == 0; ++k) {
      const double ms = frame();
      outcome.workMs += ms;
      outcome.intervals += std::max(ms, intervalMs) / intervalMs;
      if (k == 1) probe.release();
      Image now = LoadImageFromTexture(canvas_.target.texture);
      if (!samePictures(now, before)) {
        if (outcome.firstChange == 0) outcome.firstChange = k;
        // Only the game's own pass may act on the frame's input.
        app_.ui.clicked = false;
        drawCanvas(app_, fresh_);
        Image right = LoadImageFromTexture(fresh_.texture);
        if (samePictures(now, right)) outcome.rightPicture = k;
        UnloadImage(right);
      }
      UnloadImage(now);
    }
    UnloadImage(before);
    return outcome;
  }

 private:
  App& app_;
  KeptCanvas& canvas_;
  const Letterbox& box_;
  RenderTexture2D fresh_{};
  CanvasPass lastPass_ = CanvasPass::Keep;
};

void printProbe(const char* name, const std::vector<Outcome>& outcomes, double wholeMs) {
  std::vector<double> first, right, work, intervals;
  int missed = 0;
  for (const Outcome& o : outcomes) {
    if (o.rightPicture == 0) ++missed;
    first.push_back(o.firstChange);
    right.push_back(o.rightPicture);
    work.push_back(o.workMs);
    intervals.push_back(o.intervals);
  }
  std::printf("%-8s %8.0f %8.0f %9.2f %8.2f %10.2f %7d\n", name, median(first), median(right), median(work),
              median(work) / wholeMs, median(intervals), missed);
}

}  // namespace

int runLatency(KeptCanvas& canvas, const Letterbox& box, int rounds) {
  auto app = std::make_unique<App>(true);
  app->audio.muted = true;
  app->ui.flatTable = flatTableForced();
  app->ui.loadFonts();
  preparePreview(*app, "table");
  installInputLatch();
  forgetPicture(canvas);
  LatencyRun run(*app, canvas, box);

  const auto key = [](int code) {
    return Probe{"", [code] { feedKey(code, true); }, [code] { feedKey(code, false); }};
  };
  const auto tap = [&](int code) {
    run.settle();
    feedKey(code, true);
    run.frame();
    feedKey(code, false);
    run.frame();
  };

  std::printf("latency: %dx%d window, table scene, %d rounds a probe; medians. Events come between two frames.\n",
              GetScreenWidth(), GetScreenHeight(), rounds);
  const double wholeMs = run.wholeFrameMs();
  std::printf("a frame that draws the whole canvas: %.2f ms\n", wholeMs);
  std::printf("%-8s %8s %8s %9s %8s %10s %7s\n", "probe", "changed", "right", "work ms", "x whole", "intervals",
              "missed");
  std::printf("%-8s %8s %8s %9s %8s %10s %7s\n", "", "(frames)", "(frames)", "", "", "(at 60 fps)", "");

  // 1 selects the first card and again puts it back.
  Probe numberKey = key(KEY_ONE);
  std::vector<Outcome> outcomes;
  for (int i = 0; i < rounds; ++i) outcomes.push_back(run.measure(numberKey));
  printProbe("key 1", outcomes, wholeMs);

  // Enter on the card the ring shows, which a right arrow brings up.
  tap(KEY_RIGHT);
  if (!app->ui.focus.shown) std::fprintf(stderr, "latency: the focus ring did not show; Enter plays instead\n");
  Probe enter = key(KEY_ENTER);
  outcomes.clear();
  for (int i = 0; i < rounds; ++i) outcomes.push_back(run.measure(enter));
  printProbe("Enter", outcomes, wholeMs);

  // A click on the second card, the pointer already over it.
  const Rectangle card = handCardRect(static_cast<int>(app->run().hand.size()), 1, 0.0f);
  feedPointer(box.offsetX + (card.x + card.width / 2) * box.scale,
              box.offsetY + (card.y + card.height / 2) * box.scale);
  Probe click{"", [] { feedMouseButton(MOUSE_BUTTON_LEFT, true); }, [] { feedMouseButton(MOUSE_BUTTON_LEFT, false); }};
  outcomes.clear();
  for (int i = 0; i < rounds; ++i) outcomes.push_back(run.measure(click));
  printProbe("click", outcomes, wholeMs);

  app->ui.unloadFonts();
  return 0;
}

}  // namespace lumora
