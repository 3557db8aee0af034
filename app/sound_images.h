// The five sound effects, synthesised as complete in-memory WAV files
// (16-bit mono PCM at 22050 Hz).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace lumora {

inline constexpr int soundCount = 5;
inline constexpr int soundSampleRate = 22050;
inline constexpr int wavHeaderSize = 44;

struct SoundShape {
  double baseFrequency;
  int samples;
  bool rising;  // the pitch glides upward over the sound
};

// By sound id: Select, Discard, Play, Confirm, Denied.
inline constexpr std::array<SoundShape, soundCount> soundShapes{{
    {600, 6000, false},
    {280, 6000, false},
    {720, 14000, true},
    {880, 6000, false},
    {160, 6000, false},
}};

// The scoring count's ticks: short plucks, the n-th a whole tone above the
// one before, from a little above the select sound.
inline constexpr int tickCount = 12;
inline constexpr double tickBaseFrequency = 660.0;
inline constexpr int tickSamples = 1800;  // about 0.08 s
SoundShape tickShape(int n);

// The table's motion: a soft low pluck for each card dealt, and a bright
// short one for each coin the bank counts.
inline constexpr SoundShape cardShape{210, 1400, false};
inline constexpr SoundShape coinShape{1480, 1600, false};

// Sample n of a sound: a tone plus its fifth at 30 %, under a squared decay.
int16_t soundSample(const SoundShape& shape, int n);

// The whole WAV image: the 44-byte header, then the samples.
std::vector<uint8_t> buildSoundImage(const SoundShape& shape);

}  // namespace lumora
