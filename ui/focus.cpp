// Focus by keys and pad: moving it over last frame's controls, activating
// the focused one in the next frame, finding it again after each frame (or a
// new home when it vanished), and the ring drawn around it.
#include <cmath>
#include <limits>

#include "ui/theme.h"
#include "ui/ui.h"

namespace lumora {

namespace {

// The ring sits this far outside the control, a dark halo around a bright line.
constexpr float ringGap = 5.0f;
constexpr float ringThickness = 3.0f;
constexpr float haloThickness = 2.0f;
constexpr float ringRoundness = 0.18f;
constexpr int ringSegments = 8;
constexpr Color ringHalo{4, 9, 12, 200};

Vector2 centreOf(Rectangle r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

float distance(Vector2 a, Vector2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// How far a control may have moved between frames and still be the focused
// one: half its smaller side, so a card rising as it is selected keeps focus
// while its neighbour, a whole card away, never takes it.
float sameControlReach(Rectangle r) {
  return std::max(8.0f, std::min(r.width, r.height) / 2);
}

}  // namespace

void Ui::markFocusStart(std::string_view screen) {
  startPending_ = true;
  startScreen_.assign(screen);
}

bool Ui::isFocused(Rectangle rect, std::string_view label) const {
  const FocusedControl& f = focus.current;
  return f.set && label == f.label && distance(centreOf(rect), centreOf(f.rect)) <= sameControlReach(f.rect);
}

bool Ui::focusedOn(Rectangle rect) const {
  return focus.shown && focus.current.set && CheckCollisionPointRec(centreOf(focus.current.rect), rect);
}

void Ui::fillFocusSpots() {
  focusSpots_.clear();
  for (const ControlRecord& c : controls_) focusSpots_.push_back({c.rect, c.live});
}

int Ui::findFocused(const FocusedControl& wanted, bool liveOnly) const {
  if (!wanted.set) return -1;
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < drawnControlCount(); ++i) {
    const ControlRecord& c = controls_[static_cast<size_t>(i)];
    if (liveOnly && !c.live) continue;
    if (drawnControl(i).label != wanted.label) continue;
    const float d = distance(centreOf(c.rect), centreOf(wanted.rect));
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

int Ui::focusedControl() const {
  const int i = findFocused(focus.current, false);
  if (i < 0) return -1;
  return isFocused(controls_[static_cast<size_t>(i)].rect, focus.current.label) ? i : -1;
}

int Ui::focusStartIndex() const {
  // The marked control, or the first live one drawn after it (the first
  // offer may be sold); else, as in a dialog, the first in reading order.
  if (focusStart_ >= 0)
    for (int i = focusStart_; i < drawnControlCount(); ++i)
      if (controls_[static_cast<size_t>(i)].live) return i;
  return firstInReadingOrder(focusSpots_);
}

void Ui::focusOn(int index) {
  if (index < 0) {
    focus.current.set = false;
    return;
  }
  const DrawnControl c = drawnControl(index);
  focus.current.set = true;
  focus.current.label.assign(c.label);
  focus.current.rect = c.rect;
}

void Ui::moveFocus(FocusMove move) {
  fillFocusSpots();
  const int here = focusedControl();
  const bool wasShown = focus.shown;
  focus.shown = true;
  // A slider with the ring takes Left and Right for its own.
  const bool sideways = move == FocusMove::Left || move == FocusMove::Right;
  if (wasShown && sideways && here >= 0 && controls_[static_cast<size_t>(here)].adjustable) {
    focus.nudge = move == FocusMove::Left ? -1 : +1;
    return;
  }
  // A control resting disabled where focus stayed is a place to move from.
  const bool usable = here >= 0 && !controls_[static_cast<size_t>(here)].covered;
  if (!wasShown && usable) return;
  focusOn(lumora::moveFocus(focusSpots_, usable ? here : -1, move));
}

bool Ui::activateFocus() {
  const int here = focusedControl();
  focus.shown = true;
  if (here < 0 || !controls_[static_cast<size_t>(here)].live) return false;
  focus.activating = true;
  return true;
}

void Ui::settleFocus() {
  focus.activating = false;
  focus.nudge = 0;
  fillFocusSpots();
  // A click with the mouse takes focus along.
  if (const auto clicked = clickedControl()) {
    for (int i = 0; i < drawnControlCount(); ++i)
      if (controls_[static_cast<size_t>(i)].tookClick) focusOn(i);
  }
  // The control gave way to another in its very place (an offer bought
  // shows "Sold"): focus stays on that place, live or not, rather than
  // landing on a neighbour that spends money.
  if (focus.current.set && startScreen_ == focus.startScreen) {
    const int sameLabel = findFocused(focus.current, false);
    const bool stillHere =
        sameLabel >= 0 && isFocused(controls_[static_cast<size_t>(sameLabel)].rect, focus.current.label);
    for (int i = 0; i < drawnControlCount() && !stillHere; ++i) {
      const ControlRecord& c = controls_[static_cast<size_t>(i)];
      if (c.covered || distance(centreOf(c.rect), centreOf(focus.current.rect)) > sameControlReach(focus.current.rect))
        continue;
      focusOn(i);
      break;
    }
  }
  int found = findFocused(focus.current, true);
  if (found >= 0 && !isFocused(controls_[static_cast<size_t>(found)].rect, focus.current.label)) {
    // The same label elsewhere (another offer's "Buy"): only a neighbour
    // in place of a control that is gone, never a jump while it is still here.
    if (findFocused(focus.current, false) != found) found = -1;
  }
  if (found < 0 && focus.covered.set) {
    // A dialog closed: back to where focus was under it.
    found = findFocused(focus.covered, true);
    if (found >= 0) focus.covered.set = false;
  }
  if (found < 0 && focus.current.set) {
    const int still = findFocused(focus.current, false);
    const bool coveredNow = still >= 0 && controls_[static_cast<size_t>(still)].covered;
    // Disabled where it stands (the offer just bought): it keeps focus.
    const bool restingHere =
        still >= 0 && !coveredNow && isFocused(controls_[static_cast<size_t>(still)].rect, focus.current.label);
    bool dialogUp = false;
    for (const ControlRecord& c : controls_) dialogUp = dialogUp || c.covered;
    if (restingHere) {
      found = still;
    } else if (coveredNow) {
      focus.covered = focus.current;
      found = focusStartIndex();
    } else if (dialogUp || startScreen_ != focus.startScreen) {
      found = focusStartIndex();
    } else {
      found = nearestLive(focusSpots_, centreOf(focus.current.rect));
    }
  }
  if (found < 0 && !focus.current.set) found = focusStartIndex();
  if (found >= 0) focusOn(found);
  if (focus.shown) drawFocusRing();
}

std::optional<Rectangle> Ui::focusRingArea() const {
  if (!focus.shown) return std::nullopt;
  const int here = focusedControl();
  if (here < 0 || controls_[static_cast<size_t>(here)].covered) return std::nullopt;
  // The halo's line may lie wholly outside its rectangle.
  constexpr float reach = ringGap + 2 * haloThickness + ringThickness + 1;
  const Rectangle r = controls_[static_cast<size_t>(here)].rect;
  return Rectangle{r.x - reach, r.y - reach, r.width + 2 * reach, r.height + 2 * reach};
}

void Ui::drawFocusRing() const {
  const int here = focusedControl();
  if (here < 0 || controls_[static_cast<size_t>(here)].covered) return;
  const Rectangle r = controls_[static_cast<size_t>(here)].rect;
  const Rectangle ring{r.x - ringGap, r.y - ringGap, r.width + 2 * ringGap, r.height + 2 * ringGap};
  const Rectangle halo{ring.x - haloThickness, ring.y - haloThickness, ring.width + 2 * haloThickness,
                       ring.height + 2 * haloThickness};
  DrawRectangleRoundedLinesEx(halo, ringRoundness, ringSegments, haloThickness + ringThickness, ringHalo);
  DrawRectangleRoundedLinesEx(ring, ringRoundness, ringSegments, ringThickness, theme::gold);
}

}  // namespace lumora
