// The panel every dialog stands on: a dark box with a coloured border.
#pragma once

#include "raylib.h"
#include "ui/theme.h"

namespace lumora {

class Ui;

inline constexpr Color dialogPanelFill = theme::panel;
inline constexpr float dialogPanelRoundness = 0.08f;
// Titles and content start this far inside the panel's edges.
inline constexpr float dialogPadding = 28.0f;

// The box a dialog's content goes in: `panel` less the padding on every side.
Rectangle dialogContentBox(Rectangle panel);

// Draws the panel and returns its content box.
Rectangle drawDialogFrame(Ui& ui, Rectangle panel, Color border = theme::line);

}  // namespace lumora
