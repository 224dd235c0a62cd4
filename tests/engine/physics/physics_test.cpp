/*
 * Runs small scenes through the physics engine and checks what game code would see: where bodies
 * come to rest, which contact and trigger events arrive, what queries return and which body a
 * collider belongs to. A test builds nodes, often with ground() and box(), may attach listener
 * components that count events, then advances the scene with steps() of 0.02 s and reads the
 * results. Several tests call syncTransforms() to pass node and setting changes to the bodies
 * without stepping, while raycasts and overlaps are expected to notice such changes by themselves.
 * The fixture also fails a test during which the fault count changed.
 */
#include "physics_fixture.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <typeinfo>

#include "engine/physics/forces.h"

namespace physics_test {

// The box's lower side starts 2.5 above the ground, a fall of about 0.7 s, so the 3 s run leaves
// time to land, settle and fall asleep. Its centre then lies half its height, 0.5, above the
// ground's top at y = 0.
TEST_F(PhysicsTest, BoxFallsAndComesToRestOnTheGround) {
  ground();
  Node& b = box("b", {0, 3});
  auto& log = b.add<ContactLog>();
  steps(150);
  EXPECT_NEAR(b.position().y, 0.5f, 0.02f);
  EXPECT_NEAR(b.rotation(), 0, 0.5f);
  EXPECT_EQ(log.enters, 1);
  EXPECT_EQ(log.exits, 0);
  EXPECT_GT(log.stays, 10);
  EXPECT_FALSE(b.get<Rigidbody>()->isAwake());  // settled bodies sleep
}

TEST_F(PhysicsTest, MovingARotationTurnsTheBodyThereInOneStepTheShortWayRound) {
  Node& b = box("b", {0, 3});
  auto& body = b.require<Rigidbody>();
  body.setRotation(170);
  body.moveRotation(-170);  // 20 degrees on, through 180
  steps(1);
  // Compared through deltaAngle because 190 and -170 are the same direction, so a plain difference
  // could be a full turn off.
  EXPECT_NEAR(deltaAngle(b.rotation(), -170), 0, 0.5f);
  // The sign tells the two ways round apart: +20 degrees turns with positive velocity, while the
  // long way, -340, would turn with negative velocity.
  EXPECT_GT(body.angularVelocity(), 0);
}

/// Hears the beginnings and ends of contacts only, as most game components do.
struct EnterExitOnly : Component {
  TB_COMPONENT(EnterExitOnly, Component)
 public:
  int enters = 0, exits = 0, triggerEnters = 0;
  void OnCollisionEnter(const Collision&) override { ++enters; }
  void OnCollisionExit(const Collision&) override { ++exits; }
  void OnTriggerEnter(Collider&) override { ++triggerEnters; }
};

TEST_F(PhysicsTest, StayStepsReachTheirListenersBesideComponentsThatHearOnlyEnterAndExit) {
  // Stay is sent only where a component hears it; on a node with both kinds, each gets its own steps.
  ground();
  Node& both = box("both", {0, 1});
  auto& stayLog = both.add<ContactLog>();
  auto& enterOnly = both.add<EnterExitOnly>();
  Node& plain = box("plain", {3, 1});
  auto& plainLog = plain.add<EnterExitOnly>();
  Node& zone = box("zone", {6, 0.7f}, {2, 1}, nullptr, RigidbodyType::Static);  // clear of the ground
  zone.get<BoxCollider>()->isTrigger = true;
  auto& zoneLog = zone.add<ContactLog>();
  // Starts inside the zone and still overlaps it after settling: at rest it spans y from 0 to 1,
  // and the zone spans 0.2 to 1.2.
  box("inside", {6, 1});
  steps(60);
  EXPECT_EQ(enterOnly.enters, 1);
  EXPECT_EQ(stayLog.enters, 1);
  EXPECT_GT(stayLog.stays, 10);
  EXPECT_EQ(plainLog.enters, 1);
  EXPECT_EQ(plainLog.exits, 0);
  EXPECT_EQ(zoneLog.triggerEnters, 1);
  EXPECT_GT(zoneLog.triggerStays, 10);
}

TEST_F(PhysicsTest, ContactStepsReachTheCollidersNodeAndTheBodysNode) {
  ground();
  // The body has no collider of its own, so whatever it hears of the contact comes from the foot's
  // collider on the child node.
  Node& body = scene.createNode("body");
  body.setPosition({0, 2});
  body.add<Rigidbody>();
  Node& foot = scene.createNode("foot", &body);
  foot.setLocalPosition({0, -0.5f});
  foot.add<BoxCollider>().size = {0.5f, 0.2f};
  auto& onBody = body.add<ContactLog>();
  auto& onFoot = foot.add<ContactLog>();
  steps(60);
  EXPECT_EQ(onBody.enters, 1);
  EXPECT_EQ(onFoot.enters, 1);
  // Half the foot's height of 0.2, so the foot and not the body's origin is what stands on the
  // ground.
  EXPECT_NEAR(foot.position().y, 0.1f, 0.02f);
}

TEST_F(PhysicsTest, ShapesOfSeveralPiecesMakeOneContact) {
  ground();
  Node& capsule = scene.createNode("capsule");
  capsule.setPosition({0, 1});
  capsule.add<Rigidbody>();
  auto& shape = capsule.add<CapsuleCollider>();
  shape.size = {2, 0.5f};
  // Lying along x, the capsule is 0.5 thick, hence the expected rest height of 0.25.
  shape.direction = CapsuleDirection::Horizontal;
  Node& cup = scene.createNode("cup");
  cup.setPosition({4, 1});
  cup.add<Rigidbody>();
  // A concave outline, open at the top. Its lowest points are at local y = 0, so the node itself
  // comes to rest at y = 0.
  cup.add<PolygonCollider>().points = {{-1, 0},      {1, 0},        {1, 1},     {0.8f, 1},
                                       {0.8f, 0.2f}, {-0.8f, 0.2f}, {-0.8f, 1}, {-1, 1}};
  auto& onGround = scene.find("ground")->add<ContactLog>();
  steps(80);
  EXPECT_NEAR(capsule.position().y, 0.25f, 0.02f);
  EXPECT_NEAR(cup.position().y, 0, 0.02f);
  // One beginning for the capsule and one for the cup. Reporting contacts piece by piece would
  // give a larger count.
  EXPECT_EQ(onGround.enters, 2);
  capsule.destroy();
  cup.destroy();
  steps(1);
  EXPECT_EQ(onGround.exits, 2);
}

TEST_F(PhysicsTest, MovingANodeCarriesEveryBodyBelowIt) {
  Node& root = scene.createNode("root");
  Node& a = box("a", {0, 0}, {1, 1}, &root);
  Node& b = box("b", {2, 0}, {1, 1}, &a);
  // Gravity goes before the first step, so the bodies stay exactly where they were placed and the
  // tight tolerances below hold.
  physics().setGravity({0, 0});
  steps(1);
  // The quarter turn carries b's local offset (2, 0) to (0, 2). With the root at (5, 1), a lands
  // on (5, 1) and b on (5, 3), turned by 90 degrees.
  root.setLocalTransform({5, 1}, 90, {1, 1});
  physics().syncTransforms();
  EXPECT_NEAR(a.get<Rigidbody>()->position().x, 5, 1e-4);
  EXPECT_NEAR(b.get<Rigidbody>()->position().x, 5, 1e-4);
  EXPECT_NEAR(b.get<Rigidbody>()->position().y, 3, 1e-4);
  EXPECT_NEAR(b.get<Rigidbody>()->rotation(), 90, 1e-3);
  steps(3);  // the simulation moves each body on its own and writes them back, parents first
  EXPECT_NEAR(b.position().x, 5, 1e-4);
  EXPECT_NEAR(b.position().y, 3, 1e-4);
}

TEST_F(PhysicsTest, BodyKeepsItsMassAndScaledInertia) {
  Node& n = box("b", {0, 0}, {2, 1});
  auto& rb = *n.get<Rigidbody>();
  rb.mass = 3;
  rb.inertiaScale = 15;
  physics().syncTransforms();
  // The inertia of a solid box about its centre, m(w² + h²)/12: 3 * 5 / 12 = 1.25, which the scale
  // of 15 raises to 18.75.
  float boxInertia = 3 * (4 + 1) / 12.0f;
  EXPECT_NEAR(rb.inertia(), boxInertia * 15, 1e-3);
  // A second collider, a change to Kinematic and back, and a toggled fixedRotation follow. None of
  // them may replace the mass of 3 with another value.
  n.add<CircleCollider>().radius = 0.7f;
  rb.bodyType = RigidbodyType::Kinematic;
  physics().syncTransforms();
  rb.bodyType = RigidbodyType::Dynamic;
  rb.fixedRotation = true;
  rb.fixedRotation = false;
  physics().syncTransforms();
  steps(1);
  auto b = n.get<Rigidbody>();
  EXPECT_NEAR(b->mass, 3, 0);
  // The mass given holds through new colliders and type changes: a unit impulse changes speed by 1/3.
  b->setVelocity({});
  physics().setGravity({0, 0});
  // An impulse of 3 on a mass of 3 gives a speed of exactly 1. Velocity and gravity were cleared
  // above so that nothing else adds to it.
  b->addForce({3, 0}, ForceMode::Impulse);
  steps(1);
  EXPECT_NEAR(b->velocity().x, 1, 1e-3);
}

TEST_F(PhysicsTest, BeginningContactCarriesTheImpulseOfItsStep) {
  ground();
  Node& b = box("b", {0, 0.5f});  // resting exactly on the ground
  auto& rb = *b.get<Rigidbody>();
  rb.mass = 2;
  auto& log = b.add<ContactLog>();
  // The sideways 1 brings friction into play, so the reported impulse is checked along the surface
  // as well as upward.
  rb.setVelocity({1, -6});
  Vec2 before = rb.velocity();
  steps(1);
  ASSERT_EQ(log.enters, 1);
  // Gravity changes the velocity within the same step. It is taken out (about -0.196 in y) so that
  // only the contact's share is left. If the box stops dead, that share is (6 + 0.196) * 2, about
  // 12.4.
  Vec2 gravityPart = Vec2{0, -9.81f} * kStep;
  Vec2 expected = (rb.velocity() - before - gravityPart) * rb.mass;
  // Both axes use a tolerance of 2% of the upward impulse, because the sideways part may be too
  // small to scale a tolerance by.
  EXPECT_NEAR(log.lastImpulse.x, expected.x, 0.02f * std::abs(expected.y));
  EXPECT_NEAR(log.lastImpulse.y, expected.y, 0.02f * std::abs(expected.y));
  EXPECT_GT(log.lastImpulse.y, 11);                  // about mass * 6 upward
  EXPECT_NEAR(log.lastRelativeVelocity.y, 6, 1e-3);  // the ground rises toward the box at 6
  ASSERT_FALSE(log.lastPoints.empty());
  EXPECT_NEAR(log.lastPoints[0].normal.y, 1, 1e-4);  // from the ground toward the box
}

TEST_F(PhysicsTest, ApproachImpulseIsWhatStopsTheClosingAtThePoint) {
  // A body falling fast meets the ground within a step, flat on a static slab and on a body three times
  // its weight (their reduced mass stops it), and a pair sliding apart sideways closes at nothing.
  ground();
  Node& heavy = box("heavy", {6, 0.5f});
  heavy.get<Rigidbody>()->mass = 6;
  struct Case {
    Vec2 from;
    float reducedMass;
  };
  // On the static slab the full mass of 2 counts. On the heavy body the reduced mass is 2 * 6 / (2
  // + 6) = 1.5. Both drops start with the same gap of 2.5: down to the ground's top at 0, and down
  // to the heavy box's top at 1.
  for (const Case& c : {Case{{0, 3}, 2}, Case{{6, 4}, 1.5f}}) {
    Node& b = box("falling", c.from);
    auto& rb = *b.get<Rigidbody>();
    rb.mass = 2;
    rb.setVelocity({0, -12});
    auto& log = b.add<ContactLog>();
    // Stops at the first contact, so the log holds the values of the landing and not of a later
    // bounce. The limit of 30 steps keeps a missed contact from looping forever, and the assertion
    // after it reports the miss.
    for (int i = 0; i < 30 && log.enters == 0; ++i) steps(1);
    ASSERT_GE(log.enters, 1);
    // Above the starting 12 because gravity adds speed during the fall.
    EXPECT_GT(log.lastRelativeVelocity.y, 12);
    EXPECT_NEAR(log.lastApproachImpulse, c.reducedMass * log.lastRelativeVelocity.y, 0.01f);
    b.destroy();
    steps(1);
  }
  // A long bar, tipped so that one end lands first, is stopped there by far less than its weight.
  Node& bar = box("bar", {-12, 2}, {2, 0.1f});
  auto& barBody = *bar.get<Rigidbody>();
  barBody.mass = 2;
  // Ten degrees counterclockwise lowers the left end, which therefore lands first.
  bar.setRotation(10);
  barBody.setVelocity({0, -12});
  auto& barLog = bar.add<ContactLog>();
  for (int i = 0; i < 30 && barLog.enters == 0; ++i) steps(1);
  ASSERT_GE(barLog.enters, 1);
  // A thin rod struck at its end resists with about a quarter of its mass, since it can turn away:
  // 1 / (1/m + r²/I) with r = L/2 and I = mL²/12 gives m/4. The bounds 0.15 and 0.35 bracket that
  // quarter of the mass of 2.
  EXPECT_LT(barLog.lastApproachImpulse, 0.35f * 2 * barLog.lastRelativeVelocity.y);
  EXPECT_GT(barLog.lastApproachImpulse, 0.15f * 2 * barLog.lastRelativeVelocity.y);
  Node& slider = box("slider", {-6, 0.5f});
  // It starts touching the ground but rises at 0.5, so the contact begins while its sides are
  // separating. The approach impulse is then exactly zero, not negative.
  slider.get<Rigidbody>()->setVelocity({3, 0.5f});
  auto& log = slider.add<ContactLog>();
  steps(1);
  ASSERT_EQ(log.enters, 1);
  EXPECT_EQ(log.lastApproachImpulse, 0);
}

struct DestroyOnContact : Component {
  TB_COMPONENT(DestroyOnContact, Component)
 public:
  int enters = 0;
  // Destroys both sides of the contact while it is being reported. The handler reads node() again
  // after destroying it, so a destroyed node has to remain readable until the handler returns.
  void OnCollisionEnter(const Collision& c) override {
    ++enters;
    c.node().destroy();
    node().destroy();
    // Creating a body inside the contact step is fine too.
    Node& n = scene().createNode("debris");
    n.setPosition(node().position() + Vec2{0, 3});
    n.add<Rigidbody>();
    n.add<CircleCollider>();
  }
};

TEST_F(PhysicsTest, ContactStepsMayDestroyAndCreateAnything) {
  ground();
  Node& a = box("a", {0, 3});
  Node& b = box("b", {0, 0.5f});
  a.add<DestroyOnContact>();
  b.add<ContactLog>();
  // Weak handles show whether the nodes are gone. The references a and b must not be used once the
  // steps below have run.
  Ref<Node> ra(a), rb(b);
  // The falling box has a gap of 1.5 to the lower one, about 0.55 s or 28 steps, so the hit and
  // the destruction both fall within these 40.
  steps(40);
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rb);
  EXPECT_NE(scene.find("debris"), nullptr);
  steps(50);  // the debris falls on and lands
  // The debris rests at 0.5, the radius of a CircleCollider whose radius was not set.
  EXPECT_NEAR(scene.find("debris")->position().y, 0.5f, 0.05f);
}

