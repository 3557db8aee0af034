// The Collection dialog: the parts of the collection down the left, each
// with how much of it was seen; the chosen part's items on the right, what
// the history knows of each seen one, and for the rest a silhouette and
// where they are found. The tabs beside the title lead to the achievements
// and the daily seed's challenges.
#include <algorithm>
#include <array>
#include <string>

#include "app/app.h"
#include "core/blinds.h"
#include "core/hands.h"
#include "core/relics.h"
#include "core/shop.h"
#include "core/story.h"
#include "core/text.h"
#include "persistence/collection.h"
#include "screens/dialog_frame.h"
#include "ui/theme.h"

namespace lumora {

namespace {

// The same rectangle and title position as the Achievements dialog, so the frame stays put when
// the player moves between those two tabs.
constexpr Rectangle collectionPanel{140, 65, 1000, 675};
constexpr float titleX = 168, titleY = 88, titleSize = 32;
constexpr float seenLineY = 132, seenLineSize = 16;
constexpr Rectangle tabsBox{560, 86, 506, 34};
constexpr Rectangle closeButton{1080, 86, 36, 34};
constexpr std::array<const char*, 3> tabLabels = {"Collection", "Achievements", "Daily"};
// Runs parallel to tabLabels: the index the tab control returns picks the dialog here, so both
// arrays must keep the same order.
constexpr std::array<DialogKind, 3> tabDialogs = {DialogKind::CollectionDialog, DialogKind::AchievementsDialog,
                                                  DialogKind::DailyDialog};

// The parts, a button each.
constexpr float partX = 168, partFirstY = 170, partPitch = 52, partWidth = 220, partHeight = 42;

// The chosen part's items, a row each.
constexpr float rowsX = 412, rowsRight = 1112, rowsFirstY = 166, rowHeight = 31, rowPitch = 34;
constexpr float iconOffsetX = 20, iconSize = 10;
constexpr float nameX = 454, detailX = 690, nameSize = 16, detailSize = 15;
constexpr Color rowFill{19, 27, 44, 255};
// Unseen items are drawn as dark shapes.
constexpr Color silhouette{58, 70, 92, 255};

// What one row shows, whichever part it comes from. The builders below that give only two values
// leave `relic` at -1 and so get the star.
struct ItemLine {
  std::string name;
  std::string detail;
  int relic = -1;  // the emblem to draw, or -1 for the part's mark
};

// Count and noun together: 1 gives the singular, 0 and the rest the plural, as in "0 times".
std::string times(int n, const char* one, const char* many) {
  return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

ItemLine relicLine(const Collection& c, int id) {
  const RelicSeen& r = c.relics[id];
  // An unseen relic still passes its id, so the row draws that relic's own emblem as the
  // silhouette while the name stays hidden.
  if (!r.seen) return {"Unseen relic", "Sold in the shop, and offered in Relic draft runs.", id};
  std::string detail = "Bought " + times(r.bought, "time", "times") + ", won " + times(r.runsWon, "run", "runs");
  // A best hand of 0 is left out; the full stop is added last so that it follows either form.
  if (r.bestHand > 0) detail += ", best hand " + number(r.bestHand);
  return {relics[id].name, detail + '.', id};
}

ItemLine bossLine(const Collection& c, int boss) {
  const BossSeen& b = c.bosses[boss];
  // Bosses are indexed from 0 and antes are shown from 1, so boss 0 is said to wait at ante 1.
  if (b.faced == 0) return {"Unseen boss", "Waits at the boss blind of ante " + std::to_string(boss + 1) + "."};
  return {bossNames[boss],
          "Faced " + times(b.faced, "time", "times") + ", beaten " + std::to_string(b.beaten) + ". " + bossRules[boss]};
}

// Unlike the other parts, a hand keeps its real name before it has been played; only the detail
// changes.
ItemLine handLine(const Collection& c, int category) {
  const CategorySeen& h = c.categories[category];
  if (h.plays == 0) return {handNames[category], "Not played yet."};
  std::string detail = "Played " + number(h.plays) + (h.plays == 1 ? " time" : " times");
  if (h.bestHand > 0) detail += ", best hand " + number(h.bestHand);
  return {handNames[category], detail + '.'};
}

ItemLine upgradeLine(const Collection& c, int kind) {
  const int bought = c.upgradesBought[kind];
  if (bought == 0) return {"Unseen upgrade", "Sold in the shop between blinds."};
  return {deckUpgradeNames[kind], "Bought " + times(bought, "time", "times") + ". " + deckUpgradeDescriptions[kind]};
}

ItemLine chapterLine(const Collection& c, int chapter) {
  const ChapterSeen& ch = c.chapters[chapter];
  // This string hides the number() formatter used by the other builders, so that function cannot
  // be called by its plain name in here.
  const std::string number = std::to_string(chapter + 1);
  if (!ch.seen) return {"Chapter " + number, "Told in the shop of ante " + number + "."};
  const ClubChapter& story = clubChapters[chapter];
  return {number + ". " + story.title, std::string(story.character) + ". First reply " + std::to_string(ch.replies[0]) +
                                           ", second reply " + std::to_string(ch.replies[1]) + "."};
}

ItemLine endingLine(const Collection& c, int ending) {
  // Indexed by ending, in the same order as clubEndingNames. An ending added without a hint would
  // leave a null pointer here, which must not become a string.
  constexpr std::array<const char*, endingCount> hints = {"Win, giving most regulars the first reply.",
                                                          "Win, giving most regulars the second reply.",
                                                          "Win without answering the story."};
  const int reached = c.endings[ending];
  if (reached == 0) return {"Unseen ending", hints[ending]};
  return {clubEndingNames[ending], "Reached in " + times(reached, "won run", "won runs") + "."};
}

// Picks the builder for a part. `index` must lie below that part's `of` count, as the builders
// index their tables unchecked; the default shares the endings' branch so every path returns a
// line.
ItemLine itemLine(const Collection& c, CollectionPart part, int index) {
  switch (part) {
    case CollectionPart::Relics:
      return relicLine(c, index);
    case CollectionPart::Bosses:
      return bossLine(c, index);
    case CollectionPart::Hands:
      return handLine(c, index);
    case CollectionPart::Upgrades:
      return upgradeLine(c, index);
    case CollectionPart::Chapters:
      return chapterLine(c, index);
    case CollectionPart::Endings:
    default:
      return endingLine(c, index);
  }
}

void drawItemRow(Ui& ui, const ItemLine& item, bool seen, float y) {
  ui.drawBox({rowsX, y, rowsRight - rowsX, rowHeight}, rowFill, Fade(theme::line, seen ? 0.8f : 0.4f), 0.2f);
  const Vector2 icon{rowsX + iconOffsetX, y + rowHeight / 2};
  if (item.relic >= 0)
    ui.drawRelicEmblem(item.relic, icon, iconSize, seen ? theme::accent[relics[item.relic].accent] : silhouette);
  else
    ui.drawStar(icon, iconSize * 0.8f, seen ? theme::gold : silhouette);
  // Centres the name in the row, then lifts it by 1: (31 - 16) / 2 - 1 puts it 6.5 below the row's
  // top.
  const float textY = y + (rowHeight - nameSize) / 2 - 1;
  ui.drawFittedText(item.name, {nameX, textY, detailX - nameX - 12, nameSize + 4}, nameSize,
                    seen ? theme::ink : theme::muted, seen);
  ui.drawFittedText(item.detail, {detailX, textY + 1, rowsRight - detailX - 10, detailSize + 4}, detailSize,
                    theme::muted, false);
}

}  // namespace

// Opens any of the three tabbed dialogs. Only an arrival from outside them records where to return
// and resets the part to the first. Going from the menu to the collection and then to the daily
// tab therefore keeps the menu as the way back.
void App::openCollection(DialogKind kind) {
  // Read before openDialog, which changes the current dialog.
  const DialogKind from = dialog();
  const bool switching =
      from == DialogKind::CollectionDialog || from == DialogKind::AchievementsDialog || from == DialogKind::DailyDialog;
  // Held across openDialog and written back afterwards, so opening a dialog cannot lose the
  // choices.
  const RunMode mode = setupMode;
  const Starter starter = setupStarter;
  openDialog(kind);
  if (!switching) {
    collection.openedFrom = from;
    collection.part = 0;
  }
  // Back to the set-up with the choices the player had made there.
  setupMode = mode;
  setupStarter = starter;
}

// Returns to the set-up or the menu when the tabs were opened from there, with the set-up choices
// kept as in openCollection. From anywhere else it simply closes the dialog.
void App::closeCollection() {
  const RunMode mode = setupMode;
  const Starter starter = setupStarter;
  const auto back = static_cast<DialogKind>(collection.openedFrom);
  if (back == DialogKind::RunSetup || back == DialogKind::Menu) {
    openDialog(back);
    setupMode = mode;
    setupStarter = starter;
  } else {
    closeDialog();
  }
}

// Draws the tabs and the close button for the three dialogs. `shown` must be one of tabDialogs, as
// its position there marks the current tab. A true result means the dialog has changed and the
// caller must stop drawing its own.
bool App::drawCollectionTabs(DialogKind shown) {
  const auto at = std::find(tabDialogs.begin(), tabDialogs.end(), shown);
  const int chosen = ui.choice(tabsBox, tabLabels, static_cast<int>(at - tabDialogs.begin()));
  // A negative index means no tab was picked, and picking the tab already shown does nothing.
  if (chosen >= 0 && tabDialogs[static_cast<size_t>(chosen)] != shown) {
    openCollection(tabDialogs[static_cast<size_t>(chosen)]);
    return true;
  }
  if (ui.button(closeButton, "X", theme::line, false, true)) {
    closeCollection();
    return true;
  }
  return false;
}

void App::drawCollectionDialog() {
  drawDialogFrame(ui, collectionPanel);
  ui.drawDisplayText("Collection", titleX, titleY, titleSize, theme::ink, false);
  const Collection& c = session_.historyFacts().collection;
  const SeenCount all = seenInAll(c);
  ui.drawText(std::to_string(all.seen) + " of " + std::to_string(all.of) + " seen in your runs", titleX, seenLineY,
              seenLineSize, theme::muted, false);
  // Returns before the part buttons, so they cannot react in the same frame as a tab or the close
  // button.
  if (drawCollectionTabs(DialogKind::CollectionDialog)) return;

  for (int p = 0; p < collectionPartCount; ++p) {
    const auto part = static_cast<CollectionPart>(p);
    const SeenCount seen = seenIn(c, part);
    const std::string label =
        std::string(collectionPartNames[p]) + "  " + std::to_string(seen.seen) + "/" + std::to_string(seen.of);
    const Rectangle button{partX, partFirstY + partPitch * static_cast<float>(p), partWidth, partHeight};
    if (ui.button(button, label, theme::gold, p == collection.part, true)) {
      collection.part = p;
      noteChange();
    }
  }

  // Read after the buttons, so a newly chosen part shows its rows in this same frame.
  const auto part = static_cast<CollectionPart>(collection.part);
  // The part's total, seen or not, is its row count. Rows start at 166 and step by 34, so 16 end
  // at 707 and a seventeenth would pass the panel's bottom edge at 740.
  const int items = seenIn(c, part).of;
  for (int i = 0; i < items; ++i)
    drawItemRow(ui, itemLine(c, part, i), seenItem(c, part, i), rowsFirstY + rowPitch * static_cast<float>(i));
}

}  // namespace lumora
