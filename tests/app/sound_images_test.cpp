#include "app/sound_images.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/audio.h"

using namespace lumora;

namespace {

uint32_t u32At(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t u16At(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
int16_t sampleAt(const std::vector<uint8_t>& b, int n) {
  return static_cast<int16_t>(u16At(b, 44 + 2 * n));
}

}  // namespace

TEST(SoundImages, CanonicalHeaders) {
  for (int id = 0; id < soundCount; ++id) {
    SCOPED_TRACE("sound " + std::to_string(id));
    const std::vector<uint8_t> image = buildSoundImage(soundShapes[id]);
    const uint32_t samples = id == 2 ? 14000 : 6000;
    ASSERT_EQ(image.size(), 44 + 2 * samples);
    EXPECT_EQ(std::string(image.begin(), image.begin() + 4), "RIFF");
    EXPECT_EQ(u32At(image, 4), id == 2 ? 28036u : 12036u);
    EXPECT_EQ(std::string(image.begin() + 8, image.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(u32At(image, 16), 16u);
    EXPECT_EQ(u16At(image, 20), 1);
    EXPECT_EQ(u16At(image, 22), 1);
    EXPECT_EQ(u32At(image, 24), 22050u);
    EXPECT_EQ(u32At(image, 28), 44100u);
    EXPECT_EQ(u16At(image, 32), 2);
    EXPECT_EQ(u16At(image, 34), 16);
    EXPECT_EQ(std::string(image.begin() + 36, image.begin() + 40), "data");
    EXPECT_EQ(u32At(image, 40), 2 * samples);
  }
}

TEST(SoundImages, SamplesFollowTheToneAndDecay) {
  for (int id = 0; id < soundCount; ++id) {
    const std::vector<uint8_t> image = buildSoundImage(soundShapes[id]);
    const int last = soundShapes[id].samples - 1;
    EXPECT_EQ(sampleAt(image, 0), 0) << id;
    EXPECT_LE(std::abs(sampleAt(image, last)), 1) << id;
    for (int n = 0; n <= last; n += 97) EXPECT_LT(std::abs(sampleAt(image, n)), 3000) << id << " at " << n;
  }
  // Select, sample 1: (sin(2 pi 600 / 22050) + 0.3 sin(1.5 * 2 pi 600 / 22050)) * (1 - 1/6000)^2 * 2300.
  EXPECT_EQ(sampleAt(buildSoundImage(soundShapes[0]), 1), 566);
  // Play: the pitch factor multiplies the phase directly (w t with w growing
  // in t); an integrated phase would give 901 and -1159 here.
  const std::vector<uint8_t> play = buildSoundImage(soundShapes[2]);
  EXPECT_EQ(sampleAt(play, 2000), 38);
  EXPECT_EQ(sampleAt(play, 3000), 1198);
  // Every stored sample is the computed one, negative values in two's complement.
  for (int id = 0; id < soundCount; ++id) {
    const std::vector<uint8_t> image = buildSoundImage(soundShapes[id]);
    int negatives = 0;
    for (int n = 0; n < soundShapes[id].samples; ++n) {
      ASSERT_EQ(sampleAt(image, n), soundSample(soundShapes[id], n)) << id << " at " << n;
      negatives += soundSample(soundShapes[id], n) < 0;
    }
    EXPECT_GT(negatives, 0) << id;
  }
}

TEST(Audio, SilentBeforeInitAndForUnknownIds) {
  // Never initialised: no images, no device; nothing may start or be closed.
  Audio audio;
  for (int id : {-1, 0, 2, 4, 5}) audio.play(id);
  EXPECT_EQ(audio.playing(), -1);
  audio.muted = true;
  audio.play(0);
  EXPECT_EQ(audio.playing(), -1);
  for (const auto& image : audio.sounds) EXPECT_TRUE(image.empty());
}

TEST(Audio, InitBuildsTheImagesWithOrWithoutADevice) {
  // Without a sound device (as on a build machine) init must still return and
  // leave a silent player; muted keeps a machine with a device quiet too.
  Audio audio;
  audio.muted = true;
  audio.init();
  for (int id = 0; id < soundCount; ++id) EXPECT_EQ(audio.sounds[id], buildSoundImage(soundShapes[id])) << id;
  // Muted, or out of range, nothing starts whether or not there is a device.
  for (int id : {-1, 0, 2, 4, 5}) audio.play(id);
  EXPECT_EQ(audio.playing(), -1);
  audio.muted = false;
  for (int id : {-1, 5}) audio.play(id);
  EXPECT_EQ(audio.playing(), -1);
  // A second init keeps the same images.
  audio.init();
  for (int id = 0; id < soundCount; ++id) EXPECT_EQ(audio.sounds[id], buildSoundImage(soundShapes[id])) << id;
}

// The scoring count's ticks: short, each higher than the one before, built
// beside the five effects, and silent while muted.
TEST(Audio, TicksRiseInPitchAndStayShort) {
  for (int n = 0; n + 1 < tickCount; ++n) {
    EXPECT_LT(tickShape(n).baseFrequency, tickShape(n + 1).baseFrequency) << n;
    EXPECT_LT(tickShape(n).samples, soundShapes[Audio::Select].samples) << n;
  }
  Audio audio;
  audio.muted = true;
  audio.init();
  for (int n = 0; n < tickCount; ++n)
    EXPECT_EQ(audio.sounds[static_cast<size_t>(Audio::SoundCount + n)], buildSoundImage(tickShape(n))) << n;
  for (int n : {-1, 0, 3, tickCount + 4}) audio.playTick(n);
  EXPECT_EQ(audio.playing(), -1);
  // The table's motion has a card and a coin beside them, as short as a tick.
  EXPECT_EQ(audio.sounds[Audio::cardSound], buildSoundImage(cardShape));
  EXPECT_EQ(audio.sounds[Audio::coinSound], buildSoundImage(coinShape));
  EXPECT_LT(cardShape.baseFrequency, tickShape(0).baseFrequency);
  EXPECT_LE(coinShape.samples, tickSamples);
  audio.playCard();
  audio.playCoin();
  EXPECT_EQ(audio.playing(), -1);
  // A tick is no effect id: play() still refuses what lies past the five.
  audio.muted = false;
  audio.play(Audio::SoundCount);
  EXPECT_EQ(audio.playing(), -1);
}