/// Writes down, in one list for the whole test, the collider that heard each beginning contact.
struct HeardFirst : Component {
  TB_COMPONENT(HeardFirst, Component)
 public:
  // Shared by the listeners of a test and not owned here. It must be set before the first step
  // with a contact, because the handler dereferences it unchecked, and the list must outlive the
  // stepping.
  std::vector<const Collider*>* heard = nullptr;
  void OnCollisionEnter(const Collision&) override { heard->push_back(&node().require<Collider>()); }
};

TEST_F(PhysicsTest, WhichSideOfAContactHearsFirstDoesNotHangOnWhereTheColliderSitsInMemory) {
  // Handlers of the two sides may act on each other (a bullet and the limb it hits), so the order they
  // hear in must come from the play alone: the same play replays the same whatever else the program has
  // allocated. Memory and slots are first mixed up by freeing every other one of many nodes.
  std::vector<Ref<Node>> scratch;
  // Spaced 3 apart and far from the pairs below, so these boxes touch nothing and add nothing to
  // the list.
  for (int i = 0; i < 120; ++i) scratch.emplace_back(&box("scratch", {1000.0f + 3 * i, 1000}));
  for (size_t i = 0; i < scratch.size(); i += 2) scratch[i]->destroy();
  steps(1);
  std::vector<const Collider*> heard;
  std::vector<std::pair<const Collider*, const Collider*>> pairs;
  for (int i = 0; i < 40; ++i) {
    Node& low = box("low", {3.0f * i, 0});
    Node& high = box("high", {3.0f * i, 0.9f});  // overlapping: they touch in the first step
    for (Node* n : {&low, &high}) n->add<HeardFirst>().heard = &heard;
    pairs.emplace_back(&low.require<Collider>(), &high.require<Collider>());
  }
  steps(1);
  // Two entries for each pair, one from each side. This also rules out contacts between
  // neighbouring pairs, which stand 3 apart.
  ASSERT_EQ(heard.size(), 2 * pairs.size());
  auto bySlot = [](const Collider* x, const Collider* y) { return x->slot() < y->slot(); };
  int reversedInMemory = 0;
  for (size_t i = 0; i < pairs.size(); ++i) {
    auto [x, y] = pairs[i];
    // Looks for whichever of the two appears earlier in the shared list; that one heard the
    // contact first.
    const auto first = std::find_if(heard.begin(), heard.end(), [&](auto* c) { return c == x || c == y; });
    ASSERT_NE(first, heard.end());
    // The expected rule is that the collider with the higher slot hears first. With bySlot as the
    // ordering, std::max picks that one.
    EXPECT_EQ(*first, std::max(x, y, bySlot)) << "pair " << i;
    // Counts the pairs whose address order differs from their slot order. With none, an engine
    // that ordered by address could pass the check above as well. std::less is used because a
    // plain < on pointers to unrelated objects has no guaranteed order.
    reversedInMemory += (std::less<const Collider*>()(x, y)) != bySlot(x, y);
  }
  EXPECT_GT(reversedInMemory, 0) << "the fixture must hold pairs whose memory order is not their slot order";
}

