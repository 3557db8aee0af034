// Asynchronous playback of in-memory WAV images, one sound at a time: a new
// sound cuts off the one still playing, and the player stops playback before
// it goes, so the images it was given may be freed after it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace lumora {

class SoundPlayer {
 public:
  SoundPlayer();
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Prepares the images for playback, indexed by sound id. They are played
  // from where they are, so they must outlive the player and stay unchanged.
  // Stays silent, without failing, when the machine has no sound output.
  void open(std::span<const std::vector<uint8_t>> images);
  // Starts image `id` and returns at once; false when it did not start (no
  // image for that id, no sound output, or the system refused).
  bool play(int id);
  // False once open() found no sound output on this machine.
  bool hasOutput() const;
  // Loudness 0..1 of every sound from now on; no effect before open().
  void setVolume(float volume);

 private:
  struct Output;
  std::unique_ptr<Output> output_;
};

}  // namespace lumora
