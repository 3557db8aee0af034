// One frame's drawing, shared by the game's loop and the frame bench: the
// canvas pass when the picture can have changed (only the part a move of the
// pointer changed, when that is all; the screens run once without drawing
// first when input acts while they run), then the canvas letterboxed into
// the window, with the things in the air drawn over it where nothing else
// is. The canvas has the window's own pixels. A quiet frame only presents
// the canvas it kept.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "app/frame_facts.h"
#include "app/launch_options.h"
#include "raylib.h"
#include "ui/motion.h"

namespace lumora {

class App;

// The window's configuration flags; a hidden window for captures, the
// self-check and the frame bench.
unsigned int windowConfigFlags(bool hidden);

// The canvas, kept between frames, and what its picture was drawn from.
struct KeptCanvas {
  RenderTexture2D target{};
  // Pixels per canvas unit: the window's own, at least 1.
  float scale = 1.0f;
  // A scale the driver refused a texture for: none as large is asked again.
  float refusedScale = 0.0f;
  bool holdsPicture = false;
  Vector2 pointer{0, 0};
  uint64_t appChanges = 0;
  // The UTC day (utcDayNumber) the picture was drawn on.
  int64_t day = 0;
  // What a move of the pointer can change in the picture: the areas its pass
  // asked about, the tip it drew, and whether it showed the focus ring.
  std::vector<Rectangle> askedAreas;
  std::optional<Rectangle> tip;
  bool ringShown = false;
  // What moved in the picture, where and how it looked.
  Motion motion;
  // Canvas passes drawn since loading, and how many of them drew only parts.
  int passes = 0;
  int partPasses = 0;
  // The parts of this frame, reused from frame to frame.
  std::vector<Rectangle> parts;
  // Off, a frame that would draw parts draws the whole canvas (to compare).
  bool partsAllowed = true;
  // Off, the things in the air are always drawn into the canvas (to compare).
  bool floatsAllowed = true;
  // The kept picture leaves the things in the air out: they are drawn over
  // it as it is presented.
  bool floated = false;
  // The first picture is drawn without the 3D scene, which the next frame
  // makes and draws: a window someone looks at shows its table sooner.
  bool sceneAfterFirstPicture = false;
  bool sceneHeld = false;
};

KeptCanvas loadKeptCanvas();

// The canvas is drawn at the window's own pixels: this many per canvas unit
// for a window letterboxed as `box`, never fewer than one (a smaller window
// shows the 1280 x 800 canvas scaled down) nor more than the largest.
inline constexpr float largestCanvasScale = 4.0f;
inline constexpr float smallestCanvasScale = 0.5f;
float canvasScaleFor(const Letterbox& box);

// Re-makes the canvas at `scale` when it is at another one, and drops its
// picture. A driver that refuses the larger texture leaves the canvas at
// 1280 x 800. Returns whether the canvas was re-made.
bool fitCanvas(KeptCanvas& canvas, float scale);
void unloadKeptCanvas(KeptCanvas& canvas);
// Drops the picture, so the next frame draws afresh (another App, say).
void forgetPicture(KeptCanvas& canvas);

// Reads the devices into the App for this frame, before its update: the
// pointer mapped into canvas units, the left button's press (latched ones
// too) and hold. Returns whether a mouse button went down or up, or the
// wheel turned.
bool readFrameInput(App& app, const Letterbox& box);

// This frame's facts about `app` against the kept picture. `mouseEvent`: a
// button went down or up, or the wheel turned; `today`: the UTC day now;
// `now`: the App's motion this frame. `parts` receives where a part pass
// draws: what the pointer's move and the motion changed, joined as cheap.
FrameFacts frameFacts(const App& app, const KeptCanvas& canvas, bool mouseEvent, int64_t today, const Motion& now,
                      std::vector<Rectangle>& parts);
FrameFacts frameFacts(const App& app, const KeptCanvas& canvas, bool mouseEvent, int64_t today);

// The frame after the update: the canvas pass the facts call for (or the
// whole one, when `redraw` forces it), then presenting. Returns the pass.
CanvasPass drawFrame(App& app, KeptCanvas& canvas, const Letterbox& box, bool mouseEvent, bool redraw = false);

// Refreshes the cached pictures whose inputs changed, then renders the App
// into the canvas: whole, or once inside each of `parts` (the tip, drawn
// last, whole).
void drawCanvas(App& app, const RenderTexture2D& canvas, std::span<const Rectangle> parts = {});

// Runs the App's screens once without drawing, so the input that acts while
// they run (clicks, a focused control's activation, a held slider, typed
// text) has acted before the pass that draws. Takes the frame's click.
void actOnInput(App& app, const RenderTexture2D& canvas);

// Whether the things in the air float over the canvas this frame: only
// where the screens draw nothing over them later. Not under a dialog, a
// guide note, a toast or the count, nor while a replay is watched; and only
// while the tip, the focus ring and the banner of the kept picture are clear
// of them.
bool motionFloats(const App& app, const KeptCanvas& canvas);

// Clears the window and draws the canvas into it, scaled and centred; then
// `drawOver`, in canvas units over the canvas as placed and only inside it.
void presentCanvas(const RenderTexture2D& canvas, const Letterbox& box,
                   const std::function<void()>& drawOver = nullptr);

}  // namespace lumora
