// The guide's moments: which note is due for a run as it stands and what the
// screens show, a table of situations from a first deal to a boss blind; and
// where each note stands.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "app/guide.h"
#include "core/relics.h"
#include "core/run_start.h"
#include "screens/guide_layout.h"
#include "ui/canvas.h"

using namespace lumora;

namespace {

// Folds the notes into one mask, a bit per note, the form in which dueNote takes what has already
// been read.
uint32_t seenOf(std::initializer_list<GuideNote> notes) {
  uint32_t seen = 0;
  for (GuideNote note : notes) seen |= guideNoteBit(note);
  return seen;
}

}  // namespace

TEST(GuideRules, EachNoteIsDueAtItsMoment) {
  using Edit = std::function<void(Game&)>;
  const Edit none = [](Game&) {};
  // Sets only the traces a played hand leaves, a last played card and one hand fewer. Nothing is
  // scored or drawn, so g.hand keeps its cards and the cases below can still select g.hand[1].
  const Edit handPlayed = [](Game& g) {
    g.lastPlayed = {g.cards[static_cast<size_t>(g.hand[0])]};
    g.hands -= 1;
  };
  // No card is marked as played here, so the case that expects Count from this edit shows that
  // reaching a second blind is enough by itself.
  const Edit secondBlind = [](Game& g) { g.blindsReached = 2; };
  const GuideView table{true, false}, shop{false, true}, neither{};
  // Later cases start with these three read; otherwise an earlier note still due could hide the
  // one under test.
  const uint32_t firstHand = seenOf({GuideNote::Play, GuideNote::Count, GuideNote::Target});
  struct Case {
    const char* what;
    Edit edit;
    GuideView view;
    uint32_t seen;
    std::optional<GuideNote> due;
  };
  // Cases come in pairs around a limit: interest is due with 5 cash but not with 4, and a
  // challenge waits in the first blind, is due in the second and is gone after one discard.
  const std::vector<Case> cases = {
      {"the first deal", none, table, 0, GuideNote::Play},
      {"no screen a note stands on", none, neither, 0, std::nullopt},
      {"the first deal, its note read", none, table, seenOf({GuideNote::Play}), std::nullopt},
      {"after the first count", handPlayed, table, seenOf({GuideNote::Play}), GuideNote::Count},
      {"the count read", handPlayed, table, seenOf({GuideNote::Play, GuideNote::Count}), GuideNote::Target},
      {"the next blind, its count cleared the last", secondBlind, table, seenOf({GuideNote::Play}), GuideNote::Count},
      {"cards chosen for a later hand",
       [&](Game& g) {
         handPlayed(g);
         g.selected = {g.hand[1]};
       },
       table, firstHand, GuideNote::Discard},
      {"cards chosen, no discards left",
       [&](Game& g) {
         handPlayed(g);
         g.selected = {g.hand[1]};
         // Same selection as the case above, so the missing discards alone silence the note.
         g.discards = 0;
       },
       table, firstHand, std::nullopt},
      {"a challenge open in the second blind", secondBlind, table, firstHand, GuideNote::Challenge},
      {"a challenge in the first blind waits", none, table, firstHand, std::nullopt},
      {"the challenge closed by a discard",
       [&](Game& g) {
         secondBlind(g);
         g.discardsUsed = 1;
       },
       table, firstHand, std::nullopt},
      {"the market", [](Game& g) { g.cash = 4; }, shop, firstHand, GuideNote::Shop},
      {"the market read, too little for interest", [](Game& g) { g.cash = 4; }, shop,
       firstHand | guideNoteBit(GuideNote::Shop), std::nullopt},
      {"the market read, interest to earn", [](Game& g) { g.cash = 5; }, shop,
       firstHand | guideNoteBit(GuideNote::Shop), GuideNote::Interest},
      {"a second relic",
       [](Game& g) {
         g.ownedRelics = {ChromeSmile, Compound};
       },
       table, firstHand, GuideNote::RelicOrder},
      {"a boss blind", [](Game& g) { g.blind = 2; }, table, firstHand, GuideNote::Boss},
      {"a boss blind's first count",
       [&](Game& g) {
         // With the Boss note already read, the first count in this blind brings up RunEnd, though
         // more than the last hand may remain.
         g.blind = 2;
         handPlayed(g);
       },
       table, firstHand | guideNoteBit(GuideNote::Boss), GuideNote::RunEnd},
      {"the last hand", [](Game& g) { g.hands = 1; }, table, firstHand, GuideNote::RunEnd},
      {"every note read", [](Game& g) { g.hands = 1; }, table, allGuideNotes, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new run for each case, because the edits change it in place and would otherwise add up.
    Game run = startRun(RunStart{});
    c.edit(run);
    EXPECT_EQ(dueNote(run, c.view, c.seen), c.due);
  }
}

// Every note stands on the canvas below the banner, and never over the
// control it points at, so it never blocks what it is about.
TEST(GuideRules, NotesNeverCoverWhatTheyPointAt) {
  constexpr float bannerBottom = 109;
  // The loop number serves both as the note's enum value and as its index into guideNoteTexts, so
  // the two must stay in the same order.
  for (int n = 0; n < guideNoteCount; ++n) {
    SCOPED_TRACE(n);
    const GuideNotePlace& place = guideNotePlace(static_cast<GuideNote>(n));
    // Rectangles that merely share an edge do not collide, so a note may touch its anchor but not
    // overlap it.
    EXPECT_FALSE(CheckCollisionRecs(place.panel, place.anchor));
    EXPECT_GT(place.panel.y, bannerBottom);
    EXPECT_LE(place.panel.x + place.panel.width, canvasWidth);
    EXPECT_LE(place.panel.y + place.panel.height, canvasHeight);
    EXPECT_GT(std::string_view(guideNoteTexts[static_cast<size_t>(n)].text).size(), 0u);
  }
}
