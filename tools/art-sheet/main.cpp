// lumora-art-sheet OUT.png: renders every piece of the game's drawn art (the
// whole deck, each card state and size, suit signs, stars, chips, buttons,
// every relic emblem and relic card, and both table surfaces) onto one sheet
// in a hidden window and writes it as a PNG, for checking the art by eye.
#include <cstdio>
#include <string>

#include "core/relics.h"
#include "ui/theme.h"
#include "ui/ui.h"

using namespace lumora;

namespace {

// Fits the widest row, the relic cards: eight columns end at 20 + 187 * 7 + 177 = 1506, and the
// deck's thirteen at 20 + 114 * 12 + 104 = 1492.
constexpr int sheetWidth = 1520;
// The shop surface comes last: it starts at 2650 and is 800 tall, so it ends at 3450 with 40
// pixels to spare. Section tops in main are fixed numbers, so a taller section means moving those
// below it and raising this.
constexpr int sheetHeight = 3490;

void heading(Ui& ui, const char* text, float y) {
  ui.drawText(text, 20, y, 18, theme::gold, true);
}

void drawDeck(Ui& ui, float top) {
  heading(ui, "Deck (104 x 145)", top);
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 2; rank <= 14; ++rank) {
      // Ranks run 2 to 14, so column = rank - 2. Rank 14 of suit 3 with top 10 lands at x 1388, y
      // 520 and ends at y 665, clear of the next section at 690.
      const Rectangle rect{20.0f + 114 * (rank - 2), top + 30 + 160.0f * suit, 104, 145};
      ui.drawCard({rank, suit, false, false}, rect, false, false, false);
    }
  }
}

void drawCardStates(Ui& ui, float top) {
  heading(ui, "Card states (138 wide) and sizes", top);
  struct State {
    Card card;
    bool selected, dimmed, faceDown;
    const char* label;
  };
  // In Card's braces the third value is foil and the fourth is wild, as the labels of the last
  // rows show; the three flags after it go to drawCard in the same order.
  const State states[] = {
      {{13, 2, false, false}, false, false, false, "plain"},
      {{13, 2, false, false}, true, false, false, "selected"},
      {{13, 2, false, false}, false, true, false, "dimmed"},
      {{13, 2, false, false}, true, true, false, "sel+dim"},
      {{12, 0, true, false}, false, false, false, "foil"},
      {{11, 2, false, true}, false, false, false, "wild heart"},
      {{14, 3, true, true}, false, false, false, "wild+foil"},
      {{10, 1, true, true}, false, false, true, "face down"},
      {{7, 3, false, false}, true, false, false, "7 selected"},
  };
  float x = 20;
  for (const State& s : states) {
    ui.drawCard(s.card, {x, top + 34, 138, 192}, s.selected, s.dimmed, s.faceDown);
    ui.drawText(s.label, x, top + 238, 16, theme::muted);
    x += 158;
  }
  // The sizes the screens use: deck dialog, shop, last-played strip, deck pile.
  const float y = top + 280;
  // One cursor runs through all four groups, each step being the card width plus 10. It goes 20,
  // 538, 706, 890, so adding a card to one group shifts those after it.
  float sx = 20;
  for (int rank : {14, 13, 12, 11, 10, 9, 8}) {
    // The flags are spread over the row so that special cases show at this small size too: 13 is
    // selected, 12 foil, 11 wild and 10 dimmed.
    ui.drawCard({rank, rank % 4, rank == 12, rank == 11}, {sx, y, 64, 97}, rank == 13, rank == 10, false);
    sx += 74;
  }
  for (int rank : {14, 12, 5}) {
    ui.drawCard({rank, 1, false, false}, {sx, y, 46, 69}, false, false, false);
    sx += 56;
  }
  for (int rank : {14, 13, 10, 2}) {
    ui.drawCard({rank, 2, false, false}, {sx, y, 36, 52}, false, false, false);
    sx += 46;
  }
  ui.drawCard({14, 3, false, false}, {sx, y, 54, 74}, false, false, true);
}

