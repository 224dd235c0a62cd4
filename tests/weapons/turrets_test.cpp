// The turrets of the item bar with their shipped templates and catalogue rows, on the real physics in
// the entered map: each finds, turns to and kills a human that walks into its reach, facing either way
// however it came to face that way, and breaks for good at health 0; the naval gun keeps to its arc and
// its shell throws a human; the ceiling turret hangs where it is put until a finger or a black hole takes
// it off; saved strings that do not read leave a turret as made; deleting one mid-fight stops everything.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/resources.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/resource_config.h"
#include "framework/events/game_events.h"
#include "framework/pool/simple_pool.h"
#include "humans/base_body_part_controller.h"
#include "humans/human_controller.h"
#include "sandbox/sandbox_fixture.h"
#include "weapons/explosives/black_hole.h"
#include "weapons/turrets/turrets.h"

using namespace sandbox_testing;
using Bramwick::CeilingTurretController;
using Bramwick::HumanController;
using Bramwick::NavalTurretController;
using engine::Node;
using engine::Ref;
using engine::Vec2;
using PyxenFramework::BaseTurretController;
using PyxenFramework::PrefabName;
using PyxenFramework::SourceTakeDamage;

namespace {

class Turrets : public SandboxTest {
 protected:
  void SetUp() override {
    enter(1);
    hub().gameDataMgr->lockItems.clear();  // every turret unlocked, as after its video
    frames(2);
  }

