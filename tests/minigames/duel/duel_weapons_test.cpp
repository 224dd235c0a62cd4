// The duel's weapons and bullets on the shipped templates and tables: each weapon's touch and skill as its
// row says, and each bullet's speed, damage, life and pull, at any frame rate.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "minigames/duel/duel_fixture.h"
#include "minigames/duel/duel_weapons.h"
#include "minigames/duel/duelist_bullets.h"
#include "minigames/duel/duelist_prefabs.h"
#include "minigames/duel/iduelist_damager.h"

namespace duel_test {

/// Something to hit: it counts what it takes and how it is pushed, and stands still.
class Target : public engine::Component, public IDuelistDamager {
  TB_COMPONENT(Target, engine::Component)
 public:
  int hits = 0;
  float damage = 0;
  Vec2 force;
  void IDame(float d, Vec2) override {
    ++hits;
    damage += d;
  }
  void IDead() override {}
  void IApplyForce(Vec2 f, Vec2) override { force = force + f; }
};

namespace {

/// High above the ring, in open air: weapons lie there pointing to +x, targets stand in their way.
constexpr float kRigY = 20;

class DuelWeaponTest : public DuelTest {
 protected:
  const DLDataWeapon& row(DLWeaponID id) { return DuelistWeaponData::instance->dictDataWeapons.at(id); }
  const DLDataBullet& bullet(DLBulletID id) { return DuelistWeaponData::instance->dictDataBullets.at(id); }

  /// A weapon out of any hand, on the green team's layer, pointing to +x from (x, kRigY). A hand would
  /// carry its colliders on its body; here a kinematic body of its own does, since two static colliders
  /// never meet.
  WeaponBase& loose(DLWeaponID id, float x = 0) {
    engine::Node& n =
        DuelistPool::Spawn(*DuelistWeaponData::instance->dictPrefabsWeapon.at(id), {x, kRigY}, 90);
    if (!n.get<engine::Rigidbody>()) n.add<engine::Rigidbody>().bodyType = engine::RigidbodyType::Kinematic;
    auto& w = n.require<WeaponBase>();
    w.SetLayer(scene.layers().require("TeamGreen"));
    run(kStep);  // its start step reads the row
    return w;
  }

  /// A target on the red team's layer whose near side is `x`.
  Target& target(float x, float y = kRigY) {
    engine::Node& n = scene.createNode("target");
    n.setLayer(scene.layers().require("TeamRed"));
    n.setPosition({x + 0.1f, y});
    n.add<engine::BoxCollider>().size = {0.2f, 0.6f};
    return n.add<Target>();
  }

