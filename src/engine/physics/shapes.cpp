/*
 * Turns points, circles and polygons into convex pieces, and drops what is too small. A polygon is
 * cleaned, wound counter-clockwise, cut into triangles and merged back into larger convex parts;
 * one that cannot be cut falls back to its hull. Both hulls and polygon parts end in toPiece,
 * which checks them before filling a piece. The winding must be settled before the convexity test
 * and the cutting, as both read the sign of cross products.
 */
#include "engine/physics/shapes.h"

#include <algorithm>
#include <cmath>

namespace engine::shapes {

namespace {

constexpr float kCollinear = 1e-4f;  // |sin| of the angle below which three points count as in a line

// Must pass before hull sorts the points: a NaN would break the ordering that std::sort requires.
bool finitePoints(std::span<const Vec2> pts) {
  return std::all_of(pts.begin(), pts.end(), [](Vec2 p) { return p.isFinite(); });
}

// Positive for counter-clockwise points, negative for clockwise ones.
float signedArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) a += cross(p[i], p[(i + 1) % n]);
  return a * 0.5f;
}

/// Drops points closer than kMinEdge to the previous one and points in a line with their neighbours.
void clean(std::vector<Vec2>& p) {
  // Removing a point gives its neighbours new edges, so passes repeat until one removes nothing.
  bool changed = true;
  while (changed && p.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
      size_t n = p.size();
      Vec2 prev = p[(i + n - 1) % n], cur = p[i], next = p[(i + 1) % n];
      Vec2 e1 = cur - prev, e2 = next - cur;
      float l1 = e1.length(), l2 = e2.length();
      bool weld = l1 < kMinEdge;
      // Scaling by both lengths compares the sine of the angle, whatever the size. With edges 2
      // and 3 the limit is 0.0006.
      bool line = !weld && l2 >= kMinEdge && std::abs(cross(e1, e2)) <= kCollinear * l1 * l2;
      if (weld || line) {
        p.erase(p.begin() + static_cast<ptrdiff_t>(i));
        changed = true;
        // At i = 0 this wraps around, and the loop's ++i brings it back to 0, so the point that
        // moved into the gap is looked at too.
        --i;
      }
    }
  }
}

// Monotone chain: the sorted points are walked rightward for the lower side and back for the
// upper, giving counter-clockwise order. Points in line are popped as well.
std::vector<Vec2> hull(std::span<const Vec2> in) {
  std::vector<Vec2> pts(in.begin(), in.end());
  std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (pts.size() < 3) return pts;
  std::vector<Vec2> h(2 * pts.size());
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross(h[k - 1] - h[k - 2], pts[i] - h[k - 2]) <= 0) --k;
    h[k++] = pts[i];
  }
  // The bound t keeps the upper side from popping points of the finished lower side.
  for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(h[k - 1] - h[k - 2], pts[i - 1] - h[k - 2]) <= 0) --k;
    h[k++] = pts[i - 1];
  }
  // The walk back ends on the starting point, which is already in the list.
  h.resize(k - 1);
  return h;
}

bool isConvex(const std::vector<Vec2>& p) {
  for (size_t i = 0, n = p.size(); i < n; ++i)
    if (cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]) < 0) return false;
  return true;
}

// Works on its own copy and leaves out untouched on failure.
bool toPiece(std::vector<Vec2> p, ConvexPiece& out) {
  clean(p);
  if (p.size() < 3 || p.size() > ConvexPiece::kMaxVertices) return false;
  if (signedArea(p) < 0) std::reverse(p.begin(), p.end());
  if (!isConvex(p) || signedArea(p) < kMinArea) return false;
  out.circle = false;
  out.count = static_cast<int>(p.size());
  std::copy(p.begin(), p.end(), out.vertices);
  return true;
}

bool pointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

