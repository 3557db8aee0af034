// The immediate-mode drawing toolkit: fonts and text, widgets and the frame
// protocol, the card and emblem art, and the hooks of the 3D table scene.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/card.h"
#include "raylib.h"
#include "ui/cached_picture.h"
#include "ui/focus.h"
#include "ui/focus_moves.h"
#include "ui/hand_row.h"
#include "ui/look.h"
#include "ui/moving_pictures.h"
#include "ui/path_prompt.h"
#include "ui/text_layout.h"

namespace lumora {

class Game;
class Scene3D;

class Ui {
 public:
  Ui();
  ~Ui();
  Ui(const Ui&) = delete;
  Ui& operator=(const Ui&) = delete;

  // Text (fonts must be loaded after the window exists).
  void loadFonts();
  void unloadFonts();
  void drawText(std::string_view text, float x, float y, float size, Color color, bool bold = false);
  float measureText(std::string_view text, float size, bool bold = false);
  // The width of a text in a font, for the layouts of ui/text_layout.h.
  TextMeasure textMeasure(bool bold = false) const;
  void drawCenteredText(std::string_view text, float x, float y, float size, Color color, bool bold = false);
  void drawDisplayText(std::string_view text, float x, float y, float size, Color color, bool centered = false);
  void drawFittedText(std::string_view text, Rectangle rect, float size, Color color, bool bold = false);
  void drawWrappedText(std::string_view text, Rectangle rect, float size, Color color);

  // Frame protocol and widgets. `mouse` and `clicked` are set by the frame loop.
  void beginFrame(bool interactive);
  void clearTooltip();
  void finishFrame();
  void drawBox(Rectangle rect, Color fill, Color outline, float roundness);
  bool isHovered(Rectangle rect) const;
  // Whether the focus ring shows on a control inside `rect`: a keyboard or pad
  // player's way of pointing, so tips and hover looks follow it too.
  bool focusedOn(Rectangle rect) const;
  // The tip of the area `rect`; the panel is placed so it never covers `rect`.
  void showTooltip(std::string_view text, Rectangle rect);
  // `label` names the area in this frame's record of controls.
  bool wasClicked(Rectangle rect, bool enabled = true, std::string_view label = {});
  // A disabled button under the pointer shows `whyDisabled` as its tip; a
  // click on it takes the click and leaves the sentence in `refusedClick`.
  bool button(Rectangle rect, std::string_view label, Color color, bool primary = true, bool enabled = true,
              std::string_view whyDisabled = {});
  // A button whose symbol the caller draws: `name` is not shown, but it is
  // the control's label in the record, so it is found like any other.
  bool iconButton(Rectangle rect, std::string_view name, Color color, bool primary = true, bool enabled = true);

  // The areas this frame asked whether the pointer is over (while widgets
  // react), and the tip's panel if one was drawn: what a later move of the
  // pointer alone can change in this frame's picture (ui/pointer_damage.h).
  std::span<const Rectangle> askedAreas() const { return askedAreas_; }
  std::optional<Rectangle> tipDrawn() const { return tipDrawn_; }

  // Pixels per canvas unit of the canvas being drawn (1 at 1280 x 800): the
  // clips are cut and the pictures the screens paste are made at it. A
  // change drops the pictures made at the old one. Call outside any texture
  // mode, before the canvas pass.
  void setPixelScale(float scale);
  float pixelScale() const { return pixelScale_; }

  // Clipping. A frame drawn over a kept picture is clipped to what changed;
  // clips asked inside it never reach past that, and the tip, drawn last, is
  // never clipped. Call inside the canvas's texture mode.
  void clipFrame(std::optional<Rectangle> area);
  // Whether what is drawn within `bounds` falls wholly outside the frame's
  // clip, so drawing it can be skipped. Only drawing: a widget still asks
  // about the pointer and takes its click.
  bool outsideClip(Rectangle bounds) const;
  // Off while a frame is drawn in several clipped parts, but for the last.
  bool drawsTip = true;
  void beginClip(Rectangle area);
  void endClip();