  /// Where the weapon's ray starts: its effect child, or the weapon.
  static Vec2 rayStart(WeaponBase& w) {
    if (auto* s = dynamic_cast<DLExcalibus*>(&w)) return s->fire->node().position();
    if (auto* h = dynamic_cast<DLThunderHammer*>(&w)) return h->lightning->node().position();
    return w.node().position();
  }
};

TEST_F(DuelWeaponTest, EveryWeaponCutsByTouchOnceAPerCoolDownAndAWallStartsItToo) {
  for (DLWeaponID id : engine::enumValues<DLWeaponID>()) {
    SCOPED_TRACE(engine::enumName(id));
    const DLDataWeapon& r = row(id);
    WeaponBase& w = loose(id, -3);
    EXPECT_EQ(w.contactDame, r.contactDame);
    EXPECT_EQ(w.contactCountdown, r.contactCountDown);
    Target& t = target(0);
    // Laid on the target: its trigger's centre on the target's.
    const Vec2 reach = w.node().get<engine::Collider>()->bounds().center() - w.node().position();
    auto lay = [&](Vec2 at) {
      w.node().setPosition(at - reach);
      run(kStep);
    };
    const Vec2 onTarget = t.node().position(), clear{-3, kRigY + 3};
    lay(onTarget);
    EXPECT_EQ(t.hits, 1);
    EXPECT_FLOAT_EQ(t.damage, r.contactDame);
    lay(clear);
    lay(onTarget);  // again within the cool-down
    EXPECT_EQ(t.hits, 1);
    lay(clear);
    run(r.contactCountDown);
    lay(onTarget);
    EXPECT_EQ(t.hits, 2);
    // A wall touched first spends the cool-down: the target right after is not hurt.
    lay(clear);
    run(r.contactCountDown);
    lay({3.3f, 3});  // in the ring's right wall
    lay(clear);
    lay(onTarget);
    EXPECT_EQ(t.hits, 2);
    DuelistPool::Despawn(&w.node());
    t.node().destroy();
    run(kStep);
  }
}

TEST_F(DuelWeaponTest, EveryRaySkillHurtsAsItsRowSaysWithinItsReachAndCoolsDown) {
  struct Case {
    DLWeaponID id;
    float reach;  // units from the ray's start
    int hits;     // per skill
  };
  const DLDataWeapon& beam = row(DLWeaponID::SwordExcalibusDL);
  // A beam ticks while time remains after a tick: duration 1.5 in ticks of 0.25 hurts 5 times.
  const int beamTicks = static_cast<int>(std::ceil(beam.skillDuration / beam.skillDameCountDown)) - 1;
  const Case cases[] = {
      {DLWeaponID::SwordExcalibusDL, beam.skillLength, beamTicks},
      {DLWeaponID::ThunderHammerDL, DLThunderHammer::kLightningLength, 1},
  };
  EXPECT_EQ(beamTicks, 5);
  EXPECT_EQ(row(DLWeaponID::ThunderHammerDL).skillLength, DLThunderHammer::kLightningLength);
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enumName(c.id));
    const DLDataWeapon& r = row(c.id);
    WeaponBase& w = loose(c.id);
    EXPECT_EQ(w.skillDamager, r.skillDame);
    EXPECT_EQ(w.skillCountdown, r.skillCountDown);
    EXPECT_EQ(w.skillDameCountDown, r.skillDameCountDown);
    EXPECT_EQ(w.skillDuration, r.skillDuration);
    EXPECT_EQ(w.skillLength, r.skillLength);
    const float from = rayStart(w).x;
    // Just within the reach, and just beyond it behind the first: the ray stops at what it meets first.
    Target& near = target(from + c.reach - 0.3f);
    Target& far = target(from + c.reach + 0.3f);
    w.UseSkill();
    run(r.skillDuration + 0.1f);
    EXPECT_EQ(near.hits, c.hits);
    EXPECT_FLOAT_EQ(near.damage, c.hits * r.skillDame);
    EXPECT_EQ(far.hits, 0);
    // Within the cool-down nothing fires and the cool-down does not start again.
    const double stamped = w.lastTimeUseSkill;
    run(r.skillCountDown / 2);
    w.UseSkill();
    run(r.skillDuration + 0.1f);
    EXPECT_EQ(near.hits, c.hits);
    EXPECT_EQ(w.lastTimeUseSkill, stamped);
    // Past it, with the near target gone, the skill fires again and stops at its reach.
    near.node().destroy();
    run(r.skillCountDown);
    w.UseSkill();
    run(r.skillDuration + 0.1f);
    EXPECT_EQ(far.hits, 0);
    EXPECT_GT(w.lastTimeUseSkill, stamped);
    DuelistPool::Despawn(&w.node());
    far.node().destroy();
    run(kStep);
  }
}

TEST_F(DuelWeaponTest, TheKatanaHasNoSkillButItsCoolDown) {
  WeaponBase& katana = loose(DLWeaponID::SwordKatanaDL);
  Target& t = target(rayStart(katana).x + 1);
  katana.UseSkill();
  const double stamped = katana.lastTimeUseSkill;
  EXPECT_EQ(stamped, now());
  run(1);
  EXPECT_EQ(t.hits, 0);
}

TEST_F(DuelWeaponTest, ABeamNoLongerThanOneTickPlaysAndStopsWithoutHurting) {
  auto& w = static_cast<DLExcalibus&>(loose(DLWeaponID::SwordExcalibusDL));
  w.skillDuration = w.skillDameCountDown;
  Target& t = target(rayStart(w).x + 1);
  w.UseSkill();
  run(0.5f);
  EXPECT_EQ(t.hits, 0);
  EXPECT_FALSE(w.fire->isEmitting());
}

