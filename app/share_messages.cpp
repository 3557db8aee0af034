// The sentences for exports and imports of share files, per fault.
#include "app/share_messages.h"

#include <cctype>

namespace lumora {

// Turns faults and system error codes into words for the player. Import faults become whole
// sentences, while writeFailureReason gives a bare fragment that exportResultText sets between its
// own opening and full stop.
std::string importFailureText(ImportFault fault) {
  switch (fault) {
    case ImportFault::Missing:
      return "There is no file at that path. The current run is unchanged.";
    case ImportFault::Folder:
      return "That is a folder. Choose a .lumorabuild file inside it.";
    case ImportFault::TooLarge:
      return "That file is too large to be a Lumora build.";
    case ImportFault::Denied:
      return "That file cannot be read: permission denied.";
    case ImportFault::Unreadable:
      return "That file could not be read. The current run is unchanged.";
    case ImportFault::None:
    case ImportFault::NotABuild:
      break;
  }
  return "That file is not a valid Lumora build. The current run is unchanged.";
}

std::string writeFailureReason(std::error_code error) {
  // Comparing with std::errc tests the portable condition, so a platform's own code matches when
  // its category maps it there.
  if (error == std::errc::no_space_on_device) return "the disk is full";
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) return "permission denied";
  if (error == std::errc::read_only_file_system) return "the disk is read-only";
  if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
    return "that folder does not exist";
  if (error == std::errc::is_a_directory) return "that is a folder";
  // Anything rarer in the system's own words, as the end of our sentence.
  std::string reason = error.message();
  // The caller adds the full stop, so "Disk quota exceeded." ends up as "disk quota exceeded". The
  // cast matters because isspace is undefined for negative char values.
  while (!reason.empty() && (std::isspace(static_cast<unsigned char>(reason.back())) || reason.back() == '.'))
    reason.pop_back();
  // A message of only spaces and dots is empty by now; returning here also keeps reason[0] below
  // on a real character.
  if (reason.empty()) return "error " + std::to_string(error.value());
  reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
  return reason;
}

std::string exportResultText(std::error_code error, bool replacing) {
  // An error code of value 0 tests false, which is how success arrives.
  if (!error) return "Build exported. Share the file yourself.";
  std::string text = "Export failed: " + writeFailureReason(error) + ".";
  if (replacing) text += " The old file is unchanged.";
  return text;
}

}  // namespace lumora
