/*
 * Plays hand-made animation states and checks poses, events and state changes against worked
 * values. The fixture has a "panel" node with a "glow" child; build() gives the panel an EventLog
 * and then an Animator, which gets the states of panelStates() unless a test changes them. step()
 * calls the animator's update() directly for exact times, while run() goes through the scene where
 * the time scale or a node's activity matters. EventLog records what it hears and can call back
 * into the test, so a state or node can change in the middle of an update.
 */
#include "engine/effects/animator.h"

#include <gtest/gtest.h>

#include "effects_fixture.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/visuals/ui_image.h"

using namespace engine;
using engine::testing::addBuilt;
using engine::testing::EffectsTest;
using engine::testing::kFrame;

namespace {

// Fills only the value that Position and Scale tracks use; the key's other fields keep their
// defaults, as in the helpers below.
AnimationKey at(float t, Vec2 v) {
  AnimationKey k;
  k.time = t;
  k.vector = v;
  return k;
}
AnimationKey degrees(float t, float d) {
  AnimationKey k;
  k.time = t;
  k.number = d;
  return k;
}
AnimationKey tint(float t, Color c) {
  AnimationKey k;
  k.time = t;
  k.color = c;
  return k;
}
AnimationKey picture(float t, std::string sprite) {
  AnimationKey k;
  k.time = t;
  k.sprite = std::move(sprite);
  return k;
}
// For Active tracks, which use Step here because a flag has nothing between its two values.
AnimationKey shown(float t, bool on) {
  AnimationKey k;
  k.time = t;
  k.active = on;
  return k;
}

/// Writes down the events it hears, and acts on some of them as game code does.
struct EventLog : Component, IAnimationEvents {
  TB_COMPONENT(EventLog, Component)
 public:
  std::vector<std::string> heard;
  // Runs inside the animator's own update, so whatever it does to the state or the node happens
  // midway through a step.
  std::function<void(std::string_view)> then;
  void OnAnimationEvent(std::string_view name) override {
    // Recorded before the callback runs, so an event that ends its own state is still in the list.
    heard.emplace_back(name);
    if (then) then(name);
  }
};

/// A panel that grows in, waits and fades away: "show" leads on to "idle", which loops.
std::vector<AnimatorState> panelStates() {
  AnimatorState show;
  show.name = "show";
  show.next = "idle";
  // An empty target is the animator's own node and "glow" is the child of that name. No length is
  // set, so the state ends with its last key, at 0.5.
  show.tracks = {
      {"", AnimatedProperty::Scale, KeyInterpolation::Linear, {at(0, {0, 0}), at(0.5f, {1, 1})}},
      {"glow", AnimatedProperty::Active, KeyInterpolation::Step, {shown(0, false), shown(0.25f, true)}}};
  show.events = {{0, "begin"}, {0.25f, "half"}, {0.5f, "shown"}};
  AnimatorState idle;
  idle.name = "idle";
  idle.loop = true;
  idle.length = 1;
  idle.tracks = {
      {"glow", AnimatedProperty::Rotation, KeyInterpolation::Linear, {degrees(0, 0), degrees(1, 360)}},
      {"", AnimatedProperty::Position, KeyInterpolation::Smooth, {at(0, {0, 0}), at(1, {2, 0})}}};
  idle.events = {{0.5f, "tick"}};
  // With neither a next state nor a loop, this one stops at 0.2 and holds its pose.
  AnimatorState hide;
  hide.name = "hide";
  hide.tracks = {{"", AnimatedProperty::Scale, KeyInterpolation::Linear, {at(0, {1, 1}), at(0.2f, {0, 0})}}};
  hide.events = {{0.2f, "hidden"}};
  return {show, idle, hide};
}

}  // namespace

class AnimatorTest : public EffectsTest {
 protected:
  AnimatorTest() : panel(scene.createNode("panel")), glow(scene.createNode("glow", &panel)) {}
  // Call this before using log, which is null until then. The default states go in first, so
  // configure can adjust or replace them before the animator starts.
  Animator& build(std::function<void(Animator&)> configure = {}) {
    log = &panel.add<EventLog>();
    return addBuilt<Animator>(panel, [&](Animator& a) {
      a.states = panelStates();
      if (configure) configure(a);
    });
  }
  /// Advances the animator alone by exact steps of its clock.
  static void step(Animator& a, float seconds, float by = 0.05f) {
    // Rounding keeps a step from being lost to float error: (0.3 - 0.1) / 0.05 may come out just
    // under 4.
    for (int i = 0; i < std::lround(seconds / by); ++i) a.update(by);
  }

