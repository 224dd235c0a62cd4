#include "engine/ui/layout.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

using namespace engine;
using engine::test::expectRectNear;
using engine::test::UiFixture;

TEST(CanvasScaling, KeepsTheReferenceAreaWholeFromFourThirdsToTwentyNinths) {
  struct Case {
    Vec2 screen;
    float scale;
    Vec2 canvasSize;
  };
  const Case cases[] = {
      {{1100, 600}, 1, {1100, 600}},
      {{2400, 1080}, 1.8f, {1333.33f, 600}},       // 20:9 gains width
      {{1024, 768}, 1024.0f / 1100, {1100, 825}},  // 4:3 gains height
      {{2200, 1200}, 2, {1100, 600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << " x " << c.screen.y);
    UiFixture f(c.screen);
    EXPECT_NEAR(f.canvas->scaleFactor(), c.scale, 1e-4);
    EXPECT_NEAR(f.canvas->size().x, c.canvasSize.x, 0.01);
    EXPECT_NEAR(f.canvas->size().y, c.canvasSize.y, 0.01);
    EXPECT_NEAR(f.canvas->unitsForPixels(80), 80 / c.scale, 1e-3);  // a notch of 80 pixels
    // A panel of the reference size, centred, lies wholly on the screen; a 44-unit corner button at the
    // top right sits in the screen's corner.
    Node& panel = f.widget("panel", {}, Canvas::kReferenceResolution);
    Node& corner = f.widget("corner", {-8, -8}, {44, 44}, nullptr, {1, 1}, {1, 1});
    f.ui.layout();
    Rect r = panel.require<RectTransform>().screenRect();
    EXPECT_GE(r.x, -0.01);
    EXPECT_GE(r.y, -0.01);
    EXPECT_LE(r.x + r.width, c.screen.x + 0.01);
    EXPECT_LE(r.y + r.height, c.screen.y + 0.01);
    float s = c.scale;
    expectRectNear(corner.require<RectTransform>().screenRect(),
                   {c.screen.x - 52 * s, c.screen.y - 52 * s, 44 * s, 44 * s}, 0.05f);
  }
}

TEST(RectTransform, AnchorsPivotsAndOffsetsPlaceTheRectangle) {
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vec2 screen;
    Rect expected;  // screen pixels
  };
  const Case cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {1100, 600}, {450, 250, 200, 100}},
      {"lower left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {1100, 600}, {10, 20, 100, 50}},
      {"upper right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {44, 44}, {1100, 600}, {1046, 546, 44, 44}},
      {"pivot off centre",
       {.5f, .5f},
       {.5f, .5f},
       {0, 1},
       {0, 0},
       {100, 40},
       {1100, 600},
       {550, 260, 100, 40}},
      {"stretched", {0, 0}, {1, 1}, {.5f, .5f}, {-5, 15}, {-50, -50}, {1100, 600}, {20, 40, 1050, 550}},
      {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, -5}, {-100, 80}, {1100, 600}, {50, 515, 1000, 80}},
      // On a wide phone the canvas is 1333 wide at 1.8 pixels a unit.
      {"upper right wide",
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -10},
       {44, 44},
       {2400, 1080},
       {2400 - 54 * 1.8f, 1080 - 54 * 1.8f, 44 * 1.8f, 44 * 1.8f}},
      {"stretched wide", {0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 100}, {2400, 1080}, {0, 0, 2400, 180}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiFixture f(c.screen);
    Node& n = f.scene.createNode("w", f.canvasNode);
    auto& rt = n.add<RectTransform>();
    rt.setAnchors(c.anchorMin, c.anchorMax);
    rt.pivot = c.pivot;
    rt.setSizeDelta(c.sizeDelta);
    rt.setAnchoredPosition(c.anchoredPosition);
    expectRectNear(rt.screenRect(), c.expected, 0.05f);
  }
}

