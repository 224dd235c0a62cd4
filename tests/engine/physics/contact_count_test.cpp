// A touching pair is one contact from the step it begins to the step it ends, whatever happens to its
// bodies in between: asleep, woken, turned kinematic and back, switched off and on.
#include "physics_fixture.h"

#include <functional>
#include <string_view>

namespace physics_test {
namespace {

class ContactCount : public PhysicsTest {
 protected:
  /// A crate on a crate on the ground, settled and asleep.
  void SetUp() override {
    ground();
    lower = &box("lower", {0, 0.5f});
    upper = &box("upper", {0, 1.5f});
    lowerLog = &lower->add<ContactLog>();
    upperLog = &upper->add<ContactLog>();
    steps(80);
    ASSERT_FALSE(upper->get<Rigidbody>()->isAwake());
    ASSERT_EQ(lowerLog->touching(), 2);
    ASSERT_EQ(upperLog->touching(), 1);
  }
  Node* lower = nullptr;
  Node* upper = nullptr;
  ContactLog* lowerLog = nullptr;
  ContactLog* upperLog = nullptr;
};

TEST_F(ContactCount, AStackedPairStaysOneContactThroughSleepWakeAndATurnToKinematicAndBack) {
  Rigidbody& top = *upper->get<Rigidbody>();
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"woken", [&] { top.wakeUp(); }},
      {"put to sleep", [&] { top.sleep(); }},
      {"woken by a push",
       [&] {
         top.addForce({0.5f, 0});
       }},
      // A dragged crate is kinematic: it still rests on a crate (kinematic and dynamic bodies touch).
      {"turned kinematic", [&] { top.bodyType = RigidbodyType::Kinematic; }},
      {"turned dynamic again", [&] { top.bodyType = RigidbodyType::Dynamic; }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.apply();
    for (int i = 0; i < 3; ++i) {
      steps(1);
      EXPECT_EQ(upperLog->touching(), 1) << "step " << i;
    }
    EXPECT_EQ(upperLog->enters, 1);
    EXPECT_EQ(upperLog->exits, 0);
  }
  EXPECT_EQ(lowerLog->enters, 2);
  EXPECT_EQ(lowerLog->exits, 0);
}

TEST_F(ContactCount, ABodyPutBackOnTheGroundTouchesItInItsFirstStep) {
  // A kinematic, switched-off or passing crate does not touch the static ground; once it is dynamic, on
  // or on a colliding layer again, its contact begins in the next step, before that step's solver moves
  // it, not one step later.
  Node& lone = box("lone", {4, 0.5f});
  auto& log = lone.add<ContactLog>();
  steps(80);
  Rigidbody& bottom = *lone.get<Rigidbody>();
  struct Change {
    const char* what;
    std::function<void()> away, back;
  };
  const Change changes[] = {
      {"kinematic and back", [&] { bottom.bodyType = RigidbodyType::Kinematic; },
       [&] { bottom.bodyType = RigidbodyType::Dynamic; }},
      {"switched off and on", [&] { bottom.simulated = false; }, [&] { bottom.simulated = true; }},
      {"on a layer that passes through the ground and back", [&] { lone.setLayer(5); },
       [&] { lone.setLayer(0); }},
  };
  physics().setLayersCollide(5, 0, false);
  int exits = 0;
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.away();
    steps(1);
    EXPECT_EQ(log.exits, ++exits);
    const float awayY = lone.position().y;
    c.back();
    steps(1);
    EXPECT_EQ(log.touching(), 1);
    EXPECT_GT(lone.position().y, awayY - 0.002f) << "it fell into the ground for a step";
    steps(30);
    EXPECT_EQ(log.exits, exits);
    EXPECT_EQ(log.touching(), 1);
  }
}

TEST_F(ContactCount, AFootSizedBoxRestingOrSlidingOnTheGroundIsOneContactAllAlong) {
  // A human's foot: 0.14 by 0.05, 3 kg. It rests 0.015 above the ground, inside the two shapes' skins of
  // 0.01 each, and never leaves them, at rest, tilted, slid, or slid across a seam of two level slabs.
  Node& seamLeft = scene.createNode("seam left");
  seamLeft.setPosition({30, -1});
  seamLeft.add<BoxCollider>().size = {10, 2};
  Node& seamRight = scene.createNode("seam right");
  seamRight.setPosition({40, -1});
  seamRight.add<BoxCollider>().size = {10, 2};
  struct Case {
    const char* what;
    float x, tilt, speed;
  };
  const Case cases[] = {{"resting", -5, 0, 0},
                        {"resting tilted", -5, 5, 0},
                        {"slid at 1 unit/s", -5, 0, 1},
                        {"slid at 3 units/s", -5, 0, 3},
                        {"slid across a seam", 34, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Node& foot = box("foot", {c.x, 0.1f}, {0.14f, 0.05f});
    foot.setRotation(c.tilt);
    Rigidbody& body = *foot.get<Rigidbody>();
    body.mass = 3;
    auto& log = foot.add<ContactLog>();
    steps(50);
    ASSERT_EQ(log.touching(), 1);
    for (int i = 0; i < 100; ++i) {
      body.setVelocity({c.speed, body.velocity().y});
      body.wakeUp();
      steps(1);
      ASSERT_GT(log.touching(), 0) << "step " << i;
    }
    EXPECT_EQ(log.exits, c.what == std::string_view("slid across a seam") ? 1 : 0);
    EXPECT_GE(foot.position().x - c.x, 0.9f * c.speed * 2);
    foot.destroy();
    steps(1);
  }
}

}  // namespace
}  // namespace physics_test
