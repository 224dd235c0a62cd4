#pragma once
// A sound that belongs to a node: its clip, volume, loop and mixer group are template values. It stops
// when its node is deactivated or destroyed.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
  TB_COMPONENT(AudioSource, Component)
 public:
  /// Resource path of the clip: "Sounds/thud" plays assets/Sounds/thud.wav.
  std::string clip;
  /// Gain from 0 to 1, times the group's volume.
  float volume = 1;
  bool loop = false;
  MixerGroup group = MixerGroup::Sound;
  /// Plays the clip each time the node is activated: the sound of a pooled effect.
  bool playOnEnable = false;
  TB_FIELDS(clip, volume, loop, group, playOnEnable)

  /// Plays the clip from its start, cutting off the sound this source was playing. One-shots go on.
  void play();
  /// Stops the clip and every one-shot of this source.
  void stop();
  /// Plays another clip over whatever this source plays, at volume times `volumeScale`; several overlap.
  void playOneShot(std::string_view clipPath, float volumeScale = 1);
  /// The clip started by play() is still sounding (or paused with all sound).
  bool isPlaying() const;
  /// Sets `volume`, also for the sound playing now.
  void setVolume(float v);
  /// Seconds of the clip, 0 without one.
  float clipLength() const;

  /// A clip that is missing is reported here, when the instance is made, rather than at the first play.
  void OnCreate() override;
  void OnEnable() override {
    if (playOnEnable) play();
  }
  void OnDisable() override { stop(); }

 private:
  Audio* audio() const;

  Audio::Voice voice_;
  std::vector<Audio::Voice> oneShots_;
};

}  // namespace engine
