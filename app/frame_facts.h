// Whether a frame's picture can differ from the canvas kept from the last
// canvas pass, and how much of it: a record of the frame's facts and the one
// rule over them. Kept apart from the drawing so the rule can be tested
// without a window.
#pragma once

namespace lumora {

struct FrameFacts {
  // No picture kept yet: the first frame, or the canvas was (re)loaded.
  bool nothingKept = false;
  // The pointer, in canvas units, is not where it was for the kept picture.
  bool pointerMoved = false;
  // The move changes the picture: an area the kept pass asked about now
  // answers otherwise, or a tip drawn with it follows the pointer.
  bool pointerChangesPicture = false;
  // A mouse button is down: a held slider follows the pointer anywhere.
  bool buttonHeld = false;
  // The kept picture shows the focus ring, which a move of the pointer hides.
  bool ringShown = false;
  // The widgets' click this frame: a press, a latched press or the self-check's.
  bool clicked = false;
  // A mouse button went down or up, or the wheel turned.
  bool mouseEvent = false;
  // The App's change count moved since the kept picture: keys, dialogs,
  // actions, a save's outcome, a scene prepared by code.
  bool appChanged = false;
  // A timer whose picture changes only as it starts or ends did one of
  // those since the kept picture (the banner, the result delay, the count).
  bool stillsChanged = false;
  // Something of the App's own moves that no area bounds.
  bool motionUnbounded = false;
  // Something of the App's own moved (the confetti, a card rising, the
  // count): drawn again where it was and where it is (ui/motion.h).
  bool motionChangesPicture = false;
  // The UTC date is not the one of the kept picture: the daily seed line
  // names it, and an idle screen may stand past midnight.
  bool dayChanged = false;
  // The kept picture was drawn while something moved that no area bounds:
  // once it stops, one more pass shows where it came to rest.
  bool keptUnbounded = false;
};

// What the frame draws: nothing (the kept canvas is presented as it is), the
// part a move of the pointer changed, or the whole canvas.
enum class CanvasPass { Keep, Part, Whole };

// Whether input acts while the screens run this frame (a click, a button or
// the wheel, a held button dragging, keys): the screens then run once
// without drawing before the pass that draws, so the picture shows it.
bool inputActsInPass(const FrameFacts& facts);

// How much of the canvas must be drawn afresh; what is not drawn is exact.
CanvasPass canvasPass(const FrameFacts& facts);

}  // namespace lumora
