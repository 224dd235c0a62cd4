// A frame lays out only the canvases in which something changed. Two copies of one screen take the same
// changes; one is laid out whole every frame, the other only where something told it of a change, and
// every rectangle of the two stays the same.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/visuals/ui_image.h"
#include "engine/ui/visuals/ui_text.h"

using namespace engine;

namespace {

/// A screen of the kinds of layout the game's have: a column sized to its rows (wrapped text, an image
/// with its own height, a row of buttons), a grid of cells, a second canvas, and a widget placed by hand.
struct Screen {
  explicit Screen(bool everyFrame) : everyFrame(everyFrame) {
    ui.setScreenSize({1100, 600});
    Node& c = scene.createNode("Canvas");
    canvas = &c.add<Canvas>();
    column = &widget("column", &c, {300, 0});
    column->require<RectTransform>().setAnchors({0, 1}, {0, 1});
    auto& v = column->add<VerticalLayoutGroup>();
    v.spacing = 6;
    v.paddingTop = 8;
    v.childControlWidth = v.childControlHeight = true;
    v.childForceExpandWidth = true;
    column->add<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
    label = &widget("label", column, {300, 30}).add<UiText>();
    label->text = "a title";
    label->fontSize = 24;
    picture = &widget("picture", column, {300, 80});
    picture->add<UiImage>();
    picture->add<LayoutElement>().preferredHeight = 80;
    row = &widget("row", column, {300, 40});
    row->add<HorizontalLayoutGroup>().spacing = 4;
    row->add<LayoutElement>().preferredHeight = 40;
    for (int i = 0; i < 3; ++i) buttons.push_back(&widget("button" + std::to_string(i), row, {60, 40}));
    grid = &widget("grid", &c, {400, 300});
    grid->add<GridLayoutGroup>().cellSize = {90, 90};
    for (int i = 0; i < 5; ++i) cells.push_back(&widget("cell" + std::to_string(i), grid, {10, 10}));
    free = &widget("free", &c, {50, 50});
    Node& p = scene.createNode("Popups");
    popups = &p.add<Canvas>();
    popups->sortOrder = 2;
    popup = &widget("popup", &p, {200, 100});
    popup->add<VerticalLayoutGroup>().childControlHeight = true;
    widget("line", popup, {200, 20}).add<UiText>().text = "one line";
    frame();
  }

  Node& widget(std::string name, Node* parent, Vec2 size) {
    Node& n = scene.createNode(std::move(name), parent);
    n.add<RectTransform>().setSizeDelta(size);
    return n;
  }
  void frame() {
    if (everyFrame) {
      ui.layoutEverything();
    } else {
      ui.beforePhysics();  // the frame's own layout, and its count
    }
    scene.frame(1.0f / 90);  // the UI is no system of this scene: it is laid out above and nowhere else
  }

  /// Every widget's rectangle on the screen and its values, in tree order.
  std::vector<float> rects() const {
    std::vector<float> out;
    std::function<void(const Node&)> walk = [&](const Node& n) {
      out.push_back(n.activeInHierarchy() ? 1.0f : 0.0f);
      if (auto* rt = n.get<RectTransform>()) {
        Rect r = rt->screenRect();
        for (float v :
             {r.x, r.y, r.width, r.height, rt->sizeDelta->x, rt->sizeDelta->y, rt->anchoredPosition->x,
              rt->anchoredPosition->y, n.localPosition().x, n.localPosition().y})
          out.push_back(v);
      }
      for (auto& ch : n.children()) walk(*ch);
    };
    for (auto& r : scene.roots()) walk(*r);
    return out;
  }

