// The editable collider shapes on their real templates and rows: what a dragged handle does to the
// others, what typed numbers do, the outlines, and the round trip through a stored shape.
#include <gtest/gtest.h>

#include <cmath>

#include "../framework/hub_fixture.h"
#include "framework/views/find_descendant.h"
#include "modeditor/collider_visualize.h"

using namespace Bramwick;
using engine::Vec2;

namespace {

class ColliderShapes : public testing_support::HubTest {
 protected:
  static constexpr const char* kShapes[] = {"Other/BoxColliderEdit", "Other/CircleColliderEdit",
                                            "Other/CapsuleColliderEdit"};
  static constexpr const char* kRows[] = {"UI/BoxColliderPanel", "UI/CircleColliderPanel",
                                          "UI/CapsuleColliderPanel"};
  /// A shape of that kind bound to a fresh row, its part at `at`.
  BaseColliderVisualize& make(ColliderType type, Vec2 at = {0.4f, -0.2f}) {
    const int i = static_cast<int>(type);
    engine::Node& row = templates->instantiate(kRows[i]);
    engine::Node& shape = templates->instantiate(kShapes[i], nullptr, at, 0);
    frames(1);
    auto& s = shape.require<BaseColliderVisualize>();
    s.SetParaUI(row);
    return s;
  }
  engine::InputField& field(BaseColliderVisualize& s, const char* name) {
    return PyxenFramework::findDescendant(*s.row(), name).require<engine::InputField>();
  }
  std::string text(BaseColliderVisualize& s, const char* name) { return field(s, name).text; }
  /// Types into a field and ends the edit, as the player does.
  void type(BaseColliderVisualize& s, const char* name, const std::string& t) {
    auto& f = field(s, name);
    f.activate();
    f.setTextWithoutNotify(t);
    f.endEdit();
  }
  void drag(BaseColliderVisualize& s, int handle, Vec2 local) {
    s.handle(handle).setLocalPosition(local);
    s.UpdateVisualCollider(s.handle(handle));
  }
  static void near(Vec2 a, Vec2 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-5f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-5f) << what;
  }
};

}  // namespace

TEST_F(ColliderShapes, NewShapesShowTheirDefaultNumbersAndOutlines) {
  struct Case {
    ColliderType type;
    std::vector<std::pair<const char*, const char*>> fields;
    size_t outlinePoints;
  };
  const Case cases[] = {
      {ColliderType::Box,
       {{"inputFieldX", "0"}, {"inputFieldY", "0"}, {"inputFieldWidth", "0.1"}, {"inputFieldHeight", "0.1"}},
       5},
      {ColliderType::Circle, {{"inputFieldX", "0"}, {"inputFieldY", "0"}, {"inputFieldRadius", "0.05"}}, 33},
      {ColliderType::Capsule,
       {{"inputFieldX", "0"}, {"inputFieldY", "0"}, {"inputFieldWidth", "0.1"}, {"inputFieldHeight", "0.16"}},
       36},
  };
  for (const Case& c : cases) {
    auto& s = make(c.type);
    for (auto& [name, expected] : c.fields) EXPECT_EQ(text(s, name), expected) << name;
    ASSERT_EQ(s.mainLine->points.size(), c.outlinePoints);
    // The outline is in world positions around the part, and closes on itself.
    near(s.mainLine->points.front(), s.mainLine->points.back(), "closed");
    for (Vec2 p : s.mainLine->points) EXPECT_LT(std::hypot(p.x - 0.4f, p.y + 0.2f), 0.1f);
  }
}

TEST_F(ColliderShapes, ABoxCornerPullsItsTwoNeighbours) {
  // handle moved, where to; then where each of the four corners ends and the numbers shown
  struct Case {
    int moved;
    Vec2 to;
    Vec2 corners[4];
    const char* x;
    const char* y;
    const char* w;
    const char* h;
  };
  const Case cases[] = {
      {2,
       {0.2f, 0.3f},
       {{-0.05f, -0.05f}, {0.2f, -0.05f}, {0.2f, 0.3f}, {-0.05f, 0.3f}},
       "0.075",
       "0.125",
       "0.25",
       "0.35"},
      {0,
       {-0.1f, -0.2f},
       {{-0.1f, -0.2f}, {0.05f, -0.2f}, {0.05f, 0.05f}, {-0.1f, 0.05f}},
       "-0.025",
       "-0.075",
       "0.15",
       "0.25"},
      // Past the opposite corner: the size stays positive, the centre between them.
      {0,
       {0.15f, 0.25f},
       {{0.15f, 0.25f}, {0.05f, 0.25f}, {0.05f, 0.05f}, {0.15f, 0.05f}},
       "0.1",
       "0.15",
       "0.1",
       "0.2"},
      {1,
       {0.1f, 0.0f},
       {{-0.05f, 0.0f}, {0.1f, 0.0f}, {0.1f, 0.05f}, {-0.05f, 0.05f}},
       "0.025",
       "0.025",
       "0.15",
       "0.05"},
      {3,
       {-0.2f, 0.1f},
       {{-0.2f, -0.05f}, {0.05f, -0.05f}, {0.05f, 0.1f}, {-0.2f, 0.1f}},
       "-0.075",
       "0.025",
       "0.25",
       "0.15"},
  };
  for (const Case& c : cases) {
    auto& s = make(ColliderType::Box);
    drag(s, c.moved, c.to);
    const std::string what = "handle " + std::to_string(c.moved);
    for (int i = 0; i < 4; ++i) near(s.handlePos(i), c.corners[i], what + " corner " + std::to_string(i));
    EXPECT_EQ(text(s, "inputFieldX"), c.x) << what;
    EXPECT_EQ(text(s, "inputFieldY"), c.y) << what;
    EXPECT_EQ(text(s, "inputFieldWidth"), c.w) << what;
    EXPECT_EQ(text(s, "inputFieldHeight"), c.h) << what;
    near(s.mainLine->points[2], s.node().transformPoint(c.corners[2]), what + " outline");
  }
}

