// A step takes what game code changed, and looks at nothing else: values set on bodies, colliders and
// joints, moved and mirrored nodes, and what a body's new mass or type changes in the joints tied to it.
#include <functional>

#include "physics_fixture.h"

namespace physics_test {

namespace {

/// A box hanging from a hinge on a ceiling body, a wheel under a cart, and a crate resting on the ground.
struct Rig {
  Node* hanger;
  Node* ceiling;
  HingeJoint* hinge;
  Node* cart;
  Node* wheel;
  WheelJoint* axle;
  Node* crate;
};

}  // namespace

class ChangesTest : public PhysicsTest {
 protected:
  Rig rig() {
    ground();
    Rig r{};
    r.ceiling = &box("ceiling", {0, 6}, {4, 0.5f}, nullptr, RigidbodyType::Kinematic);
    r.hanger = &box("hanger", {1, 5}, {0.5f, 0.5f});
    r.hinge = &r.hanger->add<HingeJoint>();
    r.hinge->connectedBody = r.ceiling->get<Rigidbody>();
    r.hinge->anchor = {-1, 0};
    r.cart = &box("cart", {6, 1}, {2, 0.4f});
    r.wheel = &scene.createNode("wheel");
    r.wheel->setPosition({6, 0.5f});
    r.wheel->add<Rigidbody>();
    r.wheel->add<CircleCollider>().radius = 0.3f;
    r.axle = &r.wheel->add<WheelJoint>();
    r.axle->connectedBody = r.cart->get<Rigidbody>();
    r.crate = &box("crate", {-6, 0.5f});
    return r;
  }
  /// Steps until nothing is left over from the building.
  void settle() { steps(3); }
  Physics::SyncCounts lookedAt() { return physics().lastStepSync(); }
};

TEST_F(ChangesTest, AStepInWhichNothingChangedLooksAtNothing) {
  Rig r = rig();
  settle();
  steps(20);
  EXPECT_EQ(lookedAt().colliders, 0u);
  EXPECT_EQ(lookedAt().bodies, 0u);
  EXPECT_EQ(lookedAt().joints, 0u);

  // A value set to what it is already is no change either.
  r.crate->get<Rigidbody>()->mass = 1;
  r.crate->get<BoxCollider>()->size = {1, 1};
  r.hinge->motorSpeed = 0;
  steps(1);
  EXPECT_EQ(lookedAt().colliders, 0u);
  EXPECT_EQ(lookedAt().bodies, 0u);
  EXPECT_EQ(lookedAt().joints, 0u);
}

TEST_F(ChangesTest, EachChangeIsTakenAtTheNextStepByWhatItChanged) {
  Rig r = rig();
  settle();
  auto* crate = r.crate->get<Rigidbody>();
  auto* shape = r.crate->get<BoxCollider>();
  struct Case {
    const char* what;
    std::function<void()> change;
    size_t colliders, bodies, joints;
    std::function<bool()> taken;
  };
  const Case cases[] = {
      {"mass", [&] { crate->mass = 4; }, 0, 1, 0,
       [&] {
         crate->setVelocity({});
         crate->addForce({4, 0}, ForceMode::Impulse);
         return std::abs(crate->velocity().x - 1) < 1e-4f;
       }},
      {"size",
       [&] {
         shape->size = {2, 1};
       },
       1, 1, 0, [&] { return std::abs(shape->bounds().width - 2) < 0.05f; }},
      {"offset",
       [&] {
         shape->offset = {0, 3};
       },
       1, 1, 0, [&] { return shape->bounds().center().y > r.crate->position().y + 2; }},
      {"material", [&] { shape->material.edit().friction = 0.1f; }, 1, 1, 0, [] { return true; }},
      {"moved",
       [&] {
         r.crate->setPosition({-8, 4});
       },
       1, 0, 0, [&] { return std::abs(shape->bounds().center().x + 8) < 0.1f; }},
      {"motor",
       [&] {
         r.hinge->useMotor = true;
         r.hinge->motorSpeed = 90;
       },
       0, 0, 1,
       [&] {
         steps(2);  // the swing under way when the motor came on is turned round
         return r.hinge->jointSpeed() > 45;
       }},
      // The cart's new mass reaches the spring of the wheel under it, which is built for the cart's load.
      {"tied body's mass", [&] { r.cart->get<Rigidbody>()->mass = 3; }, 0, 1, 1, [] { return true; }},
      // The mirrored ceiling's shape is built anew, and the hinge tied to it.
      {"mirror",
       [&] {
         r.ceiling->setLocalScale({-1, 1});
       },
       1, 1, 1, [] { return true; }},
      {"gravity",
       [&] {
         crate->setVelocity({});
         crate->gravityScale = -1;
       },
       0, 1, 0, [&] { return crate->velocity().y > 0; }},
  };
  for (const Case& c : cases) {
    c.change();
    steps(1);
    EXPECT_EQ(lookedAt().colliders, c.colliders) << c.what;
    EXPECT_EQ(lookedAt().bodies, c.bodies) << c.what;
    EXPECT_EQ(lookedAt().joints, c.joints) << c.what;
    EXPECT_TRUE(c.taken()) << c.what;
    steps(1);
  }
}

TEST_F(ChangesTest, AJointWaitingForItsBodyIsBuiltWhenTheBodyComes) {
  Rig r = rig();
  settle();
  Node& loose = box("loose", {-2, 3});
  auto& rope = loose.add<DistanceJoint>();
  Node& later = scene.createNode("later");
  later.setPosition({-2, 5});
  rope.connectedBody = later.add<Rigidbody>();
  later.get<Rigidbody>()->setEnabled(false);
  steps(5);
  EXPECT_FALSE(rope.isActing());
  EXPECT_EQ(lookedAt().joints, 1u) << "a joint that waits is looked at in every step";
  later.get<Rigidbody>()->setEnabled(true);
  steps(1);
  EXPECT_TRUE(rope.isActing());
  steps(2);  // the build took its length from the pose, a value the next step looks at once
  EXPECT_EQ(lookedAt().joints, 0u);
  (void)r;
}

}  // namespace physics_test
