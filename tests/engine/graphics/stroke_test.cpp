// Strokes whose texture repeats along them: every quad lies within one tile, u runs from 0 to 1 over each
// tile and starts again at the tile's edge, wherever the edges fall among the points.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/graphics/stroke.h"

namespace engine {
namespace {

struct Strip {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

Strip stroke(std::vector<Vec2> points, float tileLength) {
  Strip s;
  StrokeStyle style;
  style.startWidth = style.endWidth = 0.06f;
  style.tileLength = tileLength;
  buildStroke(points, style, s.vertices, s.indices);
  return s;
}

TEST(TiledStroke, EachQuadSpansPartOfOneTileWithUFromItsStart) {
  struct Case {
    const char* what;
    std::vector<Vec2> points;
    size_t quads;
  };
  const float tile = 0.12f;
  const Case cases[] = {
      {"edges inside a segment", {{0, 0}, {0.3f, 0}}, 3},
      {"a point on an edge", {{0, 0}, {0.12f, 0}, {0.24f, 0}}, 2},
      {"a bend inside a tile", {{0, 0}, {0.05f, 0}, {0.05f, 0.05f}}, 2},
      {"a bend and an edge after it", {{0, 0}, {0.05f, 0}, {0.05f, 0.1f}}, 3},
      {"shorter than a tile", {{1, 1}, {1.05f, 1}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Strip s = stroke(c.points, tile);
    ASSERT_EQ(s.indices.size(), 6 * c.quads);
    for (size_t q = 0; q < s.indices.size(); q += 6) {
      float lo = 2, hi = -1;
      for (size_t k = q; k < q + 6; ++k) {
        float u = s.vertices[s.indices[k]].uv.x;
        lo = std::min(lo, u);
        hi = std::max(hi, u);
      }
      EXPECT_GE(lo, 0);
      EXPECT_LE(hi, 1 + 1e-4f);
      EXPECT_LT(lo, hi);
    }
    EXPECT_FLOAT_EQ(s.vertices.front().uv.x, 0);
  }
  // Half a tile past the last edge ends half way through its tile.
  EXPECT_NEAR(stroke({{0, 0}, {0.3f, 0}}, tile).vertices.back().uv.x, 0.5f, 1e-4f);
}

TEST(TiledStroke, WithoutATileTheTextureStretchesOverTheWholeLength) {
  Strip s = stroke({{0, 0}, {0.1f, 0}, {0.4f, 0}}, 0);
  ASSERT_EQ(s.vertices.size(), 6u);
  EXPECT_FLOAT_EQ(s.vertices[2].uv.x, 0.25f);
  EXPECT_FLOAT_EQ(s.vertices[4].uv.x, 1);
}

}  // namespace
}  // namespace engine
