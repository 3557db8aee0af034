// The sentences for replay files that cannot be played: which file, and why.
#include "app/replay_messages.h"

namespace lumora {

namespace {

// Turns the cause of a failed read into a sentence; a cause with no case of its own gets the
// general one, so the result is never empty.
std::string unreadableText(ReadFault cause, const std::string& name) {
  switch (cause) {
    case ReadFault::Missing:
      return "There is no replay called " + name + " there any more.";
    case ReadFault::Folder:
      return name + " is a folder, not a replay.";
    case ReadFault::Denied:
      return name + " cannot be read: permission denied.";
    default:
      return name + " could not be read.";
  }
}

}  // namespace

std::string replayFaultText(const ReplayRead& read, const std::string& fileName) {
  const std::string line = std::to_string(read.line);
  switch (read.fault) {
    case ReplayFault::NotReplay:
      return fileName + " is not a Lumora replay.";
    case ReplayFault::NewerVersion:
      return fileName + " comes from a newer version of the game.";
    case ReplayFault::BadHeader:
      return "Line " + line + " of " + fileName + " is damaged: the replay cannot start.";
    case ReplayFault::BadAction:
      return "Line " + line + " of " + fileName + " is not an action the game can play.";
    case ReplayFault::TooLarge:
      return read.line > 0 ? "Line " + line + " of " + fileName + " is too long to be an action."
                           : fileName + " is too large to be a Lumora replay.";
    // Both leave the switch for the read-cause sentence below, so a call with None still returns a
    // failure text; callers check the fault first.
    case ReplayFault::Unreadable:
    case ReplayFault::None:
      break;
  }
  return unreadableText(read.cause, fileName);
}

}  // namespace lumora
