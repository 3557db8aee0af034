// Playing cards: back, face with indices, pips, aces and court figures, and
// the foil, wild and dimmed marks. Designed 92 wide and scaled by `s`. Also
// the deck dialog's badges beside a card.
#include <array>
#include <utility>

#include "core/text.h"
#include "ui/art_primitives.h"
#include "ui/card_marks.h"
#include "ui/look.h"
#include "ui/theme.h"
#include "ui/ui.h"

namespace lumora {

namespace {

// Paints a card in layers: shadows, an optional glow, the body, then either the back or the face
// with its centre figure, and last the foil, wild and dimmed marks. Later layers cover earlier
// ones, so the order of the calls matters. A moving card is pasted from a picture stored
// beforehand under a key, and painted directly when no such picture is found. Both ways go through
// drawCard, which keeps one definition of the look. The badges are separate: cardMarks decides
// which apply and drawCardMarks paints them in that order.
constexpr float cardRoundness = 0.1f;
constexpr Color noOutline{0, 0, 0, 0};
constexpr Color shadowFar{2, 7, 15, 125};
constexpr Color shadowNear{5, 12, 20, 180};
constexpr Color backBody{32, 54, 72, 255};
constexpr Color medallionFill{22, 38, 54, 255};
constexpr Color cream{255, 252, 240, 255};
constexpr Color dimmedBody{187, 191, 184, 255};

// Pip offsets for ranks 2 to 10 in design units from the card centre.
using Pips = std::pair<const std::array<float, 2>*, int>;
// Positive y points down. The side columns at -18 and 18 stay 28 units from the edges of a 92 unit
// card, since half its width is 46.
constexpr std::array<float, 2> pips2[] = {{0, -27}, {0, 27}};
constexpr std::array<float, 2> pips3[] = {{0, -27}, {0, 27}, {0, 0}};
constexpr std::array<float, 2> pips4[] = {{-18, -27}, {18, -27}, {-18, 27}, {18, 27}};
constexpr std::array<float, 2> pips5[] = {{-18, -27}, {18, -27}, {-18, 27}, {18, 27}, {0, 0}};
constexpr std::array<float, 2> pips6[] = {{-18, -27}, {18, -27}, {-18, 27}, {18, 27}, {-18, 0}, {18, 0}};
constexpr std::array<float, 2> pips7[] = {{-18, -27}, {18, -27}, {-18, 27}, {18, 27}, {-18, 0}, {18, 0}, {0, -14}};
constexpr std::array<float, 2> pips8[] = {{-18, -27}, {18, -27}, {-18, 27}, {18, 27},
                                          {-18, 0},   {18, 0},   {0, -14},  {0, 14}};
constexpr std::array<float, 2> pips9[] = {{-18, -27}, {18, -27}, {-18, 27}, {18, 27}, {-18, -9},
                                          {18, -9},   {-18, 9},  {18, 9},   {0, 0}};
constexpr std::array<float, 2> pips10[] = {{-18, -27}, {18, -27}, {-18, 27}, {18, 27}, {-18, -9},
                                           {18, -9},   {-18, 9},  {18, 9},   {0, -19}, {0, 19}};

// Returns a bare pointer with its length, so each count has to match its array: a larger one would
// read past the end and a smaller one would drop pips. The arrays have static storage, so the
// pointer stays valid.
Pips pipsFor(int rank) {
  switch (rank) {
    case 2:
      return {pips2, 2};
    case 3:
      return {pips3, 3};
    case 4:
      return {pips4, 4};
    case 5:
      return {pips5, 5};
    case 6:
      return {pips6, 6};
    case 7:
      return {pips7, 7};
    case 8:
      return {pips8, 8};
    case 9:
      return {pips9, 9};
    case 10:
      return {pips10, 10};
    default:
      // A count of 0 keeps the caller's loop from reading the null pointer.
      return {nullptr, 0};
  }
}

}  // namespace

// The callback holds `key` by reference, so it has to run before this method returns.
void Ui::prepareMovingCard(const Card& card, Vector2 size, bool dimmed, bool faceDown) {
  // Look settings are part of the key, so a changed look asks for a new picture. Selection is not,
  // because moving cards are drawn unselected.
  const CardPictureKey key{card, dimmed, faceDown, size, cardLookBits(cardLook)};
  // Two pointers: the callback stays inside std::function, no allocation.
  preparePicture(movingPictures, key.hash(), size, cardReach, pixelScale_,
                 [this, &key](Rectangle rect) { drawCard(key.card, rect, false, key.dimmed, key.faceDown); });
}

// `size` picks the stored picture and `rect` says where the card lands. A `size` that differs from
// the one given to prepareMovingCard makes another key.
void Ui::drawMovingCard(const Card& card, Vector2 size, Rectangle rect, bool dimmed, bool faceDown) {
  if (outsideClip(reachOf(rect, cardReach))) return;
  const CardPictureKey key{card, dimmed, faceDown, size, cardLookBits(cardLook)};
  if (!pastePicture(movingPictures, key.hash(), size, cardReach, rect)) drawCard(card, rect, false, dimmed, faceDown);
}

void Ui::drawCard(const Card& card, Rectangle rect, bool selected, bool dimmed, bool faceDown) {
  const float x = rect.x, y = rect.y, w = rect.width, h = rect.height;
  // From the selection glow, 3 around, to the far shadow, 7 below.
  if (outsideClip(Rectangle{x - 4, y - 4, w + 8, h + 12})) return;
  // The width alone sets the scale: a card 54 wide gets about 0.59, so an inset of 5 units becomes
  // about 2.9.
  const float s = w / 92.0f;
  const Vector2 centre{x + 0.5f * w, y + 0.51f * h};
  const auto fromCentre = [&](float dx, float dy) { return offset(centre, dx * s, dy * s); };

  // Shadows, then the selection glow.
  drawBox({x + 1, y + 7, w, h}, shadowFar, noOutline, cardRoundness);
  drawBox({x, y + 3, w, h}, shadowNear, noOutline, cardRoundness);
  const CardEdge edge = cardEdge(cardLook, s);
  Color outline = edge.color;
  // The glow box is 3 larger on each side and lies under the body, so just its rim shows.
  // Selection changes the edge's colour but not its thickness.
  if (selected) {
    drawBox({x - 3, y - 3, w + 6, h + 6}, theme::gold, noOutline, cardRoundness);
    outline = theme::gold;
  }
  // The body with its edge; a thick edge is drawn on its own, over the body.
  const auto drawBody = [&](Color fill) {
    if (edge.thickness == 1.0f) {
      drawBox(rect, fill, outline, cardRoundness);
    } else {
      drawBox(rect, fill, noOutline, cardRoundness);
      DrawRectangleRoundedLinesEx(rect, cardRoundness, 8, edge.thickness, outline);
    }
  };

  // The back hides everything the card holds.
  if (faceDown) {
    drawBody(backBody);
    DrawRectangleRoundedLinesEx({x + 5 * s, y + 5 * s, w - 10 * s, h - 10 * s}, 0.07f, 8, s, theme::gold);
    const Color lattice = Fade(theme::gold, 0.2f);
    // Positions from the index, not summed steps, so rounding never adds or drops a row.
    for (int i = 0; x + (11 + 9 * i) * s < x + w - 8 * s; ++i) {
      // The row count follows the height. On a card of 92 by 126 units the columns run from 11 to
      // 83, which makes 9, and the rows from 12 to 111, which makes 12. The next would be 92 and
      // 120, past the limits of 84 and 116.
      for (int j = 0; y + (12 + 9 * j) * s < y + h - 10 * s; ++j) {
        DrawPolyLinesEx({x + (11 + 9 * i) * s, y + (12 + 9 * j) * s}, 4, 3 * s, 0, 0.6f * s, lattice);
      }
    }
    DrawCircleV(centre, 25 * s, medallionFill);
    DrawCircleLinesV(centre, 25 * s, theme::gold);
    // The suit is fixed, not read from the card, so it gives nothing away.
    drawSuit(3, fromCentre(0, -2), 17 * s, theme::gold);
    // Leaving here also skips the foil, wild and dimmed marks, so a dimmed back looks like any
    // other.
    return;
  }

  // Face, inner border, rules and the top highlight.
  const Color ink = cardInk(card, cardLook);
  const Color body = dimmed ? dimmedBody : cream;
  drawBody(body);
  DrawRectangleRoundedLinesEx({x + 3 * s, y + 3 * s, w - 6 * s, h - 6 * s}, 0.08f, 8, 0.8f * s,
                              Fade(ink, edge.innerAlpha));
  DrawLineEx({x + 25 * s, y + 8 * s}, {x + w - 9 * s, y + 8 * s}, 0.7f * s, Fade(ink, 0.25f));
  DrawLineEx({x + 9 * s, y + h - 9 * s}, {x + w - 25 * s, y + h - 9 * s}, 0.7f * s, Fade(ink, 0.25f));
  DrawLineEx({x + 7 * s, y + 2 * s}, {x + w - 7 * s, y + 2 * s}, s, WHITE);

  // Corner indices; the lower one stays upright.
  const std::string rank = rankName(card.rank);
  drawDisplayText(rank, x + 7 * s, y + 3 * s, 23 * s, ink, false);
  // Applies to the corner suits and the pips; the ace's large sign and the gold court sign keep
  // their size.
  const float sign = suitSignScale(cardLook);
  drawSuit(card.suit, {x + 14 * s, y + 36 * s}, 6 * s * sign, ink);
  drawDisplayText(rank, x + w - 14 * s, y + h - 25 * s, 20 * s, ink, true);
  drawSuit(card.suit, {x + w - 14 * s, y + h - 36 * s}, 5.5f * s * sign, ink);

  // The centre by rank.
  if (card.rank == 14) {
    DrawCircleLinesV(centre, 29 * s, Fade(ink, 0.25f));
    for (int q = -1; q <= 1; q += 2) {
      for (int k = 0; k < 4; ++k) {
        // The strokes climb both sides of the ring, starting at {23, 12} for k = 0 and {29, -15}
        // for k = 3. Each goes 7 outwards and 5 up, and q flips x for the left side.
        const float rx = (23.0f + 2 * k) * q;
        const float ry = 12.0f - 9 * k;
        DrawLineEx(fromCentre(rx, ry), fromCentre(rx + 7.0f * q, ry - 5), s, Fade(ink, 0.6f));
      }
    }
    drawSuit(card.suit, centre, 23 * s, ink);
    const Vector2 letter = fromCentre(0, 25);
    drawDisplayText("A", letter.x, letter.y, 12 * s, ink, true);
    DrawLineEx(fromCentre(-12, 35), fromCentre(12, 35), 0.8f * s, Fade(ink, 0.45f));
  } else if (card.rank >= 11 && card.rank <= 13) {
    // Double-ended court figure: the top half mirrors the bottom one.
    const Vector2 panel = fromCentre(-24, -37);
    DrawRectangleRec({panel.x, panel.y, 48 * s, 74 * s}, Fade(ink, 0.065f));
    DrawRectangleLinesEx({panel.x, panel.y, 48 * s, 74 * s}, 0.8f * s, Fade(ink, 0.5f));
    DrawLineEx(fromCentre(-23, 0), fromCentre(23, 0), s, Fade(ink, 0.35f));
    // q is -1 for the upper half and 1 for the lower. It multiplies just the y offsets, so the
    // halves mirror each other across the middle line and are not turned around.
    for (int qi = -1; qi <= 1; qi += 2) {
      const float q = static_cast<float>(qi);
      const float head = 16 * q;
      drawTriangleAnyOrder(fromCentre(-18, 2 * q), fromCentre(0, 20 * q), fromCentre(18, 2 * q), ink);
      // Filled with the card's own body colour to blot out the triangle behind it, on dimmed cards
      // too.
      DrawCircleV(fromCentre(0, head), 9 * s, body);
      DrawCircleLinesV(fromCentre(0, head), 9 * s, ink);
      DrawLineEx(fromCentre(3, head - 3 * q), fromCentre(6, head - 3 * q), 1.2f * s, ink);
      DrawLineEx(fromCentre(5, head - q), fromCentre(7, head + 3 * q), 1.2f * s, ink);
      DrawLineEx(fromCentre(1, head + 5 * q), fromCentre(5, head + 5 * q), s, ink);

      const float wear = 26 * q;
      if (card.rank == 11) {
        DrawLineEx(fromCentre(-9, wear), fromCentre(10, wear), 3 * s, ink);
        DrawLineEx(fromCentre(-7, wear), fromCentre(7, wear + 12 * q), 2 * s, ink);
        DrawCircleV(fromCentre(7, wear + 12 * q), 2 * s, theme::gold);
      } else {
        DrawLineEx(fromCentre(-10, wear), fromCentre(10, wear), 3 * s, ink);
        for (int p = -1; p <= 1; ++p) {
          // The middle point stands higher: 26 + 9 = 35 units from the centre against 32 at the
          // sides. With its bead of 1.8 it reaches 36.8, just inside the panel's half height of
          // 37.
          const float top = wear + (p == 0 ? 9 : 6) * q;
          DrawLineEx(fromCentre(7.0f * p, wear), fromCentre(7.0f * p, top), 3 * s, ink);
          DrawCircleV(fromCentre(7.0f * p, top), 1.8f * s, theme::gold);
        }
        if (card.rank == 13) DrawLineEx(fromCentre(-5, head + 5 * q), fromCentre(3, head + 7 * q), 3 * s, ink);
      }
    }
    // Drawn after both halves so that it covers the line where they meet.
    drawSuit(card.suit, centre, 5 * s, theme::gold);
  } else {
    const auto [pips, count] = pipsFor(card.rank);
    for (int i = 0; i < count; ++i) drawSuit(card.suit, fromCentre(pips[i][0], pips[i][1]), 6.8f * s * sign, ink);
  }

  // Foil stripes keep their one-unit width and fixed offsets at any size.
  if (card.foil) {
    for (int i = 0; i < 4; ++i) {
      const float sx = x + 4 + 3.0f * i;
      DrawLineEx({sx, y + 5}, {sx, y + h - 5}, 1, Fade(theme::accent[i], 0.8f));
    }
    drawStar({x + w - 11 * s, y + 14 * s}, 5 * s, theme::gold);
  }

  // Wild dots.
  if (card.wild) {
    // Subtracting 1.5 centres the four dots, at -12, -4, 4 and 12 units from the middle.
    for (int i = 0; i < 4; ++i) DrawCircleV({centre.x + (i - 1.5f) * 8 * s, y + h - 9 * s}, 2 * s, theme::accent[i]);
  }

  // Dimmed cards are struck through.
  if (dimmed) DrawLineEx({x + 8 * s, y + h - 8 * s}, {x + w - 8 * s, y + 8 * s}, 1.2f * s, Fade(theme::coral, 0.35f));
}

// The order of the pushes is the order of the badges. Absent marks leave no gap: a card that is
// only forged has Forged at index 0, and an unmarked card gives an empty list.
std::vector<CardMark> cardMarks(const Card& card, int startingRank) {
  std::vector<CardMark> marks;
  if (card.foil) marks.push_back(CardMark::Foil);
  if (card.wild) marks.push_back(CardMark::Wild);
  if (card.rank != startingRank) marks.push_back(CardMark::Forged);
  return marks;
}

void drawCardMarks(Ui& ui, const Card& card, int startingRank, Rectangle rect) {
  const std::vector<CardMark> marks = cardMarks(card, startingRank);
  const float r = cardMarkRadius;
  for (size_t i = 0; i < marks.size(); ++i) {
    const Vector2 c = cardMarkCentre(rect, static_cast<int>(i));
    switch (marks[i]) {
      case CardMark::Foil:
        DrawCircleV(c, r, theme::gold);
        ui.drawStar(c, r * 0.8f, theme::night);
        break;
      case CardMark::Wild:
        // The four suit colours of the card's own wild dots, one quarter each.
        for (int q = 0; q < 4; ++q)
          DrawCircleSector(c, r, 90.0f * static_cast<float>(q), 90.0f * static_cast<float>(q + 1), 6,
                           theme::accent[static_cast<size_t>(q)]);
        break;
      case CardMark::Forged:
        // An arrow up: the rank was raised.
        DrawCircleV(c, r, theme::mint);
        // The head ends at c.y and the shaft begins 0.05 r above it, so the two overlap and show
        // no seam.
        drawTriangleAnyOrder(offset(c, 0, -0.6f * r), offset(c, -0.5f * r, 0), offset(c, 0.5f * r, 0), theme::night);
        DrawRectangleRec({c.x - 0.18f * r, c.y - 0.05f * r, 0.36f * r, 0.6f * r}, theme::night);
        break;
    }
    DrawCircleLinesV(c, r, theme::night);
  }
}

}  // namespace lumora