  // Must stay declared above glow, because members are initialised in this order and glow takes
  // panel as its parent.
  Node& panel;
  Node& glow;
  EventLog* log = nullptr;
};

TEST_F(AnimatorTest, KeysEventsAndNextStateAtTheirTimes) {
  Animator& a = build([](Animator& a) { a.playOnEnable = false; });
  a.play("show");
  EXPECT_EQ(panel.localScale(), (Vec2{0, 0}));  // its pose shows at once
  EXPECT_FALSE(glow.activeSelf());
  // The event at time 0 waits for the first update; play() alone sets only the pose.
  EXPECT_TRUE(log->heard.empty());
  struct Case {
    float until;
    const char* state;
    float scale, x, rotation;
    bool glowOn;
    std::vector<std::string> heard;
  };
  // Times count from the start of "show", so "idle" is 0.5 behind. At 0.75 it is a quarter
  // through: rotation is 90, and easing gives 0.25 * 0.25 * (3 - 2 * 0.25) = 0.15625 of the way to
  // x = 2. At 2.1 it has looped once and is at 0.6 again, the same pose as at 1.1 with one more
  // tick.
  const Case cases[] = {
      {0.1f, "show", 0.2f, 0, 0, false, {"begin"}},
      {0.3f, "show", 0.6f, 0, 0, true, {"begin", "half"}},
      {0.5f, "idle", 1, 0, 0, true, {"begin", "half", "shown"}},  // its end is where "idle" starts
      // "idle" takes the rest of the frame that ended "show"; its position eases in and out.
      {0.75f, "idle", 1, 2 * 0.15625f, 90, true, {"begin", "half", "shown"}},
      {1.1f, "idle", 1, 2 * 0.648f, 216, true, {"begin", "half", "shown", "tick"}},
      {2.1f, "idle", 1, 2 * 0.648f, 216, true, {"begin", "half", "shown", "tick", "tick"}},
  };
  float done = 0;
  for (const Case& c : cases) {
    step(a, c.until - done);
    done = c.until;
    EXPECT_EQ(a.currentState(), c.state) << "at " << c.until;
    EXPECT_NEAR(panel.localScale().x, c.scale, 1e-4) << "at " << c.until;
    EXPECT_NEAR(panel.localPosition().x, c.x, 1e-3) << "at " << c.until;
    EXPECT_NEAR(glow.localRotation(), c.rotation, 1e-2) << "at " << c.until;
    EXPECT_EQ(glow.activeSelf(), c.glowOn) << "at " << c.until;
    EXPECT_EQ(log->heard, c.heard) << "at " << c.until;
  }
  EXPECT_NEAR(a.normalizedTime(), 0.6f, 1e-4);  // back to 0 on each loop

  a.play("hide");
  step(a, 0.3f);
  EXPECT_EQ(a.currentState(), "hide");
  EXPECT_FALSE(a.isPlaying());  // holds its last pose
  EXPECT_EQ(panel.localScale(), (Vec2{0, 0}));
  EXPECT_EQ(log->heard.back(), "hidden");
  EXPECT_FLOAT_EQ(a.normalizedTime(), 1);
}

TEST_F(AnimatorTest, PlayingAtTheEndShowsTheLastPoseAndFiresNothing) {
  Animator& a = build([](Animator& a) { a.defaultState = "hide"; });
  EXPECT_EQ(a.currentState(), "hide");  // played when enabled
  // The second argument is a fraction of the state's length, so 1 starts at the end and passes
  // over the "hidden" event.
  a.play("hide", 1);
  EXPECT_EQ(panel.localScale(), (Vec2{0, 0}));
  step(a, 1);
  EXPECT_TRUE(log->heard.empty());
  EXPECT_FALSE(a.isPlaying());
}