TEST_F(ColliderShapes, CircleAndCapsuleHandlesKeepTheirShape) {
  {
    auto& c = make(ColliderType::Circle);
    drag(c, 2, {0.25f, 0.07f});  // the right handle, off its line: it takes the left handle's y
    near(c.handlePos(2), {0.25f, 0}, "right");
    near(c.handlePos(1), {0.1f, -0.15f}, "bottom");
    near(c.handlePos(3), {0.1f, 0.15f}, "top");
    EXPECT_EQ(text(c, "inputFieldX"), "0.1");
    EXPECT_EQ(text(c, "inputFieldRadius"), "0.15");
    drag(c, 3, {0.5f, 0.35f});  // the top handle takes the bottom's x
    near(c.handlePos(3), {0.1f, 0.35f}, "top");
    near(c.handlePos(0), {-0.15f, 0.1f}, "left");
    EXPECT_EQ(text(c, "inputFieldRadius"), "0.25");
  }
  {
    auto& k = make(ColliderType::Capsule);
    drag(k, 0, {0.3f, 0.04f});  // the left handle onto and past the right one stops 0.02 short of it
    near(k.handlePos(0), {0.03f, 0}, "left stops");
    EXPECT_EQ(text(k, "inputFieldWidth"), "0.02");
    EXPECT_EQ(text(k, "inputFieldHeight"), "0.16");
    EXPECT_EQ(text(k, "inputFieldX"), "0.04");
    drag(k, 3, {0.2f, -0.5f});  // the top handle below the bottom one: it stops 0.02 above it
    near(k.handlePos(3), {0.04f, -0.06f}, "top stops");
    EXPECT_EQ(text(k, "inputFieldHeight"), "0.02");
    drag(k, 2, {0.5f, 0.0f});  // now wider than high: it lies down, its ends the height's half
    ASSERT_EQ(k.mainLine->points.size(), 36u);
    const Vec2 origin = k.node().position();
    near(k.mainLine->points[17] - origin, {0.5f - 0.01f, -0.08f}, "bottom side");
  }
}

TEST_F(ColliderShapes, TypedNumbersPlaceTheHandles) {
  auto& c = make(ColliderType::Circle);
  type(c, "inputFieldRadius", "0.2");
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(std::hypot(c.handlePos(i).x, c.handlePos(i).y), 0.2f, 1e-5f);
  ASSERT_EQ(c.mainLine->points.size(), 33u);
  type(c, "inputFieldX", "0,1");  // a comma reads as a point
  EXPECT_EQ(text(c, "inputFieldX"), "0.1");
  type(c, "inputFieldY", "");  // an empty field is 0
  EXPECT_EQ(text(c, "inputFieldY"), "0");
  // Text that is no number puts back the last good one and moves nothing.
  for (const char* bad : {"-", ".", "1e40", "-."}) {
    type(c, "inputFieldRadius", bad);
    EXPECT_EQ(text(c, "inputFieldRadius"), "0.2") << bad;
    near(c.handlePos(2), {0.3f, 0}, bad);
  }

  auto& k = make(ColliderType::Capsule);
  type(k, "inputFieldWidth", "0.01");  // below the least width: 0.02, the right side staying put
  EXPECT_EQ(text(k, "inputFieldWidth"), "0.02");
  near(k.handlePos(2), {0.005f, 0}, "right stays");
  type(k, "inputFieldHeight", "0.01");  // a low height is not corrected
  EXPECT_EQ(text(k, "inputFieldHeight"), "0.01");
}

TEST_F(ColliderShapes, AStoredShapeComesBackAsItWasSaved) {
  const DataColliderSave stored[] = {
      {ColliderType::Box, {}, 0.05f, -0.02f, 0.12f, 0.3f, 0},
      {ColliderType::Circle, {}, -0.1f, 0.1f, 0.07f, 0, 0},
      {ColliderType::Capsule, {}, 0.1f, 0.0f, 0.3f, 0.1f, 0},
  };
  for (const DataColliderSave& in : stored) {
    auto& s = make(in.type);
    s.ChangeColorVisual({0.5f, 0.25f, 1, 1});
    s.LoadDataCollider(in);
    DataColliderSave out;
    s.GetDataSave(out);
    EXPECT_EQ(out.type, in.type);
    EXPECT_NEAR(out.para1, in.para1, 1e-5f);
    EXPECT_NEAR(out.para2, in.para2, 1e-5f);
    EXPECT_NEAR(out.para3, in.para3, 1e-5f);
    EXPECT_NEAR(out.para4, in.para4, 1e-5f);
    EXPECT_EQ(out.colorCollider.b, 1.0f);
    if (in.type == ColliderType::Capsule) {
      // Lying down with end radius 0.05: the left end's top point, then its leftmost one.
      const Vec2 origin = s.node().position();
      near(s.mainLine->points[0] - origin, {-0.05f + 0.05f, 0.05f}, "left end top");
      near(s.mainLine->points[8] - origin, {-0.05f, 0.0f}, "left end tip");
    }
  }
}
