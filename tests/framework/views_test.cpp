// Screens opened from the pool onto the canvases, and the home view's keys.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "framework/views/popup_mgr.h"
#include "framework/views/scene_mgr.h"
#include "hub_fixture.h"

using namespace PyxenFramework;

namespace {
struct HubViews : testing_support::HubTest {
  HubViews() { launchToHome(); }
  PopupMgr& popups() { return *hub().popupMgr; }
  // The key goes down for one frame and up for the next, so a second call is a new press and not a
  // key still held.
  void pressEscape() {
    input.keyEvent("escape", true);
    frames(1);
    input.keyEvent("escape", false);
    frames(1);
  }
};
}  // namespace

TEST_F(HubViews, PopupCanvasesPutTheNewestOnTopAndTheMainCanvasKeepsItsOrder) {
  engine::Node& home = *scene.find("CanvasHome");
  // Showing the same name twice while the first is still out gives two separate nodes.
  engine::Node& first = popups().ShowPopup(UIName::UIHome, CanvasType::CanvasPopupHome);
  engine::Node& second = popups().ShowPopup(UIName::UIHome, CanvasType::CanvasPopupHome);
  EXPECT_EQ(first.parent(), scene.find("CanvasPopupHome"));
  EXPECT_GT(second.siblingIndex(), first.siblingIndex());
  // Moves the first screen to the bottom of the main canvas. If the next screen were put in below
  // it, its index would no longer be 0.
  first.setParent(&home, true);
  first.setSiblingIndex(0);
  engine::Node& third = popups().ShowPopup(UIName::UIHome, CanvasType::CanvasMainHome);
  EXPECT_EQ(third.parent(), &home);
  EXPECT_EQ(first.siblingIndex(), 0) << "the main canvas adds a screen where the reparent leaves it";

  const engine::RectTransform& rect = third.require<engine::RectTransform>();
  EXPECT_EQ(rect.getOffsetMin(), engine::Vec2(0, 0)) << "a desktop picture has no notch";
  EXPECT_EQ(rect.getOffsetMax(), engine::Vec2(0, 0));
  // The scale has to be 1 again after the screen has moved from the pool to its canvas.
  EXPECT_EQ(third.localScale(), engine::Vec2(1, 1));
}

TEST_F(HubViews, HidingActsOnTheLastScreenHandedOutWhileItIsOut) {
  engine::Node& shown = popups().ShowPopup(UIName::UIHome, CanvasType::CanvasPopupHome);
  EXPECT_TRUE(popups().CheckPopupActive(UIName::UIHome));
  popups().HidePopUp(UIName::UIHome);
  EXPECT_FALSE(shown.activeSelf());
  EXPECT_FALSE(popups().CheckPopupActive(UIName::UIHome));
  // Both calls must pass quietly, whether the screen is already hidden or was never handed out.
  popups().HidePopUp(UIName::UIHome);      // nothing left out to hide
  popups().HidePopUp(UIName::UITutorial);  // never shown
  EXPECT_FALSE(popups().CheckPopupActive(UIName::UITutorial));
}

TEST_F(HubViews, EscapeOnTheHomeViewQuitsOnceItHasStoodAMoment) {
  // Opens the home view anew, so that the wait counts from here and not from the fixture's launch.
  // The first press falls within the 0.2 s and is ignored; the run of 0.3 s takes the second one
  // past it.
  hub().sceneMgr->LoadSceneHome();
  pressEscape();
  EXPECT_FALSE(application.quitRequested()) << "within the first 0.2 s";
  run(0.3f);
  pressEscape();
  EXPECT_TRUE(application.quitRequested());
}
