// The liquid pools in every shipped map: they show one at a time as the item bar chooses, rise with the
// slider and fill the map's hollows; what falls in splashes, a round splashes on its way through, and
// water, acid and lava each do their part to crates and humans.
#include <algorithm>

#include "engine/physics/physics.h"
#include "framework/config/layermask_config.h"
#include "framework/events/game_events.h"
#include "world/breakables/wooden_objects.h"
#include "world/pools/water_pool_controller.h"
#include "world/world_fixture.h"

namespace world_testing {
namespace {

using PyxenFramework::PrefabName;

class Pools : public WorldTest {
 protected:
  std::vector<WaterPoolController*> pools() {
    std::vector<WaterPoolController*> out;
    for (const auto& root : scene.roots())
      if (!root->destroying())
        for (auto* p : root->getAllInChildren<WaterPoolController>(true))
          if (!p->node().destroying() && p->node().parent()->parent()->activeInHierarchy()) out.push_back(p);
    return out;
  }
  WaterPoolController& pool(const char* tag) {
    for (auto* p : pools())
      if (p->node().tag() == tag) return *p;
    ADD_FAILURE() << "no pool of " << tag;
    return *pools().front();
  }
  void choose(ObjectID liquid, float level) {
    hub().gameEvents->onClickItem.raise(liquid);
    hub().gameEvents->onChangeLevelLiquid.raise(level);
  }
  static Node& holder(WaterPoolController& p) { return *p.node().parent(); }
  static float surface(WaterPoolController& p) { return p.trSurfacePoint->position().y; }
};

TEST_F(Pools, EveryMapHasTheThreePoolsInItsLowestGround) {
  for (int map = 0; map < 5; ++map) {
    SCOPED_TRACE(map);
    gameplay().EnterGame(map);
    frames(2);
    ASSERT_EQ(pools().size(), 3u);
    for (const char* tag : {"Water", "Acid", "Lava"}) {
      WaterPoolController& p = pool(tag);
      EXPECT_FALSE(holder(p).activeSelf());
      // The bottom of the liquid lies on the ground and it spans the floor between the walls.
      holder(p).setActive(true);
      p.ChangeLevelLiquid(1);
      const engine::Rect area = p.node().require<engine::Collider>().bounds();
      float lowest = 1e9f;  // the lowest ground under the pool, looked for across its width
      for (float x = area.x + 0.25f; x < area.x + area.width; x += 0.5f) {
        const auto hit = scene.physics().raycast({x, area.y + area.height + 0.5f}, {0, -1}, 30,
                                                 PyxenFramework::LayermaskConfig::maskGround);
        if (hit) lowest = std::min(lowest, hit.point.y);
      }
      EXPECT_NEAR(lowest, area.y, 0.02f);
      for (float side : {area.x - 0.3f, area.x + area.width + 0.3f})
        EXPECT_TRUE(
            scene.physics().overlapPoint({side, area.y + 0.2f}, PyxenFramework::LayermaskConfig::maskGround));
      EXPECT_NEAR(surface(p), area.y + area.height, 0.02f);
      holder(p).setActive(false);
    }
  }
}

TEST_F(Pools, ChoosingALiquidShowsItsPoolAloneAndTheSliderRaisesOnlyThatOne) {
  WaterPoolController& water = pool("Water");
  WaterPoolController& acid = pool("Acid");
  WaterPoolController& lava = pool("Lava");
  hub().gameEvents->onChangeLevelLiquid.raise(0.7f);  // nothing shown: nothing moves
  for (auto* p : {&water, &acid, &lava}) EXPECT_FALSE(holder(*p).activeSelf());
  choose(ObjectID::LevelAcid, 0.5f);
  EXPECT_TRUE(holder(acid).activeSelf());
  EXPECT_FALSE(holder(water).activeSelf());
  EXPECT_FALSE(holder(lava).activeSelf());
  EXPECT_FLOAT_EQ(holder(acid).localScale().y, 0.5f);
  EXPECT_FLOAT_EQ(acid.node().require("surface").lossyScale().y, 1);  // the surface keeps its drawing
  hub().gameEvents->onClickItem.raise(ObjectID::LevelAcid);           // chosen again: the level stays
  EXPECT_FLOAT_EQ(holder(acid).localScale().y, 0.5f);
  hub().gameEvents->onClickItem.raise(ObjectID::BrickCube);  // another item changes nothing
  EXPECT_TRUE(holder(acid).activeSelf());
  choose(ObjectID::LevelWater, 0.25f);
  EXPECT_FALSE(holder(acid).activeSelf());
  EXPECT_FLOAT_EQ(holder(water).localScale().y, 0.25f);
  hub().gameEvents->onClickItem.raise(ObjectID::LevelAcid);  // shown again, it starts empty
  EXPECT_FLOAT_EQ(holder(acid).localScale().y, 0);
}

TEST_F(Pools, WaterPutsOutABurningCrateWithASplash) {
  choose(ObjectID::LevelWater, 0.5f);
  run(0.2f);
  const float top = surface(pool("Water"));
  Node& crate = drop(ObjectID::Wood, 0, top + 1);
  auto& box = crate.require<WoodBoxController>();
  box.StartBurn();
  ASSERT_TRUE(box.IsFiring());
  const int splashes = effectsShown(PrefabName::WaterSplash);
  run(1);
  EXPECT_FALSE(box.IsFiring());
  EXPECT_EQ(effectsShown(PrefabName::WaterSplash) - splashes, 1);
  EXPECT_FALSE(box.IsBroken());
}

TEST_F(Pools, AcidKillsAHumanAndEatsItsLimbs) {
  choose(ObjectID::LevelAcid, 0.4f);
  HumanController& h = human(0, surface(pool("Acid")) + 1.6f);
  run(1);
  EXPECT_GE(effectsShown(PrefabName::AcidSplash), 1);
  run(2);
  EXPECT_TRUE(h.isDied);
  int eaten = 0;
  for (auto& part : h.bodyParts) eaten += part && !part->sourceInjectAcids.empty();
  EXPECT_GE(eaten, 3);
}

TEST_F(Pools, LavaSetsAHumanAlightAndDestroysACrate) {
  choose(ObjectID::LevelLava, 0.3f);
  const float top = surface(pool("Lava"));
  HumanController& h = human(-2, top + 1.2f);
  engine::Ref<Node> crate(drop(ObjectID::Wood, 3, top + 0.5f));
  // The splashes fade within two seconds of the fall, so they are counted while they show.
  int splashes = 0;
  for (int tenth = 0; tenth < 20; ++tenth) {
    run(0.1f);
    splashes = std::max(splashes, effectsShown(PrefabName::LavaSplash));
  }
  int burning = 0;
  for (auto& part : h.bodyParts) burning += part && part->isBurning;
  EXPECT_GE(burning, 3);
  EXPECT_TRUE(!crate || crate->destroying());
  EXPECT_GE(splashes, 1);
  run(6);
  EXPECT_TRUE(h.isDied);
}

TEST_F(Pools, ARoundSplashesOnceIntoEachLiquidAndGoesOnThroughIt) {
  struct Case {
    ObjectID level;
    const char* tag;
    PrefabName splash;
  };
  for (const Case& c : {Case{ObjectID::LevelWater, "Water", PrefabName::WaterSplash},
                        Case{ObjectID::LevelAcid, "Acid", PrefabName::AcidSplash},
                        Case{ObjectID::LevelLava, "Lava", PrefabName::LavaSplash}}) {
    SCOPED_TRACE(c.tag);
    choose(c.level, 0.3f);
    run(0.2f);
    Node* pistol = tap(ObjectID::Pistol, {0, surface(pool(c.tag)) + 1});
    ASSERT_TRUE(pistol);
    auto& body = pistol->require<engine::Rigidbody>();
    body.gravityScale = 0;  // held still in the air, the muzzle straight down into the pool
    body.setVelocity({0, 0});
    pistol->setRotation(-90);
    frames(1);
    const int splashes = effectsShown(c.splash), sparks = effectsShown(PrefabName::BrickSpark);
    pistol->require<IBaseActionObject>().Active();
    run(0.3f);
    EXPECT_EQ(effectsShown(c.splash) - splashes, 1);
    EXPECT_GT(effectsShown(PrefabName::BrickSpark), sparks) << "the round went on to the ground beneath";
    gameplay().ClearEverything();
    frames(1);
  }
}

TEST_F(Pools, PoolsLiveThroughASaveALoadAndClearingTheMap) {
  choose(ObjectID::LevelWater, 0.6f);
  drop(ObjectID::Wood, 0, 3);
  human(2, 3);
  run(1);
  ASSERT_TRUE(gameplay().SavecurrentMap(5));
  gameplay().ClearEverything();
  run(0.5f);
  ASSERT_TRUE(gameplay().LoadMap(5));
  run(1.5f);
  EXPECT_EQ(gameplay().CountObjectInMap(ObjectID::Wood), 1);
  hub().gameEvents->onChangeLevelLiquid.raise(0.2f);
  run(0.5f);
  gameplay().ClearEverything();
  run(0.5f);
}

}  // namespace
}  // namespace world_testing
