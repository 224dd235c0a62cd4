#include "physics_fixture.h"

#include <functional>

#include "engine/physics/forces.h"

namespace physics_test {

namespace {
struct BreakLog : Component {
  TB_COMPONENT(BreakLog, Component)
 public:
  int breaks = 0;
  void OnJointBreak(Joint&) override { ++breaks; }
};
}  // namespace

TEST_F(PhysicsTest, MirroredAndDoubledChainKeepsItsJointsAndContacts) {
  ground();
  // Three links lying on the ground, each the child of the one before and hinged to it.
  Node& first = box("link0", {0, 0.25f}, {1, 0.5f});
  Node* parent = &first;
  std::vector<Node*> links{&first};
  std::vector<HingeJoint*> hinges;
  for (int i = 1; i < 3; ++i) {
    Node& link = box("link" + std::to_string(i), {float(i), 0.25f}, {1, 0.5f}, parent);
    auto& hinge = link.add<HingeJoint>();
    hinge.connectedBody = parent->get<Rigidbody>();
    hinge.anchor = {-0.5f, 0};
    hinge.useLimits = true;
    hinge.lowerAngle = -30;
    hinge.upperAngle = 30;
    hinge.breakForce = 500;  // a jerk from anchors that do not follow the scale would tear it
    hinges.push_back(&hinge);
    links.push_back(&link);
    parent = &link;
  }
  std::vector<ContactLog*> logs;
  for (Node* l : links) logs.push_back(&l->add<ContactLog>());
  steps(30);
  for (ContactLog* log : logs) ASSERT_EQ(log->touching(), 1);

  first.setLocalTransform({0, 0.5f}, 0, {-2, 2});  // turned round and twice the size, still on the ground
  steps(30);
  for (size_t i = 0; i < links.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(logs[i]->enters, 1);
    EXPECT_EQ(logs[i]->exits, 0);
    EXPECT_NEAR(links[i]->position().x, -2.0f * float(i), 0.02f);
    EXPECT_NEAR(links[i]->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(links[i]->lossyScale().x, -2, 1e-4);
  }
  for (HingeJoint* h : hinges) {
    EXPECT_TRUE(h->isActing());
    EXPECT_NEAR(h->jointAngle(), 0, 0.5f);
  }
}

TEST_F(PhysicsTest, AFixedJointFollowsItsNodeFlippedUpsideDown) {
  // A stick held at its lower end by a fixed joint, as a hand holds a blade: turned upside down or
  // mirrored by its scale, the joint's anchor goes with the drawing and the stick still hangs from it.
  Node& hand = box("hand", {0, 2}, {0.2f, 0.2f});
  hand.get<Rigidbody>()->bodyType = RigidbodyType::Static;
  Node& stick = box("stick", {0, 2.3f}, {0.05f, 0.6f});
  auto& joint = stick.add<FixedJoint>();
  joint.connectedBody = hand.get<Rigidbody>();
  joint.autoConfigureConnectedAnchor = false;
  joint.anchor = {0, -0.3f};
  joint.connectedAnchor = {0, 0};
  steps(20);
  ASSERT_NEAR(distance(stick.transformPoint(joint.anchor), hand.position()), 0, 0.01f);
  for (Vec2 scale : {Vec2{1, -1}, Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
    SCOPED_TRACE(fmt::format("{} {}", scale.x, scale.y));
    stick.setLocalScale(scale);
    steps(30);
    EXPECT_NEAR(distance(stick.transformPoint(joint.anchor), hand.position()), 0, 0.01f);
  }
}

TEST_F(PhysicsTest, ARootUpsideDownKeepsItsTurnThroughTheSimulation) {
  // The simulation writes a body's pose back to its node: a root flipped by a negative y scale must not
  // come back turned half round.
  Node& stick = box("stick", {0, 2}, {0.05f, 0.6f});
  stick.get<Rigidbody>()->gravityScale = 0;
  stick.setLocalTransform({0, 2}, 30, {1, -1});
  const float turned = stick.rotation();
  stick.get<Rigidbody>()->setAngularVelocity(0);
  steps(5);
  EXPECT_NEAR(deltaAngle(stick.rotation(), turned), 0, 0.01f);
  EXPECT_NEAR(stick.localRotation(), 30, 0.01f);
}

TEST_F(PhysicsTest, AddingOrRemovingAJointWakesItsBodies) {
  ground();
  Node& a = box("a", {0, 0.5f});
  Node& b = box("b", {3, 0.5f});
  steps(60);
  ASSERT_FALSE(a.get<Rigidbody>()->isAwake());
  auto& spring = b.add<SpringJoint>();
  spring.connectedBody = a.get<Rigidbody>();
  spring.autoConfigureConnectedAnchor = false;  // centre to centre
  spring.autoConfigureDistance = false;
  spring.distance = 1;
  spring.frequency = 2;
  spring.dampingRatio = 1;
  steps(1);
  EXPECT_TRUE(a.get<Rigidbody>()->isAwake());
  EXPECT_TRUE(b.get<Rigidbody>()->isAwake());
  steps(200);
  EXPECT_NEAR(distance(a.position(), b.position()), 1, 0.1f);
  ASSERT_FALSE(a.get<Rigidbody>()->isAwake());
  spring.destroy();
  steps(1);
  EXPECT_TRUE(a.get<Rigidbody>()->isAwake());
}

TEST_F(PhysicsTest, HingeKeepsItsZeroAngleWhenRebuilt) {
  physics().setGravity({0, 0});
  Node& a = box("a", {0, 0}, {1, 1}, nullptr, RigidbodyType::Static);
  Node& b = box("b", {1, 0}, {1, 0.2f});
  b.setRotation(30);
  auto& hinge = b.add<HingeJoint>();
  hinge.connectedBody = a.get<Rigidbody>();
  hinge.anchor = {-0.5f, 0};
  steps(1);
  EXPECT_NEAR(hinge.jointAngle(), 0, 0.01f);
  b.get<Rigidbody>()->setAngularVelocity(1500);
  steps(2);
  float turned = hinge.jointAngle();
  ASSERT_GT(turned, 10);
  hinge.enableCollision = true;  // rebuilds the joint
  b.get<Rigidbody>()->setAngularVelocity(0);
  physics().syncTransforms();
  EXPECT_NEAR(hinge.jointAngle(), turned, 0.01f);
}

TEST_F(PhysicsTest, JointBreaksJustAboveItsLimitAndHoldsJustBelow) {
  struct Case {
    const char* name;
    bool torque;
    float factor;
    bool breaks;
  };
  const Case cases[] = {
      {"force, limit 5% under the load", false, 0.95f, true},
      {"force, limit 5% over the load", false, 1.05f, false},
      {"torque, limit 5% under the load", true, 0.95f, true},
      {"torque, limit 5% over the load", true, 1.05f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    // A 2 kg bar held at its left end by the world: the weld carries its weight and the torque of it.
    Node& bar = s.createNode("bar");
    bar.setPosition({1, 0});
    bar.add<Rigidbody>().mass = 2;
    bar.add<BoxCollider>().size = {2, 0.1f};
    auto& weld = bar.add<FixedJoint>();
    weld.anchor = {-1, 0};
    auto& log = bar.add<BreakLog>();
    float weight = 2 * 9.81f;
    if (c.torque) {
      weld.breakTorque = weight * 1.0f * c.factor;  // the weight acts 1 unit from the anchor
    } else {
      weld.breakForce = weight * c.factor;
    }
    Ref<Joint> ref(weld);
    for (int i = 0; i < 20; ++i) s.frame(kStep);
    EXPECT_EQ(log.breaks, c.breaks ? 1 : 0);
    EXPECT_EQ(ref.alive(), !c.breaks);
    if (c.breaks) {
      EXPECT_LT(bar.position().y, -0.5f);  // fell
    } else {
      EXPECT_NEAR(bar.position().y, 0, 0.01f);
    }
  }
}

TEST_F(PhysicsTest, JointsTieBodiesAsTheirKindSays) {
  physics().setGravity({0, 0});
  auto pair = [&](const std::string& name, float y) -> std::pair<Node*, Node*> {
    Node& anchor = box(name + "Anchor", {0, y}, {0.5f, 0.5f}, nullptr, RigidbodyType::Static);
    Node& body = box(name, {2, y}, {0.5f, 0.5f});
    return {&anchor, &body};
  };
  auto [sa, slider] = pair("slider", 0);
  auto& s = slider->add<SliderJoint>();
  s.connectedBody = sa->get<Rigidbody>();
  s.autoConfigureAngle = false;
  s.angle = 0;
  s.useLimits = true;
  s.lowerTranslation = -3;
  s.upperTranslation = -1;  // the anchor body's place seen from this one lies at -2
  auto [da, rope] = pair("rope", 3);
  auto& d = rope->add<DistanceJoint>();
  d.connectedBody = da->get<Rigidbody>();
  d.autoConfigureConnectedAnchor = false;
  d.maxDistanceOnly = true;
  auto [ta, held] = pair("held", 6);
  auto& t = held->add<TargetJoint>();
  t.autoConfigureTarget = false;
  t.target = {2, 8};
  auto [ra, follower] = pair("follower", 9);
  auto& r = follower->add<RelativeJoint>();
  r.connectedBody = ra->get<Rigidbody>();
  // Measured from a point of a turned body set by hand: kept at that point, whatever its origin.
  auto [ga, gripped] = pair("gripped", 12);
  ga->setRotation(90);
  auto& g = gripped->add<RelativeJoint>();
  g.connectedBody = ga->get<Rigidbody>();
  g.autoConfigureConnectedAnchor = false;
  g.connectedAnchor = {0.5f, 0};
  g.autoConfigureOffset = false;
  steps(1);
  slider->get<Rigidbody>()->setVelocity({5, 5});
  rope->get<Rigidbody>()->setVelocity({5, 0});
  follower->get<Rigidbody>()->setVelocity({0, 5});
  steps(60);
  EXPECT_NEAR(slider->position().y, 0, 0.01f);   // slides along x only
  EXPECT_NEAR(s.jointTranslation(), -3, 0.05f);  // stopped by its limit
  EXPECT_NEAR(d.distance, 2, 1e-4);
  EXPECT_NEAR(distance(rope->position(), da->position()), 2, 0.02f);  // pulled out to its length
  EXPECT_NEAR(held->position().y, 8, 0.05f);
  EXPECT_NEAR(follower->position().y, 9, 0.05f);  // pulled back to its offset
  EXPECT_NEAR(r.linearOffset->x, 2, 1e-4);
  EXPECT_NEAR(distance(gripped->position(), {0, 12.5f}), 0, 0.05f);
}

TEST_F(PhysicsTest, DegenerateShapesAndJointsNeverReachBox2D) {
  using Make = std::function<void(Node&)>;
  Vec2 star[12];
  for (int i = 0; i < 12; ++i) star[i] = directionOf(30.0f * i) * (i % 2 ? 0.3f : 1.0f);
  const std::pair<const char*, Make> cases[] = {
      {"zero box",
       [](Node& n) {
         n.add<BoxCollider>().size = {0, 0};
       }},
      {"NaN box",
       [](Node& n) {
         n.add<BoxCollider>().size = {kNaN, 1};
       }},
      {"infinite circle", [](Node& n) { n.add<CircleCollider>().radius = kInfinity; }},
      {"negative circle", [](Node& n) { n.add<CircleCollider>().radius = -1; }},
      {"flat capsule",
       [](Node& n) {
         n.add<CapsuleCollider>().size = {0, 1};
       }},
      {"tiny box",
       [](Node& n) {
         n.add<BoxCollider>().size = {1e-5f, 1e-5f};
       }},
      {"pool at scale 0",
       [](Node& n) {
         n.setLocalScale({0, 0});
         n.add<BoxCollider>();
         n.add<CircleCollider>();
         n.add<CapsuleCollider>();
       }},
      {"collinear polygon",
       [](Node& n) {
         n.add<PolygonCollider>().points = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
       }},
      {"repeated points",
       [](Node& n) {
         n.add<PolygonCollider>().points = {{0, 0}, {0, 0}, {1, 0}, {1, 0}, {0, 1}};
       }},
      {"bow tie",
       [](Node& n) {
         n.add<PolygonCollider>().points = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
       }},
      {"star of 12", [&](Node& n) { n.add<PolygonCollider>().points = std::vector<Vec2>(star, star + 12); }},
      {"NaN polygon",
       [](Node& n) {
         n.add<PolygonCollider>().points = {{0, 0}, {kNaN, 0}, {0, 1}};
       }},
      {"bad body values",
       [](Node& n) {
         auto& rb = *n.get<Rigidbody>();
         rb.mass = 0;
         rb.inertiaScale = kNaN;
         rb.linearDamping = -3;
         rb.angularDamping = kNaN;
         rb.gravityScale = kNaN;
         n.add<BoxCollider>();
       }},
      {"limits upside down",
       [](Node& n) {
         n.add<BoxCollider>();
         auto& h = n.add<HingeJoint>();
         h.useLimits = true;
         h.lowerAngle = 40;
         h.upperAngle = -40;
         auto& s = n.add<SliderJoint>();
         s.useLimits = true;
         s.lowerTranslation = 1;
         s.upperTranslation = kNaN;
       }},
      {"joint to itself",
       [](Node& n) {
         n.add<BoxCollider>();
         n.add<FixedJoint>().connectedBody = n.get<Rigidbody>();
       }},
      {"target on a kinematic body",
       [](Node& n) {
         n.get<Rigidbody>()->bodyType = RigidbodyType::Kinematic;
         n.add<TargetJoint>().target = {1, 1};
       }},
      {"bad joint values",
       [](Node& n) {
         n.add<BoxCollider>();
         n.add<DistanceJoint>().distance = 0;
         auto& spring = n.add<SpringJoint>();
         spring.frequency = kNaN;
         spring.dampingRatio = -1;
         auto& rel = n.add<RelativeJoint>();
         rel.correctionScale = 5;
         rel.maxForce = -1;
         rel.angularOffset = kInfinity;
         n.add<FrictionJoint>().maxTorque = kNaN;
         auto& t = n.add<TargetJoint>();
         t.frequency = -2;
         t.maxForce = kNaN;
       }},
  };
  ground();
  for (auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    Node& n = scene.createNode(name);
    n.setPosition({0, 2});
    n.add<Rigidbody>();
    make(n);
    n.add<ConstantForce>().torque = kNaN;
    steps(5);
    n.setLocalScale({-0.5f, 0});  // and rescaled while it acts
    steps(5);
    EXPECT_TRUE(n.position().isFinite());
    n.destroy();
  }
}

TEST_F(PhysicsTest, NonFiniteValuesFromGameCodeAreFaults) {
  Node& n = box("b", {0, 0});
  auto& rb = *n.get<Rigidbody>();
  EXPECT_THROW(rb.setVelocity({kNaN, 0}), Fault);
  EXPECT_THROW(rb.addForce({0, kInfinity}), Fault);
  EXPECT_THROW(rb.addTorque(kNaN), Fault);
  EXPECT_TRUE(physics().raycastAll({kNaN, 0}, {1, 0}).empty());
  steps(2);
  EXPECT_TRUE(n.position().isFinite());
}

TEST_F(PhysicsTest, AWheelRidesItsSpringThroughAHardLandingAndTearsOffOnlyToABlowAcrossItsAxle) {
  ground();
  // A cart of 100 kg on two 10 kg wheels, dropped from a unit above where it rests.
  Node& cart = box("cart", {0, 1.6f}, {2, 0.4f});
  cart.require<Rigidbody>().mass = 100;
  std::vector<WheelJoint*> axles;
  std::vector<BreakLog*> logs;
  for (float x : {-0.7f, 0.7f}) {
    Node& wheel = scene.createNode("wheel", &cart);
    wheel.setPosition({x, 1.2f});
    wheel.add<Rigidbody>().mass = 10;
    wheel.add<CircleCollider>().radius = 0.2f;
    auto& axle = wheel.add<WheelJoint>();
    axle.connectedBody = &cart.require<Rigidbody>();
    axle.frequency = 3;
    axle.breakForce = 1500;
    axles.push_back(&axle);
    logs.push_back(&wheel.add<BreakLog>());
  }
  float peak = 0, deepest = 0;  // a wheel pushed up toward its cart rides up its axis
  for (int i = 0; i < 150; ++i) {
    steps(1);
    for (WheelJoint* a : axles) {
      peak = std::max(peak, a->reactionForce().length());
      deepest = std::max(deepest, a->jointTranslation());
    }
  }
  EXPECT_GT(peak, 1500) << "the landing loads the springs beyond the break force";
  EXPECT_GT(deepest, 0.05f) << "and they give";
  for (BreakLog* log : logs) EXPECT_EQ(log->breaks, 0);
  EXPECT_NEAR(cart.position().y, 0.6f, 0.05f) << "resting on its wheels, sagging a little";
  EXPECT_GT(axles[0]->jointTranslation(), 0.005f);

  // A blow from the side on one wheel tears that one off.
  axles[1]->node().require<Rigidbody>().addForce({-60, 0}, ForceMode::Impulse);
  steps(2);
  EXPECT_EQ(logs[1]->breaks, 1);
  EXPECT_EQ(logs[0]->breaks, 0);

  // Without a spring the axle is rigid: the wheel stays where it was put.
  axles[0]->frequency = 0;
  steps(50);
  EXPECT_NEAR(axles[0]->jointTranslation(), 0, 0.01f);
}

}  // namespace physics_test

namespace physics_test {

TEST_F(PhysicsTest, ABodyMovedByHandKeepsTheTurnsItHasMade) {
  // Two copies of a blade holding a plank near its end, as a pierce holds a limb, with a lump riding on
  // the blade and hinged to the plank within limits; both spun two and a half turns in free fall. One
  // copy is then nudged by hand a centimetre: it must go on as the other does, not unwind its turns.
  physics().setGravity({0, 0});
  struct Rig {
    Node *blade, *plank, *lump;
    SliderJoint* slide;
    HingeJoint* hinge;
  };
  auto rig = [&](float x) {
    const std::string id = std::to_string(int(x));
    Node& blade = box("blade" + id, {x, 0}, {0.1f, 1});
    Node& plank = box("plank" + id, {x + 0.45f, 0.2f}, {1, 0.2f});
    plank.get<Rigidbody>()->mass = 3;
    auto& slide = blade.add<SliderJoint>();
    slide.connectedBody = plank.get<Rigidbody>();
    slide.autoConfigureAngle = false;
    slide.angle = 90;
    slide.useLimits = true;
    slide.lowerTranslation = -0.1f;
    slide.upperTranslation = 0.1f;
    Node& lump = box("lump" + id, {x, 0.45f}, {0.1f, 0.1f}, &blade);
    auto& hinge = plank.add<HingeJoint>();
    hinge.connectedBody = lump.get<Rigidbody>();
    hinge.anchor = {-0.45f, 0.2f};
    hinge.useLimits = true;
    hinge.lowerAngle = -10;
    hinge.upperAngle = 10;
    return Rig{&blade, &plank, &lump, &slide, &hinge};
  };
  Rig still = rig(0), nudged = rig(10);
  steps(1);
  for (int i = 0; i < 50; ++i) {
    for (const Rig& r : {still, nudged})
      for (Node* n : {r.blade, r.plank, r.lump}) n->get<Rigidbody>()->setAngularVelocity(900);
    steps(1);
  }
  nudged.blade->setPosition(nudged.blade->position() + Vec2{0.01f, 0});
  steps(10);
  const std::pair<Node*, Node*> parts[] = {{still.plank, nudged.plank}, {still.lump, nudged.lump}};
  for (auto [a, b] : parts) {
    SCOPED_TRACE(a->name());
    EXPECT_LT(distance(a->position() - still.blade->position(), b->position() - nudged.blade->position()),
              0.05f);
    EXPECT_NEAR(deltaAngle(a->rotation(), b->rotation()), 0, 3);
  }
  EXPECT_NEAR(deltaAngle(still.blade->rotation(), nudged.blade->rotation()), 0, 3);
  EXPECT_NEAR(nudged.slide->jointTranslation(), still.slide->jointTranslation(), 0.02f);
  EXPECT_NEAR(nudged.hinge->jointAngle(), still.hinge->jointAngle(), 2);
}

}  // namespace physics_test

namespace physics_test {

TEST_F(PhysicsTest, AJointPulledFarApartByHandBreaksInsteadOfFlingingItsBodies) {
  // Box2D would close the whole gap in one step and throw both bodies; a small one is closed as before,
  // and a joint to the world puts its body back wherever it was moved.
  physics().setGravity({0, 0});
  struct Case {
    const char* name;
    std::function<Joint&(Node&)> make;
    Vec2 moved;
  };
  const Case cases[] = {
      {"hinge", [](Node& n) -> Joint& { return n.add<HingeJoint>(); }, {3, 2}},
      {"weld", [](Node& n) -> Joint& { return n.add<FixedJoint>(); }, {3, 2}},
      {"slider past its limit",
       [](Node& n) -> Joint& {
         auto& s = n.add<SliderJoint>();
         s.autoConfigureAngle = false;
         s.useLimits = true;
         s.lowerTranslation = -0.1f;
         s.upperTranslation = 0.1f;
         return s;
       },
       {3, 0}},
      {"rope",
       [](Node& n) -> Joint& {
         auto& d = n.add<DistanceJoint>();
         d.maxDistanceOnly = true;
         return d;
       },
       {3, 2}},
      {"slider off its axis",
       [](Node& n) -> Joint& {
         auto& s = n.add<SliderJoint>();
         s.autoConfigureAngle = false;
         return s;
       },
       {0, 3}},
  };
  float x = 0;
  for (const Case& c : cases)
    for (float scale : {1.0f, 0.1f}) {
      SCOPED_TRACE(std::string(c.name) + (scale < 1 ? " nudged" : " carried off"));
      Node& a = box("a", {x, 0}, {0.4f, 0.4f});
      Node& b = box("b", {x + 0.5f, 0}, {0.4f, 0.4f});
      x += 20;
      Joint& joint = c.make(b);
      joint.connectedBody = a.get<Rigidbody>();
      Ref<Joint> held(&joint);
      auto& log = b.add<BreakLog>();
      steps(2);
      ASSERT_TRUE(joint.isActing());
      const Vec2 aAt = a.position(), bAt = b.position() + c.moved * scale;
      b.setPosition(bAt);
      steps(3);
      if (scale < 1) {
        EXPECT_EQ(log.breaks, 0);
        EXPECT_TRUE(held && held->isActing());
        EXPECT_NEAR(distance(a.position(), b.position()), 0.5f, 0.11f) << "put back within its limits";
      } else {
        EXPECT_EQ(log.breaks, 1);
        EXPECT_FALSE(held) << "broken and gone";
        EXPECT_LT(distance(a.position(), aAt), 0.01f);
        EXPECT_LT(distance(b.position(), bAt), 0.01f);
      }
    }

  Node& pinned = box("pinned", {-10, 0}, {0.4f, 0.4f});
  auto& pin = pinned.add<FixedJoint>();
  steps(2);
  pinned.setPosition({-13, 2});
  steps(10);
  EXPECT_TRUE(pin.isActing());
  EXPECT_LT(distance(pinned.position(), {-10, 0}), 0.05f) << "back at its pin";
}

}  // namespace physics_test