TEST_F(PhysicsTest, ExitFollowsEnterAcrossDisableLayerChangeAndDestruction) {
  ground();
  Node& a = box("a", {-3, 0.5f});
  Node& b = box("b", {0, 0.5f});
  Node& c = box("c", {3, 0.5f});
  auto& la = a.add<ContactLog>();
  auto& lb = b.add<ContactLog>();
  Node& g = *scene.find("ground");
  auto& lg = g.add<ContactLog>();
  steps(3);
  EXPECT_EQ(lg.touching(), 3);
  a.get<BoxCollider>()->setEnabled(false);
  EXPECT_EQ(la.touching(), 0);  // told at once, as it goes
  b.setLayer(5);
  // Moving b to layer 5 is not enough to end its contact; switching off the pair of layers 5 and 0
  // is what parts it from the ground.
  physics().setLayersCollide(5, 0, false);
  c.destroy();
  steps(3);
  EXPECT_EQ(lb.touching(), 0);
  EXPECT_EQ(lg.touching(), 0);
  // Three beginnings and three ends: each of the three ways of leaving gives one exit, neither
  // lost nor doubled.
  EXPECT_EQ(lg.enters, 3);
  EXPECT_EQ(lg.exits, 3);
  a.get<BoxCollider>()->setEnabled(true);
  steps(2);
  EXPECT_EQ(la.touching(), 1);
  // Only a is back: b is still filtered out by its layer and c no longer exists. The ground's
  // count is now four enters less three exits.
  EXPECT_EQ(lg.touching(), 1);
}

