#pragma once
// The game's sounds by SoundID. Each has one object of its own, made at start and kept across scene
// loads; a sound played without `ignoreDuplicate` plays as a further voice over the others, so blasts in
// one frame are all heard. Volumes are in decibels; at or below -50 dB a group is silent.
#include <map>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "framework/config/enums.h"

namespace PyxenFramework {

class AudioMgr {
 public:
  static constexpr const char* IDMixer_music = "MusicVolume";
  static constexpr const char* IDMixer_sound = "SoundVolume";
  /// The root that holds the sound objects.
  static constexpr const char* kRootName = "Sounds";
  /// The folder of the game's sounds, every one of which is loaded when the manager is made.
  static constexpr const char* kSoundFolder = "Sounds";

  /// Makes the object of every sound of the table and loads every sound of the game.
  explicit AudioMgr(engine::Scene& scene);

  /// With `ignoreDuplicate` the sound's own object plays it from the start, cutting off its last play;
  /// without, another voice of it joins those playing.
  void PlaySound(SoundID soundId, bool ignoreDuplicate);
  /// Plays the sound's own object and stops it after `playTime` seconds of real time.
  void PlaySoundLoop(SoundID soundId, float playTime);
  /// Stops the sound's own object.
  void StopSound(SoundID soundId);
  engine::AudioSource* GetAudioSource(SoundID soundId);
  /// Voices of the sound that are playing (or paused with all sound).
  int PlayingCount(SoundID soundId);

  void MusicVolume(float decibels) { setGroup(engine::MixerGroup::Music, decibels); }
  void SoundVolume(float decibels) { setGroup(engine::MixerGroup::Sound, decibels); }
  void MusicOn(bool on);
  void SoundOn(bool on);

  std::map<SoundID, engine::Ref<engine::AudioSource>> dictAudiosource;

 private:
  engine::AudioSource& source(SoundID soundId);
  engine::AudioSource& makeSoundObject(SoundID soundId);
  void setGroup(engine::MixerGroup group, float decibels);

  engine::Scene& scene_;
  engine::Ref<engine::Node> root_;
  std::map<SoundID, std::vector<engine::Audio::Voice>> copies_;
};

}  // namespace PyxenFramework
