// Drives the real App::render in a hidden window with a staged pointer and
// click, as the frame loop would, so the screens can be clicked by tests and
// tools without a person at the mouse.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "app/frame.h"
#include "raylib.h"

namespace lumora::testing {

// Opens the hidden window and the canvas once for the whole process.
void openScreenWindow();
void closeScreenWindow();

// The hidden window as a test environment: each test file registers one, so
// it stands on its own; opening the window twice is harmless.
class ScreenWindow : public ::testing::Environment {
 public:
  void SetUp() override { openScreenWindow(); }
  void TearDown() override { closeScreenWindow(); }
};

// A fresh preview App with its fonts, for tests of one screen or dialog.
class PreviewAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<App>(true);
    app->ui.loadFonts();
  }
  void TearDown() override { app->ui.unloadFonts(); }
  std::unique_ptr<App> app;
};

// One frame: animations advanced by `dt`, then the screen drawn with the
// pointer at `pointer` and the left button pressed when `click` is set.
void runFrame(App& app, Vector2 pointer, bool click, float dt = 1.0f / 60.0f);

// Draws a frame with the pointer and click as they stand, as the frame loop
// does after its update.
void drawStaged(App& app);

// A click at the centre of `rect`, then a quiet frame with the pointer still there.
void clickAt(App& app, Rectangle rect);

// Controls by their label, as the Ui recorded them in the frame just drawn:
// the `nth` one with that label that could take a click, else, when none
// could, the `nth` drawn with it. Empty when there is none. A label ending
// in '*' matches every label that starts with the rest ("Reroll*").
bool labelMatches(std::string_view label, std::string_view wanted);
std::optional<Ui::DrawnControl> controlNamed(const App& app, std::string_view label, int nth = 0);

// The rectangle of the control labelled `label` in the frame just drawn; a
// test failure, and a rectangle off the canvas, when there is none.
Rectangle shownControl(const App& app, std::string_view label, int nth = 0);
// The same on a quiet frame drawn now.
Rectangle controlRect(App& app, std::string_view label, int nth = 0);

// Clicks the centre of the control labelled `label`, as `clickAt` does; when
// that control could take the click, a test failure unless it did.
void click(App& app, std::string_view label, int nth = 0);

// Whether the control labelled `label` is drawn and could take a click.
bool live(App& app, std::string_view label, int nth = 0);

// Whether the control under the centre of `rect` would take a click: the
// toolkit asks for the pointing hand only over enabled controls.
bool enabledAt(App& app, Rectangle rect);

// Lets `seconds` of quiet frames pass with the pointer parked off the canvas.
void waitFrames(App& app, float seconds);

Vector2 centreOf(Rectangle rect);

// The canvas as the last frame left it, top row first, 8-bit RGBA; the caller unloads it.
Image canvasImage();
// Writes the canvas as the last frame left it.
void saveCanvas(const char* path);

// Whether two canvas-sized render textures hold the same pixels.
bool samePixels(const RenderTexture2D& a, const RenderTexture2D& b);

// Frames through the game loop's own frame function, which keeps its canvas
// while nothing can have changed, and draws only the part a move of the
// pointer changed. On every frame that keeps it whole or in part, a fresh
// canvas is drawn beside it and the pixels are compared.
class KeptFrames {
 public:
  // `scale`: the canvas's pixels per unit, as a larger window draws it.
  explicit KeptFrames(float scale = 1.0f);
  ~KeptFrames();
  KeptFrames(const KeptFrames&) = delete;
  KeptFrames& operator=(const KeptFrames&) = delete;

  // One frame as the game loop runs it: the pointer and click, the update
  // (the saver's outcome, the devices' keys, the animations), `keys` as if
  // typed, then the frame function. Whether the canvas was drawn, whole or in part.
  bool frame(App& app, Vector2 pointer, bool click, float dt = 1.0f / 60.0f,
             const std::optional<KeyPresses>& keys = std::nullopt);
  // `count` frames with the pointer held still and no click.
  void hold(App& app, Vector2 pointer, int count, float dt = 1.0f / 60.0f);
  // Whether the canvas as the last frame left it is what a fresh pass of
  // the App as it stands now draws.
  bool showsAppNow(App& app);
  // As if the kept picture had been drawn the UTC day before.
  void keptSinceYesterday() { --canvas.day; }

  // What the frames are doing, named in `stale`.
  std::string step;
  int kept = 0;
  int partly = 0;  // drawn again only where the pointer changed the picture
  int drawn = 0;
  // The steps whose kept pictures differed from a fresh one.
  std::vector<std::string> stale;
  // Frames with things in the air drawn over the kept canvas, and the steps
  // where that differed from the whole picture, as the window shows both.
  int floating = 0;
  std::vector<std::string> floatStale;

 private:
  // A whole pass into `fresh`, the 3D hand picture made again whole too.
  void drawFresh(App& app);
  // The frame's picture with the things in the air over the kept canvas,
  // against the whole picture.
  void checkFloating(App& app);

  KeptCanvas canvas;
  RenderTexture2D fresh{};
  RenderTexture2D presented{};
  RenderTexture2D whole{};
};

// Run states reached through the rules: a blind cleared into the shop, the run won at ante 8, the run lost.
void clearBlind(Game& game);
void winRun(Game& game);
void loseRun(Game& game);

}  // namespace lumora::testing
