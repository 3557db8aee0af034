#include "app/frame.h"

#include "app/app.h"
#include "persistence/daily_seed.h"
#include "platform/clock.h"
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

FrameFacts frameFacts(const App& app, const KeptCanvas& canvas, bool mouseEvent, int64_t today) {
  FrameFacts facts;
  facts.nothingKept = !canvas.holdsPicture;
  facts.pointerMoved = app.ui.mouse.x != canvas.pointer.x || app.ui.mouse.y != canvas.pointer.y;
  facts.clicked = app.ui.clicked;
  facts.mouseEvent = mouseEvent;
  facts.appChanged = app.changeCount != canvas.appChanges;
  facts.animating = app.animating();
  facts.dayChanged = canvas.day != today;
  facts.previousHadReason = canvas.previousHadReason;
  return facts;
}

bool drawFrame(App& app, KeptCanvas& canvas, const Letterbox& box, bool mouseEvent, bool redraw) {
  const int64_t today = utcDayNumber(secondsSinceEpoch());
  const FrameFacts facts = frameFacts(app, canvas, mouseEvent, today);
  canvas.previousHadReason = frameHasReason(facts);
  const bool draw = redraw || canvasNeedsDrawing(facts);
  if (draw) {
    // What the picture is drawn from, taken before the pass: a click acts
    // while the screens draw, and that change must show in the next frame.
    canvas.pointer = app.ui.mouse;
    canvas.appChanges = app.changeCount;
    canvas.day = today;
    drawCanvas(app, canvas.target);
    canvas.holdsPicture = true;
    ++canvas.passes;
  }
  presentCanvas(canvas.target, box);
  return draw;
}

void drawCanvas(App& app, const RenderTexture2D& canvas) {
  app.ui.prepareScene3D(app.game, app.cardLifts(), app.shopShown(), app.tableTakesInput());
  app.ui.prepareTableSurface(app.shopShown());
  app.prepareDeckGrid();
  BeginTextureMode(canvas);
  app.render();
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