TEST_F(DuelWeaponTest, EveryBulletFliesHurtsAndPullsAsItsRowSays) {
  struct Case {
    DLWeaponID weapon;
    DLBulletID bullet;
    WeaponSkillName skill;
  };
  const Case cases[] = {
      {DLWeaponID::InfinityGauntletDL, DLBulletID::InfinityGauntletPowerBallDL,
       WeaponSkillName::powerBallInfinityGauntlet},
      {DLWeaponID::ShurikenDL, DLBulletID::ShurikenBullet, WeaponSkillName::ShurikenBullet},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enumName(c.weapon));
    const DLDataBullet& b = bullet(c.bullet);
    const engine::Template& prefab = DuelistPrefabs::instance->GetPrefabs(c.skill);
    WeaponBase& w = loose(c.weapon);
    // Into a target within its reach: hurt by the row's damage, pulled toward the bullet by its force.
    Target& t = target(b.speed * b.lifeTime / 2);
    w.UseSkill();
    run(b.lifeTime);
    EXPECT_EQ(t.hits, 1);
    EXPECT_FLOAT_EQ(t.damage, b.dame);
    EXPECT_NEAR(t.force.x, -b.applyForceInTarget, 1e-3);
    EXPECT_NEAR(t.force.y, 0, 0.05f * b.applyForceInTarget);
    EXPECT_FALSE(DuelistPool::GetLastActiveobj(prefab));  // back in the pool
    t.node().destroy();
    // Into nothing, at 30 and at 90 frames a second: the same speed, and gone after its life.
    for (float fps : {30.0f, 90.0f}) {
      SCOPED_TRACE(fps);
      run(w.skillCountdown + 0.1f);
      w.UseSkill();
      engine::Ref<engine::Node> flying = DuelistPool::GetLastActiveobj(prefab);
      ASSERT_TRUE(flying);
      const float x0 = flying->position().x;
      const float half = b.lifeTime / 2;
      run(half, 1 / fps);
      // The first frame keeps the speed the bullet had; every later one flies at the row's speed.
      EXPECT_NEAR(flying->position().x - x0, b.speed * (half - 1 / fps), b.speed / fps + 0.01f);
      run(half + 0.05f, 1 / fps);
      EXPECT_FALSE(flying->activeSelf());
    }
    DuelistPool::Despawn(&w.node());
    run(kStep);
  }
}

TEST_F(DuelWeaponTest, ABulletWhoseLifeEndsInItsFirstFrameBreaksWhereItWasThrown) {
  auto& gauntlet = static_cast<DLInfinityGauntlet&>(loose(DLWeaponID::InfinityGauntletDL));
  const DLDataBullet saved = DLInfinityGauntlet::dLDataBullet;
  DLInfinityGauntlet::dLDataBullet.lifeTime = kStep / 2;
  const Vec2 from = gauntlet.spawnPos->position();
  gauntlet.UseSkill();
  DLInfinityGauntlet::dLDataBullet = saved;
  const engine::Template& ball =
      DuelistPrefabs::instance->GetPrefabs(WeaponSkillName::powerBallInfinityGauntlet);
  const engine::Template& dust = DuelistPrefabs::instance->GetPrefabs(EffectName::brickBreak);
  EXPECT_FALSE(DuelistPool::GetLastActiveobj(ball));  // back in the pool at once
  engine::Ref<engine::Node> broke = DuelistPool::GetLastActiveobj(dust);
  ASSERT_TRUE(broke);
  EXPECT_NEAR(distance(broke->position(), from), 0, 1e-4);
}

TEST_F(DuelWeaponTest, TheThrowingStarLeavesTheHandForItsCoolDown) {
  auto& star = static_cast<DLShuriken&>(loose(DLWeaponID::ShurikenDL));
  star.UseSkill();
  run(kStep);
  EXPECT_FALSE(star.mainSprite->activeSelf());
  run(star.skillCountdown);
  EXPECT_TRUE(star.mainSprite->activeSelf());
}

}  // namespace
}  // namespace duel_test
