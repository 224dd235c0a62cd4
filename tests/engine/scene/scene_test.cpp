/*
 * Drives a Scene by hand through frame() and checks when components and routines run. Small probe
 * components write their life cycle steps to a shared log or count their updates, so order across
 * nodes can be compared as a plain list. Nodes marked for destruction are torn down at the end of
 * a frame, and routines advance in those same frames, tied to an owner component and to the
 * scene's game time.
 */
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/motion/routine.h"

using namespace engine;

namespace {

// Several recorders share one log, so the entries show the order between components as well as
// within one. Teardown steps are logged too.
struct Recorder : Component {
  TB_COMPONENT(Recorder, Component)
 public:
  Recorder(std::vector<std::string>& l, std::string name) : log(&l), tagName(std::move(name)) {}
  std::vector<std::string>* log;
  std::string tagName;
  void OnCreate() override { log->push_back(tagName + ".create"); }
  void OnEnable() override { log->push_back(tagName + ".enable"); }
  void OnStart() override { log->push_back(tagName + ".start"); }
  void OnUpdate() override { log->push_back(tagName + ".update"); }
  void OnDisable() override { log->push_back(tagName + ".disable"); }
  void OnDestroy() override { log->push_back(tagName + ".destroy"); }
};

// Overrides no step, which makes it the empty case for the step mask and a neutral owner for
// routines.
struct Quiet : Component {
  TB_COMPONENT(Quiet, Component)
};

struct Thrower : Component {
  TB_COMPONENT(Thrower, Component)
 public:
  int updates = 0;
  void OnUpdate() override {
    // Counted before the fault, so the number shows how often the scene called this update even
    // though each call fails.
    ++updates;
    fault("broken on purpose");
  }
};

struct Counter : Component {
  TB_COMPONENT(Counter, Component)
 public:
  int updates = 0;
  void OnUpdate() override { ++updates; }
};

Recorder& addRecorder(Node& n, std::vector<std::string>& log, std::string name) {
  return n.add<Recorder>(log, std::move(name));
}

}  // namespace

TEST(Scene, OnlyOverriddenStepsAreCalled) {
  // The mask holds one bit for each step a type overrides: none for Quiet, just the update bit for
  // Counter.
  EXPECT_EQ(ComponentSteps::mask<Quiet>(), 0u);
  EXPECT_EQ(ComponentSteps::mask<Counter>(), kStepUpdate);
}

TEST(Scene, BuiltInstanceCreatesParentsFirstThenEnables) {
  std::vector<std::string> log;  // outlives the scene, whose components write to it as they go
  Scene scene;
  {
    // While the scope is open, added components run no steps. Closing it creates all of them,
    // parents before children, and only then enables them, so OnEnable can count on every
    // component of the instance being created.
    Scene::BuildScope build(scene);
    Node& root = scene.createNode("root");
    Node& child = scene.createNode("child", &root);
    addRecorder(root, log, "root");
    addRecorder(child, log, "child");
    EXPECT_TRUE(log.empty());
  }
  EXPECT_EQ(log, (std::vector<std::string>{"root.create", "child.create", "root.enable", "child.enable"}));
  log.clear();
  // OnStart waits for the first frame, and both starts come before the first update.
  scene.frame(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"root.start", "child.start", "root.update", "child.update"}));
}

TEST(Scene, InactiveNodeWaitsForFirstActivation) {
  std::vector<std::string> log;  // outlives the scene, whose components write to it as they go
  Scene scene;
  Node& n = scene.createNode("n");
  // The node is switched off before the component is added; otherwise create and enable would run
  // straight from add().
  n.setActive(false);
  addRecorder(n, log, "a");
  EXPECT_TRUE(log.empty());
  n.setActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"a.create", "a.enable"}));
  n.setActive(false);
  EXPECT_EQ(log.back(), "a.disable");
}

