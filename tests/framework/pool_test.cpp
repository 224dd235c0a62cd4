/*
 * Spawns, despawns and destroys nodes through a pool working in a small scene, then lets the
 * components that switch themselves off run out their time. Instance names carry the proof: the
 * number rises only when a node is created, so a known number means reuse and a new one means the
 * stack was empty. Destruction and timers take effect as frames run, which is why many checks come
 * after scene.frame() or run().
 */
#include "framework/pool/simple_pool.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/game_components.h"
#include "engine/core/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/templates.h"
#include "support/temp_folder.h"

using namespace PyxenFramework;
using engine::Node;

namespace {

constexpr float kFrame = 0.05f;  // seconds

/// A scene whose templates come from the test data, with the pool working in it.
struct PoolTest : testing::Test {
  // Declared before the templates built on it, so it is destroyed after them.
  engine::Scene scene{7};
  engine::ComponentRegistry registry;
  std::unique_ptr<engine::Templates> templates;
  int64_t faultsBefore = engine::Faults::count();

  // The resource root and both sets of components come first, as templates are loaded from the one
  // and built with the other. The pool is put to use last, when the scene can already offer its
  // templates.
  PoolTest() {
    engine::Resources::setRoot(std::string(TUMBLEBOX_TEST_DATA) + "/framework");
    engine::registerEngineComponents(registry);
    tumblebox::registerGameComponents(registry);
    templates = std::make_unique<engine::Templates>(scene, registry);
    scene.setService<engine::Templates>(templates.get());
    SimplePool::Use(scene);
  }
  ~PoolTest() override { EXPECT_EQ(engine::Faults::count(), faultsBefore); }

  const engine::Template& prefab(std::string_view path) { return templates->load(path); }
  /// Runs frames until `seconds` of game time have passed.
  void run(float seconds) {
    // The small allowance stops rounding from adding a frame: twenty steps of 0.05 may sum to
    // slightly less than 1, and run(1) should still take twenty.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) scene.frame(kFrame);
  }
};

}  // namespace

TEST_F(PoolTest, NumbersNewInstancesAndReusesDespawnedOnes) {
  const auto& puff = prefab("Effects/puff");
  Node& a = SimplePool::Spawn(puff, {1, 2}, 30);
  Node& b = SimplePool::Spawn(puff, {}, 0);
  Node& c = SimplePool::Spawn(puff, {}, 0);
  EXPECT_EQ(a.name(), "puff (1)");
  EXPECT_EQ(b.name(), "puff (2)");
  EXPECT_EQ(c.name(), "puff (3)");
  EXPECT_NEAR(a.position().x, 1, 1e-5);
  EXPECT_NEAR(a.rotation(), 30, 1e-4);
  EXPECT_TRUE(SimplePool::GetLastActiveobj(puff) == &c);

  SimplePool::Despawn(&b);
  EXPECT_FALSE(b.activeSelf());
  EXPECT_FALSE(SimplePool::GetLastActiveobj(puff)) << "any despawn clears the last one, others still out";

  // The pool gives back the very node despawned above, still numbered 2 but moved to the new
  // place.
  Node& again = SimplePool::Spawn(puff, {4, 0}, 0);
  EXPECT_EQ(&again, &b);
  EXPECT_EQ(again.name(), "puff (2)");
  EXPECT_TRUE(again.activeSelf());
  EXPECT_NEAR(again.position().x, 4, 1e-5);
  // With the stack empty again a fourth node is created; spawning the second one twice did not use
  // up a number.
  EXPECT_EQ(SimplePool::Spawn(puff, {}, 0).name(), "puff (4)");
}

TEST_F(PoolTest, SecondDespawnStacksNothing) {
  const auto& puff = prefab("Effects/puff");
  Node& a = SimplePool::Spawn(puff, {}, 0);
  SimplePool::Despawn(&a);
  SimplePool::Despawn(&a);
  SimplePool::Despawn(&a, true);  // forced: deactivated again, but stacked once
  EXPECT_EQ(&SimplePool::Spawn(puff, {}, 0), &a);
  // Had the node been stacked twice, this spawn would hand out the one already in use instead of
  // creating number 2.
  EXPECT_EQ(SimplePool::Spawn(puff, {}, 0).name(), "puff (2)");
}

TEST_F(PoolTest, DestroyedPooledInstanceIsSkipped) {
  const auto& puff = prefab("Effects/puff");
  Node& a = SimplePool::Spawn(puff, {}, 0);
  SimplePool::Despawn(&a);
  a.destroy();
  // Lets the destruction take effect while the pool still has the node on its stack. The next
  // spawn has to pass over it and create a new one.
  scene.frame(kFrame);
  EXPECT_EQ(SimplePool::Spawn(puff, {}, 0).name(), "puff (2)");
}

