// The black-hole bomb and the black hole it leaves, with the shipped templates and catalogue row on the
// real physics in the entered map: the pull and its damage by the numbers, crates and a human pulled in
// and swallowed, the hole gone after its life with nothing left registered, a swallowed bomb making one
// new hole however many blows come at once, and the hole through a save, a load, undo and clearing.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/colliders.h"
#include "framework/catalogue/game_data_mgr.h"
#include "humans/base_body_part_controller.h"
#include "humans/human_controller.h"
#include "sandbox/sandbox_fixture.h"
#include "weapons/explosives/black_hole.h"
#include "weapons/explosives_fixture.h"

using namespace sandbox_testing;
using Bramwick::BlackholeBombController;
using Bramwick::BlackholeController;
using Bramwick::HumanController;
using engine::Node;
using engine::Ref;
using engine::Vec2;
using PyxenFramework::SourceTakeDamage;

namespace {

class BlackHole : public ExplosivesTest {
 protected:
  /// The live black holes in the registry.
  std::vector<Ref<Node>> holes() {
    std::vector<Ref<Node>> out;
    for (const auto& e : gameplay().allObjects.existing())
      if (e.object->get<BlackholeController>()) out.emplace_back(e.object);
    return out;
  }
  /// A bomb set off at `at` once it has settled; the hole it left.
  Ref<Node> setOff(Vec2 at) {
    Ref<Node> bomb(drop(ObjectID::BlackholeBomb, at));
    frames(30);
    bomb->require<BlackholeBombController>().Active();
    frames(1);
    EXPECT_FALSE(registered(bomb));
    const auto made = holes();
    EXPECT_EQ(made.size(), 1u);
    return made.empty() ? Ref<Node>() : made.front();
  }
  /// A loose body of that mass, without gravity, at a point: nothing but the pull moves it.
  engine::Rigidbody& floating(float mass, Vec2 at) {
    Node& n = scene.createNode("floating");
    n.setLayer(layer("Weapon"));
    n.setPosition(at);
    auto& body = n.add<engine::Rigidbody>();
    n.add<engine::CircleCollider>().radius = 0.05f;
    body.mass = mass;
    body.gravityScale = 0;
    return body;
  }
  const PyxenFramework::DataItem& row() { return hub().gameDataMgr->GetDataItem(ObjectID::BlackholeBomb); }
};

TEST_F(BlackHole, ThePullIsBySizeAndDistanceAHeavyBodyCountsAThirdAndTheCentreIsSafe) {
  Ref<Node> hole = setOff({0, 2});
  ASSERT_TRUE(hole);
  auto& bh = hole->require<BlackholeController>();
  const float f = row().Para(2, 0), radius = row().Para(3, 0);
  ASSERT_GT(f, 0);
  EXPECT_EQ(bh.radiusEffect, radius);
  bh.StopAttrack();  // one pull by hand, then one step of the world
  const Vec2 centre = hole->position();
  struct Case {
    float mass, away;  // kg, units from the centre along +x
    float pulledAs;    // the mass the pull takes
  };
  const Case cases[] = {{60, 1, 60}, {300, 1.5f, 100}, {5, radius * 0.99f, 5}, {20, 0, 20}};
  std::vector<engine::Rigidbody*> bodies;
  for (const Case& c : cases) bodies.push_back(&floating(c.mass, centre + Vec2{c.away, 0}));
  frames(1);
  for (auto* b : bodies) b->setVelocity({0, 0});
  bh.Pull();
  scene.physics().step(0.02f);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(std::to_string(c.mass) + " kg at " + std::to_string(c.away));
    const Vec2 v = bodies[i]->velocity();
    ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    const float t = std::min(c.away / radius, 1.0f);
    const float expected = c.away > 0 ? c.pulledAs * f * (1 - t / 3) / c.mass * 0.02f : 0;
    EXPECT_NEAR(-v.x, expected, expected * 0.02f + 1e-4f);
  }
}

