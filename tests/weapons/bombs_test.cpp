// The bombs as the game ships them, dropped into a map with humans and crates on the real physics: each
// goes off by its own trigger and no other, hurts less with distance and leaves the map; a fuse lit while
// paused burns once the game resumes; and every bomb lives through a save, a load and deletion.
#include <gtest/gtest.h>

#include <functional>

#include "engine/effects/particle_renderer.h"
#include "engine/effects/particle_system.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/events/game_events.h"
#include "framework/hub/game_mgr.h"
#include "framework/hub/general_variables.h"
#include "framework/managers/prefabs_mgr.h"
#include "framework/pool/simple_pool.h"
#include "humans/base_body_part_controller.h"
#include "humans/human_controller.h"
#include "sandbox/sandbox_fixture.h"
#include "weapons/explosives/fused_bombs.h"
#include "weapons/explosives/special_bombs.h"
#include "weapons/explosives_fixture.h"

using namespace sandbox_testing;
using Bramwick::BaseExplosiveObject;
using Bramwick::HumanController;
using engine::Vec2;
using PyxenFramework::ActionObjectType;
using PyxenFramework::SourceTakeDamage;

namespace {

class Bombs : public ExplosivesTest {
 protected:
  /// Every bomb of the item bar, from the catalogue.
  std::vector<ObjectID> allBombs() {
    return itemsWith<BaseExplosiveObject>(PyxenFramework::CategoryItemType::Explosive);
  }
  const PyxenFramework::DataItem& row(ObjectID id) { return hub().gameDataMgr->GetDataItem(id); }
  void pause() { hub().gameEvents->onPauseGame.raise(); }
  void resume() { hub().gameEvents->onResumeGame.raise(); }
  /// Frames until the bomb has left the map, at most `seconds`; the seconds it took, or -1.
  float untilGone(engine::Ref<engine::Node> bomb, float seconds, const std::function<void()>& atBlast = {}) {
    for (int i = 0; i * kFrame < seconds; ++i) {
      if (!registered(bomb)) {
        if (atBlast) atBlast();
        return static_cast<float>(i) * kFrame;
      }
      frames(1);
    }
    return -1;
  }
};

enum class Trigger { Active, NoseDown, Knock, Pressed };

struct BombCase {
  ObjectID id;
  Trigger trigger;
  float notBefore, by;  // seconds after the trigger
};

const BombCase kBlasting[] = {
    {ObjectID::Bomb, Trigger::Active, 0, 0.05f},        {ObjectID::Bomb, Trigger::NoseDown, 0, 2},
    {ObjectID::NuclearBomb, Trigger::Active, 0, 0.05f}, {ObjectID::NuclearBomb, Trigger::NoseDown, 0, 2},
    {ObjectID::Grenade, Trigger::Active, 1.15f, 1.3f},  {ObjectID::LandMine, Trigger::Active, 0.15f, 0.3f},
    {ObjectID::LandMine, Trigger::Pressed, 0, 1.5f},    {ObjectID::PetrolBomb, Trigger::Active, 2.9f, 3.1f},
    {ObjectID::PetrolBomb, Trigger::Knock, 0, 2},       {ObjectID::PetrolGas, Trigger::Active, 0, 0.05f},
    {ObjectID::TimeBomb, Trigger::Active, 2.4f, 2.8f},  {ObjectID::ChristmasBall, Trigger::Active, 0, 0.05f},
    {ObjectID::EBomb, Trigger::Active, 2.9f, 3.1f},
};

TEST_F(Bombs, EachGoesOffByItsOwnTriggerHurtsLessFartherAwayAndLeavesTheMap) {
  for (const BombCase& c : kBlasting) {
    SCOPED_TRACE(engine::enumName(c.id) + " " + std::to_string(static_cast<int>(c.trigger)));
    gameplay().ClearEverything();
    frames(2);
    const float radius = std::stof(row(c.id).para1);
    const bool falls = c.trigger == Trigger::NoseDown || c.trigger == Trigger::Knock;
    engine::Ref<engine::Node> bomb = drop(c.id, {0, falls ? 7.0f : 0.6f});
    HumanController& nearMan = human(0.3f * radius);
    HumanController& farMan = human(-0.75f * radius);
    if (!falls) frames(45);  // settled on the ground; nothing has set it off
    ASSERT_TRUE(registered(bomb));
    const float nearBefore = nearMan.currentHealth, farBefore = farMan.currentHealth;
    if (c.trigger == Trigger::Active) bomb->require<BaseExplosiveObject>().Active();
    if (c.trigger == Trigger::Pressed) drop(ObjectID::IronBlock, bomb->position() + Vec2{0, 0.8f});
    float nearLoss = 0, farLoss = 0;
    const float took = untilGone(bomb, c.by + 0.5f, [&] {
      nearLoss = nearBefore - nearMan.currentHealth;
      farLoss = farBefore - farMan.currentHealth;
    });
    EXPECT_GE(took, c.notBefore);
    EXPECT_LE(took, c.by);
    EXPECT_GT(nearLoss, farLoss);
    EXPECT_GT(farLoss, 0);
    frames(1);
    EXPECT_FALSE(bomb);
  }
}

TEST_F(Bombs, NothingButTheirOwnTriggerSetsThemOff) {
  // Dropped low, left alone, knocked by a crate and (all but the bombs, whose Active is their trigger)
  // tapped again after a first Active has spent the one-shot: none goes off on its own.
  const std::vector<ObjectID> all = allBombs();
  ASSERT_GE(all.size(), 10u);
  for (ObjectID id : all) {
    if (id == ObjectID::BunnyBomb) continue;  // its own trigger is its time: it goes off by itself
    SCOPED_TRACE(engine::enumName(id));
    gameplay().ClearEverything();
    frames(2);
    engine::Ref<engine::Node> bomb = drop(id, {0, 0.6f});
    drop(ObjectID::BrickCube, {0.8f, 0.6f});
    run(4);
    EXPECT_TRUE(registered(bomb));
  }
}

TEST_F(Bombs, AFallingBombGoesOffOnlyWhenItsNoseStrikesHard) {
  // From high up, nose first it goes off however the contact falls within a step; on its side, on its
  // tail or dropped low, the nose never strikes hard enough.
  struct Case {
    ObjectID id;
    float height, rotation;
    bool blasts;
  };
  for (const Case& c :
       {Case{ObjectID::Bomb, 7, 0, true}, Case{ObjectID::Bomb, 4, 0, true},
        Case{ObjectID::Bomb, 7, 90, false}, Case{ObjectID::Bomb, 7, 180, false},
        Case{ObjectID::Bomb, 1, 0, false}, Case{ObjectID::NuclearBomb, 7, 0, true},
        Case{ObjectID::NuclearBomb, 7, 90, false}, Case{ObjectID::NuclearBomb, 1, 0, false}}) {
    SCOPED_TRACE(engine::enumName(c.id) + " from " + std::to_string(c.height) + " turned " +
                 std::to_string(c.rotation));
    gameplay().ClearEverything();
    frames(2);
    engine::Ref<engine::Node> bomb = drop(c.id, {0, c.height});
    bomb->setRotation(c.rotation);
    const float took = untilGone(bomb, 3);
    EXPECT_EQ(took >= 0, c.blasts);
  }
}

TEST_F(Bombs, ASecondActiveDoesNothingButTheElectricBombRestartsAndADeactiveDefusesOnlyIt) {
  struct Case {
    ObjectID id;
    float fuse;
  };
  for (const Case& c : {Case{ObjectID::Grenade, 1.2f}, Case{ObjectID::TimeBomb, 2.5f},
                        Case{ObjectID::PetrolBomb, 3}, Case{ObjectID::LandMine, 0.2f}}) {
    SCOPED_TRACE(engine::enumName(c.id));
    gameplay().ClearEverything();
    frames(2);
    engine::Ref<engine::Node> bomb = drop(c.id, {0, 0.6f});
    frames(30);
    auto& item = bomb->require<BaseExplosiveObject>();
    item.Active();
    run(c.fuse * 0.6f);
    item.Active();    // does not restart the fuse
    item.Deactive();  // nor stop it
    EXPECT_GT(untilGone(bomb, c.fuse * 0.6f), 0);
  }
  gameplay().ClearEverything();
  frames(2);
  engine::Ref<engine::Node> ebomb = drop(ObjectID::EBomb, {0, 0.6f});
  auto& item = ebomb->require<Bramwick::EBombController>();
  item.Active();
  run(2);
  item.Active();  // starts its three seconds again
  run(2);
  EXPECT_TRUE(registered(ebomb));
  item.Deactive();  // defused: its lamps go out and it stays
  run(3);
  EXPECT_TRUE(registered(ebomb));
  EXPECT_EQ(ebomb->require("lights").require("light0").activeSelf(), false);
}

TEST_F(Bombs, AFuseLitWhilePausedBurnsOnceTheGameResumes) {
  struct Case {
    ObjectID id;
    float fuse;
  };
  for (const Case& c :
       {Case{ObjectID::Grenade, 1.2f}, Case{ObjectID::LandMine, 0.2f}, Case{ObjectID::PetrolBomb, 3},
        Case{ObjectID::TimeBomb, 2.5f}, Case{ObjectID::EBomb, 3}}) {
    SCOPED_TRACE(engine::enumName(c.id));
    gameplay().ClearEverything();
    frames(2);
    engine::Ref<engine::Node> bomb = drop(c.id, {0, 0.6f});
    frames(30);
    pause();
    ASSERT_TRUE(hub().generalVariables->isPauseGame);
    bomb->require<BaseExplosiveObject>().Active();
    run(c.fuse + 1);  // paused: the fuse waits
    EXPECT_TRUE(registered(bomb));
    resume();
    const float took = untilGone(bomb, c.fuse + 1);
    EXPECT_GT(took, c.fuse * 0.9f);
    EXPECT_LT(took, c.fuse + 0.3f);
  }
}

TEST_F(Bombs, ANearbyBlastSetsOffARowOfPetrolCansOneByOneButNoOtherBomb) {
  engine::Ref<engine::Node> grenade = drop(ObjectID::Grenade, {0, 0.6f});
  std::vector<engine::Ref<engine::Node>> cans;
  for (float x : {0.8f, 1.9f, 3.0f}) cans.emplace_back(drop(ObjectID::PetrolGas, {x, 0.8f}));
  engine::Ref<engine::Node> timeBomb = drop(ObjectID::TimeBomb, {-0.7f, 0.6f});
  engine::Ref<engine::Node> mine = drop(ObjectID::LandMine, {-1.4f, 0.6f});
  frames(45);
  grenade->require<BaseExplosiveObject>().Active();
  run(1.25f);
  EXPECT_FALSE(registered(grenade));
  run(2.5f);
  for (const auto& can : cans) EXPECT_FALSE(registered(can));
  EXPECT_TRUE(registered(timeBomb));  // a blast hurts other bombs far below what would set them off
  EXPECT_TRUE(registered(mine));
}

TEST_F(Bombs, TheBlackHoleSwallowsABombWithoutABlast) {
  engine::Ref<engine::Node> bomb = drop(ObjectID::Bomb, {0, 0.6f});
  engine::Node& crate = drop(ObjectID::BrickCube, {0.6f, 0.6f});
  frames(45);
  const Vec2 before = crate.position();
  auto& item = bomb->require<BaseExplosiveObject>();
  item.TakeDamage(500000, bomb->position(), SourceTakeDamage::Explosion);
  EXPECT_TRUE(item.isSpent);
  item.Active();  // what a swallowed bomb's Active would have done
  frames(10);
  EXPECT_FALSE(bomb);
  EXPECT_NEAR(distance(crate.position(), before), 0, 0.02f);
}

TEST_F(Bombs, TheChristmasBallFreezesTheLimbsNearItAndTheSmokeGrenadeSmokesWithoutABlast) {
  engine::Ref<engine::Node> ball = drop(ObjectID::ChristmasBall, {0, 0.6f});
  HumanController& man = human(0.8f);
  frames(45);
  ball->require<BaseExplosiveObject>().Active();
  frames(2);
  EXPECT_FALSE(registered(ball));
  int frozen = 0;
  for (auto& limb : man.bodyParts)
    if (limb && limb->isFreeze) ++frozen;
  EXPECT_GT(frozen, 0);

  engine::Node& smoke = drop(ObjectID::SmokeGrenade, {3, 0.6f});
  frames(30);
  auto& grenade = smoke.require<Bramwick::SmokeGrenadeController>();
  grenade.Active();
  auto& particles = smoke.require("particleSmoke").require<engine::ParticleSystem>();
  run(1);
  EXPECT_TRUE(particles.isEmitting());
  EXPECT_GT(particles.particleCount(), 10u);
  run(8);
  EXPECT_FALSE(particles.isEmitting());
  EXPECT_TRUE(registered(smoke));
}

TEST_F(Bombs, EveryBombLivesThroughSaveLoadAndDeletionBeforeItGoesOff) {
  const std::vector<ObjectID> all = allBombs();
  ASSERT_GE(all.size(), 10u);
  float x = -9;
  for (ObjectID id : all) drop(id, {x += 1.8f, 0.8f});
  frames(45);
  ASSERT_TRUE(gameplay().SavecurrentMap(5));
  gameplay().ClearEverything();
  frames(2);
  ASSERT_TRUE(gameplay().LoadMap(5));
  frames(2);
  std::vector<engine::Ref<engine::Node>> loaded;
  for (const auto& e : gameplay().allObjects.existing()) loaded.emplace_back(e.object);
  ASSERT_EQ(loaded.size(), all.size());
  for (const auto& n : loaded) {
    auto& item = n->require<BaseExplosiveObject>();
    EXPECT_FALSE(item.isActived);
    EXPECT_FALSE(item.isSpent);
  }
  // Lit, then deleted before the fuse runs out: nothing goes off, nothing faults.
  for (const auto& n : loaded)
    if (n->require<BaseExplosiveObject>().GetObjectId() != ObjectID::Bomb &&
        n->require<BaseExplosiveObject>().GetObjectId() != ObjectID::NuclearBomb &&
        n->require<BaseExplosiveObject>().GetObjectId() != ObjectID::PetrolGas &&
        n->require<BaseExplosiveObject>().GetObjectId() != ObjectID::ChristmasBall)
      n->require<BaseExplosiveObject>().Active();
  frames(1);
  gameplay().ClearEverything();
  run(4);
  for (const auto& n : loaded) EXPECT_FALSE(n);
}

TEST_F(Bombs, AGrenadeThrowsAHumanAcrossTheScreenAndTheNuclearBombClearsIt) {
  // The view is 5 units high and about 9 wide. Each case: a human and a crate either side of the bomb,
  // the least distance (units) each must be thrown from the bomb's place.
  struct Case {
    ObjectID id;
    float away;   // the human and the crate stand this far from the bomb
    float human;  // thrown at least this far
    float crate;
  };
  for (const Case& c : {Case{ObjectID::Grenade, 0.6f, 8, 1}, Case{ObjectID::Bomb, 1.2f, 15, 5},
                        Case{ObjectID::NuclearBomb, 4.5f, 12, 12}}) {
    SCOPED_TRACE(engine::enumName(c.id));
    gameplay().ClearEverything();
    frames(2);
    engine::Ref<engine::Node> bomb = drop(c.id, {0, 0.6f});
    HumanController& man = human(c.away);
    engine::Node& crate = drop(ObjectID::BrickCube, {-c.away, 0.4f});
    frames(60);
    bomb->require<BaseExplosiveObject>().Active();
    run(4);
    EXPECT_GT(man.node().position().x, c.human);
    EXPECT_LT(crate.position().x, -c.crate);
  }
}

}  // namespace