  /// Every turret of the item bar, from the catalogue.
  std::vector<ObjectID> allTurrets() {
    return itemsWith<BaseTurretController>(PyxenFramework::CategoryItemType::Mechanics);
  }
  static bool hangs(ObjectID id) { return id == ObjectID::CeilingTurret; }
  /// A turret dropped at x, on the ground or (the ceiling turret) hanging 3 units up, facing right or left
  /// as `mirror` makes it, and settled.
  BaseTurretController& turret(ObjectID id, float x,
                               const std::function<void(BaseTurretController&)>& mirror = {}) {
    Node* n = tap(id, {x, hangs(id) ? 3.2f : 0.6f});
    if (!n) throw std::runtime_error("no turret was dropped");
    auto& t = n->require<BaseTurretController>();
    if (mirror) mirror(t);
    frames(40);
    return t;
  }
  float reach(ObjectID id) {
    return hub().gameDataMgr->GetDataItem(id).Para(3, 0) * (hangs(id) ? 1.0f : 1.0f);
  }
  HumanController& human(float x, bool facingRight) {
    Node* n = tap(ObjectID::TomatoMan2, {x, 1.2f});
    if (!n) throw std::runtime_error("no human was dropped");
    auto& h = n->require<HumanController>();
    run(1);
    h.FlipAllPart(facingRight);
    run(0.3f);
    return h;
  }
  static void walk(HumanController& h, bool on) {
    h.node().require<Bramwick::BaseBodyPartController>().RunAnimWalk(on);
  }
  /// Degrees of the way the gun's muzzle points, in [-90, 270).
  static float muzzleAngle(BaseTurretController& t) {
    float a = t.FireAngle();
    while (a < -90) a += 360;
    while (a >= 270) a -= 360;
    return a;
  }
  void clear() {
    gameplay().ClearEverything();
    frames(2);
  }
};

struct Facing {
  const char* how;
  std::function<void(BaseTurretController&)> mirror;
  bool right;
};

const Facing kFacings[] = {
    {"facing right", {}, true},
    {"flipped", [](BaseTurretController& t) { t.Flip(); }, false},
    {"loaded mirrored",
     [](BaseTurretController& t) {
       t.node().setLocalScale({-1, 1});
     },
     false},
    {"flipped, then cleaned", [](BaseTurretController& t) { t.Flip(), t.Clear(); }, true},
};

TEST_F(Turrets, EachFindsTurnsToAndKillsAHumanThatWalksIntoItsReachFacingEitherWay) {
  const std::vector<ObjectID> all = allTurrets();
  ASSERT_EQ(all.size(), 3u);
  for (ObjectID id : all) {
    for (const Facing& f : kFacings) {
      SCOPED_TRACE(engine::enumName(id) + " " + f.how);
      clear();
      BaseTurretController& t = turret(id, 0, f.mirror);
      const float side = f.right ? 1.0f : -1.0f;
      // Out of reach it holds its fire; walking in, it is found and shot dead.
      HumanController& man = human(side * (reach(id) + 1), !f.right);
      run(1.5f);
      EXPECT_EQ(t.lastTimeAttack, Bramwick::BaseGunController::kNeverFired) << "fired at nothing in reach";
      walk(man, true);
      bool found = false;
      for (int i = 0; i < 30 * 90 && !man.isDied; ++i) {
        frames(1);
        found = found || t.trTarget.get() == &man.node();
      }
      EXPECT_TRUE(found);
      EXPECT_TRUE(man.isDied) << "health left " << man.Health();
      EXPECT_FALSE(t.isBreaked);
      // It shot along its gun, toward the human's side.
      EXPECT_GT(std::cos(muzzleAngle(t) * 3.14159265f / 180) * side, 0);
    }
  }
}

TEST_F(Turrets, EachHasItsIconAndSoundAndItsMuzzleLiesOutsideItWhereverTheGunPoints) {
  for (ObjectID id : allTurrets()) {
    SCOPED_TRACE(engine::enumName(id));
    clear();
    const auto& row = hub().gameDataMgr->GetDataItem(id);
    EXPECT_TRUE(engine::Resources::exists(row.spriteUIPath, ".svg"));
    BaseTurretController& t = turret(id, 0);
    t.Pin(true);  // still, so that the gun stays where it is put
    ASSERT_TRUE(t.ShotSound());
    EXPECT_TRUE(engine::Resources::exists(t.ShotSound()->clip, ".wav"));
    for (float angle : {-170.0f, -90.0f, -20.0f, 0.0f, 45.0f, 135.0f, 200.0f}) {
      t.trGun->setRotation(angle);
      frames(1);
      for (const auto& hit : scene.physics().raycastAll(t.MuzzlePosition(), t.trPointSpawnBullet->right(), 1))
        EXPECT_FALSE(hit.collider &&
                     (&hit.collider->node() == &t.node() || hit.collider->node().isChildOf(t.node())))
            << "at " << angle;
    }
  }
}

TEST_F(Turrets, EachBreaksForGoodAtHealthZeroAndComesBackBrokenFromASavedMapWithoutANewBurst) {
  for (ObjectID id : allTurrets()) {
    SCOPED_TRACE(engine::enumName(id));
    clear();
    BaseTurretController& t = turret(id, 0);
    const float health = t.maxHealth;
    ASSERT_GT(health, 0);
    EXPECT_EQ(health, hub().gameDataMgr->GetDataItem(id).Para(4, 0));
    for (int hit = 0; hit < 3; ++hit)
      t.TakeDamage(health * 0.3f, t.node().position(), SourceTakeDamage::Bullet);
    EXPECT_FALSE(t.isBreaked);
    EXPECT_TRUE(t.tweenAutoAttack.alive());
    const engine::Template* burst = hub().prefabMgr->GetPrefab(PrefabName::PetrolBombExplosion);
    ASSERT_TRUE(burst);
    t.TakeDamage(health * 0.3f, t.node().position(), SourceTakeDamage::Explosion);
    EXPECT_TRUE(t.isBreaked);
    EXPECT_TRUE(PyxenFramework::SimplePool::GetLastActiveobj(*burst));
    ASSERT_TRUE(t.breakEffect);
    EXPECT_TRUE(t.breakEffect->activeSelf());
    EXPECT_FALSE(t.tweenAutoAttack.alive());
    t.Pin(true), t.Pin(false);  // unfreezing does not wake a broken turret
    EXPECT_FALSE(t.tweenAutoAttack.alive());
    // A human in reach is left alone.
    HumanController& man = human(2, false);
    run(3);
    EXPECT_EQ(t.lastTimeAttack, Bramwick::BaseGunController::kNeverFired);
    EXPECT_FALSE(man.isDied);
    EXPECT_FALSE(PyxenFramework::SimplePool::GetLastActiveobj(*burst)) << "the burst is over";
    const float left = t.currentHealth;
    ASSERT_TRUE(gameplay().SavecurrentMap(5));
    clear();
    ASSERT_TRUE(gameplay().LoadMap(5));
    frames(2);
    BaseTurretController* loaded = nullptr;
    for (const auto& e : gameplay().allObjects.existing())
      if (auto* found = e.object->get<BaseTurretController>()) loaded = found;
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->isBreaked);
    EXPECT_FLOAT_EQ(loaded->currentHealth, left);
    EXPECT_TRUE(loaded->breakEffect->activeSelf());
    EXPECT_FALSE(PyxenFramework::SimplePool::GetLastActiveobj(*burst)) << "no second burst";
    EXPECT_FALSE(loaded->tweenAutoAttack.alive());
  }
}

