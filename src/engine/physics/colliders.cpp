/*
 * Turns each collider's values into convex pieces in its body's frame, and copies a collider onto
 * another node. The shapes helpers decide whether a box or circle is kept, so a collider can end
 * up with no pieces.
 */
#include "engine/physics/colliders.h"

#include <algorithm>

#include "engine/physics/shapes.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
// Maps the corners one by one, so rotation and shear carry through. They start counter-clockwise;
// a mirroring map hands them on clockwise.
void addBox(const Affine& m, Vec2 center, Vec2 half, std::vector<ConvexPiece>& out) {
  Vec2 corners[4] = {m.apply(center + Vec2{-half.x, -half.y}), m.apply(center + Vec2{half.x, -half.y}),
                     m.apply(center + Vec2{half.x, half.y}), m.apply(center + Vec2{-half.x, half.y})};
  ConvexPiece p;
  if (shapes::convexPiece(corners, p)) out.push_back(p);
}
void addCircle(const Affine& m, Vec2 center, float radius, float scale, std::vector<ConvexPiece>& out) {
  ConvexPiece p;
  if (shapes::circlePiece(m.apply(center), std::abs(radius) * scale, p)) out.push_back(p);
}

// Returns nullptr before touching the node when the kind differs, so copyCollider can try one kind
// after another.
template <class T, class F>
Collider* copyAs(const Collider& from, Node& onto, F copyShape) {
  const auto* same = dynamic_cast<const T*>(&from);
  if (!same) return nullptr;
  T& made = onto.add<T>();
  copyShape(*same, made);
  return &made;
}
}  // namespace

Collider* copyCollider(const Collider& from, Node& onto) {
  Collider* made = copyAs<BoxCollider>(from, onto, [](auto& a, auto& b) { b.size = a.size; });
  if (!made) made = copyAs<CircleCollider>(from, onto, [](auto& a, auto& b) { b.radius = a.radius; });
  if (!made)
    made = copyAs<CapsuleCollider>(from, onto, [](auto& a, auto& b) {
      b.size = a.size;
      b.direction = a.direction;
    });
  if (!made) made = copyAs<PolygonCollider>(from, onto, [](auto& a, auto& b) { b.points = a.points; });
  if (!made) return nullptr;
  made->offset = from.offset;
  made->isTrigger = from.isTrigger;
  made->material = from.material;
  made->usedByEffector = from.usedByEffector;
  return made;
}

void BoxCollider::buildPieces(const Affine& m, std::vector<ConvexPiece>& out) const {
  addBox(m, offset, Vec2{std::abs(size->x), std::abs(size->y)} * 0.5f, out);
}

void CircleCollider::buildPieces(const Affine& m, std::vector<ConvexPiece>& out) const {
  // Radius 0.5 under axis lengths 2 and 1 gives 1.
  addCircle(m, offset, radius, std::max(m.ex.length(), m.ey.length()), out);
}

void CapsuleCollider::buildPieces(const Affine& m, std::vector<ConvexPiece>& out) const {
  bool vertical = direction == CapsuleDirection::Vertical;
  Vec2 s{std::abs(size->x), std::abs(size->y)};
  float radius = (vertical ? s.x : s.y) * 0.5f;
  // The default size of 0.5 by 1, vertical, gives radius 0.25 and half 0.25. A vertical 2 by 1
  // would give -0.5, so it is held at 0 and leaves one circle of radius 1.
  float half = std::max(0.0f, (vertical ? s.y : s.x) * 0.5f - radius);
  Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
  float across = vertical ? m.ex.length() : m.ey.length();
  addCircle(m, offset + axis * half, radius, across, out);
  // Measured after scaling, in the body's frame. The first circle is already in the list, and
  // returning here avoids a second one almost on top of it and a nearly flat box.
  if (half * (vertical ? m.ey.length() : m.ex.length()) < shapes::kMinEdge) return;  // just a circle
  addCircle(m, offset - axis * half, radius, across, out);
  addBox(m, offset, vertical ? Vec2{radius, half} : Vec2{half, radius}, out);
}

void PolygonCollider::buildPieces(const Affine& m, std::vector<ConvexPiece>& out) const {
  std::vector<Vec2> mapped;
  mapped.reserve(points.size());
  // The offset is added before mapping, so it turns and scales with the node.
  for (Vec2 p : points) mapped.push_back(m.apply(p + offset));
  shapes::decompose(mapped, out);
}

}  // namespace engine
