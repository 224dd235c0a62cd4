// Colliders: which body they belong to, and their Box2D fixtures.
#include <algorithm>

#include <box2d/b2_distance.h>

#include "engine/physics/physics_world.h"
#include "engine/physics/shapes.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
// Movement within this tolerance, such as rounding left by the matrix inverse, does not rebuild
// the fixtures.
constexpr float kSameTransform = 1e-6f;

bool near(const Affine& a, const Affine& b) {
  return nearlyEqual(a.ex, b.ex, kSameTransform) && nearlyEqual(a.ey, b.ey, kSameTransform) &&
         nearlyEqual(a.t, b.t, kSameTransform);
}
}  // namespace

// Makes no body or fixture. Both dirty flags leave that to refreshCollider.
void PhysicsWorld::add(Collider& c) {
  c.node().setPhysicsAttached(true);
  c.registered_ = true;
  c.order_ = nextOrder++;
  c.ownerDirty_ = true;
  c.shapeDirty_ = true;
  colliders.push_back(&c);
  touch(c);
}

// The fixtures go first, so that EndContact still counts their pairs down. The Exit steps are sent
// while owner_ is still set, since sendSide also calls the owner's node.
void PhysicsWorld::remove(Collider& c) {
  Rigidbody* owner = c.owner_;
  destroyFixtures(c);
  if (c.holder_) {
    world->DestroyBody(c.holder_);
    c.holder_ = nullptr;
  }
  flushPairs(c);
  c.registered_ = false;
  setOwner(c, nullptr);
  std::erase(colliders, &c);
  std::erase(triggers, &c);
  if (c.touched_) std::erase(touched, &c);
  c.touched_ = false;
  if (owner) markMass(*owner);
}

// The nearest Rigidbody wins, the node's own included. One without a body is passed over and the
// search goes on upward.
Rigidbody* PhysicsWorld::findOwner(const Node& node) const {
  for (const Node* n = &node; n; n = n->parent())
    if (n->physicsAttached())
      if (auto* rb = n->get<Rigidbody>(); rb && rb->body_) return rb;
  return nullptr;
}

void PhysicsWorld::markOwnersBelow(Node& node) {
  for (Collider* c : node.getAllInChildren<Collider>(true)) {
    c->ownerDirty_ = true;
    touch(*c);
  }
}

void PhysicsWorld::refreshCollider(Collider& c) {
  if (c.ownerDirty_) {
    c.ownerDirty_ = false;
    Rigidbody* owner = findOwner(c.node());
    // With neither owner nor holder the collider has no body yet, so an unchanged null owner must
    // still pass.
    if (owner != c.owner_ || (!owner && !c.holder_)) {
      destroyFixtures(c);
      if (c.owner_) markMass(*c.owner_);
      setOwner(c, owner);
      if (owner && c.holder_) {
        world->DestroyBody(c.holder_);
        c.holder_ = nullptr;
      }
      c.shapeDirty_ = true;
    }
  }
  if (c.transformDirty_) {
    c.transformDirty_ = false;
    // The holder follows the node before toBody is measured. A node moved from (0,0) to (3,0) then
    // gives the same matrix and keeps its fixtures, while a new scale changes it and rebuilds.
    if (!c.owner_ && c.holder_) {
      Vec2 p = c.node().position();
      float a = c.node().rotation() * kDegToRad;
      if (finite(p) && finite(a)) c.holder_->SetTransform(toB2(p), a);
    }
    if (b2Body* b = bodyOf(c)) {
      Affine toBody = poseMatrix(fromB2(b->GetPosition()), b->GetAngle()).inverse() * c.node().worldMatrix();
      // toBody_ dates from the last build, not the last check, so small drifts add up until they
      // count.
      if (!near(toBody, c.toBody_)) c.shapeDirty_ = true;
    }
  }
  // Compared with the values last built from, so a plain write to a field is noticed without a
  // flag.
  if (c.shapeChanged() || c.offset != c.appliedOffset_ || c.isTrigger != c.appliedTrigger_ ||
      !(c.material == c.appliedMaterial_))
    c.shapeDirty_ = true;
  if (c.shapeDirty_) buildFixtures(c);
  if (c.node().layer() != c.appliedLayer_) applyFilter(c);
}

