// lumora-frame-bench [--frames N] [--small] [SCENE...]: how long the game's
// frames take. Opens a hidden window as a capture session does, prepares each
// preview scene ("table" is the untouched table; default: table, selected,
// shop, deck, won), renders N frames of it uncapped exactly as the game loop
// draws them, and prints the median and 90th-percentile milliseconds per
// frame. A bare canvas frame (clear, the letterboxed canvas, nothing else) is
// measured in the same run, before and after the scenes, and each scene is
// also given as a ratio to it, which is what stays comparable between runs on
// a busy machine.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/frame.h"
#include "app/preview_scenes.h"
#include "raylib.h"

using namespace lumora;

namespace {

struct Timing {
  double median = 0;
  double p90 = 0;
};

Timing summarise(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  const auto at = [&ms](double q) { return ms[static_cast<size_t>(q * static_cast<double>(ms.size() - 1) + 0.5)]; };
  return Timing{at(0.5), at(0.9)};
}

// Milliseconds of each of `frames` frames, after a few frames of warming up
// (fonts, cached pictures and the driver's own caches).
std::vector<double> timeFrames(int frames, const std::function<void()>& frame) {
  for (int i = 0; i < 10; ++i) frame();
  std::vector<double> ms;
  ms.reserve(static_cast<size_t>(frames));
  auto last = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    frame();
    const auto now = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(now - last).count());
    last = now;
  }
  return ms;
}

void printRow(const char* name, const char* surface, Timing t, Timing bare) {
  std::printf("%-14s %-6s %9.3f %9.3f %8.2f %8.2f\n", name, surface, t.median, t.p90, t.median / bare.median,
              t.p90 / bare.p90);
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 300;
  bool small = false;
  std::vector<std::string> scenes;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      frames = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--small") == 0) {
      small = true;
    } else {
      scenes.emplace_back(argv[i]);
    }
  }
  if (scenes.empty()) scenes = {"table", "selected", "shop", "deck", "won"};

  const int width = small ? 960 : 1280;
  const int height = small ? 600 : 800;
  SetTraceLogLevel(LOG_WARNING);
  SetConfigFlags(windowConfigFlags(true));
  InitWindow(width, height, "Lumora Poker - frame bench");
  if (!IsWindowReady()) {
    std::fprintf(stderr, "frame bench: no window could be opened\n");
    return 1;
  }
  RenderTexture2D canvas = LoadRenderTexture(static_cast<int>(canvasWidth), static_cast<int>(canvasHeight));
  SetTextureFilter(canvas.texture, TEXTURE_FILTER_BILINEAR);
  const Letterbox box = letterboxFor(static_cast<float>(GetScreenWidth()), static_cast<float>(GetScreenHeight()));

  std::vector<double> bareMs = timeFrames(frames, [&] { presentCanvas(canvas, box); });

  struct Result {
    std::string name;
    bool scene3D;
    Timing timing;
  };
  std::vector<Result> results;
  for (const std::string& scene : scenes) {
    auto app = std::make_unique<App>(true);
    app->audio.muted = true;
    app->ui.loadFonts();
    preparePreview(*app, scene);
    // Nothing moves: the pointer is off the canvas and no key is read.
    const auto frame = [&] {
      app->ui.mouse = Vector2{-100, -100};
      app->ui.clicked = false;
      app->updateAnimations(1.0f / 60.0f);
      drawCanvas(*app, canvas);
      presentCanvas(canvas, box);
    };
    const Timing timing = summarise(timeFrames(frames, frame));
    results.push_back(Result{scene, app->ui.hasScene3D(), timing});
    app->ui.unloadFonts();
  }

  const std::vector<double> bareAfter = timeFrames(frames, [&] { presentCanvas(canvas, box); });
  bareMs.insert(bareMs.end(), bareAfter.begin(), bareAfter.end());
  const Timing bare = summarise(bareMs);

  std::printf("frame bench: %dx%d window, %d frames per scene, uncapped\n", width, height, frames);
  std::printf("%-14s %-6s %9s %9s %8s %8s\n", "scene", "table", "median ms", "p90 ms", "x median", "x p90");
  printRow("bare canvas", "-", bare, bare);
  for (const Result& r : results) printRow(r.name.c_str(), r.scene3D ? "3d" : "flat", r.timing, bare);

  UnloadRenderTexture(canvas);
  CloseWindow();
  return 0;
}
