#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
// Box2D rejects bodies without mass; this is the least a body gets.
constexpr float kMinMass = 1e-4f;
// Rotational inertia per kilogram of a body without shapes: that of a 0.5 unit square.
constexpr float kBareInertiaPerMass = 0.5f * 0.5f / 6.0f;

float sanitizeDamping(float v) { return finite(v) && v > 0 ? v : 0.0f; }
float sanitizeScale(float v, float fallback) { return finite(v) ? v : fallback; }
b2BodyType toB2(RigidbodyType t) {
  switch (t) {
    case RigidbodyType::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}
}  // namespace

PhysicsWorld::PhysicsWorld(Scene& s) : scene(s) {
  matrix.fill(kAllLayers);
  makeWorld(b2Vec2(0, -Physics::kGravity));
  // Damage is measured in impulses; continuous sub-steps would report a fraction of the blow.
  world->SetContinuousPhysics(false);
}

PhysicsWorld::~PhysicsWorld() {
  world->SetContactListener(nullptr);
  world->SetDestructionListener(nullptr);
}

void PhysicsWorld::makeWorld(b2Vec2 gravity) {
  world = std::make_unique<b2World>(gravity);
  world->SetContactListener(this);
  world->SetContactFilter(this);
  world->SetDestructionListener(this);
  b2BodyDef def;
  ground = world->CreateBody(&def);
  peakContacts = 0;
  ++worldsMade;
}

bool PhysicsWorld::copiesExactly(const b2Body& b) {
  if (b.GetType() == b2_staticBody) return true;
  if (b.IsAwake() && !b.IsEnabled()) return false;  // its timer towards sleep stands where it stopped
  // A body's timer towards sleep has no setter: it must stand at zero, asleep or too fast to count.
  if (b.IsAwake() && b.IsSleepingAllowed()) {
    const float v = b2Dot(b.GetLinearVelocity(), b.GetLinearVelocity());
    const float w = b.GetAngularVelocity() * b.GetAngularVelocity();
    if (v <= b2_linearSleepTolerance * b2_linearSleepTolerance &&
        w <= b2_angularSleepTolerance * b2_angularSleepTolerance)
      return false;
  }
  // Box2D takes the centre from the pose; it steps the centre and sets the pose from it.
  const b2Vec2 centre = b2Mul(b.GetTransform(), b.GetLocalCenter());
  return centre.x == b.GetWorldCenter().x && centre.y == b.GetWorldCenter().y;
}

void PhysicsWorld::renewIfQuiet() {
  peakContacts = std::max(peakContacts, world->GetContactCount());
  if (peakContacts < kContactsWorthRenewing || world->GetContactCount() != 0 || world->GetJointCount() != 0 ||
      !dirtyBodies.empty())  // a mass waiting to be applied would be applied early
    return;
  std::vector<b2Body*> old;
  for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) {
    if (!copiesExactly(*b)) return;
    old.push_back(b);
  }
  logDebug("physics: the world is made anew, quiet after {} contacts at once", peakContacts);
  std::unique_ptr<b2World> was = std::move(world);
  was->SetContactListener(nullptr);
  was->SetDestructionListener(nullptr);
  const b2Body* oldGround = ground;
  makeWorld(was->GetGravity());
  world->SetAllowSleeping(was->GetAllowSleeping());
  world->SetWarmStarting(was->GetWarmStarting());
  world->SetContinuousPhysics(was->GetContinuousPhysics());
  world->SetSubStepping(was->GetSubStepping());
  found.clear();

  // Box2D lists bodies and fixtures newest first: made oldest first, they come out in the same order.
  std::unordered_map<const b2Body*, b2Body*> bodyCopies;
  std::unordered_map<const b2Fixture*, b2Fixture*> fixtureCopies;
  for (auto it = old.rbegin(); it != old.rend(); ++it) {
    b2Body& b = **it;
    b2Body* copy = ground;
    if (&b != oldGround) {
      b2BodyDef def = bodyDefOf(b);
      def.userData = b.GetUserData();
      copy = world->CreateBody(&def);
    }
    bodyCopies[&b] = copy;
    std::vector<b2Fixture*> fixtures;
    for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
    for (auto f = fixtures.rbegin(); f != fixtures.rend(); ++f) {
      b2FixtureDef def = fixtureDefOf(**f);
      def.userData = (*f)->GetUserData();
      fixtureCopies[*f] = copy->CreateFixture(&def);
    }
    if (auto* rb = reinterpret_cast<Rigidbody*>(b.GetUserData().pointer)) {
      rb->body_ = copy;
      // Worked out as before, from the same fixtures in the same order: the same bits.
      applyMass(*rb);
    }
    // After the mass, which moves the velocity with the centre.
    copy->SetLinearVelocity(b.GetLinearVelocity());
    copy->SetAngularVelocity(b.GetAngularVelocity());
  }
  for (Collider* c : colliders) {
    if (c->holder_) c->holder_ = bodyCopies.at(c->holder_);
    for (b2Fixture*& f : c->fixtures_) f = fixtureCopies.at(f);
  }
}