TEST(RectTransform, OffsetsPivotAndOutsideMovesKeepTheirMeaning) {
  UiFixture f;
  Node& parent = f.widget("parent", {0, 0}, {400, 200});
  Node& child = f.scene.createNode("child", &parent);
  auto& rt = child.add<RectTransform>();
  rt.stretch({10, 20}, {30, 40});  // 10 from the left, 20 from the bottom, 30 from the right, 40 from the top
  expectRectNear(rt.rect(), {-180, -70, 360, 140});
  EXPECT_EQ(rt.getOffsetMin(), (Vec2{10, 20}));
  EXPECT_EQ(rt.getOffsetMax(), (Vec2{-30, -40}));

  Rect before = rt.screenRect();
  rt.setPivot({0, 0});  // the rectangle stays; the anchored position follows the pivot
  expectRectNear(rt.screenRect(), before);

  // Growing the parent stretches the child on the next layout.
  parent.require<RectTransform>().setSizeDelta({600, 200});
  f.ui.layout();
  EXPECT_NEAR(rt.size().x, 560, 1e-3);

  // Code that moves the node (a tween, a reparent keeping the world pose) moves the anchored position.
  Node& loose = f.widget("loose", {0, 0}, {50, 50});
  loose.setPosition({100, 100});
  f.ui.layout();
  EXPECT_EQ(loose.position(), (Vec2{100, 100}));
  EXPECT_EQ(loose.require<RectTransform>().anchoredPosition, (Vec2{-450, -200}));
  loose.setParent(&parent);
  f.ui.layout();
  EXPECT_EQ(loose.position(), (Vec2{100, 100}));
}

namespace {

struct GroupCase {
  const char* name;
  bool vertical;
  Alignment alignment;
  bool control, expand;
  std::vector<Rect> expected;  // children's rectangles in the group's local units, its pivot at the centre
};

}  // namespace

TEST(LayoutGroups, RowsAndColumnsPlaceTheirChildren) {
  // A 300 x 200 group (its rectangle runs from -150 to 150 and -100 to 100), padding 10 left, 20 top, 5 right
  // and bottom, spacing 8; children 50 x 30, 80 x 40 and, preferring 60 x 20, a third of 20 x 20.
  const GroupCase cases[] = {
      {"row, upper left",
       false,
       Alignment::UpperLeft,
       false,
       false,
       {{-140, 50, 50, 30}, {-82, 40, 80, 40}, {6, 60, 20, 20}}},
      {"row, centred",
       false,
       Alignment::MiddleCenter,
       false,
       false,
       {{-80.5f, -22.5f, 50, 30}, {-22.5f, -27.5f, 80, 40}, {65.5f, -17.5f, 20, 20}}},
      {"row, sizes controlled",
       false,
       Alignment::UpperLeft,
       true,
       false,
       {{-140, 50, 50, 30}, {-82, 40, 80, 40}, {6, 60, 60, 20}}},
      {"row, expanded",
       false,
       Alignment::UpperLeft,
       true,
       true,
       {{-140, -95, 76.333f, 175}, {-55.667f, -95, 106.333f, 175}, {58.667f, -95, 86.333f, 175}}},
      {"column, upper right",
       true,
       Alignment::UpperRight,
       false,
       false,
       {{95, 50, 50, 30}, {65, 2, 80, 40}, {125, -26, 20, 20}}},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.name);
    UiFixture f;
    Node& group = f.widget("group", {0, 0}, {300, 200});
    LinearLayoutGroup* g = c.vertical ? static_cast<LinearLayoutGroup*>(&group.add<VerticalLayoutGroup>())
                                      : &group.add<HorizontalLayoutGroup>();
    g->paddingLeft = 10;
    g->paddingTop = 20;
    g->paddingRight = g->paddingBottom = 5;
    g->spacing = 8;
    g->childAlignment = c.alignment;
    g->childControlWidth = g->childControlHeight = c.control;
    g->childForceExpandWidth = g->childForceExpandHeight = c.expand;
    Node* kids[] = {&f.widget("a", {}, {50, 30}, &group), &f.widget("b", {}, {80, 40}, &group),
                    &f.widget("c", {}, {20, 20}, &group)};
    auto& e = kids[2]->add<LayoutElement>();
    e.preferredWidth = 60;
    e.preferredHeight = 20;
    f.widget("hidden", {}, {500, 500}, &group).setActive(false);  // inactive children take no room
    f.ui.layout();
    for (size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(kids[i]->name());
      auto& rt = kids[i]->require<RectTransform>();
      Rect r = rt.rect();
      Vec2 p = kids[i]->localPosition();
      expectRectNear({p.x + r.x, p.y + r.y, r.width, r.height}, c.expected[i]);
    }
  }
}

