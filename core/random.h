// The three ways a run draws from its generator. Every random choice of the
// rules goes through these so that a seed plus the player's actions fixes a run.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace lumora {

using Rng = std::mt19937;

inline uint32_t drawRaw(Rng& rng) { return static_cast<uint32_t>(rng()); }

// Uniform integer in [0, k] by multiply-and-reject, with k + 1 < 2^32.
uint32_t drawUniform(Rng& rng, uint32_t k);

// Shuffles by swapping pairs with one draw each; n must be at most 65535.
void shuffleIds(Rng& rng, std::vector<int>& list);

}  // namespace lumora