TEST_F(PhysicsTest, AShapeRebuiltWhileItTouchesStaysOneContactThatStillEnds) {
  Node& g = ground();
  Node& b = box("b", {0, 0.5f});
  auto& log = b.add<ContactLog>();
  auto& groundLog = g.add<ContactLog>();
  auto& shape = *b.get<BoxCollider>();
  steps(60);
  ASSERT_FALSE(b.get<Rigidbody>()->isAwake());
  // Swollen, widened, moved on its body, mirrored, and the ground it stands on widened while it sleeps.
  const char* rebuilds[] = {"swells", "widens", "moves on its body", "is mirrored", "its ground widens"};
  // The changes build on one another, each starting from the shape the last one left, so their
  // order matters.
  for (const char* what : rebuilds) {
    SCOPED_TRACE(what);
    // As a string_view, == compares the text. On the bare char pointers it would compare
    // addresses.
    const std::string_view how = what;
    if (how == "swells") shape.size = {1.4f, 1.4f};
    if (how == "widens") shape.size = {2, 1.4f};
    if (how == "moves on its body") shape.offset = {0.2f, 0};
    // Mirroring moves the shape as well as flipping it, since the offset of 0.2 set before now
    // points to -0.2.
    if (how == "is mirrored") b.setLocalScale({-1, 1});
    if (how == "its ground widens") g.get<BoxCollider>()->size = {42, 2};
    steps(1);
    EXPECT_EQ(log.enters, 1);
    EXPECT_EQ(log.exits, 0);
    EXPECT_EQ(groundLog.touching(), 1);
    steps(30);
    EXPECT_EQ(log.touching(), 1);
  }
  // The contact carried through every rebuild still ends when the box leaves, and the pair begins again.
  b.setPosition({0, 5});
  steps(1);
  EXPECT_EQ(log.exits, 1);
  EXPECT_EQ(groundLog.exits, 1);
  // From y = 5 the lower side, 0.7 below the centre, has 4.3 to fall. That takes about 47 steps,
  // so 80 are enough for a second landing.
  steps(80);
  EXPECT_EQ(log.enters, 2);
  EXPECT_EQ(log.touching(), 1);
  // A rebuild that lifts the shape off the ground ends the contact in its step.
  shape.offset = {0.2f, 1};
  steps(1);
  EXPECT_EQ(log.exits, 2);
  EXPECT_EQ(groundLog.touching(), 0);
}

