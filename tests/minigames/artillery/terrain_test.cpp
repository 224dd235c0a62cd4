// The terrain builder: ear clipping over outlines, the collider it gives, and the shipped maps closed on
// every side.
#include <gtest/gtest.h>

#include "artillery_fixture.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/colliders.h"
#include "engine/templates/templates.h"
#include "minigames/artillery/tavrik_create_sprite.h"

namespace artillery_testing {
namespace {

using engine::Vec2;

// One row of the clipping table: a label printed on failure, the markers in drawing order, and how
// many triangles they must yield.
struct Outline {
  const char* what;
  std::vector<Vec2> points;
  // Counts triangles, not indices. A clockwise outline of n points cut whole gives n - 2, so the
  // seven-point valley gives 5; 0 means the outline yields no mesh at all.
  size_t triangles;
};

TEST(TavrikTerrain, EarClippingCutsClockwiseOutlinesWhole) {
  const Outline cases[] = {
      {"a clockwise square", {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, 2},
      {"three markers in a row: a flat triangle", {{0, 0}, {1, 0}, {2, 0}}, 1},
      {"a counter-clockwise square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0},
      {"two markers", {{0, 0}, {1, 0}}, 0},
      {"a concave ground with a valley", {{-3, 0}, {-1, 0}, {0, -1}, {1, 0}, {3, 0}, {3, -3}, {-3, -3}}, 5},
  };
  for (const Outline& c : cases) {
    // A new scene for each row, so the count never includes triangles from the row before.
    engine::Scene scene;
    auto& mesh = scene.createNode("ground").add<engine::MeshRenderer>();
    TopLane::AAtrox::TavrikCreateSprite::CaculateMesh(c.points, mesh);
    // The mesh stores three indices per triangle: the square's 2 triangles make 6 entries.
    EXPECT_EQ(mesh.triangles.size(), 3 * c.triangles) << c.what;
  }
}

TEST(TavrikTerrain, APointOnAnEdgeIsNotInsideAndAPointWithinIs) {
  using TopLane::AAtrox::TavrikCreateSprite;
  // A right triangle whose long side is the line x + y = 2: (0.5, 0.5) sums to 1 and is within,
  // (2, 2) sums to 4 and is beyond it.
  const Vec2 a{0, 0}, b{2, 0}, c{0, 2};
  EXPECT_TRUE(TavrikCreateSprite::IsInside(a, b, c, {0.5f, 0.5f}));
  EXPECT_FALSE(TavrikCreateSprite::IsInside(a, b, c, {1, 0}));  // on an edge
  EXPECT_FALSE(TavrikCreateSprite::IsInside(a, b, c, {0, 0}));  // a corner
  EXPECT_FALSE(TavrikCreateSprite::IsInside(a, b, c, {2, 2}));
  // A marker on the edge of a candidate ear lets the ear be clipped; one inside it does not.
  engine::Scene scene;
  auto& mesh = scene.createNode("ground").add<engine::MeshRenderer>();
  // The corner (0, 2) has (0, 0) and (2, 0) as neighbours, and (1, 0) lies on the line between
  // them. All four points must still be used, giving two triangles, or six indices.
  TavrikCreateSprite::CaculateMesh({{0, 2}, {2, 0}, {1, 0}, {0, 0}}, mesh);
  EXPECT_EQ(mesh.triangles.size(), 6u);
}

TEST(TavrikTerrain, TheColliderTakesTheOutlineAndItsMaterial) {
  engine::Scene scene;
  auto& collider = scene.createNode("ground").add<engine::PolygonCollider>();
  TopLane::AAtrox::TavrikCreateSprite::GeneratePolygonCollider({{0, 1}, {1, 1}, {1, 0}, {0, 0}}, &collider,
                                                               0.2f, 0.2f);
  EXPECT_EQ(collider.points.size(), 4u);
  EXPECT_FLOAT_EQ(collider.material->friction, 0.2f);
  EXPECT_FLOAT_EQ(collider.material->bounciness, 0.2f);
  // An empty outline comes with a null collider here; the check is simply that the call returns
  // without touching it.
  TopLane::AAtrox::TavrikCreateSprite::GeneratePolygonCollider({}, nullptr, 0.2f, 0.2f);  // nothing to fill
}

class ShippedMaps : public ArtilleryTest, public testing::WithParamInterface<const char*> {};

TEST_P(ShippedMaps, AreBuiltWithoutMarkersAndClosedOnEverySide) {
  engine::Node& map = templates->instantiate(GetParam());
  frames(1);
  int grounds = 0;
  for (auto* ground : map.getAllInChildren<TavrikCreateSprite>()) {
    ++grounds;
    EXPECT_EQ(ground->node().childCount(), 0u) << ground->node().path() << " kept its markers";
    const auto& mesh = ground->node().require<engine::MeshRenderer>();
    const auto& collider = ground->node().require<engine::PolygonCollider>();
    // Ties the drawn ground to the solid one: clipping that stops early leaves fewer than n - 2
    // triangles for the collider's n points. An empty collider fails too, since the unsigned
    // subtraction wraps.
    EXPECT_EQ(mesh.triangles.size(), 3 * (collider.points.size() - 2)) << ground->node().path();
    EXPECT_EQ(ground->node().layer(), 0) << "the ground lies on the layer Default";
  }
  // Keeps the loop above from passing on a map where it found no grounds.
  EXPECT_GE(grounds, 4);
  // From where each fighter stands, every way out meets the ground, a wall or the ceiling.
  const uint32_t ground = TavrikGroundMask(scene);
  for (Vec2 from : {TavrikGameManager::kPlayerStart, TavrikGameManager::kEnemyStart}) {
    EXPECT_TRUE(scene.physics().raycast(from, {0, -1}, 3, ground)) << "no ground under " << from.x;
    for (Vec2 way : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0.7f, 0.7f}, Vec2{-0.7f, 0.7f}})
      EXPECT_TRUE(scene.physics().raycast(from, way, 40, ground)) << "open toward " << way.x << ", " << way.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Artillery, ShippedMaps,
                         testing::Values("MiniGame/Maps/Valley", "MiniGame/Maps/Canyon"));

}  // namespace
}  // namespace artillery_testing
