#include "app/frame.h"

#include "app/app.h"

namespace lumora {

unsigned int windowConfigFlags(bool hidden) {
  // No multisampling: only the canvas quad is drawn into the window, so it
  // would change no pixel and only cost fill rate.
  unsigned int flags = FLAG_WINDOW_RESIZABLE;
  if (hidden) flags |= FLAG_WINDOW_HIDDEN;
  return flags;
}

void drawCanvas(App& app, const RenderTexture2D& canvas) {
  app.ui.prepareScene3D(app.game, app.cardLift);
  app.ui.prepareTableSurface(app.game.phase == Shop);
  BeginTextureMode(canvas);
  app.render();
  EndTextureMode();
}

void presentCanvas(const RenderTexture2D& canvas, const Letterbox& box) {
  BeginDrawing();
  ClearBackground(Color{13, 17, 31, 255});
  // The render texture is stored upside down: the negative height flips it.
  DrawTexturePro(canvas.texture, Rectangle{0, 0, canvasWidth, -canvasHeight},
                 Rectangle{box.offsetX, box.offsetY, canvasWidth * box.scale, canvasHeight * box.scale}, Vector2{0, 0},
                 0.0f, WHITE);
  EndDrawing();
}

}  // namespace lumora
