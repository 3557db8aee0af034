// One frame: window flags, the kept canvas, what the frame must redraw, the
// canvas drawn whole or in parts, and presenting it letterboxed.
#include "app/frame.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "app/input_latch.h"
#include "persistence/daily_seed.h"
#include "platform/clock.h"
#include "rlgl.h"
#include "screens/layout.h"
#include "ui/pixel_scale.h"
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

float canvasScaleFor(const Letterbox& box) {
  if (!(box.scale > smallestCanvasScale)) return smallestCanvasScale;
  return std::min(box.scale, largestCanvasScale);
}

bool fitCanvas(KeptCanvas& canvas, float scale) {
  if (scale == canvas.scale && canvas.target.id != 0) return false;
  if (canvas.refusedScale > 0.0f && scale >= canvas.refusedScale) scale = 1.0f;
  if (scale == canvas.scale && canvas.target.id != 0) return false;
  RenderTexture2D made{};
  if (scale != 1.0f) {
    made = LoadRenderTexture(static_cast<int>(std::lround(canvasWidth * scale)),
                             static_cast<int>(std::lround(canvasHeight * scale)));
    // A texture larger than the driver allows may still come with an id.
    if (!IsRenderTextureValid(made) || !rlFramebufferComplete(made.id)) {
      if (made.id != 0) UnloadRenderTexture(made);
      made = RenderTexture2D{};
      canvas.refusedScale = scale;
      scale = 1.0f;
    }
  }
  if (scale == 1.0f) made = LoadRenderTexture(static_cast<int>(canvasWidth), static_cast<int>(canvasHeight));
  SetTextureFilter(made.texture, TEXTURE_FILTER_BILINEAR);
  if (canvas.target.id != 0) UnloadRenderTexture(canvas.target);
  canvas.target = made;
  canvas.scale = scale;
  forgetPicture(canvas);
  return true;
}

void unloadKeptCanvas(KeptCanvas& canvas) {
  if (canvas.target.id != 0) UnloadRenderTexture(canvas.target);
  canvas = KeptCanvas{};
}

void forgetPicture(KeptCanvas& canvas) {
  canvas.holdsPicture = false;
}

namespace {

// What one more pass costs beyond its drawing, in square canvas units of
// drawing (software GL, measured with the frame bench): two parts closer than
// that are drawn as one.
constexpr float passCostArea = 50000.0f;

// The canvas's pixels per unit, as its texture was made.
float scaleOf(const RenderTexture2D& canvas) {
  return static_cast<float>(canvas.texture.width) / canvasWidth;
}

}  // namespace

bool readFrameInput(App& app, const Letterbox& box) {
  const Vector2 pointer = GetMousePosition();
  app.ui.mouse = Vector2{box.toCanvasX(pointer.x), box.toCanvasY(pointer.y)};
  takeLatchedInput();
  app.ui.clicked = mousePressedThisFrame(MOUSE_BUTTON_LEFT);
  app.ui.mouseHeld = IsMouseButtonDown(MOUSE_BUTTON_LEFT);
  return mouseEventThisFrame();
}

FrameFacts frameFacts(const App& app, const KeptCanvas& canvas, bool mouseEvent, int64_t today, const Motion& now,
                      std::vector<Rectangle>& parts) {
  FrameFacts facts;
  facts.nothingKept = !canvas.holdsPicture;
  facts.pointerMoved = app.ui.mouse.x != canvas.pointer.x || app.ui.mouse.y != canvas.pointer.y;
  facts.buttonHeld = app.ui.mouseHeld;
  facts.ringShown = canvas.ringShown;
  facts.clicked = app.ui.clicked;
  facts.mouseEvent = mouseEvent;
  facts.appChanged = app.changeCount != canvas.appChanges;
  facts.stillsChanged = now.stills != canvas.motion.stills;
  facts.motionUnbounded = now.unbounded;
  facts.dayChanged = canvas.day != today;
  facts.keptUnbounded = canvas.holdsPicture && canvas.motion.unbounded;

  parts.clear();
  if (facts.pointerMoved) {
    if (const std::optional<Rectangle> pointed =
            pointerDamage(canvas.askedAreas, canvas.pointer, app.ui.mouse, canvas.tip)) {
      facts.pointerChangesPicture = true;
      parts.push_back(*pointed);
    }
  }
  const size_t pointed = parts.size();
  addMotionDamage(canvas.motion, now, parts);
  facts.motionChangesPicture = parts.size() > pointed;
  // A tip stands by its area, which may be what moved: drawn again too.
  if (facts.motionChangesPicture && canvas.tip) parts.push_back(tipDamage(*canvas.tip));
  mergeParts(parts, passCostArea);
  return facts;
}

