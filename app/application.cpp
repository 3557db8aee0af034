#include "app/application.h"

#include <memory>

#include "app/app.h"
#include "app/launch_options.h"
#include "app/preview_scenes.h"
#include "app/smoke_test.h"
#include "raylib.h"
#include "ui/theme.h"

namespace lumora {

namespace {

void setWindowIcon() {
  Image icon = GenImageColor(64, 64, Color{18, 30, 34, 255});
  ImageDrawCircle(&icon, 32, 32, 23, theme::mint);
  SetWindowIcon(icon);
  UnloadImage(icon);
}

// The screen as presented, written to an absolute or relative path as given.
void captureScreen(const std::string& path) {
  Image shot = LoadImageFromScreen();
  ExportImage(shot, path.c_str());
  UnloadImage(shot);
}

}  // namespace

int runApplication(int argc, char** argv) {
  // Options, window and icon.
  const LaunchOptions options = parseLaunchOptions(argc, argv);
  SetTraceLogLevel(LOG_WARNING);
  unsigned int flags = FLAG_MSAA_4X_HINT | FLAG_WINDOW_RESIZABLE;
  if (options.hiddenWindow()) flags |= FLAG_WINDOW_HIDDEN;
  SetConfigFlags(flags);
  InitWindow(options.windowWidth, options.windowHeight, "Lumora Poker - Desktop Edition");
  if (!IsWindowReady()) return 1;
  SetWindowMinSize(800, 500);
  SetExitKey(KEY_NULL);
  SetTargetFPS(60);
  setWindowIcon();

  // Controller, fonts, canvas, sounds, preview scene, self-check.
  auto app = std::make_unique<App>(options.previewSession || options.smokeTest);
  app->ui.loadFonts();
  RenderTexture2D canvas = LoadRenderTexture(static_cast<int>(canvasWidth), static_cast<int>(canvasHeight));
  SetTextureFilter(canvas.texture, TEXTURE_FILTER_BILINEAR);
  app->audio.init();
  if (options.hiddenWindow()) app->audio.muted = true;
  preparePreview(*app, options.sceneName);
  auto smoke = std::make_unique<UiSmokeTest>(*app, options.smokeTest);

  int exitCode = 0;
  int frame = 0;
  while (true) {
    // A quit with the run unsaved is held once so the banner can say so.
    if ((WindowShouldClose() || app->quitRequested) && app->readyToQuit()) break;

    // Map the pointer into canvas units.
    const Letterbox box = letterboxFor(static_cast<float>(GetScreenWidth()), static_cast<float>(GetScreenHeight()));
    const Vector2 pointer = GetMousePosition();
    app->ui.mouse = Vector2{box.toCanvasX(pointer.x), box.toCanvasY(pointer.y)};
    app->ui.clicked = IsMouseButtonPressed(MOUSE_BUTTON_LEFT);

    // Advance, with stalls clamped.
    app->update(std::min(GetFrameTime(), maxFrameTime));
    smoke->beforeFrame(frame);
    app->ui.prepareScene3D(app->game, app->cardLift);

    // Draw the canvas, then letterbox it into the window.
    BeginTextureMode(canvas);
    app->render();
    EndTextureMode();
    BeginDrawing();
    ClearBackground(Color{13, 17, 31, 255});
    DrawTexturePro(canvas.texture, Rectangle{0, 0, canvasWidth, -canvasHeight},
                   Rectangle{box.offsetX, box.offsetY, canvasWidth * box.scale, canvasHeight * box.scale},
                   Vector2{0, 0}, 0.0f, WHITE);
    EndDrawing();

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
  }

  smoke.reset();
  app->saveRun();
  UnloadRenderTexture(canvas);
  app->ui.unloadFonts();
  app.reset();
  CloseWindow();
  return exitCode;
}

}  // namespace lumora
