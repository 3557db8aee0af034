// The gamepad: its buttons mapped onto the same record of one frame's presses
// the keyboard fills, so the pad plays through the keyboard's path and tests
// cover it without a device.
#pragma once

#include <array>

namespace lumora {

struct KeyPresses;

// What one pad did this frame, as raylib reports it: the buttons pressed
// (indexed by raylib's GamepadButton) and the left stick.
struct PadFrame {
  std::array<bool, 18> pressed{};
  float stickX = 0.0f;
  float stickY = 0.0f;
};

// The left stick counts as a press when it crosses this far from the centre,
// and again only after coming back inside `stickRelease`.
inline constexpr float stickPush = 0.6f;
inline constexpr float stickRelease = 0.3f;

struct InputDevices {
  // The pad whose buttons are read, or -1 until one is plugged in; looked
  // for again each frame, so a pad plugged in mid-session is taken up.
  int pad = -1;
  // The stick's direction held from the last push: -1, 0 or 1 on each axis.
  int stickHeldX = 0;
  int stickHeldY = 0;
  // The last press came from the pad: hints name its buttons.
  bool padUsedLast = false;
};

// Fills `keys` from one frame of the pad; the stick needs `devices` to press
// once per push rather than every frame it is held.
void applyPadFrame(const PadFrame& frame, InputDevices& devices, KeyPresses& keys);

// Reads the first pad raylib has (taking up one plugged in since the last
// frame) into a PadFrame; an empty frame when there is none.
PadFrame readPad(InputDevices& devices);

}  // namespace lumora
