#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/core/fault.h"
#include "engine/core/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/templates.h"
#include "support/temp_folder.h"

using namespace engine;
using testing_support::LogRecorder;
namespace fs = std::filesystem;

namespace {

/// The game's own sounds, played through the dummy driver, which plays into nothing at the speed of a
/// real device.
class AudioTest : public ::testing::Test {
 protected:
  AudioTest() : savedRoot_(Resources::root()) {
    Resources::setRoot(fs::path(TUMBLEBOX_TEST_DATA).parent_path().parent_path() / "assets");
    if (const char* d = std::getenv("SDL_AUDIODRIVER")) savedDriver_ = std::string(d);
    useDriver("dummy");  // never a real sound card, whoever runs the tests
  }
  ~AudioTest() override {
    Resources::setRoot(savedRoot_);
    if (savedDriver_) {
      setenv("SDL_AUDIODRIVER", savedDriver_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }
  static void useDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }

  /// Waits up to `seconds` of wall time for `done`.
  static bool within(double seconds, const std::function<bool()>& done) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
  static void wait(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

  /// Templates written into a folder of their own beside the game's sounds, made in a scene with sound.
  struct TemplateFolder {
    testing_support::TempFolder assets;
    Audio audio;
    Scene scene;
    ComponentRegistry registry;
    std::optional<Templates> templates;

    /// Each file: its name without ".yaml", and its text.
    explicit TemplateFolder(std::initializer_list<std::pair<const char*, const char*>> files) {
      fs::create_directory_symlink(Resources::root() / "Sounds", assets / "Sounds");
      for (const auto& [name, text] : files) std::ofstream(assets / (std::string(name) + ".yaml")) << text;
      Resources::setRoot(assets.path());
      scene.setService<Audio>(&audio);
      registerEngineComponents(registry);
      templates.emplace(scene, registry);
    }
  };

 private:
  fs::path savedRoot_;
  std::optional<std::string> savedDriver_;
};

}  // namespace

TEST_F(AudioTest, NoDeviceIsSilenceNotAnError) {
  useDriver("no-such-driver");
  const int64_t faults = Faults::count();
  LogRecorder warnings;
  std::vector<std::string> info;
  Log::Sink old = Log::setSink([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Info) info.emplace_back(text);
    if (level >= LogLevel::Warning) ADD_FAILURE() << text;
  });
  {
    Audio audio;
    EXPECT_FALSE(audio.hasDevice());
    Scene scene;
    scene.setService<Audio>(&audio);
    auto& source = scene.createNode("speaker").add<AudioSource>();
    source.clip = "Sounds/thud";
    source.loop = true;
    for (int i = 0; i < 3; ++i) {
      source.play();
      source.playOneShot("Sounds/click");
    }
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(source.clipLength(), 0.25f, 0.01f);  // the game still times things by it
    audio.setGroupVolume(MixerGroup::Music, 0.5f);
    audio.pauseAll();
    audio.resumeAll();
    scene.frame(0.02f);
  }
  Log::setSink(old);
  EXPECT_EQ(Faults::count(), faults);
  ASSERT_EQ(info.size(), 1u);  // said once, however often the game asks for a sound
  EXPECT_NE(info[0].find("silent"), std::string::npos);
}

TEST_F(AudioTest, ClipsLoadOnceAndMissingOnesFault) {
  Audio audio;
  ASSERT_TRUE(audio.hasDevice());
  const AudioClip& click = audio.clip("Sounds/click");
  EXPECT_EQ(&audio.clip("Sounds/click"), &click);
  EXPECT_NEAR(click.length(), 0.035f, 0.005f);
  EXPECT_NEAR(audio.clip("Sounds/chime").length(), 0.6f, 0.01f);
  EXPECT_THROW(audio.clip("Sounds/no-such-sound"), Fault);
  EXPECT_THROW(audio.clip("../secret"), Fault);

  // A template's missing clip is reported when the instance is made, on its node.
  Scene scene;
  scene.setService<Audio>(&audio);
  const int64_t faults = Faults::count();
  LogRecorder log;
  {
    Scene::BuildScope build(scene);
    scene.createNode("broken").add<AudioSource>().clip = "Sounds/missing";
  }
  EXPECT_EQ(Faults::count(), faults + 1);
  EXPECT_TRUE(log.contains("broken"));
}

TEST_F(AudioTest, SourcePlaysStopsLoopsAndStopsWithItsNode) {
  Audio audio;
  Scene scene;
  scene.setService<Audio>(&audio);
  Node& node = scene.createNode("speaker");
  auto& source = node.add<AudioSource>();
  source.clip = "Sounds/click";
  source.play();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_TRUE(within(2, [&] { return !source.isPlaying(); }));  // a 35 ms click ends by itself

  source.loop = true;
  source.play();
  wait(0.2);
  EXPECT_TRUE(source.isPlaying());
  source.stop();
  EXPECT_FALSE(source.isPlaying());

  source.play();
  node.setActive(false);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndGroupsSetTheGain) {
  Audio audio;
  Scene scene;
  scene.setService<Audio>(&audio);
  auto& music = scene.createNode("music").add<AudioSource>();
  music.clip = "Sounds/chime";
  music.group = MixerGroup::Music;
  music.loop = true;
  music.volume = 0.5f;
  auto& sfx = scene.createNode("sfx").add<AudioSource>();
  sfx.clip = "Sounds/thud";
  music.play();
  sfx.play();
  sfx.playOneShot("Sounds/thud");
  sfx.playOneShot("Sounds/thud");
  EXPECT_TRUE(sfx.isPlaying());  // one-shots do not cut off the source's own sound

  Audio::Voice voice = audio.play(audio.clip("Sounds/chime"), MixerGroup::Music, 0.8f, true);
  audio.setGroupVolume(MixerGroup::Music, Audio::gainFromDecibels(-20));
  EXPECT_NEAR(audio.gainOf(voice), 0.08f, 1e-4);  // a group's volume reaches voices already playing
  audio.setGroupVolume(MixerGroup::Music, Audio::gainFromDecibels(-90));
  EXPECT_EQ(audio.gainOf(voice), 0.0f);
  EXPECT_TRUE(audio.isPlaying(voice));
  EXPECT_EQ(audio.groupVolume(MixerGroup::Sound), 1.0f);
  audio.stop(voice);
  EXPECT_EQ(audio.gainOf(voice), 0.0f);
}

TEST_F(AudioTest, PauseHoldsEverySoundUntilResumed) {
  Audio audio;
  // The mixer works a few buffers ahead, which would hold all of a click: take the longest sound, so that a
  // busy machine that stalls this thread between play and pause still pauses it midway.
  const AudioClip& chime = audio.clip("Sounds/chime");
  Audio::Voice before = audio.play(chime, MixerGroup::Sound, 1, false);
  audio.pauseAll();
  Audio::Voice during = audio.play(chime, MixerGroup::Sound, 1, false);
  wait(1.2);  // twice the chime's length
  EXPECT_TRUE(audio.isPlaying(before));
  EXPECT_TRUE(audio.isPlaying(during));
  audio.resumeAll();
  EXPECT_TRUE(within(2, [&] { return !audio.isPlaying(before) && !audio.isPlaying(during); }));
}

TEST_F(AudioTest, SourceTakesItsValuesFromATemplate) {
  TemplateFolder f({{"speaker",
                     "components:\n"
                     "  AudioSource: {clip: Sounds/chime, volume: 0.5, loop: true, group: Music}\n"}});
  auto& source = *f.templates->instantiate("speaker").get<AudioSource>();
  EXPECT_EQ(source.clip, "Sounds/chime");
  EXPECT_EQ(source.volume, 0.5f);
  EXPECT_TRUE(source.loop);
  EXPECT_EQ(source.group, MixerGroup::Music);
  source.play();
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, PooledEffectSoundsEachTimeItIsActivated) {
  TemplateFolder f({{"puff", "components:\n  AudioSource: {clip: Sounds/thud, playOnEnable: true}\n"},
                    {"quiet", "components:\n  AudioSource: {clip: Sounds/thud}\n"}});
  Templates& templates = *f.templates;
  Node& puff = templates.instantiate("puff");
  auto& source = puff.require<AudioSource>();
  EXPECT_TRUE(source.isPlaying());
  puff.setActive(false);
  EXPECT_FALSE(source.isPlaying());
  puff.setActive(true);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FALSE(templates.instantiate("quiet").require<AudioSource>().isPlaying());
}
