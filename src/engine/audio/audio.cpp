/*
 * Plays cached clips on SDL_mixer channels and hands out voices, each a channel paired with a
 * serial number. `play` stamps the channel with a fresh serial, and later calls compare it through
 * `current`, so a voice kept after its channel went to another sound has no effect on that sound.
 * With no device, `play` returns empty voices and the rest of the game runs on.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {
namespace {

constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms at 44.1 kHz: short enough for a hit to feel at once

// A frame is one sample for each channel: 176400 bytes of 16-bit stereo at 44100 Hz are 4 bytes a
// frame, 44100 frames, 1 second. An unusable format gives 0 instead of a division by zero.
float secondsOf(uint32_t bytes, int frequency, int channels, SDL_AudioFormat format) {
  const int frameBytes = channels * SDL_AUDIO_BITSIZE(format) / 8;
  if (frequency <= 0 || frameBytes <= 0) return 0;
  return static_cast<float>(bytes) / static_cast<float>(frameBytes) / static_cast<float>(frequency);
}

}  // namespace

Audio::Audio(Options options) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logInfo("no sound device ({}); the game runs silent", SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  // A failure here undoes the steps before it and leaves `device_` false, which the other methods
  // test before they touch the mixer.
  if (Mix_OpenAudio(options.sampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
    logInfo("no sound device ({}); the game runs silent", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  device_ = true;
  // Sized by what the mixer really allocated, so that a channel number is always an index into
  // this list.
  channels_.resize(static_cast<size_t>(Mix_AllocateChannels(std::max(1, options.channels))));
}

Audio::~Audio() {
  if (!device_) return;
  // Playback stops before the chunks are freed, because the mixer reads their samples while they
  // play.
  Mix_HaltChannel(-1);
  for (auto& [path, c] : clips_) Mix_FreeChunk(static_cast<Mix_Chunk*>(c->samples_));
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const AudioClip& Audio::clip(std::string_view path) {
  auto it = clips_.find(std::string(path));
  if (it != clips_.end()) return *it->second;
  auto c = std::make_unique<AudioClip>();
  c->path_ = std::string(path);
  logDebug("sound {}: loaded", path);
  loadInto(*c);
  // The map owns clips by pointer, so a returned reference stays good while more clips are added,
  // until this object is destroyed.
  return *clips_.emplace(c->path_, std::move(c)).first->second;
}

void Audio::loadInto(AudioClip& c) {
  std::string file;
  // The order decides: where both files exist, the .wav is taken.
  for (const char* ext : {".wav", ".ogg"}) {
    if (Resources::exists(c.path_, ext)) {
      file = Resources::file(c.path_, ext).string();
      break;
    }
  }
  if (file.empty())
    fault("no sound '{}' (looked for {}.wav and .ogg)", c.path_, Resources::file(c.path_, "").string());
  if (device_) {
    Mix_Chunk* samples = Mix_LoadWAV(file.c_str());
    if (!samples) fault("sound '{}' could not be read: {}", c.path_, Mix_GetError());
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Loading converts the samples to the mixer's output format, so the length is worked out from
    // that format and not from the file's.
    Mix_QuerySpec(&frequency, &format, &channels);
    c.samples_ = samples;
    c.length_ = secondsOf(samples->alen, frequency, channels, format);
    return;
  }
  // Silent: nothing to play, but the game still times things by the clip's length.
  SDL_AudioSpec wav;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (SDL_LoadWAV(file.c_str(), &wav, &buffer, &bytes)) {
    c.length_ = secondsOf(bytes, wav.freq, wav.channels, wav.format);
    SDL_FreeWAV(buffer);
  }
}

bool Audio::current(Voice v) const {
  // A voice {3, 17} goes stale once channel 3 is stamped 18. Serial 0 marks a stopped channel or
  // an empty voice and never matches.
  return device_ && v.channel >= 0 && static_cast<size_t>(v.channel) < channels_.size() &&
         channels_[static_cast<size_t>(v.channel)].serial == v.serial && v.serial != 0;
}

void Audio::applyGain(int channel) const {
  const ChannelState& s = channels_[static_cast<size_t>(channel)];
  // A sound at 0.8 in a group at 0.5 gives 0.4, which is 51 of the mixer's 128 steps.
  const float gain = std::clamp(s.volume * groupVolume_[index(s.group)], 0.0f, 1.0f);
  Mix_Volume(channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
}

Audio::Voice Audio::play(const AudioClip& c, MixerGroup group, float volume, bool loop) {
  if (!device_ || !c.samples_) return {};
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) {
    logDebug("every sound channel is busy; '{}' is dropped", c.path_);
    return {};
  }
  ChannelState& s = channels_[static_cast<size_t>(channel)];
  s = {++lastSerial_, group, std::clamp(volume, 0.0f, 1.0f)};
  applyGain(channel);  // before it starts, so that its first samples are heard at the right level
  if (Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(c.samples_), loop ? -1 : 0) < 0) {
    logDebug("sound '{}' did not start: {}", c.path_, Mix_GetError());
    // Clearing the serial keeps the channel from looking owned by a sound that never started.
    s.serial = 0;
    return {};
  }
  // `pauseAll` holds only what was playing at that moment, so a sound begun during a pause is held
  // here, until `resumeAll`.
  if (paused_) Mix_Pause(channel);
  return {channel, s.serial};
}

void Audio::stop(Voice v) {
  if (!current(v)) return;
  Mix_HaltChannel(v.channel);
  channels_[static_cast<size_t>(v.channel)].serial = 0;
}

// The serial outlives a sound that ends by itself, so the mixer is asked as well. A paused sound
// still counts as playing.
bool Audio::isPlaying(Voice v) const { return current(v) && Mix_Playing(v.channel) != 0; }

void Audio::setVolume(Voice v, float volume) {
  if (!current(v)) return;
  channels_[static_cast<size_t>(v.channel)].volume = std::clamp(volume, 0.0f, 1.0f);
  applyGain(v.channel);
}

float Audio::gainOf(Voice v) const {
  if (!isPlaying(v)) return 0;
  const ChannelState& s = channels_[static_cast<size_t>(v.channel)];
  return s.volume * groupVolume_[index(s.group)];
}

void Audio::stopAll() {
  if (!device_) return;
  Mix_HaltChannel(-1);
  for (auto& s : channels_) s.serial = 0;
}

void Audio::setGroupVolume(MixerGroup group, float volume) {
  groupVolume_[index(group)] = std::clamp(volume, 0.0f, 1.0f);
  // Sounds under way change level at once. A finished channel may be set too, which does no harm,
  // as `play` sets the gain anew.
  for (size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].group == group) applyGain(static_cast<int>(i));
}

float Audio::gainFromDecibels(float decibels) {
  if (!(decibels > kSilentDecibels)) return 0;  // NaN too
  // 0 dB gives 1, -20 dB gives 0.1. Values above 0 dB give more than 1, which `setGroupVolume`
  // would clamp.
  return std::pow(10.0f, decibels / 20.0f);
}

void Audio::pauseAll() {
  // Kept even with no device, and read by `play` for sounds that start later.
  paused_ = true;
  if (device_) Mix_Pause(-1);
}

void Audio::resumeAll() {
  paused_ = false;
  if (device_) Mix_Resume(-1);
}

}  // namespace engine
