/*
 * Checks the managers that hand out templates, sprites and sounds by enumeration value. The
 * template and sprite tests work in a temporary asset folder where files appear only as a test
 * writes them, which shows what is loaded late and what a missing file leaves behind. The sound
 * test uses the game's own assets and a silent device. The asset root is shared by the whole
 * process, so each test puts the earlier one back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "engine/core/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"
#include "framework/config/resource_config.h"
#include "framework/managers/audio_mgr.h"
#include "framework/managers/prefabs_mgr.h"
#include "framework/managers/sprite_mgr.h"
#include "framework/utils/ultils_funtion.h"
#include "support/temp_folder.h"

using namespace PyxenFramework;
namespace fs = std::filesystem;

namespace {
struct Assets : ::testing::Test {
  testing_support::TempFolder root;
  // Taken while the fixture is built, before SetUp points the root elsewhere.
  fs::path saved = engine::Resources::root();
  engine::Scene scene;
  engine::ComponentRegistry registry;
  // Built from the scene and the registry, so it must stay declared below them.
  engine::Templates templates{scene, registry};

  void SetUp() override {
    engine::registerEngineComponents(registry);
    // The templates' paths are the game's own table.
    fs::create_directories(root / "Tables");
    // Only the table of paths is copied; the template files it names do not exist until a test
    // writes them.
    const std::string table = std::string(PrefabConfig::kPrefabTable) + ".csv";
    fs::copy_file(fs::path(TUMBLEBOX_SOURCE_ASSETS) / table, root / table);
    engine::Resources::setRoot(root.path());
  }
  void TearDown() override { engine::Resources::setRoot(saved); }
  void write(const std::string& path, const std::string& text) {
    fs::create_directories((root / path).parent_path());
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before anything reads it.
    std::ofstream(root / path) << text;
  }
  static DataItem row(ObjectID id, std::string prefab) {
    DataItem r;
    r.id = id;
    r.prefabPath = std::move(prefab);
    return r;
  }
};
}  // namespace

TEST_F(Assets, TemplatesAreKeyedByEnumerationAndLoadedOnFirstUse) {
  write("Bullets/bulletAk47.yaml", "tag: Bullet\n");  // PrefabName 7
  write("Items/Hammer.yaml", "tag: Weapon\n");        // the row of ObjectID 7
  for (int i = 1; i <= 4; ++i) write("Effects/BloodSplash" + std::to_string(i) + ".yaml", "tag: Splash\n");
  engine::Random random(3);
  PrefabsMgr prefabs(templates, random);
  prefabs.Init({row(ObjectID::PowerHammer, "Items/Hammer"), row(ObjectID::Knife, "Items/Knife")});
  EXPECT_EQ(templates.parseCount(), 0u);  // nothing is read until asked for

  // Both enumerations have the value 7 here. A cache keyed by the bare number would return the
  // bullet when asked for the hammer.
  ASSERT_EQ(static_cast<int>(PrefabName::BulletAk47), static_cast<int>(ObjectID::PowerHammer));
  const engine::Template* bullet = prefabs.GetPrefab(PrefabName::BulletAk47);
  const engine::Template* hammer = prefabs.GetPrefab(ObjectID::PowerHammer);
  ASSERT_TRUE(bullet && hammer);
  EXPECT_EQ(bullet->path(), "Bullets/bulletAk47");
  EXPECT_EQ(hammer->path(), "Items/Hammer");
  EXPECT_THROW(prefabs.GetPrefab(ObjectID::Pistol), engine::Fault);  // no catalogue row

  // A row whose file is missing gives null, while a missing row faults. The null is not kept, so
  // the same call succeeds once the file is written.
  EXPECT_EQ(prefabs.GetPrefab(ObjectID::Knife), nullptr);  // not drawn yet: tried again next time
  write("Items/Knife.yaml", "tag: Weapon\n");
  EXPECT_NE(prefabs.GetPrefab(ObjectID::Knife), nullptr);
  EXPECT_EQ(prefabs.dictModPrefabs.size(), 4u);
  // A catalogue row and a loaded template do not make Knife a mod template.
  EXPECT_THROW(prefabs.GetModTemplatePrefab(ObjectID::Knife), engine::Fault);

  std::map<std::string, int> counts;
  // An even choice among four gives about 1000 each with a standard deviation near 27, so the
  // margin of 120 is over four deviations wide.
  for (int i = 0; i < 4000; ++i) ++counts[prefabs.GetRandomBloodSplash()->path()];
  ASSERT_EQ(counts.size(), 4u);
  for (auto& [path, n] : counts) EXPECT_NEAR(n, 1000, 120) << path;

  PrefabsMgr twice(templates, random);
  // Two rows with one id fault at Init instead of one silently replacing the other.
  EXPECT_THROW(twice.Init({row(ObjectID::Knife, "a"), row(ObjectID::Knife, "b")}), engine::Fault);
}

TEST_F(Assets, SpritesAreCachedEvenWhenMissing) {
  SpriteMgr sprites;
  EXPECT_EQ(sprites.GetSprite(TeamLivingType::Red), nullptr);
  // The null is stored as an entry, so unlike a template a missing sprite is not looked for again.
  EXPECT_EQ(sprites.dictSprites.size(), 1u);
  EXPECT_THROW(sprites.GetSprite(TeamLivingType::None), engine::Fault);
}

TEST(AudioMgr, DuplicatesOverlapUnlessIgnoredAndWaitOutAPause) {
  // There is no fixture here, so the root is saved by hand. The inner block destroys the sounds,
  // the scene and the audio before the root goes back.
  const fs::path saved = engine::Resources::root();
  engine::Resources::setRoot(TUMBLEBOX_SOURCE_ASSETS);
  // Has to be set before Audio opens its device; the last argument makes it replace a value
  // already in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // plays into nothing, at a real device's pace
  {
    engine::Audio audio;
    engine::Scene scene;
    // AudioMgr is given only the scene and finds the audio through it, so the service is
    // registered first.
    scene.setService<engine::Audio>(&audio);
    AudioMgr sounds(scene);
    EXPECT_EQ(sounds.dictAudiosource.size(),
              engine::enumValues<SoundID>().size());  // each its object, at once
    EXPECT_TRUE(scene.find("Sounds/BulletNavalExplosion"));
    ASSERT_TRUE(audio.hasDevice());
    // Every sound of the game is read at once, those played by path too: none is read mid-game.
    const size_t loaded = audio.clipCount();
    EXPECT_EQ(loaded, engine::Resources::list(AudioMgr::kSoundFolder, ".wav").size());
    EXPECT_GT(loaded, engine::enumValues<SoundID>().size());
    audio.clip("Sounds/frostCrackle");  // played by path, by no entry of the table
    EXPECT_EQ(audio.clipCount(), loaded);
    {
      // With false each call adds a voice, giving 2; with true, as for WallBreak, the one voice
      // restarts and the count stays 1.
      sounds.PlaySound(SoundID::BombExplosion, false);
      sounds.PlaySound(SoundID::BombExplosion, false);
      EXPECT_EQ(sounds.PlayingCount(SoundID::BombExplosion), 2);
      sounds.PlaySound(SoundID::WallBreak, true);
      sounds.PlaySound(SoundID::WallBreak, true);
      EXPECT_EQ(sounds.PlayingCount(SoundID::WallBreak), 1);  // started again from the beginning
      UltilsFuntion::ChangeTimeScale(scene, 0);
      EXPECT_EQ(sounds.PlayingCount(SoundID::BombExplosion), 2);  // held, not dropped
      // Stopping also works on a sound that is held by the pause.
      sounds.StopSound(SoundID::WallBreak);
      EXPECT_EQ(sounds.PlayingCount(SoundID::WallBreak), 0);
    }
    sounds.SoundVolume(-20);
    EXPECT_NEAR(audio.groupVolume(engine::MixerGroup::Sound), 0.1f, 1e-4);
    // The volume is in decibels: -20 gives 10^(-20/20) = 0.1. By the same formula -50 would leave
    // about 0.003, but the bottom of the range is taken as full silence.
    sounds.SoundVolume(-50);
    EXPECT_EQ(audio.groupVolume(engine::MixerGroup::Sound), 0);
    sounds.MusicOn(true);
    EXPECT_EQ(audio.groupVolume(engine::MixerGroup::Music), 1);
    sounds.MusicOn(false);
    EXPECT_EQ(audio.groupVolume(engine::MixerGroup::Music), 0);
  }
  engine::Resources::setRoot(saved);
}
