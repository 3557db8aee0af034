// Why the session's latest writes did not all reach the disk, as the
// banner names it to the player.
#pragma once

#include <system_error>

namespace lumora {

enum class SaveTrouble {
  None,
  DiskFull,  // no space left, or over a quota or the file size limit
  Denied,    // no permission, or a read-only file system
  Other,
};

SaveTrouble troubleFor(std::error_code error);

// The banner's sentence for a trouble; empty for None.
const char* troubleText(SaveTrouble trouble);

}  // namespace lumora