// ---- bodies

void PhysicsWorld::add(Rigidbody& body) {
  body.node().setPhysicsAttached(true);
  bodies.push_back(&body);
  createBody(body);
  markOwnersBelow(body.node());
  touchJointsOf(body);
  bodiesUnsorted = true;
  bodyIndexStale = true;
}

void PhysicsWorld::remove(Rigidbody& body) {
  // In the order the world holds them, as Box2D's lists and proxies are left in the order it is told.
  auto joined = [](const auto* a, const auto* b) { return a->order_ < b->order_; };
  std::vector<Collider*> owned = std::move(body.owned_);
  body.owned_.clear();
  std::sort(owned.begin(), owned.end(), joined);
  for (Collider* c : owned) {
    destroyFixtures(*c);
    c->owner_ = nullptr;
    c->ownerDirty_ = true;
    touch(*c);
  }
  std::vector<Joint*> tied = body.builtJoints_;
  for (Joint* j : body.tiedJoints_)
    if (j->builtBody_ != &body) tied.push_back(j);
  std::sort(tied.begin(), tied.end(), joined);
  for (Joint* j : tied) {
    destroyJoint(*j);
    j->dirty_ = true;
    touch(*j);
  }
  // The joints rebuild, being dirty; none of them may point at this body once it is gone.
  for (Joint* j : body.tiedJoints_) j->builtConnected_ = nullptr;
  body.tiedJoints_.clear();
  for (Joint* j : body.builtJoints_) j->builtBody_ = nullptr;
  body.builtJoints_.clear();
  if (body.queued_) std::erase(dirtyBodies, &body);
  body.queued_ = false;
  destroyBody(body);
  std::erase(bodies, &body);
  bodyIndexStale = true;
  // The bodies below it point at it until the sort that every step and pose written back does first.
  markOwnersBelow(body.node());
  bodiesUnsorted = true;
}

void PhysicsWorld::setOwner(Collider& c, Rigidbody* owner) {
  if (c.owner_ == owner) return;
  if (c.owner_) std::erase(c.owner_->owned_, &c);
  if (owner) owner->owned_.push_back(&c);
  c.owner_ = owner;
}

void PhysicsWorld::setBuiltBody(Joint& j, Rigidbody* body) {
  if (j.builtBody_ == body) return;
  if (j.builtBody_) std::erase(j.builtBody_->builtJoints_, &j);
  if (body) body->builtJoints_.push_back(&j);
  j.builtBody_ = body;
}

void PhysicsWorld::createBody(Rigidbody& rb) {
  const Node& n = rb.node();
  Vec2 p = n.position();
  float angle = n.rotation() * kDegToRad;
  if (!finite(p) || !finite(angle)) {
    logWarning("{}: node pose is not finite; body placed at the origin", rb.path());
    p = {};
    angle = 0;
  }
  b2BodyDef def;
  def.type = toB2(rb.bodyType);
  def.position = toB2(p);
  def.angle = angle;
  def.gravityScale = sanitizeScale(rb.gravityScale, 1);
  def.linearDamping = sanitizeDamping(rb.linearDamping);
  def.angularDamping = sanitizeDamping(rb.angularDamping);
  def.fixedRotation = rb.fixedRotation;
  def.enabled = rb.simulated;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.body_ = world->CreateBody(&def);
  rb.appliedType_ = rb.bodyType;
  rb.appliedGravity_ = rb.gravityScale;
  rb.appliedLinear_ = rb.linearDamping;
  rb.appliedAngular_ = rb.angularDamping;
  rb.appliedFixed_ = rb.fixedRotation;
  rb.appliedSimulated_ = rb.simulated;
  rb.prevPosition_ = rb.currPosition_ = p;
  rb.prevAngle_ = rb.currAngle_ = angle;
  applyMass(rb);
}

