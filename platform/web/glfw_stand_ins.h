/* Forced into every raylib source of the browser build: two GLFW 3.3 calls
   that raylib makes and the browser's GLFW 3.2 lacks. Neither has a meaning
   in a page (its canvas is always resizable, its scale comes from the page),
   so both do nothing. */
#ifndef LUMORA_GLFW_STAND_INS_H
#define LUMORA_GLFW_STAND_INS_H

typedef struct GLFWwindow GLFWwindow;
typedef void (*GLFWwindowcontentscalefun)(GLFWwindow*, float, float);

static inline void glfwSetWindowAttrib(GLFWwindow* window, int attribute, int value) {
  (void)window;
  (void)attribute;
  (void)value;
}

static inline GLFWwindowcontentscalefun glfwSetWindowContentScaleCallback(GLFWwindow* window,
                                                                          GLFWwindowcontentscalefun callback) {
  (void)window;
  (void)callback;
  return 0;
}

#endif
