// WAV synthesis of the sound effects.
#include "app/sound_images.h"

#include <cmath>
#include <cstring>

namespace lumora {

namespace {

// Writes little-endian, low byte first, over bytes already in the buffer: nothing grows or is
// bounds-checked, so `at + 4` must not pass the end.
void putU32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

void putU16(std::vector<uint8_t>& out, size_t at, uint16_t v) {
  out[at] = static_cast<uint8_t>(v);
  out[at + 1] = static_cast<uint8_t>(v >> 8);
}

// Leaves out the terminating zero, which would otherwise spill into the field after the tag.
void putTag(std::vector<uint8_t>& out, size_t at, const char* tag) {
  std::memcpy(out.data() + at, tag, std::strlen(tag));
}

}  // namespace

// Six steps make an octave: n = 0 gives 660 Hz, n = 6 gives 1320 Hz.
SoundShape tickShape(int n) {
  return SoundShape{tickBaseFrequency * std::pow(2.0, n / 6.0), tickSamples, false};
}

int16_t soundSample(const SoundShape& shape, int n) {
  const double N = shape.samples;
  // Falls from 1 at the first sample towards 0 at the end; halfway the squared envelope is 0.25.
  const double decay = 1.0 - n / N;
  const double envelope = decay * decay;
  const double t = n / static_cast<double>(soundSampleRate);
  // The rising factor sits inside the sine's argument (not integrated over
  // time), so the pitch climbs faster than the factor alone suggests.
  const double f = shape.rising ? shape.baseFrequency * (1.0 + 1.3 * t) : shape.baseFrequency;
  const double w = 6.2831853 * f;
  // The two sines sum to at most 1.3, so the value stays within 2990 and fits 16 bits.
  const double value = (std::sin(w * t) + 0.3 * std::sin(1.5 * w * t)) * envelope * 2300.0;
  return static_cast<int16_t>(value);
}

std::vector<uint8_t> buildSoundImage(const SoundShape& shape) {
  const uint32_t dataBytes = static_cast<uint32_t>(shape.samples) * 2;
  std::vector<uint8_t> image(wavHeaderSize + dataBytes);
  putTag(image, 0, "RIFF");
  // The RIFF size leaves out its own tag and size field: 6000 samples give 12044 bytes in all and
  // 12036 here.
  putU32(image, 4, static_cast<uint32_t>(image.size()) - 8);
  putTag(image, 8, "WAVEfmt ");
  putU32(image, 16, 16);
  putU16(image, 20, 1);  // PCM
  putU16(image, 22, 1);  // mono
  putU32(image, 24, soundSampleRate);
  putU32(image, 28, soundSampleRate * 2);
  putU16(image, 32, 2);
  putU16(image, 34, 16);
  putTag(image, 36, "data");
  putU32(image, 40, dataBytes);
  for (int n = 0; n < shape.samples; ++n) {
    // The unsigned cast keeps the bit pattern of negative samples.
    putU16(image, wavHeaderSize + 2 * static_cast<size_t>(n), static_cast<uint16_t>(soundSample(shape, n)));
  }
  return image;
}

}  // namespace lumora
