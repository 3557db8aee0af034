// What the game says about a replay file it cannot play, per fault.
#pragma once

#include <string>

#include "persistence/replay_file.h"

namespace lumora {

// The sentence for a replay that failed to read (fault not None), naming
// the file by `fileName` and saying why.
std::string replayFaultText(const ReplayRead& read, const std::string& fileName);

}  // namespace lumora
