// The sound effects: in-memory WAV images handed to the platform's player.
#include "app/audio.h"

#include "app/sound_images.h"

// Every image is built before the player opens on the array, and plays asked for earlier find
// empty images and return.
void Audio::init() {
  for (int id = 0; id < lumora::soundCount; ++id) sounds[id] = lumora::buildSoundImage(lumora::soundShapes[id]);
  for (int n = 0; n < lumora::tickCount; ++n) sounds[SoundCount + n] = lumora::buildSoundImage(lumora::tickShape(n));
  sounds[cardSound] = lumora::buildSoundImage(lumora::cardShape);
  sounds[coinSound] = lumora::buildSoundImage(lumora::coinShape);
  player_.open(sounds);
  noDevice = !player_.hasOutput();
  // Hands over again the volume kept from any setVolume call made before the output opened.
  player_.setVolume(volume_);
}

void Audio::setVolume(float volume) {
  volume_ = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
  player_.setVolume(volume_);
}

void Audio::play(int id) {
  if (muted || id < 0 || id >= lumora::soundCount || sounds[id].empty()) return;
  // A start the player refuses leaves playing_ at the earlier id.
  if (player_.play(id)) playing_ = id;
}

void Audio::playTick(int n) {
  // Clamped so the id stays among the ticks and never reaches the card's slot: -2 becomes tick 0,
  // id 5.
  const int tick = n < 0 ? 0 : (n < lumora::tickCount ? n : lumora::tickCount - 1);
  const int id = SoundCount + tick;
  if (muted || sounds[id].empty()) return;
  if (player_.play(id)) playing_ = id;
}

void Audio::playCard() {
  if (muted || sounds[cardSound].empty()) return;
  if (player_.play(cardSound)) playing_ = cardSound;
}

void Audio::playCoin() {
  if (muted || sounds[coinSound].empty()) return;
  if (player_.play(coinSound)) playing_ = coinSound;
}
