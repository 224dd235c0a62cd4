// The sandbox's touch routine on the real game: real fingers through the input and the UI system, the
// shipped items and the physics. What the play scripts cannot see: the hold joint, the state of the
// gesture, what is left behind when a touch is taken away.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/visuals/ui_image.h"
#include "framework/utils/ultils_funtion.h"
#include "humans/base_body_part_controller.h"
#include "humans/human_controller.h"
#include "sandbox/base_object_controller.h"
#include "sandbox/gameplay_input_fixture.h"

using namespace Bramwick;
using engine::Vec2;
using PyxenFramework::GameConfig;
using PyxenFramework::PrefabName;
using State = PyxenFramework::HandPointerDownResult;
using testing_support::SandboxInputTest;

namespace {

/// The HUD as the touch routine drives it, counting what it is asked.
class RecordingHud : public engine::Component, public IGameplayHud {
  TB_COMPONENT(RecordingHud, engine::Component)
 public:
  bool IsShowingMenuAction() override { return false; }
  void ShowMenuAction(CategoryItemType) override {}
  void HideMenuAction() override {}
  void ActiveMenuItem() override {}
  void HideAllMenuControll() override { ++hideAll; }
  void HideMenuActionAndMenuItem() override {}
  void ForceShowMenuItem() override {}
  bool IsCategoryFlipped(CategoryItemType) override { return false; }
  void PressMiniActive() override { ++presses; }
  void ReleaseMiniActive() override { ++releases; }
  void ShowMenuMiniAction(CategoryItemType, IBaseActionObject&, IGeneralObject&) override {}
  void HideMenuMiniAction() override { ++miniHidden; }
  int presses = 0, releases = 0, hideAll = 0, miniHidden = 0;
};

class TouchInput : public SandboxInputTest {
 protected:
  /// A steel plate standing on the meadow, settled.
  engine::Node& standingSteel(float x = 0) {
    engine::Node& steel = spawn(ObjectID::Steel, {x, 0.6f});
    run(0.5f);
    return steel;
  }
  /// A widget on the sandbox's canvas, 200 x 100 canvas units about a point; returns its screen centre.
  Vec2 button(Vec2 canvasPoint) {
    engine::Node& canvasNode = *scene.find("CanvasGameplay");
    canvasNode.setActive(true);
    engine::Node& b = scene.createNode("button", &canvasNode);
    auto& rt = b.add<engine::RectTransform>();
    rt.anchoredPosition = canvasPoint;
    rt.sizeDelta = {200, 100};
    rt.write();
    b.add<engine::UiImage>();
    ui.layout();
    return canvasNode.require<engine::Canvas>().canvasToScreen(canvasPoint);
  }
  size_t activeRoots() {
    size_t n = 0;
    for (const auto& root : scene.roots()) n += root->activeSelf() ? 1 : 0;
    return n;
  }
  engine::Rigidbody& body(engine::Node& n) { return n.require<engine::Rigidbody>(); }
  bool isHeld(engine::Node& n) { return n.require<BaseObjectController>().isHolding; }
};

}  // namespace

TEST_F(TouchInput, AFingerGrabsDragsAndThrowsAnObject) {
  engine::Node& steel = standingSteel();
  down(steel.position());
  EXPECT_EQ(mgr->resultPointerDown, State::Object);
  ASSERT_TRUE(holds());
  EXPECT_EQ(&mgr->relativeJointHoldObject->node(), &steel);
  EXPECT_EQ(mgr->relativeJointHoldObject->connectedBody, mgr->rigiTarget);
  EXPECT_EQ(mgr->relativeJointHoldObject->maxTorque, 0);
  EXPECT_EQ(mgr->holdingObject.get(), &steel);
  EXPECT_TRUE(isHeld(steel));

  move({3, 4}, 1.0f);
  run(0.3f);
  EXPECT_LT(engine::distance(steel.position(), {3, 4.0f}), 0.6f);

  move({6, 5}, 0.05f);  // a flick to the right
  up();
  EXPECT_FALSE(holds());
  EXPECT_FALSE(isHeld(steel));
  EXPECT_EQ(mgr->resultPointerDown, State::None);
  EXPECT_GT(body(steel).velocity().x, 2);
  EXPECT_TRUE(selection().empty());  // grabbing alone selects nothing
}

