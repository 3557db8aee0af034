// What the run set-up screen says after an export or import of a share file:
// which fault, in the game's words, so the player knows what to fix.
#pragma once

#include <string>
#include <system_error>

#include "persistence/build_library.h"

namespace lumora {

// The line for an import that failed with `fault` (never None).
std::string importFailureText(ImportFault fault);

// Why a write failed, in a few plain words without a closing full stop.
std::string writeFailureReason(std::error_code error);

// The line for an export: `error` empty on success; `replacing` when a file
// was already at the destination, which a failure leaves as it was.
std::string exportResultText(std::error_code error, bool replacing);

}  // namespace lumora
