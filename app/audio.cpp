// Sound playback through raylib's audio device, fed from the in-memory WAV images.
#include "app/audio.h"

#include "app/sound_images.h"

void Audio::init() {
  for (int id = 0; id < lumora::soundCount; ++id) sounds[id] = lumora::buildSoundImage(lumora::soundShapes[id]);
  if (deviceOpened_) return;

  InitAudioDevice();
  // Without a device (a headless machine) the game simply stays silent.
  if (!IsAudioDeviceReady()) return;
  deviceOpened_ = true;
  for (int id = 0; id < lumora::soundCount; ++id) {
    Wave wave = LoadWaveFromMemory(".wav", sounds[id].data(), static_cast<int>(sounds[id].size()));
    if (IsWaveValid(wave)) {
      voices_[id] = LoadSoundFromWave(wave);
      loaded_[id] = IsSoundValid(voices_[id]);
    }
    UnloadWave(wave);
  }
}

void Audio::play(int id) {
  if (muted || id < 0 || id >= lumora::soundCount || sounds[id].empty() || !loaded_[id]) return;
  // raylib mixes sounds; the effects are meant to cut each other off instead.
  if (playing_ >= 0) StopSound(voices_[playing_]);
  PlaySound(voices_[id]);
  playing_ = id;
}

Audio::~Audio() {
  for (int id = 0; id < lumora::soundCount; ++id) {
    if (!loaded_[id]) continue;
    StopSound(voices_[id]);
    UnloadSound(voices_[id]);
  }
  if (deviceOpened_) CloseAudioDevice();
}
