// The copy of a world on plain Box2D, which the benchmarks measure the engine against: it must carry
// the same bodies, shapes, joints and layer matrix, and the pushes a step was given.
#include "engine/physics/bare_world.h"

#include "engine/physics/forces.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

class BareWorldTest : public PhysicsTest {
 protected:
  /// Steps the live world `n` times, with what `push` gives its bodies before each, recorded; then the
  /// copy taken before the first replays them.
  template <class Push>
  void stepBoth(BareWorld& bare, int n, Push push) {
    PushLog log;
    physics().recordPushes(&log);
    for (int i = 0; i < n; ++i) {
      push(i);
      steps(1);
    }
    physics().recordPushes(nullptr);
    ASSERT_EQ(log.steps.size(), static_cast<size_t>(n));
    for (size_t i = 0; i < log.steps.size(); ++i) bare.step(log, i);
  }
  static void expectSamePose(const BareWorld& bare, const Rigidbody& rb) {
    SCOPED_TRACE(rb.node().name());
    ASSERT_TRUE(bare.position(rb));
    EXPECT_NEAR(bare.position(rb)->x, rb.position().x, 1e-3f);
    EXPECT_NEAR(bare.position(rb)->y, rb.position().y, 1e-3f);
    EXPECT_NEAR(*bare.rotation(rb), rb.rotation(), 0.05f);
  }
};

TEST_F(BareWorldTest, ReplaysJointsForcesImpulsesAndVelocitiesAsTheLiveWorldMovesThem) {
  ground();
  // A pendulum hinged to a post, turned by a constant torque; a box shoved along the ground by game code;
  // a wheel given a spin.
  Node& post = box("post", {0, 4}, {0.2f, 0.2f}, nullptr, RigidbodyType::Static);
  Node& arm = box("arm", {0.6f, 4}, {1, 0.2f});
  auto& hinge = arm.add<HingeJoint>();
  hinge.connectedBody = post.get<Rigidbody>();
  hinge.anchor = {-0.5f, 0};
  hinge.useLimits = true;
  hinge.lowerAngle = -60;
  hinge.upperAngle = 60;
  arm.add<ConstantForce>().torque = 1.5f;
  Node& shoved = box("shoved", {-5, 0.5f});
  Node& wheel = box("wheel", {5, 0.5f});
  steps(1);
  BareWorld bare(physics());
  EXPECT_EQ(bare.jointCount(), 1u);
  EXPECT_EQ(bare.skippedJoints(), 0u);
  auto& shove = *shoved.get<Rigidbody>();
  auto& spin = *wheel.get<Rigidbody>();
  stepBoth(bare, 60, [&](int i) {
    shove.addForce({12, 0});
    if (i == 10) shove.addForceAtPosition({0, 4}, shove.position() + Vec2{0.4f, 0}, ForceMode::Impulse);
    if (i == 20) spin.setAngularVelocity(-200);
    if (i == 30) spin.addTorque(-3, ForceMode::Impulse);
  });
  EXPECT_GT(shove.position().x, -4) << "the shove moved it";
  EXPECT_LT(spin.rotation(), -10) << "the spin turned it";
  for (Node* n : {&arm, &shoved, &wheel}) expectSamePose(bare, *n->get<Rigidbody>());
}

TEST_F(BareWorldTest, KeepsTheLayerMatrixAndLeavesTriggersOut) {
  ground();
  physics().setLayersCollide(3, 0, false);
  Node& ghost = box("ghost", {0, 1});
  ghost.setLayer(3);
  Node& solid = box("solid", {3, 1});
  Node& sensor = box("sensor", {6, 0.5f}, {1, 1}, nullptr, RigidbodyType::Static);
  sensor.get<BoxCollider>()->isTrigger = true;
  Node& dropped = box("dropped", {6, 3});
  steps(1);
  BareWorld bare(physics());
  stepBoth(bare, 50, [](int) {});
  EXPECT_LT(ghost.get<Rigidbody>()->position().y, -1) << "the ghost fell through the ground";
  EXPECT_NEAR(dropped.get<Rigidbody>()->position().y, 0.5f, 0.05f) << "the trigger held nothing";
  for (Node* n : {&ghost, &solid, &dropped}) expectSamePose(bare, *n->get<Rigidbody>());
}

}  // namespace
}  // namespace physics_test
