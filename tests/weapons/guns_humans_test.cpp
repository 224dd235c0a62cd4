// The guns in human hands on the real physics: each is picked up and held by its grip, turns with its
// holder, and on auto attack hurts an enemy but never its holder (nor resizes, dissolves or topples
// it); two armed teams fight it out; every gun survives a save, a load and deletion.
#include <gtest/gtest.h>

#include <algorithm>

#include "weapons/bullets/special_bullets.h"
#include "weapons/gun_fixture.h"

using namespace gun_testing;
using PyxenFramework::TeamLivingType;

namespace {

class ArmedHumans : public GunTest {
 protected:
  /// The gun dropped at the human's hand and taken up.
  BaseGunController& arm(HumanController& h, ObjectID id) {
    // Dropped clear of everything: a tap on the human would select him instead.
    Node* n = tap(id, {h.node().position().x, 3.5f});
    if (!n) throw std::runtime_error("no gun was dropped");
    frames(1);
    h.HoldWeapon(n->require<engine::Rigidbody>());
    return n->require<BaseGunController>();
  }
  struct Duel {
    HumanController& holder;
    HumanController& enemy;
    BaseGunController& gun;
  };
  /// On a cleared map: a Red human holding the gun, and a Green one 2.4 units ahead of him.
  Duel duel(ObjectID id) {
    gameplay().ClearEverything();
    frames(2);
    HumanController& holder = human(0, 0.5f);
    HumanController& enemy = human(2.4f, 0.5f);
    holder.ChangeTeam(TeamLivingType::Red);
    enemy.ChangeTeam(TeamLivingType::Green);
    return {holder, enemy, arm(holder, id)};
  }
};

TEST_F(ArmedHumans, EachGunIsHeldByItsGripTurnsWithItsHolderAndHurtsOnlyTheEnemy) {
  for (const GunCase& c : AllGuns()) {
    SCOPED_TRACE(engine::enumName(c.id));
    auto [holder, enemy, g] = duel(c.id);
    run(0.5f);
    ASSERT_TRUE(holder.IsHoldingWeapon());
    // By the grip: the gun's grip point sits in the hand.
    Node* grip = g.node().find("pointHandHold");
    ASSERT_TRUE(grip);
    EXPECT_LT(engine::distance(grip->position(), holder.trPointBackHoldWeapon->position()), 0.06f);
    // Turning round turns the gun, and back again.
    holder.FlipAllPart(false);
    run(0.3f);
    EXPECT_LT(engine::rotate({1, 0}, g.FireAngle()).x, 0);
    holder.FlipAllPart(true);
    run(0.3f);
    EXPECT_GT(engine::rotate({1, 0}, g.FireAngle()).x, 0);
    const float ownHealth = holder.Health(), enemyHealth = enemy.Health();
    holder.AutoAttack(true);
    // It walks as it fights, and neither its shots, their kick nor its aim may throw it over.
    float lowestHead = headHeight(holder);
    for (int i = 0; i < 30; ++i) run(0.1f), lowestHead = std::min(lowestHead, headHeight(holder));
    EXPECT_GT(lowestHead, 0.6f) << "the holder stays on its feet";
    EXPECT_LT(lean(holder), 50) << "and is not bent over";
    switch (c.does) {
      case Does::Hurt:
        EXPECT_LT(enemy.Health(), enemyHealth);
        break;
      case Does::Shrink:
        EXPECT_LT(smallestLimb(enemy), 1 - Bramwick::BulletResizeObject::kStep / 2);
        break;
      case Does::Grow:
        EXPECT_GT(largestLimb(enemy), 1 + Bramwick::BulletResizeObject::kStep / 2);
        break;
      case Does::Dissolve:
        EXPECT_TRUE(enemy.isDied);
        break;
      case Does::Carry:
        // Its one shot at the start of the attack catches nothing of its holder's.
        if (auto& carrier = dynamic_cast<Bramwick::GravityGunController&>(g); carrier.IsCarrying()) {
          EXPECT_NE(carrier.rigiTarget->node().layer(), holder.node().layer());
        }
        break;
    }
    EXPECT_EQ(holder.Health(), ownHealth);
    EXPECT_FALSE(holder.isDied);
    EXPECT_EQ(smallestLimb(holder), 1);
    EXPECT_EQ(largestLimb(holder), 1);
    holder.AutoAttack(false);
  }
}

TEST_F(ArmedHumans, AFastGunOnAutoAttackKeepsItsBarrelOnItsTargetAndDrawsBlood) {
  // The minigun's kicks come close together and swing its long barrel down, and knock the enemy out of
  // reach, where the gun is held level ahead until he comes back. Whatever its start, at either frame
  // rate, held by a holder that never turned or one that turned away and back, the aim brings the barrel
  // back up onto the enemy and never lets it hang behind its holder (a kick may swing it past for a
  // moment, not for a quarter of a second), and every fight draws blood.
  for (const auto& [dt, turned] : {std::pair{0.0111f, false}, std::pair{0.0333f, false},
                                   std::pair{0.0111f, true}, std::pair{0.0333f, true}}) {
    SCOPED_TRACE(turned ? "turned away and back" : "never turned");
    std::vector<uint64_t> missed, hanging;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      scene.random().seed(seed * 7919);
      auto [holder, enemy, g] = duel(ObjectID::MiniGun);
      run(0.5f);
      if (turned) {
        holder.FlipAllPart(false);
        run(0.3f);
        holder.FlipAllPart(true);
      }
      run(0.3f);
      const float health = enemy.Health();
      holder.AutoAttack(true);
      int behind = 0;
      for (int i = 0; i < static_cast<int>(3 / dt + 0.5f); ++i) {
        input.beginFrame();
        scene.frame(dt);
        if (holder.targetJointAim && g.node().transformDirection({1, 0}).x * holder.facingScale() < 0)
          ++behind;
      }
      if (!(enemy.Health() < health)) missed.push_back(seed);
      if (behind * dt > 0.25f) hanging.push_back(seed);
      holder.AutoAttack(false);
    }
    const int fps = static_cast<int>(1 / dt + 0.5f);
    EXPECT_TRUE(missed.empty()) << missed.size() << " of 60 fights at " << fps
                                << " frames a second never hit, the first with seed " << missed.front();
    EXPECT_TRUE(hanging.empty()) << "in " << hanging.size() << " of 60 fights at " << fps
                                 << " frames a second the barrel hung behind, the first with seed "
                                 << hanging.front();
  }
}

