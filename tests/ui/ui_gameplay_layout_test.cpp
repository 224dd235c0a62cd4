// The HUD at the screen shapes players have: nothing clipped by the screen's edge, nothing overlapping,
// every control big enough for a finger, with the grid, the docked bar and the right-hand menus open.
#include <gtest/gtest.h>

#include "hud_fixture.h"

using namespace PyxenFramework;
using C = PyxenFramework::CategoryItemType;

namespace {
struct Size {
  int width, height;
};
struct HudLayout : testing_support::HudTest, testing::WithParamInterface<Size> {
  void SetUp() override {
    HudTest::SetUp();
    setScreen(GetParam().width, GetParam().height);
  }
  std::vector<std::string> problems() {
    frames(2);
    uiSystem().layout();
    return engine::UiQuery(uiSystem()).layoutProblems(ui().node());
  }
};
}  // namespace

TEST_P(HudLayout, NothingIsClippedOverlappingOrTooSmall) {
  openHud();
  EXPECT_EQ(problems(), std::vector<std::string>{}) << "the Living grid";
  click("tabMaterial");
  click("bt_power");
  EXPECT_EQ(problems(), std::vector<std::string>{}) << "the Material grid and the power menu";
  engine::Node& plate = spawn(ObjectID::Steel, {0, 1});
  select({&plate}, C::Material);
  click(actionButton(C::Material, PyxenFramework::ActionObjectType::ChangeGravity));
  EXPECT_EQ(problems(), std::vector<std::string>{}) << "the docked bar and its gravity panel";
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayout,
                         testing::Values(Size{1100, 600}, Size{2400, 1080}, Size{1024, 768}),
                         [](const testing::TestParamInfo<Size>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