  // The controls drawn this frame, in drawing order, kept until the next
  // beginFrame: so tests and the self-check find a control by its label
  // rather than by coordinates copied from a screen.
  struct DrawnControl {
    std::string_view label;  // the button's label; the area's, empty when it has none
    Rectangle rect;
    bool live;       // enabled and drawn while widgets react, so it could take a click
    bool tookClick;  // it took this frame's click
  };
  int drawnControlCount() const { return static_cast<int>(controls_.size()); }
  DrawnControl drawnControl(int index) const;
  std::optional<DrawnControl> clickedControl() const;

  // The frame loop runs the screens once without drawing, for input to act,
  // before the pass that draws: this carries the control that took the click
  // into that next pass's record, so it reads as the frame's click there.
  void carryClickIntoNextPass();

  // Focus by keys or pad, over the controls recorded last frame (ui/focus.cpp).
  // The next control drawn is where focus starts on `screen` (the first card
  // of the hand, the first offer); elsewhere, a dialog's first control.
  void markFocusStart(std::string_view screen);
  // Moves focus and shows the ring; the first key after the pointer moved
  // only shows it where focus already is.
  void moveFocus(FocusMove move);
  // The focused control takes a click when the next frame draws it; false
  // when nothing has focus.
  bool activateFocus();
  void hideFocus() { focus.shown = false; }
  // The index of the focused control in this frame's record, or -1.
  int focusedControl() const;
  // Where the ring is drawn, when the last pass showed it on a control.
  std::optional<Rectangle> focusRingArea() const;
  FocusState focus;

  // An on/off switch; true when clicked.
  bool toggle(Rectangle rect, bool on, bool enabled = true);
  // A row of buttons, one per label, the current one lit; the index clicked, or -1.
  int choice(Rectangle rect, std::span<const char* const> labels, int current);
  // A horizontal slider over `track`, value 0..1. Pressed on the track it
  // follows the pointer while the button is held (`held` remembers that
  // between frames); `released` reports the frame the button came up. With
  // the ring on it, Left and Right step it a tenth and Space steps it up,
  // never past either end.
  struct SliderMove {
    float value;
    bool released;
  };
  SliderMove slider(Rectangle track, float value, bool& held);
  // The modal path prompt over the whole canvas; Open while it stays up.
  PromptOutcome pathPrompt(PathPrompt& prompt, const TextInput& input);

  // Art drawn from shape primitives.
  void drawSuit(int suit, Vector2 centre, float size, Color color);
  void drawStar(Vector2 centre, float size, Color color);
  void drawCard(const Card& card, Rectangle rect, bool selected, bool dimmed, bool faceDown);
  // A card that moves: made into its picture before the pass, at `size`
  // (prepareMovingCard, outside any texture mode), then pasted where it is
  // each frame; drawn from shapes when it has none.
  void prepareMovingCard(const Card& card, Vector2 size, bool dimmed, bool faceDown);
  void drawMovingCard(const Card& card, Vector2 size, Rectangle rect, bool dimmed, bool faceDown);
  // A relic tile, the same way (while the count pulses over the relic row).
  void prepareRelicPicture(int relic, Vector2 size);
  void drawRelicPicture(int relic, Rectangle rect);
  void drawChip(Vector2 centre, float radius, Color color, int suit);
  void drawRelicEmblem(int relic, Vector2 centre, float size, Color color);
  void drawRelic(int relic, Rectangle rect);
  void drawTableSurface(bool shop);
  // The flat table's static layers (surface, felt, rail; or the shop surface)
  // are drawn once into a picture that drawTableSurface pastes. This redraws
  // the picture when it shows the other surface; call it outside any texture
  // mode, before the canvas pass.
  void prepareTableSurface(bool shop);
  void unloadTableSurface();

  // 3D table scene. `shopFelt`: the felt shows the shop's colour;
  // `handFollowsPointer`: a card under the pointer lifts and tilts (only
  // while the table takes input); `redrawn`: the pass draws the canvas
  // again only there (all of it when empty).
  void prepareScene3D(const Game& game, const std::array<float, 52>& cardLift, bool shopFelt, bool handFollowsPointer,
                      std::span<const Rectangle> redrawn = {});
  bool hasScene3D() const;
  void drawScene3D();
  void drawHand3D();
  void unloadScene3D();