  bool everyFrame;
  Scene scene;
  UiSystem ui{scene};
  Canvas* canvas = nullptr;
  Canvas* popups = nullptr;
  Node *column = nullptr, *picture = nullptr, *row = nullptr, *grid = nullptr, *free = nullptr,
       *popup = nullptr;
  UiText* label = nullptr;
  std::vector<Node*> buttons, cells;
};

struct Change {
  const char* what;
  std::function<void(Screen&)> make;
};

const std::vector<Change>& changes() {
  static const std::vector<Change> list = {
      {"text set", [](Screen& s) { s.label->text = "a title long enough to wrap onto a second line"; }},
      {"font size", [](Screen& s) { s.label->fontSize = 40; }},
      {"text style", [](Screen& s) { s.label->style = TextStyle::Bold; }},
      {"widget hidden", [](Screen& s) { s.picture->setActive(false); }},
      {"widget shown", [](Screen& s) { s.picture->setActive(true); }},
      {"element size", [](Screen& s) { s.picture->require<LayoutElement>().preferredHeight = 120; }},
      {"element switched off", [](Screen& s) { s.picture->require<LayoutElement>().setEnabled(false); }},
      {"element switched on", [](Screen& s) { s.picture->require<LayoutElement>().setEnabled(true); }},
      {"child added",
       [](Screen& s) {
         Node& n = s.widget("added", s.row, {30, 40});
         n.add<LayoutElement>().minWidth = 30;
       }},
      {"child removed", [](Screen& s) { s.buttons[1]->destroy(); }},
      {"children reordered", [](Screen& s) { s.cells[0]->setAsLastSibling(); }},
      {"child moved to another group", [](Screen& s) { s.cells[1]->setParent(s.row, false); }},
      {"group spacing", [](Screen& s) { s.column->require<VerticalLayoutGroup>().spacing = 20; }},
      {"group padding", [](Screen& s) { s.column->require<VerticalLayoutGroup>().paddingLeft = 12; }},
      {"grid cells",
       [](Screen& s) {
         s.grid->require<GridLayoutGroup>().cellSize = {120, 60};
       }},
      {"fitter mode",
       [](Screen& s) { s.column->require<ContentSizeFitter>().verticalFit = FitMode::MinSize; }},
      {"size changed",
       [](Screen& s) {
         s.grid->require<RectTransform>().setSizeDelta({250, 400});
       }},
      {"anchors changed",
       [](Screen& s) {
         s.grid->require<RectTransform>().setAnchors({0, 0}, {0.5f, 1});
       }},
      {"pivot changed",
       [](Screen& s) {
         s.column->require<RectTransform>().setPivot({0, 1});
       }},
      {"moved by code",
       [](Screen& s) {
         s.free->setLocalPosition({120, -40});
       }},
      {"value edited in place", [](Screen& s) { s.free->require<RectTransform>().sizeDelta.edit().x = 90; }},
      {"popup text", [](Screen& s) { s.popup->child(0).require<UiText>().text = "two\nlines"; }},
      {"canvas moved under another", [](Screen& s) { s.popups->node().setParent(&s.canvas->node(), false); }},
      {"screen resized",
       [](Screen& s) {
         s.ui.setScreenSize({800, 600});
       }},
      {"screen resized wide",
       [](Screen& s) {
         s.ui.setScreenSize({1920, 864});
       }},
      {"scale rule", [](Screen& s) { s.canvas->screenMatch = ScreenMatchMode::Shrink; }},
  };
  return list;
}

}  // namespace

TEST(LayoutChanges, EachChangeLaysOutAsAWholeLayoutEveryFrameWouldAndASteadyFrameLaysOutNothing) {
  Screen whole(true), changed(false);
  ASSERT_EQ(changed.rects(), whole.rects());
  for (int i = 0; i < 3; ++i) changed.frame();
  EXPECT_EQ(changed.ui.frameLayout().canvases, 0) << "a screen nobody touches";
  EXPECT_EQ(changed.ui.frameLayout().nodes, 0u);
  for (int i = 0; i < 3; ++i) whole.frame();

  for (const Change& c : changes()) {
    c.make(whole);
    c.make(changed);
    // A node destroyed goes at the end of its frame: its parent is laid out in the next.
    size_t laidOut = 0;
    for (int i = 0; i < 5; ++i) {
      changed.frame();
      whole.frame();
      laidOut += changed.ui.frameLayout().nodes;
      EXPECT_EQ(changed.rects(), whole.rects()) << c.what << ", frame " << i + 1;
    }
    EXPECT_GT(laidOut, 0u) << c.what << ": nothing was laid out";
    EXPECT_EQ(changed.ui.frameLayout().nodes, 0u) << c.what << ": still laid out after it settled";
  }
}

TEST(LayoutChanges, AChangeLaysOutOnlyItsOwnCanvas) {
  Screen s(false);
  s.frame();
  s.popup->child(0).require<UiText>().text = "changed";
  s.frame();
  EXPECT_EQ(s.ui.frameLayout().canvases, 1);
  EXPECT_EQ(s.ui.frameLayout().nodes, 3u);  // the popup canvas, the popup and its line
  // A widget that is not shown tells nobody; it is laid out when it shows.
  s.picture->setActive(false);
  s.frame();
  s.frame();
  s.picture->require<LayoutElement>().preferredHeight = 10;
  s.frame();
  EXPECT_EQ(s.ui.frameLayout().canvases, 0);
}
