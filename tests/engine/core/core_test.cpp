/*
 * Checks enum names and numbers, handles, events and scene teardown by using them directly. The
 * tests about lifetimes share one pattern: destroy() asks for a node's end, scene.frame() lets it
 * finish, and only then must a handle or subscription be dead. Small components play the part of
 * game code: one does nothing and serves as an owner, one destroys another node, and one counts
 * its updates. A scoped log sink keeps an intended fault out of the output.
 */
#include <gtest/gtest.h>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

using namespace engine;

namespace demo {
TB_ENUM(Fruit, int, Apple, Pear = 5, Plum, Fig = -2, Kiwi)
}

namespace {
struct Plain : Component {
  TB_COMPONENT(Plain, Component)
};
struct Killer : Component {
  TB_COMPONENT(Killer, Component)
 public:
  Ref<Node> victim;
  void OnUpdate() override {
    // The handle tests false once the victim is gone, so the second frame skips this.
    if (victim) victim->destroy();
  }
};
struct Victim : Component {
  TB_COMPONENT(Victim, Component)
 public:
  // The counter belongs to the test, so it can still be read after the component is destroyed.
  explicit Victim(int& u) : updates(&u) {}
  int* updates;
  void OnUpdate() override { ++*updates; }
};
struct Silence {
  // Restoring the old sink in the destructor puts it back however the test ends.
  Silence() : old(Log::setSink([](LogLevel, std::string_view) {})) {}
  ~Silence() { Log::setSink(old); }
  Log::Sink old;
};
}  // namespace

TEST(Enum, NumbersFollowTheCompilersRules) {
  using demo::Fruit;
  EXPECT_EQ(static_cast<int>(Fruit::Plum), 6);
  EXPECT_EQ(static_cast<int>(Fruit::Kiwi), -1);
  // Parsing ignores case and surrounding spaces, and takes a number only if a name has it: 6 is
  // Plum, one after Pear, while 7 belongs to none.
  struct Case {
    const char* text;
    std::optional<Fruit> want;
  } cases[] = {
      {"Pear", Fruit::Pear}, {"pear", Fruit::Pear}, {"  PLUM ", Fruit::Plum}, {"6", Fruit::Plum},
      {"-2", Fruit::Fig},    {"7", std::nullopt},   {"Pears", std::nullopt},  {"", std::nullopt},
  };
  for (auto& c : cases) EXPECT_EQ(parseEnum<Fruit>(c.text), c.want) << c.text;
  EXPECT_EQ(enumName(Fruit::Kiwi), "Kiwi");
  EXPECT_EQ(enumName(static_cast<Fruit>(42)), "42");
}

TEST(Ref, TestsFalseOnceGoneEvenWhenTheSlotIsReused) {
  Scene scene;
  Node& a = scene.createNode("a");
  Ref<Node> ra(a);
  Ref<Plain> rp(&a.add<Plain>());
  Ref<Component> rc = rp;  // a handle converts to its base
  a.destroy();
  scene.frame(0.01f);
  Node& b = scene.createNode("b");  // likely takes a's slot
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rp);
  EXPECT_FALSE(rc);
  // Even if b took the slot, the old handle must not equal a fresh one.
  EXPECT_NE(ra, Ref<Node>(b));
  EXPECT_THROW((void)rp->typeName(), Fault);
}

TEST(Event, ListenersOfDeadOwnersNeverRun) {
  Scene scene;
  Node& n = scene.createNode("n");
  auto& owner = n.add<Plain>();
  Event<int> e;
  int calls = 0;
  e.subscribe(&owner, [&](int v) { calls += v; });
  e.raise(1);
  n.destroy();
  scene.frame(0.01f);
  // Were the listener still attached, calls would reach 11.
  e.raise(10);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(e.count(), 0u);
}

// An event that is never raised (a resume the player never makes) still drops the subscriptions of
// owners that are gone: a gun subscribes each time one is made, and a long session makes thousands.
TEST(Event, AnEventNeverRaisedHoldsNoMoreThanItsLiveSubscriptionsAllow) {
  Scene scene;
  Event<> e;
  Node& keeper = scene.createNode("keeper");
  e.subscribe(&keeper.add<Plain>(), [] {});
  for (int round = 0; round < 1000; ++round) {
    Node& n = scene.createNode("gun");
    e.subscribe(&n.add<Plain>(), [] {});
    n.destroy();
    scene.frame(0.01f);
  }
  // Only keeper's subscription is live; held() may include a few dead ones not yet dropped, but
  // not the thousand made.
  EXPECT_EQ(e.count(), 1u);
  EXPECT_LE(e.held(), 4u);
}

TEST(Event, SubscribingAndUnsubscribingDuringARaiseIsSafe) {
  Event<> e;
  std::vector<std::string> log;
  // Captured by reference, since the first listener is made before the second one's id exists.
  SubscriptionId second = 0;
  e.subscribe(nullptr, [&] {
    log.push_back("first");
    e.unsubscribe(second);                                // a later listener goes away mid-raise
    e.subscribe(nullptr, [&] { log.push_back("new"); });  // waits for the next raise
  });
  second = e.subscribe(nullptr, [&] { log.push_back("second"); });
  e.subscribe(nullptr, [&] { log.push_back("third"); });
  e.raise();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
}

TEST(Event, AThrowingListenerIsAFaultAndTheOthersStillRun) {
  Silence quiet;
  Event<> e;
  int after = 0;
  e.subscribe(nullptr, [] { fault("listener broke"); });
  e.subscribe(nullptr, [&] { ++after; });
  int64_t before = Faults::count();
  e.raise();
  EXPECT_EQ(after, 1);
  EXPECT_EQ(Faults::count() - before, 1);
}

TEST(Scene, KeptRootsSurviveUnload) {
  Scene scene;
  Node& hub = scene.createNode("hub");
  hub.setKeepOnLoad(true);
  scene.createNode("level");
  scene.unloadAll();
  ASSERT_EQ(scene.roots().size(), 1u);
  EXPECT_EQ(scene.roots()[0]->name(), "hub");
}

TEST(Scene, DestroyingDuringUpdateOfAnotherIsSafe) {
  Scene scene;
  Node& k = scene.createNode("k");
  Node& v = scene.createNode("v");
  int updates = 0;
  v.add<Victim>(updates);
  k.add<Killer>().victim = v;
  scene.frame(0.01f);
  EXPECT_EQ(updates, 1);  // still answers until the end of the frame
  scene.frame(0.01f);
  EXPECT_EQ(scene.roots().size(), 1u);
}
