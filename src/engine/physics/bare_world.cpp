/*
 * Builds a second Box2D world from the live one and replays recorded pushes on it. The constructor
 * copies the settings, then the bodies, then the joints, filling a map from each live body's
 * address to its copy. Joints, pushes and the position and rotation queries find their body
 * through that map, and a push on a body missing from it is dropped. Steps must be played in
 * rising order from 0, since the copied world carries its state from one to the next.
 */
#include "engine/physics/bare_world.h"

#include <unordered_map>

#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

/// The live world's layer matrix, read from the layer each copied fixture keeps in its user data.
struct LayerFilter final : b2ContactFilter {
  std::array<uint32_t, 32> matrix{};
  // Replaces Box2D's default category and mask test, so the copied filter data has no say. Layers
  // must lie in 0 to 31: with la = 2 and lb = 5, row 2 is shifted right by 5 and its lowest bit
  // decides. Only a's row is read, so the matrix must be symmetric for the order of the pair not
  // to matter.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    const auto la = a->GetUserData().pointer, lb = b->GetUserData().pointer;
    return (matrix[la] >> lb) & 1u;
  }
};

}  // namespace

b2BodyDef bodyDefOf(const b2Body& b) {
  b2BodyDef d;
  d.type = b.GetType();
  d.position = b.GetPosition();
  d.angle = b.GetAngle();
  d.linearVelocity = b.GetLinearVelocity();
  d.angularVelocity = b.GetAngularVelocity();
  d.linearDamping = b.GetLinearDamping();
  d.angularDamping = b.GetAngularDamping();
  d.allowSleep = b.IsSleepingAllowed();
  d.awake = b.IsAwake();
  d.fixedRotation = b.IsFixedRotation();
  d.bullet = b.IsBullet();
  d.enabled = b.IsEnabled();
  d.gravityScale = b.GetGravityScale();
  return d;
}

b2FixtureDef fixtureDefOf(const b2Fixture& f) {
  b2FixtureDef d;
  // Borrowed from the live fixture; CreateFixture makes its own clone, so the definition must be
  // used while the live fixture exists.
  d.shape = f.GetShape();
  d.friction = f.GetFriction();
  d.restitution = f.GetRestitution();
  d.restitutionThreshold = f.GetRestitutionThreshold();
  d.density = f.GetDensity();
  d.isSensor = f.IsSensor();
  d.filter = f.GetFilterData();
  return d;
}

struct BareWorld::Impl {
  b2World world{b2Vec2(0, 0)};
  LayerFilter filter;
  std::unordered_map<const void*, b2Body*> bodies;
  size_t joints = 0, skipped = 0;

  b2Body* copyOf(const void* live) const {
    auto it = bodies.find(live);
    return it == bodies.end() ? nullptr : it->second;
  }

  void copyBody(const b2Body& live) {
    const b2BodyDef def = bodyDefOf(live);
    b2Body* copy = world.CreateBody(&def);
    bodies.emplace(&live, copy);
    for (const b2Fixture* f = live.GetFixtureList(); f; f = f->GetNext()) {
      if (f->IsSensor()) continue;
      const Collider* c = colliderOf(f);
      b2FixtureDef fd = fixtureDefOf(*f);
      // A fixture without a collider counts as layer 0. LayerFilter reads this value back as an
      // index.
      fd.userData.pointer = c ? static_cast<uintptr_t>(c->node().layer()) : 0;
      copy->CreateFixture(&fd);
    }
    b2MassData mass;
    live.GetMassData(&mass);
    // Has to follow the fixtures, because CreateFixture recomputes the mass from density and would
    // overwrite it. The live figures also keep a mass set by hand and the share of the sensors
    // skipped above, which Box2D counts when they have density.
    if (copy->GetType() == b2_dynamicBody) copy->SetMassData(&mass);
  }

