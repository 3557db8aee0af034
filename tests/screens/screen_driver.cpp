#include "screen_driver.h"

#include <cstring>
#include <functional>

#include "core/blinds.h"
#include "rlgl.h"
#include "ui/canvas.h"
#include "ui/pixel_scale.h"
#include "ui/scene3d.h"
#include "ui/theme.h"

namespace lumora::testing {

namespace {

RenderTexture2D canvas{};
bool windowOpen = false;

// Makes the next hand score at least the rest of the target.
void finishBlindWithNextHand(Game& game) {
  game.roundScore = game.target() - 1;
  game.selected.clear();
  // Velvet Lock plays only five cards.
  const size_t count = game.boss() == Boss::VelvetLock ? 5 : 1;
  for (size_t i = 0; i < count && i < game.hand.size(); ++i) game.toggle(game.hand[i]);
  game.play();
}

}  // namespace

void openScreenWindow() {
  if (windowOpen) return;
  SetTraceLogLevel(LOG_WARNING);
  // raylib reads this flag when the window is created, so it has to be set before InitWindow.
  SetConfigFlags(FLAG_WINDOW_HIDDEN);
  InitWindow(static_cast<int>(canvasWidth), static_cast<int>(canvasHeight), "Lumora Poker screens");
  canvas = LoadRenderTexture(static_cast<int>(canvasWidth), static_cast<int>(canvasHeight));
  windowOpen = true;
}

void closeScreenWindow() {
  if (!windowOpen) return;
  // Freed while the graphics context still exists; CloseWindow destroys it.
  UnloadRenderTexture(canvas);
  CloseWindow();
  windowOpen = false;
}

void drawStaged(App& app) {
  // The frame loop's own pass: the 3D and flat pictures brought up to date, then the screens.
  drawCanvas(app, canvas);
}

void runFrame(App& app, Vector2 pointer, bool click, float dt) {
  // Animations move before the draw, and the click acts during the draw, so whatever the click
  // starts first advances on the next frame.
  app.updateAnimations(dt);
  app.ui.mouse = pointer;
  app.ui.clicked = click;
  drawStaged(app);
}

bool samePixels(const RenderTexture2D& a, const RenderTexture2D& b) {
  Image first = LoadImageFromTexture(a.texture);
  Image second = LoadImageFromTexture(b.texture);
  // The byte comparison runs only once size and format agree, so the length taken from the first
  // image also fits the second.
  const bool same = first.width == second.width && first.height == second.height && first.format == second.format &&
                    std::memcmp(first.data, second.data,
                                static_cast<size_t>(GetPixelDataSize(first.width, first.height, first.format))) == 0;
  UnloadImage(first);
  UnloadImage(second);
  return same;
}

namespace {

// `picture` over the night, as the window shows a canvas, with `over` drawn
// on it in canvas units at `scale`.
void presentInto(const RenderTexture2D& into, const RenderTexture2D& picture, float scale,
                 const std::function<void()>& over) {
  BeginTextureMode(into);
  ClearBackground(theme::night);
  const float width = static_cast<float>(picture.texture.width), height = static_cast<float>(picture.texture.height);
  DrawTexturePro(picture.texture, Rectangle{0, 0, width, -height}, Rectangle{0, 0, width, height}, Vector2{0, 0}, 0,
                 WHITE);
  if (over) {
    rlPushMatrix();
    rlScalef(scale, scale, 1);
    beginKeepingAlpha();
    over();
    endKeepingAlpha();
    rlPopMatrix();
  }
  EndTextureMode();
}

}  // namespace

KeptFrames::KeptFrames(float scale) : canvas(loadKeptCanvas()) {
  fitCanvas(canvas, scale);
  const int width = canvas.target.texture.width, height = canvas.target.texture.height;
  fresh = LoadRenderTexture(width, height);
  presented = LoadRenderTexture(width, height);
  whole = LoadRenderTexture(width, height);
}

KeptFrames::~KeptFrames() {
  UnloadRenderTexture(whole);
  UnloadRenderTexture(presented);
  UnloadRenderTexture(fresh);
  unloadKeptCanvas(canvas);
}

bool KeptFrames::frame(App& app, Vector2 pointer, bool click, float dt, const std::optional<KeyPresses>& keys) {
  app.ui.mouse = pointer;
  app.ui.clicked = click;
  app.update(dt);
  if (keys) app.applyKeys(*keys);
  // A staged click comes without a device event, as the self-check's does.
  const CanvasPass pass = drawFrame(app, canvas, letterboxFor(canvasWidth, canvasHeight), false);
  // Only the game's own pass may act on a click.
  app.ui.clicked = false;
  if (pass == CanvasPass::Whole) {
    ++drawn;
  } else {
    // A picture kept whole, or drawn again only where the pointer changed it.
    ++(pass == CanvasPass::Keep ? kept : partly);
    drawFresh(app);
    if (!samePixels(canvas.target, fresh) && (stale.empty() || stale.back() != step)) stale.push_back(step);
  }
  if (canvas.floated && app.floatingReach()) checkFloating(app);
  return pass != CanvasPass::Keep;
}

void KeptFrames::drawFresh(App& app) {
  // The 3D hand picture is drawn again only where a part pass draws: the
  // fresh one draws it whole, so a card left out of the parts shows.
  if (app.ui.scene3D) app.ui.scene3D->handKey = 0;
  // Left out, as the kept picture left them, are the things in the air.
  app.floatingMotion = canvas.floated;
  drawCanvas(app, fresh);
  app.floatingMotion = false;
}

void KeptFrames::checkFloating(App& app) {
  ++floating;
  // The kept canvas as the window shows it, the things in the air drawn over
  // it, against the whole picture with them in it, shown the same way.
  // The 3D hand picture is whole already: drawn so by a whole pass, or for
  // the fresh picture beside a kept one.
  const float scale = canvas.scale;
  presentInto(presented, canvas.target, scale, [&app, scale] {
    app.ui.setPixelScale(scale);
    app.drawFloatingMotion();
  });
  drawCanvas(app, fresh);
  presentInto(whole, fresh, scale, nullptr);
  if (!samePixels(presented, whole) && (floatStale.empty() || floatStale.back() != step)) floatStale.push_back(step);
}

bool KeptFrames::showsAppNow(App& app) {
  app.ui.clicked = false;
  drawFresh(app);
  return samePixels(canvas.target, fresh);
}

void KeptFrames::hold(App& app, Vector2 pointer, int count, float dt) {
  for (int i = 0; i < count; ++i) frame(app, pointer, false, dt);
}

void clickAt(App& app, Rectangle rect) {
  runFrame(app, centreOf(rect), true);
  runFrame(app, centreOf(rect), false);
}

bool labelMatches(std::string_view label, std::string_view wanted) {
  if (!wanted.empty() && wanted.back() == '*') return label.starts_with(wanted.substr(0, wanted.size() - 1));
  return label == wanted;
}

std::optional<Ui::DrawnControl> controlNamed(const App& app, std::string_view label, int nth) {
  // The count restarts for the second pass, which includes disabled controls. With a disabled "New
  // run" drawn before a live one, nth 0 gives the live one; nth 1 finds no second live one and
  // gives the second drawn, the same control.
  for (const bool liveOnly : {true, false}) {
    int seen = 0;
    for (int i = 0; i < app.ui.drawnControlCount(); ++i) {
      const Ui::DrawnControl c = app.ui.drawnControl(i);
      if (!labelMatches(c.label, label) || (liveOnly && !c.live)) continue;
      if (seen++ == nth) return c;
    }
  }
  return std::nullopt;
}

Rectangle shownControl(const App& app, std::string_view label, int nth) {
  if (const auto c = controlNamed(app, label, nth)) return c->rect;
  ADD_FAILURE() << "no control \"" << label << "\" (" << nth << ") on the screen";
  return Rectangle{-100, -100, 1, 1};
}

Rectangle controlRect(App& app, std::string_view label, int nth) {
  runFrame(app, Vector2{-10, -10}, false);
  return shownControl(app, label, nth);
}

void click(App& app, std::string_view label, int nth) {
  const Rectangle rect = controlRect(app, label, nth);
  // Read from the quiet frame, since the click itself may change the screen or disable the
  // control.
  const bool couldTake = controlNamed(app, label, nth).value_or(Ui::DrawnControl{}).live;
  runFrame(app, centreOf(rect), true);
  if (couldTake) {
    const auto hit = app.ui.clickedControl();
    EXPECT_TRUE(hit && labelMatches(hit->label, label))
        << "the click meant for \"" << label << "\" went to \"" << (hit ? hit->label : "nothing") << "\"";
  }
  runFrame(app, centreOf(rect), false);
}

bool live(App& app, std::string_view label, int nth) {
  runFrame(app, Vector2{-10, -10}, false);
  const auto c = controlNamed(app, label, nth);
  return c && c->live;
}

bool enabledAt(App& app, Rectangle rect) {
  runFrame(app, centreOf(rect), false);
  return app.ui.pointerWanted;
}

void waitFrames(App& app, float seconds) {
  // Steps of the frame loop's longest frame, so waiting costs few frames.
  constexpr float step = 0.05f;
  // Rounds up to whole steps: 0.12 seconds takes three frames, at 0, 0.05 and 0.10.
  for (float t = 0.0f; t < seconds; t += step) runFrame(app, Vector2{-10, -10}, false, step);
}

Vector2 centreOf(Rectangle rect) {
  return Vector2{rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
}

Image canvasImage() {
  Image shot = LoadImageFromTexture(canvas.texture);
  // OpenGL keeps render textures bottom row first.
  ImageFlipVertical(&shot);
  ImageFormat(&shot, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
  return shot;
}

void saveCanvas(const char* path) {
  Image shot = canvasImage();
  ExportImage(shot, path);
  UnloadImage(shot);
}

void clearBlind(Game& game) {
  finishBlindWithNextHand(game);
}

void winRun(Game& game) {
  // Set before startBlind, so that the blind is started for this ante and the target read
  // afterwards belongs to it.
  game.ante = 8;
  game.blind = 2;
  game.startBlind();
  finishBlindWithNextHand(game);
}

void loseRun(Game& game) {
  game.hands = 1;
  game.roundScore = 0;
  game.selected.clear();
  // Velvet Lock plays only five cards.
  const size_t count = game.boss() == Boss::VelvetLock ? 5 : 1;
  for (size_t i = 0; i < count && i < game.hand.size(); ++i) game.toggle(game.hand[i]);
  game.play();
}

}  // namespace lumora::testing
