// The pad's buttons as presses of the keyboard's record: the D-pad and stick
// move focus, A activates, B goes back, X plays, Y discards, the shoulders
// sort by rank and by suit, Start opens the menu, Back the hand reference.
#include "app/pad_input.h"

#include "app/app.h"
#include "raylib.h"

namespace lumora {

namespace {

constexpr int padsLookedFor = 4;

struct PadButton {
  int button;
  bool KeyPresses::*press;
};

constexpr std::array<PadButton, 12> padButtons = {{
    {GAMEPAD_BUTTON_LEFT_FACE_UP, &KeyPresses::up},
    {GAMEPAD_BUTTON_LEFT_FACE_DOWN, &KeyPresses::down},
    {GAMEPAD_BUTTON_LEFT_FACE_LEFT, &KeyPresses::left},
    {GAMEPAD_BUTTON_LEFT_FACE_RIGHT, &KeyPresses::right},
    {GAMEPAD_BUTTON_RIGHT_FACE_DOWN, &KeyPresses::activate},   // A
    {GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, &KeyPresses::back},      // B
    {GAMEPAD_BUTTON_RIGHT_FACE_LEFT, &KeyPresses::play},       // X
    {GAMEPAD_BUTTON_RIGHT_FACE_UP, &KeyPresses::backspace},    // Y: discard
    {GAMEPAD_BUTTON_LEFT_TRIGGER_1, &KeyPresses::sortRank},    // left shoulder
    {GAMEPAD_BUTTON_RIGHT_TRIGGER_1, &KeyPresses::sortSuit},   // right shoulder
    {GAMEPAD_BUTTON_MIDDLE_RIGHT, &KeyPresses::escape},        // Start: the menu
    {GAMEPAD_BUTTON_MIDDLE_LEFT, &KeyPresses::handReference},  // Back or Select
}};

// -1, 0 or 1: where the stick points on one axis, with the push and release
// thresholds apart so a stick resting near the edge does not flicker.
int stickDirection(float value, int held) {
  if (value >= stickPush) return 1;
  if (value <= -stickPush) return -1;
  if (held != 0 && value * static_cast<float>(held) > stickRelease) return held;
  return 0;
}

}  // namespace

void applyPadFrame(const PadFrame& frame, InputDevices& devices, KeyPresses& keys) {
  bool any = false;
  for (const PadButton& b : padButtons) {
    if (!frame.pressed[static_cast<size_t>(b.button)]) continue;
    keys.*b.press = true;
    any = true;
  }
  const int x = stickDirection(frame.stickX, devices.stickHeldX);
  const int y = stickDirection(frame.stickY, devices.stickHeldY);
  if (x != devices.stickHeldX && x != 0) {
    (x > 0 ? keys.right : keys.left) = true;
    any = true;
  }
  if (y != devices.stickHeldY && y != 0) {
    (y > 0 ? keys.down : keys.up) = true;
    any = true;
  }
  devices.stickHeldX = x;
  devices.stickHeldY = y;
  if (any) keys.fromPad = true;
}

PadFrame readPad(InputDevices& devices) {
  PadFrame frame;
  if (devices.pad < 0 || !IsGamepadAvailable(devices.pad)) {
    devices.pad = -1;
    for (int pad = 0; pad < padsLookedFor && devices.pad < 0; ++pad)
      if (IsGamepadAvailable(pad)) devices.pad = pad;
    if (devices.pad < 0) return frame;
  }
  for (size_t button = 0; button < frame.pressed.size(); ++button)
    frame.pressed[button] = IsGamepadButtonPressed(devices.pad, static_cast<int>(button));
  frame.stickX = GetGamepadAxisMovement(devices.pad, GAMEPAD_AXIS_LEFT_X);
  frame.stickY = GetGamepadAxisMovement(devices.pad, GAMEPAD_AXIS_LEFT_Y);
  return frame;
}

}  // namespace lumora
