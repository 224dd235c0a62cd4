#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/physics/colliders.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/event_trigger.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "ui_fixture.h"

using namespace engine;
using engine::test::UiFixture;

namespace {

/// A 400 x 300 scroll view over a column of ten 400 x 100 buttons, each counting its clicks.
struct ScrollList {
  explicit ScrollList(UiFixture& f) : f(f) {
    Node& view = f.target("view", {0, 0}, {400, 300});
    view.add<RectMask>();
    scroll = &view.add<ScrollRect>();
    Node& c = f.widget("content", {0, 0}, {400, 1000}, &view, {0.5f, 1}, {0.5f, 1});
    content = &c.require<RectTransform>();
    scroll->content = content;
    c.add<VerticalLayoutGroup>().childControlWidth = true;
    for (int i = 0; i < 10; ++i) {
      Node& b = f.target("row" + std::to_string(i), {}, {400, 100}, &c);
      auto& button = b.add<Button>();
      button.onClick.subscribe(nullptr, [this, i] { ++clicks[i]; });
      buttons.push_back(&button);
    }
    f.ui.layout();
  }
  float y() const { return content->anchoredPosition->y; }
  /// A screen point over the view, in canvas units from its centre.
  Vec2 at(Vec2 p) const { return f.canvas->canvasToScreen(p); }

  UiFixture& f;
  ScrollRect* scroll;
  RectTransform* content;
  std::vector<Button*> buttons;
  int clicks[10] = {};
};

}  // namespace