TEST_F(AnimatorTest, RealTimeStateAdvancesWhileTheGameIsPaused) {
  Animator& ui = build([](Animator& a) { a.realTime = true; });
  Node& prop = scene.createNode("prop");
  // Tracks look for their target below the animator's node, so this one needs a "glow" of its own.
  scene.createNode("glow", &prop);
  Animator& world = addBuilt<Animator>(prop, [](Animator& a) { a.states = panelStates(); });
  scene.time().timeScale = 0;
  // Half a second ends "show" for the real-time animator only; the other stays at time 0 with its
  // first pose.
  run(0.5f);
  EXPECT_EQ(ui.currentState(), "idle");
  EXPECT_EQ(world.currentState(), "show");
  EXPECT_EQ(world.stateTime(), 0);
  EXPECT_EQ(prop.localScale(), (Vec2{0, 0}));
  scene.time().timeScale = 1;
  run(0.25f);
  EXPECT_NEAR(world.stateTime(), 0.25f, 1e-3);
}

TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateEndsTheOldOne) {
  Animator& a = build();
  log->then = [&](std::string_view name) {
    if (name == "half") a.play("hide");
  };
  // "hide" starts at 0.25 and sends "hidden" at 0.45. "shown", due at 0.5, must not come from the
  // state that was left.
  step(a, 0.5f);
  EXPECT_EQ(log->heard, (std::vector<std::string>{"begin", "half", "hidden"}));
  EXPECT_EQ(a.currentState(), "hide");
}

TEST_F(AnimatorTest, AnEventThatDeactivatesTheNodeStopsTheAnimator) {
  Animator& a = build();
  std::vector<std::string> heardByListener;
  Node& listener = scene.createNode("listener");
  auto& owner = listener.add<EventLog>();
  a.onEvent.subscribe(&owner, [&](std::string_view name) { heardByListener.emplace_back(name); });
  log->then = [&](std::string_view name) {
    if (name == "half") panel.setActive(false);  // back to the pool, as a screen's hide animation does
  };
  // Far longer than "show" lasts, so an animator that kept running would have reached "idle".
  run(1);
  EXPECT_EQ(log->heard, (std::vector<std::string>{"begin", "half"}));
  EXPECT_EQ(heardByListener, (std::vector<std::string>{"begin", "half"}));
  EXPECT_EQ(a.currentState(), "show");
  EXPECT_NEAR(a.stateTime(), 0.25f, kFrame);
}

TEST_F(AnimatorTest, SpeedScalesTheClockAndZeroHoldsThePose) {
  Animator& a = build([](Animator& a) { a.speed = 2; });
  // One update of 0.125 at double speed is 0.25 of state time, half of the growth to full size.
  step(a, 0.125f, 0.125f);
  EXPECT_NEAR(panel.localScale().x, 0.5f, 1e-5);
  a.speed = 0;
  step(a, 1);
  EXPECT_NEAR(panel.localScale().x, 0.5f, 1e-5);
}

TEST_F(AnimatorTest, UnknownStatesAndTargetsAreFaults) {
  Log::Sink old = Log::setSink([](LogLevel, std::string_view) {});
  Animator& a = build();
  EXPECT_THROW(a.play("dance"), Fault);
  Node& other = scene.createNode("other");
  addBuilt<Animator>(other, [](Animator& a) { a.states = panelStates(); });  // no "glow" below it
  Node& third = scene.createNode("third");
  scene.createNode("glow", &third);
  addBuilt<Animator>(third, [](Animator& a) {
    a.states = panelStates();
    a.states[0].next = "nowhere";
  });
  Log::setSink(old);
  // One for the animator with no "glow" and one for the next state that does not exist; the throw
  // from play() is caught above.
  expectedFaults = 2;
}

