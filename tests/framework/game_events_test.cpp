/*
 * Raises the hub's events in a launched main scene and checks what their built-in handlers do to
 * the pause flag, the time scale and the pooled objects. Test listeners subscribe beside those
 * handlers and must find the state already changed when they are called. Subscriptions end by id,
 * even in the middle of a raise, or with the node of their owner.
 */
#include "framework/events/game_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/config/game_config.h"
#include "framework/hub/general_variables.h"
#include "framework/pool/auto_despawn.h"
#include "framework/utils/ultils_funtion.h"
#include "hub_fixture.h"

using namespace PyxenFramework;

namespace {

// Empty on purpose: a subscription needs a component as its owner, and the node's end then ends
// the subscription.
struct Listener : engine::Component {
  TB_COMPONENT(Listener, engine::Component)
};

struct HubEvents : testing_support::HubTest {
  HubEvents() { launchToHome(); }
  GameEvents& events() { return *hub().gameEvents; }
  GeneralVariables& flags() { return *hub().generalVariables; }
  /// What the pause button of the sandbox does.
  void pressPause() {
    if (flags().isPauseGame) {
      events().onResumeGame.raise();
      // Resuming sets the scale to 1, so slow motion has to be put back after the raise; before
      // it, the value would be overwritten.
      if (flags().isSlowMotion) UltilsFuntion::ChangeTimeScale(scene, GameConfig::TimeScaleSlowMotion);
    } else {
      events().onPauseGame.raise();
    }
  }
};

}  // namespace

TEST_F(HubEvents, ListenersSeeTheStateTheDefaultHandlersSet) {
  Listener& l = scene.createNode("listener").add<Listener>();
  std::vector<std::string> seen;
  auto note = [&](const char* what) {
    seen.push_back(fmt::format("{} paused={} scale={}", what, flags().isPauseGame, scene.time().timeScale));
  };
  events().onPauseGame.subscribe(&l, [&] { note("pause"); });
  events().onResumeGame.subscribe(&l, [&] { note("resume"); });

  flags().isSlowMotion = true;
  UltilsFuntion::ChangeTimeScale(scene, GameConfig::TimeScaleSlowMotion);
  pressPause();
  EXPECT_NEAR(scene.time().fixedDeltaTime, 0.02f, 1e-7);
  pressPause();
  // The resume note reads scale 1 although slow motion is on, because it is taken inside the
  // raise, before pressPause slows time again.
  EXPECT_EQ(seen, (std::vector<std::string>{"pause paused=true scale=0", "resume paused=false scale=1"}));
  EXPECT_FALSE(flags().isPauseGame);
  EXPECT_NEAR(scene.time().timeScale, 0.2f, 1e-7);
  // The fixed step follows the scale, 0.02 x 0.2 = 0.004, but stays at 0.02 during the pause,
  // where the product would be zero.
  EXPECT_NEAR(scene.time().fixedDeltaTime, 0.004f, 1e-7);

  events().onRestart.raise();
  EXPECT_EQ(scene.time().timeScale, 1);
}

TEST_F(HubEvents, ListenersMayLeaveDuringARaiseAndTheGoneAreNotCalled) {
  Listener& a = scene.createNode("a").add<Listener>();
  Listener& b = scene.createNode("b").add<Listener>();
  Listener& c = scene.createNode("c").add<Listener>();
  std::vector<std::string> calls;
  // Declared ahead because the first listener captures it by reference; its value arrives with the
  // second subscription, before the raise.
  engine::SubscriptionId idB = 0;
  engine::SubscriptionId idA = events().onUnlockItem.subscribe(&a, [&](ObjectID) {
    calls.push_back("a");
    events().onUnlockItem.unsubscribe(idA);
    events().onUnlockItem.unsubscribe(idB);
  });
  idB = events().onUnlockItem.subscribe(&b, [&](ObjectID) { calls.push_back("b"); });
  events().onUnlockItem.subscribe(&c, [&](ObjectID) { calls.push_back("c"); });
  events().onUnlockItem.raise(ObjectID{});
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));

  c.node().destroy();
  frames(1);
  calls.clear();
  events().onUnlockItem.raise(ObjectID{});
  EXPECT_TRUE(calls.empty());
  // The first two listeners left by id and the third with its node, so nothing remains.
  EXPECT_EQ(events().onUnlockItem.count(), 0u);
}

TEST_F(HubEvents, ClearingTheSandboxReturnsWhatIsOutAndLeavesThePooledAlone) {
  engine::Resources::setRoot(std::string(TUMBLEBOX_TEST_DATA) + "/framework");
  const engine::Template& dust = templates->load("Effects/leaver");
  engine::Resources::setRoot(TUMBLEBOX_SOURCE_ASSETS);
  engine::Node& out = SimplePool::Spawn(dust, {}, 0);
  engine::Node& pooled = SimplePool::Spawn(dust, {}, 0);
  // This one goes back first and the reset lays the other on top, so the spawns below give out,
  // then pooled.
  SimplePool::Despawn(&pooled);
  events().onResetGame.raise();
  EXPECT_FALSE(out.activeSelf());
  EXPECT_FALSE(pooled.activeSelf());
  EXPECT_EQ(&SimplePool::Spawn(dust, {}, 0), &out) << "last returned, first out: it went back once";
  EXPECT_EQ(&SimplePool::Spawn(dust, {}, 0), &pooled);
}
