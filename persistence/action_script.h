// The action script of a replay: one player action per line, parsed in full
// before any of it is applied so that a bad line leaves no half-played run.
// Numbers the rules do not accept are kept and refused there. The game's own
// journal writes the same lines, so the runner and the window read each other.
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "core/action.h"

namespace lumora {

// One line of a script: the action it names and where it was read.
struct ScriptLine {
  Action action;
  int line = 0;      // 1-based line of the script
  std::string text;  // the action's words joined by single spaces
};

// Bounds of a script, checked while it is read so that an endless input
// (a device, a runaway pipe) is refused before anything is played.
inline constexpr size_t maxScriptLineBytes = 4096;
inline constexpr size_t maxScriptBytes = 16u << 20;
// A replay file's checkpoints carry the run's save, whose lines are longer:
// after a replay header, lines may be this long (the replay's parser then
// bounds each line by what it is).
inline constexpr size_t maxReplayScriptLineBytes = 64u << 10;

// Input as a message may show it: at most 60 bytes (then "..."), with every
// byte outside printable ASCII written as \xNN, so a NUL or a byte-order mark
// is visible.
std::string quoteInput(std::string_view text);

// Reads a whole script, bounded as above (a replay file's lines by
// maxReplayScriptLineBytes), without parsing it: every line kept
// ends in a line feed. A line that could not be read (too long, a read error)
// ends the text and leaves its sentence in `readError`, to be told only after
// the lines before it were parsed. False when the script is too large.
bool readScriptText(std::istream& in, std::string& script, std::string& readError, std::string& error);

// Parses the lines of `script` as read by readScriptText; `firstLine` is the
// number of its first line in the file.
bool parseActionLines(std::string_view script, int firstLine, std::vector<ScriptLine>& actions, std::string& error);

// The line that parses back to `action`: "toggle 12", "sort suit", "move 2 -1".
std::string actionText(const Action& action);

}  // namespace lumora
