// The settings controls, built from the toolkit's boxes and buttons: an
// on/off switch, a row of choices and a slider. Like every widget they read
// only the pointer fields the frame loop sets, never the devices.
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/look.h"
#include "ui/theme.h"
#include "ui/ui.h"

namespace lumora {

namespace {

constexpr float knobInset = 3;
constexpr float sliderKnobRadius = 9;
constexpr float sliderGrip = 12;  // the track takes presses this far above and below

}  // namespace

bool Ui::toggle(Rectangle rect, bool on, bool enabled) {
  const bool hovered = enabled && isHovered(rect);
  Color fill = on ? theme::mint : theme::night;
  if (!enabled) fill = Fade(fill, 0.35f);
  if (hovered) fill = ColorBrightness(fill, 0.16f);
  drawBox(rect, fill, on ? theme::mint : theme::line, 1.0f);
  const float radius = rect.height / 2 - knobInset;
  const float knobX = on ? rect.x + rect.width - rect.height / 2 : rect.x + rect.height / 2;
  DrawCircleV({knobX, rect.y + rect.height / 2}, radius, enabled ? theme::ink : theme::muted);
  return wasClicked(rect, enabled);
}

int Ui::choice(Rectangle rect, std::span<const char* const> labels, int current) {
  const float count = static_cast<float>(labels.size());
  const float gap = 8;
  const float width = (rect.width - gap * (count - 1)) / count;
  int chosen = -1;
  for (size_t i = 0; i < labels.size(); ++i) {
    const Rectangle part{rect.x + (width + gap) * static_cast<float>(i), rect.y, width, rect.height};
    const bool lit = static_cast<int>(i) == current;
    if (button(part, labels[i], theme::gold, lit, true)) chosen = static_cast<int>(i);
  }
  return chosen;
}

Ui::SliderMove Ui::slider(Rectangle track, float value, bool& held) {
  const Rectangle grip{track.x - sliderKnobRadius, track.y - sliderGrip, track.width + 2 * sliderKnobRadius,
                       track.height + 2 * sliderGrip};
  // By keys or pad it has no pointer to follow: Left and Right step it a
  // tenth either way and Space a tenth up, never past either end, and each
  // lets go at once.
  const bool focused = isFocused(grip, {});
  const bool pressedByFocus = focus.activating && focused;
  const int nudge = focused ? std::exchange(focus.nudge, 0) : 0;
  SliderMove move{value, false};
  // To the next whole tenth that way: 75% steps to 80% or 70%.
  const auto stepped = [value](int direction) {
    constexpr float slack = 0.001f;
    const float tenths =
        direction > 0 ? std::floor(value * 10.0f + slack) + 1.0f : std::ceil(value * 10.0f - slack) - 1.0f;
    return std::clamp(tenths / 10.0f, 0.0f, 1.0f);
  };
  const bool taken = takeClick(grip, true, {});
  recordControl(grip, {}, true, taken, true);
  if (taken) {
    if (pressedByFocus)
      move = {stepped(+1), true};
    else
      held = true;
  } else if (nudge != 0) {
    move = {stepped(nudge), true};
  }
  if (held) pointerWanted = true;
  if (held) {
    move.value = sliderValueAt(track, mouse.x);
    // A press and release within one frame (a quick click) is a move too.
    if (!mouseHeld) {
      held = false;
      move.released = true;
    }
  }

  const float centreY = track.y + track.height / 2;
  drawBox(track, theme::night, theme::line, 1.0f);
  const float knobX = track.x + track.width * move.value;
  if (move.value > 0) drawBox({track.x, track.y, knobX - track.x, track.height}, theme::mint, theme::mint, 1.0f);
  const bool lit = held || isHovered(grip);
  DrawCircleV({knobX, centreY}, sliderKnobRadius, lit ? ColorBrightness(theme::ink, -0.05f) : theme::ink);
  DrawCircleLinesV({knobX, centreY}, sliderKnobRadius, theme::mint);
  return move;
}

}  // namespace lumora
