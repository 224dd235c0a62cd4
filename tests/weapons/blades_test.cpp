// Every piercing blade as it ships, on the real physics: pushed into a standing human it sticks in the
// flesh, holds the body on the blade and lets go when a finger pulls it back off, upright or upside
// down; thrown through a human nobody holds, it comes out of every limb it went through; thrown at a robot it
// pierces nothing, and only the ice and energy blades cut metal.
#include <gtest/gtest.h>

#include <vector>

#include "weapons/blade_fixture.h"
#include "weapons/blades/piercing_blade.h"
#include "weapons/blades/sword_controller.h"

using namespace weapons_test;
using Bramwick::PiercingBlade;

namespace {

struct BladeCase {
  ObjectID id;
  float tip;  // units from the item's centre to its tip
};
const BladeCase kBlades[] = {
    {ObjectID::Knife, 0.125f},         {ObjectID::Katana, 0.325f},       {ObjectID::Pike, 0.55f},
    {ObjectID::Needle, 0.25f},         {ObjectID::IceSword, 0.325f},     {ObjectID::Excalibur, 0.35f},
    {ObjectID::LightSaberBlue, 0.64f}, {ObjectID::LightSaberRed, 0.64f}, {ObjectID::Trident, 0.55f},
    {ObjectID::CrossbowArrow, 0.18f},
};

class Blades : public WeaponTest {
 protected:
  /// The blade at the human's chest, a little below the middle of it, as the body stands (the stance
  /// moves with the legs' tuning, and a blade along the seam of two limbs holds neither), its tip toward
  /// +x a little short of x = 0.
  PiercingBlade& placed(const BladeCase& c, bool flipped, HumanController& h) {
    const float gap = 0.25f;
    const float chest = limb(h, "UpperBody").node().position().y - 0.045f;
    engine::Node& n = weapon(c.id, {-gap - c.tip, chest});
    auto& blade = n.require<PiercingBlade>();
    blade.Active();  // the energy blades' light comes out; the others have no switch
    if (flipped) blade.FlipVerticle();
    n.setRotation(-90);
    if (tipDirection(n).x < 0) n.setRotation(90);  // the tip toward +x
    return blade;
  }
  /// The blade placed beside a human standing at x = 0 whom a finger holds.
  PiercingBlade& bladeBeside(const BladeCase& c, bool flipped, HumanController& h) {
    h.node().add<engine::FixedJoint>();
    return placed(c, flipped, h);
  }
  /// The blade beside the human, stabbed into his chest.
  PiercingBlade& stabbed(const BladeCase& c, bool flipped, HumanController& h) {
    PiercingBlade& blade = bladeBeside(c, flipped, h);
    slide(blade, 0.4f, 0.15f);
    return blade;
  }
  /// A finger pushes the blade along its length by `distance` units (negative: pulls it back) in
  /// `seconds`, steadily, and keeps holding it there.
  void slide(PiercingBlade& blade, float distance, float seconds) {
    engine::Node& n = blade.node();
    auto* finger = n.get<engine::TargetJoint>();
    if (!finger) finger = &drag(n, n.position());
    const Vec2 start = n.position(), axis = tipDirection(n);
    const int steps = static_cast<int>(seconds / kStep);
    for (int i = 1; i <= steps; ++i) {
      finger->target = start + axis * (distance * float(i) / float(steps));
      run(kStep);
    }
  }
  /// The blade placed beside the human and thrown toward +x.
  PiercingBlade& throwAt(const BladeCase& c, bool flipped, HumanController& h) {
    PiercingBlade& blade = placed(c, flipped, h);
    run(0.02f);
    blade.node().require<engine::Rigidbody>().setVelocity({8, 0});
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
      PiercingBlade& blade = stabbed(c, flipped, h);
      engine::Node* limb = heldLimb(blade, h);
      ASSERT_TRUE(limb) << "stuck in the body";
      EXPECT_GT(healthLost(h), 0);
      EXPECT_EQ(static_cast<bool>(blade.frictionJoint2D), blade.maxForce > 0)
          << "the energy blade does not drag";
      const bool sword = dynamic_cast<Bramwick::SwordController*>(&blade) != nullptr;
      if (sword) {
        EXPECT_FALSE(blade.IsHumanCanHold()) << "a sword holding something stays where it is";
      }
      auto& joint = *blade.dictSliderJoints.begin()->second;
      EXPECT_LT(joint.lowerTranslation, joint.upperTranslation);
      EXPECT_NEAR(joint.upperTranslation, blade.maxLimitSlider, 1e-4f) << "the tip is ahead either way up";

      run(0.4f);
      EXPECT_TRUE(blade.holds(*limb)) << "still held a moment later";

      // The finger pulls the blade back along its length: the body slides off the tip.
      slide(blade, -1.2f, 0.6f);
      run(0.2f);
      EXPECT_TRUE(blade.dictSliderJoints.empty());
      EXPECT_FALSE(blade.frictionJoint2D);
      EXPECT_EQ(blade.watchers(), 0);
      EXPECT_EQ(blade.IsHumanCanHold(), c.id != ObjectID::CrossbowArrow) << "no hand takes an arrow";
      h.node().destroy();
      blade.node().destroy();
      run(0.1f);
    }
}

/// A blade thrown through a human nobody holds, each in a scene of its own: pulled out briskly or slowly.
struct ThrownCase {
  BladeCase blade;
  float pullSeconds;
};
class ThrownBlade : public Blades, public ::testing::WithParamInterface<ThrownCase> {};

TEST_P(ThrownBlade, HoldsSeveralLimbsAndAFingerPullsItOutOfAll) {
  const ThrownCase& c = GetParam();
  HumanController& h = standingHuman(ObjectID::TomatoMan2, 0, 1);
  run(0.3f);
  PiercingBlade& blade = throwAt(c.blade, false, h);
  run(0.6f);
  EXPECT_GE(blade.dictSliderJoints.size(), 2u) << "through more than one limb";
  // Nobody holds the body: the finger's pull drags it a little and slides it off the blade, and what has
  // slid off is not caught again as the blade goes on past it.
  slide(blade, -2.5f, c.pullSeconds);
  run(0.3f);
  EXPECT_TRUE(blade.dictSliderJoints.empty());
  EXPECT_FALSE(blade.frictionJoint2D);
  EXPECT_EQ(blade.watchers(), 0);
}

std::vector<ThrownCase> thrownCases() {
  std::vector<ThrownCase> out;
  for (const BladeCase& b : kBlades)
    if (b.id != ObjectID::CrossbowArrow)  // shot from a bow, never thrown by hand
      for (float seconds : {0.8f, 1.2f}) out.push_back({b, seconds});
  return out;
}
INSTANTIATE_TEST_SUITE_P(Blades, ThrownBlade, ::testing::ValuesIn(thrownCases()),
                         [](const ::testing::TestParamInfo<ThrownCase>& info) {
                           return engine::enumName(info.param.blade.id) +
                                  (info.param.pullSeconds < 1 ? "Briskly" : "Slowly");
                         });

TEST_F(Blades, MetalIsNeverPiercedAndOnlyTheIceAndEnergyBladesHurtIt) {
  for (const BladeCase& c : kBlades) {
    SCOPED_TRACE(engine::enumName(c.id));
    HumanController& robot = standingHuman(ObjectID::MetalMan, 0, 1);
    run(0.3f);
    const float before = robot.currentHealth;
    PiercingBlade& blade = throwAt(c, false, robot);
    run(0.3f);
    EXPECT_TRUE(blade.dictSliderJoints.empty());
    EXPECT_FALSE(blade.frictionJoint2D);
    const bool cutsAnything = dynamic_cast<Bramwick::SwordController*>(&blade) == nullptr;
    if (cutsAnything) {
      EXPECT_GE(before - robot.currentHealth, blade.damage) << "its edge cuts metal too";
    } else {
      EXPECT_LT(before - robot.currentHealth, blade.damage) << "no more than the knock of the throw";
    }
    robot.node().destroy();
    blade.node().destroy();
    run(0.1f);
  }
}

TEST_F(Blades, TheNeedleTiesWhatItPiercesToItsEyeWithTheCatalogueRope) {
  HumanController& h = standingHuman(ObjectID::TomatoMan2, 0, 1);
  run(0.3f);
  PiercingBlade& blade = bladeBeside({ObjectID::Needle, 0.25f}, false, h);
  auto& needle = dynamic_cast<Bramwick::NeedleController&>(blade);
  EXPECT_FLOAT_EQ(needle.defDistanceConnect, 1.5f) << "the catalogue's length, read with a point";
  slide(blade, 0.4f, 0.15f);
  ASSERT_FALSE(needle.objConnecteds.empty());
  auto* rope = needle.node().get<engine::DistanceJoint>();
  ASSERT_TRUE(rope);
  EXPECT_TRUE(rope->maxDistanceOnly);
  EXPECT_FLOAT_EQ(rope->distance, 1.5f);
  EXPECT_FLOAT_EQ(rope->breakForce, 360) << "as strong as the rope tool";
  EXPECT_EQ(rope->anchor, needle.trTail->localPosition());
  // Pulled off the body, the needle stays tied to it.
  slide(blade, -1.2f, 0.6f);
  EXPECT_TRUE(blade.dictSliderJoints.empty());
  EXPECT_TRUE(needle.node().get<engine::DistanceJoint>());
}

TEST_F(Blades, ABodyCarriedFarFromTheBladeInItTearsFreeAndNothingIsFlung) {
  // A human moved by hand while paused, or through a gate, leaves the knife in it metres behind: the
  // pierce tears, and neither the knife nor the human is thrown across the map closing the gap.
  HumanController& h = standingHuman(ObjectID::TomatoMan2, 0, 1);
  run(0.3f);
  PiercingBlade& blade = stabbed(kBlades[0], false, h);
  ASSERT_TRUE(heldLimb(blade, h));
  blade.node().get<engine::TargetJoint>()->destroy();  // the finger lets go
  h.node().get<engine::FixedJoint>()->destroy();
  run(0.02f);
  const Vec2 knifeAt = blade.node().position();
  h.node().setPosition(h.node().position() + Vec2{4, 0});
  std::vector<std::pair<engine::Node*, Vec2>> limbs;
  for (engine::Rigidbody* b : h.node().getAllInChildren<engine::Rigidbody>())
    limbs.emplace_back(&b->node(), b->node().position());
  run(0.1f);
  EXPECT_TRUE(blade.dictSliderJoints.empty()) << "torn out";
  for (auto [limb, at] : limbs) EXPECT_LT(distance(limb->position(), at), 0.3f) << limb->name();
  EXPECT_LT(distance(blade.node().position(), knifeAt), 0.3f);
}

TEST_F(Blades, AResizedBladeKeepsWhatItHoldsWithinTheSizeItTakes) {
  // The size asked for is clamped; the slide limits follow the size the blade took.
  HumanController& h = standingHuman(ObjectID::TomatoMan2, 0, 1);
  run(0.3f);
  PiercingBlade& blade = stabbed(kBlades[0], false, h);
  ASSERT_FALSE(blade.dictSliderJoints.empty());
  for (auto [asked, taken] : {std::pair{10.0f, 5.0f}, {0.1f, 0.3f}, {2.0f, 2.0f}}) {
    SCOPED_TRACE(asked);
    blade.Resize(asked);
    EXPECT_NEAR(blade.lengthScale(), taken, 1e-4f);
    for (auto& [target, joint] : blade.dictSliderJoints) {
      EXPECT_NEAR(joint->lowerTranslation, blade.minLimitSlider * taken, 1e-5f);
      EXPECT_NEAR(joint->upperTranslation, blade.maxLimitSlider * taken, 1e-5f);
    }
  }
}

}  // namespace
