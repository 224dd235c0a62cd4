// Every piercing blade as it ships, on the real physics: thrown at a standing human it sticks in the
// flesh, holds the body on the blade and lets go when a finger pulls it back off; flipped it does the
// same with its limits mirrored; metal is never pierced.
#include <gtest/gtest.h>

#include "weapons/blade_fixture.h"
#include "weapons/blades/piercing_blade.h"

using namespace weapons_test;
using Bramwick::PiercingBlade;

namespace {

struct BladeCase {
  ObjectID id;
  float tip;  // units from the item's centre to its tip
};
const BladeCase kBlades[] = {
    {ObjectID::Knife, 0.125f},
    {ObjectID::Katana, 0.325f},
    {ObjectID::Pike, 0.55f},
};

class Blades : public WeaponTest {
 protected:
  /// The blade flying tip first at the chest of a human standing at x = 0.
  PiercingBlade& throwAt(const BladeCase& c, bool flipped) {
    const float gap = 0.25f;
    engine::Node& n = weapon(c.id, {-gap - c.tip, 0.68f});
    auto& blade = n.require<PiercingBlade>();
    if (flipped) blade.FlipVerticle();
    n.setRotation(-90);
    if (tipDirection(n).x < 0) n.setRotation(90);  // the tip toward +x
    run(0.02f);
    n.require<engine::Rigidbody>().setVelocity({8, 0});
    return blade;
  }
  /// The limb of the human the blade holds, or null.
  engine::Node* heldLimb(PiercingBlade& blade, HumanController& h) {
    for (auto& [target, joint] : blade.dictSliderJoints)
      if (target && joint && target->get<Bramwick::BaseBodyPartController>() &&
          target->get<Bramwick::BaseBodyPartController>()->humanController == &h)
        return target.get();
    return nullptr;
  }
};

TEST_F(Blades, EachSticksInFleshHoldsItAndIsPulledOffItsTip) {
  for (const BladeCase& c : kBlades)
    for (bool flipped : {false, true}) {
      SCOPED_TRACE(std::string(engine::enumName(c.id)) + (flipped ? " flipped" : " upright"));
      HumanController& h = standingHuman(ObjectID::TomatoMan2, 0, 1);
      run(0.3f);
      PiercingBlade& blade = throwAt(c, flipped);
      run(0.3f);
      engine::Node* limb = heldLimb(blade, h);
      ASSERT_TRUE(limb) << "stuck in the body";
      EXPECT_GT(healthLost(h), 0);
      EXPECT_TRUE(blade.frictionJoint2D);
      EXPECT_FALSE(blade.IsHumanCanHold()) << "a blade holding something stays where it is";
      auto& joint = *blade.dictSliderJoints.begin()->second;
      EXPECT_LT(joint.lowerTranslation, joint.upperTranslation);
      EXPECT_NEAR(joint.upperTranslation, flipped ? -blade.minLimitSlider : blade.maxLimitSlider, 1e-4f)
          << "a flipped blade slides the other way";

      run(0.4f);
      EXPECT_TRUE(blade.holds(*limb)) << "still held a moment later";

      // One finger holds the body where it lies, another pulls the blade back along its length: the
      // body slides off the tip.
      h.node().add<engine::FixedJoint>();
      const Vec2 start = blade.node().position(), axis = tipDirection(blade.node());
      auto& finger = drag(blade.node(), start);
      for (int i = 1; i <= 75; ++i) {
        finger.target = start - axis * (0.03f * float(i)) + Vec2{0, 0.01f * float(i)};
        run(kStep);
      }
      EXPECT_TRUE(blade.dictSliderJoints.empty());
      EXPECT_FALSE(blade.frictionJoint2D);
      EXPECT_EQ(blade.watchers(), 0);
      EXPECT_TRUE(blade.IsHumanCanHold());
      h.node().destroy();
      blade.node().destroy();
      run(0.1f);
    }
}

TEST_F(Blades, MetalIsNeverPiercedNorHurt) {
  for (const BladeCase& c : kBlades) {
    SCOPED_TRACE(engine::enumName(c.id));
    HumanController& robot = standingHuman(ObjectID::MetalMan, 0, 1);
    run(0.3f);
    const float before = robot.currentHealth;
    PiercingBlade& blade = throwAt(c, false);
    run(0.3f);
    EXPECT_TRUE(blade.dictSliderJoints.empty());
    EXPECT_FALSE(blade.frictionJoint2D);
    EXPECT_NEAR(robot.currentHealth, before, 30) << "no more than the knock of the throw";
    robot.node().destroy();
    blade.node().destroy();
    run(0.1f);
  }
}

}  // namespace