TEST(Events, ScrollWinsOverClickOnceTheFingerMoves) {
  struct Case {
    const char* name;
    Vec2 from, to;  // canvas units; row0 spans y 50 to 150
    int steps;
    int clicks;
    float moved;  // of the content, in canvas units
  };
  const Case cases[] = {
      {"tap", {0, 100}, {0, 100}, 0, 1, 0},
      {"wobble under the threshold", {0, 100}, {0, 94}, 2, 1, 0},
      {"drag up", {0, 100}, {0, 220}, 6, 0, 120},
      {"drag and come back", {0, 100}, {0, 100}, 4, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiFixture f;
    ScrollList list(f);
    list.scroll->inertia = false;
    if (std::string(c.name) == "drag and come back") {
      f.frame({{0, list.at(c.from), {}, TouchPhase::Began}});
      f.frame({{0, list.at({0, 160}), {}, TouchPhase::Moved}});
      EXPECT_FALSE(list.buttons[0]->isPressed());  // the scroll took the press away
      f.frame({{0, list.at(c.to), {}, TouchPhase::Moved}});
      f.frame({{0, list.at(c.to), {}, TouchPhase::Ended}});
    } else {
      f.drag(list.at(c.from), list.at(c.to), c.steps);
    }
    EXPECT_EQ(list.clicks[0], c.clicks);
    EXPECT_NEAR(list.y(), c.moved, 0.01);
    EXPECT_FALSE(list.buttons[0]->isPressed());
  }
}

TEST(Events, AScrollWhoseFingerIsTakenAwayGoesBackAndHearsNoMore) {
  // The game takes a finger that pulls an item out of a list; the system cancels a touch. Either way
  // the list did not scroll for the player: it goes back to where the drag found it, past its end or not.
  struct Case {
    const char* name;
    float startY;  // of the content before the press
    Vec2 to;       // where the finger drags to, in canvas units
    bool byGame;
  };
  const Case cases[] = {
      {"taken by the game, dragged down past the top", 0, {0, -150}, true},
      {"taken by the game, within the list", 300, {0, 180}, true},
      {"cancelled by the system", 300, {0, 180}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiFixture f;
    ScrollList list(f);
    list.content->setAnchoredPosition({0, c.startY});
    f.drag(list.at({0, 100}), list.at(c.to), 4, false);
    ASSERT_TRUE(list.scroll->dragging());
    ASSERT_GT(std::abs(list.y() - c.startY), 20);
    if (c.byGame) {
      f.ui.releaseFinger(0);
      f.frame();
    } else {
      f.frame({{0, list.at(c.to), {}, TouchPhase::Canceled}});
    }
    EXPECT_FALSE(list.scroll->dragging());
    EXPECT_NEAR(list.y(), c.startY, 0.01);
    EXPECT_EQ(list.scroll->velocity(), Vec2{});
    // The finger goes on over the list and lifts there: nothing scrolls, nothing is clicked.
    f.frame({{0, list.at({0, 250}), {}, TouchPhase::Moved}});
    f.frame({{0, list.at({0, 250}), {}, TouchPhase::Ended}});
    for (int i = 0; i < 30; ++i) f.frame();
    EXPECT_NEAR(list.y(), c.startY, 0.01);
    for (int clicks : list.clicks) EXPECT_EQ(clicks, 0);
    for (Button* b : list.buttons) EXPECT_FALSE(b->isPressed());
  }
}

TEST(Events, InertiaCoastsAndDecaysElasticEndsSpringBackWheelScrolls) {
  UiFixture f;
  ScrollList list(f);
  f.scene.time().timeScale = 0;  // the game is paused; the menus are not

  f.drag(list.at({0, 0}), list.at({0, 100}), 4);  // 100 units in 4 frames: fast
  float released = list.y();
  float speed = list.scroll->velocity().y;
  EXPECT_GT(speed, 300);
  f.frame();
  EXPECT_GT(list.y(), released);  // it coasts
  for (int i = 0; i < 60; ++i) f.frame();
  EXPECT_LT(list.scroll->velocity().y, speed * 0.2f);  // and slows down
  for (int i = 0; i < 600 && list.scroll->velocity().y != 0; ++i) f.frame();
  EXPECT_EQ(list.scroll->velocity().y, 0);
  EXPECT_LE(list.y(), 700.01);  // 1000 of content in a 300 view: never past the end once at rest
  EXPECT_EQ(list.clicks[0] + list.clicks[1], 0);

  // Pulled past the top, it gives less than the finger moved, then springs back.
  UiFixture g;
  ScrollList top(g);
  g.drag(top.at({0, 0}), top.at({0, -100}), 4, false);
  EXPECT_LT(top.y(), 0);
  EXPECT_GT(top.y(), -100);
  g.frame({{0, top.at({0, -100}), {}, TouchPhase::Ended}});
  for (int i = 0; i < 60; ++i) g.frame();
  EXPECT_NEAR(top.y(), 0, 0.5);

  // The wheel: towards the player scrolls down the list, away at the top end stays put.
  g.ui.processScroll(top.at({0, 0}), -2);
  EXPECT_NEAR(top.y(), 80, 0.5);
  g.ui.processScroll(top.at({0, 0}), 5);
  EXPECT_NEAR(top.y(), 0, 0.5);
}

TEST(Events, TriggersAppendAndLeaveDraggingToTheScrollView) {
  UiFixture f;
  ScrollList list(f);
  list.scroll->inertia = false;
  std::vector<std::string> log;
  Node& row = list.buttons[1]->node();
  addEventTriggerEntry(row, PointerEventType::PointerDown, nullptr,
                       [&](const PointerEvent&) { log.push_back("down1"); });
  addEventTriggerEntry(row, PointerEventType::PointerDown, nullptr,
                       [&](const PointerEvent&) { log.push_back("down2"); });
  row.require<EventTrigger>().add(PointerEventType::PointerUp, nullptr, [&] { log.push_back("up"); });
  EXPECT_EQ(row.getAll<EventTrigger>().size(), 1u);

  f.drag(list.at({0, 0}), list.at({0, 80}), 4);  // row1 spans y -50 to 50
  EXPECT_EQ(log, (std::vector<std::string>{"down1", "down2", "up"}));
  EXPECT_NEAR(list.y(), 80, 0.5);
  EXPECT_EQ(list.clicks[1], 0);
}

namespace {

struct WorldProbe : Component {
  TB_COMPONENT(WorldProbe, Component)
 public:
  std::vector<std::string> log;
  Vec2 world;
  void OnPointerDown(const PointerEvent& e) override {
    log.push_back("down");
    world = e.worldPosition;
  }
  void OnPointerUp(const PointerEvent&) override { log.push_back("up"); }
  void OnPointerClick(const PointerEvent&) override { log.push_back("click"); }
};

}  // namespace

TEST(Events, PressesNoWidgetTakesReachTheWorldCollider) {
  UiFixture f;
  auto& button = f.target("button", {0, 0}, {200, 100}).add<Button>();
  int clicks = 0;
  button.onClick.subscribe(nullptr, [&] { ++clicks; });
  Node& crate = f.scene.createNode("crate");
  auto& probe = crate.add<WorldProbe>();
  // Everything that is not a widget is the crate, at world point (screen / 100).
  f.ui.setWorldPicker([&](Vec2 screen, Vec2& world) -> Node* {
    world = screen / 100;
    return &crate;
  });

  f.frame({{0, {100, 100}, {}, TouchPhase::Began}});
  EXPECT_FALSE(f.ui.isPointerOverUI(0));
  f.frame({{0, {100, 100}, {}, TouchPhase::Ended}});
  EXPECT_EQ(probe.log, (std::vector<std::string>{"down", "up", "click"}));
  EXPECT_EQ(probe.world, (Vec2{1, 1}));

  probe.log.clear();
  f.frame({{0, {550, 300}, {}, TouchPhase::Began}});
  EXPECT_TRUE(f.ui.isPointerOverUI(0));
  f.frame({{0, {550, 300}, {}, TouchPhase::Ended}});
  EXPECT_TRUE(f.ui.isPointerOverUI(0));  // still answers in the frame the finger lifts
  EXPECT_TRUE(probe.log.empty());
  EXPECT_EQ(clicks, 1);
}

TEST(Events, ButtonsWorkWhilePausedAndShowTheirPress) {
  UiFixture f;
  f.scene.time().timeScale = 0;
  auto& button = f.target("button", {0, 0}, {200, 100}).add<Button>();
  int clicks = 0;
  button.onClick.subscribe(nullptr, [&] { ++clicks; });
  auto& image = button.node().require<UiImage>();
  f.frame({{0, {550, 300}, {}, TouchPhase::Began}});
  EXPECT_TRUE(button.isPressed());
  EXPECT_LT(image.stateScale, 1);
  EXPECT_LT(image.stateTint.r, 1);
  // Sliding off the button un-presses it, and a release outside does not click.
  f.frame({{0, {900, 300}, {}, TouchPhase::Moved}});
  EXPECT_FALSE(button.isPressed());
  f.frame({{0, {900, 300}, {}, TouchPhase::Ended}});
  EXPECT_EQ(clicks, 0);
  f.tap({550, 300});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(image.stateScale, 1);
  button.setInteractable(false);
  f.tap({550, 300});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.state(), SelectableState::Disabled);
  // A group above that forbids interaction does the same, and lets go again.
  button.setInteractable(true);
  auto& group = f.canvasNode->add<CanvasGroup>();
  group.interactable = false;
  f.tap({550, 300});
  EXPECT_EQ(clicks, 1);
  group.interactable = true;
  f.tap({550, 300});
  EXPECT_EQ(clicks, 2);
}

TEST(Events, TheMainCameraAndThePhysicsFindThePressedCollider) {
  UiFixture f;
  Node& cam = f.scene.createNode("Main Camera");
  cam.setTag("MainCamera");
  cam.add<Camera>().orthographicSize = 3;  // 100 pixels a unit on a 600-pixel screen
  Node& crate = f.scene.createNode("crate");
  crate.setPosition({2, 1});
  crate.add<BoxCollider>().size = {0.4f, 0.4f};
  auto& probe = crate.add<WorldProbe>();
  Node& quiet = f.scene.createNode("wall");  // a collider nobody listens to is passed over
  quiet.add<BoxCollider>().size = {10, 10};
  f.scene.frame(0);

  f.tap({550 + 200, 300 + 100});
  EXPECT_EQ(probe.log, (std::vector<std::string>{"down", "up", "click"}));
  EXPECT_NEAR(probe.world.x, 2, 1e-3);
  EXPECT_NEAR(probe.world.y, 1, 1e-3);
  probe.log.clear();
  f.tap({550 - 200, 300});
  EXPECT_TRUE(probe.log.empty());
}

TEST(Events, ClampedRowStopsAtItsEndsAndTheWheelRunsAlongIt) {
  UiFixture f;
  Node& view = f.target("strip", {0, 0}, {400, 100});
  view.add<RectMask>();
  auto& scroll = view.add<ScrollRect>();
  scroll.horizontal = true;
  scroll.vertical = false;
  scroll.movementType = ScrollMovement::Clamped;
  scroll.inertia = false;
  Node& content = f.widget("content", {0, 0}, {1000, 100}, &view, {0, 0.5f}, {0, 0.5f});
  scroll.content = content.get<RectTransform>();
  auto x = [&] { return content.require<RectTransform>().anchoredPosition->x; };
  f.ui.layout();

  f.drag({550, 300}, {250, 310}, 5);  // leftwards: shows what lies to the right; the slant is ignored
  EXPECT_NEAR(x(), -300, 0.5);
  EXPECT_NEAR(content.require<RectTransform>().anchoredPosition->y, 0, 1e-4);
  f.drag({550, 300}, {-100, 300}, 5);  // far past the end: it stops there, with no spring
  for (int i = 0; i < 30; ++i) f.frame();
  EXPECT_NEAR(x(), -600, 0.5);
  f.ui.processScroll({550, 300}, 2);  // away from the player: back towards the start
  EXPECT_NEAR(x(), -520, 0.5);
  EXPECT_NEAR(scroll.normalizedPosition().x, 520.0f / 600, 1e-3);
}

TEST(Events, ACoveringAdTakesTheScreensInput) {
  UiFixture f;
  Input input;
  f.scene.setService<Input>(&input);
  bool covered = false;
  f.ui.setInputBlocker([&] { return covered; });
  auto& button = f.target("button", {0, 0}, {200, 100}).add<Button>();
  int clicks = 0;
  button.onClick.subscribe(nullptr, [&] { ++clicks; });
  auto step = [&] {
    input.beginFrame();
    f.scene.frame(1.0f / 60);
  };
  auto tap = [&] {
    input.fingerDown(0, {550, 300});
    step();
    input.fingerUp(0, {550, 300});
    step();
    step();
  };
  covered = true;
  input.fingerDown(0, {1000, 500});  // far from any widget: still the ad's, not the world beneath
  step();
  EXPECT_TRUE(f.ui.isPointerOverUI(0));
  input.fingerUp(0, {1000, 500});
  step();
  covered = false;
  input.fingerDown(0, {550, 300});
  step();
  EXPECT_TRUE(button.isPressed());
  covered = true;
  step();
  EXPECT_FALSE(button.isPressed());  // the press in progress ends as cancelled
  input.fingerUp(0, {550, 300});
  step();
  tap();
  EXPECT_EQ(clicks, 0);
  covered = false;
  tap();
  EXPECT_EQ(clicks, 1);
}
