// Queries: rays, casts and overlaps. Each first takes what game code changed, so it sees the scene as
// game code left it, also while the game is paused.
#include <algorithm>

#include <box2d/b2_distance.h>

#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
// How far an infinite cast reaches (units): well past any map.
constexpr float kFarCast = 1e4f;

// A collider found while a query runs, held by raw pointer until the results are built as Refs.
// Casts fill distance with the length travelled, overlaps with the distance to the collider's
// node.
struct Hit {
  Collider* collider;
  Vec2 point, normal;
  float distance;
};

// The layer is a bit number: layer 3 passes when the mask has the bit of value 8. A null collider
// fails, so callers can pass the result of colliderOf unchecked.
bool inMask(const Collider* c, uint32_t mask) { return c && ((mask >> c->node().layer()) & 1u); }

/// Keeps the nearest hit of each collider.
void keep(std::vector<Hit>& hits, const Hit& h) {
  // A collider may own several fixtures, and each can report a hit, so the list is searched before
  // anything is added. On equal distances the first hit found stays.
  for (Hit& x : hits)
    if (x.collider == h.collider) {
      if (h.distance < x.distance) x = h;
      return;
    }
  hits.push_back(h);
}

// Takes the distance the caller asked for, not the clamped one, so an infinite cast gets fraction
// 0. The sort is stable: hits at equal distance keep the order in which they were found, and the
// single-result casts rely on the nearest being first.
std::vector<RaycastHit> finish(std::vector<Hit>& hits, float length) {
  std::stable_sort(hits.begin(), hits.end(),
                   [](const Hit& a, const Hit& b) { return a.distance < b.distance; });
  std::vector<RaycastHit> out;
  out.reserve(hits.size());
  for (const Hit& h : hits) {
    RaycastHit r;
    r.collider = Ref<Collider>(h.collider);
    r.rigidbody = Ref<Rigidbody>(h.collider->attachedRigidbody());
    r.point = h.point;
    r.normal = h.normal;
    r.distance = h.distance;
    // A hit at 2.5 on a cast of 10 gives 0.25. A length of 0 would divide by zero, so it gives 0
    // too.
    r.fraction = std::isfinite(length) && length > 0 ? h.distance / length : 0.0f;
    out.push_back(r);
  }
  return out;
}

struct RayCollector final : b2RayCastCallback {
  std::vector<Hit>& hits;
  uint32_t mask;
  float length;
  RayCollector(std::vector<Hit>& h, uint32_t m, float l) : hits(h), mask(m), length(l) {}
  // Box2D calls this in no particular order of distance. Returning -1 ignores the fixture and 1
  // goes on with the ray at full length; returning the fraction would cut the ray short and lose
  // the colliders behind.
  float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
    Collider* c = colliderOf(f);
    if (!inMask(c, mask)) return -1;
    keep(hits, {c, fromB2(p), fromB2(n), fraction * length});
    return 1;
  }
};

// Callers turn NaN away first. A negative finite distance becomes 0, which leaves just what is
// touched at the start.
float castLength(float distance) { return std::isfinite(distance) ? std::max(0.0f, distance) : kFarCast; }

/// Colliders overlapping a shape, each once, nearest to `center` first.
std::vector<Ref<Collider>> overlapping(PhysicsWorld& w, const b2Shape& shape, const b2Transform& xf,
                                       Vec2 center, uint32_t mask) {
  w.syncForQuery();
  b2AABB box;
  // Child 0 is the whole shape here, as circles and polygons have a single child.
  shape.ComputeAABB(&box, xf, 0);
  std::vector<Hit> hits;
  for (b2Fixture* f : w.fixturesIn(box)) {
    Collider* c = colliderOf(f);
    if (!inMask(c, mask)) continue;
    // The box only narrows the candidates: a circle does not reach the corners of its box, so the
    // real shapes are tested here.
    if (!b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) continue;
    // Measured to the collider's node, not to its nearest edge, so a wide collider whose node lies
    // far off sorts after a small one close by.
    keep(hits, {c, center, {}, distance(center, c->node().position())});
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const Hit& a, const Hit& b) { return a.distance < b.distance; });
  std::vector<Ref<Collider>> out;
  out.reserve(hits.size());
  for (const Hit& h : hits) out.emplace_back(h.collider);
  return out;
}