TEST_F(TouchInput, DoubleTapsSelectAnObjectOrCloseTheMenusInSpace) {
  RecordingHud& hud = scene.createNode("hud").add<RecordingHud>();
  mgr->SetHud(&hud);
  engine::Node& steel = standingSteel();
  tap(steel.position());
  EXPECT_TRUE(selection().empty());
  tap(steel.position());
  EXPECT_EQ(mgr->objectSelected.get(), &steel);
  EXPECT_EQ(selection(), std::vector<engine::Node*>{&steel});

  run(1);
  tap({-5, 3});  // the first tap in space is too late to be a double tap
  EXPECT_EQ(selection().size(), 1u);
  EXPECT_EQ(hud.hideAll, 0);
  tap({-5, 3});
  EXPECT_TRUE(selection().empty());
  EXPECT_EQ(hud.hideAll, 1);
  mgr->SetHud(nullptr);
}

TEST_F(TouchInput, ALongPressDragsOutARectangleThatListsEachObjectOnce) {
  engine::Node& steel = standingSteel(1);
  engine::Node& chair = spawn(ObjectID::WoodChair, {3, 0.6f});  // three colliders
  run(0.5f);
  down({-1, 2.5f});
  run(GameConfig::MaxDeltaTimeTouchDragSelect + 0.1f);
  EXPECT_FALSE(rectangleShows());  // a finger that rests without moving has not started it yet
  move({-0.99f, 2.5f}, 0);
  EXPECT_TRUE(rectangleShows());
  EXPECT_EQ(mgr->resultPointerDown, State::MultilSelect);
  move({5, -0.5f}, 0.4f);
  run(0.1f);
  EXPECT_NEAR(mgr->rectangeMultilSelect->size.x, 6, 1e-3);
  EXPECT_NEAR(mgr->rectangeMultilSelect->size.y, -3, 1e-3);
  EXPECT_EQ(selection(), (std::vector<engine::Node*>{&steel, &chair}));

  move({2, -0.5f}, 0.2f);  // back off the chair: it leaves, once
  run(0.1f);
  EXPECT_EQ(selection(), std::vector<engine::Node*>{&steel});
  up();
  EXPECT_FALSE(rectangleShows());
  EXPECT_EQ(selection(), std::vector<engine::Node*>{&steel});
}

TEST_F(TouchInput, OnlyATouchThatBeganOutsideTheUiStartsTheRectangle) {
  engine::Node& steel = standingSteel();
  tap(steel.position());
  tap(steel.position());
  ASSERT_EQ(selection().size(), 1u);
  const Vec2 onButton = button({-400, 200});
  downAtScreen(onButton);
  run(GameConfig::MaxDeltaTimeTouchDragSelect + 0.2f);
  input.fingerMove(kFinger, onButton + Vec2{1, 0});
  frames(3);
  EXPECT_FALSE(rectangleShows());
  EXPECT_EQ(selection().size(), 1u);
  EXPECT_EQ(mgr->resultPointerDown, State::None);
  up();
}

