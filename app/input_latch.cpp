#include "app/input_latch.h"

#include <array>

#include "raylib.h"

#if __has_include(<GLFW/glfw3.h>)
#include <GLFW/glfw3.h>
#define LUMORA_HAS_GLFW 1
#endif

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

#ifdef LUMORA_HAS_GLFW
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
#endif

}  // namespace

void installInputLatch() {
#ifdef LUMORA_HAS_GLFW
  GLFWwindow* window = glfwGetCurrentContext();
  if (window == nullptr) return;
  // Installing twice would chain the latch onto itself.
  const GLFWmousebuttonfun current = glfwSetMouseButtonCallback(window, onMouseButton);
  if (current != onMouseButton) previousMouseButton = current;
  const GLFWkeyfun currentKey = glfwSetKeyCallback(window, onKey);
  if (currentKey != onKey) previousKey = currentKey;
#endif
}

void takeLatchedInput() {
  thisFrame = pending;
  pending = Presses{};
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
