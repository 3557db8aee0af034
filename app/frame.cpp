#include "app/frame.h"

#include "app/app.h"
#include "persistence/daily_seed.h"
#include "platform/clock.h"
#include "ui/pointer_damage.h"
#include "ui/theme.h"

namespace lumora {

unsigned int windowConfigFlags(bool hidden) {
  // No multisampling: only the canvas quad is drawn into the window, so it
  // would change no pixel and only cost fill rate.
  unsigned int flags = FLAG_WINDOW_RESIZABLE;
  if (hidden) flags |= FLAG_WINDOW_HIDDEN;
  return flags;
}

KeptCanvas loadKeptCanvas() {
  KeptCanvas canvas;
  canvas.target = LoadRenderTexture(static_cast<int>(canvasWidth), static_cast<int>(canvasHeight));
  SetTextureFilter(canvas.target.texture, TEXTURE_FILTER_BILINEAR);
  return canvas;
}

void unloadKeptCanvas(KeptCanvas& canvas) {
  if (canvas.target.id != 0) UnloadRenderTexture(canvas.target);
  canvas = KeptCanvas{};
}

void forgetPicture(KeptCanvas& canvas) {
  canvas.holdsPicture = false;
}

std::optional<Rectangle> pointerDamageSinceKept(const App& app, const KeptCanvas& canvas) {
  return pointerDamage(canvas.askedAreas, canvas.pointer, app.ui.mouse, canvas.tip);
}

FrameFacts frameFacts(const App& app, const KeptCanvas& canvas, bool mouseEvent, int64_t today) {
  FrameFacts facts;
  facts.nothingKept = !canvas.holdsPicture;
  facts.pointerMoved = app.ui.mouse.x != canvas.pointer.x || app.ui.mouse.y != canvas.pointer.y;
  facts.pointerChangesPicture = facts.pointerMoved && pointerDamageSinceKept(app, canvas).has_value();
  facts.buttonHeld = app.ui.mouseHeld;
  facts.ringShown = canvas.ringShown;
  facts.clicked = app.ui.clicked;
  facts.mouseEvent = mouseEvent;
  facts.appChanged = app.changeCount != canvas.appChanges;
  facts.animating = app.animating();
  facts.dayChanged = canvas.day != today;
  facts.previousHadReason = canvas.previousHadReason;
  return facts;
}

CanvasPass drawFrame(App& app, KeptCanvas& canvas, const Letterbox& box, bool mouseEvent, bool redraw) {
  const int64_t today = utcDayNumber(secondsSinceEpoch());
  const FrameFacts facts = frameFacts(app, canvas, mouseEvent, today);
  canvas.previousHadReason = frameHasReason(facts);
  const CanvasPass pass = redraw ? CanvasPass::Whole : canvasPass(facts);
  if (pass != CanvasPass::Keep) {
    const std::optional<Rectangle> part = pass == CanvasPass::Part ? pointerDamageSinceKept(app, canvas) : std::nullopt;
    // What the picture is drawn from, taken before the pass: a click acts
    // while the screens draw, and that change must show in the next frame.
    canvas.pointer = app.ui.mouse;
    canvas.appChanges = app.changeCount;
    canvas.day = today;
    drawCanvas(app, canvas.target, part);
    // A part pass runs every screen's code too, so its record is whole.
    const std::span<const Rectangle> asked = app.ui.askedAreas();
    canvas.askedAreas.assign(asked.begin(), asked.end());
    canvas.tip = app.ui.tipDrawn();
    canvas.ringShown = app.ui.focus.shown;
    canvas.holdsPicture = true;
    ++canvas.passes;
    if (part) ++canvas.partPasses;
  }
  presentCanvas(canvas.target, box);
  return pass;
}

void drawCanvas(App& app, const RenderTexture2D& canvas, std::optional<Rectangle> part) {
  app.ui.prepareScene3D(app.game, app.cardLifts(), app.shopShown(), app.tableTakesInput());
  app.ui.prepareTableSurface(app.shopShown());
  app.prepareDeckGrid();
  BeginTextureMode(canvas);
  app.ui.clipFrame(part);
  app.render();
  app.ui.clipFrame(std::nullopt);
  EndTextureMode();
}

void presentCanvas(const RenderTexture2D& canvas, const Letterbox& box) {
  BeginDrawing();
  ClearBackground(theme::night);
  // The render texture is stored upside down: the negative height flips it.
  DrawTexturePro(canvas.texture, Rectangle{0, 0, canvasWidth, -canvasHeight},
                 Rectangle{box.offsetX, box.offsetY, canvasWidth * box.scale, canvasHeight * box.scale}, Vector2{0, 0},
                 0.0f, WHITE);
  EndDrawing();
}

}  // namespace lumora
