// The editor's touches as fingers give them, frame by frame: a tap that picks another part while painting,
// a stroke that waits out its hold, the two-finger zoom and its limits, the pan's edge, a collider handle
// and a gun marker dragged.
#include <gtest/gtest.h>

#include "engine/graphics/sprite_renderer.h"
#include "framework/views/find_descendant.h"
#include "mod_editor_fixture.h"

using testing_support::ModEditor;
using namespace Bramwick;
using engine::Vec2;

namespace {
class EditorTouch : public ModEditor {
 protected:
  Vec2 screenOf(Vec2 world) { return hub().mainCamera->worldToScreenPoint(world); }
  void down(int finger, Vec2 world) {
    input.fingerDown(finger, screenOf(world));
    frames(1);
  }
  /// Moves the finger there over `n` frames.
  void drag(int finger, Vec2 fromWorld, Vec2 toWorld, int n) {
    const Vec2 a = screenOf(fromWorld), b = screenOf(toWorld);
    for (int i = 1; i <= n; ++i) {
      input.fingerMove(finger, a + (b - a) * (static_cast<float>(i) / n));
      frames(1);
    }
  }
  void up(int finger, Vec2 world) {
    input.fingerUp(finger, screenOf(world));
    frames(1);
  }
  engine::Camera& camera() { return *hub().mainCamera; }
};
}  // namespace

TEST_F(EditorTouch, PaintingWaitsForItsHoldAndAQuickTapPicksAnotherPart) {
  UIModEditor& e = start(ObjectID::TomatoMan2);
  tap("bt_select_texture");
  tap("bt_edit");
  engine::Node& head = e.modObject->child(0);
  // A quick tap on the upper body (beside the front arm over it) selects it and paints nothing.
  const Vec2 body = e.modObject->child(1).position() + Vec2{-0.05f, 0};
  down(1, body);
  up(1, body);
  EXPECT_EQ(e.selectedPart.get(), &e.modObject->child(1));
  EXPECT_TRUE(e.cacheStepDrawItem.empty());
  // Back on the head: a stroke started at once paints only its first pixel until 0.2 s have passed ...
  down(1, head.position() + Vec2{0, 0.05f});
  up(1, head.position() + Vec2{0, 0.05f});
  ASSERT_EQ(e.selectedPart.get(), &head);
  const Vec2 from = head.position() + Vec2{-0.1f, 0.05f}, to = head.position() + Vec2{0.1f, 0.05f};
  down(1, from);
  drag(1, from, to, 9);  // 0.1 s
  up(1, to);
  EXPECT_EQ(e.cacheStepDrawItem.size(), 1u);
  // ... and held still for 0.3 s it paints along the whole way.
  down(1, from + Vec2{0, -0.05f});
  run(0.3f);
  drag(1, from + Vec2{0, -0.05f}, to + Vec2{0, -0.05f}, 20);
  up(1, to + Vec2{0, -0.05f});
  EXPECT_GE(e.cacheStepDrawItem.size(), 15u);
}

TEST_F(EditorTouch, TheChosenPartsBoardLiesUnderTheWholeFigure) {
  // A human is taller than a part's 64 pixels: the rest of it stands over the chosen part's board and
  // runs past it, as over paper, and never under a board that would cut across it as a frame.
  UIModEditor& e = start(ObjectID::TomatoMan2);
  auto boardIsUnderEverything = [&] {
    const engine::SpriteRenderer* chosen = nullptr;
    for (auto& [part, linked] : e.dictPartLinked)
      if (part == e.selectedPart) chosen = &linked.goDrawTexture->require<engine::SpriteRenderer>();
    ASSERT_TRUE(chosen && chosen->isActiveAndEnabled());
    const engine::SpriteRenderer& board = *chosen;
    std::vector<engine::SpriteRenderer*> drawn = e.modObject->getAllInChildren<engine::SpriteRenderer>();
    for (auto* r : e.trContainDrawTexture->getAllInChildren<engine::SpriteRenderer>())
      if (r != &board) drawn.push_back(r);
    for (const auto* r : drawn)
      if (r->isActiveAndEnabled()) {
        EXPECT_LT(board.sortingOrder, r->sortingOrder) << r->node().name();
      }
  };
  boardIsUnderEverything();
  const Vec2 body = e.modObject->child(1).position() + Vec2{-0.05f, 0};
  down(1, body);
  up(1, body);
  ASSERT_EQ(e.selectedPart.get(), &e.modObject->child(1));
  boardIsUnderEverything();
}