TEST_F(Turrets, SavedStringsThatDoNotReadLeaveATurretAsItWasMade) {
  for (ObjectID id : allTurrets()) {
    SCOPED_TRACE(engine::enumName(id));
    clear();
    BaseTurretController& t = turret(id, 0);
    const float health = t.maxHealth;
    for (const std::vector<std::string>& bad : {std::vector<std::string>{},
                                                {"True"},
                                                {"True", "0", "30"},
                                                {"maybe", "0", "30", "30"},
                                                {"True", "nan", "30", "30"},
                                                {"True", "0", "thirty", "30"},
                                                {"True", "0", "30", "inf"}}) {
      t.SetParasObject(bad, nullptr);
      EXPECT_FALSE(t.isBreaked);
      EXPECT_EQ(t.currentHealth, health);
    }
    EXPECT_TRUE(t.tweenAutoAttack.alive());
    t.SetParasObject({"False", "12,5", "-45", "-60"}, nullptr);  // a comma from an older build reads too
    EXPECT_FALSE(t.isBreaked);
    EXPECT_FLOAT_EQ(t.currentHealth, 12.5f);
    EXPECT_FLOAT_EQ(t.currentAngleGun, -45);
    EXPECT_FLOAT_EQ(t.targetAngle, -60);
  }
}

TEST_F(Turrets, TheNavalGunKeepsToItsArcWhicheverWayItFacesAndItsShellThrowsAHuman) {
  // A human far below each side: the gun stops 20 degrees under the level, on either side, mirrored or not.
  for (const Facing& f : kFacings) {
    for (float side : {1.0f, -1.0f}) {
      SCOPED_TRACE(std::string(f.how) + (side > 0 ? ", target right" : ", target left"));
      clear();
      Node* n = tap(ObjectID::NavalTurret, {0, 4.5f});
      ASSERT_TRUE(n);
      auto& t = n->require<NavalTurretController>();
      n->add<engine::FixedJoint>();  // held up there, its search left running
      if (f.mirror) f.mirror(t);
      human(side * 1.2f, side < 0);
      run(3);
      const float a = muzzleAngle(t);
      EXPECT_GE(a, NavalTurretController::kLowest - 1.5f);
      EXPECT_LE(a, NavalTurretController::kHighest + 1.5f);
      EXPECT_NEAR(a, side > 0 ? NavalTurretController::kLowest : NavalTurretController::kHighest, 3);
      EXPECT_NEAR(t.maxAngle - t.minAngle, 220, 1e-3f);
    }
  }
  // One shell at a standing human 4 units off throws it.
  clear();
  BaseTurretController& t = turret(ObjectID::NavalTurret, 0);
  t.Pin(true);  // no search: one shot by hand, at the human's chest
  HumanController& man = human(4, false);
  const Vec2 before = man.node().position();
  const float level = engine::angleOf(man.node().require("MiddleBody").position() - t.trGun->position());
  t.currentAngleGun = t.targetAngle = level;
  t.trGun->setRotation(level);
  frames(1);
  t.Active();
  float highest = before.y, farthest = before.x;
  for (int i = 0; i < 180; ++i) {
    frames(1);
    if (!man.node().activeInHierarchy()) break;
    highest = std::max(highest, man.node().position().y);
    farthest = std::max(farthest, man.node().position().x);
  }
  EXPECT_GT(highest - before.y, 0.5f);
  EXPECT_GT(farthest - before.x, 1.0f);
  EXPECT_LT(man.Health(), man.maxHealth);
}

