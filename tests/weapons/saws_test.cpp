// The saws as they ship, on the real physics: a running saw cuts a limb off a human; against a test
// block it deals its full damage at once and a tenth of it at every tick, with the spark of the block's
// material; and a saw switched off or deleted while it cuts ends the cut: no more damage, the spark goes
// back to its pool and the block is told the saw has left.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "humans/base_body_part_controller.h"
#include "support/temp_folder.h"
#include "weapons/blade_fixture.h"
#include "weapons/melee/chainsaw_controller.h"

using namespace weapons_test;
using Bramwick::ChainSawController;

namespace {

/// A block that counts what a saw does to it.
class SawProbe : public Bramwick::BaseObjectController, public Bramwick::IDamage {
  TB_COMPONENT(SawProbe, Bramwick::BaseObjectController)
 public:
  Bramwick::MaterialType material = Bramwick::MaterialType::Metal;
  TB_FIELDS(material)
  float damageTaken = 0;
  int hits = 0, cuts = 0, exits = 0;

  Bramwick::MaterialType GetMaterialObject() override { return material; }
  void TakeDamage(float _damage, Vec2, Bramwick::SourceTakeDamage) override {
    damageTaken += _damage;
    ++hits;
  }
  void SawTrigger(Vec2, engine::Node&) override { ++cuts; }
  void SawExit(engine::Node&) override { ++exits; }
};

const ObjectID kSaws[] = {ObjectID::Chainsaw, ObjectID::SpikeSaw};

class Saws : public WeaponTest {
 protected:
  Saws() {
    testing_support::UseAssetsWithTemplate(assets, "TestItems/probe",
                                           "layer: Weapon\n"
                                           "components:\n"
                                           "  Rigidbody: {bodyType: Static}\n"
                                           "  BoxCollider: {size: [1.2, 0.3]}\n"
                                           "  SpriteRenderer: {sprite: Sprites/Materials/Steel}\n"
                                           "  SawProbe: {objectID: Steel}\n");
    registry.add<SawProbe>();
  }

  /// A probe block on the ground and the saw lying on it, its cutting part down and running.
  SawProbe& probe(Bramwick::MaterialType material) {
    engine::Node& block = templates->instantiate("TestItems/probe", nullptr, {0, 0.15f}, 0);
    auto& p = block.require<SawProbe>();
    p.material = material;
    return p;
  }
  ChainSawController& sawOn(ObjectID id, Vec2 at, float rotation) {
    engine::Node& n = weapon(id, at, rotation);
    auto& saw = n.require<ChainSawController>();
    saw.Active();
    return saw;
  }
  /// The saw on the probe block with its cutting part down. The chainsaw rests on its motor rather than
  /// its bar, so a finger holds it tipped forward onto the bar, as a player presses it to what it cuts.
  ChainSawController& sawOnProbe(ObjectID id) {
    if (id == ObjectID::SpikeSaw) return sawOn(id, {0, 0.45f}, 180);
    ChainSawController& saw = sawOn(id, {0, 0.4f}, -8);
    drag(saw.node(), saw.node().position());
    return saw;
  }
  static bool sparkShowing(const ChainSawController& saw) {
    for (const auto& c : saw.saw.dictEffectTrigger)
      if (c.spark && c.spark->activeInHierarchy()) return true;
    return false;
  }

  testing_support::TempFolder assets;
};

TEST_F(Saws, EachCutsALimbOffAHuman) {
  for (ObjectID id : kSaws) {
    SCOPED_TRACE(engine::enumName(id));
    HumanController& h = standingHuman(ObjectID::TomatoMan2, 0, 1);
    h.node().add<engine::FixedJoint>();  // a finger holds the body
    run(0.3f);
    engine::Node& arm = limb(h, "HandFront").node();
    // The saw held against the hand by a finger, its cutting part on it.
    ChainSawController& saw = sawOn(id, arm.position() + Vec2{0.3f, 0}, id == ObjectID::SpikeSaw ? 90 : 180);
    auto& finger = drag(saw.node(), arm.position());
    bool torn = false;
    for (int i = 0; i < 250 && !torn; ++i) {
      finger.target = arm.position();
      run(kStep);
      for (auto& part : h.bodyParts) torn = torn || (part && part->isBreaked);
    }
    EXPECT_TRUE(torn) << "a limb came off";
    EXPECT_GT(healthLost(h), 0);
    saw.node().destroy();
    h.node().destroy();
    run(0.1f);
    sandbox->living.clear();
  }
}

TEST_F(Saws, DamageAtOnceThenATenthEachTickWithTheSparkOfTheMaterial) {
  struct Case {
    Bramwick::MaterialType material;
    bool spark;
  };
  for (ObjectID id : kSaws)
    for (Case c : {Case{Bramwick::MaterialType::Metal, true}, Case{Bramwick::MaterialType::Fabric, false}}) {
      SCOPED_TRACE(std::string(engine::enumName(id)) + " on " + std::string(engine::enumName(c.material)));
      SawProbe& block = probe(c.material);
      ChainSawController& saw = sawOnProbe(id);
      run(0.6f);
      ASSERT_FALSE(saw.saw.dictEffectTrigger.empty()) << "cutting";
      EXPECT_GT(block.cuts, 0);
      EXPECT_EQ(sparkShowing(saw), c.spark);
      const float period = saw.TickPeriod();
      const float before = block.damageTaken;
      const int hitsBefore = block.hits;
      run(1);
      const int ticks = block.hits - hitsBefore;
      EXPECT_NEAR(ticks, 1 / period, 2) << "one tick a period";
      EXPECT_NEAR(block.damageTaken - before, ticks * saw.damage * 0.1f, 1e-3f);
      saw.node().destroy();
      block.node().destroy();
      run(0.1f);
    }
}

TEST_F(Saws, ASawSwitchedOffOrDeletedEndsItsCut) {
  for (ObjectID id : kSaws)
    for (bool deleted : {false, true}) {
      SCOPED_TRACE(std::string(engine::enumName(id)) + (deleted ? " deleted" : " switched off"));
      SawProbe& block = probe(Bramwick::MaterialType::Metal);
      ChainSawController& saw = sawOnProbe(id);
      run(0.6f);
      ASSERT_FALSE(saw.saw.dictEffectTrigger.empty());
      engine::Ref<engine::Node> spark = saw.saw.dictEffectTrigger.front().spark;
      ASSERT_TRUE(spark && spark->activeSelf());
      const int exitsBefore = block.exits;
      if (deleted) {
        saw.node().destroy();
      } else {
        saw.Deactive();
        EXPECT_TRUE(saw.saw.dictEffectTrigger.empty());
      }
      run(0.1f);
      const float after = block.damageTaken;
      run(1);
      EXPECT_FLOAT_EQ(block.damageTaken, after) << "no cut goes on";
      EXPECT_FALSE(spark && spark->activeSelf()) << "the spark went back to its pool";
      EXPECT_GT(block.exits, exitsBefore) << "the block was told the saw left";
      if (!deleted) saw.node().destroy();
      block.node().destroy();
      run(0.1f);
    }
}

}  // namespace