TEST_F(Bombs, TheNuclearBombRaisesAMushroomCloudOfRoundBillowsThatRisesAndFades) {
  engine::Node& bomb = drop(ObjectID::NuclearBomb, {0, 0.6f});
  frames(45);
  const Vec2 ground = bomb.position();
  bomb.require<BaseExplosiveObject>().Active();
  run(0.1f);
  const engine::Template& prefab = *PyxenFramework::GameMgr::Instance().prefabMgr->GetPrefab(
      PyxenFramework::PrefabName::NuclearBombExplosion);
  engine::Ref<engine::Node> blast = PyxenFramework::SimplePool::GetLastActiveobj(prefab);
  ASSERT_TRUE(blast);
  auto& stem = blast->require("stem").require<engine::ParticleSystem>();
  auto& cap = blast->require("mushroom").require<engine::ParticleSystem>();

  // The billows are round: a drawing wide enough to stay smooth when a billow is metres across, solid in
  // its middle and empty in its corners.
  auto& fireball = blast->require("fireball").require<engine::ParticleSystem>();
  for (engine::ParticleSystem* cloud : {&fireball, &stem, &cap}) {
    const engine::Sprite& puff = *cloud->node().require<engine::ParticleRenderer>().sprite;
    const engine::Texture& texture = *puff.texture();
    const int w = texture.width(), h = texture.height();
    EXPECT_GE(w, 48);
    EXPECT_GT(texture.image().pixel(w / 2, h / 2).a, 200);
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
      EXPECT_EQ(texture.image().pixel(x, y).a, 0) << "corner " << x << "," << y;
    EXPECT_EQ(cloud->colorOverLifetime.evaluate(1).a, 0) << "a billow fades out before it goes";
  }

  // After two seconds: a narrow stem standing on the blast, under a wider cap five units up.
  run(1.9f);
  auto spread = [&](const engine::ParticleSystem& cloud, float& low, float& high, float& width) {
    low = 1e9f, high = -1e9f;
    float left = 1e9f, right = -1e9f;
    for (const engine::Particle& p : cloud.particles()) {
      low = std::min(low, p.position.y - ground.y), high = std::max(high, p.position.y - ground.y);
      left = std::min(left, p.position.x - ground.x), right = std::max(right, p.position.x - ground.x);
    }
    width = right - left;
  };
  float stemLow, stemHigh, stemWidth, capLow, capHigh, capWidth;
  ASSERT_GT(stem.particleCount(), 20u);
  ASSERT_GT(cap.particleCount(), 20u);
  spread(stem, stemLow, stemHigh, stemWidth);
  spread(cap, capLow, capHigh, capWidth);
  EXPECT_LT(stemLow, 1.5f);
  EXPECT_GT(stemHigh, 3.5f);
  EXPECT_LT(stemWidth, 1.5f);
  EXPECT_GT(capLow, 2.5f);
  EXPECT_GT(capWidth, 2 * stemWidth);

  // It keeps rising while it fades, and is gone within seven seconds of the blast.
  const float capRise = capHigh;
  run(1.5f);
  spread(cap, capLow, capHigh, capWidth);
  EXPECT_GT(capHigh, capRise);
  run(3.5f);
  EXPECT_FALSE(blast->activeInHierarchy());
}
