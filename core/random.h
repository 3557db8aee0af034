// The run's random generator and the three ways a run draws from it. Every
// random choice of the rules goes through these so that a seed plus the
// player's actions fixes a run.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lumora {

// The standard 32-bit Mersenne Twister (mt19937), written out so that its
// state can be saved and read back in the same form on every compiler: the
// 624 words as stored, then the position of the next word to temper (624
// means the next draw regenerates all of them first).
class Rng {
 public:
  using result_type = uint32_t;
  static constexpr size_t stateWords = 624;
  static constexpr uint32_t defaultSeed = 5489u;

  Rng() { seed(defaultSeed); }
  explicit Rng(uint32_t value) { seed(value); }

  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return UINT32_MAX; }

  void seed(uint32_t value);
  result_type operator()() {
    if (position_ >= stateWords) regenerate();
    return temper(words_[position_++]);
  }
  void discard(uint64_t count) {
    for (uint64_t i = 0; i < count; ++i) (*this)();
  }

  const std::array<uint32_t, stateWords>& words() const { return words_; }
  size_t position() const { return position_; }
  // A position past the end is taken as the end: regenerate at the next draw.
  void setState(const std::array<uint32_t, stateWords>& words, size_t position);

  friend bool operator==(const Rng& a, const Rng& b) { return a.position_ == b.position_ && a.words_ == b.words_; }

 private:
  static uint32_t temper(uint32_t y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    return y ^ (y >> 18);
  }
  void regenerate();

  std::array<uint32_t, stateWords> words_{};
  size_t position_ = stateWords;
};

inline uint32_t drawRaw(Rng& rng) {
  return rng();
}

// Uniform integer in [0, k] by multiply-and-reject, with k + 1 < 2^32.
uint32_t drawUniform(Rng& rng, uint32_t k);

// Shuffles by swapping pairs with one draw each; n must be at most 65535.
void shuffleIds(Rng& rng, std::vector<int>& list);

}  // namespace lumora