TEST_F(BlackHole, APulledLimbTakesFiveOverItsDistanceAndAFiniteBlowAtTheVeryCentre) {
  Ref<Node> man(drop(ObjectID::TomatoMan2, {3, 1.2f}));
  run(1);
  Ref<Node> hole = setOff({-3, 1.5f});
  ASSERT_TRUE(hole);
  auto& bh = hole->require<BlackholeController>();
  bh.StopAttrack();
  auto& chest = man->require("MiddleBody").require<Bramwick::BaseBodyPartController>();
  for (float away : {0.5f, 0.0f}) {
    SCOPED_TRACE(away);
    hole->setPosition(chest.node().position() + Vec2{away, 0});
    const float before = chest.Health();
    bh.Pull();
    const float expected =
        BlackholeController::kPullDamage / std::max(away, BlackholeController::kNearestPull);
    EXPECT_NEAR(before - chest.Health(), expected, 1e-3f);
    chest.SetHealth(chest.maxHealth);
  }
}

TEST_F(BlackHole, ItPullsHurtsAndSwallowsCratesAndAHumanAndIsGoneAfterItsLifeLeavingNothingRegistered) {
  const float radius = row().Para(3, 0);
  Ref<Node> left(drop(ObjectID::BrickCube, {-0.45f * radius, 0.4f}));
  Ref<Node> right(drop(ObjectID::IronBlock, {0.35f * radius, 0.4f}));
  Ref<Node> man(drop(ObjectID::TomatoMan2, {0.6f * radius, 1.2f}));
  run(1);
  auto& human = man->require<HumanController>();
  const float health = human.Health();
  const Vec2 manAt = man->position();
  Ref<Node> hole = setOff({0, 1.6f});
  ASSERT_TRUE(hole);
  run(0.5f);
  ASSERT_TRUE(man);
  EXPECT_LT(human.Health(), health);  // hurt
  EXPECT_LT(engine::distance(man->position(), hole->position()),
            engine::distance(manAt, {0, 1.6f}));  // pulled
  run(6);
  for (const Ref<Node>* eaten : {&left, &right, &man}) EXPECT_FALSE(*eaten);  // swallowed whole
  EXPECT_EQ(gameplay().allObjects.existing().size(), 1u);                     // only the hole
  run(14);
  EXPECT_FALSE(registered(hole));
  EXPECT_TRUE(gameplay().allObjects.existing().empty());
  ASSERT_TRUE(hole);  // back in its pool, still and silent
  EXPECT_FALSE(hole->activeSelf());
  EXPECT_FALSE(hole->require<BlackholeController>().tweenAttract.alive());
  EXPECT_FALSE(hole->require<BlackholeController>().tweenDelayDestroy.alive());
}

TEST_F(BlackHole, ASwallowedBombMakesOneNewHoleWhereItWasHoweverManyBlowsComeInAFrame) {
  Ref<Node> bomb(drop(ObjectID::BlackholeBomb, {2, 0.6f}));
  frames(30);
  const Vec2 at = bomb->position();
  auto& item = bomb->require<BlackholeBombController>();
  item.TakeDamage(40, at, SourceTakeDamage::Bullet);  // nothing else sets it off
  item.TakeDamage(200, at, SourceTakeDamage::Explosion);
  frames(1);
  EXPECT_TRUE(registered(bomb));
  for (int i = 0; i < 3; ++i)
    item.TakeDamage(BlackholeController::kSwallowDamage, at, SourceTakeDamage::Explosion);
  frames(1);
  EXPECT_FALSE(registered(bomb));
  const auto made = holes();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_NEAR(engine::distance(made.front()->position(), at), 0, 0.01f);
}

TEST_F(BlackHole, ALivingHoleIsNotSavedAgainAndGoesWithUndoAndClearLeavingNoLoopRunning) {
  const size_t tweensBefore = scene.tweens().count();
  Ref<Node> hole = setOff({0, 1.5f});
  ASSERT_TRUE(hole);
  ASSERT_TRUE(gameplay().SavecurrentMap(5));
  gameplay().ClearEverything();
  frames(2);
  EXPECT_FALSE(hole);
  ASSERT_TRUE(gameplay().LoadMap(5));
  frames(2);
  EXPECT_TRUE(holes().empty());  // a map brings back no black hole
  hole = setOff({0, 1.5f});
  ASSERT_TRUE(hole);
  gameplay().Undo();
  run(2);  // the drop's own little effects are over by then
  EXPECT_FALSE(hole);
  EXPECT_EQ(scene.tweens().count(), tweensBefore);
}

}  // namespace
