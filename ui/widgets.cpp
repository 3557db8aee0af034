// The frame protocol and the widgets: boxes, hover, tooltips, the click rule
// and buttons. Widgets read only `mouse` and `clicked`, never the devices.
#include <cmath>

#include "ui/button_look.h"
#include "ui/pixel_scale.h"
#include "ui/rect.h"
#include "ui/scene3d.h"
#include "ui/theme.h"
#include "ui/ui.h"

namespace lumora {

namespace {

constexpr int cornerSegments = 8;
constexpr Color buttonShadow{3, 8, 15, 180};
// Room for the busiest frame's controls and their labels.
constexpr size_t controlsReserved = 128;
constexpr size_t controlLabelsReserved = 4096;
constexpr size_t askedAreasReserved = 256;

}  // namespace

void Ui::beginFrame(bool interactiveFrame) {
  tooltip.clear();
  refusedClick.clear();
  clickTaken = false;
  pointerWanted = false;
  interactive = interactiveFrame;
  if (controls_.capacity() == 0) {
    controls_.reserve(controlsReserved);
    controlLabels_.reserve(controlLabelsReserved);
    askedAreas_.reserve(askedAreasReserved);
  }
  // A carried click lasts for the one pass after it was carried.
  if (carryArmed_)
    carryArmed_ = false;
  else
    carriedClickRect_.reset();
  controls_.clear();
  controlLabels_.clear();
  askedAreas_.clear();
  tipDrawn_.reset();
  focusStart_ = -1;
  startPending_ = false;
  focus.startScreen = startScreen_;
  startScreen_.clear();
  // Moving the pointer hands the player back to the mouse: the ring goes.
  if (mouse.x != focus.lastPointer.x || mouse.y != focus.lastPointer.y) focus.shown = false;
  focus.lastPointer = mouse;
}

void Ui::clearTooltip() {
  tooltip.clear();
}

// Call this after the last widget, since focus, tooltip and cursor are settled from what the
// widgets left behind.
void Ui::finishFrame() {
  settleFocus();
  // The tip follows the pointer, so it is drawn whole over whatever was kept.
  if (frameClip_) clipFrame(std::nullopt);
  if (!tooltip.empty() && drawsTip) drawTooltip();
  const int wanted = pointerWanted ? MOUSE_CURSOR_POINTING_HAND : MOUSE_CURSOR_DEFAULT;
  if (wanted != cursorShown) {
    SetMouseCursor(wanted);
    cursorShown = wanted;
  }
}

void Ui::drawBox(Rectangle rect, Color fill, Color outline, float roundness) {
  if (outsideClip(grownRect(rect, 1))) return;
  DrawRectangleRounded(rect, roundness, cornerSegments, fill);
  if (outline.a != 0) DrawRectangleRoundedLinesEx(rect, roundness, cornerSegments, 1, outline);
}

// Only the last entry is compared, which is enough to fold the hover, tooltip and click questions
// a single button asks in a row about the same area.
void Ui::askedAbout(Rectangle rect) const {
  if (!askedAreas_.empty() && sameRect(askedAreas_.back(), rect)) return;
  askedAreas_.push_back(rect);
}

bool Ui::pointerCovered() const {
  return pointerCover && CheckCollisionPointRec(mouse, *pointerCover);
}

bool Ui::isHovered(Rectangle rect) const {
  if (!interactive) return false;
  askedAbout(rect);
  return !pointerCovered() && CheckCollisionPointRec(mouse, rect);
}

void Ui::scissor(std::optional<Rectangle> area) const {
  if (!area) {
    EndScissorMode();
    return;
  }
  const PixelRect pixels = pixelsCovering(*area, pixelScale_);
  BeginScissorMode(pixels.x, pixels.y, pixels.width, pixels.height);
}

void Ui::setPixelScale(float scale) {
  if (scale == pixelScale_) return;
  pixelScale_ = scale;
  unloadPicture(deckGridPicture);
  unloadPictures(movingPictures);
  unloadTableSurface();
  if (scene3D) scene3D->rescale(scale);
}

void Ui::clipFrame(std::optional<Rectangle> area) {
  frameClip_ = area;
  scissor(area);
}

// With a clip starting at x = 100, bounds ending at 99 are skipped (99 + 1 <= 100), but bounds
// ending at 99.5 are still drawn. Without a frame clip nothing is outside.
bool Ui::outsideClip(Rectangle bounds) const {
  if (!frameClip_) return false;
  // A unit's slack for edges that antialiasing or rounding carry over.
  constexpr float slack = 1.0f;
  const Rectangle& c = *frameClip_;
  return bounds.x + bounds.width + slack <= c.x || bounds.x - slack >= c.x + c.width ||
         bounds.y + bounds.height + slack <= c.y || bounds.y - slack >= c.y + c.height;
}

// Clips do not stack: a second call replaces the first, and one endClip goes straight back to the
// frame's clip. An x of 10.7 with a width of 20.9 becomes 10 and 20.
void Ui::beginClip(Rectangle area) {
  // In whole units first, as the clip alone would be, then within the frame's.
  area = Rectangle{std::trunc(area.x), std::trunc(area.y), std::trunc(area.width), std::trunc(area.height)};
  if (frameClip_) {
    // Both clips at once: their overlap, or nothing.
    const Rectangle overlap = GetCollisionRec(area, *frameClip_);
    area = overlap.width > 0 && overlap.height > 0 ? overlap : Rectangle{0, 0, 0, 0};
  }
  scissor(area);
}

void Ui::endClip() {
  // Ending scissoring outright would let later widgets draw beyond the frame's clip, so that clip
  // is set again; with none, scissoring ends.
  scissor(frameClip_);
}

void Ui::showTooltip(std::string_view text, Rectangle rect) {
  const bool hovered = isHovered(rect);
  if (!hovered && !focusedOn(rect)) return;
  tooltip.assign(text);
  tooltipAnchor = rect;
  tooltipByFocus = !hovered;
}

bool Ui::takeClick(Rectangle rect, bool enabled, std::string_view label) {
  // An activated focus is this frame's click, taken by the focused control
  // alone, through the same path as a press of the button.
  if (focus.activating && interactive && enabled && !clickTaken && isFocused(rect, label)) {
    focus.activating = false;
    clickTaken = true;
    return true;
  }
  if (!interactive || !enabled) return false;
  askedAbout(rect);
  if (pointerCovered() || !CheckCollisionPointRec(mouse, rect)) return false;
  pointerWanted = true;
  if (!clicked || clickTaken) return false;
  clickTaken = true;
  return true;
}

void Ui::recordControl(Rectangle rect, std::string_view label, bool enabled, bool tookClick, bool adjustable) {
  if (startPending_) {
    focusStart_ = static_cast<int>(controls_.size());
    startPending_ = false;
  }
  if (carriedClickRect_ && carriedClickLabel_ == label && carriedClickRect_->x == rect.x &&
      carriedClickRect_->y == rect.y && carriedClickRect_->width == rect.width &&
      carriedClickRect_->height == rect.height) {
    tookClick = true;
    carriedClickRect_.reset();
  }
  controls_.push_back({static_cast<uint32_t>(controlLabels_.size()), static_cast<uint32_t>(label.size()), rect,
                       interactive && enabled, tookClick, !interactive, adjustable});
  controlLabels_.append(label);
}

void Ui::carryClickIntoNextPass() {
  carriedClickRect_.reset();
  carryArmed_ = false;
  if (const std::optional<DrawnControl> taken = clickedControl()) {
    carriedClickLabel_.assign(taken->label);
    carriedClickRect_ = taken->rect;
    carryArmed_ = true;
  }
}

// The label is a view into controlLabels_, good only until the next recordControl or beginFrame.
// The index is not checked and must be below drawnControlCount().
Ui::DrawnControl Ui::drawnControl(int index) const {
  const ControlRecord& c = controls_[static_cast<size_t>(index)];
  return {std::string_view(controlLabels_).substr(c.labelStart, c.labelLength), c.rect, c.live, c.tookClick};
}

std::optional<Ui::DrawnControl> Ui::clickedControl() const {
  for (int i = 0; i < drawnControlCount(); ++i)
    if (controls_[static_cast<size_t>(i)].tookClick) return drawnControl(i);
  // Carried from the pass before and not drawn again (a dialog's "Close").
  if (carriedClickRect_ && !carryArmed_) return DrawnControl{carriedClickLabel_, *carriedClickRect_, true, true};
  return std::nullopt;
}

bool Ui::wasClicked(Rectangle rect, bool enabled, std::string_view label) {
  const bool taken = takeClick(rect, enabled, label);
  recordControl(rect, label, enabled, taken);
  return taken;
}

void Ui::drawButtonFace(Rectangle rect, std::string_view label, Color color, bool primary, bool enabled) {
  // Hover is asked before the clip test, so the area is noted even when the face is skipped.
  const bool hovered = enabled && isHovered(rect);
  // The shadow lies 3 below.
  if (outsideClip(Rectangle{rect.x - 1, rect.y - 1, rect.width + 2, rect.height + 5})) return;

  DrawRectangleRounded({rect.x, rect.y + 3, rect.width, rect.height}, 0.12f, cornerSegments, buttonShadow);

  const ButtonLook look = buttonLook(color, primary, enabled, hovered, rect.width);
  DrawRectangleRounded(rect, 0.08f, cornerSegments, look.body);
  if (look.outline.a != 0) DrawRectangleRoundedLinesEx(rect, 0.08f, cornerSegments, 1, look.outline);
  if (look.highlighted) DrawLineEx({rect.x + 6, rect.y + 1}, {rect.x + rect.width - 6, rect.y + 1}, 1, look.highlight);

  const char* s = terminated(label);
  // Measured at the same size and spacing as it is drawn, so it centres: 80 wide in a 200 wide
  // button starts 60 in.
  const float width = MeasureTextEx(boldFont, s, look.labelSize, 0.25f).x;
  DrawTextEx(boldFont, s, {rect.x + (rect.width - width) / 2, rect.y + (rect.height - look.labelSize) / 2},
             look.labelSize, 0.25f, look.label);
}

bool Ui::button(Rectangle rect, std::string_view label, Color color, bool primary, bool enabled,
                std::string_view whyDisabled) {
  drawButtonFace(rect, label, color, primary, enabled);
  if (!enabled && !whyDisabled.empty()) {
    showTooltip(whyDisabled, rect);
    // A click on it is answered with the tip's sentence, for the banner.
    if (interactive && clicked && !clickTaken && CheckCollisionPointRec(mouse, rect)) {
      clickTaken = true;
      refusedClick.assign(whyDisabled);
    }
  }
  const bool taken = takeClick(rect, enabled, label);
  recordControl(rect, label, enabled, taken);
  return taken;
}

// The face is drawn without text; the name serves only to match the focus and to label the record.
bool Ui::iconButton(Rectangle rect, std::string_view name, Color color, bool primary, bool enabled) {
  drawButtonFace(rect, {}, color, primary, enabled);
  const bool taken = takeClick(rect, enabled, name);
  recordControl(rect, name, enabled, taken);
  return taken;
}

}  // namespace lumora
