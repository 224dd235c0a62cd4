/*
 * Checks UiQuery against small screens built with UiFixture: looking widgets up by name or path,
 * telling whether they show or are covered, scrolling a row into view, and listing layout
 * problems. Each test builds its own scene and changes it step by step under one UiQuery, so later
 * expectations depend on the edits before them. Layout problems come back as strings, and an empty
 * list means that none were found.
 */
#include "engine/ui/ui_query.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/visuals/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "ui_fixture.h"

using namespace engine;
using engine::test::UiFixture;

TEST(UiQuery, FindsWidgetsByNameAndTellsWhetherTheyShow) {
  UiFixture f;
  UiQuery q(f.ui);
  Node& hud = f.widget("HUD", {0, 0}, {1100, 600});
  Node& pause = f.target("bt_pause", {-400, 200}, {60, 60}, &hud);
  pause.add<Button>();
  f.widget("label", {}, {60, 20}, &pause).add<UiText>();
  Node& stale = f.target("bt_close", {0, 0}, {60, 60}, &hud);
  stale.setActive(false);
  Node& live = f.target("bt_close", {100, 0}, {60, 60}, &hud);
  Node& faded = f.widget("faded", {0, -100}, {100, 40}, &hud);
  faded.add<CanvasGroup>().alpha = 0;
  f.target("ghost", {0, 0}, {100, 40}, &faded);
  // Its centre falls at x = 550 + 900 = 1450 on a screen 1100 wide, so it is active yet wholly
  // outside.
  f.target("offscreen", {900, 0}, {60, 60}, &hud);

  EXPECT_EQ(q.find("bt_close"), &live);  // a showing one before a hidden one
  EXPECT_EQ(q.find("HUD/bt_pause"), &pause);
  EXPECT_EQ(q.find("nothing"), nullptr);
  EXPECT_TRUE(q.isShowing(pause));
  EXPECT_FALSE(q.isShowing(stale));
  EXPECT_FALSE(q.isShowing(*q.find("ghost")));
  EXPECT_FALSE(q.isShowing(*q.find("offscreen")));
  // The screen's centre is (550, 300) at scale 1, so the offset (-400, 200) gives (150, 500).
  EXPECT_EQ(*q.tapPoint(pause), (Vec2{150, 500}));
  EXPECT_FALSE(q.isCovered(pause));
  EXPECT_FALSE(q.isCovered(*q.find("label")));  // a tap on the label is the button's

  // A popup on a higher canvas over the pause button.
  Node& popups = f.scene.createNode("CanvasPopup");
  popups.add<Canvas>().sortOrder = 3;
  Node& popup = f.target("popup", {-400, 200}, {300, 200}, &popups);
  EXPECT_TRUE(q.isCovered(pause));
  EXPECT_EQ(q.hitAt(pause), &popup);
  EXPECT_NE(q.describe(pause).find("covered by CanvasPopup/popup"), std::string::npos);
  popups.setActive(false);
  EXPECT_FALSE(q.isCovered(pause));
}

TEST(UiQuery, ScrollsARowIntoView) {
  UiFixture f;
  UiQuery q(f.ui);
  Node& view = f.target("view", {0, 0}, {400, 300});
  view.add<RectMask>();
  auto& scroll = view.add<ScrollRect>();
  // Anchor and pivot both sit at the top edge, so anchoredPosition.y reads directly as the
  // distance scrolled down.
  Node& content = f.widget("content", {0, 0}, {400, 100}, &view, {0.5f, 1}, {0.5f, 1});
  content.add<VerticalLayoutGroup>();
  content.add<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
  scroll.content = content.get<RectTransform>();
  for (int i = 0; i < 12; ++i) f.target("row" + std::to_string(i), {}, {400, 100}, &content);

  Node& row9 = *q.find("row9");
  EXPECT_FALSE(q.isShowing(row9));  // below the fold, clipped by the view
  EXPECT_TRUE(q.scrollIntoView(row9));
  Rect r = q.visibleRect(row9);
  EXPECT_NEAR(r.height, 100, 0.01);  // whole
  // Row 9 spans 900 to 1000 below the content's top. The view is 300 high, so its lower edge
  // reaches the row's end at 1000 - 300 = 700.
  EXPECT_NEAR(content.require<RectTransform>().anchoredPosition->y, 700, 0.01);
  Node& row0 = *q.find("row0");
  EXPECT_TRUE(q.scrollIntoView(row0));
  EXPECT_NEAR(content.require<RectTransform>().anchoredPosition->y, 0, 0.01);

  // A button just under the view overlaps the hidden part of the row cut by the view's edge, which is
  // no overlap; one over the row's showing part is.
  for (int i = 0; i < 12; ++i) q.find("row" + std::to_string(i))->add<Button>();
  content.require<RectTransform>().setAnchoredPosition({0, 50});  // row3 half under the view's edge
  // It spans y -250 to -150 and row3 spans -200 to -100. They share only the strip below -150,
  // where the view ends and the row is hidden.
  Node& below = f.target("below", {0, -200}, {400, 100});
  below.add<Button>();
  f.ui.layout();
  ASSERT_NEAR(q.visibleRect(*q.find("row3")).height, 50, 0.5f);
  EXPECT_EQ(q.layoutProblems(*view.parent()), std::vector<std::string>{});
  // Now it spans -170 to -70 and reaches above the view's lower edge at -150, onto the part of
  // row3 that shows.
  below.require<RectTransform>().setAnchoredPosition({0, -120});
  f.ui.layout();
  EXPECT_FALSE(q.layoutProblems(*view.parent()).empty());
}

