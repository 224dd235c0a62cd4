// The hammer and the staff as they ship: a hard blow of the hammer's head on the ground sets off one
// lightning blast around the point it struck that hurts, throws and burns a human standing by, as hard
// whichever way the hammer is turned, and sparing whoever holds it; the spinning staff knocks a human back
// and hurts it only while it spins.
#include <gtest/gtest.h>

#include "weapons/blade_fixture.h"
#include "weapons/melee/blunt_weapons.h"

using namespace weapons_test;
using Bramwick::ThorHammerController;

namespace {

class Hammer : public WeaponTest {
 protected:
  /// The hammer brought down head first onto the ground beside a human at x = 0.6.
  ThorHammerController& strike(bool flipped, float speed) {
    engine::Node& n = weapon(ObjectID::PowerHammer, {0, 0.6f}, 180);
    auto& hammer = n.require<ThorHammerController>();
    if (flipped) hammer.Flip();
    run(kStep);
    n.require<engine::Rigidbody>().setVelocity({0, -speed});
    return hammer;
  }
};

TEST_F(Hammer, AHardBlowBlastsAroundItOnceAsHardWhicheverWayItIsTurned) {
  float lost[2] = {0, 0};
  for (bool flipped : {false, true}) {
    SCOPED_TRACE(flipped ? "flipped" : "as drawn");
    HumanController& h = standingHuman(ObjectID::TomatoMan2, 0.6f, 1);
    run(1);  // past the first cool-down, which counts from the game's start
    const Vec2 before = h.node().position();
    ThorHammerController& hammer = strike(flipped, 12);
    run(0.1f);
    lost[flipped] = healthLost(h);
    EXPECT_GT(lost[flipped], 0) << "the blast hurt the human";
    EXPECT_GT(hammer.lastTimeExplosion, 0);
    run(0.3f);
    EXPECT_GT((h.node().position() - before).length(), 0.3f) << "and threw it";
    hammer.node().destroy();
    h.node().destroy();
    run(0.1f);
    sandbox->living.clear();
  }
  EXPECT_NEAR(lost[1], lost[0], 0.25f * lost[0]) << "a turned hammer blasts as hard";
}

TEST_F(Hammer, AGentleBlowOrOneTooSoonSetsNothingOff) {
  HumanController& h = standingHuman(ObjectID::TomatoMan2, 0.6f, 1);
  run(0.3f);
  ThorHammerController& hammer = strike(false, 5);
  run(0.3f);
  EXPECT_EQ(hammer.lastTimeExplosion, 0) << "too slow to blast";
  EXPECT_FLOAT_EQ(healthLost(h), 0);
  // Two hard blows within the cool-down: one blast.
  hammer.node().setPosition({0, 0.6f});
  hammer.node().setRotation(180);
  run(kStep);
  hammer.node().require<engine::Rigidbody>().setVelocity({0, -12});
  run(0.1f);
  const float first = hammer.lastTimeExplosion;
  ASSERT_GT(first, 0);
  hammer.node().setPosition({0, 0.6f});
  hammer.node().setRotation(180);
  run(kStep);
  hammer.node().require<engine::Rigidbody>().setVelocity({0, -12});
  run(0.1f);
  EXPECT_EQ(hammer.lastTimeExplosion, first) << "still cooling down";
}

TEST_F(Hammer, InAHandItsBlastSparesItsHolderAndHurtsTheOthers) {
  HumanController& holder = standingHuman(ObjectID::TomatoMan2, -0.4f, 1);
  HumanController& bystander = standingHuman(ObjectID::TomatoMan2, 0.6f, 2);
  run(1);
  ThorHammerController& hammer = strike(false, 12);
  // Taken up by the holder as its hands take it: its layer, held; the blow lands as it swings down.
  hammer.HumanPickup(holder.node().layer(), &holder);
  run(0.1f);
  ASSERT_GT(hammer.lastTimeExplosion, 0);
  EXPECT_FLOAT_EQ(healthLost(holder), 0) << "the holder is spared";
  EXPECT_GT(healthLost(bystander), 0) << "the bystander is not";
}

TEST_F(Hammer, TheStaffKnocksBackAndHurtsOnlyWhileItSpins) {
  for (bool spinning : {false, true}) {
    SCOPED_TRACE(spinning ? "spinning" : "still");
    HumanController& h = standingHuman(ObjectID::TomatoMan2, 0.55f, 1);
    run(0.3f);
    engine::Node& n = weapon(ObjectID::WukongStaff, {0, 0.7f}, 90);
    auto& staff = n.require<Bramwick::WukongStaffController>();
    n.require<engine::Rigidbody>().gravityScale = 0;
    staff.AutoAttack(spinning);
    run(0.6f);
    if (spinning) {
      EXPECT_GT(healthLost(h), 0);
    } else {
      EXPECT_FLOAT_EQ(healthLost(h), 0);
    }
    staff.AutoAttack(false);
    EXPECT_FALSE(staff.goTrailHead1->activeSelf());
    n.destroy();
    h.node().destroy();
    run(0.1f);
    sandbox->living.clear();
  }
}

}  // namespace
