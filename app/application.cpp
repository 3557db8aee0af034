#include "app/application.h"

#include <cstdio>
#include <memory>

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
#include "platform/quit_signals.h"
#include "raylib.h"
#include "ui/game_icon.h"

namespace lumora {

namespace {

void setWindowIcon() {
  Image icon = drawGameIcon(windowIconSize);
  SetWindowIcon(icon);
  UnloadImage(icon);
}

}  // namespace

int runApplication(int argc, char** argv) {
  // Options, window and icon.
  const LaunchOptions options = parseLaunchOptions(argc, argv);
  if (options.showHelp || options.showVersion) {
    const std::string text = options.showHelp ? launchHelpText() : launchVersionText();
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  // From here on a termination signal quits as a closed window does.
  installQuitSignals();
  SetTraceLogLevel(LOG_WARNING);
  SetConfigFlags(windowConfigFlags(options.hiddenWindow()));
  InitWindow(options.windowWidth, options.windowHeight, "Lumora Poker - Desktop Edition");
  if (!IsWindowReady()) return 1;
  SetWindowMinSize(800, 500);
  SetExitKey(KEY_NULL);
  SetTargetFPS(60);
  setWindowIcon();
  installInputLatch();
  const bool reportStart = startReportAsked();
  bool somethingShown = false;
  // Something to look at while the rest loads; hidden windows skip it.
  if (!options.hiddenWindow()) {
    showFirstPicture();
    if (reportStart) reportStartMark("first-frame");
    somethingShown = true;
  }

  // Controller, fonts, canvas, preview scene, self-check; the sounds after
  // the first table picture.
  auto app = std::make_unique<App>(options.previewSession || options.smokeTest);
  app->ui.flatTable = options.flatTable;
  app->ui.loadFonts();
  KeptCanvas canvas = loadKeptCanvas();
  canvas.sceneAfterFirstPicture = !options.hiddenWindow();
  // Captures and the self-check are silent; the size asked for on the
  // command line, or a hidden window's, wins over the one kept.
  if (options.hiddenWindow()) app->settings.muted = true;
  app->applyStartSettings(options.hiddenWindow() || options.windowWidth != LaunchOptions{}.windowWidth);
  preparePreview(*app, options.sceneName);
  auto smoke = std::make_unique<UiSmokeTest>(*app, options.smokeTest, options.smokeByKeys);

  int exitCode = 0;
  int frame = 0;
  bool soundOpened = false;
  while (true) {
    // A quit with the run unsaved is held once so the banner can say so. A
    // quit signal stays set, so it is asked again until the App lets go.
    if ((WindowShouldClose() || quitSignalled() || app->quitRequested) && app->readyToQuit()) break;

    // Map the pointer into canvas units.
    const Letterbox box = letterboxFor(static_cast<float>(GetScreenWidth()), static_cast<float>(GetScreenHeight()));
    // The canvas at the window's pixels, re-made only when they change; a
    // minimised window, which may have none, keeps the one it had.
    if (!IsWindowMinimized() && GetScreenWidth() > 0 && GetScreenHeight() > 0) fitCanvas(canvas, canvasScaleFor(box));
    const bool mouseEvent = readFrameInput(*app, box);
    if (IsWindowResized()) app->noteWindowSize(GetScreenWidth(), GetScreenHeight());

    // Advance, with stalls clamped; the self-check may replace the pointer.
    app->update(std::min(GetFrameTime(), maxFrameTime));
    smoke->beforeFrame(frame);

    // Draw the canvas if its picture can have changed, then letterbox it
    // into the window.
    const CanvasPass pass = drawFrame(*app, canvas, box, mouseEvent);
    const bool drewCanvas = pass != CanvasPass::Keep;
    if (reportStart && !somethingShown) reportStartMark("first-frame");
    somethingShown = true;
    if (reportStart && drewCanvas) {
      reportStartMark("full-table");
      break;
    }
    // The sounds are made and the device opened once the table shows: the
    // player sees it sooner, and hears nothing before it anyway.
    if (!soundOpened) {
      app->openSound();
      if (!options.hiddenWindow()) app->sayIfSoundIsMissing();
      soundOpened = true;
    }

    // Count, check, capture.
    ++frame;
    smoke->afterFrame(frame);
    if (smoke->finished()) {
      exitCode = smoke->exitCode();
      break;
    }
    if (!options.capturePath.empty() && frame > 3) {
      captureScreen(options.capturePath);
      break;
    }

    // Nothing moved and nothing will on its own: wait for input rather than
    // presenting the same picture again.
    RestFacts rest;
    rest.keptPicture = pass == CanvasPass::Keep;
    rest.appMoving = app->animating();
    rest.replayPlaying = app->watching() && app->replays.watch.playing;
    rest.buttonHeld = app->ui.mouseHeld;
    // The pad the keys' handling found connected this frame.
    rest.padConnected = app->devices.pad >= 0;
    rest.hiddenWindow = options.hiddenWindow();
    waitForInput(restSeconds(rest));
  }

  smoke.reset();
  app->flushWrites();
  unloadKeptCanvas(canvas);
  app->ui.unloadFonts();
  app.reset();
  CloseWindow();
  return exitCode;
}

}  // namespace lumora
