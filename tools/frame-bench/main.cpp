// lumora-frame-bench [--frames N] [--small] [--size WxH] [--msaa] [--uncached]
//                    [--redraw] [--hover] [--system-heap] [--whole]
//                    [--in-canvas] [--latency] [--play] [SCENE...]:
// how long the game's frames take. Opens a hidden window as a capture session
// does, prepares each preview scene ("table" is the untouched table; default:
// table, selected, scoring, shop, deck, won), runs N frames of it uncapped
// through the game loop's own frame function, and prints the median and
// 90th-percentile milliseconds per frame, both on the wall clock and in the
// process's processor time (which includes software GL's drawing threads and
// is far steadier on a busy machine than the wall clock).
//
// Nothing moves, so after the first frames the game keeps its canvas and only
// presents it: that is the quiet frame. --redraw forces the canvas pass every
// frame instead, which is what a frame costs while everything moves. --hover
// moves the pointer along the hand every frame instead (in the shop, from
// offer to offer and button to button), so the game itself decides what to
// draw, as it does while the player points at cards. The scene "scoring"
// plays the count of a played hand, and plays it again (in a fresh App)
// whenever it ends. The scene "play" (or --play) plays a run through real
// actions, discarding, playing, buying, selling and going on, each as soon as
// the table is still: its frames are the table's motion.
//
// Bare canvas frames (clear, the letterboxed canvas, nothing else) are
// timed in turns with each scene's, twenty frames of one and then of the
// other, and each scene is also given as a ratio to its own bare frames,
// which is what stays comparable between runs on a busy machine. For
// comparing with how frames used to be drawn: --msaa asks for the window's 4x
// multisampling; --uncached draws the canvas every frame with the static
// table layers drawn instead of pasted from their picture;
// --system-heap leaves the C library's memory thresholds as they come
// (platform/heap.h); --whole draws the whole canvas where the game would draw
// only the parts that moved; --in-canvas draws the things in the air (cards
// dealt, discarded or played off, relics on their way, the confetti) into
// the canvas where the game would draw them over it. --size opens a window
// of that many pixels in place of 1280 x 800 (or --small's 960 x 600).
// --latency measures instead how many frames a key or a click takes to show
// (latency.cpp).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/frame.h"
#include "app/launch_options.h"
#include "app/preview_scenes.h"
#include "platform/heap.h"
#include "raylib.h"
#include "tools/frame-bench/latency.h"
#include "ui/hand_row.h"

using namespace lumora;

namespace {

struct Timing {
  double median = 0;
  double p90 = 0;
};

// One frame's cost: wall-clock and processor milliseconds.
struct Samples {
  std::vector<double> wall;
  std::vector<double> cpu;

