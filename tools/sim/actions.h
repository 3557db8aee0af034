// The action script of a replay: one player action per line, parsed in full
// before any of it is applied so that a bad line leaves no half-played run.
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"

namespace lumora::sim {

enum class ActionKind {
  Toggle,    // toggle CARDID
  Key,       // key N (1-based position in the hand)
  Play,      // play
  Discard,   // discard
  SortRank,  // sort rank
  SortSuit,  // sort suit
  Clear,     // clear (empty the selection)
  Buy,       // buy I
  Sell,      // sell I
  Reroll,    // reroll
  Move,      // move I D
  Next,      // next
  Contract,  // contract ID
  Take,      // take I
  Pass,      // pass
  Story,     // story R
};

struct Action {
  ActionKind kind = ActionKind::Play;
  int first = 0;
  int second = 0;
  int line = 0;      // 1-based line of the script
  std::string text;  // the action's words joined by single spaces
};

// Bounds of a script, checked while it is read so that an endless input
// (a device, a runaway pipe) is refused before anything is played.
inline constexpr size_t maxScriptLineBytes = 4096;
inline constexpr size_t maxScriptBytes = 16u << 20;

// Input as a message may show it: at most 60 bytes (then "..."), with every
// byte outside printable ASCII written as \xNN, so a NUL or a byte-order mark
// is visible.
std::string quoteInput(std::string_view text);

// Parses a whole script. On the first bad line returns false and sets `error`
// to a sentence that starts with "line N:"; `actions` is then incomplete.
bool parseActions(std::istream& in, std::vector<Action>& actions, std::string& error);

// Applies one action to the run and returns the operation's result. Numbers
// the rules do not accept are passed on and refused there; actions without a
// result (sort, clear) report true.
bool applyAction(Game& game, const Action& action);

}  // namespace lumora::sim
