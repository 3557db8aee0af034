// Latching presses between frames through GLFW's callbacks, and the wait
// for input while the loop rests.
#include "app/input_latch.h"

#include <array>

#include "raylib.h"

// The latch hooks the window system's own callbacks; without them a press and
// release within one frame is lost, so a build without GLFW stops here.
#if !__has_include(<GLFW/glfw3.h>)
#error "The quick-click latch needs the GLFW headers (GLFW/glfw3.h): build raylib with tools/setup.sh"
#endif
#include <GLFW/glfw3.h>

namespace lumora {

namespace {

constexpr int buttonCount = 8;
constexpr int keyCount = 512;

// Written by the window system's callbacks, which run on the frame loop's
// thread inside raylib's event polling; read at the start of the next frame.
struct Presses {
  std::array<bool, buttonCount> buttons{};
  std::array<bool, keyCount> keys{};
};
Presses pending;
Presses thisFrame;

GLFWmousebuttonfun previousMouseButton = nullptr;
GLFWkeyfun previousKey = nullptr;

void onMouseButton(GLFWwindow* window, int button, int action, int mods) {
  if (action == GLFW_PRESS && button >= 0 && button < buttonCount) pending.buttons[static_cast<size_t>(button)] = true;
  if (previousMouseButton != nullptr) previousMouseButton(window, button, action, mods);
}

void onKey(GLFWwindow* window, int key, int scancode, int action, int mods) {
  if (action == GLFW_PRESS && key >= 0 && key < keyCount) pending.keys[static_cast<size_t>(key)] = true;
  if (previousKey != nullptr) previousKey(window, key, scancode, action, mods);
}

}  // namespace

void installInputLatch() {
  GLFWwindow* window = glfwGetCurrentContext();
  if (window == nullptr) return;
  // Installing twice would chain the latch onto itself.
  const GLFWmousebuttonfun current = glfwSetMouseButtonCallback(window, onMouseButton);
  if (current != onMouseButton) previousMouseButton = current;
  const GLFWkeyfun currentKey = glfwSetKeyCallback(window, onKey);
  if (currentKey != onKey) previousKey = currentKey;
}

void takeLatchedInput() {
  thisFrame = pending;
  pending = Presses{};
}

void waitForInput(double seconds) {
  if (seconds > 0.0) glfwWaitEventsTimeout(seconds);
}

void feedKey(int key, bool down) {
  GLFWwindow* window = glfwGetCurrentContext();
  if (window == nullptr) return;
  // GLFW hands out a callback only as it replaces it: put it straight back.
  const GLFWkeyfun callback = glfwSetKeyCallback(window, nullptr);
  glfwSetKeyCallback(window, callback);
#if defined(__EMSCRIPTEN__)
  const int scancode = 0;  // the browser's GLFW 3.2 has no scancode look-up; the game reads none
#else
  const int scancode = glfwGetKeyScancode(key);
#endif
  if (callback != nullptr) callback(window, key, scancode, down ? GLFW_PRESS : GLFW_RELEASE, 0);
}

void feedPointer(double x, double y) {
  GLFWwindow* window = glfwGetCurrentContext();
  if (window == nullptr) return;
  const GLFWcursorposfun callback = glfwSetCursorPosCallback(window, nullptr);
  glfwSetCursorPosCallback(window, callback);
  if (callback != nullptr) callback(window, x, y);
}

void feedMouseButton(int button, bool down) {
  GLFWwindow* window = glfwGetCurrentContext();
  if (window == nullptr) return;
  const GLFWmousebuttonfun callback = glfwSetMouseButtonCallback(window, nullptr);
  glfwSetMouseButtonCallback(window, callback);
  if (callback != nullptr) callback(window, button, down ? GLFW_PRESS : GLFW_RELEASE, 0);
}

bool mousePressedThisFrame(int button) {
  const bool latched = button >= 0 && button < buttonCount && thisFrame.buttons[static_cast<size_t>(button)];
  return latched || IsMouseButtonPressed(button);
}

bool mouseEventThisFrame() {
  for (int button = MOUSE_BUTTON_LEFT; button <= MOUSE_BUTTON_BACK; ++button) {
    if (mousePressedThisFrame(button) || IsMouseButtonReleased(button)) return true;
  }
  const Vector2 wheel = GetMouseWheelMoveV();
  return wheel.x != 0.0f || wheel.y != 0.0f;
}

bool keyPressedThisFrame(int key) {
  const bool latched = key >= 0 && key < keyCount && thisFrame.keys[static_cast<size_t>(key)];
  return latched || IsKeyPressed(key);
}

}  // namespace lumora
