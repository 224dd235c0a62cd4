#include "engine/effects/trail_renderer.h"

#include <gtest/gtest.h>

#include "effects_fixture.h"

using namespace engine;
using engine::testing::addBuilt;
using engine::testing::EffectsTest;

using TrailTest = EffectsTest;

namespace {
TrailRenderer& bulletTrail(Node& n) {
  return addBuilt<TrailRenderer>(n, [](TrailRenderer& t) {
    t.time = 0.2f;
    t.minVertexDistance = 0.1f;
    t.width = 0.1f;
    t.widthOverTrail = Curve::line(1, 0);
    t.colorOverTrail = Gradient::line(Color::white(), Color{1, 1, 1, 0});
  });
}
}  // namespace

TEST_F(TrailTest, PointsAgeOutAndTheRibbonNarrowsToItsTail) {
  Node& bullet = scene.createNode("bullet");
  TrailRenderer& t = bulletTrail(bullet);
  // 0.25 units in each step of 0.05 s: a point each step, each living 0.2 s.
  for (int i = 0; i < 10; ++i) {
    bullet.setLocalPosition({0.25f * static_cast<float>(i), 0});
    t.update(0.05f);
  }
  ASSERT_EQ(t.points().size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(t.points()[i].age, 0.05f * static_cast<float>(3 - i), 1e-5);
    EXPECT_NEAR(t.points()[i].position.x, 0.25f * static_cast<float>(6 + i), 1e-5);
  }
  std::vector<TrailRenderer::EdgeVertex> strip;
  t.buildStrip(strip);
  ASSERT_EQ(strip.size(), 4u);  // the head is the newest point
  EXPECT_NEAR(distance(strip[3].left, strip[3].right), 0.1f, 1e-5);
  EXPECT_NEAR(distance(strip[0].left, strip[0].right), 0.1f * 0.25f, 1e-5);
  EXPECT_NEAR(strip[0].color.a, 0.25f, 1e-5);
  EXPECT_NEAR(strip[0].left.y, -strip[0].right.y, 1e-6);  // across the direction of flight

  bullet.setLocalPosition({2.3f, 0});  // less than minVertexDistance on: no new point, a live head
  t.update(0.07f);
  EXPECT_EQ(t.points().size(), 3u);
  t.buildStrip(strip);
  EXPECT_EQ(strip.size(), 4u);
  EXPECT_NEAR(strip.back().left.x, 2.3f, 1e-5);

  t.emitting = false;
  bullet.setLocalPosition({5, 0});
  t.update(0.05f);
  t.update(0.2f);
  EXPECT_TRUE(t.points().empty());
}

TEST_F(TrailTest, HoldsAtMostMaxPointsAndStartsCleanWhenEnabled) {
  Node& bullet = scene.createNode("bullet");
  TrailRenderer& t = addBuilt<TrailRenderer>(bullet, [](TrailRenderer& t) {
    t.maxPoints = 5;
    t.time = 10;
    t.minVertexDistance = 0;
  });
  for (int i = 1; i <= 8; ++i) {
    bullet.setLocalPosition({static_cast<float>(i), 0});
    run(0.02f);
  }
  ASSERT_EQ(t.points().size(), 5u);
  EXPECT_EQ(t.points().front().position.x, 4);  // the oldest went first
  bullet.setActive(false);
  bullet.setLocalPosition({-50, 0});  // fired again from elsewhere: no ribbon across the map
  bullet.setActive(true);
  run(0.02f);
  ASSERT_EQ(t.points().size(), 1u);
  EXPECT_EQ(t.points()[0].position.x, -50);
}

TEST_F(TrailTest, RestartedTrailsBelowANodeForgetWhereItWasPutByHand) {
  // A droid with a trail on a child, one more on a switched-off child, and a bullet's trail elsewhere.
  Node& droid = scene.createNode("droid");
  Node& tail = scene.createNode("tail", &droid);
  Node& spare = scene.createNode("spare", &droid);
  Node& bullet = scene.createNode("bullet");
  TrailRenderer& droidTrail = bulletTrail(tail);
  TrailRenderer& spareTrail = bulletTrail(spare);
  TrailRenderer& bulletsTrail = bulletTrail(bullet);
  for (int i = 0; i < 3; ++i) {
    droid.setPosition({static_cast<float>(i), 0});
    bullet.setPosition({static_cast<float>(i), 1});
    for (TrailRenderer* t : {&droidTrail, &spareTrail, &bulletsTrail}) t->update(0);
  }
  spare.setActive(false);
  droid.setPosition({40, 0});
  restartTrails(droid);
  droidTrail.update(0);  // paused: nothing ages, so only the restart clears the old points
  ASSERT_EQ(droidTrail.points().size(), 1u);
  EXPECT_EQ(droidTrail.points()[0].position.x, 40);
  EXPECT_TRUE(spareTrail.points().empty());
  EXPECT_EQ(bulletsTrail.points().size(), 3u);
}