void PhysicsWorld::destroyBody(Rigidbody& rb) {
  if (!rb.body_) return;
  world->DestroyBody(rb.body_);
  rb.body_ = nullptr;
}

void PhysicsWorld::applyMass(Rigidbody& rb) {
  rb.massDirty_ = false;
  rb.appliedMass_ = rb.mass;
  rb.appliedInertiaScale_ = rb.inertiaScale;
  b2Body* b = rb.body_;
  if (!b || b->GetType() != b2_dynamicBody) return;
  float mass = finite(rb.mass) && rb.mass > kMinMass ? rb.mass : kMinMass;
  float scale = finite(rb.inertiaScale) && rb.inertiaScale > 0 ? rb.inertiaScale : 1.0f;
  b->ResetMassData();
  b2MassData shapes;
  b->GetMassData(&shapes);
  b2MassData md;
  float centreInertia;
  if (shapes.mass > 0 && finite(shapes.mass)) {
    md.center = shapes.center;
    float ratio = mass / shapes.mass;
    centreInertia = (shapes.I - shapes.mass * b2Dot(shapes.center, shapes.center)) * ratio * scale;
  } else {
    md.center.SetZero();
    centreInertia = mass * kBareInertiaPerMass * scale;
  }
  md.mass = mass;
  float offset = mass * b2Dot(md.center, md.center);
  // Box2D asserts on an inertia that rounding leaves at zero; such a body does not turn.
  md.I = centreInertia > 1e-6f * (1.0f + offset) && finite(centreInertia) ? centreInertia + offset : 0.0f;
  b->SetMassData(&md);
}

bool PhysicsWorld::refreshBody(Rigidbody& rb) {
  b2Body* b = rb.body_;
  if (!b) return false;
  bool mass = rb.massDirty_ || rb.mass != rb.appliedMass_ || rb.inertiaScale != rb.appliedInertiaScale_;
  if (rb.bodyType != rb.appliedType_) {
    rb.appliedType_ = rb.bodyType;
    b->SetType(toB2(rb.bodyType));
    b->SetAwake(true);
    contactsDropped = true;
    mass = true;
  }
  if (rb.fixedRotation != rb.appliedFixed_) {
    rb.appliedFixed_ = rb.fixedRotation;
    b->SetFixedRotation(rb.fixedRotation);
    mass = true;
  }
  if (rb.gravityScale != rb.appliedGravity_) {
    rb.appliedGravity_ = rb.gravityScale;
    b->SetGravityScale(sanitizeScale(rb.gravityScale, 1));
    b->SetAwake(true);
  }
  if (rb.linearDamping != rb.appliedLinear_ || rb.angularDamping != rb.appliedAngular_) {
    rb.appliedLinear_ = rb.linearDamping;
    rb.appliedAngular_ = rb.angularDamping;
    b->SetLinearDamping(sanitizeDamping(rb.linearDamping));
    b->SetAngularDamping(sanitizeDamping(rb.angularDamping));
  }
  if (rb.simulated != rb.appliedSimulated_) {
    rb.appliedSimulated_ = rb.simulated;
    b->SetEnabled(rb.simulated);
  }
  if (mass) applyMass(rb);
  return mass;
}

void PhysicsWorld::refreshBodies() {
  if (dirtyBodies.empty()) return;
  // In the order of the world's list, as Box2D makes contacts and proxies in the order it is told.
  if (bodyIndexStale) {
    for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->index_ = static_cast<uint32_t>(i);
    bodyIndexStale = false;
  }
  bodyScratch.swap(dirtyBodies);
  synced.bodies = bodyScratch.size();
  std::sort(bodyScratch.begin(), bodyScratch.end(),
            [](const Rigidbody* a, const Rigidbody* b) { return a->index_ < b->index_; });
  for (Rigidbody* rb : bodyScratch) {
    rb->queued_ = false;
    if (refreshBody(*rb)) touchJointsOf(*rb);
  }
  bodyScratch.clear();
}

void PhysicsWorld::touchJointsOf(Rigidbody& rb) {
  for (auto& c : rb.node().components())
    if (auto* j = dynamic_cast<Joint*>(c.get())) touch(*j);
  for (Joint* j : rb.tiedJoints_) touch(*j);
}

