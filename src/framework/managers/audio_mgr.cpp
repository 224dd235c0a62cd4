#include "framework/managers/audio_mgr.h"

#include <algorithm>

#include "engine/core/resources.h"
#include "engine/motion/tween.h"
#include "framework/config/resource_config.h"

namespace PyxenFramework {

AudioMgr::AudioMgr(engine::Scene& scene) : scene_(scene) {
  engine::Node& root = scene.createNode(kRootName);
  root.setKeepOnLoad(true);
  root_ = root;
  for (SoundID id : engine::enumValues<SoundID>()) makeSoundObject(id);
  // The sounds that items and effects play by path are read now too, beside the table's: one first
  // heard in the middle of play (a freeze, a bite, an effect's own) would read and convert its file in
  // that frame, and the clips kept would go on growing with every new thing a long session does.
  if (engine::Audio* audio = scene.service<engine::Audio>())
    for (const std::string& path : engine::Resources::list(kSoundFolder, ".wav")) audio->clip(path);
}

engine::AudioSource& AudioMgr::makeSoundObject(SoundID soundId) {
  const std::string path = AudioConfig::dictAudioPaths(soundId);
  engine::Node* parent = root_.get();
  engine::Node& node = scene_.createNode(engine::enumName(soundId), parent);
  engine::AudioSource* added = nullptr;
  {
    // The clip is set before the source is created, so that a missing file shows at once.
    engine::Scene::BuildScope build(scene_);
    added = &node.add<engine::AudioSource>();
    added->clip = path;
  }
  dictAudiosource[soundId] = *added;
  return *added;
}

engine::AudioSource& AudioMgr::source(SoundID soundId) {
  auto it = dictAudiosource.find(soundId);
  if (it == dictAudiosource.end() || !it->second) return makeSoundObject(soundId);
  return *it->second;
}

engine::AudioSource* AudioMgr::GetAudioSource(SoundID soundId) {
  auto it = dictAudiosource.find(soundId);
  return it == dictAudiosource.end() ? nullptr : it->second.get();
}

void AudioMgr::PlaySound(SoundID soundId, bool ignoreDuplicate) {
  engine::AudioSource& own = source(soundId);
  if (ignoreDuplicate) {
    own.node().setActive(true);
    own.play();
    return;
  }
  engine::Audio* audio = scene_.service<engine::Audio>();
  if (!audio) return;
  auto& voices = copies_[soundId];
  std::erase_if(voices, [audio](engine::Audio::Voice v) { return !audio->isPlaying(v); });
  engine::Audio::Voice v = audio->play(audio->clip(own.clip), own.group, own.volume, false);
  if (audio->isPlaying(v)) voices.push_back(v);
}

void AudioMgr::PlaySoundLoop(SoundID soundId, float playTime) {
  engine::AudioSource& own = source(soundId);
  own.node().setActive(true);
  own.play();
  engine::Ref<engine::AudioSource> ref(own);
  scene_.tweens()
      .after(&own.node(), playTime,
             [ref] {
               if (ref) ref->stop();
             })
      .realTime();
}

void AudioMgr::StopSound(SoundID soundId) {
  if (engine::AudioSource* own = GetAudioSource(soundId)) own->stop();
}

int AudioMgr::PlayingCount(SoundID soundId) {
  engine::Audio* audio = scene_.service<engine::Audio>();
  if (!audio) return 0;
  int n = source(soundId).isPlaying() ? 1 : 0;
  for (engine::Audio::Voice v : copies_[soundId]) n += audio->isPlaying(v) ? 1 : 0;
  return n;
}

void AudioMgr::setGroup(engine::MixerGroup group, float decibels) {
  const float min =
      group == engine::MixerGroup::Music ? AudioConfig::MIN_MUSIC_VOLUME : AudioConfig::MIN_SFX_VOLUME;
  const float level = decibels > min ? decibels : AudioConfig::VOLUME_OFF;
  if (engine::Audio* audio = scene_.service<engine::Audio>())
    audio->setGroupVolume(group, engine::Audio::gainFromDecibels(level));
}

void AudioMgr::MusicOn(bool on) {
  setGroup(engine::MixerGroup::Music, on ? AudioConfig::MAX_MUSIC_VOLUME : AudioConfig::VOLUME_OFF);
}

void AudioMgr::SoundOn(bool on) {
  setGroup(engine::MixerGroup::Sound, on ? AudioConfig::MAX_SFX_VOLUME : AudioConfig::VOLUME_OFF);
}

}  // namespace PyxenFramework
