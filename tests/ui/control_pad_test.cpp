// The control pad steering a human of the shipped catalogue, with fingers on its joystick and buttons.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "framework/hub/ui_mgr.h"
#include "framework/prefs/prefs_mgr.h"
#include "framework/views/popup_mgr.h"
#include "hud_fixture.h"
#include "humans/human_controller.h"
#include "ui/controls/ui_controll_human.h"
#include "ui/controls/virtual_joystick.h"

using namespace PyxenFramework;
using Bramwick::UIControllHuman;
using Bramwick::VirtualJoystick;

namespace {
// Steers a spawned human through the control pad, using simulated fingers and stepped frames.
// SetUp enters the sandbox, spawns the human, selects it and starts the Controll action, which
// opens the pad on it. The tests then press the joystick with hold, release it with lift, and read
// the outcome from the human's position and the state of the HUD and camera. A hold leaves its
// finger down, so a lift has to come before the next hold.
class ControlPad : public testing_support::HudTest {
 protected:
  static constexpr int kFinger = 1;

  void SetUp() override {
    HudTest::SetUp();
    // openHud marks DropItem alone as seen, so this loop covers the remaining tutorial types
    // before the HUD opens.
    for (TutorialType t : engine::enumValues<TutorialType>()) PrefsMgr::ShowTutDone(t);
    openHud();
    gameplay().ClickItem(CategoryItemType::Living, ObjectID::TomatoMan2);
    gameplay().SpawnItemAtPos({0, 1.5f});
    human = gameplay().allObjects.last()->object;
    run(1.5f);                          // it lands and stands
    gameplay().objectSelected = human;  // as a double tap selects it
    // The sandbox keeps the selection in two places, the single object and the list, and both are
    // filled before the action starts.
    gameplay().multilObjectSelected = {human};
    ui().OnClickAction(CategoryItemType::Living, ActionObjectType::Controll, nullptr);
    frames(1);
    ASSERT_TRUE(hub().uiMgr->uiControllHuman);
    run(0.2f);  // the joystick measures itself
  }
  UIControllHuman& pad() { return static_cast<UIControllHuman&>(*hub().uiMgr->uiControllHuman); }
  VirtualJoystick& stick() { return findDescendant(pad().node(), "joystick").require<VirtualJoystick>(); }
  engine::Vec2 stickCentre() { return stick().Background->node().position(); }
  /// A finger on the joystick, `deflection` full deflections from its centre, held for `seconds`.
  void hold(engine::Vec2 deflection, float seconds) {
    // The deflection is scaled by half the base's width in screen pixels, so {3, 0} puts the
    // finger three half-widths right of the centre and {-0.15, 0} just left of it.
    const engine::Vec2 at = stickCentre() + deflection * stick().worldsizeJoyStick;
    // The press lands on the centre and gets its own frame, so the move that follows reads as a
    // drag begun on the joystick.
    input.fingerDown(kFinger, stickCentre());
    frames(1);
    input.fingerMove(kFinger, at);
    run(seconds);
  }
  void lift() {
    input.fingerUp(kFinger, stickCentre());
    frames(1);
  }
  float humanX() { return human->position().x; }

  engine::Ref<engine::Node> human;
};
}  // namespace

TEST_F(ControlPad, ControllingAHumanSwapsTheHudForThePad) {
  EXPECT_EQ(gameplay().humanSelected.get(), human->get<Bramwick::HumanController>());
  EXPECT_FALSE(hub().popupMgr->CheckPopupActive(UIName::UIGameplay));
  EXPECT_TRUE(gameplay().isCamFollowingObject);
  EXPECT_GT(stick().worldsizeJoyStick, 0);
  EXPECT_FLOAT_EQ(stick().worldsizeJoyStick, stick().Background->screenRect().width / 2)
      << "full deflection is half the base, in screen pixels";
}

TEST_F(ControlPad, TheJoystickWalksTheHumanAndStopsItWhenLetGo) {
  const float startX = humanX();
  hold({3, 0}, 2);  // well beyond the rim
  EXPECT_NEAR(stick().PointPosition.length(), 1, 1e-4f);
  const engine::RectTransform& knob = *stick().Knob;
  EXPECT_NEAR(knob.anchoredPosition->x, stick().offset * stick().Background->size().x / 2, 1e-3f)
      << "the knob stops at its rim";
  EXPECT_GT(humanX(), startX + 0.5f) << "it walks right";

  lift();
  EXPECT_EQ(stick().PointPosition, engine::Vec2(0, 0));
  EXPECT_EQ(knob.anchoredPosition, engine::Vec2(0, 0));
  // The first second lets the human come to a halt. The position is read after it, and the next
  // second measures the remaining drift.
  run(1);
  const float stoppedX = humanX();
  run(1);
  EXPECT_NEAR(humanX(), stoppedX, 0.15f) << "let go, it stands";

  hold({-0.15f, 0}, 1);  // a small deflection turns it round without a step
  EXPECT_NEAR(humanX(), stoppedX, 0.15f);
  lift();
}

TEST_F(ControlPad, CloseBringsTheHudBackAndStopsFollowing) {
  click(findDescendant(pad().node(), UIControllHuman::kCloseButton));
  EXPECT_FALSE(pad().node().activeSelf());
  EXPECT_TRUE(hub().popupMgr->CheckPopupActive(UIName::UIGameplay));
  EXPECT_FALSE(gameplay().isCamFollowingObject);
}

TEST_F(ControlPad, ButtonsDoNothingWithoutAHuman) {
  // The pad is already open when its human goes, so the button and joystick handlers below run
  // with nobody to steer.
  human->destroy();
  frames(1);
  click(findDescendant(pad().node(), UIControllHuman::kJumpButton));
  click(findDescendant(pad().node(), UIControllHuman::kActiveButton));
  hold({1, 0}, 0.2f);
  lift();
  EXPECT_FALSE(pad().goActive->activeSelf());
  EXPECT_TRUE(pad().node().activeSelf()) << "the pad stays open until closed";
}
