#pragma once
// Turning shapes into pieces that Box2D accepts: convex, 3 to 8 vertices far enough apart, no three in a
// line, with some area; circles with some radius. Anything smaller is left out, not passed on.
#include <span>
#include <vector>

#include "engine/physics/collider.h"

namespace engine::shapes {

/// The shortest edge and smallest radius kept (units): Box2D welds points closer than half of it.
inline constexpr float kMinEdge = 0.005f;
inline constexpr float kMinArea = 1e-5f;

/// The convex hull of the points as one piece; false when it is degenerate or has more than 8 vertices.
bool convexPiece(std::span<const Vec2> points, ConvexPiece& out);
/// A circle piece; false when the radius is too small or not finite.
bool circlePiece(Vec2 center, float radius, ConvexPiece& out);
/// Cuts a simple polygon (either winding) into convex pieces of at most 8 vertices, appended to `out`.
/// Repeated and collinear points are dropped; a polygon that crosses itself gives its convex hull.
void decompose(std::span<const Vec2> polygon, std::vector<ConvexPiece>& out);

}  // namespace engine::shapes
