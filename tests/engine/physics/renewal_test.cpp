// A world that held bodies and has none left is made anew before its next step, which hands back the
// memory its busiest moment took. What stays (colliders without a body, the layers, the gravity) is
// built again as it was, and whatever is made afterwards plays as in a world that was never filled.
#include <box2d/box2d.h>

#include "engine/physics/physics_world.h"
#include "physics_fixture.h"

namespace physics_test {

namespace {

constexpr int kPassLayer = 8;   // passes through the ground
constexpr float kStep = 0.02f;  // as the fixture steps

/// What a short play on the ground did, step by step, to compare two worlds by.
struct Trace {
  std::vector<float> poses;  // the falling box's, the pendulum's and the ghost's, every step
  std::vector<float> rays;   // the distance a ray down meets the box at, every tenth step
  int enters = 0, exits = 0, triggerEnters = 0;
  bool slept = false;
  bool pendulumActing = false;
  bool operator==(const Trace&) const = default;
};

/// The ground and a trigger pad lying on it: colliders without a body, which live through an emptying.
void lay(Scene& s) {
  Node& g = s.createNode("ground");
  g.setLocalPosition({0, -1});
  g.add<BoxCollider>().size = {40, 2};
  Node& pad = s.createNode("pad");
  pad.setLocalPosition({0, 0.05f});
  auto& zone = pad.add<BoxCollider>();
  zone.size = {2, 0.1f};
  zone.isTrigger = true;
  s.physics().setLayersCollide(kPassLayer, 0, false);
}

Node& body(Scene& s, const char* name, Vec2 at, Vec2 size) {
  Node& n = s.createNode(name);
  n.setPosition(at);
  n.add<Rigidbody>();
  n.add<BoxCollider>().size = size;
  return n;
}

/// A box dropped onto the pad, a pendulum hinged to the world, a box on a layer the ground lets through,
/// a ray down onto the box; then the box is let sleep and destroyed.
Trace play(Scene& s) {
  Trace t;
  Node& ground = *s.find("ground");
  auto& groundLog = ground.add<ContactLog>();
  Node& box = body(s, "box", {0.2f, 3}, {1, 1});
  box.setRotation(20);
  auto& boxLog = box.add<ContactLog>();
  Node& bob = body(s, "bob", {5, 4}, {0.4f, 0.4f});
  auto& hinge = bob.add<HingeJoint>();
  hinge.anchor = {-2, 0};
  Node& ghost = body(s, "ghost", {-5, 2}, {0.5f, 0.5f});
  ghost.setLayer(kPassLayer);
  for (int i = 0; i < 200; ++i) {
    s.frame(kStep);
    for (const Node* n : {&box, &bob, &ghost}) {
      t.poses.push_back(n->position().x);
      t.poses.push_back(n->position().y);
      t.poses.push_back(n->rotation());
    }
    if (i % 10 == 0) {
      RaycastHit hit = s.physics().raycast({0.2f, 6}, {0, -1});
      t.rays.push_back(hit && hit.node() == &box ? hit.distance : -1);
    }
  }
  t.slept = !box.get<Rigidbody>()->isAwake();
  t.pendulumActing = hinge.isActing();
  t.triggerEnters = boxLog.triggerEnters;
  box.destroy();
  s.frame(kStep);
  t.enters = groundLog.enters;
  t.exits = groundLog.exits;
  return t;
}

/// A heap of boxes side by side and one above another: a few contacts each, thousands in all.
std::vector<Node*> heap(Scene& s, int count) {
  std::vector<Node*> nodes;
  for (int i = 0; i < count; ++i)
    nodes.push_back(
        &body(s, "crate", {-15.0f + 0.52f * float(i % 50), 0.26f + 0.52f * float(i / 50)}, {0.5f, 0.5f}));
  return nodes;
}

/// A box thrown up beside the map, where it meets nothing.
Node& throwUp(Scene& s) {
  Node& n = body(s, "thrown", {100, 20}, {0.3f, 0.3f});
  n.get<Rigidbody>()->setVelocity({1, 25});
  n.get<Rigidbody>()->setAngularVelocity(90);
  return n;
}

}  // namespace

TEST_F(PhysicsTest, AWorldEmptiedOfBodiesIsMadeAnewAndPlaysAsOneNeverFilled) {
  Scene fresh;
  lay(fresh);
  const Trace expected = play(fresh);
  EXPECT_GT(expected.enters, 0);
  EXPECT_EQ(expected.exits, expected.enters);  // the box, destroyed, left the ground
  EXPECT_EQ(expected.triggerEnters, 1);        // it landed on the pad
  EXPECT_TRUE(expected.slept);
  EXPECT_TRUE(expected.pendulumActing);
  EXPECT_LT(expected.poses[expected.poses.size() - 2], -2);  // the ghost fell through the ground
  EXPECT_EQ(fresh.physics().worldsMade(), 1u);

  // Left through the emptying: a kinematic body without shapes, a body asleep in the air, a box in flight.
  lay(scene);
  Node& anchor = scene.createNode("anchor");
  anchor.setPosition({0, 8});
  anchor.add<Rigidbody>().bodyType = RigidbodyType::Kinematic;
  Node& dozer = body(scene, "dozer", {-100, 20}, {1, 1});
  std::vector<Node*> crates = heap(scene, 600);
  Node& last = body(scene, "last", {10, 0.5f}, {1, 1});
  steps(20);
  dozer.get<Rigidbody>()->sleep();
  for (Node* n : crates) n->destroy();
  steps(50);
  EXPECT_EQ(physics().worldsMade(), 1u) << "a contact is left";
  Node& thrown = throwUp(scene);
  last.destroy();
  scene.endFrame();
  // A query between the emptying and the next step still sees the old world.
  EXPECT_EQ(physics().raycast({0, 5}, {0, -1}).node(), scene.find("pad"));
  steps(1);
  EXPECT_EQ(physics().worldsMade(), 2u);
  EXPECT_EQ(physics().raycast({0, 5}, {0, -1}).node(), scene.find("pad"));
  EXPECT_EQ(physics().bodyCount(), 3u);
  EXPECT_FALSE(dozer.get<Rigidbody>()->isAwake());
  EXPECT_EQ(anchor.position(), (Vec2{0, 8}));

  // The thrown box flies on as one thrown in a world of its own, to the bit.
  Scene sky;
  Node& twin = throwUp(sky);
  sky.frame(kStep);  // the step that made the new world
  for (int i = 0; i < 40; ++i) {
    steps(1);
    sky.frame(kStep);
    ASSERT_EQ(thrown.position(), twin.position()) << i;
    ASSERT_EQ(thrown.rotation(), twin.rotation()) << i;
  }
  EXPECT_FALSE(dozer.get<Rigidbody>()->isAwake());
  thrown.destroy();
  dozer.destroy();
  anchor.destroy();
  steps(1);

  EXPECT_EQ(play(scene), expected);
  // A world that stays quiet, or was never busy, is not made again.
  steps(3);
  EXPECT_EQ(physics().worldsMade(), 2u);
}

TEST_F(PhysicsTest, AJointWhoseBox2DJointIsDestroyedUnderItHearsItAndIsBuiltAgain) {
  // Box2D tells of the joints a destroyed body takes with it; a made-anew world must tell too.
  lay(scene);
  for (Node* n : heap(scene, 600)) n->destroy();
  steps(2);
  ASSERT_EQ(physics().worldsMade(), 2u);
  Node& bob = body(scene, "bob", {5, 4}, {0.4f, 0.4f});
  auto& hinge = bob.add<HingeJoint>();
  hinge.anchor = {-2, 0};
  steps(2);
  ASSERT_TRUE(hinge.isActing());
  PhysicsWorld& w = physics().world();
  w.world->DestroyBody(w.ground);  // the world's own body, which the hinge holds on to
  b2BodyDef def;
  w.ground = w.world->CreateBody(&def);
  EXPECT_FALSE(hinge.isActing());
  steps(1);
  EXPECT_TRUE(hinge.isActing());
  steps(30);
  EXPECT_NEAR((bob.position() - Vec2{3, 4}).length(), 2, 0.05f);  // still swinging about its anchor
}

}  // namespace physics_test
