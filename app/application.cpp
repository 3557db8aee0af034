// The entry point's body: options read, the window and its icon, the canvas,
// and the frame loop that draws, rests and quits.
#include "app/application.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/app.h"
#include "app/first_picture.h"
#include "app/frame.h"
#include "app/frame_rest.h"
#include "app/input_latch.h"
#include "app/launch_options.h"
#include "app/preview_scenes.h"
#include "app/screen_capture.h"
#include "app/smoke_test.h"
#include "app/start_report.h"
#include "persistence/replay_file.h"
#include "platform/in_page.h"
#include "platform/quit_signals.h"
#include "raylib.h"
#include "ui/game_icon.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>

#include "platform/web/page.h"
#endif

namespace lumora {

namespace {

void setWindowIcon() {
  Image icon = drawGameIcon(windowIconSize);
  SetWindowIcon(icon);
  UnloadImage(icon);
}

// Everything the loop carries from one frame to the next.
struct Running {
  LaunchOptions options;
  std::unique_ptr<App> app;
  KeptCanvas canvas;
  std::unique_ptr<UiSmokeTest> smoke;
  bool reportStart = false;
  bool somethingShown = false;
  bool soundOpened = false;
  int exitCode = 0;
  int frame = 0;
};

// One frame of the loop; false once the loop ends.
bool runFrame(Running& running) {
  App& app = *running.app;
  // A quit with the run unsaved is held once so the banner can say so. A
  // quit signal stays set, so it is asked again until the App lets go. A
  // page's window never closes on its own.
  const bool windowClosed = !runsInPage && WindowShouldClose();
  if ((windowClosed || quitSignalled() || app.quitRequested) && app.readyToQuit()) return false;

  // Map the pointer into canvas units.
  const Letterbox box = letterboxFor(static_cast<float>(GetScreenWidth()), static_cast<float>(GetScreenHeight()));
  // The canvas at the window's pixels, re-made only when they change; a
  // minimised window, which may have none, keeps the one it had.
  if (!IsWindowMinimized() && GetScreenWidth() > 0 && GetScreenHeight() > 0)
    fitCanvas(running.canvas, canvasScaleFor(box));
  const bool mouseEvent = readFrameInput(app, box);
  if (IsWindowResized()) app.noteWindowSize(GetScreenWidth(), GetScreenHeight());
#if defined(__EMSCRIPTEN__)
  // A file the player gave the page to open.
  if (const std::optional<std::filesystem::path> upload = takeUploadedFile()) app.openSharedFile(*upload);
#endif

  // Advance, with stalls clamped; the self-check may replace the pointer.
  app.update(std::min(GetFrameTime(), maxFrameTime));
  running.smoke->beforeFrame(running.frame);

  // Draw the canvas if its picture can have changed, then letterbox it
  // into the window.
  const CanvasPass pass = drawFrame(app, running.canvas, box, mouseEvent);
  const bool drewCanvas = pass != CanvasPass::Keep;
  if (running.reportStart && !running.somethingShown) reportStartMark("first-frame");
  running.somethingShown = true;
  if (running.reportStart && drewCanvas) {
    reportStartMark("full-table");
    return false;
  }
  // The sounds are made and the device opened once the table shows: the
  // player sees it sooner, and hears nothing before it anyway.
  if (!running.soundOpened) {
    app.openSound();
    if (!running.options.hiddenWindow()) app.sayIfSoundIsMissing();
    running.soundOpened = true;
  }
#if defined(__EMSCRIPTEN__)
  // What was written this frame goes to the browser's store and downloads.
  keepPageFiles();
#endif

  // Count, check, capture.
  ++running.frame;
  running.smoke->afterFrame(running.frame);
  if (running.smoke->finished()) {
    running.exitCode = running.smoke->exitCode();
    return false;
  }
  if (!running.options.capturePath.empty() && running.frame > 3) {
    captureScreen(running.options.capturePath);
    return false;
  }

  // Nothing moved and nothing will on its own: wait for input rather than
  // presenting the same picture again. A page is woken by its browser.
  RestFacts rest;
  rest.keptPicture = pass == CanvasPass::Keep;
  rest.appMoving = app.animating();
  rest.replayPlaying = app.watching() && app.replayWatch.playing;
  rest.buttonHeld = app.ui.mouseHeld;
  // The pad the keys' handling found connected this frame.
  rest.padConnected = app.devices.pad >= 0;
  rest.hiddenWindow = running.options.hiddenWindow();
  if (!runsInPage) waitForInput(restSeconds(rest));
  return true;
}

void finishApplication(Running& running) {
  running.smoke.reset();
  running.app->flushWrites();
  unloadKeptCanvas(running.canvas);
  running.app->ui.unloadFonts();
  running.app.reset();
  CloseWindow();
}

}  // namespace

int runApplication(int argc, char** argv) {
  // Options, window and icon.
  auto running = std::make_unique<Running>();
  running->options = parseLaunchOptions(argc, argv);
  const LaunchOptions& options = running->options;
  if (options.showHelp || options.showVersion || options.listScenes) {
    const std::string text = options.showHelp     ? launchHelpText()
                             : options.listScenes ? sceneListText()
                                                  : launchVersionText();
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  // From here on a termination signal quits as a closed window does.
  installQuitSignals();
  SetTraceLogLevel(LOG_WARNING);
  SetConfigFlags(windowConfigFlags(options.hiddenWindow()));
  InitWindow(options.windowWidth, options.windowHeight, "Lumora Poker - Desktop Edition");
#if defined(__EMSCRIPTEN__)
  if (!IsWindowReady()) {
    reportPageExit(1);
    return 1;
  }
  fitWindowToPage();
#else
  if (!IsWindowReady()) return 1;
#endif
  SetWindowMinSize(800, 500);
  SetExitKey(KEY_NULL);
  // A page's frames come from the browser's own animation callback.
  if (!runsInPage) SetTargetFPS(60);
  setWindowIcon();
  installInputLatch();
  running->reportStart = startReportAsked();
  // Something to look at while the rest loads; hidden windows skip it.
  if (!options.hiddenWindow()) {
    showFirstPicture();
    if (running->reportStart) reportStartMark("first-frame");
    running->somethingShown = true;
  }

  // Controller, fonts, canvas, preview scene, self-check; the sounds after
  // the first table picture.
  running->app = std::make_unique<App>(options.previewSession || options.smokeTest);
  App& app = *running->app;
  app.ui.flatTable = options.flatTable;
  app.ui.loadFonts();
  running->canvas = loadKeptCanvas();
  running->canvas.sceneAfterFirstPicture = !options.hiddenWindow();
  // Captures and the self-check are silent; the size asked for on the
  // command line, or a hidden window's, wins over the one kept.
  if (options.hiddenWindow()) app.settings.muted = true;
  app.applyStartSettings(options.hiddenWindow() || options.windowWidth != LaunchOptions{}.windowWidth);
  preparePreview(app, options.sceneName);
  if (!options.replayToPlay.empty()) {
    Replay replay;
    const bool read = readReplayFile(options.replayToPlay, replay).fault == ReplayFault::None;
    const int code = read && app.playReplayAsRun(replay) ? 0 : 2;
    finishApplication(*running);
#if defined(__EMSCRIPTEN__)
    reportPageExit(code);
#endif
    return code;
  }
  running->smoke = std::make_unique<UiSmokeTest>(app, options.smokeTest, options.smokeByKeys);

#if defined(__EMSCRIPTEN__)
  // The browser calls the frame on each of its animation frames; this call
  // does not return, and the loop's state lives on until the last frame.
  emscripten_set_main_loop_arg(
      [](void* state) {
        Running* loop = static_cast<Running*>(state);
        if (runFrame(*loop)) return;
        emscripten_cancel_main_loop();
        finishApplication(*loop);
        const int code = loop->exitCode;
        delete loop;
        reportPageExit(code);
      },
      running.release(), 0, 1);
  return 0;
#else
  while (runFrame(*running)) {
  }
  finishApplication(*running);
  return running->exitCode;
#endif
}

}  // namespace lumora