TEST_F(TouchInput, ACancelledTouchEndsTheGestureAndLeavesNothingBehind) {
  struct Case {
    const char* name;
    std::function<void(engine::Node& steel)> begin;
    size_t shows = 0;  // what stands in the world during the gesture: a line, a rectangle, a new item
  };
  const Case cases[] = {
      {"holding an object",
       [this](engine::Node& steel) {
         down(steel.position());
         move(steel.position() + Vec2{1, 1}, 0.2f);
       }},
      {"dragging a tool",
       [this](engine::Node& steel) {
         mgr->ClickItem(CategoryItemType::Tool, ObjectID::Rope);
         down(steel.position());
         move({-4, 3}, 0.2f);
       },
       1},
      {"dragging out the rectangle",
       [this](engine::Node&) {
         down({-4, 3});
         run(0.6f);
         move({-3, 1}, 0.2f);
       },
       1},
      {"tapping space with an item chosen",
       [this](engine::Node&) {
         mgr->ClickItem(CategoryItemType::Material, ObjectID::Steel);
         down({-4, 3});
       }},
      {"pulling a new item out of the bar",
       [this](engine::Node&) {
         const Vec2 entry = button({-500, 0});
         mgr->OnPointerDownItem(ObjectID::IronBlock);
         downAtScreen(entry);
         input.fingerMove(kFinger, entry + Vec2{60, 0});
         run(0.2f);
         move({-1, 3}, 0.2f);
       },
       1},
  };
  scene.find("CanvasGameplay")->setActive(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Node& steel = standingSteel(2);
    const size_t registered = mgr->allObjects.size();
    const size_t roots = activeRoots();
    c.begin(steel);
    EXPECT_EQ(activeRoots(), roots + c.shows);
    cancel();
    frames(2);
    EXPECT_FALSE(holds());
    EXPECT_FALSE(mgr->lineConnectPreview);
    EXPECT_FALSE(rectangleShows());
    EXPECT_EQ(mgr->resultPointerDown, State::None);
    EXPECT_FALSE(isHeld(steel));
    EXPECT_EQ(mgr->allObjects.size(), registered);
    EXPECT_LE(activeRoots(), roots);                     // the pulled item is gone, nothing new stands
    EXPECT_TRUE(steel.getAll<engine::Joint>().empty());  // nothing tied
    steel.destroy();
    mgr->ClickItem(CategoryItemType::Material, ObjectID::None);
    run(0.5f);
  }
}

TEST_F(TouchInput, PausedTapsToggleTheSelectionAndDragsPlaceDirectly) {
  engine::Node& steel = standingSteel(0);
  engine::Node& block = standingSteel(3);
  hub().generalVariables->isPauseGame = true;
  PyxenFramework::UltilsFuntion::ChangeTimeScale(scene, 0);
  tap(steel.position());
  tap(block.position());
  EXPECT_EQ(selection(), (std::vector<engine::Node*>{&steel, &block}));
  tap(steel.position());
  EXPECT_EQ(selection(), std::vector<engine::Node*>{&block});
  EXPECT_EQ(mgr->objectSelected.get(), &block);

  down(block.position());
  EXPECT_FALSE(holds());  // nothing simulates while paused
  move({3, 4}, 0.3f);
  EXPECT_LT(engine::distance(block.position(), {3, 4}), 0.05f);
  move({3, -1}, 0.3f);  // into the ground: it stops above it
  EXPECT_GT(block.position().y, 0);
  up();
  hub().generalVariables->isPauseGame = false;
  PyxenFramework::UltilsFuntion::ChangeTimeScale(scene, 1);
}

TEST_F(TouchInput, APauseOrAForcedDropLetsGoOfTheHeldObject) {
  engine::Node& steel = standingSteel();
  down(steel.position());
  ASSERT_TRUE(holds());
  mgr->PauseGame();
  frames(1);
  EXPECT_FALSE(holds());
  up();
  down(steel.position());
  ASSERT_TRUE(holds());
  mgr->ForceDropObject();
  EXPECT_EQ(mgr->resultPointerDown, State::None);
  frames(1);
  EXPECT_FALSE(holds());
  up();
}

