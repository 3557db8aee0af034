// Dialogs that show the run: the deck, the hand reference, one owned relic
// (with moving and selling it). The score's breakdown has a file of its own.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/key_help.h"
#include "core/hands.h"
#include "core/relics.h"
#include "core/shop.h"
#include "core/text.h"
#include "screens/dialog_frame.h"
#include "screens/dialog_layout.h"
#include "ui/cached_picture.h"
#include "ui/card_marks.h"
#include "ui/rect.h"
#include "ui/theme.h"

namespace lumora {

namespace {

// Deck dialog.
constexpr Rectangle deckPanel{108, 78, 1064, 654};
constexpr float deckTitleX = 136, deckTitleY = 99, deckTitleSize = 29;
constexpr float deckCountX = 310, deckCountY = 110;
constexpr Rectangle deckCloseButton{1084, 95, 59, 36};
// With 52 cards the last column starts at 136 + 12 * 77 = 1060 and ends at 1124, and the last row
// starts at 160 + 3 * 135 = 565 with its labels at 669. That stays inside deckGridArea, which ends
// at x 1132 and y 688, so a change of pitch or card size has to be checked against that area.
constexpr float deckGridX = 136, deckColumnPitch = 77, deckGridY = 160, deckRowPitch = 135;
constexpr float deckCardWidth = 64, deckCardHeight = 97;
constexpr float deckLabelDrop = 104, deckLabelSize = 10;
// A gold frame round a card changed in this shop.
constexpr float upgradedFrameGap = 3, upgradedFrameRoundness = 0.1f;
// What the grid covers, shadows and labels included; it lies on the panel's
// opaque fill, so it can be pasted from a picture.
constexpr Rectangle deckGridArea{128, 152, 1004, 536};

// Hand reference dialog.
constexpr Rectangle referencePanel{270, 79, 740, 655};
constexpr float referenceTitleX = 302, referenceTitleY = 103, referenceTitleSize = 30;
constexpr Rectangle referenceCloseButton{919, 100, 58, 36};
// The help's two pages, chosen beside the title.
constexpr Rectangle helpPageChoice{566, 100, 340, 36};
// Both arrays are indexed by dialogState.helpPage, so their order must match. The how-to-play page
// must stay at index 1, because drawHandReferenceDialog tests for that number.
constexpr std::array<const char*, 2> helpPageLabels = {"Hands", "How to play"};
constexpr std::array<const char*, 2> helpPageTitles = {"Hand reference", "How to play"};
constexpr float captionY = 163, handColumnX = 304, levelCaptionX = 611, valuesCaptionX = 749;
constexpr float firstRowY = 198, rowPitch = 38, rowSize = 20;
// The rule lies 30 below a row's top, so it clears the 20-unit text and leaves 8 units before the
// next row at the 38 pitch.
constexpr float ruleLeftX = 302, ruleRightX = 978, ruleDrop = 30;
constexpr float levelX = 628, valuesX = 752;
constexpr Rectangle referenceTextBox{302, 592, 668, 72};
constexpr float referenceTextSize = 17;
constexpr float keyLineX = 302, keyLineY = 672, keyLinePitch = 24;

// Relic dialog.
constexpr Rectangle relicPanel{418, 170, 444, 432};
constexpr Vector2 relicEmblemCentre{640, 254};
constexpr float relicEmblemSize = 45;
constexpr float relicNameY = 328, relicNameSize = 31;
constexpr Rectangle relicTextBox{461, 378, 358, 45};
constexpr float relicTextSize = 17;
constexpr Rectangle moveLeftButton{458, 435, 171, 32};
constexpr Rectangle moveRightButton{651, 435, 171, 32};
constexpr Rectangle sellButton{458, 477, 364, 44};
constexpr Rectangle relicCloseButton{458, 536, 364, 40};

constexpr float centreX = 640;
constexpr float smallSize = 16;

bool contains(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The grid keeps each card where the fresh deck had it: columns by the rank it started with.
int startingRank(int id) {
  // Integer division groups the ids in fours: 0 to 3 give rank 2, 20 gives 7, and 48 to 51 give
  // 14. The card itself is not consulted, so comparing this with card.rank tells whether the rank
  // has changed.
  return id / 4 + 2;
}

Rectangle deckCardRect(int id) {
  // Both parts come from the id alone, so a card keeps its place when its rank or suit changes. Id
  // 51 lands in column 12, row 3, at x 1060 and y 565.
  const int column = id / 4, row = id % 4;
  return Rectangle{deckGridX + deckColumnPitch * static_cast<float>(column),
                   deckGridY + deckRowPitch * static_cast<float>(row), deckCardWidth, deckCardHeight};
}

// The letters are written into the grid's key, so they must differ: two places sharing one would
// leave the key unchanged when a card moved between them.
enum class DeckPlace : char { InHand = 'h', InDeck = 'd', Used = 'u', Upgraded = 'n' };

// In the shop every card waits in the deck for the next blind (the blind
// just cleared is over), and the ones changed in this shop say so.
DeckPlace deckPlace(const Game& game, const std::vector<int>& upgraded, int id) {
  // The phase is tested before the piles, so in the shop neither the hand nor the draw pile
  // decides the place. Upgraded comes only from here; outside the shop a changed card shows its
  // ordinary place.
  if (game.phase == RunPhase::Shop) return contains(upgraded, id) ? DeckPlace::Upgraded : DeckPlace::InDeck;
  if (contains(game.hand, id)) return DeckPlace::InHand;
  // A card found in neither the hand nor the draw pile counts as used.
  return contains(game.drawPile, id) ? DeckPlace::InDeck : DeckPlace::Used;
}

const char* deckPlaceLabel(DeckPlace place) {
  switch (place) {
    case DeckPlace::InHand:
      return "IN HAND";
    case DeckPlace::Used:
      return "USED";
    case DeckPlace::Upgraded:
      return "UPGRADED";
    // Covers InDeck and gives the function a result for a value without a case.
    default:
      return "IN DECK";
  }
}

Color deckPlaceColor(DeckPlace place) {
  if (place == DeckPlace::InHand) return theme::mint;
  // Cards in the deck and used cards share the muted colour; their labels tell them apart.
  return place == DeckPlace::Upgraded ? theme::gold : theme::muted;
}

// Everything the grid shows: each card's face and where it is, in the card look.
std::string deckGridKey(const Game& game, const std::vector<int>& upgraded, const CardLook& look) {
  // One character for the look comes first, then five for each card in id order. The fixed width
  // lets the fields follow one another without separators.
  std::string key(1, static_cast<char>('0' + cardLookBits(look)));
  key.reserve(deckSize * 5 + 1);
  for (int id = 0; id < deckSize; ++id) {
    const Card& card = game.cards[id];
    // A letter keeps the rank to one character even when it has two digits: 10 becomes 'K' and 14
    // becomes 'O'.
    key += static_cast<char>('A' + card.rank);
    key += static_cast<char>('0' + card.suit);
    key += card.foil ? 'f' : '-';
    key += card.wild ? 'w' : '-';
    key += static_cast<char>(deckPlace(game, upgraded, id));
  }
  return key;
}

// Draws the grid both into the picture and straight to the dialog, so the two look alike. Anything
// added here that can change must also go into deckGridKey, or an outdated picture could be
// pasted.
void drawDeckGrid(Ui& ui, const Game& game, const std::vector<int>& upgraded) {
  for (int id = 0; id < deckSize; ++id) {
    const Rectangle rect = deckCardRect(id);
    const DeckPlace place = deckPlace(game, upgraded, id);
    // The frame goes down before the card so that the card lies over it; its fill is fully
    // transparent.
    if (place == DeckPlace::Upgraded)
      ui.drawBox(grownRect(rect, upgradedFrameGap), Color{0, 0, 0, 0}, theme::gold, upgradedFrameRoundness);
    ui.drawCard(game.cards[id], rect, false, place == DeckPlace::Used, false);
    drawCardMarks(ui, game.cards[id], startingRank(id), rect);
    ui.drawCenteredText(deckPlaceLabel(place), rect.x + deckCardWidth / 2, rect.y + deckLabelDrop, deckLabelSize,
                        deckPlaceColor(place), true);
  }
}

}  // namespace

// Does its work only while the deck dialog is open. The key must be built from the same run,
// upgraded cards and look as in drawDeckDialog, or the picture would not be recognised there.
void App::prepareDeckGrid() {
  if (dialog() != DialogKind::Deck) return;
  refreshPicture(
      ui.deckGridPicture, deckGridArea, dialogPanelFill, deckGridKey(run(), upgradedCards, ui.cardLook),
      [this] { drawDeckGrid(ui, run(), upgradedCards); }, ui.pixelScale());
}

void App::drawDeckDialog() {
  drawDialogFrame(ui, deckPanel);
  ui.drawText("Your deck", deckTitleX, deckTitleY, deckTitleSize, theme::ink, true);
  ui.drawText("52 cards", deckCountX, deckCountY, smallSize, theme::muted, false);
  if (ui.button(deckCloseButton, "X", theme::line, false, true)) {
    closeDialog();
    return;
  }

  // 52 cards drawn from shapes cost more than the rest of the frame: pasted
  // from their picture while the deck stands still.
  if (!pastePicture(ui.deckGridPicture, deckGridKey(run(), upgradedCards, ui.cardLook)))
    drawDeckGrid(ui, run(), upgradedCards);
  // Tooltips are set apart from the picture, so this loop runs whether the grid was pasted or
  // drawn.
  for (int id = 0; id < deckSize; ++id) {
    const Card& card = run().cards[id];
    // The parts add up: a wild card without foil, with id 20 and a rank other than 7, reads
    // "Standard | Wild suit | Rank Forge: was " and then the name of rank 7.
    std::string tip = card.foil ? foilText() : "Standard";
    if (card.wild) tip += " | Wild suit";
    if (card.rank != startingRank(id)) tip += " | Rank Forge: was " + rankName(startingRank(id));
    ui.showTooltip(tip, deckCardRect(id));
  }
}

void App::drawHandReferenceDialog() {
  drawDialogFrame(ui, referencePanel);
  // Read once, before the choice below can change it, so title and body agree within a frame. A
  // newly chosen page appears at the next draw.
  const int page = dialogState.helpPage;
  ui.drawText(helpPageTitles[static_cast<size_t>(page)], referenceTitleX, referenceTitleY, referenceTitleSize,
              theme::ink, true);
  if (ui.button(referenceCloseButton, "X", theme::line, false, true)) {
    closeDialog();
    return;
  }
  // A negative result means that no page was picked.
  if (const int chosen = ui.choice(helpPageChoice, helpPageLabels, page); chosen >= 0) {
    dialogState.helpPage = chosen;
    noteChange();
  }
  if (page == 1) {
    drawHowToPlayPage();
    return;
  }

  ui.drawText("HAND", handColumnX, captionY, smallSize, theme::muted, true);
  ui.drawText("LEVEL", levelCaptionX, captionY, smallSize, theme::muted, true);
  ui.drawText("CHIPS  x  MULT", valuesCaptionX, captionY, smallSize, theme::muted, true);
  for (int k = 0; k < categoryCount; ++k) {
    // Counts down, so the highest category index takes the top row and category 0 the bottom one.
    const int category = categoryCount - 1 - k;
    const float y = firstRowY + rowPitch * static_cast<float>(k);
    const int level = run().handLevels[category];
    const int chips = levelChips(category, level);
    const int mult = levelMult(category, level);
    DrawLineV({ruleLeftX, y + ruleDrop}, {ruleRightX, y + ruleDrop}, Fade(theme::line, 0.65f));
    ui.drawText(handNames[category], handColumnX, y, rowSize, theme::ink, true);
    ui.drawText(std::to_string(level), levelX, y, rowSize, theme::mint, false);
    ui.drawText(std::to_string(chips) + "  x  " + std::to_string(mult), valuesX, y, rowSize, theme::blue, true);
  }

  ui.drawWrappedText(
      "All played cards add chips. Number cards use their rank, faces add 10, and Aces add 11. Relics apply after "
      "card bonuses. Win eight antes to unlock endless play.",
      referenceTextBox, referenceTextSize, theme::muted);
  const std::span<const char* const> help = helpLines(devices.padUsedLast);
  for (size_t i = 0; i < help.size(); ++i)
    ui.drawText(help[i], keyLineX, keyLineY + keyLinePitch * static_cast<float>(i), smallSize, theme::muted, false);
}

void App::drawRelicDialog() {
  // inspectedRelic is a position in ownedRelics, while the value found there is the index into the
  // relics table. The position must be valid before this dialog is drawn.
  const int relic = run().ownedRelics[inspectedRelic];
  const RelicInfo& info = relics[relic];
  const Color accent = theme::accent[info.accent];

  drawDialogFrame(ui, relicPanel, accent);
  ui.drawRelicEmblem(relic, relicEmblemCentre, relicEmblemSize, accent);
  ui.drawCenteredText(info.name, centreX, relicNameY, relicNameSize, theme::ink, true);
  ui.drawWrappedText(info.description, relicTextBox, relicTextSize, theme::muted);

  // The same action is checked and then carried out, so the button is enabled by the verdict on
  // exactly the move it makes. The last number is the direction, -1 for left and +1 for right.
  const Action moveLeft{ActionKind::Move, inspectedRelic, -1};
  const Verdict left = check(run(), moveLeft);
  if (ui.button(moveLeftButton, "Move left", theme::line, false, left.allowed(), left.sentence)) act(moveLeft);
  const Action moveRight{ActionKind::Move, inspectedRelic, +1};
  // Checked after a left move may have been carried out, so the verdict is taken from the run as
  // it stands then.
  const Verdict right = check(run(), moveRight);
  if (ui.button(moveRightButton, "Move right", theme::line, false, right.allowed(), right.sentence)) act(moveRight);
  // Selling is offered only in the shop; in other phases the button's space stays empty.
  if (run().phase == RunPhase::Shop) {
    const std::string label = "Sell  $" + std::to_string(relicSaleValue(info.price));
    const Verdict sell = check(run(), {ActionKind::Sell, inspectedRelic});
    if (ui.button(sellButton, label, theme::line, false, sell.allowed(), sell.sentence)) {
      // A sale takes away the relic this dialog describes, so the dialog closes and returns at
      // once instead of going on with the old position.
      act({ActionKind::Sell, inspectedRelic});
      closeDialog();
      return;
    }
  }
  if (ui.button(relicCloseButton, "Close", theme::line, false, true)) closeDialog();
}

}  // namespace lumora
