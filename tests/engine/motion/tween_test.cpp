/*
 * Runs a scene in fixed frames of a sixteenth of a second and checks what its tweens do to nodes,
 * values and callbacks over time. Each tween is started for an owner component and ends with it;
 * the handle it returns turns false once the tween has ended. Most tests start tweens, call the
 * fixture's run() and compare the state with what the elapsed time should give. Times are mostly
 * multiples of the frame, so a callback falls on a known frame. After each test the fixture
 * compares the number of faults raised with the number expected, so a fault caught inside a frame
 * still fails the test.
 */
#include "engine/motion/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

using namespace engine;

namespace {

// An owner that does nothing itself, so whatever moves or counts comes from the tweens.
struct Quiet : Component {
  TB_COMPONENT(Quiet, Component)
};

// Starts its timer before it is enabled.
struct Starter : Component {
  TB_COMPONENT(Starter, Component)
 public:
  int calls = 0;
  void OnCreate() override {
    // The callback uses this, which relies on the tween ending with its owner.
    scene().tweens().after(this, 0.25f, [this] { ++calls; });
  }
};

// A power of two, so that frame times add up exactly.
constexpr float kFrame = 1.0f / 16;

class TweenTest : public ::testing::Test {
 protected:
  // The count runs on across tests, so only the difference over one test means anything.
  void SetUp() override { faultsBefore_ = Faults::count(); }
  void TearDown() override { EXPECT_EQ(Faults::count() - faultsBefore_, expectedFaults); }

  void run(float seconds) {
    // Rounds to whole frames: 0.25 s is 4 frames. Rounding rather than cutting keeps a quotient
    // just under a whole number from losing a frame.
    for (long n = std::lround(seconds / kFrame); n > 0; --n) scene.frame(kFrame);
  }

  // Must stay ahead of the members below: they are initialised in the order declared, and each of
  // the next three is made from the scene.
  Scene scene;
  Node& node = scene.createNode("node");
  Quiet& owner = node.add<Quiet>();
  Tweens& tweens = scene.tweens();
  // A test that breaks something on purpose sets this before it ends.
  int64_t expectedFaults = 0;

 private:
  int64_t faultsBefore_ = 0;
};

}  // namespace

