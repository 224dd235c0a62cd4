// The one blast routine on the real physics: what it reaches, how damage and push fall off with distance,
// what its size does, and that an item blasts once however its neighbours answer.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "humans/sandbox_fixture.h"
#include "weapons/explosives/blast.h"

namespace {

using Bramwick::Blast;
using Bramwick::Detonate;
using Bramwick::HumanController;
using engine::Vec2;
using PyxenFramework::ObjectID;
using PyxenFramework::SourceTakeDamage;

/// A box that keeps what the blasts did to it; it may answer a blast with one of its own.
class DamageLog : public engine::Component, public Bramwick::IDamage {
  TB_COMPONENT(DamageLog, engine::Component)
 public:
  std::vector<float> amounts;
  std::function<void()> onHit;
  void TakeDamage(float amount, Vec2, SourceTakeDamage source) override {
    EXPECT_EQ(source, SourceTakeDamage::Explosion);
    amounts.push_back(amount);
    if (onHit) onHit();
  }
  float total() const {
    float t = 0;
    for (float a : amounts) t += a;
    return t;
  }
};

class BlastTest : public humans_test::BodySandboxTest {
 protected:
  /// A floating 0.2-unit box on a selectable layer (no gravity, so only the blast moves it).
  engine::Node& box(Vec2 at, const char* name = "box") {
    engine::Node& n = scene.createNode(name);
    n.setLayer(scene.layers().require(PyxenFramework::LayermaskConfig::Layer_Weapon));
    n.setPosition(at);
    auto& body = n.add<engine::Rigidbody>();
    body.gravityScale = 0;
    n.add<engine::BoxCollider>().size = {0.2f, 0.2f};
    n.add<DamageLog>();
    return n;
  }
  Blast blastAt(Vec2 centre) {
    Blast b;
    b.centre = centre;
    b.radius = 3;
    b.damage = 100;
    b.maxForce = 3000;
    b.lift = 500;
    return b;
  }
  static float hurt(engine::Node& n) { return n.require<DamageLog>().total(); }
  static Vec2 speed(engine::Node& n) { return n.require<engine::Rigidbody>().velocity(); }
};

TEST_F(BlastTest, DamageAndPushFallOffWithDistanceAndTheLiftReachesEveryBodyInFull) {
  struct Case {
    float x;       // distance from the centre, along +x
    float damage;  // expected
  };
  const Case cases[] = {{0, 100}, {0.75f, 75}, {1.5f, 50}, {2.7f, 10}};
  std::vector<engine::Node*> boxes;
  for (const Case& c : cases) boxes.push_back(&box({c.x, 10 + 10 * static_cast<float>(boxes.size())}));
  // Each box blasted alone at its own height, so that they all see the same circle.
  for (size_t i = 0; i < boxes.size(); ++i) {
    ASSERT_TRUE(Detonate(scene, blastAt({0, boxes[i]->position().y})));
  }
  run(kStep);
  float lastPush = engine::kInfinity;
  for (size_t i = 0; i < boxes.size(); ++i) {
    SCOPED_TRACE(cases[i].x);
    EXPECT_NEAR(hurt(*boxes[i]), cases[i].damage, 0.5f);
    const Vec2 v = speed(*boxes[i]);
    EXPECT_GT(v.y, 0);  // the lift
    if (i == 0) {
      EXPECT_NEAR(v.x, 0, 1e-3f);  // at the centre: no direction to push along, only the lift
    } else {
      EXPECT_GT(v.x, 0);
      EXPECT_LT(v.x, lastPush);
      lastPush = v.x;
    }
  }
  // All boxes weigh the same, so the lift is the same for all of them.
  EXPECT_NEAR(speed(*boxes.front()).y, speed(*boxes.back()).y, 1e-3f);
}

TEST_F(BlastTest, ABoxWhoseEdgeReachesTheCircleButWhoseCentreDoesNotGetsOnlyTheLift) {
  engine::Node& edge = box({3.05f, 10});  // its left face at 2.95, inside a radius of 3
  ASSERT_TRUE(Detonate(scene, blastAt({0, 10})));
  run(kStep);
  EXPECT_EQ(edge.require<DamageLog>().amounts, std::vector<float>{0.0f});
  EXPECT_NEAR(speed(edge).x, 0, 1e-3f);
  EXPECT_GT(speed(edge).y, 0);
}

TEST_F(BlastTest, ScaleGrowsRadiusPushAndLiftButNotDamage) {
  engine::Node& nearBox = box({1, 10});
  engine::Node& farBox = box({4.5f, 10});  // beyond 3, within 6
  Blast once = blastAt({0, 10});
  ASSERT_TRUE(Detonate(scene, once));
  run(kStep);
  const float hurtAtOne = hurt(nearBox);
  const Vec2 pushAtOne = speed(nearBox);
  EXPECT_TRUE(farBox.require<DamageLog>().amounts.empty());

  nearBox.require<engine::Rigidbody>().setVelocity({});
  nearBox.require<engine::Rigidbody>().setPosition({1, 10});
  Blast twice = blastAt({0, 10});
  twice.scale = 2;
  ASSERT_TRUE(Detonate(scene, twice));
  run(kStep);
  // Twice the radius puts the box relatively nearer: more of the (unscaled) damage, and more than
  // twice the push.
  EXPECT_NEAR(hurt(nearBox) - hurtAtOne, 100 * (1 - 1.0f / 6), 0.5f);
  EXPECT_GT(speed(nearBox).x, 2 * pushAtOne.x);
  EXPECT_NEAR(speed(nearBox).y, 2 * pushAtOne.y, 0.05f * pushAtOne.y);
  EXPECT_FALSE(farBox.require<DamageLog>().amounts.empty());
}

TEST_F(BlastTest, WhatTheBlastReaches) {
  // A bomb with a child collider of its own; a body with a collider on a child that has no body of its
  // own; an excluded node; a box on an excluded layer.
  engine::Node& bomb = box({0, 10}, "bomb");
  engine::Node& bombPart = scene.createNode("part", &bomb);
  bombPart.setLayer(bomb.layer());
  bombPart.add<engine::BoxCollider>().size = {0.1f, 0.1f};
  engine::Node& holder = box({1, 10}, "holder");
  engine::Node& child = scene.createNode("child", &holder);
  child.setLayer(holder.layer());
  child.setLocalPosition({0.3f, 0});
  child.add<engine::BoxCollider>().size = {0.1f, 0.1f};
  child.add<DamageLog>();
  engine::Node& spared = box({-1, 10}, "spared");
  engine::Node& ground = box({0, 11}, "onGround");
  ground.setLayer(scene.layers().require(PyxenFramework::LayermaskConfig::Layer_Ground));  // not selectable
  engine::Node& other = box({0, 9}, "otherLayer");
  other.setLayer(scene.layers().require(PyxenFramework::LayermaskConfig::Layer_Clothes));

  struct Case {
    Blast::Reach reach;
    int excludeLayer;
    std::vector<engine::Node*> hit;
  };
  const int clothes = other.layer();
  const Case cases[] = {
      {Blast::Reach::OwnBody, -1, {&holder, &other}},
      {Blast::Reach::AttachedBody, -1, {&holder, &child, &other}},
      {Blast::Reach::AttachedBody, clothes, {&holder, &child}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.reach));
    Blast b = blastAt({0, 10});
    b.reach = c.reach;
    b.source = &bomb;
    b.excluded = {&spared};
    b.excludeLayer = c.excludeLayer;
    std::vector<engine::Node*> hit;
    for (engine::Collider* col : Bramwick::BlastTargets(scene, b)) hit.push_back(&col->node());
    std::sort(hit.begin(), hit.end());
    std::vector<engine::Node*> expected = c.hit;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(hit, expected);
  }
  // Every collider, bodies or not, for the passes that shock or freeze.
  Blast all = blastAt({0, 10});
  all.reach = Blast::Reach::Any;
  all.source = &bomb;
  EXPECT_EQ(Bramwick::BlastTargets(scene, all).size(), 4u);  // holder, child, spared, other
}