TEST(UiQuery, LayoutProblemsShowFromFourThirdsToTwentyNinths) {
  // Buttons anchored to the corners and a panel of the reference size fit every shape of screen.
  for (Vec2 screen : {Vec2{1100, 600}, Vec2{2400, 1080}, Vec2{1024, 768}}) {
    SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
    UiFixture f(screen);
    UiQuery q(f.ui);
    Node& hud = f.widget("HUD", {}, {});
    // The corner anchors below are fractions of the HUD's rectangle. Left at zero size, it would
    // put all the corners on one point.
    hud.require<RectTransform>().stretch();
    f.target("bt_pause", {-10, -10}, {60, 60}, &hud).add<Button>();
    auto place = [&](const char* name, Vec2 anchor, Vec2 pos, Vec2 size = {60, 60}) {
      Node& n = f.target(name, {}, size, &hud);
      auto& rt = n.require<RectTransform>();
      rt.setAnchors(anchor, anchor);
      rt.setPivot(anchor);
      // The position has to be set after the pivot, because setPivot keeps the rectangle in place
      // by changing the anchored position. With anchor and pivot equal, pos is then the inset from
      // that corner.
      rt.setAnchoredPosition(pos);
      n.add<Button>();
    };
    place("bt_setting", {0, 0}, {10, 10});
    place("bt_undo", {1, 0}, {-10, 10});
    place("bt_tutorial", {1, 1}, {-10, -10});
    place("bt_clear", {0, 0}, {80, 10});
    f.target("panel", {0, 0}, Canvas::kReferenceResolution - Vec2{40, 40}, &hud);
    f.ui.layout();
    EXPECT_EQ(q.layoutProblems(hud), std::vector<std::string>{});

    place("bt_tiny", {0, 1}, {10, -10}, {30, 30});
    f.target("banner", {0, 0}, {1400, 60}, &hud);  // wider than any canvas of these screens
    // It covers x 40 to 100, while bt_setting covers 10 to 70 and bt_clear 80 to 140, so it
    // overlaps both.
    place("bt_onTop", {0, 0}, {40, 10});           // half over bt_setting
    f.ui.layout();
    auto problems = q.layoutProblems(hud);
    std::string all;
    for (auto& p : problems) all += p + "\n";
    EXPECT_NE(all.find("Canvas/HUD/banner: cut by the screen's edge"), std::string::npos) << all;
    EXPECT_NE(all.find("Canvas/HUD/bt_setting overlaps Canvas/HUD/bt_onTop"), std::string::npos) << all;
    EXPECT_NE(all.find("bt_clear overlaps Canvas/HUD/bt_onTop"), std::string::npos) << all;
    EXPECT_NE(all.find("bt_tiny: a control of 30 x 30 units, under 44"), std::string::npos) << all;
    // The exact count also shows that the panel and the banner, which have no Button, are not
    // reported as overlapping the bt_pause button they cross.
    EXPECT_EQ(problems.size(), 4u) << all;
  }
}

TEST(UiQuery, AWrappedTextTallerThanItsBoxIsALayoutProblem) {
  UiFixture f({1100, 600});
  UiQuery q(f.ui);
  Node& panel = f.widget("panel", {}, {400, 400});
  Node& hint = f.widget("hint", {0, 100}, {140, 70}, &panel);
  auto& text = hint.add<UiText>();
  text.text = "The first part's drawing, or a picture of your own";
  text.fontSize = 19;
  f.ui.layout();
  EXPECT_EQ(q.layoutProblems(panel),
            std::vector<std::string>{"Canvas/panel/hint: its text runs out of its box"});
  text.bestFit = true;
  text.minFontSize = 12;
  EXPECT_EQ(q.layoutProblems(panel), std::vector<std::string>{}) << "shrunk to fit";
  // With fitting off again, the single line below must pass at its full size of 19, not because it
  // was shrunk.
  text.bestFit = false;
  text.text = "One line";
  hint.require<RectTransform>().setSizeDelta({140, 16});
  EXPECT_EQ(q.layoutProblems(panel), std::vector<std::string>{})
      << "a single line a little taller than its box";
}