TEST_F(TweenTest, DelayedCallRunsOnceWhenItsTimeHasPassed) {
  int calls = 0;
  Tween t = tweens.after(&owner, 0.5f, [&] { ++calls; });
  // Seven frames, one short of the eighth on which the call is due.
  run(0.5f - kFrame);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(t);
  run(kFrame);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(t);
  run(1);
  EXPECT_EQ(calls, 1);
  // The finished tween is gone from the list as well, not merely silent.
  EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, WorkOfAnOwnerThatEndedNeverRuns) {
  struct Case {
    const char* name;
    // Ends the work in one of several ways; the lambdas below capture nothing, so they convert to
    // this plain function pointer.
    void (*end)(Scene&, Node& ownerNode, Quiet& owner, Node& target);
  };
  // The destroying cases also end the frame, so that the destruction is carried out before time
  // runs on. The others switch off and on again at once: coming back must not revive the work.
  const Case cases[] = {
      {"owner destroyed", [](Scene& s, Node& n, Quiet&, Node&) { n.destroy(), s.endFrame(); }},
      {"owner disabled, then enabled again",
       [](Scene&, Node&, Quiet& q, Node&) { q.setEnabled(false), q.setEnabled(true); }},
      {"owner's node deactivated, then activated",
       [](Scene&, Node& n, Quiet&, Node&) { n.setActive(false), n.setActive(true); }},
      {"target destroyed", [](Scene& s, Node&, Quiet&, Node& t) { t.destroy(), s.endFrame(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A scene for each case, as some of them destroy the nodes.
    Scene s;
    Node& ownerNode = s.createNode("owner");
    Quiet& q = ownerNode.add<Quiet>();
    Node& target = s.createNode("target");
    int calls = 0;
    // A timer moves nothing, so it is tied to the target by hand; otherwise the last case, where
    // the owner lives on, would not end it.
    Tween timer = s.tweens().after(&q, 0.25f, [&] { ++calls; }).target(&target);
    Tween move =
        s.tweens().move(&q, target, {5, 0}, 0.25f).onUpdate([&] { ++calls; }).onComplete([&] { ++calls; });
    c.end(s, ownerNode, q, target);
    // Ten frames are 0.625 s, well past the 0.25 s at which either tween would have finished.
    for (int i = 0; i < 10; ++i) s.frame(kFrame);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(timer);
    EXPECT_FALSE(move);
    EXPECT_EQ(s.tweens().count(), 0u);
  }
}

TEST_F(TweenTest, TweenStartedWhileItsOwnerIsBeingBuiltRuns) {
  Starter* starter;
  {
    // The scope closes before the first frame runs, so the timer is started during the build and
    // has to last beyond it.
    Scene::BuildScope build(scene);
    starter = &scene.createNode("built").add<Starter>();
  }
  run(0.25f);
  EXPECT_EQ(starter->calls, 1);
}

TEST_F(TweenTest, KillByTargetAndByHandle) {
  Node& other = scene.createNode("other");
  int completes = 0;
  Tween a = tweens.move(&owner, node, {4, 0}, 1).onComplete([&] { ++completes; });
  Tween b = tweens.scale(&owner, node, {2, 2}, 1);
  Tween c = tweens.move(&owner, other, {4, 0}, 1).onComplete([&] { ++completes; });
  // A quarter of a linear 4-unit move puts both movers at x = 1.
  run(0.25f);
  EXPECT_TRUE(tweens.isTweening(&node));
  // Chooses by target, not by owner: the third tween has the same owner but moves the other node,
  // so it goes on.
  tweens.killAll(&node);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_TRUE(c);
  EXPECT_FALSE(tweens.isTweening(&node));
  run(0.5f);
  EXPECT_FLOAT_EQ(node.position().x, 1);  // stays where it was killed
  EXPECT_EQ(completes, 0);

  c.kill(true);  // jumps to the end, with its callbacks
  EXPECT_EQ(other.position(), Vec2(4, 0));
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(c);
  c.kill(true);  // a dead handle does nothing
  // Chained calls on a dead handle must be harmless too, and the callback given here must not be
  // kept or run.
  c.onComplete([&] { ++completes; }).pause();
  EXPECT_EQ(completes, 1);

  int calls = 0;
  tweens.after(&owner, 5, [&] { ++calls; }).kill();
  // Adds 10 where the first adds 1, so the total tells which of the two ran: 10 means only this
  // one.
  tweens.after(&owner, 5, [&] { calls += 10; }).kill(true);  // completing starts it even in its delay
  run(kFrame);
  EXPECT_EQ(calls, 10);
}

TEST_F(TweenTest, PauseAndResumeByHandleAndByTarget) {
  Tween t = tweens.moveLocal(&owner, node, {1, 0}, 1);
  run(0.25f);
  t.pause();
  // Time spent paused does not count. The running stretches are 0.25, 0.25 and 0.5 s, which add up
  // to the whole second.
  run(0.5f);
  EXPECT_TRUE(t.paused());
  EXPECT_FLOAT_EQ(node.localPosition().x, 0.25f);
  t.resume();
  run(0.25f);
  EXPECT_FLOAT_EQ(node.localPosition().x, 0.5f);
  tweens.pauseAll(&node);
  run(0.5f);
  EXPECT_FLOAT_EQ(node.localPosition().x, 0.5f);
  tweens.resumeAll(&node);
  run(0.5f);
  EXPECT_FLOAT_EQ(node.localPosition().x, 1);
  EXPECT_FALSE(t);
}

TEST_F(TweenTest, CountedLoopsCallBackAfterEachLoop) {
  // Expected x a quarter into the second loop, and at the end of each of the three loops.
  struct Case {
    LoopType type;
    float at1_25;
    std::vector<float> atSteps;
  };
  // At 1.25 s, Restart is at 0.25 again, Yoyo is on its way back at 1 - 0.25, and Incremental adds
  // the finished loop to get 1 + 0.25.
  const Case cases[] = {
      {LoopType::Restart, 0.25f, {1, 1, 1}},
      {LoopType::Yoyo, 0.75f, {1, 0, 1}},
      {LoopType::Incremental, 1.25f, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(enumName(c.type));
    // The cases share the node and a tween begins from where its node stands, so each case has to
    // start at the origin.
    node.setLocalPosition({0, 0});
    std::vector<float> steps;
    int updates = 0, completes = 0;
    Tween t = tweens.moveLocal(&owner, node, {1, 0}, 1)
                  .loops(3, c.type)
                  .onUpdate([&] { ++updates; })
                  .onStep([&] { steps.push_back(node.localPosition().x); })
                  .onComplete([&] { ++completes; });
    run(1.25f);
    EXPECT_FLOAT_EQ(node.localPosition().x, c.at1_25);
    EXPECT_EQ(t.completedLoops(), 1);
    // Brings the total to 3.25 s, past the end of the third loop.
    run(2);
    EXPECT_EQ(steps, c.atSteps);
    EXPECT_EQ(completes, 1);
    // Three seconds hold 48 frames, with at least one update in each.
    EXPECT_GE(updates, 3 / kFrame);
    EXPECT_FALSE(t);
  }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
  int calls = 0, steps = 0;
  Tween timer = tweens.every(&owner, 0.25f, [&] { ++calls; }).onStep([&] { ++steps; });
  Tween bounce = tweens.moveLocal(&owner, node, {1, 0}, 0.5f).loops(-1, LoopType::Yoyo);
  // Holds 2 / 0.25 = 8 timer periods and 2 / 0.5 = 4 bounces.
  run(2);
  EXPECT_EQ(calls, 8);
  EXPECT_EQ(steps, 8);
  EXPECT_FLOAT_EQ(node.localPosition().x, 0);  // back at the start after an even number of loops
  EXPECT_TRUE(timer);
  EXPECT_TRUE(bounce);
  // Half way out in the fifth loop, which ends at x = 1; the timer makes its ninth call here.
  run(0.25f);
  bounce.kill(true);  // an endless tween completes at the end of its current loop
  EXPECT_FLOAT_EQ(node.localPosition().x, 1);
  timer.kill();
  run(1);
  EXPECT_EQ(calls, 9);
}

TEST_F(TweenTest, RealTimeRunsAtTimeScaleZeroAndGameTimeWaits) {
  int game = 0, real = 0;
  tweens.after(&owner, 0.5f, [&] { ++game; });
  tweens.after(&owner, 0.5f, [&] { ++real; }).realTime();
  Tween slide = tweens.moveLocal(&owner, node, {1, 0}, 1).realTime();
  // Frames still pass a sixteenth of a second of real time each, while game time stands still.
  scene.time().timeScale = 0;
  run(1);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  EXPECT_FLOAT_EQ(node.localPosition().x, 1);
  EXPECT_FALSE(slide);
  scene.time().timeScale = 1;
  // The game timer still has its whole 0.5 s to wait, as none of the stopped second counted.
  run(0.5f);
  EXPECT_EQ(game, 1);
}

TEST_F(TweenTest, AHeldRepeatCallsAfterItsFirstDelayThenEveryPeriodOnRealTime) {
  struct Case {
    float firstDelay;
    int callsAfterOneSecond;
  };
  // With no first delay the calls fall at 0, 0.25, 0.5, 0.75 and 1 s, five in all; with 0.5 s they
  // fall at 0.5, 0.75 and 1 s.
  for (const Case c : {Case{0, 5}, Case{0.5f, 3}}) {
    int calls = 0;
    scene.time().timeScale = 0;  // it runs on real time, so a paused game goes on repeating
    Tween held = tweens.repeatHeld(&owner, 0.25f, c.firstDelay, [&] { ++calls; });
    run(kFrame);
    EXPECT_EQ(calls, c.firstDelay == 0 ? 1 : 0) << c.firstDelay;
    run(1 - kFrame);
    EXPECT_EQ(calls, c.callsAfterOneSecond) << c.firstDelay;
    held.kill();
    run(1);
    EXPECT_EQ(calls, c.callsAfterOneSecond) << c.firstDelay;
    // The scene is shared with the next case and with nothing else to reset it.
    scene.time().timeScale = 1;
  }
}

TEST_F(TweenTest, FixedStepTweensAdvanceWithThePhysicsSteps) {
  scene.time().fixedDeltaTime = 3.0f / 64;  // steps of 3/4 frame: one, one, then two steps a frame
  Tween t = tweens.moveLocal(&owner, node, {1, 0}, 0.25f).fixedStep();
  run(kFrame);
  // One step of 3/64 s out of 16/64 s is 0.1875 of the way, though the frame itself lasted 4/64 s.
  EXPECT_FLOAT_EQ(node.localPosition().x, 0.1875f);
  run(2 * kFrame);
  // Three frames make 12/64 s, exactly four steps, so 12/16 of the way.
  EXPECT_FLOAT_EQ(node.localPosition().x, 0.75f);
  // With game time stopped no physics steps happen, so the tween stays where it is, alive.
  scene.time().timeScale = 0;
  run(1);
  EXPECT_FLOAT_EQ(node.localPosition().x, 0.75f);
  EXPECT_TRUE(t);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheTweenStarts) {
  tweens.moveLocal(&owner, node, {2, 0}, 0.5f).delay(0.5f);
  run(0.25f);
  node.setLocalPosition({1, 0});  // moved by the game during the delay
  // Now 0.75 s in, half way through the move. From x = 1 that is 1.5; a start read when the tween
  // was made would give 1.
  run(0.5f);
  EXPECT_FLOAT_EQ(node.localPosition().x, 1.5f);

  Color tint = Color::white();
  tweens.color(
      &owner, [&] { return tint; }, [&](Color c) { tint = c; }, Color::black(), 1);
  float angle = 30;
  tweens
      .value(
          &owner, [&] { return angle; }, [&](float v) { angle = v; }, 90, 1)
      .ease(Ease::InQuad);
  run(0.5f);
  EXPECT_FLOAT_EQ(tint.r, 0.5f);
  EXPECT_FLOAT_EQ(tint.a, 1);
  // Half the time under InQuad is a quarter of the way: 30 + 60 * 0.25 = 45.
  EXPECT_FLOAT_EQ(angle, 45);
}

TEST_F(TweenTest, SequencePlacesItsTweensOnOneTimeLine) {
  std::vector<std::pair<std::string, double>> log;
  // Builds a callback that notes its name and the scene time. The name is captured by value
  // because the parameter is gone once mark returns.
  auto mark = [&](const char* what) { return [&, what] { log.emplace_back(what, scene.time().time); }; };
  // The move takes 0 to 0.5 s with the scale beside it from 0 to 0.25 s. The interval lasts until
  // 0.75 s, where the callback sits. The turn's own delay counts as part of its place, so it moves
  // from 1 to 1.5 s. insertCallback takes a time from the start of the sequence.
  Sequence seq = tweens.sequence(&owner)
                     .append(tweens.moveLocal(&owner, node, {1, 0}, 0.5f).onComplete(mark("move")))
                     .join(tweens.scale(&owner, node, {2, 2}, 0.25f).onComplete(mark("scale")))
                     .interval(0.25f)
                     .callback(mark("call"))
                     .append(tweens.rotateLocal(&owner, node, 90, 0.5f).delay(0.25f))
                     .insertCallback(0.25f, mark("inserted"));
  seq.onComplete(mark("done"));
  EXPECT_FLOAT_EQ(seq.duration(), 1.5f);
  run(0.25f);
  EXPECT_FLOAT_EQ(node.localPosition().x, 0.5f);
  EXPECT_EQ(node.localScale(), Vec2(2, 2));
  // At 1.25 s the turn is half done.
  run(1);
  EXPECT_FLOAT_EQ(node.localRotation(), 45);
  run(1);
  // Scale and inserted share the same time; the tween's end is called before the inserted
  // callback.
  EXPECT_EQ(log, (std::vector<std::pair<std::string, double>>{
                     {"scale", 0.25}, {"inserted", 0.25}, {"move", 0.5}, {"call", 0.75}, {"done", 1.5}}));
  EXPECT_FALSE(seq);
  EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, LoopingSequenceStartsItsTweensAgain) {
  int calls = 0;
  Sequence seq = tweens.sequence(&owner)
                     .loops(2)
                     .append(tweens.moveLocal(&owner, node, {1, 0}, 0.5f))
                     .append(tweens.moveLocal(&owner, node, {1, 1}, 0.5f))
                     .callback([&] { ++calls; });
  // A loop lasts 1 s, so this is 0.25 s into the second, half way through the first move.
  run(1.25f);
  EXPECT_EQ(node.localPosition(), Vec2(0.5f, 0));  // the first move again, from the first start
  EXPECT_EQ(calls, 1);
  run(1);
  EXPECT_EQ(node.localPosition(), Vec2(1, 1));
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(seq);
}

TEST_F(TweenTest, SpeedBasedMoveTakesDistanceOverSpeed) {
  Tween t = tweens.move(&owner, node, {3, 4}, 2).speedBased();  // 5 units at 2 a second
  // The length depends on where the node starts, so the duration is read after a frame has started
  // the tween: sqrt(9 + 16) / 2 = 2.5.
  run(kFrame);
  EXPECT_FLOAT_EQ(t.duration(), 2.5f);
  // With the frame already run this stops one frame short of the end.
  run(2.5f - 2 * kFrame);
  EXPECT_TRUE(t);
  run(kFrame);
  EXPECT_EQ(node.position(), Vec2(3, 4));
  EXPECT_FALSE(t);

  // The node now stands at (3, 4), so the path is 2 units long and takes 2 / 0.5 = 4 s.
  const Vec2 straight[] = {{4, 4}, {5, 4}};
  Tween p = tweens.path(&owner, node, straight, 0.5f).speedBased();
  run(kFrame);
  EXPECT_NEAR(p.duration(), 4, 1e-3);
}

TEST_F(TweenTest, PathPassesThroughItsPointsFacingAhead) {
  const Vec2 points[] = {{1, 1}, {2, 0}, {3, 1}};
  // The angle is added to the direction of travel: heading right, at 0 degrees, the node is turned
  // to 180.
  tweens.path(&owner, node, points, 1).orientToPath(180);
  // The path is seen only once a frame and may pass a point between two frames, so the test keeps
  // the closest approach to each point.
  std::vector<float> nearest(3, 1e9f);
  float rotationAtMiddle = 0;
  for (int f = 0; f < 16; ++f) {
    scene.frame(kFrame);
    for (int k = 0; k < 3; ++k) {
      float d = distance(node.position(), points[k]);
      if (d < nearest[k]) {
        nearest[k] = d;
        // Keeps the rotation from the frame closest to the middle point, where the path runs
        // level.
        if (k == 1) rotationAtMiddle = node.rotation();
      }
    }
  }
  for (float d : nearest) EXPECT_LT(d, 0.1f);
  EXPECT_EQ(node.position(), Vec2(3, 1));
  // Heading right with its -x axis ahead, at the bottom of the dip.
  EXPECT_NEAR(std::abs(deltaAngle(rotationAtMiddle, 180)), 0, 20);
}

TEST_F(TweenTest, ShakesComeHomeAndRepeatWithTheSeed) {
  auto shakeTrack = [](uint64_t seed) {
    // The seed is given to the scene, the only thing that differs between two runs.
    Scene s(seed);
    Node& n = s.createNode("n");
    Quiet& q = n.add<Quiet>();
    n.setLocalPosition({1, 1});
    s.tweens().shakePosition(&q, n, 0.5f, {0.5f, 0.5f});
    s.tweens().shakeRotation(&q, n, 0.5f, 20);
    s.tweens().shakeScale(&q, n, 0.5f, {0.3f, 0.3f});
    s.tweens().move(&q, n, {3, 1}, 0.5f);  // a shake adds to other moves
    std::vector<Vec2> track;
    float farthest = 0;
    for (int f = 0; f < 8; ++f) {
      s.frame(kFrame);
      track.push_back(n.position());
      // Where the move alone would put the node: after 4 of the 8 frames, 1 + 2 * 4 / 8 = 2. The
      // distance from there is the shake by itself.
      float along = 1 + 2 * static_cast<float>(f + 1) / 8;
      farthest = std::max(farthest, distance(n.position(), {along, 1}));
    }
    EXPECT_GT(farthest, 0.1f);
    // A strength of 0.5 on both axes reaches at most sqrt(0.5), about 0.707.
    EXPECT_LE(farthest, 0.71f);
    // On the last frame the shake has faded out and only the move's end is left.
    EXPECT_NEAR(n.position().x, 3, 1e-5);
    EXPECT_NEAR(n.position().y, 1, 1e-5);
    EXPECT_NEAR(n.localRotation(), 0, 1e-4);
    EXPECT_NEAR(n.localScale().x, 1, 1e-5);
    EXPECT_NEAR(n.localScale().y, 1, 1e-5);
    return track;
  };
  EXPECT_EQ(shakeTrack(7), shakeTrack(7));
  EXPECT_NE(shakeTrack(7), shakeTrack(8));
}

TEST_F(TweenTest, EasesAtStartMiddleAndEnd) {
  struct Case {
    Ease ease;
    float middle;
  };
  const Case cases[] = {
      {Ease::Linear, 0.5f},       {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
      {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
      {Ease::InOutCubic, 0.5f},   {Ease::InSine, 0.29289322f},   {Ease::OutSine, 0.70710678f},
      {Ease::InOutSine, 0.5f},    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
      {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
      {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
      {Ease::InOutBounce, 0.5f},  {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
      {Ease::InOutExpo, 0.5f},
  };
  // An ease added to the enum without a row here fails the test.
  EXPECT_EQ(std::size(cases), enumValues<Ease>().size());
  for (const Case& c : cases) {
    SCOPED_TRACE(enumName(c.ease));
    // The ends need care with the exponential eases: 2^(10(t - 1)) gives the 0.03125 expected in
    // the middle, but about 0.001 at 0, far outside this tolerance.
    EXPECT_NEAR(applyEase(c.ease, 0), 0, 1e-6);
    // InQuad gives 0.5 * 0.5 = 0.25 and OutQuad mirrors it to 0.75. The back and elastic eases go
    // below 0 or above 1 on the way.
    EXPECT_NEAR(applyEase(c.ease, 0.5f), c.middle, 1e-5);
    EXPECT_NEAR(applyEase(c.ease, 1), 1, 1e-6);
  }
}

TEST_F(TweenTest, CallbacksMayKillStartOrDestroyAnything) {
  int updates = 0, completes = 0;
  // Declared ahead of the tween because the callback captures the handle by reference and needs it
  // filled in by the time it runs.
  Tween self;
  self = tweens.moveLocal(&owner, node, {1, 0}, 1).onUpdate([&] { ++updates, self.kill(); }).onComplete([&] {
    ++completes;
  });
  run(1);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(completes, 0);

  int ticks = 0;
  Tween timer;
  timer = tweens.every(&owner, 0.25f, [&] {
    if (++ticks == 3) timer.kill();
  });
  // Long enough for 8 calls, so stopping at 3 is the work of the kill from inside the third.
  run(2);
  EXPECT_EQ(ticks, 3);

  // A chain of steps, each started by the end of the last, as a walk is.
  int stepsTaken = 0;
  Tween step;
  // A std::function, so that it can hand itself on as the next callback; it is captured by
  // reference and must outlive the frames run here.
  std::function<void()> next = [&] {
    ++stepsTaken;
    step = tweens.after(&owner, 0.5f, [] {}).onComplete(next);
  };
  next();
  run(2);
  // One call made directly, then one at each 0.5 s up to 2 s.
  EXPECT_EQ(stepsTaken, 5);
  EXPECT_TRUE(step);

  int later = 0;  // a tween that a callback starts waits for the next frame
  tweens.after(&owner, 0, [&] { tweens.after(&owner, 0, [&] { ++later; }); });
  run(kFrame);
  EXPECT_EQ(later, 0);
  run(kFrame);
  EXPECT_EQ(later, 1);

  Sequence seq;
  int after = 0;
  seq = tweens.sequence(&owner)
            .callback([&] { seq.kill(); })
            .append(tweens.value(&owner, 0, 1, 0.5f, [&](float) { ++after; }));
  run(1);
  EXPECT_EQ(after, 0);
  EXPECT_FALSE(seq);

  Node& doomed = scene.createNode("doomed");
  int runs = 0;
  // The callback destroys the node that holds the tween's owner while the tween is still running
  // it; left alone it would run 8 times in 2 s.
  tweens.every(&doomed.add<Quiet>(), 0.25f, [&] { ++runs, doomed.destroy(); });
  run(2);
  EXPECT_EQ(runs, 1);
}

TEST_F(TweenTest, ThrowingCallbackIsAFaultAndTheFrameGoesOn) {
  // Keeps the faults raised on purpose out of the log; the old sink is put back before the checks.
  Log::Sink old = Log::setSink([](LogLevel, std::string_view) {});
  int steps = 0, completes = 0;
  // A faulty callback does not end its tween: the three loops, due at 0.25, 0.5 and 0.75 s, still
  // count and complete.
  tweens.after(&owner, 0.25f, [] { fault("broken on purpose"); })
      .loops(3)
      .onStep([&] { ++steps; })
      .onComplete([&] { ++completes; });
  Tween bad = tweens.value(&owner, 0, 1, 1, [](float) { fault("broken setter"); });
  // Runs beside the two faulty tweens to show that they do not hold up the rest of the frame.
  Tween good = tweens.moveLocal(&owner, node, {1, 0}, 1);
  run(1);
  Log::setSink(old);
  EXPECT_EQ(steps, 3);  // the step callback runs after each faulty call
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(bad);  // a setter that throws ends its tween
  EXPECT_FLOAT_EQ(node.localPosition().x, 1);
  EXPECT_FALSE(good);
  // Three from the looping call and one from the setter, whose tween ended at its first fault.
  expectedFaults = 4;
}