TEST_F(EditorTouch, TwoFingersZoomWithinTheLimitsAndAPanStopsAtTheEdge) {
  start(ObjectID::TomatoMan2);
  ASSERT_FLOAT_EQ(camera().orthographicSize, 0.35f);
  // Fingers in picture pixels: the still camera measures 0.7 world units over the 600 pixels.
  const float perUnit = 600 / 0.7f;
  auto press = [&](int finger, Vec2 px) {
    input.fingerDown(finger, px);
    frames(1);
  };
  auto slide = [&](int finger, Vec2 from, Vec2 to) {
    for (int i = 1; i <= 5; ++i) {
      input.fingerMove(finger, from + (to - from) * (i / 5.0f));
      frames(1);
    }
  };
  const Vec2 left{400, 200}, right{400 + 0.2f * perUnit, 200};
  press(1, left);
  press(2, right);
  slide(2, right, right + Vec2{0.3f * perUnit, 0});  // 0.3 apart more: 0.35 - 0.3 / 1.5
  EXPECT_NEAR(camera().orthographicSize, 0.15f, 0.002f);
  slide(2, right + Vec2{0.3f * perUnit, 0}, right + Vec2{0.6f * perUnit, 0});
  EXPECT_FLOAT_EQ(camera().orthographicSize, 0.1f);
  slide(2, right + Vec2{0.6f * perUnit, 0}, left);  // together: 0.2 closer than at the start
  EXPECT_FLOAT_EQ(camera().orthographicSize, 0.35f + 0.2f / 1.5f);
  input.fingerUp(2, left);
  input.fingerUp(1, left);
  frames(2);
  // A pinch from 1.2 apart to together would give 0.48 + 0.8: it stops at 1.
  press(1, {100, 200});
  press(2, {100 + 1.2f * perUnit, 200});
  slide(2, {100 + 1.2f * perUnit, 200}, {100, 200});
  EXPECT_FLOAT_EQ(camera().orthographicSize, 1.0f);
  input.fingerUp(2, {100, 200});
  input.fingerUp(1, {100, 200});
  frames(2);
  // The view dragged far to the right stops where its right edge meets 1.2.
  camera().orthographicSize = 0.35f;
  press(1, {900, 300});
  slide(1, {900, 300}, {100, 300});
  run(0.2f);
  input.fingerUp(1, {100, 300});
  frames(1);
  EXPECT_NEAR(camera().node().position().x + 0.35f * editor().screenRatio, 1.2f, 0.005f);
}

TEST_F(EditorTouch, TheMouseWheelZoomsAboutThePointerWithinTheLimits) {
  start(ObjectID::TomatoMan2);
  ASSERT_FLOAT_EQ(camera().orthographicSize, 0.35f);
  // Over the painting board, left of the panels: the world point under the pointer stays under it.
  const Vec2 pointer{400, 300};
  const Vec2 world = camera().screenToWorldPoint(pointer);
  input.mouseMove(pointer);
  input.scroll(2);
  frames(1);
  EXPECT_NEAR(camera().orthographicSize, 0.35f * 0.81f, 1e-4f);
  EXPECT_LT(engine::distance(camera().screenToWorldPoint(pointer), world), 1e-3f);
  input.scroll(40);
  frames(1);
  EXPECT_FLOAT_EQ(camera().orthographicSize, PyxenFramework::GameConfig::MIN_ZOOM_MOD_EDITOR);
  input.scroll(-60);
  frames(1);
  EXPECT_FLOAT_EQ(camera().orthographicSize, PyxenFramework::GameConfig::MAX_ZOOM_MOD_EDITOR);
}

TEST_F(EditorTouch, AHandleAndAMarkerFollowTheFinger) {
  UIModEditor& e = start(ObjectID::Shotgun);
  tap("bt_set_collider");
  auto& linked = e.dictPartLinked.front().second;
  ASSERT_EQ(linked.dictVisualCollider.size(), 1u);
  auto& box = linked.dictVisualCollider.front().second->require<BaseColliderVisualize>();
  const Vec2 corner = box.handle(2).position();
  down(1, corner);
  drag(1, corner, corner + Vec2{0.1f, 0.05f}, 6);
  up(1, corner + Vec2{0.1f, 0.05f});
  EXPECT_NEAR(box.values()[2], 0.2f, 0.005f);
  EXPECT_NEAR(box.values()[3], 0.15f, 0.005f);
  EXPECT_EQ(e.selectedPart.get(), &e.modObject->child(0));

  tap("bt_set_properties");
  engine::Node& muzzle = PyxenFramework::findDescendant(*e.modObject, "muzzlePosition");
  const Vec2 at = muzzle.position();
  down(1, at);
  drag(1, at, at + Vec2{0.05f, -0.1f}, 6);
  up(1, at + Vec2{0.05f, -0.1f});
  EXPECT_NEAR(muzzle.localPosition().x, 0.32f, 0.005f);
  EXPECT_NEAR(muzzle.localPosition().y, -0.05f, 0.005f);
  name("Moved");
  tap("bt_save");
  auto* gun = dynamic_cast<DataMobShotGun*>(records().back().get());
  ASSERT_TRUE(gun);
  EXPECT_NEAR(gun->muzzlePos.x, 0.32f, 0.005f);
}
