// The game's five sound effects and the scoring count's ticks: synthesised
// once, played one at a time.
// Stays silent, without failing, when the machine has no sound device.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/sound_images.h"
#include "platform/sound.h"

class Audio {
 public:
  enum Id : int { Select = 0, Discard = 1, Play = 2, Confirm = 3, Denied = 4, SoundCount };

  // Builds the sound images and opens the sound output; call once the window exists.
  void init();
  // Starts effect `id`, cutting off the one still playing. Ignored while
  // muted, for an unknown id, or without a sound device.
  void play(int id);
  // Loudness 0..1 for every effect from now on; kept until the device opens.
  void setVolume(float volume);
  float volume() const { return volume_; }
  // The effect last started, or -1 when none has been.
  int playing() const { return playing_; }
  // Starts the n-th tick of a scoring count, each a step higher than the one
  // before; past the last step the ticks stay on the highest. Ignored like play.
  void playTick(int n);
  // A card dealt from the deck, and the bank counting an item. Ignored like play.
  void playCard();
  void playCoin();

  // Complete WAV images: the effects by id, then the ticks from the lowest,
  // then the card and the coin.
  static constexpr int cardSound = SoundCount + lumora::tickCount;
  static constexpr int coinSound = cardSound + 1;
  std::array<std::vector<uint8_t>, coinSound + 1> sounds;
  bool muted = false;
  // Set by init when the machine has no sound device: nothing will sound, and
  // the sound controls say so instead of offering on and off.
  bool noDevice = false;

 private:
  // Declared after the images: destroyed first, it stops playback before they go.
  lumora::SoundPlayer player_;
  int playing_ = -1;
  float volume_ = 1.0f;
};