  /// The joint's own settings on the copied bodies; false for a kind that is not copied.
  bool copyJoint(b2Joint& j) {
    b2Body* a = copyOf(j.GetBodyA());
    b2Body* b = copyOf(j.GetBodyB());
    if (!a || !b) return false;
    // Box2D picks the joint class from the type each definition's constructor sets, so the base
    // reference is enough. Accumulated impulses are not carried over: a copied joint starts its
    // first step from zero.
    auto make = [&](b2JointDef& d) {
      d.bodyA = a;
      d.bodyB = b;
      d.collideConnected = j.GetCollideConnected();
      world.CreateJoint(&d);
      return true;
    };
    switch (j.GetType()) {
      case e_revoluteJoint: {
        auto& r = static_cast<const b2RevoluteJoint&>(j);
        b2RevoluteJointDef d;
        d.localAnchorA = r.GetLocalAnchorA();
        d.localAnchorB = r.GetLocalAnchorB();
        // Taken from the joint, not from the bodies' present angles, so the limits keep their
        // zero. With A at 0.2, B at 0.5 and a reference of 0.1 radians, the joint angle is 0.2 in
        // both worlds.
        d.referenceAngle = r.GetReferenceAngle();
        d.enableLimit = r.IsLimitEnabled();
        d.lowerAngle = r.GetLowerLimit();
        d.upperAngle = r.GetUpperLimit();
        d.enableMotor = r.IsMotorEnabled();
        d.motorSpeed = r.GetMotorSpeed();
        d.maxMotorTorque = r.GetMaxMotorTorque();
        return make(d);
      }
      case e_prismaticJoint: {
        auto& p = static_cast<const b2PrismaticJoint&>(j);
        b2PrismaticJointDef d;
        d.localAnchorA = p.GetLocalAnchorA();
        d.localAnchorB = p.GetLocalAnchorB();
        d.localAxisA = p.GetLocalAxisA();
        d.referenceAngle = p.GetReferenceAngle();
        d.enableLimit = p.IsLimitEnabled();
        d.lowerTranslation = p.GetLowerLimit();
        d.upperTranslation = p.GetUpperLimit();
        d.enableMotor = p.IsMotorEnabled();
        d.motorSpeed = p.GetMotorSpeed();
        d.maxMotorForce = p.GetMaxMotorForce();
        return make(d);
      }
      case e_distanceJoint: {
        auto& s = static_cast<const b2DistanceJoint&>(j);
        b2DistanceJointDef d;
        d.localAnchorA = s.GetLocalAnchorA();
        d.localAnchorB = s.GetLocalAnchorB();
        d.length = s.GetLength();
        d.minLength = s.GetMinLength();
        d.maxLength = s.GetMaxLength();
        d.stiffness = s.GetStiffness();
        d.damping = s.GetDamping();
        return make(d);
      }
      case e_wheelJoint: {
        auto& w = static_cast<const b2WheelJoint&>(j);
        b2WheelJointDef d;
        d.localAnchorA = w.GetLocalAnchorA();
        d.localAnchorB = w.GetLocalAnchorB();
        d.localAxisA = w.GetLocalAxisA();
        d.enableLimit = w.IsLimitEnabled();
        d.lowerTranslation = w.GetLowerLimit();
        d.upperTranslation = w.GetUpperLimit();
        d.enableMotor = w.IsMotorEnabled();
        d.motorSpeed = w.GetMotorSpeed();
        d.maxMotorTorque = w.GetMaxMotorTorque();
        d.stiffness = w.GetStiffness();
        d.damping = w.GetDamping();
        return make(d);
      }
      case e_weldJoint: {
        auto& w = static_cast<const b2WeldJoint&>(j);
        b2WeldJointDef d;
        d.localAnchorA = w.GetLocalAnchorA();
        d.localAnchorB = w.GetLocalAnchorB();
        d.referenceAngle = w.GetReferenceAngle();
        d.stiffness = w.GetStiffness();
        d.damping = w.GetDamping();
        return make(d);
      }
      case e_frictionJoint: {
        auto& f = static_cast<const b2FrictionJoint&>(j);
        b2FrictionJointDef d;
        d.localAnchorA = f.GetLocalAnchorA();
        d.localAnchorB = f.GetLocalAnchorB();
        d.maxForce = f.GetMaxForce();
        d.maxTorque = f.GetMaxTorque();
        return make(d);
      }
      case e_motorJoint: {
        auto& m = static_cast<const b2MotorJoint&>(j);
        b2MotorJointDef d;
        d.linearOffset = m.GetLinearOffset();
        d.angularOffset = m.GetAngularOffset();
        d.maxForce = m.GetMaxForce();
        d.maxTorque = m.GetMaxTorque();
        d.correctionFactor = m.GetCorrectionFactor();
        return make(d);
      }
      case e_mouseJoint: {
        auto& m = static_cast<const b2MouseJoint&>(j);
        b2MouseJointDef d;
        d.target = m.GetTarget();
        d.maxForce = m.GetMaxForce();
        d.stiffness = m.GetStiffness();
        d.damping = m.GetDamping();
        return make(d);
      }
      default:
        return false;
    }
  }

