// The button look table.
#include "ui/button_look.h"

#include "ui/theme.h"

namespace lumora {

namespace {

constexpr Color primaryLabel = theme::night;
constexpr Color secondaryBody = theme::panel;
// Darker than a secondary button's body and with a dim label, so a disabled
// button never passes for an enabled one, even a small one on a relic card.
constexpr Color disabledBody{19, 25, 36, 255};
constexpr Color disabledOutline{48, 53, 57, 255};
constexpr Color disabledLabel{108, 120, 136, 255};
constexpr float hoverBrightening = 0.16f;

}  // namespace

ButtonLook buttonLook(Color color, bool primary, bool enabled, bool hovered, float width) {
  ButtonLook look{disabledBody, disabledOutline, disabledLabel, false, BLANK, width < 40 ? 18.0f : 20.0f};
  if (!enabled) return look;
  const float highlightAlpha = hovered ? 0.25f : 0.1f;
  look.highlighted = true;
  if (primary) {
    look.body = hovered ? ColorBrightness(color, hoverBrightening) : color;
    look.outline = color;
    look.label = primaryLabel;
    look.highlight = Fade(WHITE, highlightAlpha);
  } else {
    look.body = hovered ? ColorBrightness(secondaryBody, hoverBrightening) : secondaryBody;
    look.outline = theme::line;
    look.label = theme::ink;
    look.highlight = Fade(theme::ink, highlightAlpha);
  }
  return look;
}

}  // namespace lumora