  Vector2 mouse{0, 0};
  bool clicked = false;
  // A panel drawn over the screens after them (a guide note): while the
  // pointer is on it, nothing drawn before it is hovered or takes the click.
  std::optional<Rectangle> pointerCover;
  // The left button is down this frame (set by the frame loop, like `clicked`).
  bool mouseHeld = false;
  bool interactive = true;
  // The session draws the flat table and never loads the 3D scene.
  bool flatTable = false;
  std::unique_ptr<Scene3D> scene3D;
  Font bodyFont{};
  Font boldFont{};
  Font displayFont{};
  bool clickTaken = false;
  bool pointerWanted = false;
  std::string tooltip;
  // Why the disabled button clicked this frame is disabled; empty when none was.
  std::string refusedClick;
  // The area the tooltip belongs to, and whether the ring rather than the
  // pointer asked for it.
  Rectangle tooltipAnchor{};
  bool tooltipByFocus = false;

  // What the player chose: how cards are drawn, whether things move, and
  // the flat table in place of the 3D scene.
  CardLook cardLook;
  bool reducedMotion = false;
  bool flatTableChosen = false;
  // While set, prepareScene3D makes no scene that is not made yet: the
  // frame loop's first picture comes without it, as making it takes longer
  // than the rest of the start together.
  bool holdScene3D = false;
  // The hand's cards while it moves, by card id: the 3D hand draws them so.
  std::array<HandPose, 52> handPoses{};

  // The cursor last handed to the window system; it is changed only when the
  // wanted one differs, because each change costs the system a new cursor.
  int cursorShown = MOUSE_CURSOR_DEFAULT;

  // The picture of the flat table's static layers, and which surface it
  // shows: -1 none yet, 0 the table, 1 the shop.
  RenderTexture2D surfacePicture{};
  int surfacePictureShows = -1;
  // The deck dialog's grid of cards.
  CachedPicture deckGridPicture;
  MovingPictures movingPictures;

 private:
  bool pointerCovered() const;
  void drawFlatSurface(bool shop);
  void drawTooltip();
  bool lineOutsideClip(float y, float size) const;
  void askedAbout(Rectangle rect) const;
  void scissor(std::optional<Rectangle> area) const;
  // Click rule shared by wasClicked and button.
  bool takeClick(Rectangle rect, bool enabled, std::string_view label);
  // `adjustable`: it takes Left and Right itself while focused (a slider).
  void recordControl(Rectangle rect, std::string_view label, bool enabled, bool tookClick, bool adjustable = false);
  // Whether the control drawn at `rect` with `label` is the focused one.
  bool isFocused(Rectangle rect, std::string_view label) const;
  // After drawing: finds the focused control again in this frame's record,
  // or gives focus a sensible new home, then draws the ring.
  void settleFocus();
  void drawFocusRing() const;
  int findFocused(const FocusedControl& wanted, bool liveOnly) const;
  int focusStartIndex() const;
  void focusOn(int index);
  void fillFocusSpots();
  void drawButtonFace(Rectangle rect, std::string_view label, Color color, bool primary, bool enabled);
  const Font& textFont(bool bold) const { return bold ? boldFont : bodyFont; }
  // Copies a text into a reused buffer so raylib gets a terminated string.
  const char* terminated(std::string_view text);

  // Reused buffers of the text operations, so a frame allocates nothing once warm.
  std::string textBuffer_;
  std::string lineBuffer_;
  std::vector<std::string> wrapBuffer_;

  // This frame's controls; the labels live end to end in one buffer, both
  // reserved once so recording allocates nothing in a frame.
  struct ControlRecord {
    uint32_t labelStart;
    uint32_t labelLength;
    Rectangle rect;
    bool live;
    bool tookClick;
    bool covered;  // drawn while widgets did not react: under a dialog
    bool adjustable;
  };
  std::vector<ControlRecord> controls_;
  std::vector<FocusSpot> focusSpots_;
  // Written by isHovered, a question, hence mutable.
  mutable std::vector<Rectangle> askedAreas_;
  std::optional<Rectangle> tipDrawn_;
  std::optional<Rectangle> frameClip_;
  // The control markFocusStart named, and its screen; -1 when none.
  int focusStart_ = -1;
  bool startPending_ = false;
  std::string startScreen_;
  std::string controlLabels_;
  float pixelScale_ = 1.0f;
  // The click carried into the next pass (carryClickIntoNextPass), while armed.
  std::optional<Rectangle> carriedClickRect_;
  std::string carriedClickLabel_;
  bool carryArmed_ = false;
};

}  // namespace lumora