TEST_F(PhysicsTest, TriggerThatGrowsOverASleepingBodyReportsIt) {
  ground();
  Node& b = box("sleeper", {0, 0.5f});
  steps(60);
  ASSERT_FALSE(b.get<Rigidbody>()->isAwake());
  Node& zone = scene.createNode("zone");
  zone.setPosition({4, 1});
  auto& trigger = zone.add<BoxCollider>();
  trigger.isTrigger = true;
  // Spans x from 3.75 to 4.25, well clear of the sleeper, which ends at 0.5.
  trigger.size = {0.5f, 0.5f};
  auto& log = zone.add<ContactLog>();
  auto& sleeperLog = b.add<ContactLog>();
  steps(2);
  EXPECT_EQ(log.triggerEnters, 0);
  // Now spans x from -1 to 9 and y from 0 to 2, which covers the sleeper. The zone has no body and
  // nothing moves, so the change of size alone has to bring the overlap to light.
  trigger.size = {10, 2};
  steps(2);
  EXPECT_EQ(log.triggerEnters, 1);
  EXPECT_EQ(sleeperLog.triggerEnters, 1);
  EXPECT_FALSE(b.get<Rigidbody>()->isAwake());  // seen without being woken
  EXPECT_EQ(log.triggerExits, 0);
  trigger.size = {0.5f, 0.5f};
  steps(1);
  EXPECT_EQ(log.triggerExits, 1);
  EXPECT_EQ(sleeperLog.triggerExits, 1);
}

TEST_F(PhysicsTest, KinematicBodyTriggerSeesStaticAndKinematicColliders) {
  ground();
  Node& k = box("k", {0, 3}, {1, 1}, nullptr, RigidbodyType::Kinematic);
  k.get<BoxCollider>()->isTrigger = true;
  auto& log = k.add<ContactLog>();
  k.get<Rigidbody>()->setVelocity({0, -5});
  // At 5 units a second for 0.8 s the centre goes from 3 to -1, inside the slab, so the trigger
  // enters the ground and has not left it.
  steps(40);
  EXPECT_EQ(log.triggerEnters, 1);  // the ground, though neither moves by forces
}

TEST_F(PhysicsTest, LayersThatDoNotCollidePassThrough) {
  ground();
  Node& a = box("a", {0, 2});
  a.setLayer(8);
  physics().setLayersCollide(8, 0, false);
  // Set as (8, 0) but read as (0, 8): the setting holds in both directions, and bit 0 of layer 8's
  // mask shows it too.
  EXPECT_FALSE(physics().layersCollide(0, 8));
  EXPECT_EQ(physics().collisionMask(8) & 1u, 0u);
  steps(60);
  // In 1.2 s a free fall covers about 7 units, from 2 to around -5 and so below the slab's
  // underside at -2. A box that had landed would be at 0.5.
  EXPECT_LT(a.position().y, -2);
}

