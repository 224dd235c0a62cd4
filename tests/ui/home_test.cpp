// The way in: the home view's buttons and the map choice, pressed as a finger would.
#include <gtest/gtest.h>

#include "framework/hub/general_variables.h"
#include "framework/views/popup_mgr.h"
#include "hud_fixture.h"

using namespace PyxenFramework;

namespace {
// Enters the sandbox from the home view by tapping widgets found by name on screen, once directly
// and once through the map choice. Each test then checks the chosen map index, the map that was
// built and which views are still open.
class Home : public testing_support::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    launchToHome();
    PrefsMgr::ShowTutDone(TutorialType::DropItem);  // a returning player: no tutorial over the sandbox
  }
  engine::Node& onScreen(std::string_view name) {
    engine::UiQuery query(uiSystem());
    engine::Node* n = query.find(name);
    EXPECT_TRUE(n) << name;
    return *n;
  }
  void tapWidget(std::string_view name) { click(onScreen(name)); }
  std::string mapEntered() { return gameplay().goMap ? gameplay().goMap->name() : "none"; }
};
}  // namespace

TEST_F(Home, SandboxAlwaysEntersTheMeadow) {
  // Starting from 4 makes the reset to 1 visible. The index counts from zero, so 1 is the map
  // whose name starts with map2.
  hub().generalVariables->mapSelected = 4;
  tapWidget("bt_sandbox");
  EXPECT_EQ(hub().generalVariables->mapSelected, 1);
  EXPECT_TRUE(hub().gameplayObject->activeSelf());
  EXPECT_TRUE(mapEntered().starts_with("map2")) << mapEntered();
  EXPECT_FALSE(hub().popupMgr->CheckPopupActive(UIName::UIHome));
}

TEST_F(Home, TheMapChoiceEntersTheChosenMapAndBackLeavesItUnchosen) {
  tapWidget("bt_maps");
  tapWidget("bt_back");
  EXPECT_FALSE(hub().popupMgr->CheckPopupActive(UIName::UIChooseMap));
  // Going back enters no sandbox, so the gameplay object is still off when the choice opens a
  // second time.
  EXPECT_FALSE(hub().gameplayObject->activeSelf());

  tapWidget("bt_maps");
  tapWidget("map4");
  tapWidget("bt_play");
  EXPECT_EQ(hub().generalVariables->mapSelected, 3);
  EXPECT_TRUE(mapEntered().starts_with("map4")) << mapEntered();
  EXPECT_FALSE(hub().popupMgr->CheckPopupActive(UIName::UIChooseMap));
  EXPECT_FALSE(hub().popupMgr->CheckPopupActive(UIName::UIHome));
}
