/*
 * Splits known polygons and compares what comes out with what went in. The two helpers judge a
 * piece without the code under test: one measures its signed area, the other checks which way it
 * turns. Points that enclose nothing usable have to give no piece at all.
 */
#include "engine/physics/shapes.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Half the sum of the edges' cross products, positive when counter-clockwise: a unit square from
// the origin sums 0 + 1 + 1 + 0 and gives 1.
float area(const ConvexPiece& p) {
  float a = 0;
  for (int i = 0; i < p.count; ++i) a += cross(p.vertices[i], p.vertices[(i + 1) % p.count]);
  return a / 2;
}
bool convexCounterClockwise(const ConvexPiece& p) {
  for (int i = 0; i < p.count; ++i) {
    Vec2 a = p.vertices[i], b = p.vertices[(i + 1) % p.count], c = p.vertices[(i + 2) % p.count];
    // Zero fails too, so a piece may not keep a point lying on its edge, such as (1, 0) between
    // (0, 0) and (2, 0).
    if (cross(b - a, c - b) <= 0) return false;
  }
  return true;
}
}  // namespace

TEST(Shapes, ConcavePolygonsBecomeConvexPiecesOfAtMostEightVertices) {
  std::vector<Vec2> star;
  for (int i = 0; i < 20; ++i) star.push_back(directionOf(18.0f * i) * (i % 2 ? 0.4f : 1.0f));
  float starArea = 0;
  for (size_t i = 0; i < star.size(); ++i) starArea += cross(star[i], star[(i + 1) % star.size()]) / 2;
  const std::pair<std::vector<Vec2>, float> cases[] = {
      {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},  // an L
      {{{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}}, 3},  // the same, clockwise
      {star, starArea},                                       // 20 points
      {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}, 2},          // a point on an edge
  };
  for (auto& [polygon, expected] : cases) {
    std::vector<ConvexPiece> pieces;
    shapes::decompose(polygon, pieces);
    ASSERT_FALSE(pieces.empty());
    float total = 0;
    for (auto& p : pieces) {
      EXPECT_LE(p.count, 8);
      EXPECT_GE(p.count, 3);
      EXPECT_TRUE(convexCounterClockwise(p));
      total += area(p);
    }
    // The areas must add up to the polygon's, which shows area lost or counted twice: the L has 2
    // + 1 = 3.
    EXPECT_NEAR(total, expected, 1e-4);
  }
}

TEST(Shapes, DegeneratePointsGiveNoPiece) {
  ConvexPiece p;
  const std::vector<Vec2> cases[] = {
      {{0, 0}, {1, 0}, {2, 0}},            // in a line
      {{0, 0}, {0.001f, 0}, {0, 0.001f}},  // too small
      {{0, 0}, {kNaN, 1}, {1, 1}},         // not finite
      {{0, 0}, {1, 0}},                    // too few
  };
  for (auto& pts : cases) EXPECT_FALSE(shapes::convexPiece(pts, p));
  std::vector<ConvexPiece> none;
  shapes::decompose(cases[0], none);
  EXPECT_TRUE(none.empty());
  EXPECT_FALSE(shapes::circlePiece({0, 0}, 0, p));
  EXPECT_TRUE(shapes::circlePiece({0, 0}, 0.1f, p));
}
