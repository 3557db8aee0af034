// Sound playback through raylib's audio device, fed from the in-memory images.
#include "platform/sound.h"
#include "raylib.h"

namespace lumora {

struct SoundPlayer::Output {
  std::vector<Sound> voices;
  std::vector<bool> loaded;
  bool deviceOpened = false;
  int playing = -1;
};

SoundPlayer::SoundPlayer() : output_(std::make_unique<Output>()) {}

void SoundPlayer::open(std::span<const std::vector<uint8_t>> images) {
  Output& out = *output_;
  if (out.deviceOpened) return;
  InitAudioDevice();
  // Without a device (a headless machine) the game simply stays silent.
  if (!IsAudioDeviceReady()) return;
  out.deviceOpened = true;
  out.voices.assign(images.size(), Sound{});
  out.loaded.assign(images.size(), false);
  for (size_t id = 0; id < images.size(); ++id) {
    if (images[id].empty()) continue;
    Wave wave = LoadWaveFromMemory(".wav", images[id].data(), static_cast<int>(images[id].size()));
    if (IsWaveValid(wave)) {
      out.voices[id] = LoadSoundFromWave(wave);
      out.loaded[id] = IsSoundValid(out.voices[id]);
    }
    UnloadWave(wave);
  }
}

void SoundPlayer::setVolume(float volume) {
  if (output_->deviceOpened) SetMasterVolume(volume);
}

bool SoundPlayer::play(int id) {
  Output& out = *output_;
  if (id < 0 || static_cast<size_t>(id) >= out.loaded.size() || !out.loaded[id]) return false;
  // raylib mixes sounds; the effects are meant to cut each other off instead.
  if (out.playing >= 0) StopSound(out.voices[out.playing]);
  PlaySound(out.voices[id]);
  out.playing = id;
  return true;
}

bool SoundPlayer::hasOutput() const {
  return output_->deviceOpened;
}

SoundPlayer::~SoundPlayer() {
  Output& out = *output_;
  for (size_t id = 0; id < out.loaded.size(); ++id) {
    if (!out.loaded[id]) continue;
    StopSound(out.voices[id]);
    UnloadSound(out.voices[id]);
  }
  if (out.deviceOpened) CloseAudioDevice();
}

}  // namespace lumora