TEST_F(ArmedHumans, TwoTeamsOfThreeWithRiflesAndKnivesFightUntilOneSideIsDead) {
  struct Fighter {
    float x;
    TeamLivingType team;
    ObjectID weapon;
  };
  const bool knives = engine::Resources::exists("Items/Blades/Knife", ".yaml");
  const ObjectID blade = knives ? ObjectID::Knife : ObjectID::Pistol;
  const Fighter fighters[] = {
      {-2.6f, TeamLivingType::Red, ObjectID::Ak47},  {-1.9f, TeamLivingType::Red, ObjectID::Ar15},
      {-1.2f, TeamLivingType::Red, blade},           {1.2f, TeamLivingType::Green, blade},
      {1.9f, TeamLivingType::Green, ObjectID::Ar15}, {2.6f, TeamLivingType::Green, ObjectID::Ak47}};
  std::vector<HumanController*> red, green;
  for (const Fighter& f : fighters) {
    HumanController& h = human(f.x, 0.2f);
    h.ChangeTeam(f.team);
    h.node()
        .require("MiddleBody")
        .require<Bramwick::BaseBodyPartController>()
        .ChangeRangeAttack(6);  // the range panel
    if (f.x > 0) h.FlipAllPart(false);
    Node* weapon = tap(f.weapon, {f.x, 3.5f});
    ASSERT_TRUE(weapon);
    frames(1);
    h.HoldWeapon(weapon->require<engine::Rigidbody>());
    (f.team == TeamLivingType::Red ? red : green).push_back(&h);
  }
  run(0.5f);
  for (HumanController* h : red) h->AutoAttack(true);
  for (HumanController* h : green) h->AutoAttack(true);
  auto allDead = [](const std::vector<HumanController*>& side) {
    return std::all_of(side.begin(), side.end(), [](HumanController* h) { return h->isDied; });
  };
  float fought = 0;
  while (!allDead(red) && !allDead(green) && fought < 90) run(0.5f), fought += 0.5f;
  auto alive = [](const std::vector<HumanController*>& side) {
    return std::count_if(side.begin(), side.end(), [](HumanController* h) { return !h->isDied; });
  };
  EXPECT_TRUE(allDead(red) || allDead(green)) << "still fighting after " << fought << " s: " << alive(red)
                                              << " red and " << alive(green) << " green alive";
  EXPECT_FALSE(allDead(red) && allDead(green));
}

TEST_F(ArmedHumans, EveryGunSurvivesASaveALoadAndDeletion) {
  float x = -6;
  for (const GunCase& c : AllGuns()) {
    Node* n = tap(c.id, {x, 1});
    ASSERT_TRUE(n);
    x += 0.9f;
  }
  gun(ObjectID::Ak47, {x, 2}, false);  // one mirrored
  run(1);
  const size_t count = gameplay().allObjects.size();
  ASSERT_TRUE(gameplay().SavecurrentMap(4));
  gameplay().ClearEverything();
  frames(2);
  ASSERT_TRUE(gameplay().LoadMap(4));
  frames(2);
  EXPECT_EQ(gameplay().allObjects.size(), count);
  // Each loaded gun fires the way it faces.
  int guns = 0;
  for (const auto& e : gameplay().allObjects.existing()) {
    auto* g = e.object->get<BaseGunController>();
    if (!g) continue;
    ++guns;
    SCOPED_TRACE(engine::enumName(g->objectID));
    hold(g->node());
    g->lastTimeAttack = BaseGunController::kNeverFired;
    g->Active();
    if (auto* tesla = dynamic_cast<Bramwick::TeslaGunController*>(g)) {
      EXPECT_EQ(tesla->Strikes(), 1);  // a strike has no cool-down to stamp
    } else {
      EXPECT_GT(g->lastTimeAttack, 0);
    }
    EXPECT_EQ(engine::rotate({1, 0}, g->FireAngle()).x > 0, g->node().localScale().x > 0);
  }
  EXPECT_EQ(guns, static_cast<int>(AllGuns().size()) + 1);
  run(0.5f);
  // Deleted one by one, mid-fire.
  for (const auto& e : gameplay().allObjects.existing())
    if (auto* g = e.object->get<BaseGunController>()) g->HoldActive();
  run(0.2f);
  std::vector<engine::Ref<Node>> all;
  for (const auto& e : gameplay().allObjects.existing()) all.push_back(e.object);
  for (const auto& n : all) {
    gameplay().multilObjectSelected = {n};
    gameplay().DestroyObjectSelected();
    frames(1);
  }
  run(0.5f);
  EXPECT_EQ(gameplay().allObjects.size(), 0u);
}

}  // namespace
