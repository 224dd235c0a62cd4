// The gun that characters and machines carry, on its shipped template placed on a carrier as a
// character's template places it: what it hits and lets through facing either way, the staggered pace
// of a hold, and what stops it.
#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "weapons/gun_fixture.h"
#include "weapons/guns/base_gun_separate_controller.h"

using namespace gun_testing;
using Bramwick::BaseGunSeparateController;

namespace {

class MountedGunTest : public GunTest {
 protected:
  /// The mounted gun on a carrier standing still at `at` on `layer`, mirrored when facing left, dealing
  /// the pistol's catalogue damage.
  BaseGunSeparateController& mount(Vec2 at, bool facingRight, int layer) {
    Node& carrier = scene.createNode("carrier");
    carrier.setLayer(layer);
    carrier.setPosition(at);
    carrier.setLocalScale({facingRight ? 1.0f : -1.0f, 1});
    Node& n = templates->instantiate("Items/Guns/MountedGun", &carrier);
    n.setLayer(layer);
    auto& gun = n.require<BaseGunSeparateController>();
    gun.ownerId = ObjectID::Pistol;
    return gun;
  }
  /// Real-time seconds between the shots the gun fires over `seconds`, the first from now.
  std::vector<double> gaps(BaseGunSeparateController& gun, float seconds) {
    std::vector<double> out;
    double from = scene.time().realTime, last = gun.lastTimeAttack;
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
      frames(1);
      if (gun.lastTimeAttack == last) continue;
      last = gun.lastTimeAttack;
      out.push_back(scene.time().realTime - from);
      from = scene.time().realTime;
    }
    return out;
  }
};

TEST_F(MountedGunTest, ItHitsAHumanThreeUnitsOffEitherWayAndLetsItsOwnersSideThrough) {
  for (bool facingRight : {true, false}) {
    SCOPED_TRACE(facingRight ? "facing right" : "facing left");
    gameplay().ClearEverything();
    frames(2);
    HumanController& target = human(0);
    const float side = facingRight ? -1.0f : 1.0f;
    HumanController& friendly = human(1.5f * side);  // between the gun and its target, on the gun's side
    const float health = target.Health(), friendHealth = friendly.Health();
    BaseGunSeparateController& gun = mount({3 * side, chest(target).y}, facingRight, friendly.node().layer());
    frames(1);
    gun.Active();
    ASSERT_TRUE(gun.bulletSpawnTemp);
    EXPECT_NEAR(gun.bulletSpawnTemp->right().x, -side, 1e-3f) << "it fires the way it faces";
    EXPECT_GT((gun.bulletSpawnTemp->position().x - 3 * side) * -side, 0.15f) << "from beyond the barrel";
    run(0.5f);
    EXPECT_LT(target.Health(), health);
    EXPECT_EQ(friendly.Health(), friendHealth);
    gun.node().parent()->destroy();
  }
}

TEST_F(MountedGunTest, AHoldFiresEveryDelayPlusAPauseDrawnForThatHoldOnRealTime) {
  BaseGunSeparateController& gun = mount({0, 4}, true, layer("Default"));
  frames(1);
  gun.Active();  // a shot just before the hold does not hurry the first of the hold
  std::vector<double> periods;
  for (int hold = 0; hold < 4; ++hold) {
    gun.HoldActive();
    const std::vector<double> shots = gaps(gun, 3);
    ASSERT_GE(shots.size(), 3u);
    // The first shot comes one whole period after the hold began, and every period is that long.
    for (double gap : shots) {
      EXPECT_NEAR(gap, shots.front(), 2 * kFrame);
      EXPECT_GE(gap, gun.delaySpawnBullet - kFrame);
      EXPECT_LE(gap, gun.delaySpawnBullet + BaseGunSeparateController::kMaxStagger + 2 * kFrame);
    }
    periods.push_back(shots.front());
  }
  EXPECT_GT(
      *std::max_element(periods.begin(), periods.end()) - *std::min_element(periods.begin(), periods.end()),
      2 * kFrame)
      << "each hold draws its own pause, so a character's guns fall out of step";
  // Slow motion thins the shots, since the cool-down is on game time, but the loop keeps its pace.
  PyxenFramework::UltilsFuntion::ChangeTimeScale(scene, 0.25f);
  gun.HoldActive();
  EXPECT_LT(gaps(gun, 3).size(), 3u);
  PyxenFramework::UltilsFuntion::ChangeTimeScale(scene, 1);
}

TEST_F(MountedGunTest, NothingFiresWhilePausedReleasedSentToTheBackgroundOrOnceItsOwnerIsGone) {
  BaseGunSeparateController& gun = mount({0, 4}, true, layer("Default"));
  frames(1);
  setPaused(true);
  gun.Active();
  gun.HoldActive();
  EXPECT_TRUE(gaps(gun, 1).empty());
  setPaused(false);
  EXPECT_TRUE(gaps(gun, 1).empty()) << "the owner's routine holds again after a pause, not the gun";
  gun.HoldActive();
  EXPECT_FALSE(gaps(gun, 1.5f).empty());
  gun.StopHoldActive();
  EXPECT_TRUE(gaps(gun, 1.5f).empty());
  gun.HoldActive();
  application.setPaused(true);
  application.setPaused(false);
  EXPECT_TRUE(gaps(gun, 1.5f).empty());
  // Deleted with its owner mid-hold: the loop goes with it (a call into the gone gun would be a fault).
  gun.HoldActive();
  run(0.2f);
  engine::Ref<Node> gone(gun.node());
  gun.node().parent()->destroy();
  run(1.5f);
  EXPECT_FALSE(gone);
}

}  // namespace
