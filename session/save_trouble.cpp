// Sorting a system error into the few causes a player can act on.
#include "session/save_trouble.h"

#include <cerrno>

namespace lumora {

// Sorts an error code into a cause, which troubleText then turns into a fixed sentence. The first
// matching test wins, and a nonzero code that matches none becomes Other, so a failure never comes
// back as None.
SaveTrouble troubleFor(std::error_code error) {
  if (!error) return SaveTrouble::None;
  if (error == std::errc::no_space_on_device || error == std::errc::file_too_large) return SaveTrouble::DiskFull;
#ifdef EDQUOT
  // std::errc has no name for EDQUOT, so the raw number is compared, together with its category,
  // because the same number can mean something else in another category.
  if (error.value() == EDQUOT && error.category() == std::generic_category()) return SaveTrouble::DiskFull;
#endif
#ifdef _WIN32
  // ERROR_DISK_FULL and ERROR_HANDLE_DISK_FULL as the system reports them.
  if (error.category() == std::system_category() && (error.value() == 112 || error.value() == 39))
    return SaveTrouble::DiskFull;
  if (error.category() == std::system_category() && error.value() == 5) return SaveTrouble::Denied;
#endif
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
      error == std::errc::read_only_file_system)
    return SaveTrouble::Denied;
  return SaveTrouble::Other;
}

const char* troubleText(SaveTrouble trouble) {
  switch (trouble) {
    case SaveTrouble::None:
      return "";
    case SaveTrouble::DiskFull:
      return "Could not save. The disk is full.";
    case SaveTrouble::Denied:
      return "Could not save. The data folder refused access.";
    case SaveTrouble::Other:
      break;
  }
  // Reached for Other and for a value outside the enumerators, so the result is never null.
  return "Could not save. Check folder access.";
}

}  // namespace lumora