TEST_F(AnimatorTest, WidgetsTakeColourPictureAlphaAndAnchoredPosition) {
  // The widgets are added before build(), since the animator's targets must exist when it is made.
  Node& icon = scene.createNode("icon", &panel);
  Node& frame = scene.createNode("frame", &panel);
  auto& image = icon.add<UiImage>();
  auto& group = panel.add<CanvasGroup>();
  auto& rect = frame.add<RectTransform>();
  Animator& a = build([](Animator& a) {
    AnimatorState pulse;
    pulse.name = "pulse";
    pulse.tracks = {
        {"icon",
         AnimatedProperty::Color,
         KeyInterpolation::Linear,
         {tint(0, Color{1, 0, 0, 1}), tint(1, Color{0, 0, 1, 0})}},
        {"icon",
         AnimatedProperty::Sprite,
         KeyInterpolation::Step,
         {picture(0, "UI/star"), picture(0.5f, "UI/star_lit")}},
        {"",
         AnimatedProperty::Color,
         KeyInterpolation::Linear,
         {tint(0, Color{1, 1, 1, 0}), tint(1, Color::white())}},
        {"frame", AnimatedProperty::Position, KeyInterpolation::Linear, {at(0, {-1000, 0}), at(1, {0, 0})}}};
    a.states = {pulse};
  });
  EXPECT_EQ(image.sprite, "UI/star");
  // Three quarters through, red has gone from 1 to 0.25, the second picture has been showing since
  // 0.5, and x is -1000 + 750 = -250.
  step(a, 0.75f);
  EXPECT_NEAR(image.color.r, 0.25f, 1e-5);
  EXPECT_NEAR(image.color.a, 0.25f, 1e-5);
  EXPECT_EQ(image.sprite, "UI/star_lit");
  EXPECT_NEAR(group.alpha, 0.75f, 1e-5);  // a node with no picture of its own fades as a group
  EXPECT_NEAR(rect.anchoredPosition->x, -250, 1e-3);
}

TEST_F(AnimatorTest, SpritesTakeColourAndPictureAndAMissingPictureIsAFault) {
  // Set before the animator is built, because its pictures load from this root.
  Resources::setRoot(TUMBLEBOX_TEST_DATA);
  auto& lamp = glow.add<SpriteRenderer>();
  AnimatorState blink;
  blink.name = "blink";
  blink.loop = true;
  blink.length = 1;
  blink.tracks = {{"glow",
                   AnimatedProperty::Sprite,
                   KeyInterpolation::Step,
                   {picture(0, "Effects/Sprites/lamp_off"), picture(0.5f, "Effects/Sprites/lamp_on")}},
                  {"glow",
                   AnimatedProperty::Color,
                   KeyInterpolation::Step,
                   {tint(0, Color{1, 1, 1, 0.5f}), tint(0.5f, Color::white())}}};
  Animator& a = build([&](Animator& a) { a.states = {blink}; });
  ASSERT_TRUE(lamp.sprite);
  // The two test pictures differ in width, 2 for off and 4 for on, which tells them apart.
  EXPECT_EQ(lamp.sprite->rect().width, 2);
  EXPECT_FLOAT_EQ(lamp.color.a, 0.5f);
  step(a, 0.75f);
  EXPECT_EQ(lamp.sprite->rect().width, 4);
  EXPECT_FLOAT_EQ(lamp.color.a, 1);

  Node& other = scene.createNode("other");
  scene.createNode("glow", &other).add<SpriteRenderer>();
  // Changes only the local state; the first animator has its own copy.
  blink.tracks[0].keys[1].sprite = "Effects/Sprites/lamp_broken";
  Log::Sink old = Log::setSink([](LogLevel, std::string_view) {});
  // No step is run, so the fault comes at creation, though the broken picture is not due until
  // 0.5.
  addBuilt<Animator>(other, [&](Animator& a) { a.states = {blink}; });
  Log::setSink(old);
  expectedFaults = 1;
}

TEST_F(AnimatorTest, StatesChangedByCodeAfterCreationStillPlaySafely) {
  Animator& a = build();
  AnimatorState wobble;
  wobble.name = "wobble";
  wobble.tracks = {
      {"glow", AnimatedProperty::Rotation, KeyInterpolation::Linear, {degrees(0, 0), degrees(1, 90)}}};
  // Growing the vector may move its states in memory, so the animator cannot rely on where they
  // were when it was made.
  a.states.push_back(wobble);
  a.play("wobble");
  step(a, 0.5f);
  EXPECT_NEAR(glow.localRotation(), 45, 1e-3);
  a.states.clear();  // the state playing is gone: the animator rests
  step(a, 0.5f);
  EXPECT_EQ(a.currentState(), "");
  EXPECT_FALSE(a.isPlaying());
}
