#include "engine/physics/colliders.h"

#include <algorithm>

#include "engine/physics/shapes.h"

namespace engine {

namespace {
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
}  // namespace

void BoxCollider::buildPieces(const Affine& m, std::vector<ConvexPiece>& out) const {
  addBox(m, offset, Vec2{std::abs(size.x), std::abs(size.y)} * 0.5f, out);
}

void CircleCollider::buildPieces(const Affine& m, std::vector<ConvexPiece>& out) const {
  addCircle(m, offset, radius, std::max(m.ex.length(), m.ey.length()), out);
}

void CapsuleCollider::buildPieces(const Affine& m, std::vector<ConvexPiece>& out) const {
  bool vertical = direction == CapsuleDirection::Vertical;
  Vec2 s{std::abs(size.x), std::abs(size.y)};
  float radius = (vertical ? s.x : s.y) * 0.5f;
  float half = std::max(0.0f, (vertical ? s.y : s.x) * 0.5f - radius);
  Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
  float across = vertical ? m.ex.length() : m.ey.length();
  addCircle(m, offset + axis * half, radius, across, out);
  if (half * (vertical ? m.ey.length() : m.ex.length()) < shapes::kMinEdge) return;  // just a circle
  addCircle(m, offset - axis * half, radius, across, out);
  addBox(m, offset, vertical ? Vec2{radius, half} : Vec2{half, radius}, out);
}

void PolygonCollider::buildPieces(const Affine& m, std::vector<ConvexPiece>& out) const {
  std::vector<Vec2> mapped;
  mapped.reserve(points.size());
  for (Vec2 p : points) mapped.push_back(m.apply(p + offset));
  shapes::decompose(mapped, out);
}

}  // namespace engine
