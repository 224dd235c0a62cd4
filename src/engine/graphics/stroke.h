#pragma once
// Thick lines as triangles: a strip along the points with mitred joins, for lines, outlines and trails.
#include <span>
#include <vector>

#include "engine/graphics/renderer.h"

namespace engine {

struct StrokeStyle {
  float startWidth = 0.1f, endWidth = 0.1f;
  Color32 startColor, endColor;
  bool closed = false;
  /// Above 0 the texture repeats every that many units along the stroke, instead of being stretched over
  /// its whole length.
  float tileLength = 0;
};

/// Appends the stroke's vertices and triangle indices (numbered from the vertices already there). Width and
/// colour run from start to end along the length.
void buildStroke(std::span<const Vec2> points, const StrokeStyle& style, std::vector<Vertex>& vertices,
                 std::vector<int>& indices);

}  // namespace engine
