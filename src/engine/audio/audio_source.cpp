/*
 * Turns the source's fields into calls on the scene's Audio service, holding the voice of its main
 * clip apart from those of its one-shots. The service is looked up on every call; without one
 * nothing plays, and the queries answer false or 0.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace engine {

Audio* AudioSource::audio() const { return scene().service<Audio>(); }

void AudioSource::OnCreate() {
  if (Audio* a = audio(); a && !clip.empty()) a->clip(clip);
}

void AudioSource::play() {
  Audio* a = audio();
  if (!a || clip.empty()) return;
  a->stop(voice_);
  voice_ = a->play(a->clip(clip), group, volume, loop);
}

void AudioSource::stop() {
  Audio* a = audio();
  if (!a) return;
  a->stop(voice_);
  for (Audio::Voice v : oneShots_) a->stop(v);
  oneShots_.clear();
}

void AudioSource::playOneShot(std::string_view clipPath, float volumeScale) {
  Audio* a = audio();
  if (!a) return;
  // Ended one-shots are dropped only here, as the next one starts, which keeps the list from
  // growing with every shot.
  std::erase_if(oneShots_, [a](Audio::Voice v) { return !a->isPlaying(v); });
  Audio::Voice v = a->play(a->clip(clipPath), group, volume * volumeScale, false);
  if (a->isPlaying(v)) oneShots_.push_back(v);
}

bool AudioSource::isPlaying() const {
  Audio* a = audio();
  return a && a->isPlaying(voice_);
}

void AudioSource::setVolume(float v) {
  volume = v;
  if (Audio* a = audio()) a->setVolume(voice_, v);
}

float AudioSource::clipLength() const {
  Audio* a = audio();
  return a && !clip.empty() ? a->clip(clip).length() : 0;
}

}  // namespace engine