void PhysicsWorld::buildFixtures(Collider& c) {
  destroyFixtures(c);
  c.shapeDirty_ = false;
  c.shapeBuilt();
  c.appliedOffset_ = c.offset;
  c.appliedTrigger_ = c.isTrigger;
  c.appliedMaterial_ = c.material;
  c.appliedLayer_ = c.node().layer();
  // Erased before it is added, so that a rebuilt trigger is listed once.
  std::erase(triggers, &c);
  if (c.isTrigger) triggers.push_back(&c);

  const Node& n = c.node();
  if (!c.owner_ && !c.holder_) {
    Vec2 p = n.position();
    float a = n.rotation() * kDegToRad;
    b2BodyDef def;
    def.type = b2_staticBody;
    if (finite(p) && finite(a)) {
      def.position = toB2(p);
      def.angle = a;
    }
    c.holder_ = world->CreateBody(&def);
  }
  b2Body* body = bodyOf(c);
  if (!body) return;
  // From the node's space to the body's: a node at (5,0) under an unturned body at (2,0) gets the
  // translation (3,0).
  Affine toBody = poseMatrix(fromB2(body->GetPosition()), body->GetAngle()).inverse() * n.worldMatrix();
  c.toBody_ = toBody;
  pieces.clear();
  c.buildPieces(toBody, pieces);

  b2FixtureDef def;
  def.density = c.isTrigger ? 0.0f : 1.0f;  // the body's mass is set apart; this only weighs the shapes
  // Negative, infinite and NaN values become 0. Nothing caps large ones.
  def.friction = finite(c.material->friction) ? std::max(0.0f, c.material->friction) : 0.0f;
  def.restitution = finite(c.material->bounciness) ? std::max(0.0f, c.material->bounciness) : 0.0f;
  def.isSensor = c.isTrigger;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  for (const ConvexPiece& piece : pieces) {
    // These may be locals, because CreateFixture clones the shape.
    b2CircleShape circle;
    b2PolygonShape polygon;
    if (piece.circle) {
      circle.m_p = toB2(piece.center);
      circle.m_radius = piece.radius;
      def.shape = &circle;
    } else {
      // A piece's count must stay within b2_maxPolygonVertices, the size of this array.
      b2Vec2 v[b2_maxPolygonVertices];
      for (int i = 0; i < piece.count; ++i) v[i] = toB2(piece.vertices[i]);
      polygon.Set(v, piece.count);
      def.shape = &polygon;
    }
    c.fixtures_.push_back(body->CreateFixture(&def));
  }
  if (c.owner_) {
    markMass(*c.owner_);
    if (body->GetType() != b2_staticBody) body->SetAwake(true);
  }
}

// The fixtures keep their collider while they go, so that Box2D's end of each of their touching contacts
// counts its pair down. A shape rebuilt before a step that still touches begins again in that step, and its
// pair, never having reached zero at a contact step, stays one contact.
void PhysicsWorld::destroyFixtures(Collider& c) {
  // DestroyFixture reports ended contacts but does not call SayGoodbye, which Box2D keeps for
  // fixtures lost with their body, so the list does not change under this loop.
  for (b2Fixture* f : c.fixtures_) f->GetBody()->DestroyFixture(f);
  c.fixtures_.clear();
}

void PhysicsWorld::applyFilter(Collider& c) {
  c.appliedLayer_ = c.node().layer();
  // Refilter makes Box2D ask ShouldCollide again, which reads the new layer.
  for (b2Fixture* f : c.fixtures_) f->Refilter();
  if (!c.fixtures_.empty()) contactsDropped = true;
}

bool PhysicsWorld::collide(const Collider& a, const Collider& b) const {
  // Only a's row is read, so the order of a and b is indifferent only while the matrix is
  // symmetrical. A row of 8 (binary 1000) meets layer 3 and not layer 1.
  return (matrix[static_cast<size_t>(a.node().layer())] >> b.node().layer()) & 1u;
}

// ---- the component

void Collider::OnEnable() { scene().physics().world().add(*this); }
void Collider::valueChanged() {
  if (registered_) scene().physics().world().touch(*this);
}
void Collider::OnDisable() { scene().physics().world().remove(*this); }

Rect Collider::bounds() const {
  scene().physics().world().syncForQuery();
  bool any = false;
  b2AABB box;
  for (b2Fixture* f : fixtures_) {
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      b2AABB a;
      // Computed afresh, as a fixture's stored box covers its sweep over a step. For polygons this
      // includes Box2D's thin skin.
      f->GetShape()->ComputeAABB(&a, f->GetBody()->GetTransform(), i);
      if (any) {
        box.Combine(a);
      } else {
        // A new b2AABB holds no set values, so the first box is copied rather than combined.
        box = a;
        any = true;
      }
    }
  }
  // Without fixtures the result is an empty rectangle at the node.
  if (!any) return {node().position().x, node().position().y, 0, 0};
  return Rect::fromMinMax(fromB2(box.lowerBound), fromB2(box.upperBound));
}

bool Collider::overlapPoint(Vec2 p) const {
  if (!finite(p)) return false;
  scene().physics().world().syncForQuery();
  return std::any_of(fixtures_.begin(), fixtures_.end(), [&](b2Fixture* f) { return f->TestPoint(toB2(p)); });
}

Vec2 Collider::closestPoint(Vec2 p) const {
  // overlapPoint also syncs the world, so the loop below reads current fixtures.
  if (!finite(p) || overlapPoint(p)) return p;
  b2DistanceProxy point;
  const b2Vec2 at = toB2(p);
  // The proxy keeps a pointer to `at`, which must outlive the b2Distance calls.
  point.Set(&at, 1, 0);
  b2Transform identity;
  identity.SetIdentity();
  bool any = false;
  float best = 0;
  Vec2 nearest = node().position();
  for (b2Fixture* f : fixtures_) {
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      b2DistanceInput input;
      input.proxyA.Set(f->GetShape(), i);
      input.proxyB = point;
      input.transformA = f->GetBody()->GetTransform();
      input.transformB = identity;
      // Moves the result from the core shape to its surface: for a circle of radius 1 at the
      // origin and a point at (3,0), pointA is (1,0) and the distance 2. Without radii it would be
      // the centre.
      input.useRadii = true;
      b2SimplexCache cache;
      // A zero count starts b2Distance without a cached simplex; the other fields are then not
      // read.
      cache.count = 0;
      b2DistanceOutput out;
      b2Distance(&out, &cache, &input);
      if (!any || out.distance < best) {
        any = true;
        best = out.distance;
        nearest = fromB2(out.pointA);
      }
    }
  }
  return nearest;
}

}  // namespace engine