void PhysicsWorld::teleport(Rigidbody& rb) {
  b2Body* b = rb.body_;
  if (!b) return;
  const Node& n = rb.node();
  Vec2 p = n.position();
  float angle = n.rotation() * kDegToRad;
  if (!finite(p) || !finite(angle)) {
    logWarning("{}: node moved to a pose that is not finite; its body stays", rb.path());
    return;
  }
  // A layer change or a parent moved back leaves the pose as it was: the body keeps its contacts and sleep.
  constexpr float kSamePose = 1e-6f;
  if ((p - fromB2(b->GetPosition())).lengthSquared() <= kSamePose * kSamePose &&
      std::abs(deltaAngle(b->GetAngle() * kRadToDeg, angle * kRadToDeg)) <= kSamePose)
    return;
  // A node's rotation is read from its matrix, within half a turn; the body keeps the whole turns it has
  // made, which the joints on it count: unwound, a slider or a weld would wind them back in one step.
  angle = b->GetAngle() + deltaAngle(b->GetAngle() * kRadToDeg, angle * kRadToDeg) * kDegToRad;
  b->SetTransform(toB2(p), angle);
  if (b->GetType() != b2_staticBody) b->SetAwake(true);
  rb.prevPosition_ = rb.currPosition_ = p;
  rb.prevAngle_ = rb.currAngle_ = angle;
}

void PhysicsWorld::sortBodies() {
  bodiesUnsorted = false;
  for (Rigidbody* rb : bodies) {
    rb->depth_ = 0;
    rb->parentBody_ = nullptr;
    for (const Node* n = rb->node().parent(); n; n = n->parent()) {
      ++rb->depth_;
      if (rb->parentBody_) continue;
      if (auto* above = n->get<Rigidbody>(); above && above->body_) rb->parentBody_ = above;
    }
  }
  std::stable_sort(bodies.begin(), bodies.end(),
                   [](const Rigidbody* a, const Rigidbody* b) { return a->depth_ < b->depth_; });
  bodyIndexStale = true;
}

void PhysicsWorld::writeBack() {
  if (bodiesUnsorted) sortBodies();
  // Bodies, their Box2D bodies and their nodes lie all over memory, and a heap has thousands awake: each
  // is asked for a few bodies ahead, so that its reads do not wait on memory one after the other.
  constexpr size_t kAhead = 4;
  for (size_t i = 0; i < bodies.size(); ++i) {
    if (i + 2 * kAhead < bodies.size()) __builtin_prefetch(bodies[i + 2 * kAhead]);
    if (i + kAhead < bodies.size()) {
      const Rigidbody* next = bodies[i + kAhead];
      __builtin_prefetch(next->body_);
      __builtin_prefetch(&next->node());
    }
    Rigidbody* rb = bodies[i];
    // The pose before this step, which drawing blends from: nothing between the start of the step and
    // here sets a body's pose, so the list is walked once for both.
    rb->prevPosition_ = rb->currPosition_;
    rb->prevAngle_ = rb->currAngle_;
    rb->written_ = false;
    b2Body* b = rb->body_;
    if (!b || !b->IsEnabled()) continue;
    // A body that did not move is still written when a body above it was, which moved its node.
    bool moving = b->GetType() != b2_staticBody && b->IsAwake();
    if (!moving && !(rb->parentBody_ && rb->parentBody_->written_)) continue;
    const b2Vec2& p = b->GetPosition();
    float angle = b->GetAngle();
    rb->node().setWorldPoseFromSimulation({p.x, p.y}, angle * kRadToDeg);
    rb->written_ = true;
    rb->currPosition_ = {p.x, p.y};
    rb->currAngle_ = angle;
  }
}

// ---- the step

void PhysicsWorld::hierarchyChanged(Node& node) {
  markOwnersBelow(node);
  bodiesUnsorted = true;
}

void PhysicsWorld::sync(bool full) {
  for (const Ref<Node>& moved : scene.takeMovedBodies()) {
    Node* n = moved.get();
    if (!n) continue;
    for (auto& c : n->components()) {
      if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->body_) {
        teleport(*rb);
        // A scale or a mirror changes the shape of the joints tied to it.
        for (Joint* j : rb->tiedJoints_) touch(*j);
      } else if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->registered_) {
        col->transformDirty_ = true;
        touch(*col);
      } else if (auto* j = dynamic_cast<Joint*>(c.get())) {
        touch(*j);
      }
    }
  }
  if (full) {
    lastFullSyncFrame = scene.time().frameCount;
    synced = {touched.size(), 0, 0};
    // In the order of the world's list, as Box2D makes fixtures and contacts in the order it is told.
    std::sort(touched.begin(), touched.end(),
              [](const Collider* a, const Collider* b) { return a->order_ < b->order_; });
  }
  for (size_t i = 0; i < touched.size(); ++i) refreshCollider(*touched[i]);
  for (Collider* c : touched) c->touched_ = false;
  touched.clear();
  if (full) {
    refreshBodies();
    if (bodiesUnsorted) sortBodies();
    refreshJoints();
  }
  findDroppedContacts();
}

