// The duel's fighter on the real physics: it stands, walks both ways and jumps when its stick says so,
// fires its weapon's skill when the stick is let go, dies of its limbs' damage, and two of them fight a
// duel to its end.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "minigames/duel/duel_fixture.h"
#include "minigames/duel/duel_props.h"
#include "minigames/duel/duel_weapons.h"
#include "minigames/duel/duelist_prefabs.h"

namespace duel_test {
namespace {

Vec2 at(RagdollControl& f, const char* part) { return f.node().require(part).position(); }

/// On its feet: the head above the torso, the torso well above the feet and within 35 degrees of upright.
bool upright(RagdollControl& f) {
  const float head = at(f, "head").y, body = at(f, "body1").y;
  const float feet = std::max(at(f, "foot1").y, at(f, "foot2").y);
  const float tilt = std::abs(std::remainder(f.node().require("body1").rotation(), 360.0f));
  return head > body && body > feet + 0.3f && tilt < 35;
}

TEST_F(DuelTest, AFighterStandsAndItsStickWalksItBothWays) {
  RagdollControl& f = fighter("Red", 0);
  arm(f, DLWeaponID::SwordKatanaDL);
  run(1.5f);
  EXPECT_TRUE(upright(f));
  EXPECT_GT(f.footTouchGround, 0);
  struct Case {
    const char* way;
    Vec2 stick;
    float sign;
  };
  for (const Case& c : {Case{"right", {1, 0}, 1}, Case{"left", {-1, 0}, -1}}) {
    SCOPED_TRACE(c.way);
    const float x0 = at(f, "body1").x;
    push(f, c.stick);
    run(2.5f);
    EXPECT_TRUE(f.isMove);
    EXPECT_GT((at(f, "body1").x - x0) * c.sign, 0.8f);
    push(f, {});
    run(1.5f);
    EXPECT_FALSE(f.isMove);
    EXPECT_TRUE(upright(f));
  }
}

TEST_F(DuelTest, AFighterJumpsOnlyFromItsFeetAfterHoldingUpAndAtMostOnceASecond) {
  RagdollControl& f = fighter("Red", 0);
  arm(f, DLWeaponID::SwordKatanaDL);
  // Up and a little to the side from the start: no jump before game time 1, then at most one a second,
  // each after the stick has been held up 0.2 s.
  push(f, {0.2f, 0.95f});
  const float standing = at(f, "body1").y;
  float highest = standing;
  std::vector<double> jumps;
  for (int i = 0; i < 200; ++i) {
    run(kStep);
    highest = std::max(highest, at(f, "body1").y);
    if (f.lastTimeJump != (jumps.empty() ? 0 : jumps.back())) jumps.push_back(f.lastTimeJump);
  }
  ASSERT_FALSE(jumps.empty());
  EXPECT_GT(jumps.front(), 1.0);
  for (size_t i = 1; i < jumps.size(); ++i)
    EXPECT_GT(jumps[i] - jumps[i - 1], RagdollControl::kJumpEverySeconds);
  EXPECT_GT(highest - standing, 0.3f);
  // Straight up (x exactly 0) neither moves the hand nor jumps.
  push(f, {});
  run(1.5f);
  const double last = f.lastTimeJump;
  push(f, {0, 1});
  run(1.5f);
  EXPECT_FALSE(f.isMove);
  EXPECT_EQ(f.lastTimeJump, last);
}

TEST_F(DuelTest, LettingGoOfTheStickFiresTheSkillOnceAndHoldingItFiresNothing) {
  RagdollControl& f = fighter("Red", 0);
  WeaponBase& sword = arm(f, DLWeaponID::SwordExcalibusDL);
  run(0.5f);
  const double never = sword.lastTimeUseSkill;
  push(f, {1, 0});
  run(1);
  EXPECT_EQ(sword.lastTimeUseSkill, never);
  push(f, {});
  run(kStep);
  const double fired = sword.lastTimeUseSkill;
  EXPECT_GT(fired, never);
  run(sword.skillCountdown + 0.5f);  // still let go: nothing more
  EXPECT_EQ(sword.lastTimeUseSkill, fired);
}

TEST_F(DuelTest, DamageStopsAtZeroAndADeadFighterNeitherMovesNorFires) {
  RagdollControl& f = fighter("Red", 0);
  auto& sword = static_cast<DLExcalibus&>(arm(f, DLWeaponID::SwordExcalibusDL));
  run(0.5f);
  EXPECT_EQ(f.heath, f.maxHeath);
  auto& chest = f.node().require("body1").require<DuelistRagdollPart>();
  const engine::Template& hit = DuelistPrefabs::instance->GetPrefabs(EffectName::hitBody);
  chest.IDame(60, at(f, "body1"));
  EXPECT_FALSE(f.IsDead());
  // The beam is burning when the fighter dies: it goes out with it.
  push(f, {1, 0});
  run(kStep);
  push(f, {});
  run(kStep);
  EXPECT_TRUE(sword.fire->isEmitting());
  chest.IDame(60, at(f, "body1"));
  EXPECT_TRUE(f.IsDead());
  EXPECT_EQ(f.heath, 0);
  EXPECT_FALSE(sword.fire->isEmitting());
  // Hit again: the hit shows, the health stays at 0.
  DuelistPool::Despawn(DuelistPool::GetLastActiveobj(hit).get());
  chest.IDame(10, at(f, "body1"));
  EXPECT_TRUE(DuelistPool::GetLastActiveobj(hit));
  EXPECT_EQ(f.heath, 0);
  // The stick moves nothing and letting it go fires nothing.
  run(sword.skillCountdown + 0.1f);
  const double lastSkill = sword.lastTimeUseSkill;
  push(f, {1, 0});
  run(0.5f);
  EXPECT_FALSE(f.isMove);
  push(f, {});
  run(0.2f);
  EXPECT_EQ(sword.lastTimeUseSkill, lastSkill);
  // Health comes back when the fighter is started again.
  f.SetStart();
  EXPECT_EQ(f.heath, f.maxHeath);
}

TEST_F(DuelTest, ASecondWeaponSendsTheFirstBackToThePool) {
  RagdollControl& f = fighter("Green", 0);
  WeaponBase& first = arm(f, DLWeaponID::ThunderHammerDL);
  EXPECT_EQ(first.node().parent(), f.weaponParent.get());
  EXPECT_EQ(first.node().layer(), scene.layers().require("TeamGreen"));
  // The registry's sword, handed out by name.
  DuelistWeaponSelect::instance->SetWeaponForRagdoll(WeaponName::excadibus, f);
  WeaponBase* second = f.GetWeaponHolding();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, &first);
  EXPECT_EQ(second->ID, DLWeaponID::SwordExcalibusDL);
  EXPECT_FALSE(first.node().activeSelf());
  EXPECT_EQ(second->node().parent(), f.weaponParent.get());
  EXPECT_NEAR(second->node().localPosition().length(), 0, 1e-5);
  // The first is the next of its kind that the pool hands out.
  EXPECT_EQ(&arm(f, DLWeaponID::ThunderHammerDL), &first);
  run(0.5f);
}

}  // namespace
}  // namespace duel_test