void drawSignsAndChips(Ui& ui, float top) {
  heading(ui, "Suits (0-3, 7), stars, chips, buttons", top);
  const float y = top + 70;
  for (int i = 0; i < 5; ++i) {
    // The fifth sign asks for suit 7, outside the deck's 0 to 3, to show what drawSuit makes of a
    // suit it does not know.
    const int suit = i < 4 ? i : 7;
    ui.drawSuit(suit, {60.0f + 90 * i, y}, 34, i % 3 == 1 ? Color{174, 49, 54, 255} : theme::ink);
  }
  for (int i = 0; i < 3; ++i) ui.drawStar({510.0f + 70 * i, y}, 10.0f + 12 * i, theme::gold);
  const Color chipColours[] = {theme::gold, theme::blue, theme::coral, theme::mint};
  for (int i = 0; i < 4; ++i) ui.drawChip({760.0f + 70 * i, y}, i == 0 ? 20.0f : 28.0f, chipColours[i], i);
  // The five buttons cover all four combinations of the last two flags.
  ui.button({1060, y - 40, 140, 36}, "Play hand", theme::gold, true, true);
  ui.button({1210, y - 40, 140, 36}, "Sort suit", theme::gold, false, true);
  ui.button({1060, y + 4, 140, 36}, "Discard", theme::gold, true, false);
  ui.button({1210, y + 4, 36, 36}, "<", theme::gold, false, true);
  ui.button({1256, y + 4, 40, 36}, ">", theme::gold, false, false);
  ui.drawFittedText("A label far too long for its box is cut", {1306, y + 10, 180, 24}, 20, theme::ink, true);
}

void drawEmblems(Ui& ui, float top) {
  heading(ui, "Relic emblems (size 43; id 16 is unknown)", top);
  // Runs one past the last relic on purpose, to show the emblem of an unknown id. That id has no
  // entry in relics, so the colour lookup below must test id < relicCount before indexing.
  for (int id = 0; id <= relicCount; ++id) {
    const Color color = theme::accent[id < relicCount ? relics[id].accent : 0];
    ui.drawRelicEmblem(id, {70.0f + 84 * id, top + 90}, 34, color);
  }
  for (int id = 0; id < 8; ++id) {
    // The larger row takes the odd ids 1, 3 and so on to 15, so relics needs at least 16 entries.
    ui.drawRelicEmblem(id * 2 + 1, {70.0f + 130 * id, top + 200}, 43, theme::accent[relics[id * 2 + 1].accent]);
  }
}

void drawRelicCards(Ui& ui, float top) {
  heading(ui, "Relic cards (177 x 114)", top);
  for (int id = 0; id < relicCount; ++id) {
    // Eight to a row: id 9 gives column 1 and row 1, so x 207 and y top + 164. The division id / 8
    // must stay in integers to give whole rows.
    ui.drawRelic(id, {20.0f + 187 * (id % 8), top + 34 + 130.0f * (id / 8), 177, 114});
  }
}

// The caller owns the returned texture and must unload it. Call this before the sheet's own
// BeginTextureMode: raylib's texture modes do not nest, and EndTextureMode here would send later
// drawing to the window instead of the sheet.
RenderTexture2D renderSurface(Ui& ui, bool shop) {
  RenderTexture2D target = LoadRenderTexture(1280, 800);
  BeginTextureMode(target);
  ui.drawTableSurface(shop);
  EndTextureMode();
  return target;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: lumora-art-sheet OUT.png\n");
    return 2;
  }
  SetTraceLogLevel(LOG_WARNING);
  // Flags count only if set before InitWindow. The window can be small because everything is drawn
  // into textures; it is there for its OpenGL context.
  SetConfigFlags(FLAG_WINDOW_HIDDEN);
  InitWindow(320, 200, "Lumora art sheet");
  if (!IsWindowReady()) return 1;

  Ui ui;
  ui.loadFonts();
  ui.beginFrame(false);

  RenderTexture2D table = renderSurface(ui, false);
  RenderTexture2D shop = renderSurface(ui, true);
  RenderTexture2D sheet = LoadRenderTexture(sheetWidth, sheetHeight);
  BeginTextureMode(sheet);
  ClearBackground(theme::night);
  drawDeck(ui, 10);
  drawCardStates(ui, 690);
  drawSignsAndChips(ui, 1090);
  drawEmblems(ui, 1230);
  drawRelicCards(ui, 1500);
  heading(ui, "Table and shop surfaces", 1790);
  // Render textures are stored bottom row first, so the negative source height turns the picture
  // upright. The sheet itself needs the same turn after it is read back.
  DrawTexturePro(table.texture, {0, 0, 1280, -800}, {20, 1820, 1280, 800}, {0, 0}, 0, WHITE);
  DrawTexturePro(shop.texture, {0, 0, 1280, -800}, {20, 2650, 1280, 800}, {0, 0}, 0, WHITE);
  EndTextureMode();

  Image image = LoadImageFromTexture(sheet.texture);
  ImageFlipVertical(&image);
  // The result is kept and reported at the end, so a failed write still goes through the clean-up.
  // Textures and fonts must go before CloseWindow, which takes the OpenGL context with it.
  const bool written = ExportImage(image, argv[1]);
  UnloadImage(image);

  UnloadRenderTexture(sheet);
  UnloadRenderTexture(shop);
  UnloadRenderTexture(table);
  ui.unloadFonts();
  CloseWindow();
  if (!written) std::fprintf(stderr, "lumora-art-sheet: could not write %s\n", argv[1]);
  return written ? 0 : 1;
}
