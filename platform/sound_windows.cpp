// Sound playback through the Windows multimedia PlaySoundA, straight from the
// in-memory images. With SND_ASYNC a new sound stops the one still playing.
#include <windows.h>

#include "platform/sound.h"
// After windows.h, which it needs.
#include <mmsystem.h>

namespace lumora {

struct SoundPlayer::Output {
  std::span<const std::vector<uint8_t>> images;
  bool device = false;
};

SoundPlayer::SoundPlayer() : output_(std::make_unique<Output>()) {}

void SoundPlayer::open(std::span<const std::vector<uint8_t>> images) {
  output_->images = images;
  // PlaySoundA fails quietly without a wave output device; ask once instead.
  output_->device = waveOutGetNumDevs() > 0;
}

bool SoundPlayer::hasOutput() const {
  return output_->device;
}

bool SoundPlayer::play(int id) {
  const auto& images = output_->images;
  if (id < 0 || static_cast<size_t>(id) >= images.size() || images[id].empty()) return false;
  // A failed start is only reported: the game plays on silently.
  return PlaySoundA(reinterpret_cast<LPCSTR>(images[id].data()), nullptr, SND_MEMORY | SND_NODEFAULT | SND_ASYNC) !=
         FALSE;
}

void SoundPlayer::setVolume(float volume) {
  // The wave output's volume for this program: the low word the left
  // channel, the high word the right.
  const DWORD level = static_cast<DWORD>(volume * 0xFFFF);
  waveOutSetVolume(nullptr, level | (level << 16));
}

SoundPlayer::~SoundPlayer() {
  // Stops any sound still reading from the images before they may be freed.
  PlaySoundA(nullptr, nullptr, 0);
}

}  // namespace lumora
