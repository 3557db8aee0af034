// Presses that arrive between two frames. raylib keeps only each button's
// state per frame, so a press and its release inside one frame (a touchpad
// tap, any quick click while a frame is slow) would never count. The latch
// records presses as the window system delivers them; each frame takes them.
#pragma once

namespace lumora {

// Chains onto the current window's mouse-button and key callbacks; raylib's
// own keep running. Call once after the window is open.
void installInputLatch();

// Moves the presses recorded since the last call into this frame's set.
void takeLatchedInput();

// Whether this frame saw a press of the mouse button or key: raylib's own
// per-frame test, or a press the latch caught.
bool mousePressedThisFrame(int button);
bool keyPressedThisFrame(int key);

// Waits until the window system has input for the window, or `seconds`
// pass; what arrives is taken as a poll takes it.
void waitForInput(double seconds);

// Whether any mouse button went down or up this frame (latched presses
// included), or the wheel turned.
bool mouseEventThisFrame();

// Feeds an event to the window as the window system would deliver it: to
// the callbacks installed on it (the latch's, then raylib's), so a bench can
// time the path a player's keys and clicks take. `x`, `y` in window pixels.
void feedKey(int key, bool down);
void feedPointer(double x, double y);
void feedMouseButton(int button, bool down);

}  // namespace lumora
