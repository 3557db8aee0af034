/*
 * Draws a dialog's panel and returns the same rectangle shrunk by the padding on all four sides,
 * so frame and content stay aligned.
 */
#include "screens/dialog_frame.h"

#include "ui/ui.h"

namespace lumora {

Rectangle dialogContentBox(Rectangle panel) {
  return Rectangle{panel.x + dialogPadding, panel.y + dialogPadding, panel.width - 2.0f * dialogPadding,
                   panel.height - 2.0f * dialogPadding};
}

Rectangle drawDialogFrame(Ui& ui, Rectangle panel, Color border) {
  ui.drawBox(panel, dialogPanelFill, border, dialogPanelRoundness);
  return dialogContentBox(panel);
}

}  // namespace lumora