TEST_F(Turrets, TheCeilingTurretHangsWhereItIsPutUntilAFingerOrABlackHoleTakesItOff) {
  BaseTurretController& base = turret(ObjectID::CeilingTurret, 0);
  auto& t = dynamic_cast<CeilingTurretController&>(base);
  const Vec2 at = t.node().position();
  run(2);
  EXPECT_NEAR(engine::distance(t.node().position(), at), 0, 0.02f);
  // Idle, it sweeps below itself: a whole degree from -180 to -1, a new one every 1.8 s.
  std::vector<float> angles;
  for (int i = 0; i < 6 * 90; ++i) {
    frames(1);
    if (angles.empty() || angles.back() != t.targetAngle) angles.push_back(t.targetAngle);
  }
  EXPECT_GE(angles.size(), 3u);
  for (float a : angles) {
    EXPECT_EQ(a, std::round(a));
    EXPECT_LE(a, -1);
    EXPECT_GE(a, -180);
  }
  // Held, it comes off its pin and falls; let go, it hangs where it was let go.
  t.HoldObject();
  run(0.4f);
  const Vec2 dropped = t.node().position();
  EXPECT_LT(dropped.y, at.y - 0.2f);
  t.DropObject();
  run(1);
  EXPECT_NEAR(engine::distance(t.node().position(), dropped), 0, 0.05f);
  // A black hole's pull tears it from its wall for good.
  Node* bomb = tap(ObjectID::BlackholeBomb, {1.5f, 0.6f});
  ASSERT_TRUE(bomb);
  frames(20);
  bomb->require<Bramwick::BlackholeBombController>().Active();
  frames(3);
  EXPECT_FALSE(t.jointPinToWall);
  t.HoldObject(), t.DropObject();
  EXPECT_FALSE(t.jointPinToWall);
}

TEST_F(Turrets, FrozenATurretHoldsItsFireAndDeletedMidFightLeavesNothingRunning) {
  const size_t tweensBefore = scene.tweens().count();
  std::vector<Ref<Node>> turrets;
  float x = -4;
  for (ObjectID id : allTurrets()) turrets.emplace_back(turret(id, x += 2.5f).node());
  for (auto& n : turrets) n->require<BaseTurretController>().Pin(true);
  HumanController& man = human(1, false);
  run(2);
  for (auto& n : turrets)
    EXPECT_EQ(n->require<BaseTurretController>().lastTimeAttack, Bramwick::BaseGunController::kNeverFired);
  // Paused, a tap of Active fires nothing and leaves nothing to fire on resume.
  hub().gameEvents->onPauseGame.raise();
  for (auto& n : turrets) n->require<BaseTurretController>().Active();
  run(0.5f);
  hub().gameEvents->onResumeGame.raise();
  run(0.5f);
  for (auto& n : turrets)
    EXPECT_EQ(n->require<BaseTurretController>().lastTimeAttack, Bramwick::BaseGunController::kNeverFired);
  // Unfrozen by the Freeze button, or by cleaning, it looks again.
  for (size_t i = 0; i < turrets.size(); ++i) {
    auto& t = turrets[i]->require<BaseTurretController>();
    if (i % 2)
      t.Clear();
    else
      t.Pin(false);
  }
  run(1.5f);
  int fired = 0;
  for (auto& n : turrets) fired += n->require<BaseTurretController>().lastTimeAttack > 0;
  EXPECT_GT(fired, 0);
  clear();  // mid-fight
  run(3);   // the drops' own little effects are over by then
  for (auto& n : turrets) EXPECT_FALSE(n);
  (void)man;
  EXPECT_EQ(scene.tweens().count(), tweensBefore);
}

}  // namespace