  void apply(const PushLog::Push& p) {
    b2Body* b = copyOf(p.body);
    if (!b) return;
    switch (p.kind) {
      case PushLog::Kind::Force:
        // The true here and below wakes a sleeping body; without it Box2D would drop the push.
        b->ApplyForceToCenter(toB2(p.value), true);
        break;
      case PushLog::Kind::ForceAt:
        b->ApplyForce(toB2(p.value), toB2(p.point), true);
        break;
      case PushLog::Kind::Torque:
        b->ApplyTorque(p.amount, true);
        break;
      case PushLog::Kind::Impulse:
        b->ApplyLinearImpulseToCenter(toB2(p.value), true);
        break;
      case PushLog::Kind::ImpulseAt:
        b->ApplyLinearImpulse(toB2(p.value), toB2(p.point), true);
        break;
      case PushLog::Kind::AngularImpulse:
        b->ApplyAngularImpulse(p.amount, true);
        break;
      case PushLog::Kind::Velocity:
        b->SetLinearVelocity(toB2(p.value));
        if (p.value != Vec2{}) b->SetAwake(true);
        break;
      case PushLog::Kind::Spin:
        b->SetAngularVelocity(p.amount);
        // A zero spin leaves a sleeping body asleep. Box2D's own check squares the value, which
        // underflows to 0 for something like 1e-30; testing the value itself wakes the body then
        // too.
        if (p.amount != 0) b->SetAwake(true);
        break;
    }
  }
};

BareWorld::BareWorld(Physics& live) : impl_(std::make_unique<Impl>()) {
  live.syncTransforms();
  PhysicsWorld& from = live.world();
  b2World& w = impl_->world;
  w.SetGravity(from.world->GetGravity());
  w.SetAllowSleeping(from.world->GetAllowSleeping());
  w.SetWarmStarting(from.world->GetWarmStarting());
  w.SetContinuousPhysics(from.world->GetContinuousPhysics());
  w.SetSubStepping(from.world->GetSubStepping());
  impl_->filter.matrix = from.matrix;
  // Box2D keeps only the pointer, so the filter lives in Impl beside the world, at an address that
  // does not move. It is set before the first step, where pairs are first filtered.
  w.SetContactFilter(&impl_->filter);
  for (const b2Body* b = from.world->GetBodyList(); b; b = b->GetNext()) impl_->copyBody(*b);
  // Bodies come first because copyJoint looks up both ends in the map. Each joint raises exactly
  // one of the two counters.
  for (b2Joint* j = from.world->GetJointList(); j; j = j->GetNext())
    ++(impl_->copyJoint(*j) ? impl_->joints : impl_->skipped);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
BareWorld::~BareWorld() = default;

size_t BareWorld::bodyCount() const { return impl_->bodies.size(); }
size_t BareWorld::jointCount() const { return impl_->joints; }
size_t BareWorld::skippedJoints() const { return impl_->skipped; }

std::optional<Vec2> BareWorld::position(const Rigidbody& live) const {
  const b2Body* b = live.body_ ? impl_->copyOf(live.body_) : nullptr;
  return b ? std::optional(fromB2(b->GetPosition())) : std::nullopt;
}

std::optional<float> BareWorld::rotation(const Rigidbody& live) const {
  const b2Body* b = live.body_ ? impl_->copyOf(live.body_) : nullptr;
  // Box2D does not wrap angles, so two full turns read as about 720 degrees, not 0.
  return b ? std::optional(b->GetAngle() * kRadToDeg) : std::nullopt;
}

void BareWorld::step(const PushLog& log, size_t i) {
  if (i >= log.steps.size()) return;
  // With ends 3, 3 and 5, step 0 applies pushes 0 to 2, step 1 none and step 2 pushes 3 and 4.
  const size_t begin = i == 0 ? 0 : log.steps[i - 1].end;
  for (size_t k = begin; k < log.steps[i].end; ++k) impl_->apply(log.pushes[k]);
  // Box2D clears the gathered forces at the end of this call, so a force or torque push acts in
  // one step only.
  impl_->world.Step(log.steps[i].dt, Physics::kVelocityIterations, Physics::kPositionIterations);
}

}  // namespace engine
