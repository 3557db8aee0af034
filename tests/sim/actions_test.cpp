// The action script parser: what is accepted, what stops a replay, and how
// out-of-range numbers reach the rules.
#include <gtest/gtest.h>

#include <climits>
#include <sstream>

#include "persistence/action_script.h"
#include "tests/sim/script_fixtures.h"

using namespace lumora;
using lumora::testing::parseScript;

namespace {

// Script text goes through parseScript, and the actions, line numbers, normalised text or error
// that come back are compared with what is expected. A table covers one-line scripts, and longer
// scripts then check how lines are counted and which error is reported. The last test skips the
// parser and hands actions straight to apply on a freshly dealt game, checking the selection and
// message afterwards.
struct LineCase {
  const char* text;
  // When false, the kind and numbers that follow are fillers: the loop checks the error and moves
  // on without comparing them.
  bool ok;
  ActionKind kind;
  int first;
  int second;
};

}  // namespace

TEST(ActionParser, SingleLines) {
  const LineCase cases[] = {
      {"toggle 17", true, ActionKind::Toggle, 17, 0},
      {"  key   3 \r", true, ActionKind::ToggleAt, 3, 0},
      {"play", true, ActionKind::Play, 0, 0},
      {"discard", true, ActionKind::Discard, 0, 0},
      {"sort rank", true, ActionKind::Sort, 0, 0},
      {"sort\tsuit", true, ActionKind::Sort, 1, 0},
      {"clear", true, ActionKind::Clear, 0, 0},
      {"buy -1", true, ActionKind::Buy, -1, 0},
      {"sell 4", true, ActionKind::Sell, 4, 0},
      {"reroll", true, ActionKind::Reroll, 0, 0},
      {"move 2 -1", true, ActionKind::Move, 2, -1},
      {"next", true, ActionKind::Next, 0, 0},
      {"contract 5", true, ActionKind::Contract, 5, 0},
      {"take 0", true, ActionKind::Take, 0, 0},
      {"pass", true, ActionKind::Pass, 0, 0},
      {"story 1", true, ActionKind::Story, 1, 0},
      // Numbers beyond int go to the rules clamped, where they are refused.
      {"buy 99999999999", true, ActionKind::Buy, INT_MAX, 0},
      {"move -99999999999999999999 1", true, ActionKind::Move, INT_MIN, 1},
      // Malformed lines.
      {"plya", false, ActionKind::Play, 0, 0},
      {"Play", false, ActionKind::Play, 0, 0},
      {"toggle", false, ActionKind::Play, 0, 0},
      {"toggle x", false, ActionKind::Play, 0, 0},
      {"toggle 3x", false, ActionKind::Play, 0, 0},
      {"toggle +3", false, ActionKind::Play, 0, 0},
      {"toggle 3 4", false, ActionKind::Play, 0, 0},
      {"move 1", false, ActionKind::Play, 0, 0},
      {"play now", false, ActionKind::Play, 0, 0},
      {"sort", false, ActionKind::Play, 0, 0},
      {"sort size", false, ActionKind::Play, 0, 0},
      {"key 1.5", false, ActionKind::Play, 0, 0},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.text);
    std::istringstream in(c.text);
    std::vector<ScriptLine> actions;
    std::string error;
    // A failed ASSERT leaves the whole test, not just this row, so the rows after it go untried.
    ASSERT_EQ(parseScript(in, actions, error), c.ok) << error;
    if (!c.ok) {
      // Searching backwards from position 0 can match only at the very start, so this is a prefix
      // test.
      EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
      continue;
    }
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].action.kind, c.kind);
    EXPECT_EQ(actions[0].action.first, c.first);
    EXPECT_EQ(actions[0].action.second, c.second);
    EXPECT_EQ(actions[0].line, 1);
  }
}

TEST(ActionParser, SkipsBlankAndCommentLinesButCountsThem) {
  std::istringstream in("# a run\n\nkey 1\n   \n  # aside\r\nplay\r\nnext\n");
  std::vector<ScriptLine> actions;
  std::string error;
  ASSERT_TRUE(parseScript(in, actions, error)) << error;
  ASSERT_EQ(actions.size(), 3u);
  EXPECT_EQ(actions[0].line, 3);
  EXPECT_EQ(actions[1].line, 6);
  EXPECT_EQ(actions[1].text, "play");
  EXPECT_EQ(actions[2].line, 7);
}

TEST(ActionParser, ErrorNamesTheFirstBadLine) {
  std::istringstream in("key 1\n# fine\nplay\n\nbuy one\nplya\n");
  std::vector<ScriptLine> actions;
  std::string error;
  EXPECT_FALSE(parseScript(in, actions, error));
  EXPECT_EQ(error, "line 5: \"one\" is not a number");
}

TEST(ActionParser, TextIsTheActionWithWhitespaceNormalised) {
  std::istringstream in("\tmove  1\t-1  \n");
  std::vector<ScriptLine> actions;
  std::string error;
  ASSERT_TRUE(parseScript(in, actions, error));
  EXPECT_EQ(actions[0].text, "move 1 -1");
}

TEST(Apply, HandPositionsCountFromOneAndRefuseOutsideTheHand) {
  Game game(32491);
  // A copy, so that a refusal that wrote a message would show up as a difference.
  const std::string before = game.message;
  // 0 and 9 lie just outside positions 1 to 8, and INT_MAX is what the parser hands over for a
  // number too large for int.
  for (int n : {0, -1, 9, INT_MAX}) {
    EXPECT_FALSE(apply(game, {ActionKind::ToggleAt, n}));
    EXPECT_TRUE(game.selected.empty());
    EXPECT_EQ(game.message, before);
  }
  EXPECT_TRUE(apply(game, {ActionKind::ToggleAt, 8}));
  EXPECT_EQ(game.selected, std::vector<int>{game.hand[7]});
  EXPECT_TRUE(apply(game, {ActionKind::ToggleAt, 1}));
  // The selection keeps the order of picking, not of the hand: position 8 was toggled first, so
  // hand[7] comes before hand[0]. The extra parentheses stop the macro from splitting its
  // arguments at the comma inside the braces.
  EXPECT_EQ(game.selected, (std::vector<int>{game.hand[7], game.hand[0]}));

  // Clear and sort have no result of their own: they always report success.
  EXPECT_TRUE(apply(game, {ActionKind::Clear}));
  EXPECT_TRUE(game.selected.empty());
  // The 1 is what the parser gives for "sort suit"; only the result is checked here, not the order
  // of the hand.
  EXPECT_TRUE(apply(game, {ActionKind::Sort, 1}));
}
