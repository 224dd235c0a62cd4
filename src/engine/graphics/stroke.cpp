#include "engine/graphics/stroke.h"

#include <cmath>

namespace engine {
namespace {

// A join sharper than this would spike far out; its mitre is cut to this many half widths.
constexpr float kMaxMiter = 2.0f;
// Of a tile: a point this close to a tile's edge lies on it.
constexpr float kTileEdge = 1e-4f;

Color32 mix(Color32 a, Color32 b, float t) { return toColor32(lerp(toColor(a), toColor(b), t)); }

/// Writes the strip as pairs of vertices across it and the quads between consecutive pairs.
class StripWriter {
 public:
  StripWriter(const StrokeStyle& style, float total, std::vector<Vertex>& vertices, std::vector<int>& indices)
      : style_(style), total_(total), vertices_(vertices), indices_(indices) {}

  /// A pair at `along` from the start; joined to the previous pair unless `startsTile`.
  void pair(Vec2 p, Vec2 normal, float miter, float along, float u, bool startsTile = false) {
    float t = along / total_;
    float half = lerp(style_.startWidth, style_.endWidth, t) * 0.5f * miter;
    Color32 c = mix(style_.startColor, style_.endColor, t);
    int index = static_cast<int>(vertices_.size());
    vertices_.push_back({p + normal * half, {u, 1}, c});
    vertices_.push_back({p - normal * half, {u, 0}, c});
    if (previous_ >= 0 && !startsTile) {
      int a = previous_, b = index;
      indices_.insert(indices_.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    previous_ = index;
  }

 private:
  const StrokeStyle& style_;
  float total_;
  std::vector<Vertex>& vertices_;
  std::vector<int>& indices_;
  int previous_ = -1;
};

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

  const float tile = style.tileLength;
  const bool tiled = tile > 0;
  // Along a tiled stroke u runs from 0 to 1 over each tile; a pair on a tile's edge closes one tile at 1
  // and a second pair in the same place opens the next at 0.
  auto tileEnd = [&](float along) { return along / tile - (std::ceil(along / tile - kTileEdge) - 1); };

  StripWriter strip(style, total, vertices, indices);
  float along = 0;
  size_t count = closed ? n + 1 : n;
  for (size_t k = 0; k < count; ++k) {
    size_t i = k % n;
    if (k > 0) {
      Vec2 from = points[(k - 1) % n];
      float length = distance(from, points[i]);
      if (tiled && length > 0) {
        Vec2 dir = (points[i] - from) / length;
        Vec2 normal{-dir.y, dir.x};
        for (float edge = (std::floor(along / tile + kTileEdge) + 1) * tile;
             edge < along + length - kTileEdge * tile; edge += tile) {
          Vec2 p = from + dir * (edge - along);
          strip.pair(p, normal, 1, edge, 1);
          strip.pair(p, normal, 1, edge, 0, true);
        }
      }
      along += length;
    }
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
    if (!tiled) {
      strip.pair(points[i], normal, miter, along, along / total);
      continue;
    }
    float u = k == 0 ? 0 : tileEnd(along);
    strip.pair(points[i], normal, miter, along, u);
    if (u >= 1 - kTileEdge && k + 1 < count) strip.pair(points[i], normal, miter, along, 0, true);
  }
}

}  // namespace engine