TEST(Scene, DestructionTakesEffectAtEndOfFrame) {
  std::vector<std::string> log;  // outlives the scene, whose components write to it as they go
  Scene scene;
  Node& n = scene.createNode("n");
  addRecorder(n, log, "a");
  Ref<Node> ref(n);
  // Only marks the node. The Ref stays valid until the frame ends, and after that using it throws
  // a Fault.
  n.destroy();
  EXPECT_TRUE(ref);
  EXPECT_NE(ref->get<Recorder>(), nullptr);  // it still answers
  scene.frame(0.01f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(log.back(), "a.destroy");
  EXPECT_THROW((void)ref->name(), Fault);
}

TEST(Scene, UnloadingTearsTheNewestRootsDownFirst) {
  // A hub made first must still stand while what was made after it lets go of its events.
  std::vector<std::string> log;
  Scene scene;
  addRecorder(scene.createNode("hub"), log, "hub");
  addRecorder(scene.createNode("human"), log, "human");
  scene.frame(0.01f);
  log.clear();
  scene.unloadAll();
  // Each root is disabled and destroyed completely before the next one is touched, newest first.
  EXPECT_EQ(log, (std::vector<std::string>{"human.disable", "human.destroy", "hub.disable", "hub.destroy"}));
}

TEST(Scene, FaultInOneComponentLeavesOthersRunning) {
  Scene scene;
  Node& n = scene.createNode("n");
  auto& bad = n.add<Thrower>();
  auto& good = n.add<Counter>();
  // The fault counter is shared by the whole process, so only the difference over these two frames
  // means anything.
  int64_t before = Faults::count();
  Log::Sink old = Log::setSink([](LogLevel, std::string_view) {});
  scene.frame(0.01f);
  scene.frame(0.01f);
  // The sink is shared as well; without putting the old one back, later tests would log into the
  // silent one.
  Log::setSink(old);
  // A fault does not switch the component off: it is called again in the second frame and faults
  // again.
  EXPECT_EQ(bad.updates, 2);
  EXPECT_EQ(good.updates, 2);
  EXPECT_EQ(Faults::count() - before, 2);
}

TEST(Scene, MirroredParentKeepsChildWorldPoseOnReparent) {
  Scene scene;
  Node& parent = scene.createNode("parent");
  // The negative x scale mirrors the parent, which reverses the sense of rotation below it. To
  // stay at 10 degrees in the world, the child needs a local turn of 20 with scale -0.5, 0.5;
  // plain subtraction, 10 - 30 = -20, would turn it the wrong way.
  parent.setLocalTransform({2, 1}, 30, {-2, 2});
  Node& child = scene.createNode("child");
  child.setLocalTransform({1, 3}, 10, {1, 1});
  child.setParent(&parent);
  EXPECT_NEAR(child.position().x, 1, 1e-4);
  EXPECT_NEAR(child.position().y, 3, 1e-4);
  EXPECT_NEAR(child.rotation(), 10, 1e-3);
  EXPECT_NEAR(child.lossyScale().x, 1, 1e-4);
  EXPECT_NEAR(child.lossyScale().y, 1, 1e-4);
  child.setPositionAndRotation({-1, 0}, 45);
  EXPECT_NEAR(child.position().x, -1, 1e-4);
  EXPECT_NEAR(child.rotation(), 45, 1e-3);
}

namespace {
// Both arguments are references kept across suspensions, so the caller's variables must outlive
// the routine.
Routine countFrames(int& n, bool& finished) {
  for (int i = 0; i < 3; ++i) {
    ++n;
    co_await NextFrame();
  }
  co_await Seconds(0.5);
  finished = true;
}
Routine outer(std::vector<int>& log) {
  log.push_back(1);
  // The log goes in as a parameter, which the coroutine frame keeps, rather than as a capture
  // living in the lambda object.
  co_await [](std::vector<int>& l) -> Routine {
    l.push_back(2);
    co_await NextFrame();
    l.push_back(3);
  }(log);
  log.push_back(4);
}
}  // namespace

TEST(Routines, WaitFramesAndGameSeconds) {
  Scene scene;
  Node& n = scene.createNode("n");
  auto& owner = n.add<Quiet>();
  int count = 0;
  bool finished = false;
  scene.routines().start(&owner, countFrames(count, finished));
  // start() runs the body up to its first co_await at once, so the count is 1 before any frame.
  EXPECT_EQ(count, 1);
  scene.frame(0.1f);
  scene.frame(0.1f);
  EXPECT_EQ(count, 3);
  scene.time().timeScale = 0;
  // The first of these frames leaves the loop and begins the half second wait; the rest add no
  // game time to it.
  for (int i = 0; i < 20; ++i) scene.frame(0.1f);
  EXPECT_FALSE(finished);  // game time stands still
  scene.time().timeScale = 1;
  // Eight frames of 0.1 give 0.8 s of game time, more than the 0.5 s waited for.
  for (int i = 0; i < 8; ++i) scene.frame(0.1f);
  EXPECT_TRUE(finished);
}

TEST(Routines, NestedRoutineRunsToItsEnd) {
  Scene scene;
  auto& owner = scene.createNode("n").add<Quiet>();
  std::vector<int> log;
  scene.routines().start(&owner, outer(log));
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
  // One frame finishes the inner routine and also resumes the outer one, so 3 and 4 arrive
  // together.
  scene.frame(0.01f);
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4}));
}

TEST(Routines, EndWhenOwnerDiesOrIsDisabled) {
  Scene scene;
  Node& n = scene.createNode("n");
  auto& a = n.add<Quiet>();
  int count = 0;
  bool finished = false;
  scene.routines().start(&a, countFrames(count, finished));
  a.setEnabled(false);
  // Enabling the owner again does not bring the routine back; it ended when the owner was
  // disabled.
  a.setEnabled(true);
  scene.frame(0.1f);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(scene.routines().count(), 0u);

  Node& m = scene.createNode("m");
  int c2 = 0;
  scene.routines().start(&m.add<Quiet>(), countFrames(c2, finished));
  // The count is 1 after the start and 2 in the next frame. A routine that outlived its owner
  // would reach 3 in the second one.
  m.destroy();
  scene.frame(0.1f);
  scene.frame(0.1f);
  EXPECT_EQ(c2, 2);  // resumed in the frame of its destruction, never after
}