TEST(LayoutGroups, GridFillsLinesAndSizesItsContent) {
  UiFixture f;
  Node& grid = f.widget("grid", {0, 0}, {280, 100}, nullptr, {.5f, .5f}, {.5f, 1});
  auto& g = grid.add<GridLayoutGroup>();
  g.cellSize = {83, 83};
  g.spacing = {5, 5};
  g.paddingLeft = g.paddingTop = 10;
  g.constraint = GridConstraint::FixedColumnCount;
  g.constraintCount = 3;
  grid.add<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
  std::vector<Node*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(&f.widget("cell" + std::to_string(i), {}, {1, 1}, &grid));
  f.ui.layout();

  EXPECT_NEAR(grid.require<RectTransform>().size().y, 10 + 3 * 83 + 2 * 5, 1e-3);
  auto at = [&](int i) { return cells[i]->localPosition(); };  // cell centres; the grid's pivot is its top
  EXPECT_EQ(at(0), (Vec2{-140 + 10 + 41.5f, -10 - 41.5f}));
  EXPECT_EQ(at(2), (Vec2{-140 + 10 + 2 * 88 + 41.5f, -10 - 41.5f}));
  EXPECT_EQ(at(3), (Vec2{-140 + 10 + 41.5f, -10 - 88 - 41.5f}));
  EXPECT_EQ(at(6), (Vec2{-140 + 10 + 41.5f, -10 - 2 * 88 - 41.5f}));
  EXPECT_EQ(cells[6]->require<RectTransform>().size(), (Vec2{83, 83}));

  // Filling columns first from the lower right.
  g.startCorner = GridCorner::LowerRight;
  g.startAxis = GridAxis::Vertical;
  g.constraint = GridConstraint::FixedRowCount;
  f.ui.layout();
  Rect box = grid.require<RectTransform>().rect();
  EXPECT_NEAR(at(0).x, box.x + 10 + 2 * 88 + 41.5f, 1e-3);
  EXPECT_NEAR(at(0).y, box.y + 41.5f + (box.height - 10 - 259), 1e-3);
  EXPECT_NEAR(at(1).y, at(0).y + 88, 1e-3);
}

TEST(LayoutGroups, ASectionThatFitsItsRowsIsPlacedAtItsNewSize) {
  // A column of sections, each a column of rows sized to its content: one layout pass places the
  // second section under the grown first one.
  UiFixture f;
  Node& column = f.widget("column", {0, 0}, {300, 500}, nullptr, {.5f, .5f}, {.5f, 1});
  column.add<VerticalLayoutGroup>().spacing = 10;
  Node& first = f.widget("first", {}, {300, 0}, &column);
  first.add<VerticalLayoutGroup>();
  first.add<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
  for (int i = 0; i < 3; ++i) f.widget("row" + std::to_string(i), {}, {300, 20}, &first);
  Node& second = f.widget("second", {}, {300, 40}, &column);
  f.ui.layout();
  EXPECT_NEAR(first.require<RectTransform>().size().y, 60, 1e-3);
  Rect r = second.require<RectTransform>().rect();
  EXPECT_NEAR(second.localPosition().y + r.y + r.height, -70, 1e-3);  // 60 of rows and 10 of spacing
}
