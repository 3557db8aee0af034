// Small drawing helpers shared by the art files.
#pragma once

#include "raylib.h"

namespace lumora {

// A filled triangle whatever the order of its corners: raylib fills only
// corners that run counter-clockwise on screen and skips the others.
void drawTriangleAnyOrder(Vector2 a, Vector2 b, Vector2 c, Color color);

inline Vector2 offset(Vector2 origin, float dx, float dy) {
  return {origin.x + dx, origin.y + dy};
}

}  // namespace lumora