/// A shape moved along `dir`; shapes it overlaps at the start count at distance 0.
std::vector<RaycastHit> shapeCast(PhysicsWorld& w, const b2Shape& shape, const b2Transform& xf, Vec2 dir,
                                  float distance, uint32_t mask) {
  w.syncForQuery();
  Vec2 d = dir.normalized();
  // Without a direction the cast still reports what the shape overlaps where it stands, unlike
  // raycastAll, which returns nothing then.
  float length = d == Vec2{} ? 0.0f : castLength(distance);
  b2Vec2 move = toB2(d * length);
  b2AABB start, end;
  shape.ComputeAABB(&start, xf, 0);
  b2Transform moved = xf;
  moved.p += move;
  shape.ComputeAABB(&end, moved, 0);
  // The shape moves straight and does not turn, so the box around its start and end covers the
  // whole way. A circle of radius 1 moved 10 to the right from x = 0 gives -1 to 11.
  start.Combine(end);
  std::vector<Hit> hits;
  for (b2Fixture* f : w.fixturesIn(start)) {
    Collider* c = colliderOf(f);
    if (!inMask(c, mask)) continue;
    const b2Transform& other = f->GetBody()->GetTransform();
    // Tested before the sweep because b2ShapeCast reports no hit for shapes that already overlap.
    // Such a hit has no real contact point, so it takes the shape's own position and a normal
    // against the motion.
    if (b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, other)) {
      keep(hits, {c, fromB2(xf.p), -d, 0});
      continue;
    }
    if (length <= 0) continue;
    b2ShapeCastInput in;
    // b2ShapeCast holds A still and moves B, so the collider goes in as A and the cast shape as B.
    in.proxyA.Set(f->GetShape(), 0);
    in.proxyB.Set(&shape, 0);
    in.transformA = other;
    in.transformB = xf;
    in.translationB = move;
    b2ShapeCastOutput out;
    // Lambda is the part of the move made before touching. The negated comparison also drops a
    // NaN.
    if (!b2ShapeCast(&out, &in) || !(out.lambda <= 1)) continue;
    Vec2 n = fromB2(out.normal);
    // Makes the normal face the incoming shape, as it does for the hits at the start.
    if (dot(n, d) > 0) n = -n;
    // With lambda 0.3 and length 20 the hit lies at 6.
    keep(hits, {c, fromB2(out.point), n, out.lambda * length});
  }
  return finish(hits, distance);
}

b2PolygonShape boxShape(Vec2 size) {
  b2PolygonShape box;
  // SetAsBox takes half sizes. A size of (-2, 0) gives half width 1 and half height b2_linearSlop,
  // since a polygon without area would be degenerate.
  box.SetAsBox(std::max(std::abs(size.x) * 0.5f, b2_linearSlop),
               std::max(std::abs(size.y) * 0.5f, b2_linearSlop));
  return box;
}
b2CircleShape circleShape(float radius) {
  b2CircleShape c;
  c.m_radius = std::isfinite(radius) ? std::max(0.0f, radius) : 0.0f;
  return c;
}
b2Transform at(Vec2 p, float degrees) { return b2Transform(toB2(p), b2Rot(degrees * kDegToRad)); }
// The defaults are finite, so callers pass just the values they have.
bool valid(Vec2 a, Vec2 b = {}, float c = 0) { return a.isFinite() && b.isFinite() && std::isfinite(c); }
}  // namespace

