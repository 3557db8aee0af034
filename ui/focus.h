// Keyboard and pad focus as the toolkit keeps it between frames: which
// control has it (known by its label and where it was drawn, since an
// immediate-mode control has no other identity), whether the ring shows, and
// an activation waiting for the next frame's drawing.
#pragma once

#include <string>

#include "raylib.h"

namespace lumora {

struct FocusedControl {
  bool set = false;
  std::string label;
  Rectangle rect{};
};

struct FocusState {
  // The ring shows after a focus key; the pointer moving hides it.
  bool shown = false;
  FocusedControl current;
  // The control focus left when a dialog covered it, given back when the
  // dialog closes.
  FocusedControl covered;
  // The focused control takes the next frame's click as it is drawn.
  bool activating = false;
  // Left or Right (-1, +1) for a focused control that takes them itself (a
  // slider), handed to it as the next frame draws it.
  int nudge = 0;
  // The screen whose start control was marked last frame, so that a new
  // screen starts focus afresh rather than near a control that vanished.
  std::string startScreen;
  Vector2 lastPointer{-1.0e6f, -1.0e6f};
};

}  // namespace lumora