TEST_F(PoolTest, ForeignObjectIsDestroyedWithALogLine) {
  testing_support::LogRecorder log;
  Node& stray = scene.createNode("stray");
  engine::Ref<Node> ref(stray);
  SimplePool::Despawn(&stray);
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{"Object 'stray' wasn't spawned from a pool. Destroying it instead."}));
  scene.frame(kFrame);
  EXPECT_FALSE(ref);
}

TEST_F(PoolTest, ReleaseStacksAPooledObjectAndQuietlyDestroysAForeignOne) {
  testing_support::LogRecorder log;
  const auto& puff = prefab("Effects/puff");
  Node& pooled = SimplePool::Spawn(puff, {}, 0);
  // Made from the same template but not by the pool, so it counts as foreign: origin decides, not
  // the template.
  Node& placed = templates->instantiate(puff, engine::Templates::Placement{});
  engine::Ref<Node> placedRef(placed);
  SimplePool::Release(&pooled);
  SimplePool::Release(&placed);
  EXPECT_FALSE(pooled.activeSelf());
  EXPECT_EQ(&SimplePool::Spawn(puff, {}, 0), &pooled);
  scene.frame(kFrame);
  EXPECT_FALSE(placedRef);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(PoolTest, AutoDeSpawnReturnsWithinItsWindowAfterEachActivation) {
  const auto& spark = prefab("Effects/spark");
  for (int activation = 0; activation < 5; ++activation) {
    Node& s = SimplePool::Spawn(spark, {}, 0);
    float alive = 0;
    // The limit of 4 seconds ends the loop if the node never switches off; the upper bound below
    // then reports it.
    while (s.activeSelf() && alive < 4) {
      scene.frame(kFrame);
      alive += kFrame;
    }
    // The window is 1.5 to 2.5 seconds, widened by one frame at each end because time is counted
    // in whole frames.
    EXPECT_GE(alive, 1.5f - kFrame);
    EXPECT_LE(alive, 2.5f + kFrame);
    EXPECT_EQ(s.name(), "spark (1)") << "each activation reuses the one instance";
  }
}

TEST_F(PoolTest, AutoDeSpawnDespawnedByHandForgetsItsTimer) {
  const auto& spark = prefab("Effects/spark");
  Node& s = SimplePool::Spawn(spark, {}, 0);
  run(1);
  SimplePool::Despawn(&s);
  ASSERT_EQ(&SimplePool::Spawn(spark, {}, 0), &s);
  run(1.45f);  // the first timer would have fired by now; the new one cannot yet
  EXPECT_TRUE(s.activeSelf());
  // 1.45 + 1.1 = 2.55 seconds since the second spawn, just past the longest wait of 2.5.
  run(1.1f);
  EXPECT_FALSE(s.activeSelf());
}

TEST_F(PoolTest, AutoDisableSwitchesOffOnRealTimeAndStaysOutOfThePool) {
  const auto& fader = prefab("Effects/fader");
  Node& f = SimplePool::Spawn(fader, {}, 0);
  // Game time stands still from here, so only a timer on real time can run out during the 22
  // frames below.
  scene.time().timeScale = 0;
  run(1.1f);
  EXPECT_FALSE(f.activeSelf());
  EXPECT_TRUE(SimplePool::GetLastActiveobj(fader) == &f) << "deactivated, not despawned";
  // The switched-off node was not stacked, so the pool has to create a second one.
  EXPECT_EQ(SimplePool::Spawn(fader, {}, 0).name(), "fader (2)");
}

TEST_F(PoolTest, MyParticleFliesAlongItsAxisAndReturnsAfterItsLifetime) {
  const auto& smoke = prefab("Effects/smoke");
  // The second round shows that position and lifetime start afresh with each spawn.
  for (int activation = 0; activation < 2; ++activation) {
    Node& s = SimplePool::Spawn(smoke, {1, 1}, 90);
    run(0.25f);
    EXPECT_NEAR(s.position().x, 1, 1e-3);
    // 0.25 s at 2 units a second is 0.5 above the start at 1. The tolerance of 0.06 is less than
    // the 0.1 covered in one frame.
    EXPECT_NEAR(s.position().y, 1.5f, 0.06f) << "2 units a second along its x axis, turned up";
    run(0.3f);
    EXPECT_FALSE(s.activeSelf());
  }
}