TEST_F(TouchInput, OneFingerPansWithinTheMap) {
  struct Case {
    const char* name;
    Vec2 drag;  // world units, at the touch-down's zoom
    Vec2 camera;
  };
  // The view is 5 units high each way, and wide by the screen's ratio.
  const float halfWidth = 5 * mgr->screenRatio;
  const Vec2 lo = mgr->minBoundMap, hi = mgr->maxBoundMap;
  const Case cases[] = {
      {"left and down a little", {2, 1}, {-2, 2}},
      {"far right: the left edge holds", {80, 0}, {lo.x + halfWidth, 3}},
      {"far down: the top holds", {0, -80}, {0, hi.y - 5}},
      {"far up: the bottom holds", {0, 80}, {0, lo.y + 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera().node().setPosition({0, 3});
    down({0, 3});
    move(Vec2{0, 3} + c.drag, 0.3f);
    for (int i = 0; i < 30; ++i) moveOnScreen(fingerAt() + Vec2{i % 2 ? 0.01f : -0.01f, 0}, 0);
    EXPECT_NEAR(camera().node().position().x, c.camera.x, 0.05f);
    EXPECT_NEAR(camera().node().position().y, c.camera.y, 0.05f);
    up();
    run(0.5f);
  }
}

TEST_F(TouchInput, TwoFingersAndTheWheelZoomWithinTheLimits) {
  // 60 pixels are a unit at size 5. Spreading from 2 to 4 units apart takes 2 / 1.5 off the size.
  const Vec2 centre = screen({0, 3});
  const Vec2 unit{60, 0};
  downAtScreen(centre - unit);
  downAtScreen(centre + unit, kSecondFinger);
  moveOnScreen(centre + unit * 2, 0.2f, kSecondFinger);
  moveOnScreen(centre - unit * 2, 0.2f);
  EXPECT_NEAR(camera().orthographicSize, 5 - 2 / 1.5f, 0.01f);
  moveOnScreen(centre - unit * 9, 0.2f);
  moveOnScreen(centre + unit * 9, 0.2f, kSecondFinger);
  EXPECT_FLOAT_EQ(camera().orthographicSize, GameConfig::MinZoomCamera);
  up(kSecondFinger);
  up();

  run(1);
  camera().orthographicSize = 4;
  downAtScreen(centre - unit);
  downAtScreen(centre + unit, kSecondFinger);
  moveOnScreen(centre - unit * 0.1f, 0.1f);
  moveOnScreen(centre + unit * 0.1f, 0.1f, kSecondFinger);
  // Pinched together by 108 pixels: 1.44 units at size 4, where 75 pixels are a unit.
  EXPECT_NEAR(camera().orthographicSize, 4 + 1.44f / 1.5f, 0.01f);
  up(kSecondFinger);
  up();

  // The wheel: away from the player zooms in, and the point under the pointer stays put.
  camera().orthographicSize = 3;
  camera().node().setPosition({0, 5});
  const Vec2 pointer = screen({2, 6});
  input.mouseMove(pointer);
  input.scroll(2);
  frames(1);
  EXPECT_NEAR(camera().orthographicSize, 3 * 0.81f, 1e-3);
  EXPECT_LT(engine::distance(camera().screenToWorldPoint(pointer), {2, 6}), 1e-3);
  input.scroll(-40);
  frames(1);
  EXPECT_FLOAT_EQ(camera().orthographicSize, GameConfig::MaxZoomCamera);
  input.scroll(60);
  frames(1);
  EXPECT_FLOAT_EQ(camera().orthographicSize, GameConfig::MinZoomCamera);
}

TEST_F(TouchInput, TheRightButtonWorksTheActiveButtonOnlyWhileAnObjectIsHeld) {
  engine::Node& steel = standingSteel();
  auto rightClick = [&] {
    input.mouseButtonEvent(engine::MouseButton::Right, true);
    frames(1);
    input.mouseButtonEvent(engine::MouseButton::Right, false);
    frames(1);
  };
  // Without a HUD the held object is worked directly; nothing is left pressed.
  down(steel.position());
  rightClick();
  up();

  RecordingHud& hud = scene.createNode("hud").add<RecordingHud>();
  mgr->SetHud(&hud);
  rightClick();  // nothing held
  EXPECT_EQ(hud.presses, 0);
  down(steel.position());
  input.mouseButtonEvent(engine::MouseButton::Right, true);
  frames(3);
  EXPECT_EQ(hud.presses, 1);
  EXPECT_EQ(hud.releases, 0);
  input.mouseButtonEvent(engine::MouseButton::Right, false);
  frames(1);
  EXPECT_EQ(hud.releases, 1);
  // Letting go of the object while the button is down releases it too.
  input.mouseButtonEvent(engine::MouseButton::Right, true);
  frames(1);
  up();
  EXPECT_EQ(hud.presses, 2);
  EXPECT_EQ(hud.releases, 2);
  input.mouseButtonEvent(engine::MouseButton::Right, false);
  frames(1);
  EXPECT_EQ(hud.releases, 2);
  mgr->SetHud(nullptr);
}

TEST_F(TouchInput, AToolDragShowsAPreviewLineToTheFinger) {
  engine::Node& steel = standingSteel();
  mgr->ClickItem(CategoryItemType::Tool, ObjectID::Rope);
  down(steel.position());
  ASSERT_TRUE(mgr->lineConnectPreview);
  const Vec2 from = mgr->lineConnectPreview->position();
  move(from + Vec2{3, 4}, 0.3f);
  EXPECT_NEAR(mgr->lineConnectPreview->localScale().x, 5, 0.01f);
  EXPECT_NEAR(mgr->lineConnectPreview->rotation(), engine::angleOf({3, 4}), 0.1f);
  up();
  EXPECT_FALSE(mgr->lineConnectPreview);
}

TEST_F(TouchInput, AHumanPulledOutOfTheBarHangsWholeFromTheFingerAndIsSetDownUnhurt) {
  scene.find("CanvasGameplay")->setActive(true);
  const Vec2 entry = button({-500, 0});
  mgr->OnPointerDownItem(ObjectID::TomatoMan2);
  downAtScreen(entry);
  input.fingerMove(kFinger, entry + Vec2{60, 0});
  run(0.2f);
  const Vec2 carried{1, 1};  // the head, so the feet hang a little above the meadow
  move(carried, 0.3f);
  engine::Node* dragged = nullptr;
  for (const auto& root : scene.roots())
    if (root->activeSelf() && root->get<HumanController>()) dragged = root.get();
  ASSERT_TRUE(dragged);
  HumanController& human = dragged->require<HumanController>();
  const Vec2 held = dragged->position();
  EXPECT_LT(engine::distance(held, carried), 0.1f);  // the finger's last step is still being caught up
  run(1);                                            // the finger stands still: nothing may fall out of it
  EXPECT_LT(engine::distance(dragged->position(), held), 0.01f);
  for (const auto& limb : human.bodyParts) {
    ASSERT_TRUE(limb && limb->mRigidbody2D);
    EXPECT_EQ(limb->mRigidbody2D->bodyType, engine::RigidbodyType::Kinematic) << limb->node().name();
    EXPECT_LT(engine::distance(limb->node().position(), dragged->position()), 1) << limb->node().name();
  }

  up();
  for (const auto& limb : human.bodyParts)
    EXPECT_EQ(limb->mRigidbody2D->bodyType, engine::RigidbodyType::Dynamic) << limb->node().name();
  run(3);
  EXPECT_FALSE(human.isDied);
  EXPECT_FLOAT_EQ(human.Health(), human.maxHealth) << "set down, not dropped";
  EXPECT_EQ(mgr->livingObjects.size(), 1u);
}

TEST_F(TouchInput, APullOutOfTheBarBringsANewItemUnlessNoHumanLayerIsFree) {
  scene.find("CanvasGameplay")->setActive(true);
  const Vec2 entry = button({-500, 0});
  auto pull = [&](ObjectID id, Vec2 to) {
    mgr->OnPointerDownItem(id);
    downAtScreen(entry);
    input.fingerMove(kFinger, entry + Vec2{60, 0});  // right, and flat: out of the bar
    run(0.2f);
    move(to, 0.2f);
  };
  const size_t roots = activeRoots();
  pull(ObjectID::IronBlock, {1, 3});
  EXPECT_EQ(mgr->resultPointerDown, State::ItemUI);
  EXPECT_EQ(activeRoots(), roots + 1);
  up();
  ASSERT_EQ(mgr->allObjects.size(), 1u);
  EXPECT_LT(engine::distance(mgr->allObjects.last()->object->position(), {1, 3}), 0.3f);

  mgr->layerHumanAvailables.clear();
  pull(ObjectID::TomatoMan2, {-1, 3});
  EXPECT_EQ(mgr->resultPointerDown, State::ItemUI);
  EXPECT_EQ(activeRoots(), roots + 1);  // only the block: no human came along
  up();
  EXPECT_EQ(mgr->allObjects.size(), 1u);

  // With a layer free the human comes, is registered, lives, and uses the layer up.
  mgr->layerHumanAvailables = mgr->configLayerHuman;
  pull(ObjectID::TomatoMan2, {-1, 4});
  up();
  EXPECT_EQ(mgr->allObjects.size(), 2u);
  EXPECT_EQ(mgr->livingObjects.size(), 1u);
  EXPECT_EQ(mgr->layerHumanAvailables.size(), mgr->configLayerHuman.size() - 1);
}