FrameFacts frameFacts(const App& app, const KeptCanvas& canvas, bool mouseEvent, int64_t today) {
  Motion now;
  app.collectMotion(now);
  std::vector<Rectangle> parts;
  return frameFacts(app, canvas, mouseEvent, today, now, parts);
}

bool motionFloats(const App& app, const KeptCanvas& canvas) {
  if (!canvas.floatsAllowed || app.lockedOut || app.dialog() != DialogKind::None || app.shownNote() ||
      app.toastShowing() || app.show.running || app.watching())
    return false;
  const std::optional<Rectangle> reach = app.floatingReach();
  if (!reach) return true;
  const auto meets = [&reach](Rectangle area) { return CheckCollisionRecs(*reach, area); };
  if (canvas.tip && meets(*canvas.tip)) return false;
  if (const std::optional<Rectangle> ring = app.ui.focusRingArea(); canvas.ringShown && ring && meets(*ring))
    return false;
  return !(app.messageTimer > 0.0f && meets(statusBannerBounds));
}

CanvasPass drawFrame(App& app, KeptCanvas& canvas, const Letterbox& box, bool mouseEvent, bool redraw) {
  const int64_t today = utcDayNumber(secondsSinceEpoch());
  // 0. The things in the air over the canvas or in it: what it keeps, and so
  //    what the motion changes in it, depends on which.
  app.floatingMotion = motionFloats(app, canvas);
  Motion now;
  app.collectMotion(now);
  const FrameFacts facts = frameFacts(app, canvas, mouseEvent, today, now, canvas.parts);
  CanvasPass pass = redraw || canvas.sceneHeld ? CanvasPass::Whole : canvasPass(facts);
  // Parts that all lie off the canvas change nothing on it.
  if (pass == CanvasPass::Part && canvas.parts.empty()) pass = CanvasPass::Keep;
  if (pass == CanvasPass::Part && !canvas.partsAllowed) pass = CanvasPass::Whole;
  if (pass != CanvasPass::Keep) {
    // 1. Input acts while the screens run (a click, a focused control's
    //    activation, a held slider, typed text): let it act first, so the
    //    one pass that draws shows what it did.
    if (pass == CanvasPass::Whole && inputActsInPass(facts)) {
      actOnInput(app, canvas.target);
      app.floatingMotion = motionFloats(app, canvas);
      now = Motion{};
      app.collectMotion(now);
    }
    // 2. What the picture is drawn from, taken before the pass: whatever
    //    the pass itself changes shows in the next frame.
    canvas.pointer = app.ui.mouse;
    canvas.appChanges = app.changeCount;
    canvas.day = today;
    canvas.motion = now;
    // 3. The pass, whole or in parts; the first without the 3D scene, when
    //    asked, and the one after it with the scene made.
    app.ui.holdScene3D = canvas.sceneAfterFirstPicture && canvas.passes == 0;
    canvas.sceneHeld = app.ui.holdScene3D && !app.ui.hasScene3D();
    if (pass == CanvasPass::Part) {
      drawCanvas(app, canvas.target, canvas.parts);
      ++canvas.partPasses;
    } else {
      drawCanvas(app, canvas.target);
    }
    app.ui.holdScene3D = false;
    // 4. What a move of the pointer can change in it. A part pass runs every
    //    screen's code too, so its record is whole.
    const std::span<const Rectangle> asked = app.ui.askedAreas();
    canvas.askedAreas.assign(asked.begin(), asked.end());
    canvas.tip = app.ui.tipDrawn();
    canvas.ringShown = app.ui.focus.shown;
    canvas.holdsPicture = true;
    ++canvas.passes;
  }
  // 5. Presenting, with the things in the air over the canvas; their
  //    pictures are made first when no pass made them.
  canvas.floated = app.floatingMotion;
  if (app.floatingMotion) {
    if (pass == CanvasPass::Keep) app.prepareMovingPictures();
    const float scale = scaleOf(canvas.target);
    presentCanvas(canvas.target, box, [&app, scale] {
      app.ui.setPixelScale(scale);
      app.drawFloatingMotion();
    });
  } else {
    presentCanvas(canvas.target, box);
  }
  app.floatingMotion = false;
  return pass;
}