TEST_F(PhysicsTest, QueriesSeeTheSceneAsGameCodeLeftItWhilePaused) {
  // With time stopped no simulation step passes the later moves on to the engine, so the queries
  // themselves have to pick them up.
  scene.time().timeScale = 0;
  Node& a = box("a", {0, 0});
  steps(3);
  a.setPosition({10, 0});
  RaycastHit hit = physics().raycast({10, 5}, {0, -1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider.get(), a.get<BoxCollider>());
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-3);
  // The ray starts at y = 5 and meets the box's top at 0.5.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3);
  EXPECT_EQ(hit.node(), &a);
  EXPECT_EQ(physics().overlapPoint({10.2f, 0.1f}).get(), a.get<BoxCollider>());
  a.setPosition({20, 0});  // moved again within the frame
  EXPECT_FALSE(physics().overlapPoint({10.2f, 0.1f}));
  EXPECT_TRUE(physics().overlapPoint({20.2f, 0.1f}));
}

TEST_F(PhysicsTest, TheClosestPointOfAShapeIsOnItsEdgeOrThePointItselfInside) {
  Node& a = box("a", {2, 1}, {2, 1});
  a.setRotation(90);  // 1 wide, 2 high once turned
  auto& collider = *a.get<BoxCollider>();
  const std::pair<Vec2, Vec2> cases[] = {
      {{2.2f, 1.5f}, {2.2f, 1.5f}},  // inside: itself
      {{5, 1}, {2.5f, 1}},           // right of it
      {{2, -4}, {2, 0}},             // below it
      {{4, 4}, {2.5f, 2}},           // past a corner
  };
  for (const auto& [from, expected] : cases) {
    const Vec2 got = collider.closestPoint(from);
    EXPECT_NEAR(got.x, expected.x, 0.02f) << from.x << "," << from.y;
    EXPECT_NEAR(got.y, expected.y, 0.02f) << from.x << "," << from.y;
  }
}

TEST_F(PhysicsTest, RaysListEachColliderOnceNearestFirstWithTriggersAndTheStart) {
  physics().setGravity({0, 0});
  Node& holder = box("holder", {0, 0}, {1, 1});  // the ray starts inside it
  Node& capsule = scene.createNode("capsule");
  capsule.setPosition({3, 0});
  auto& cap = capsule.add<CapsuleCollider>();
  // Although the width is only 1, the expected hit at 1.5 puts the near edge 1.5 from the centre:
  // half the height of 3, not half the width.
  cap.size = {1, 3};
  cap.direction = CapsuleDirection::Horizontal;  // several pieces, one collider
  Node& zone = scene.createNode("zone");
  zone.setPosition({6, 0});
  auto& trigger = zone.add<CircleCollider>();
  trigger.isTrigger = true;
  Node& hidden = box("hidden", {8, 0});
  hidden.setLayer(3);

  // The mask leaves out layer 3 and with it the hidden box. The ray begins inside the holder,
  // which is still listed, at distance 0.
  auto hits = physics().raycastAll({0, 0}, {1, 0}, 20, ~(1u << 3));
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider.get(), holder.get<BoxCollider>());
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_EQ(hits[1].collider.get(), &cap);
  EXPECT_NEAR(hits[1].distance, 1.5f, 1e-3);
  EXPECT_EQ(hits[2].collider.get(), &trigger);
  // The zone's near edge is at 6 - 0.5 = 5.5, and fraction is the distance divided by the ray's
  // length of 20.
  EXPECT_NEAR(hits[2].fraction, 5.5f / 20, 1e-4);

  auto boxes = physics().boxCastAll({-2, 0}, {0.5f, 0.5f}, 0, {1, 0}, 20);
  ASSERT_EQ(boxes.size(), 4u);
  // The cast box's front starts at -2 + 0.25 = -1.75 and the holder's side is at -0.5, hence a
  // travel of 1.25. With no mask given, the hidden box is found as well, as the fourth and last.
  EXPECT_NEAR(boxes[0].distance, 1.25f, 0.02f);
  EXPECT_EQ(boxes[3].collider.get(), hidden.get<BoxCollider>());
  auto inCircle = physics().overlapCircleAll({3, 0}, 4);
  // The circle reaches x = 7, so the hidden box, which starts at 7.5, stays out. The capsule comes
  // first because the circle's centre lies inside it.
  EXPECT_EQ(inCircle.size(), 3u);
  EXPECT_EQ(inCircle[0].get(), &cap);
}

TEST_F(PhysicsTest, CollidersBelongToTheNearestBodyAtOrAboveAndAreStaticWithout) {
  ground();
  Node& item = box("item", {0, 3});
  Node& part = scene.createNode("part", &item);
  part.setLocalPosition({0, 1});
  auto& extra = part.add<CircleCollider>();
  extra.radius = 0.3f;
  physics().syncTransforms();
  EXPECT_EQ(extra.attachedRigidbody(), item.get<Rigidbody>());
  Node& loose = scene.createNode("loose");
  loose.setPosition({5, 3});
  part.setParent(&loose);
  physics().syncTransforms();
  EXPECT_EQ(extra.attachedRigidbody(), nullptr);
  steps(30);
  EXPECT_NEAR(part.position().y, 4, 1e-4);  // static: it stays
  item.setPosition({0, 3});
  item.get<Rigidbody>()->setEnabled(false);
  steps(30);
  EXPECT_NEAR(item.position().y, 3, 1e-4);  // its box is static now
  EXPECT_EQ(item.get<BoxCollider>()->attachedRigidbody(), nullptr);
  // Scaling makes the unit box 2 by 3 and the quarter turn swaps the sides, so it covers x from
  // -1.5 to 1.5 and y from 2 to 4. That puts (1.4, 3) inside and (0, 4.1) just outside.
  item.setLocalTransform({0, 3}, 90, {-2, 3});  // mirrored, stretched and turned: the shape follows
  Rect r = item.get<BoxCollider>()->bounds();
  EXPECT_NEAR(r.width, 3, 0.03f);
  EXPECT_NEAR(r.height, 2, 0.03f);
  EXPECT_TRUE(item.get<BoxCollider>()->overlapPoint({1.4f, 3}));
  EXPECT_FALSE(item.get<BoxCollider>()->overlapPoint({0, 4.1f}));
}

