// The sentences for replay files that cannot be played.
#include "app/replay_messages.h"

namespace lumora {

// The parser's line number goes into the sentence only for faults tied to one line of the file.
std::string replayFaultText(const ReplayRead& read) {
  switch (read.fault) {
    case ReplayFault::NotReplay:
      return "That file is not a Lumora replay.";
    case ReplayFault::NewerVersion:
      return "That replay comes from a newer version of the game.";
    case ReplayFault::BadHeader:
      return "That replay's opening lines are damaged at line " + std::to_string(read.line) + ".";
    case ReplayFault::BadAction:
      return "That replay has an action the game refuses at line " + std::to_string(read.line) + ".";
    case ReplayFault::TooLarge:
      // A line above zero means a single line was over its limit; zero means the file as a whole
      // was, so there is no line to name.
      return read.line > 0 ? "That replay has a line too long at line " + std::to_string(read.line) + "."
                           : "That file is too large to be a Lumora replay.";
    // None shares the general sentence too, though watchReplay asks for a text only after a fault.
    case ReplayFault::Unreadable:
    case ReplayFault::None:
      break;
  }
  return "That replay could not be read.";
}

}  // namespace lumora