/// Ear clipping of a counter-clockwise simple polygon; false when no ear is found (it crosses itself).
bool triangulate(std::vector<Vec2> p, std::vector<std::vector<Vec2>>& tris) {
  while (p.size() > 3) {
    size_t n = p.size();
    bool clipped = false;
    for (size_t i = 0; i < n; ++i) {
      Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
      // Only a corner that turns left can be an ear.
      if (cross(b - a, c - b) <= 0) continue;  // reflex
      bool empty = true;
      for (size_t j = 0; j < n && empty; ++j) {
        if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
        if (p[j] != a && p[j] != b && p[j] != c && pointInTriangle(p[j], a, b, c)) empty = false;
      }
      if (!empty) continue;
      tris.push_back({a, b, c});
      p.erase(p.begin() + static_cast<ptrdiff_t>(i));
      clipped = true;
      break;
    }
    // May leave triangles in tris, so the caller clears them before using the hull.
    if (!clipped) return false;
  }
  tris.push_back(p);
  return true;
}

/// Joins two convex pieces that share an edge when the union is convex and small enough.
bool tryMerge(const std::vector<Vec2>& a, const std::vector<Vec2>& b, std::vector<Vec2>& out) {
  size_t na = a.size(), nb = b.size();
  // The two shared corners count once: 5 and 5 give 8, which fits, while 6 and 5 give 9.
  if (na + nb - 2 > ConvexPiece::kMaxVertices) return false;
  for (size_t i = 0; i < na; ++i) {
    Vec2 p = a[i], q = a[(i + 1) % na];
    for (size_t j = 0; j < nb; ++j) {
      // Two counter-clockwise pieces run along a shared edge in opposite directions. Exact
      // comparison works because the corners are unchanged copies of the same points.
      if (b[j] != q || b[(j + 1) % nb] != p) continue;
      out.clear();
      for (size_t k = 0; k < na; ++k) out.push_back(a[(i + 1 + k) % na]);  // q ... p
      for (size_t k = 2; k < nb; ++k) out.push_back(b[(j + k) % nb]);      // after p, before q
      return isConvex(out);
    }
  }
  return false;
}

}  // namespace

bool convexPiece(std::span<const Vec2> points, ConvexPiece& out) {
  if (points.size() < 3 || !finitePoints(points)) return false;
  return toPiece(hull(points), out);
}

bool circlePiece(Vec2 center, float radius, ConvexPiece& out) {
  if (!center.isFinite() || !std::isfinite(radius) || radius < kMinEdge) return false;
  out.circle = true;
  out.center = center;
  out.radius = radius;
  out.count = 0;
  return true;
}

void decompose(std::span<const Vec2> polygon, std::vector<ConvexPiece>& out) {
  if (polygon.size() < 3 || !finitePoints(polygon)) return;
  std::vector<Vec2> p(polygon.begin(), polygon.end());
  clean(p);
  if (p.size() < 3) return;
  if (signedArea(p) < 0) std::reverse(p.begin(), p.end());
  ConvexPiece piece;
  // A convex polygon with too many vertices goes on to be cut up.
  if (isConvex(p) && p.size() <= ConvexPiece::kMaxVertices) {
    if (toPiece(p, piece)) out.push_back(piece);
    return;
  }
  std::vector<std::vector<Vec2>> parts;
  if (!triangulate(p, parts)) {
    parts.clear();
    std::vector<Vec2> h = hull(p);
    // A hull of more than 8 points keeps 8 of them spread around it.
    if (h.size() > ConvexPiece::kMaxVertices) {
      std::vector<Vec2> few;
      // From 12 points this takes 0, 1, 3, 4, 6, 7, 9 and 10.
      for (size_t i = 0; i < ConvexPiece::kMaxVertices; ++i)
        few.push_back(h[i * h.size() / ConvexPiece::kMaxVertices]);
      h = std::move(few);
    }
    parts.push_back(std::move(h));
  }
  std::vector<Vec2> merged;
  // Erasing a part shifts the indices, so the search restarts after each merge. It ends because
  // each merge leaves one part fewer.
  for (bool again = true; again;) {
    again = false;
    for (size_t i = 0; i < parts.size() && !again; ++i)
      for (size_t j = i + 1; j < parts.size() && !again; ++j)
        if (tryMerge(parts[i], parts[j], merged)) {
          parts[i] = merged;
          parts.erase(parts.begin() + static_cast<ptrdiff_t>(j));
          again = true;
        }
  }
  for (auto& part : parts)
    if (toPiece(part, piece)) out.push_back(piece);
}

}  // namespace engine::shapes