TEST_F(BlastTest, AnItemBlastsOnceEvenWhenItsNeighbourSetsItOffAgain) {
  // Two bombs side by side; each answers any blast with its own. Without the spent flag the pair would
  // set each other off for ever.
  engine::Node& a = box({0, 10}, "a");
  engine::Node& b = box({1, 10}, "b");
  bool spentA = false, spentB = false;
  int blastsA = 0, blastsB = 0;
  auto blastOf = [&](engine::Node& n, bool& spent) {
    Blast bl = blastAt(n.position());
    bl.source = &n;
    bl.spent = &spent;
    return bl;
  };
  a.require<DamageLog>().onHit = [&] { blastsA += Detonate(scene, blastOf(a, spentA)); };
  b.require<DamageLog>().onHit = [&] { blastsB += Detonate(scene, blastOf(b, spentB)); };
  blastsA += Detonate(scene, blastOf(a, spentA));
  EXPECT_EQ(blastsA, 1);
  EXPECT_EQ(blastsB, 1);
  EXPECT_EQ(a.require<DamageLog>().amounts.size(), 1u);  // b's blast reached a, which was spent
  EXPECT_FALSE(Detonate(scene, blastOf(a, spentA)));
}

TEST_F(BlastTest, AHumanNearerTheBlastIsHurtMoreAndThrownFarther) {
  HumanController& nearMan = standingHuman(ObjectID::TomatoMan2, 1.2f, 1);
  HumanController& farMan = standingHuman(ObjectID::TomatoMan2, 3.2f, 2);
  run(1);
  const float nearBefore = nearMan.currentHealth, farBefore = farMan.currentHealth;
  Blast b = blastAt({0, 0.3f});
  b.radius = 4;
  b.damage = 40;
  b.maxForce = 4000;
  ASSERT_TRUE(Detonate(scene, b));
  run(0.3f);
  EXPECT_LT(nearMan.currentHealth, nearBefore);
  EXPECT_LT(farMan.currentHealth, farBefore);
  EXPECT_GT(nearBefore - nearMan.currentHealth, farBefore - farMan.currentHealth);
  EXPECT_GT(nearMan.node().position().x - 1.2f, farMan.node().position().x - 3.2f);
  EXPECT_GT(nearMan.node().position().x, 1.4f);
}

}  // namespace
