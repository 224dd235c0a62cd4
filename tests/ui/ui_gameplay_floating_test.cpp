// The circular action menu that the remote configuration can choose: it floats beside the selected
// object inside the clamp box and closes after most actions.
#include <gtest/gtest.h>

#include <fstream>

#include "hud_fixture.h"
#include "humans/base_body_part_controller.h"

using namespace PyxenFramework;
using A = PyxenFramework::ActionObjectType;
using C = PyxenFramework::CategoryItemType;

namespace {
struct HudFloating : testing_support::HudTest {
  engine::Node* plate = nullptr;
  void SetUp() override {
    HudTest::SetUp();
    // Written before openHud so that the HUD opens with this choice already in place. The stream
    // is a temporary, so the file is flushed and closed when this statement ends.
    std::ofstream(data / "remote-config.json") << R"({"ShowNewMenuAction": 1})";
    openHud();
    plate = &spawn(ObjectID::Steel, {0, 1});
    select({plate}, C::Material);
  }
  engine::Vec2 menuAt() { return ui().rectContainMenuAction->anchoredPosition; }
};
}  // namespace

TEST_F(HudFloating, EveryCategoryGetsACircleThatFollowsItsObject) {
  EXPECT_TRUE(shows("circleMaterial"));
  EXPECT_EQ(ui().rectContainMenuAction->size(), engine::Vec2(350, 350));
  const engine::Vec2 first = menuAt();
  plate->setPosition({1, 1.5f});
  frames(2);
  EXPECT_GT(menuAt().x, first.x);
  // Right and down at once tests the right and lower limits together. The sign checks at the end
  // also rule out a menu that passes the limits by sitting in the middle or in the opposite
  // corner.
  plate->setPosition({500, -500});  // far off screen: the menu stays in its box
  frames(2);
  EXPECT_LE(menuAt().x, ui().maxXMenuAction);
  EXPECT_GE(menuAt().y, ui().minYMenuAction);
  EXPECT_GT(menuAt().x, 0);
  EXPECT_LT(menuAt().y, 0);
}

TEST_F(HudFloating, FreezeClosesTheCircleAndGravityKeepsItOpenWithItsPanel) {
  click(actionButton(C::Material, A::ChangeGravity));
  EXPECT_TRUE(shows("circleMaterial"));
  EXPECT_TRUE(shows("panelChangeGravity"));
  // Freeze has to come second: it closes the circle, while the gravity button leaves it open for
  // this click.
  click(actionButton(C::Material, A::Freeze));
  EXPECT_FALSE(ui().rectContainMenuAction->node().activeSelf());
  EXPECT_TRUE(plate->require<Bramwick::IBaseActionObject>().GetStateAction(A::Freeze));
}

TEST_F(HudFloating, TheMenuClosesWhenItsObjectIsGone) {
  plate->destroy();
  frames(2);
  EXPECT_FALSE(ui().rectContainMenuAction->node().activeSelf());
  // The follow's handle must be back at 0 too; hiding the menu alone is not enough.
  EXPECT_EQ(ui().corouActionFollow, 0u);
}

TEST_F(HudFloating, AHumansCircleWithItsOuterRingStaysWholeOnTheScreenAtEveryEdge) {
  engine::Node& human = spawn(ObjectID::TomatoMan2, {0, 1});
  auto& limb = *human.getInChildren<Bramwick::BaseBodyPartController>();
  for (auto [w, h] : {std::pair{1100, 600}, {2400, 1080}, {1024, 768}}) {
    setScreen(w, h);
    // Each point lies beyond two edges, so the four corners cover every edge twice at each window
    // size, twelve placements in all.
    for (engine::Vec2 far : {engine::Vec2{-500, 500}, {500, 500}, {-500, -500}, {500, -500}}) {
      // Selected anew for each corner, before the human moves, so the circle has to follow it
      // there.
      select({&limb.node()}, C::Living);
      human.setPosition(far);
      frames(2);
      ASSERT_TRUE(shows("circleLiving"));
      engine::UiQuery query(uiSystem());
      // Each child is measured by itself, so a button reaching past the container's own rectangle
      // still counts.
      for (const auto& part : widget("circleLiving").children()) {
        const auto at = query.screenRect(*part);
        ASSERT_TRUE(at);
        EXPECT_GE(at->x, 0) << part->name() << " at " << w << "x" << h;
        EXPECT_GE(at->y, 0) << part->name() << " at " << w << "x" << h;
        // The far edges get half a pixel of slack: at 1100 wide, a part may end at 1100.5.
        EXPECT_LE(at->x + at->width, static_cast<float>(w) + 0.5f) << part->name() << " at " << w << "x" << h;
        EXPECT_LE(at->y + at->height, static_cast<float>(h) + 0.5f)
            << part->name() << " at " << w << "x" << h;
      }
    }
  }
}
