// Focus movement over layouts of control rectangles: rows, grids, a dialog
// over the table, disabled controls, and reading order for Tab.
#include "ui/focus_moves.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumora {
namespace {

using enum FocusMove;

// A row of five cards, 100 wide with gaps, and two buttons below the first two.
const std::vector<FocusSpot> handRow = {
    {{100, 500, 90, 130}, true}, {{210, 500, 90, 130}, true}, {{320, 500, 90, 130}, true},
    {{430, 490, 90, 130}, true},  // raised a little, as a selected card is
    {{540, 500, 90, 130}, true}, {{100, 700, 180, 40}, true}, {{300, 700, 180, 40}, true},
};

// A 3 x 2 grid of offers whose buttons are all live but the middle top one.
const std::vector<FocusSpot> offerGrid = {
    {{100, 100, 200, 60}, true}, {{350, 100, 200, 60}, false}, {{600, 100, 200, 60}, true},
    {{100, 300, 200, 60}, true}, {{350, 300, 200, 60}, true},  {{600, 300, 200, 60}, true},
};

// The table's controls drawn first and inert, then a dialog's three live
// buttons in a column in the middle.
const std::vector<FocusSpot> dialogOverTable = {
    {{100, 500, 90, 130}, false}, {{210, 500, 90, 130}, false}, {{100, 700, 180, 40}, false},
    {{540, 250, 200, 44}, true},  {{540, 310, 200, 44}, true},  {{540, 370, 200, 44}, true},
};

// The relic row as it is drawn: two relic cards, each with its move arrows
// in its top corners, and an offer's button far below.
const std::vector<FocusSpot> relicRow = {
    {{292, 118, 177, 114}, true}, {{298, 124, 25, 23}, true}, {{438, 124, 25, 23}, true},  {{485, 118, 177, 114}, true},
    {{491, 124, 25, 23}, true},   {{631, 124, 25, 23}, true}, {{306, 624, 166, 36}, true},
};

// The shop's bottom row (Reroll, Next blind), an offer's button above and
// left of Next blind, the extra offer's above it, and the top bar's Menu.
const std::vector<FocusSpot> shopBottom = {
    {{292, 721, 212, 51}, true}, {{982, 721, 270, 51}, true},  {{516, 624, 166, 36}, true},
    {{1132, 19, 120, 37}, true}, {{1100, 655, 136, 33}, true},
};

struct MoveCase {
  const char* what;
  const std::vector<FocusSpot>* layout;
  int from;
  FocusMove move;
  int expected;
};

const MoveCase moveCases[] = {
    {"right along the row", &handRow, 0, Right, 1},
    {"right onto a raised card", &handRow, 2, Right, 3},
    {"right off a raised card", &handRow, 3, Right, 4},
    {"right at the row's end stays", &handRow, 4, Right, 4},
    {"left along the row", &handRow, 1, Left, 0},
    {"down from a card to the button below", &handRow, 0, Down, 5},
    {"down from a raised card goes below, not to a neighbour", &handRow, 3, Down, 6},
    {"down from the third card to the nearer button", &handRow, 2, Down, 6},
    {"up from a button to the card most above it", &handRow, 6, Up, 2},
    {"down at the bottom stays", &handRow, 5, Down, 5},
    {"down a grid column", &offerGrid, 0, Down, 3},
    {"up a grid column", &offerGrid, 5, Up, 2},
    {"right skips the disabled offer", &offerGrid, 0, Right, 2},
    {"up from below the disabled offer goes aside", &offerGrid, 4, Up, 0},
    {"down within the dialog", &dialogOverTable, 3, Down, 4},
    {"left from the dialog never reaches the table", &dialogOverTable, 4, Left, 4},
    {"down at the dialog's last button stays", &dialogOverTable, 5, Down, 5},
    {"down from a relic's arrow to that relic's card", &relicRow, 2, Down, 0},
    {"left from a relic's < to the relic before it", &relicRow, 4, Left, 0},
    {"right from a relic to the next relic, not its own arrow", &relicRow, 0, Right, 3},
    {"up from a relic to its corner arrow", &relicRow, 3, Up, 4},
    {"right from an arrow to its card's other arrow", &relicRow, 4, Right, 5},
    {"down from a relic card to what lies below", &relicRow, 0, Down, 6},
    {"right along the bottom row, not up to a nearer offer", &shopBottom, 0, Right, 1},
    {"right from the row's last button stays, not up to the top bar", &shopBottom, 1, Right, 1},
    {"up from Next blind to the offer over it", &shopBottom, 1, Up, 4},
    {"tab to the next in the row", &handRow, 1, Next, 2},
    {"tab from the row's end to the next row", &handRow, 4, Next, 5},
    {"tab wraps to the first", &handRow, 6, Next, 0},
    {"shift-tab wraps to the last", &handRow, 0, Previous, 6},
    {"tab skips the disabled offer", &offerGrid, 0, Next, 2},
    {"tab from the grid's row end", &offerGrid, 2, Next, 3},
    {"tab stays within the dialog", &dialogOverTable, 5, Next, 3},
    {"an arrow with no focus lands on the first", &dialogOverTable, -1, Down, 3},
    {"tab with no focus lands on the first", &offerGrid, -1, Next, 0},
    {"shift-tab with no focus lands on the last", &offerGrid, -1, Previous, 5},
};

TEST(FocusMoves, MovesToTheNearestLiveControlInEachLayout) {
  for (const MoveCase& c : moveCases) EXPECT_EQ(moveFocus(*c.layout, c.from, c.move), c.expected) << c.what;
}

TEST(FocusMoves, NothingLiveLeavesFocusWhereItWas) {
  const std::vector<FocusSpot> inert = {{{0, 0, 10, 10}, false}, {{20, 0, 10, 10}, false}};
  for (FocusMove move : {Up, Down, Left, Right, Next, Previous}) EXPECT_EQ(moveFocus(inert, -1, move), -1);
  EXPECT_EQ(firstInReadingOrder(inert), -1);
  EXPECT_EQ(nearestLive(inert, {5, 5}), -1);
}

TEST(FocusMoves, ReadingOrderStartsTopLeftAndNearestFindsTheClosest) {
  // Drawn bottom row first: reading order still starts at the top left.
  const std::vector<FocusSpot> drawnOutOfOrder = {{{300, 400, 100, 40}, true},
                                                  {{100, 400, 100, 40}, true},
                                                  {{300, 100, 100, 40}, true},
                                                  {{100, 104, 100, 40}, true}};
  EXPECT_EQ(firstInReadingOrder(drawnOutOfOrder), 3);
  EXPECT_EQ(moveFocus(drawnOutOfOrder, 3, Next), 2);
  EXPECT_EQ(moveFocus(drawnOutOfOrder, 2, Next), 1);
  EXPECT_EQ(nearestLive(offerGrid, {330, 130}), 0);  // the disabled one is nearer but cannot take focus
  EXPECT_EQ(nearestLive(dialogOverTable, {150, 560}), 5);
}

}  // namespace
}  // namespace lumora