void PhysicsWorld::findDroppedContacts() {
  if (!contactsDropped || world->IsLocked()) return;
  contactsDropped = false;
  // What Box2D would do only after the next step's solver.
  const_cast<b2ContactManager&>(world->GetContactManager()).FindNewContacts();
}

void PhysicsWorld::syncForQuery() { sync(lastFullSyncFrame != scene.time().frameCount); }

void PhysicsWorld::step(float dt) {
  if (!(dt > 0) || !finite(dt)) return;
  sync();
  applyForces(dt);
  sweepFastBodies(dt);
  if (pushLog) pushLog->steps.push_back({dt, pushLog->pushes.size()});
  tearOverstretched();
  inStep = true;
  world->Step(dt, Physics::kVelocityIterations, Physics::kPositionIterations);
  inStep = false;
  ++stepCount;
  collectBegunContacts();
  updateTriggers();
  writeBack();
  renewIfQuiet();
  checkBreaks(dt);
  dispatchContacts();
  dispatchBreaks();
}

Affine PhysicsWorld::renderMatrix(const Node& node) const {
  const Affine& world = node.worldMatrix();
  const Rigidbody* rb = nullptr;
  for (const Node* n = &node; n && !rb; n = n->parent())
    if (n->physicsAttached())
      if (auto* b = n->get<Rigidbody>(); b && b->body_) rb = b;
  if (!rb || (rb->prevPosition_ == rb->currPosition_ && rb->prevAngle_ == rb->currAngle_)) return world;
  float f = scene.time().stepFraction;
  Vec2 p = lerp(rb->prevPosition_, rb->currPosition_, f);
  float a = lerp(rb->prevAngle_, rb->currAngle_, f);
  Affine correction = poseMatrix(p, a) * poseMatrix(rb->currPosition_, rb->currAngle_).inverse();
  return correction * world;
}

// ---- the public face

Physics::Physics(Scene& scene) : scene_(scene), world_(std::make_unique<PhysicsWorld>(scene)) {}
Physics::~Physics() = default;
void Physics::step(float dt) { world_->step(dt); }
void Physics::hierarchyChanged(Node& node) { world_->hierarchyChanged(node); }
void Physics::syncTransforms() { world_->sync(); }
void Physics::recordPushes(PushLog* log) { world_->pushLog = log; }
Vec2 Physics::gravity() const { return fromB2(world_->world->GetGravity()); }
void Physics::setGravity(Vec2 g) {
  if (!finite(g)) fault("gravity must be finite");
  world_->world->SetGravity(toB2(g));
  for (Rigidbody* rb : world_->bodies) rb->wakeUp();
}
Affine Physics::renderMatrix(const Node& node) const { return world_->renderMatrix(node); }
size_t Physics::bodyCount() const { return world_->bodies.size(); }
uint32_t Physics::stepCount() const { return world_->stepCount; }
uint32_t Physics::worldsMade() const { return world_->worldsMade; }
Physics::SyncCounts Physics::lastStepSync() const { return world_->synced; }

bool Physics::layersCollide(int a, int b) const {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) fault("layer out of range: {}, {}", a, b);
  return (world_->matrix[a] >> b) & 1u;
}
uint32_t Physics::collisionMask(int layer) const {
  if (layer < 0 || layer >= 32) fault("layer out of range: {}", layer);
  return world_->matrix[layer];
}
void Physics::setLayersCollide(int a, int b, bool on) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) fault("layer out of range: {}, {}", a, b);
  auto& m = world_->matrix;
  if (((m[a] >> b) & 1u) == (on ? 1u : 0u)) return;  // settings files set every pair; most stay as they are
  auto set = [&](int x, int y) { m[x] = on ? m[x] | (1u << y) : m[x] & ~(1u << y); };
  set(a, b);
  set(b, a);
  for (Collider* c : world_->colliders)
    if (c->node().layer() == a || c->node().layer() == b) world_->applyFilter(*c);
}

// ---- components

