// The circular action menu that the remote configuration can choose: it floats beside the selected
// object inside the clamp box and closes after most actions.
#include <gtest/gtest.h>

#include <fstream>

#include "hud_fixture.h"

using namespace PyxenFramework;
using A = PyxenFramework::ActionObjectType;
using C = PyxenFramework::CategoryItemType;

namespace {
struct HudFloating : testing_support::HudTest {
  engine::Node* plate = nullptr;
  void SetUp() override {
    HudTest::SetUp();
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
  plate->setPosition({500, -500});  // far off screen: the menu stays in its box
  frames(2);
  EXPECT_FLOAT_EQ(menuAt().x, ui().maxXMenuAction);
  EXPECT_FLOAT_EQ(menuAt().y, ui().minYMenuAction);
}

TEST_F(HudFloating, FreezeClosesTheCircleAndGravityKeepsItOpenWithItsPanel) {
  click(actionButton(C::Material, A::ChangeGravity));
  EXPECT_TRUE(shows("circleMaterial"));
  EXPECT_TRUE(shows("panelChangeGravity"));
  click(actionButton(C::Material, A::Freeze));
  EXPECT_FALSE(ui().rectContainMenuAction->node().activeSelf());
  EXPECT_TRUE(plate->require<Bramwick::IBaseActionObject>().GetStateAction(A::Freeze));
}

TEST_F(HudFloating, TheMenuClosesWhenItsObjectIsGone) {
  plate->destroy();
  frames(2);
  EXPECT_FALSE(ui().rectContainMenuAction->node().activeSelf());
  EXPECT_EQ(ui().corouActionFollow, 0u);
}
