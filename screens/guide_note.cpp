// The guide's note over the table or the shop: a panel on its dock, a ring
// around what it is about and an arrow to it, the note's words, and its two
// buttons. Any click or press this frame, its own or a screen's, dismisses it.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/app.h"
#include "raylib.h"
#include "screens/guide_layout.h"
#include "ui/rect.h"
#include "ui/theme.h"

namespace lumora {

namespace {

constexpr float notePad = 18;
constexpr float headingDrop = 14, headingSize = 16;
constexpr float textDrop = 38, textHeight = 72, textSize = 19;
constexpr float buttonRowRise = 42, buttonHeight = 30, buttonGap = 10;
constexpr float gotItWidth = 104, skipWidth = 156;
constexpr float hintSize = 16;
constexpr float panelRoundness = 0.1f;
constexpr float anchorGap = 6, anchorThickness = 3, anchorRoundness = 0.12f;
constexpr float arrowThickness = 3, arrowHead = 12;
// How far a note rises as it comes in, with full motion.
constexpr float comingRise = 12;

struct NoteLook {
  Color fill, edge, heading, text, hint;
  float edgeThickness;
};

NoteLook noteLook(bool highContrast) {
  if (highContrast) return {Color{0, 0, 0, 255}, WHITE, WHITE, WHITE, WHITE, 3};
  return {Color{11, 22, 30, 250}, theme::mint, theme::mint, theme::ink, theme::muted, 2};
}

// The point of `r` nearest to `p`.
Vector2 nearestPoint(Rectangle r, Vector2 p) {
  return {std::clamp(p.x, r.x, r.x + r.width), std::clamp(p.y, r.y, r.y + r.height)};
}

// A line from the panel's edge to the ring, with its head at the ring.
void drawArrow(Rectangle panel, Rectangle ring, Color color) {
  const Vector2 ringCentre{ring.x + ring.width / 2, ring.y + ring.height / 2};
  const Vector2 from = nearestPoint(panel, ringCentre);
  const Vector2 to = nearestPoint(ring, from);
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float length = std::hypot(dx, dy);
  if (length < arrowHead) return;
  const Vector2 along{dx / length, dy / length};
  const Vector2 across{-along.y, along.x};
  const Vector2 base{to.x - along.x * arrowHead, to.y - along.y * arrowHead};
  DrawLineEx(from, base, arrowThickness, color);
  const Vector2 left{base.x + across.x * arrowHead / 2, base.y + across.y * arrowHead / 2};
  const Vector2 right{base.x - across.x * arrowHead / 2, base.y - across.y * arrowHead / 2};
  // Either winding: raylib fills only counter-clockwise triangles.
  DrawTriangle(to, left, right, color);
  DrawTriangle(to, right, left, color);
}

}  // namespace

void App::drawGuideNote(bool pressed) {
  const GuideNote note = *shownNote();
  const GuideNotePlace& place = guideNotePlace(note);
  const GuideNoteText& words = guideNoteTexts[static_cast<size_t>(note)];
  const NoteLook look = noteLook(settings.highContrast);
  // Coming in, the panel rises into place; with reduced motion it stands still.
  const float rise = comingRise * noteRiseLeft() / guideNoteRiseSeconds;
  const Rectangle panel{place.panel.x, place.panel.y + rise, place.panel.width, place.panel.height};

  const Rectangle ring = grownRect(place.anchor, anchorGap);
  DrawRectangleRoundedLinesEx(ring, anchorRoundness, 8, anchorThickness, look.edge);
  drawArrow(panel, ring, look.edge);
  DrawRectangleRounded(panel, panelRoundness, 8, look.fill);
  DrawRectangleRoundedLinesEx(panel, panelRoundness, 8, look.edgeThickness, look.edge);

  const std::string step =
      "NOTE " + std::to_string(static_cast<int>(note) + 1) + " OF " + std::to_string(guideNoteCount);
  ui.drawText(words.heading, panel.x + notePad, panel.y + headingDrop, headingSize, look.heading, true);
  const float stepWidth = ui.measureText(step, headingSize, true);
  ui.drawText(step, panel.x + panel.width - notePad - stepWidth, panel.y + headingDrop, headingSize, look.hint, true);
  ui.drawWrappedText(words.text, {panel.x + notePad, panel.y + textDrop, panel.width - 2 * notePad, textHeight},
                     textSize, look.text);

  const float buttonY = panel.y + panel.height - buttonRowRise;
  ui.drawText(devices.padUsedLast ? "A: got it" : "Click, Space or Enter: got it", panel.x + notePad,
              buttonY + (buttonHeight - hintSize) / 2, hintSize, look.hint, false);
  const Rectangle gotIt{panel.x + panel.width - notePad - gotItWidth, buttonY, gotItWidth, buttonHeight};
  const Rectangle skip{gotIt.x - buttonGap - skipWidth, buttonY, skipWidth, buttonHeight};
  if (ui.button(skip, "Skip the guide", theme::line, false, true)) {
    skipGuide();
    return;
  }
  if (ui.button(gotIt, "Got it", theme::mint, true, true) || pressed) dismissNote();
}

}  // namespace lumora