void actOnInput(App& app, const RenderTexture2D& canvas) {
  const float scale = scaleOf(canvas);
  app.ui.setPixelScale(scale);
  beginCanvasUnits(canvas, scale);
  // A clip that holds nothing: every widget still asks about the pointer and
  // takes its click, and nothing is drawn.
  app.ui.clipFrame(Rectangle{-1.0f, -1.0f, 0.0f, 0.0f});
  app.ui.drawsTip = false;
  app.render();
  app.ui.drawsTip = true;
  app.ui.clipFrame(std::nullopt);
  endCanvasUnits(scale);
  // The click was taken: the pass that draws must not take it again, but
  // its record tells which control took it.
  app.ui.carryClickIntoNextPass();
  app.ui.clicked = false;
}

void drawCanvas(App& app, const RenderTexture2D& canvas, std::span<const Rectangle> parts) {
  const float scale = scaleOf(canvas);
  app.ui.setPixelScale(scale);
  // The 3D hand picture changes only where the pass draws.
  app.ui.prepareScene3D(app.run(), app.cardLifts(), app.shopShown(), app.tableTakesInput(), parts);
  app.ui.prepareTableSurface(app.shopShown());
  app.prepareDeckGrid();
  app.prepareMovingPictures();
  beginCanvasUnits(canvas, scale);
  // The canvas is kept opaque: presented as drawn, and what is drawn over it
  // in the window blends with it as it would in it.
  if (parts.empty()) ClearBackground(theme::night);
  beginKeepingAlpha();
  if (parts.empty()) {
    app.render();
  } else {
    // The screens once per part, each clipped to it; the tip, which follows
    // the pointer, only with the last.
    for (size_t i = 0; i < parts.size(); ++i) {
      app.ui.clipFrame(parts[i]);
      app.ui.drawsTip = i + 1 == parts.size();
      app.render();
    }
    app.ui.drawsTip = true;
    app.ui.clipFrame(std::nullopt);
  }
  endKeepingAlpha();
  endCanvasUnits(scale);
}

void presentCanvas(const RenderTexture2D& canvas, const Letterbox& box, const std::function<void()>& drawOver) {
  BeginDrawing();
  ClearBackground(theme::night);
  // The render texture is stored upside down: the negative height flips it.
  // One made at the window's pixels is copied pixel for pixel, on whole pixels.
  const float width = static_cast<float>(canvas.texture.width), height = static_cast<float>(canvas.texture.height);
  const Rectangle placed = width == canvasWidth
                               ? Rectangle{box.offsetX, box.offsetY, canvasWidth * box.scale, canvasHeight * box.scale}
                               : Rectangle{std::round(box.offsetX), std::round(box.offsetY), width, height};
  DrawTexturePro(canvas.texture, Rectangle{0, 0, width, -height}, placed, Vector2{0, 0}, 0.0f, WHITE);
  if (drawOver) {
    // Canvas units mapped as the canvas pass maps them, moved to where the
    // canvas lies in the window.
    BeginScissorMode(static_cast<int>(std::lround(placed.x)), static_cast<int>(std::lround(placed.y)),
                     static_cast<int>(std::lround(placed.width)), static_cast<int>(std::lround(placed.height)));
    rlPushMatrix();
    rlTranslatef(placed.x, placed.y, 0.0f);
    rlScalef(placed.width / canvasWidth, placed.height / canvasHeight, 1.0f);
    // The window stays opaque too (a page shows through one that is not).
    beginKeepingAlpha();
    drawOver();
    endKeepingAlpha();
    rlPopMatrix();
    EndScissorMode();
  }
  EndDrawing();
}

}  // namespace lumora