TEST_F(PhysicsTest, ConstantForceAndSurfaceEffectorMoveBodies) {
  ground();
  Node& belt = *scene.find("ground");
  belt.get<BoxCollider>()->usedByEffector = true;
  auto& effector = belt.add<SurfaceEffector>();
  effector.speed = 2;
  effector.forceScale = 0.5f;
  Node& crate = box("crate", {0, 0.5f});
  steps(100);
  EXPECT_NEAR(crate.get<Rigidbody>()->velocity().x, 2, 0.2f);
  Node& floater = box("floater", {10, 5});
  // Cancels gravity exactly for a mass of 1, so the floater should hang still at its starting
  // height.
  floater.add<ConstantForce>().force = {0, 9.81f};
  steps(20);
  EXPECT_NEAR(floater.position().y, 5, 1e-3);
}

TEST_F(PhysicsTest, ATorqueAgainstAnotherBodyTurnsThePairApartWithoutSpinningIt) {
  physics().setGravity({0, 0});
  // A torso with an arm hinged to its side; the arm's torque is a muscle's only when it has a partner.
  auto angularMomentum = [](std::initializer_list<Node*> bodies) {
    Vec2 centre;
    float mass = 0;
    for (Node* n : bodies) {
      const Rigidbody& rb = *n->get<Rigidbody>();
      centre = centre + rb.worldCenterOfMass() * rb.mass;
      mass += rb.mass;
    }
    centre = centre / mass;
    float l = 0;
    for (Node* n : bodies) {
      const Rigidbody& rb = *n->get<Rigidbody>();
      const Vec2 r = rb.worldCenterOfMass() - centre, v = rb.velocity();
      l += rb.inertia() * rb.angularVelocity() * kDegToRad + rb.mass * (r.x * v.y - r.y * v.x);
    }
    return l;
  };
  for (bool muscle : {false, true}) {
    SCOPED_TRACE(muscle ? "against the torso" : "alone");
    // The first pair stays in the scene, so the second is built 10 units away to keep the two from
    // meeting.
    const float x = muscle ? 10 : 0;
    Node& torso = box(muscle ? "torso2" : "torso", {x, 0}, {0.4f, 1});
    Node& arm = box(muscle ? "arm2" : "arm", {x + 0.3f, 0}, {0.2f, 0.8f});
    auto& hinge = arm.add<HingeJoint>();
    hinge.connectedBody = torso.get<Rigidbody>();
    // The arm's centre is 0.3 from the torso's, so the anchor at -0.1 sits on the torso's side,
    // 0.2 out from its centre.
    hinge.anchor = {-0.1f, 0.35f};
    auto& push = arm.add<ConstantForce>();
    push.torque = 2;
    if (muscle) push.torqueAgainst = torso.get<Rigidbody>();
    steps(25);
    const float held = angularMomentum({&torso, &arm});
    if (muscle) {
      EXPECT_NEAR(held, 0, 0.05f) << "against the lone torque's 1";
      EXPECT_LT(torso.get<Rigidbody>()->angularVelocity(), 0) << "the torso turns the other way";
    } else {
      // Torque times time: 2 over 25 steps of 0.02 s gives 1.
      EXPECT_NEAR(held, 2 * 25 * kStep, 0.05f) << "a lone torque spins the pair";
    }
    EXPECT_GT(arm.get<Rigidbody>()->angularVelocity(), 0);
  }
}

TEST_F(PhysicsTest, ACollidersOwnBodyDestroyedHandsItToTheBodyAboveIt) {
  physics().setGravity({0, 0});
  // A piece put on a limb as clothes are: moved under it, then its own body destroyed, with or without
  // switching the body off first.
  for (bool disabledFirst : {false, true}) {
    SCOPED_TRACE(disabledFirst ? "switched off first" : "destroyed only");
    const float x = disabledFirst ? 10 : 0;
    Node& limb = box(disabledFirst ? "limb2" : "limb", {x, 0});
    Node& piece = box(disabledFirst ? "piece2" : "piece", {x + 3, 0}, {0.5f, 0.5f});
    steps(1);
    piece.setParent(&limb, false);
    piece.setLocalPosition({0.2f, 0});
    Rigidbody& own = *piece.get<Rigidbody>();
    if (disabledFirst) own.setEnabled(false);
    own.destroy();
    steps(1);
    // From here to the end of the loop body this name hides the fixture's box() method.
    auto& box = *piece.get<BoxCollider>();
    EXPECT_EQ(box.attachedRigidbody(), limb.get<Rigidbody>());
    limb.get<Rigidbody>()->setVelocity({2, 0});
    steps(10);
    EXPECT_NEAR(piece.position().x, limb.position().x + 0.2f, 1e-4f) << "it rides on the limb";
    EXPECT_TRUE(box.overlapPoint(limb.position() + Vec2{0.2f, 0})) << "and its shape is where it is drawn";
  }
}

