// What acts on bodies before each step: constant forces, surface effectors, and the ray swept ahead of
// fast bodies.
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace engine {

b2Body* PhysicsWorld::dynamicBodyOn(const Node& n) {
  auto* rb = n.get<Rigidbody>();
  return rb && rb->body_ && rb->body_->GetType() == b2_dynamicBody && rb->body_->IsEnabled() ? rb->body_
                                                                                             : nullptr;
}

namespace {

/// The nearest solid fixture on a segment that `layer` collides with, other than those of `self`.
struct SweepCallback final : b2RayCastCallback {
  const b2Body* self;
  uint32_t mask;
  float fraction = 2;
  SweepCallback(const b2Body* s, uint32_t m) : self(s), mask(m) {}
  float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float frac) override {
    Collider* c = colliderOf(f);
    if (!c || f->IsSensor() || f->GetBody() == self || !((mask >> c->node().layer()) & 1u)) return -1;
    fraction = std::min(fraction, frac);
    return frac;
  }
};
}  // namespace

void PhysicsWorld::applyForces(float dt) {
  for (ConstantForce* f : forces) {
    b2Body* b = dynamicBodyOn(f->node());
    if (!b) continue;
    Vec2 total = f->force + fromB2(b->GetWorldVector(toB2(f->relativeForce)));
    if (finite(total) && total != Vec2{}) {
      b->ApplyForceToCenter(toB2(total), true);
      record(b, PushLog::Kind::Force, total);
    }
    if (!finite(f->torque) || f->torque == 0) continue;
    b->ApplyTorque(f->torque, true);
    record(b, PushLog::Kind::Torque, {}, {}, f->torque);
    if (f->torqueAgainst)
      if (b2Body* other = dynamicBodyOn(f->torqueAgainst->node()); other && other != b) {
        other->ApplyTorque(-f->torque, true);
        record(other, PushLog::Kind::Torque, {}, {}, -f->torque);
      }
  }
  for (SurfaceEffector* e : effectors) {
    if (!finite(e->speed) || !finite(e->forceScale)) continue;
    // Along the node's x axis as turned, not mirrored: game code gives the speed its sign.
    b2Vec2 dir = toB2(directionOf(e->node().rotation()));
    for (auto& comp : e->node().components()) {
      auto* c = dynamic_cast<Collider*>(comp.get());
      if (!c || !c->registered_ || !c->usedByEffector || c->fixtures_.empty()) continue;
      b2Body* belt = c->fixtures_.front()->GetBody();
      for (b2ContactEdge* edge = belt->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        if (!contact->IsTouching()) continue;
        b2Fixture* mine = contact->GetFixtureA();
        b2Fixture* theirs = contact->GetFixtureB();
        if (colliderOf(mine) != c) std::swap(mine, theirs);
        if (colliderOf(mine) != c) continue;
        b2Body* other = theirs->GetBody();
        if (other->GetType() != b2_dynamicBody) continue;
        float missing = e->speed - b2Dot(other->GetLinearVelocity() - belt->GetLinearVelocity(), dir);
        float share = clamp01(e->forceScale);
        const b2Vec2 push = (missing * share * other->GetMass() / dt) * dir;
        other->ApplyForceToCenter(push, true);
        record(other, PushLog::Kind::Force, fromB2(push));
      }
    }
  }
}

void PhysicsWorld::sweepFastBodies(float dt) {
  for (Rigidbody* rb : bodies) {
    if (!rb->isFast) continue;
    b2Body* b = rb->body_;
    if (!b || b->GetType() != b2_dynamicBody || !b->IsAwake() || !b->IsEnabled()) continue;
    b2Vec2 v = b->GetLinearVelocity();
    float travel = v.Length() * dt;
    if (!(travel > b2_linearSlop) || !finite(travel)) continue;
    b2Vec2 from = b->GetWorldCenter();
    b2Vec2 to = from + dt * v;
    SweepCallback sweep(b, matrix[static_cast<size_t>(rb->node().layer())]);
    world->RayCast(&sweep, from, to);
    // A body already at the surface is met by its contact; setting it back would lose that contact.
    if (sweep.fraction > 1 || sweep.fraction * travel <= b2_linearSlop) continue;
    // Set back so that this step ends with the centre on the surface it would have passed: the contact
    // then begins in the next step with the full speed.
    b2Vec2 back = -(1.0f - sweep.fraction) * dt * v;
    b->SetTransform(b->GetPosition() + back, b->GetAngle());
  }
}

// ---- the components

void ConstantForce::OnEnable() { scene().physics().world().add(*this); }
void ConstantForce::OnDisable() { scene().physics().world().remove(*this); }
void SurfaceEffector::OnEnable() { scene().physics().world().add(*this); }
void SurfaceEffector::OnDisable() { scene().physics().world().remove(*this); }

}  // namespace engine
