#pragma once
// Sound. Clips are files under their resource paths, loaded once; each plays as a voice on one of two
// mixer groups, whose volumes the player sets. A machine without a sound device runs silent: every call
// still answers, nothing plays, and that is logged once, never as an error.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/enum.h"

namespace engine {

TB_ENUM(MixerGroup, uint8_t, Music, Sound)

/// A loaded sound: assets/<path>.wav, or .ogg when there is no .wav.
class AudioClip {
 public:
  const std::string& path() const { return path_; }
  /// Seconds, at the speed it plays.
  float length() const { return length_; }

 private:
  friend class Audio;
  std::string path_;
  float length_ = 0;
  void* samples_ = nullptr;  // the mixer's chunk; null when there is no device
};

class Audio {
 public:
  /// One playing sound. Goes stale by itself once the sound ends or its channel is reused.
  struct Voice {
    int channel = -1;
    uint32_t serial = 0;
  };
  struct Options {
    /// Sounds that can play at once; one more is dropped.
    int channels = 32;
    int sampleRate = 44100;
  };

  Audio() : Audio(Options{}) {}
  /// Opens the default sound device, or runs silent when there is none.
  explicit Audio(Options options);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  bool hasDevice() const { return device_; }

  /// The clip at a resource path ("Sounds/click"), loaded on first use and kept. A path with no file, or
  /// a file that is not a sound, is a Fault.
  const AudioClip& clip(std::string_view path);
  /// The clips loaded so far.
  size_t clipCount() const { return clips_.size(); }

  /// Starts `clip` on a free channel. `volume` is a gain from 0 to 1, times the group's. While all sound
  /// is paused the voice starts paused. Returns a stale voice when silent or when every channel is busy.
  Voice play(const AudioClip& clip, MixerGroup group, float volume, bool loop);
  void stop(Voice voice);
  /// Playing or paused, and not yet at its end.
  bool isPlaying(Voice voice) const;
  void setVolume(Voice voice, float volume);
  /// The gain the voice is heard with: its own volume times its group's, 0 when stale.
  float gainOf(Voice voice) const;
  void stopAll();

  /// The volume of a group, a gain from 0 (silent) to 1; it applies to voices already playing.
  void setGroupVolume(MixerGroup group, float volume);
  float groupVolume(MixerGroup group) const { return groupVolume_[index(group)]; }
  /// Decibels to a gain: 0 dB is 1, -20 dB is 0.1; anything at or below kSilentDecibels is 0.
  static float gainFromDecibels(float decibels);
  static constexpr float kSilentDecibels = -80;

  /// Pauses every voice, and those started later, until resumeAll: the game's pause at time scale 0.
  void pauseAll();
  void resumeAll();
  bool paused() const { return paused_; }

 private:
  struct ChannelState {
    uint32_t serial = 0;
    MixerGroup group = MixerGroup::Sound;
    float volume = 1;
  };
  static size_t index(MixerGroup g) { return static_cast<size_t>(g); }
  bool current(Voice v) const;
  void applyGain(int channel) const;
  void loadInto(AudioClip& clip);

  bool device_ = false;
  bool paused_ = false;
  float groupVolume_[2] = {1, 1};
  uint32_t lastSerial_ = 0;
  std::vector<ChannelState> channels_;
  std::unordered_map<std::string, std::unique_ptr<AudioClip>> clips_;
};

}  // namespace engine
