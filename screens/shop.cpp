// The night market between blinds: the earnings of the clear, the offers and
// the way on to the next blind.
#include "core/shop.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/app.h"
#include "core/relics.h"
#include "raylib.h"
#include "screens/layout.h"
#include "screens/view_choices.h"
#include "ui/rect.h"
#include "ui/theme.h"

namespace lumora {

namespace {

constexpr Vector2 titlePosition = shopTitlePosition;
constexpr Vector2 earningsPosition{1137, 278};
constexpr Vector2 breakdownPosition{292, 316};
constexpr Vector2 relicsCaption{292, 344};
constexpr Vector2 constellationCaption{718, 344};
constexpr Vector2 workshopCaption{718, 481};
constexpr Color panelFill = theme::panel;
// One corner setting for offer panels, their backs and the purchase plate, so the overlays match
// the panels they cover.
constexpr float roundness = 0.08f;
// The extra hand or discard: a chip, the name, and what it does under it.
constexpr Vector2 extraChipCentre{744, 672};
// The chip reaches to x 759, which leaves 11 units before the name and the description, both
// starting at 770.
constexpr float extraChipRadius = 15;
constexpr float extraNameX = 770, extraNameY = 651;
constexpr Rectangle extraTextBox{770, 672, 318, 20};
// The three buttons share one row: this one ends at 504, the draft button spans 524 to 754, and
// the next begins at 982. The middle place stays empty when no draft is on offer.
constexpr Rectangle rerollButton{292, 721, 212, 51};
constexpr Rectangle draftButton{524, 721, 230, 51};
constexpr Rectangle nextBlindButton{982, 721, 270, 51};
// A rerolled offer's back, and the note a purchase leaves over its offer.
constexpr Color backFill{24, 32, 58, 255};
constexpr Color noteFill{8, 16, 24, 255};
constexpr float noteSize = 18, noteGap = 14;
// A pitch of 52 for cards 46 wide leaves 6 units between neighbours.
constexpr float noteCardWidth = 46, noteCardHeight = 66, noteCardPitch = 52;

Color offerColor(const Offer& offer) {
  switch (offer.kind) {
    case OfferKind::Relic:
      // For a relic the offer's value indexes the relic table and must be valid there. The
      // remainder keeps the accent within the palette, even if the palette is shorter than the
      // accent numbers.
      return theme::accent[static_cast<size_t>(relics[static_cast<size_t>(offer.value)].accent) % theme::accent.size()];
    case OfferKind::HandLevel:
      return theme::blue;
    case OfferKind::DeckUpgrade:
      return theme::mint;
    default:
      return theme::gold;
  }
}

// Horizontal positions follow the card's rectangle, but the vertical ones are fixed. Moving the
// panels up or down therefore means changing the numbers here as well.
void drawRelicOffer(Ui& ui, const Game& game, const Offer& offer, Rectangle card, Color c) {
  const float x = card.x;
  ui.drawBox(card, ColorBrightness(c, -0.85f), Fade(c, 0.7f), roundness);
  ui.drawBox(Rectangle{x + 6, 373, 182, 108}, ColorBrightness(c, -0.79f), Fade(c, 0.2f), roundness);
  // The stars step 23 units to the right and cycle through the heights 387, 418 and 449. The last
  // centre lies at x + 178, inside the picture box that ends at x + 188.
  for (int s = 0; s < 8; ++s)
    ui.drawStar(Vector2{x + 17 + 23.0f * static_cast<float>(s), 387 + 31.0f * static_cast<float>(s % 3)}, 2,
                Fade(c, 0.5f));
  ui.drawRelicEmblem(offer.value, Vector2{x + 97, 435}, 43, offer.sold ? theme::muted : c);
  ui.drawWrappedText(game.offerName(offer), Rectangle{x + 14, 486, 166, 53}, 23, theme::ink);
  ui.drawWrappedText(game.offerDescription(offer), Rectangle{x + 14, 547, 166, 70}, 18, theme::muted);
}

// Only the background follows the panel; the star field, emblem and texts have fixed positions and
// must be moved along with it.
void drawHandLevelOffer(Ui& ui, const Game& game, const Offer& offer, Rectangle panel) {
  ui.drawBox(panel, panelFill, Fade(theme::blue, 0.45f), roundness);
  // The remainders scatter the stars without random numbers, so the pattern is the same in each
  // frame. Star 7, for example, takes 427 % 370 = 57 and 133 % 76 = 57, which puts it at 788, 432.
  for (int i = 0; i < 9; ++i)
    ui.drawStar(Vector2{731.0f + static_cast<float>((61 * i) % 370), 375.0f + static_cast<float>((19 * i) % 76)},
                i % 3 == 0 ? 3.0f : 1.5f, Fade(theme::blue, 0.3f));
  ui.drawStar(Vector2{754, 410}, 24, theme::blue);
  ui.drawFittedText(game.offerName(offer), Rectangle{792, 380, 290, 26}, 22, theme::ink, true);
  ui.drawWrappedText(game.offerDescription(offer), Rectangle{792, 414, 280, 42}, 16, theme::muted);
}

void drawDeckUpgradeOffer(Ui& ui, const Game& game, const Offer& offer, Rectangle panel) {
  ui.drawBox(panel, panelFill, Fade(theme::mint, 0.45f), roundness);
  // The sample shows the upgrade on a real card: at most one of the two flags is set, and an
  // upgrade of another kind leaves the card plain.
  Card sample{14, 3, upgradeOf(offer) == DeckUpgradeKind::FoilPress, upgradeOf(offer) == DeckUpgradeKind::WildInk};
  ui.drawCard(sample, Rectangle{737, 524, 46, 69}, false, false, false);
  ui.drawFittedText(game.offerName(offer), Rectangle{807, 520, 275, 27}, 23, theme::ink, true);
  ui.drawWrappedText(game.offerDescription(offer), Rectangle{807, 556, 270, 69}, 18, theme::muted);
}

void drawExtraOffer(Ui& ui, const Game& game, const Offer& offer, Rectangle panel) {
  ui.drawBox(panel, panelFill, Fade(theme::gold, 0.4f), roundness);
  // A chip in the colour the sidebar counts hands or discards in.
  const bool hand = extraOf(offer) == ExtraKind::ExtraHandOffer;
  // Being sold outranks the hand or discard colour, but the last argument still differs between
  // the two, whether or not the offer is sold.
  ui.drawChip(extraChipCentre, extraChipRadius,
              offer.sold ? theme::muted
              : hand     ? theme::blue
                         : theme::coral,
              hand ? 3 : 1);
  ui.drawText(game.offerName(offer), extraNameX, extraNameY, 18, theme::ink, true);
  ui.drawFittedText(game.offerDescription(offer), extraTextBox, 15, theme::muted, false);
}

// The back of an offer still to turn over after a reroll: `turned` 0..1,
// narrowing to its middle; with reduced motion it fades where it is.
void drawOfferBack(Ui& ui, Rectangle panel, float turned, bool still) {
  // The cosine of a quarter turn makes the back narrow slowly at first and faster towards the end:
  // a panel 200 wide is still about 141 wide at turned 0.5, and closes at 1.
  const float share = still ? 1.0f : std::cos(turned * 1.5707963f);
  const float alpha = still ? 1.0f - turned : 1.0f;
  const float w = panel.width * share;
  // Half of the lost width is added on the left, so the back closes towards its middle and not
  // towards one edge.
  const Rectangle back{panel.x + (panel.width - w) / 2, panel.y, w, panel.height};
  ui.drawBox(back, Fade(backFill, alpha), Fade(theme::gold, 0.7f * alpha), roundness);
  // The emblem scales with the shorter side up to a radius of 30, so it shrinks as the back
  // narrows. Once the radius is 4 or less, at a width of about 13, it is left out.
  const float radius = std::min(std::min(back.width, back.height) * 0.3f, 30.0f);
  if (radius > 4) {
    const Vector2 centre{back.x + back.width / 2, back.y + back.height / 2};
    DrawCircleLinesV(centre, radius, Fade(theme::gold, alpha));
    ui.drawSuit(3, centre, radius * 0.6f, Fade(theme::gold, alpha));
  }
}

// How strongly a purchase's note shows: in over the first sixth of its time, out over the last fifth.
float noteAlpha(float progress) {
  // The smaller ramp wins: progress 0.1 gives 0.6 from the rise, and 0.9 gives 0.5 from the fall.
  // The clamp holds the middle at 1 and makes progress outside 0 to 1 invisible.
  return std::clamp(std::min(progress * 6.0f, (1.0f - progress) * 5.0f), 0.0f, 1.0f);
}

// A purchase's note over its offer: what it changed, and the cards it changed.
void drawPurchaseNote(Ui& ui, const OfferMotionPlan& plan, Rectangle panel, float progress) {
  const float alpha = noteAlpha(progress);
  // The negative growth insets the plate, leaving a rim of the offer's panel visible around it.
  const Rectangle plate = grownRect(panel, -4);
  ui.drawBox(plate, Fade(noteFill, alpha), Fade(theme::gold, 0.8f * alpha), roundness);
  const float textWidth = ui.measureText(plan.noteText, noteSize, true);
  const float cardsWidth = noteCardPitch * static_cast<float>(plan.noteCards.size());
  // Text and cards are centred as one group, and the gap counts only when there are cards. On a
  // plate 300 wide, a text of 100 with two cards leaves 300 - 100 - 104 - 14 = 82, so 41 on the
  // left.
  float x = plate.x + (plate.width - textWidth - cardsWidth - (plan.noteCards.empty() ? 0 : noteGap)) / 2;
  ui.drawText(plan.noteText, x, plate.y + (plate.height - noteSize) / 2, noteSize, Fade(theme::gold, alpha), true);
  x += textWidth + noteGap;
  // The cards show while the plate is fully up: a card has no fade of its own.
  if (alpha < 1.0f) return;
  for (const Card& card : plan.noteCards) {
    ui.drawCard(card, Rectangle{x, plate.y + (plate.height - noteCardHeight) / 2, noteCardWidth, noteCardHeight}, false,
                false, false);
    x += noteCardPitch;
  }
}

}  // namespace

// Draws on top of offers that are already on screen, so it has to run after the loop in drawShop;
// a back drawn earlier would be painted over.
void App::drawOfferMotion() {
  if (!offerMotion.running) return;
  const OfferMotionPlan& plan = offerMotion.plan;
  const int count = static_cast<int>(run().offers.size());
  // Both limits are needed, since the plan holds its own list of starts and its length need not
  // match the offers now in the run.
  for (int m = 0; m < count && m < static_cast<int>(plan.turnStarts.size()); ++m) {
    const float turned = offerTurnAt(plan, m, offerMotion.clock);
    // At 1 the offer is fully turned and its front, drawn before, stays uncovered.
    if (turned < 1.0f) drawOfferBack(ui, offerPanelRect(run().offers, m), turned, ui.reducedMotion);
  }
  if (plan.noteOffer >= 0 && plan.noteOffer < count)
    drawPurchaseNote(ui, plan, offerPanelRect(run().offers, plan.noteOffer), noteAt(plan, offerMotion.clock));
}

// Reports where the motion changes the picture and a value that differs when it does. It walks the
// same offers and the same note as drawOfferMotion, so a change to what is drawn there needs its
// counterpart here.
void App::offerMotionAreas(Motion& motion) const {
  if (!offerMotion.running) return;
  const OfferMotionPlan& plan = offerMotion.plan;
  const int count = static_cast<int>(run().offers.size());
  MovingArea& turning = motion[MovingThing::OfferTurn];
  for (int m = 0; m < count && m < static_cast<int>(plan.turnStarts.size()); ++m) {
    const Rectangle panel = grownRect(offerPanelRect(run().offers, m), 2);
    // A look of 0 marks an entry not yet filled: the first panel sets the area and later ones
    // widen it. This must come before the look is updated on the next line.
    turning.area = turning.look == 0 ? panel : joinedRect(turning.area, panel);
    // The offer's number goes in with its progress, so equal progress on different offers still
    // feeds different values. Offers already turned are included too, which keeps the area steady
    // while the others finish.
    turning.look = mixLook(mixLook(turning.look, static_cast<uint64_t>(m)), offerTurnAt(plan, m, offerMotion.clock));
  }
  // The plate's fade, and when its cards show, change the picture; the rest holds.
  if (plan.noteOffer >= 0 && plan.noteOffer < count)
    motion[MovingThing::PurchaseNote] = {
        grownRect(offerPanelRect(run().offers, plan.noteOffer), 8),
        mixLook(mixLook(0, static_cast<uint64_t>(plan.noteOffer) + 1), noteAlpha(noteAt(plan, offerMotion.clock)))};
}

// Draws the market and handles its clicks in the same pass, so the order of the steps matters:
// offers first, then the motion over them, then the purchase, and last the buttons of the bottom
// row.
void App::drawShop() {
  ui.drawDisplayText("The Night Market", titlePosition.x, titlePosition.y, shopTitleSize, theme::ink, false);
  ui.drawText("+$" + std::to_string(run().lastEarnings), earningsPosition.x, earningsPosition.y, 32, theme::gold, true);
  ui.drawText(earningsLine(run()), breakdownPosition.x, breakdownPosition.y, 16, theme::muted, false);
  ui.drawText("RELICS", relicsCaption.x, relicsCaption.y, 16, theme::gold, true);
  ui.drawText("CONSTELLATION", constellationCaption.x, constellationCaption.y, 16, theme::blue, true);
  ui.drawText("DECK WORKSHOP", workshopCaption.x, workshopCaption.y, 16, theme::mint, true);

  // A purchase waits until every offer is drawn, so the frame shows one state of the shop.
  int bought = -1;
  for (int m = 0; m < static_cast<int>(run().offers.size()); ++m) {
    const Offer& offer = run().offers[static_cast<size_t>(m)];
    const Rectangle panel = offerPanelRect(run().offers, m);
    switch (offer.kind) {
      case OfferKind::Relic:
        drawRelicOffer(ui, run(), offer, panel, offerColor(offer));
        break;
      case OfferKind::HandLevel:
        drawHandLevelOffer(ui, run(), offer, panel);
        break;
      case OfferKind::DeckUpgrade:
        drawDeckUpgradeOffer(ui, run(), offer, panel);
        break;
      default:
        drawExtraOffer(ui, run(), offer, panel);
        break;
    }
    // Set before the first offer's button is made, and only once per frame.
    if (m == 0) ui.markFocusStart("shop");
    // The verdict comes from the game's rules, not from the label, and supplies both whether the
    // button is enabled and the sentence that goes with it.
    const Verdict buy = check(run(), {ActionKind::Buy, m});
    if (ui.button(offerBuyRect(run().offers, m), buyLabel(run(), offer), offerColor(offer), false, buy.allowed(),
                  buy.sentence))
      bought = m;
  }
  drawOfferMotion();
  // Acting only here also keeps the offer references and panel positions used in the loop from
  // changing under it.
  if (bought >= 0) act({ActionKind::Buy, bought});

  // Checked after the purchase, so whatever that changed in the run already counts for this button
  // and for the next blind.
  const Verdict reroll = check(run(), {ActionKind::Reroll});
  if (ui.button(rerollButton, "Reroll  $" + std::to_string(rerollPrice(run())), theme::blue, false, reroll.allowed(),
                reroll.sentence))
    act({ActionKind::Reroll});
  // Shown only in the draft mode and only until the draft is resolved; unlike its neighbours it
  // disappears instead of being greyed out.
  if (run().mode == RunMode::RelicDraft && !run().draftResolved &&
      ui.button(draftButton, "Free relic draft", theme::blue, true, true))
    openDialog(DialogKind::Draft);
  const Verdict next = check(run(), {ActionKind::Next});
  if (ui.button(nextBlindButton, "Next blind", theme::mint, true, next.allowed(), next.sentence))
    act({ActionKind::Next});
}

}  // namespace lumora