  void append(const Samples& more) {
    wall.insert(wall.end(), more.wall.begin(), more.wall.end());
    cpu.insert(cpu.end(), more.cpu.begin(), more.cpu.end());
  }
};

double processMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

Timing summarise(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  const auto at = [&ms](double q) { return ms[static_cast<size_t>(q * static_cast<double>(ms.size() - 1) + 0.5)]; };
  return Timing{at(0.5), at(0.9)};
}

// Milliseconds of each of `frames` frames, after `warmUp` frames of warming
// up (fonts, cached pictures and the driver's own caches).
Samples timeFrames(int frames, const std::function<void()>& frame, int warmUp = 10) {
  for (int i = 0; i < warmUp; ++i) frame();
  Samples samples;
  auto lastWall = std::chrono::steady_clock::now();
  double lastCpu = processMs();
  for (int i = 0; i < frames; ++i) {
    frame();
    const auto wall = std::chrono::steady_clock::now();
    const double cpu = processMs();
    samples.wall.push_back(std::chrono::duration<double, std::milli>(wall - lastWall).count());
    samples.cpu.push_back(cpu - lastCpu);
    lastWall = wall;
    lastCpu = cpu;
  }
  return samples;
}

// A scene's frames and bare canvas frames, timed in turns of a few frames
// each, so that what the shared machine does meanwhile weighs on both alike.
struct SideBySide {
  Samples scene;
  Samples bare;
};

SideBySide timeSideBySide(int frames, const std::function<void()>& sceneFrame, const std::function<void()>& bareFrame) {
  constexpr int framesEach = 20;
  constexpr int warmUpEach = 2;
  SideBySide both;
  // No frame timed, only the first warming up of the scene.
  both.scene = timeFrames(0, sceneFrame);
  for (int done = 0; done < frames; done += framesEach) {
    const int turn = std::min(framesEach, frames - done);
    both.scene.append(timeFrames(turn, sceneFrame, warmUpEach));
    both.bare.append(timeFrames(turn, bareFrame, warmUpEach));
  }
  return both;
}

struct Row {
  std::string name;
  const char* table;
  Timing wall;
  Timing cpu;
  // The bare canvas frames timed in turns with this scene's.
  Timing bareWall;
  Timing bareCpu;
  int passes = 0;      // canvas passes drawn, warm-up included
  int partPasses = 0;  // of them, those drawn only where the pointer changed the picture
};

// The pointer of frame `frame` while hovering: back and forth along the
// middle of the hand's cards, a few units a frame, so each frame it is over a
// new spot and now and then over another card.
Vector2 hoverPointer(const App& app, int frame) {
  const int count = static_cast<int>(app.run().hand.size());
  if (count == 0) return Vector2{640, 650};
  const Rectangle first = handCardRect(count, 0, 0.0f);
  const Rectangle last = handCardRect(count, count - 1, 0.0f);
  const float from = first.x + 4.0f, span = last.x + last.width - 4.0f - from;
  constexpr float step = 7.0f;
  const float travelled = std::fmod(step * static_cast<float>(frame), 2.0f * span);
  const float x = from + (travelled < span ? travelled : 2.0f * span - travelled);
  return Vector2{x, first.y + first.height * 0.5f};
}

// The pointer of frame `frame` over the shop: from each area that answers to
// the pointer (offers, buttons, relic slots) to the next, six frames on each
// and a few units a frame, so its tip follows and now and then another
// area lights up.
Vector2 shopPointer(const std::vector<Rectangle>& areas, int frame) {
  if (areas.empty()) return Vector2{640, 400};
  constexpr int framesEach = 6;
  const Rectangle& area = areas[static_cast<size_t>(frame / framesEach) % areas.size()];
  const float offset = 2.0f * static_cast<float>(frame % framesEach - framesEach / 2);
  return Vector2{area.x + area.width / 2 + offset, area.y + area.height / 2};
}

// The scene that plays the scoring show on a loop.
constexpr const char* scoringScene = "scoring";
// The scene that plays a run through real actions as soon as the table is
// still: discards while there are any, then hands of five, and in each shop
// a purchase, a sale and the next blind. Its frames are the table's motion:
// cards dealt and discarded, hands counted, the bank rolling.
constexpr const char* playScene = "play";

// What the play scene does in its shop before leaving it.
struct ShopVisit {
  bool bought = false;
  bool sold = false;
};

// The play scene's next action, once nothing moves; false when the run is over.
bool playOn(App& app, ShopVisit& visit) {
  if (app.show.running || app.handMotion.running || app.bankRoll.running || !app.tableTakesInput()) return true;
  if (app.dialog() != DialogKind::None) app.closeDialog();
  const Game& run = app.run();
  if (run.phase == RunPhase::Lost || run.phase == RunPhase::Won) return false;
  if (run.phase == RunPhase::Shop) {
    for (int i = 0; !visit.bought && i < static_cast<int>(run.offers.size()); ++i)
      if (check(run, {ActionKind::Buy, i}).allowed()) {
        visit.bought = app.act({ActionKind::Buy, i});
        return true;
      }
    visit.bought = true;
    if (!visit.sold && !run.ownedRelics.empty()) {
      visit.sold = app.act({ActionKind::Sell, 0});
      return true;
    }
    visit = ShopVisit{};
    app.act({ActionKind::Next});
    return true;
  }
  const int picks = run.discards > 0 ? 3 : 5;
  if (run.selected.empty()) {
    for (int position = 1; position <= picks && position <= static_cast<int>(run.hand.size()); ++position)
      app.act({ActionKind::ToggleAt, position});
    return true;
  }
  app.act({run.discards > 0 ? ActionKind::Discard : ActionKind::Play});
  return true;
}

void printRow(const Row& row) {
  std::printf("%-12s %-5s %8.2f %8.2f %8.2f %8.2f   %6.2f %6.2f %7d %6d\n", row.name.c_str(), row.table,
              row.wall.median, row.wall.p90, row.cpu.median, row.cpu.p90, row.wall.median / row.bareWall.median,
              row.cpu.median / row.bareCpu.median, row.passes, row.partPasses);
}

}  // namespace