void Rigidbody::OnEnable() { scene().physics().world().add(*this); }
void Rigidbody::valueChanged() {
  if (body_) scene().physics().world().touch(*this);
}
void Rigidbody::OnDisable() { scene().physics().world().remove(*this); }

Vec2 Rigidbody::position() const { return body_ ? fromB2(body_->GetPosition()) : node().position(); }
float Rigidbody::rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : node().rotation(); }
void Rigidbody::setPosition(Vec2 world) { node().setPosition(world); }
void Rigidbody::setRotation(float degrees) { node().setRotation(degrees); }

Vec2 Rigidbody::velocity() const { return body_ ? fromB2(body_->GetLinearVelocity()) : Vec2{}; }
void Rigidbody::setVelocity(Vec2 v) {
  if (!finite(v)) fault("{}: velocity is not finite", path());
  if (!body_) return;
  body_->SetLinearVelocity(toB2(v));
  if (v != Vec2{}) body_->SetAwake(true);
  scene().physics().world().record(body_, PushLog::Kind::Velocity, v);
}
float Rigidbody::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRadToDeg : 0.0f; }
void Rigidbody::setAngularVelocity(float w) {
  if (!finite(w)) fault("{}: angular velocity is not finite", path());
  if (!body_) return;
  body_->SetAngularVelocity(w * kDegToRad);
  if (w != 0) body_->SetAwake(true);
  scene().physics().world().record(body_, PushLog::Kind::Spin, {}, {}, w * kDegToRad);
}
void Rigidbody::moveRotation(float degrees) {
  if (!finite(degrees)) fault("{}: rotation is not finite", path());
  const float step = scene().time().fixedDeltaTime;
  if (step <= 0) return;
  // From where game code left the node: a turn it made since the last step counts.
  setAngularVelocity(deltaAngle(node().rotation(), degrees) / step);
}
Vec2 Rigidbody::pointVelocity(Vec2 p) const {
  return body_ && finite(p) ? fromB2(body_->GetLinearVelocityFromWorldPoint(toB2(p))) : Vec2{};
}
Vec2 Rigidbody::worldCenterOfMass() const {
  return body_ ? fromB2(body_->GetWorldCenter()) : node().position();
}
float Rigidbody::inertia() const {
  if (!body_) return 0;
  return body_->GetInertia() - body_->GetMass() * b2Dot(body_->GetLocalCenter(), body_->GetLocalCenter());
}

void Rigidbody::addForce(Vec2 f, ForceMode mode) {
  if (!finite(f)) fault("{}: force is not finite", path());
  if (!body_) return;
  const bool impulse = mode == ForceMode::Impulse;
  if (impulse) {
    body_->ApplyLinearImpulseToCenter(toB2(f), true);
  } else {
    body_->ApplyForceToCenter(toB2(f), true);
  }
  scene().physics().world().record(body_, impulse ? PushLog::Kind::Impulse : PushLog::Kind::Force, f);
}
void Rigidbody::addRelativeForce(Vec2 f, ForceMode mode) {
  if (!body_) return;
  addForce(fromB2(body_->GetWorldVector(toB2(f))), mode);
}
void Rigidbody::addForceAtPosition(Vec2 f, Vec2 p, ForceMode mode) {
  if (!finite(f) || !finite(p)) fault("{}: force or point is not finite", path());
  if (!body_) return;
  const bool impulse = mode == ForceMode::Impulse;
  if (impulse) {
    body_->ApplyLinearImpulse(toB2(f), toB2(p), true);
  } else {
    body_->ApplyForce(toB2(f), toB2(p), true);
  }
  scene().physics().world().record(body_, impulse ? PushLog::Kind::ImpulseAt : PushLog::Kind::ForceAt, f, p);
}
void Rigidbody::addTorque(float t, ForceMode mode) {
  if (!finite(t)) fault("{}: torque is not finite", path());
  if (!body_) return;
  const bool impulse = mode == ForceMode::Impulse;
  if (impulse) {
    body_->ApplyAngularImpulse(t, true);
  } else {
    body_->ApplyTorque(t, true);
  }
  scene().physics().world().record(body_, impulse ? PushLog::Kind::AngularImpulse : PushLog::Kind::Torque, {},
                                   {}, t);
}
bool Rigidbody::isAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody::wakeUp() {
  if (body_) body_->SetAwake(true);
}
void Rigidbody::sleep() {
  if (body_) body_->SetAwake(false);
}

}  // namespace engine
