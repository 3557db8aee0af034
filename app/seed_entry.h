// The run set-up's "Play a seed" prompt and the seed it gave, for the next
// run started from the set-up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/path_prompt.h"

namespace lumora {

struct SeedEntry {
  PathPrompt prompt;
  // The typed seed of the next run started from the set-up; none: chosen as usual.
  std::optional<uint32_t> seed;
  std::string typed;  // as the player typed it, for the set-up's line
};

}  // namespace lumora