namespace duel_test {
namespace {

TEST_F(DuelTest, TwoFightersDuelUntilOneIsDown) {
  struct Case {
    DLWeaponID red, green;
  };
  const Case cases[] = {
      {DLWeaponID::SwordExcalibusDL, DLWeaponID::ThunderHammerDL},
      {DLWeaponID::InfinityGauntletDL, DLWeaponID::ShurikenDL},
      {DLWeaponID::SwordKatanaDL, DLWeaponID::SwordExcalibusDL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enumName(c.red) + " against " + engine::enumName(c.green));
    RagdollControl& red = fighter("Red", -1.5f);
    RagdollControl& green = fighter("Green", 1.5f);
    arm(red, c.red);
    arm(green, c.green);
    run(0.5f);
    // Each goes at the other, swinging its stick toward it, and lets go now and then to fire its skill.
    double ended = -1;
    for (int round = 0; round < 60 && ended < 0; ++round) {
      for (RagdollControl* f : {&red, &green}) {
        RagdollControl& other = f == &red ? green : red;
        const float toward = at(other, "body1").x > at(*f, "body1").x ? 1.0f : -1.0f;
        push(*f, {toward, round % 3 == 2 ? 0.8f : 0.1f});
      }
      run(0.8f);
      push(red, {});
      push(green, {});
      run(0.2f);
      if (red.IsDead() || green.IsDead()) ended = now();
    }
    EXPECT_GE(ended, 0) << "health " << red.heath << " and " << green.heath;
    EXPECT_NE(red.IsDead(), green.IsDead());
    for (RagdollControl* f : {&red, &green})
      for (auto& part : f->duelistRagdollParts) {
        const Vec2 p = part->node().position();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_LT(std::abs(p.x), 3.1f);  // inside the ring
        EXPECT_GT(p.y, -0.2f);
      }
    red.node().destroy();
    green.node().destroy();
    run(kStep);
  }
}

}  // namespace
}  // namespace duel_test
