// Whether the frame loop may wait for input before its next frame, and for
// how long: a pure rule over the frame's facts, so it can be tested without
// a window. A screen at rest is presented once and then waits, instead of
// being presented again sixty times a second.
#pragma once

namespace lumora {

// The longest wait: a quit signal, the UTC date's change and a pad's buttons
// (which wake no wait) are seen within it.
inline constexpr double longestRest = 0.5;

struct RestFacts {
  // The frame kept its picture: nothing on the canvas changed.
  bool keptPicture = false;
  // Something of the App's own moves or counts down (ui/motion, the timers).
  bool appMoving = false;
  // A replay plays on by itself, action by action.
  bool replayPlaying = false;
  // A mouse button is held: a drag follows the pointer.
  bool buttonHeld = false;
  // A gamepad is connected: its buttons are read each frame, not woken on.
  bool padConnected = false;
  // No one looks at the window (captures, the self-check): frames run free.
  bool hiddenWindow = false;
};

// Seconds to wait for input before the next frame; 0 goes on at once.
double restSeconds(const RestFacts& facts);

}  // namespace lumora
