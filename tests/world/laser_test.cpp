// The shipped beam emitter on the real physics: switched on, it hurts and shoves a standing human at its
// tick and its beam ends on it, sparking there by what it hits; it passes over what stands on its own
// layer; switched off, it is dark.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/rigidbody.h"
#include "framework/config/resource_config.h"
#include "humans/sandbox_fixture.h"
#include "world/hazards/laser_controller.h"

namespace humans_test {
namespace {

using Bramwick::LaserController;
using PyxenFramework::PrefabName;

class Laser : public BodySandboxTest {
 protected:
  /// An emitter at chest height left of x = 0, facing right, with the numbers its owner gives it.
  LaserController& emitter(Vec2 at = {-1.5f, 0.65f}) {
    engine::Node& n = templates->instantiate("Other/LaserEmitter", nullptr, at, 0);
    auto& laser = n.require<LaserController>();
    laser.SetPara(15, 0.1f, 5, 600);
    return laser;
  }
  float beamLength(LaserController& laser) { return laser.trLaser->localScale().x; }
  /// The pooled sparks of one kind showing within 0.2 of the beam's end.
  int sparksAtBeamEnd(LaserController& laser, PrefabName spark) {
    const std::string& path = PyxenFramework::PrefabConfig::PrefabPath(spark);
    const std::string prefix = path.substr(path.rfind('/') + 1) + " (";
    int n = 0;
    for (const auto& root : scene.roots())
      if (root->activeSelf() && root->name().starts_with(prefix) &&
          engine::distance(root->position(), laser.particleEnd->position()) < 0.2f)
        ++n;
    return n;
  }
};

TEST_F(Laser, ItSparksWhereItHitsByTheMaterialItHits) {
  struct Case {
    const char* what;
    PrefabName spark, other;
    float beamHeight;
  };
  for (const Case& c : {Case{"a human", PrefabName::BloodSpark, PrefabName::MetalSpark, 0.65f},
                        Case{"an iron block", PrefabName::MetalSpark, PrefabName::BloodSpark, 0.2f}}) {
    SCOPED_TRACE(c.what);
    engine::Node& target = c.spark == PrefabName::BloodSpark ? standingHuman(ObjectID::TomatoMan2, 0).node()
                                                             : item(ObjectID::IronBlock, {0, 0.25f});
    run(1);
    LaserController& laser = emitter({-1.5f, c.beamHeight});
    laser.Active();
    run(0.35f);
    ASSERT_TRUE(laser.particleEnd->activeSelf());
    EXPECT_GE(sparksAtBeamEnd(laser, c.spark), 1);
    EXPECT_EQ(sparksAtBeamEnd(laser, c.other), 0);
    laser.node().destroy();
    target.destroy();
    sandbox->living.clear();
    run(1.5f);  // the sparks go back to the pool
  }
}

TEST_F(Laser, ItHurtsAndShovesWhatItHitsAtItsTickAndItsBeamEndsThere) {
  HumanController& h = standingHuman(ObjectID::TomatoMan2, 0);
  run(1);
  LaserController& laser = emitter();
  const float health = h.Health();
  laser.Active();
  EXPECT_TRUE(laser.trLaser->activeSelf());
  run(0.55f);
  EXPECT_LT(h.Health(), health);
  EXPECT_LT(beamLength(laser), 2.5f) << "the beam stops on the body";
  EXPECT_TRUE(laser.particleEnd->activeSelf());
  EXPECT_GT(h.node().position().x, 0.02f) << "pushed the way the beam points";
  laser.Deactive();
  EXPECT_FALSE(laser.trLaser->activeSelf());
  const float after = h.Health();
  run(0.5f);
  EXPECT_EQ(h.Health(), after) << "off, it hurts no more";
}

TEST_F(Laser, ItPassesOverItsOwnLayerAndRunsToFullLengthFacingEitherWay) {
  HumanController& h = standingHuman(ObjectID::TomatoMan2, 0);
  run(1);
  LaserController& own = emitter();
  own.node().setLayer(h.node().layer());
  const float health = h.Health();
  own.Active();
  run(0.55f);
  EXPECT_EQ(h.Health(), health) << "its own side is not hurt";
  EXPECT_NEAR(beamLength(own), 5, 1e-3f);
  EXPECT_FALSE(own.particleEnd->activeSelf());
  own.Deactive();

  LaserController& mirrored = emitter({1.5f, 0.65f});
  mirrored.node().setLocalScale({-1, 1});  // faces left, toward the human
  mirrored.Active();
  run(0.55f);
  EXPECT_LT(h.Health(), health);
  EXPECT_LT(beamLength(mirrored), 2.5f);
}

TEST_F(Laser, DeletingTheEmitterOrItsTargetWhileItBurnsFaultsNothing) {
  HumanController& h = standingHuman(ObjectID::TomatoMan2, 0);
  run(1);
  LaserController& laser = emitter();
  laser.Active();
  run(0.25f);
  h.node().destroy();
  run(0.25f);
  EXPECT_NEAR(beamLength(laser), 5, 1e-3f);
  laser.node().destroy();
  run(0.25f);
}

}  // namespace
}  // namespace humans_test