int main(int argc, char** argv) {
  // As the game does, unless asked to measure without it.
  bool systemHeap = false;
  bool whole = false;
  bool inCanvas = false;
  int frames = 300;
  bool small = false;
  bool msaa = false;
  bool uncached = false;
  bool redraw = false;
  bool hover = false;
  bool latency = false;
  int sizeWidth = 0, sizeHeight = 0;
  std::vector<std::string> scenes;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      frames = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--small") == 0) {
      small = true;
    } else if (std::strcmp(argv[i], "--msaa") == 0) {
      msaa = true;
    } else if (std::strcmp(argv[i], "--uncached") == 0) {
      uncached = true;
    } else if (std::strcmp(argv[i], "--redraw") == 0) {
      redraw = true;
    } else if (std::strcmp(argv[i], "--hover") == 0) {
      hover = true;
    } else if (std::strcmp(argv[i], "--system-heap") == 0) {
      systemHeap = true;
    } else if (std::strcmp(argv[i], "--whole") == 0) {
      whole = true;
    } else if (std::strcmp(argv[i], "--in-canvas") == 0) {
      inCanvas = true;
    } else if (std::strcmp(argv[i], "--latency") == 0) {
      latency = true;
    } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &sizeWidth, &sizeHeight) != 2 || sizeWidth < 1 || sizeHeight < 1) {
        std::fprintf(stderr, "frame bench: --size wants WIDTHxHEIGHT, such as 1920x1200\n");
        return 2;
      }
    } else if (std::strcmp(argv[i], "--play") == 0) {
      scenes.emplace_back(playScene);
    } else {
      scenes.emplace_back(argv[i]);
    }
  }
  if (scenes.empty()) scenes = {"table", "selected", "scoring", "shop", "deck", "won"};
  if (!systemHeap) keepFreedMemoryForReuse();

  const int width = sizeWidth > 0 ? sizeWidth : small ? 960 : 1280;
  const int height = sizeHeight > 0 ? sizeHeight : small ? 600 : 800;
  SetTraceLogLevel(LOG_WARNING);
  SetConfigFlags(windowConfigFlags(true) | (msaa ? static_cast<unsigned int>(FLAG_MSAA_4X_HINT) : 0u));
  InitWindow(width, height, "Lumora Poker - frame bench");
  if (!IsWindowReady()) {
    std::fprintf(stderr, "frame bench: no window could be opened\n");
    return 1;
  }
  KeptCanvas canvas = loadKeptCanvas();
  canvas.partsAllowed = !whole;
  canvas.floatsAllowed = !inCanvas;
  const Letterbox box = letterboxFor(static_cast<float>(GetScreenWidth()), static_cast<float>(GetScreenHeight()));
  fitCanvas(canvas, canvasScaleFor(box));
  if (latency) {
    const int code = runLatency(canvas, box, std::max(3, frames / 30));
    unloadKeptCanvas(canvas);
    CloseWindow();
    return code;
  }

  const auto bareFrame = [&] { presentCanvas(canvas.target, box); };
  Samples bareSamples;

  std::vector<Row> rows;
  for (const std::string& scene : scenes) {
    const bool show = scene == scoringScene;
    const bool play = scene == playScene;
    ShopVisit visit;
    std::unique_ptr<App> app;
    // A fresh App with the scene prepared; the scene stops the count at its
    // fourth card, for captures, but here it plays from the start.
    const auto prepare = [&] {
      if (app) app->ui.unloadFonts();
      app = std::make_unique<App>(true);
      app->audio.muted = true;
      app->ui.flatTable = flatTableForced();
      app->ui.loadFonts();
      preparePreview(*app, scene);
      if (show) {
        app->show.held = false;
        app->show.clock = 0.0f;
      }
    };
    prepare();
    if (show && !app->show.running) {
      std::fprintf(stderr, "frame bench: this build has no scoring show to play; \"%s\" left out\n", scoringScene);
      app->ui.unloadFonts();
      continue;
    }
    forgetPicture(canvas);
    // Unless hovering, the pointer is off the canvas; no key is read.
    int frameNumber = 0;
    std::vector<Rectangle> shopAreas;
    const auto frame = [&] {
      const bool inShop = app->shopShown() && app->dialog() == DialogKind::None;
      if (inShop && shopAreas.empty()) {
        // The areas of a first pass, made off the canvas.
        drawCanvas(*app, canvas.target);
        const std::span<const Rectangle> asked = app->ui.askedAreas();
        shopAreas.assign(asked.begin(), asked.end());
      }
      app->ui.mouse = !hover   ? Vector2{-100, -100}
                      : inShop ? shopPointer(shopAreas, frameNumber++)
                               : hoverPointer(*app, frameNumber++);
      app->ui.clicked = false;
      app->updateAnimations(1.0f / 60.0f);
      // The count again from its start once it has ended.
      if (show && !app->show.running) {
        prepare();
        forgetPicture(canvas);
      }
      // A run played on, and a new one once it is over.
      if (play && !playOn(*app, visit)) {
        prepare();
        visit = ShopVisit{};
        forgetPicture(canvas);
      }
      if (uncached) {
        app->ui.prepareScene3D(app->run(), app->cardLifts(), app->shopShown(), app->tableTakesInput());
        BeginTextureMode(canvas.target);
        app->render();
        EndTextureMode();
        presentCanvas(canvas.target, box);
      } else {
        drawFrame(*app, canvas, box, false, redraw);
      }
    };
    const int passesBefore = canvas.passes;
    const int partPassesBefore = canvas.partPasses;
    const SideBySide samples = timeSideBySide(frames, frame, bareFrame);
    bareSamples.append(samples.bare);
    rows.push_back(Row{scene, app->ui.hasScene3D() ? "3d" : "flat", summarise(samples.scene.wall),
                       summarise(samples.scene.cpu), summarise(samples.bare.wall), summarise(samples.bare.cpu),
                       canvas.passes - passesBefore, canvas.partPasses - partPassesBefore});
    app->ui.unloadFonts();
  }

  if (bareSamples.wall.empty()) bareSamples = timeFrames(frames, bareFrame);
  const Timing bareWall = summarise(bareSamples.wall), bareCpu = summarise(bareSamples.cpu);
  const Row bare{"bare canvas", "-", bareWall, bareCpu, bareWall, bareCpu};

  const char* drawing = uncached ? ", canvas drawn with the static layers"
                        : redraw ? ", canvas drawn every frame"
                        : hover  ? ", pointer moving along the hand (in the shop, from area to area)"
                                 : "";
  std::printf("frame bench: %dx%d window%s, %d frames per scene, uncapped%s%s%s%s; ms per frame, ratios of medians\n",
              width, height, msaa ? " with 4x multisampling" : "", frames, drawing,
              systemHeap ? ", the C library's own heap thresholds" : "", whole ? ", whole canvas passes" : "",
              inCanvas ? ", things in the air drawn into the canvas" : "");
  std::printf("%-12s %-5s %8s %8s %8s %8s   %6s %6s %7s %6s\n", "scene", "table", "wall", "wall p90", "cpu", "cpu p90",
              "x wall", "x cpu", "passes", "part");
  printRow(bare);
  for (const Row& row : rows) printRow(row);

  unloadKeptCanvas(canvas);
  CloseWindow();
  return 0;
}