std::vector<RaycastHit> Physics::raycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask) {
  // Infinity is a valid distance, so only NaN is refused.
  if (!valid(origin, direction) || std::isnan(distance)) return {};
  PhysicsWorld& w = *world_;
  w.syncForQuery();
  Vec2 d = direction.normalized();
  if (d == Vec2{}) return {};
  float length = castLength(distance);
  std::vector<Hit> hits;
  if (length > 0) {
    RayCollector ray(hits, mask, length);
    w.world->RayCast(&ray, toB2(origin), toB2(origin + d * length));
  }
  // Box2D's rays do not see a shape that holds their start.
  b2AABB box;
  // A box two slops wide finds the candidates around the origin, and TestPoint then decides. These
  // hits have distance 0 and so come before whatever the ray meets further on.
  box.lowerBound = toB2(origin - Vec2{b2_linearSlop, b2_linearSlop});
  box.upperBound = toB2(origin + Vec2{b2_linearSlop, b2_linearSlop});
  for (b2Fixture* f : w.fixturesIn(box))
    if (Collider* c = colliderOf(f); inMask(c, mask) && f->TestPoint(toB2(origin)))
      keep(hits, {c, origin, -d, 0});
  return finish(hits, distance);
}

// Runs the full query and takes its first hit; a miss gives a default RaycastHit.
RaycastHit Physics::raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask) {
  auto all = raycastAll(origin, direction, distance, mask);
  return all.empty() ? RaycastHit{} : all.front();
}

std::vector<RaycastHit> Physics::circleCastAll(Vec2 origin, float radius, Vec2 dir, float distance,
                                               uint32_t mask) {
  if (!valid(origin, dir, radius) || std::isnan(distance)) return {};
  return shapeCast(*world_, circleShape(radius), at(origin, 0), dir, distance, mask);
}
RaycastHit Physics::circleCast(Vec2 origin, float radius, Vec2 dir, float distance, uint32_t mask) {
  auto all = circleCastAll(origin, radius, dir, distance, mask);
  return all.empty() ? RaycastHit{} : all.front();
}
std::vector<RaycastHit> Physics::boxCastAll(Vec2 center, Vec2 size, float angle, Vec2 dir, float distance,
                                            uint32_t mask) {
  // The direction is checked apart because valid takes two vectors at most.
  if (!valid(center, size, angle) || !dir.isFinite() || std::isnan(distance)) return {};
  return shapeCast(*world_, boxShape(size), at(center, angle), dir, distance, mask);
}
RaycastHit Physics::boxCast(Vec2 center, Vec2 size, float angle, Vec2 dir, float distance, uint32_t mask) {
  auto all = boxCastAll(center, size, angle, dir, distance, mask);
  return all.empty() ? RaycastHit{} : all.front();
}

std::vector<Ref<Collider>> Physics::overlapPointAll(Vec2 point, uint32_t mask) {
  if (!valid(point)) return {};
  // A circle of radius 0 stands for the point, so points go through the same path as circles and
  // boxes.
  return overlapping(*world_, circleShape(0), at(point, 0), point, mask);
}
// With several colliders under the point, the one whose node is nearest to it wins.
Ref<Collider> Physics::overlapPoint(Vec2 point, uint32_t mask) {
  auto all = overlapPointAll(point, mask);
  return all.empty() ? Ref<Collider>() : all.front();
}
std::vector<Ref<Collider>> Physics::overlapCircleAll(Vec2 center, float radius, uint32_t mask) {
  if (!valid(center, {}, radius)) return {};
  return overlapping(*world_, circleShape(radius), at(center, 0), center, mask);
}
Ref<Collider> Physics::overlapCircle(Vec2 center, float radius, uint32_t mask) {
  auto all = overlapCircleAll(center, radius, mask);
  return all.empty() ? Ref<Collider>() : all.front();
}
std::vector<Ref<Collider>> Physics::overlapBoxAll(Vec2 center, Vec2 size, float angle, uint32_t mask) {
  if (!valid(center, size, angle)) return {};
  return overlapping(*world_, boxShape(size), at(center, angle), center, mask);
}
Ref<Collider> Physics::overlapBox(Vec2 center, Vec2 size, float angle, uint32_t mask) {
  auto all = overlapBoxAll(center, size, angle, mask);
  return all.empty() ? Ref<Collider>() : all.front();
}