TEST_F(PhysicsTest, InterpolationDrawsBetweenTheLastTwoSteps) {
  physics().setGravity({0, 0});
  Node& b = box("b", {0, 0});
  b.get<Rigidbody>()->setVelocity({10, 0});
  scene.frame(kStep);
  // Half a step of time is too little to run another step. The simulated position stays at 0.2
  // after one step at speed 10, while the drawn one lies midway between 0 and 0.2.
  scene.frame(kStep / 2);
  EXPECT_NEAR(scene.time().stepFraction, 0.5f, 1e-3);
  EXPECT_NEAR(b.position().x, 0.2f, 1e-4);
  EXPECT_NEAR(physics().renderMatrix(b).t.x, 0.1f, 1e-4);
}

TEST_F(PhysicsTest, FastBodyDoesNotPassThroughAThinWall) {
  physics().setGravity({0, 0});
  Node& wall = scene.createNode("wall");
  wall.setPosition({5, 0});
  wall.add<BoxCollider>().size = {0.1f, 4};
  // The two arrows fly at y = -1 and y = 1, both within the wall's height of 4 and too far apart
  // to touch each other.
  auto make = [&](const char* name, float y, bool fast) -> Node& {
    Node& arrow = box(name, {0, y}, {0.3f, 0.05f});
    arrow.get<Rigidbody>()->isFast = fast;
    arrow.get<Rigidbody>()->setVelocity({140, 0});  // 2.8 units a step
    return arrow;
  };
  Node& slow = make("plain", -1, false);
  Node& fast = make("arrow", 1, true);
  auto& log = fast.add<ContactLog>();
  steps(5);
  // Step by step the plain arrow stands at 0, 2.8 and 5.6. With a half length of 0.15 it never
  // overlaps the wall, which spans 4.95 to 5.05, so no step finds a contact.
  EXPECT_GT(slow.position().x, 6);  // passed through
  EXPECT_LT(fast.position().x, 5);
  EXPECT_EQ(log.enters, 1);
  EXPECT_GT(std::abs(log.lastImpulse.x), 100 * 0.3f * 0.05f);  // the whole blow, not a share of it
}

TEST_F(PhysicsTest, ACopiedColliderHasTheShapeOffsetAndSurfaceOfItsSource) {
  Node& from = box("from", {0, 5}, {0.4f, 0.2f});
  Node& onto = scene.createNode("onto");
  onto.setPosition({3, 5});
  onto.add<Rigidbody>();
  auto& circle = from.add<CircleCollider>();
  circle.radius = 0.3f;
  auto& capsule = from.add<CapsuleCollider>();
  capsule.size = {0.6f, 0.2f};
  capsule.direction = CapsuleDirection::Horizontal;
  auto& polygon = from.add<PolygonCollider>();
  polygon.points = {{0, 0}, {1, 0}, {1, 1}, {0.5f, 0.3f}, {0, 1}};
  std::vector<Collider*> sources = {from.get<BoxCollider>(), &circle, &capsule, &polygon};
  // Each source gets its own offset and friction, and only the circle is a trigger, so a value
  // left at its default or taken from another collider shows up below.
  for (size_t i = 0; i < sources.size(); ++i) {
    sources[i]->offset = {0.1f * static_cast<float>(i), -0.2f};
    sources[i]->material.edit().friction = 0.1f * static_cast<float>(i + 1);
    sources[i]->isTrigger = i == 1;
  }
  for (Collider* source : sources) {
    Collider* copy = copyCollider(*source, onto);
    ASSERT_TRUE(copy);
    EXPECT_EQ(typeid(*copy), typeid(*source));
    const Rect a = source->bounds(), b = copy->bounds();
    EXPECT_EQ(copy->attachedRigidbody(), onto.get<Rigidbody>());
    // The target node stands 3 to the right of the source at the same height, so the bounds must
    // match once that 3 is taken off.
    EXPECT_NEAR(b.x - 3, a.x, 1e-4f) << typeid(*source).name();
    EXPECT_NEAR(b.y, a.y, 1e-4f);
    EXPECT_NEAR(b.width, a.width, 1e-4f);
    EXPECT_NEAR(b.height, a.height, 1e-4f);
    EXPECT_EQ(copy->offset, source->offset);
    EXPECT_EQ(copy->isTrigger, source->isTrigger);
    EXPECT_FLOAT_EQ(copy->material->friction, source->material->friction);
  }
  // The polygon's notch is copied too, not filled in.
  auto* notched = onto.get<PolygonCollider>();
  // Node (3, 5) plus the polygon's offset (0.3, -0.2) makes this the local point (0.5, 0.8), above
  // the notch's bottom at 0.3 and so outside. The next point is local (0.1, 0.8), where the
  // notch's edge is at 0.86, so it lies inside.
  EXPECT_FALSE(notched->overlapPoint({3.5f + 0.3f, 5 - 0.2f + 0.8f}));
  EXPECT_TRUE(notched->overlapPoint({3.1f + 0.3f, 5 - 0.2f + 0.8f}));
}

}  // namespace physics_test
