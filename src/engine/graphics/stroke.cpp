#include "engine/graphics/stroke.h"

namespace engine {
namespace {

// A join sharper than this would spike far out; its mitre is cut to this many half widths.
constexpr float kMaxMiter = 2.0f;

Color32 mix(Color32 a, Color32 b, float t) { return toColor32(lerp(toColor(a), toColor(b), t)); }

}  // namespace

void buildStroke(std::span<const Vec2> points, const StrokeStyle& style, std::vector<Vertex>& vertices,
                 std::vector<int>& indices) {
  size_t n = points.size();
  if (n < 2) return;
  bool closed = style.closed && n > 2;
  float total = 0;
  for (size_t i = 1; i < n; ++i) total += distance(points[i - 1], points[i]);
  if (closed) total += distance(points[n - 1], points[0]);
  if (total <= 0) return;

  int base = static_cast<int>(vertices.size());
  float along = 0;
  size_t count = closed ? n + 1 : n;
  for (size_t k = 0; k < count; ++k) {
    size_t i = k % n;
    if (k > 0) along += distance(points[(k - 1) % n], points[i]);
    float t = along / total;
    bool hasPrev = closed || k > 0, hasNext = closed || k + 1 < n;
    Vec2 dirIn = hasPrev ? (points[i] - points[(i + n - 1) % n]).normalized() : Vec2{};
    Vec2 dirOut = hasNext ? (points[(i + 1) % n] - points[i]).normalized() : Vec2{};
    Vec2 dir = (dirIn + dirOut).normalized();
    if (dir == Vec2{}) dir = hasNext ? dirOut : dirIn;
    Vec2 normal{-dir.y, dir.x};
    // Mitre: keep the strip's edges parallel to both segments at the join.
    Vec2 segNormal = hasNext ? Vec2{-dirOut.y, dirOut.x} : Vec2{-dirIn.y, dirIn.x};
    float cosHalf = dot(normal, segNormal);
    float miter = cosHalf > 1.0f / kMaxMiter ? 1.0f / cosHalf : kMaxMiter;
    float half = lerp(style.startWidth, style.endWidth, t) * 0.5f * miter;
    Color32 c = mix(style.startColor, style.endColor, t);
    vertices.push_back({points[i] + normal * half, {t, 1}, c});
    vertices.push_back({points[i] - normal * half, {t, 0}, c});
  }
  for (size_t k = 0; k + 1 < count; ++k) {
    int a = base + static_cast<int>(2 * k);
    indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
}

}  // namespace engine