std::vector<Ref<Collider>> Physics::overlapColliderAll(const Collider& shape, uint32_t mask) {
  // A collider switched on just before the query gets its shape from the full sync.
  world_->sync(true);
  return world_->overlapsOf(shape, mask);
}

// Reads the fixtures as they are and does not sync, so the caller must do it first. A collider
// without fixtures gives an empty list.
std::vector<Ref<Collider>> PhysicsWorld::overlapsOf(const Collider& shape, uint32_t mask) {
  const Vec2 center = shape.node().position();
  std::vector<Hit> hits;
  for (b2Fixture* f : shape.fixtures_) {
    b2Body* own = f->GetBody();
    // A chain shape has one child for each of its edges, each with its own box.
    for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
      for (b2Fixture* g : fixturesIn(f->GetAABB(child))) {
        Collider* c = colliderOf(g);
        // Colliders carried by the same body are left out along with the shape itself.
        if (!inMask(c, mask) || c == &shape || g->GetBody() == own) continue;
        bool touching = false;
        for (int other = 0; other < g->GetShape()->GetChildCount() && !touching; ++other)
          touching = b2TestOverlap(f->GetShape(), child, g->GetShape(), other, own->GetTransform(),
                                   g->GetBody()->GetTransform());
        // The same collider may be reached through several fixtures or children; keep lists it
        // once.
        if (touching) keep(hits, {c, center, {}, distance(center, c->node().position())});
      }
    }
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const Hit& a, const Hit& b) { return a.distance < b.distance; });
  std::vector<Ref<Collider>> out;
  out.reserve(hits.size());
  for (const Hit& h : hits) out.emplace_back(h.collider);
  return out;
}

// ---- results

Node& Collision::node() const { return rigidbody ? rigidbody->node() : collider->node(); }

Vec2 Collision::totalImpulse() const {
  Vec2 sum;
  for (const ContactPoint& c : contacts)
    sum += c.normal * c.normalImpulse + Vec2{c.normal.y, -c.normal.x} * c.tangentImpulse;
  return sum;
}

// Estimates the impulse that would just stop the closing at the averaged contact: closing speed
// divided by how easily both sides yield. A body of mass 2 hitting a static one head-on at 6 gives
// 6 / 0.5 = 12.
float Collision::approachImpulse() const {
  if (contacts.empty()) return 0;
  Vec2 normal, point;
  for (const ContactPoint& c : contacts) normal += c.normal, point += c.point;
  // Opposite normals can cancel out, which leaves no direction to measure along.
  if (normal.length() == 0) return 0;
  normal = normal / normal.length();
  point = point / static_cast<float>(contacts.size());
  const float closing = dot(relativeVelocity, normal);
  if (closing <= 0) return 0;
  // How much a unit impulse along the normal at the point slows the closing, from each moving side:
  // through its mass, and through its turning when the point is off its centre of mass.
  auto yielding = [&](const Rigidbody* body) {
    // A missing, static or kinematic body does not yield and counts as infinitely heavy.
    if (!body || body->bodyType != RigidbodyType::Dynamic || body->mass <= 0) return 0.0f;
    const float arm = cross(point - body->worldCenterOfMass(), normal);
    const float inertia = body->inertia();
    // Mass 2, arm 1 and inertia 4 give 0.5 + 0.25 = 0.75.
    return 1 / body->mass + (inertia > 0 ? arm * arm / inertia : 0);
  };
  const float k = yielding(ownRigidbody) + yielding(rigidbody);
  // When neither side yields, k is 0 and the division is skipped.
  return k > 0 ? closing / k : 0;
}

// Asks the reference each time, so a stored hit turns false once its collider is no longer alive.
RaycastHit::operator bool() const { return collider.alive(); }

// The body's node wins over the collider's, which may lie further down the tree.
Node* RaycastHit::node() const {
  if (Rigidbody* rb = rigidbody.get()) return &rb->node();
  if (Collider* c = collider.get()) return &c->node();
  return nullptr;
}

}  // namespace engine
