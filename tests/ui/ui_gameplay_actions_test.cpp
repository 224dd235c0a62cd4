// The action menus and panels on a real building material: each button reaches the item's own
// operations, marks follow the item's state, panels drive gravity and scale, and putting on an accessory
// closes them.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/ui/widgets/slider.h"
#include "framework/hub/general_variables.h"
#include "hud_fixture.h"
#include "humans/base_body_part_controller.h"
#include "ui/hud/pivot_scale_event_controller.h"

using namespace PyxenFramework;
using A = PyxenFramework::ActionObjectType;
using C = PyxenFramework::CategoryItemType;

namespace {
struct HudActions : testing_support::HudTest {
  engine::Node* plate = nullptr;
  void SetUp() override {
    HudTest::SetUp();
    openHud();
    plate = &spawn(ObjectID::Steel, {0, 1});
    select({plate}, C::Material);
  }
  bool state(A a) { return actionsOf(*plate).GetStateAction(a); }
};
}  // namespace

TEST_F(HudActions, TheDockedBarTakesTheGridsPlaceAndItsButtonsActOnTheItem) {
  EXPECT_TRUE(shows("barMaterial"));
  EXPECT_FALSE(ui().rectContainMenuItem->node().activeSelf());
  EXPECT_TRUE(ui().IsShowingMenuAction());  // a tap in the world now drops nothing

  click(actionButton(C::Material, A::Freeze));
  EXPECT_TRUE(state(A::Freeze));
  EXPECT_TRUE(marked(actionButton(C::Material, A::Freeze)));
  click(actionButton(C::Material, A::Freeze));
  EXPECT_FALSE(state(A::Freeze));
  EXPECT_FALSE(marked(actionButton(C::Material, A::Freeze)));

  const float facing = plate->localScale().x;
  click(actionButton(C::Material, A::Flip));
  EXPECT_EQ(plate->localScale().x, -facing);
  EXPECT_TRUE(shows("barMaterial"));  // the docked bar stays after an action
}

TEST_F(HudActions, WhenItsItemIsGoneTheDockedBarGivesTheGridBack) {
  // Blown up or burnt away, not deleted through the menu: the bar must not stay with buttons that act on
  // nothing while a tap in the world drops nothing.
  engine::Node& other = spawn(ObjectID::Steel, {2, 1});
  select({plate, &other}, C::Material);
  plate->destroy();
  frames(2);
  EXPECT_TRUE(ui().IsShowingMenuAction());  // one of the two is still there
  other.destroy();
  frames(2);
  EXPECT_FALSE(ui().IsShowingMenuAction());
  EXPECT_TRUE(ui().rectContainMenuItem->node().activeSelf());
}

TEST_F(HudActions, TheGravityPanelOpensAtTheItemsGravityAndItsSliderSetsIt) {
  click(actionButton(C::Material, A::ChangeGravity));
  EXPECT_TRUE(shows("panelChangeGravity"));
  EXPECT_TRUE(state(A::ChangeGravity));
  auto& slider = widget("SliderGravity").require<engine::Slider>();
  EXPECT_FLOAT_EQ(slider.value, 1);
  slider.setValue(0.125f);
  EXPECT_FLOAT_EQ(plate->require<Bramwick::IGeneralObject>().GetCurrentGravity(), 0.125f);
  EXPECT_EQ(widget("txt_gravityScale").require<engine::UiText>().text, "12%");  // halves to even
  click(actionButton(C::Material, A::ChangeGravity));
  EXPECT_FALSE(widget("panelChangeGravity").activeSelf());
}

TEST_F(HudActions, TheResizeHandleFollowsTheItemAndADragOutwardsGrowsIt) {
  click(actionButton(C::Material, A::Resize));
  engine::Node& handle = widget("panelResizeObject");
  ASSERT_TRUE(shows("panelResizeObject"));
  auto& pivot = handle.require<Bramwick::PivotScaleEventController>();
  frames(2);
  const engine::Vec2 centre = hub().mainCamera->worldToScreenPoint(plate->position());
  const auto at = engine::UiQuery(uiSystem()).screenRect(handle)->center();
  EXPECT_NEAR(at.x, centre.x, 1);
  EXPECT_NEAR(at.y, centre.y, 1);

  const float before = plate->localScale().y;
  input.fingerDown(0, centre + engine::Vec2{10, 0});
  frames(1);
  for (int i = 1; i <= 20; ++i) {
    input.fingerMove(0, centre + engine::Vec2{10.0f + 20.0f * i, 0});
    frames(1);
  }
  input.fingerUp(0, centre + engine::Vec2{410, 0});
  frames(1);
  EXPECT_GT(plate->localScale().y, before * 1.5f);
  EXPECT_LE(pivot.rectPivotX->size().x, pivot.maxWidthPivot);
  EXPECT_GT(pivot.rectPivotX->size().x, pivot.defWidthPivot);
}

TEST_F(HudActions, CleanPutsTheItemBackAndClearsEveryMark) {
  click(actionButton(C::Material, A::Freeze));
  click(actionButton(C::Material, A::ChangeGravity));
  click(actionButton(C::Material, A::Clean));
  EXPECT_FALSE(state(A::Freeze));
  EXPECT_FALSE(widget("panelChangeGravity").activeSelf());
  for (auto& [key, button] : ui().dictButtonsActionUI)
    EXPECT_FALSE(marked(*button)) << engine::enumName(key.second);
}

TEST_F(HudActions, AMultiSelectionFlipsEveryItemAndSharesTheFreezeMark) {
  engine::Node& other = spawn(ObjectID::BrickCube, {2, 1});
  select({plate, &other}, C::Material);
  EXPECT_FALSE(marked(actionButton(C::Material, A::Freeze)));  // a multi selection starts unmarked
  click(actionButton(C::Material, A::Freeze));
  EXPECT_TRUE(state(A::Freeze));
  EXPECT_TRUE(actionsOf(other).GetStateAction(A::Freeze));
  const float a = plate->localScale().x, b = other.localScale().x;
  click(actionButton(C::Material, A::Flip));
  EXPECT_EQ(plate->localScale().x, -a);
  EXPECT_EQ(other.localScale().x, -b);
}

TEST_F(HudActions, TheMiniMenuOfAHeldItemActsOnThatItem) {
  ui().ShowMenuMiniAction(C::Material, actionsOf(*plate), plate->require<Bramwick::IGeneralObject>());
  run(0.3f);
  engine::Node& freeze = *ui().dictButtonMiniActions.at({C::Material, A::Freeze}).second;
  ASSERT_TRUE(engine::UiQuery(uiSystem()).isShowing(freeze));
  EXPECT_FALSE(widget("miniLiving").activeSelf());
  click(freeze);
  EXPECT_TRUE(state(A::Freeze));
  EXPECT_TRUE(marked(freeze));
  ui().HideMenuMiniAction();
  frames(1);
  EXPECT_FALSE(engine::UiQuery(uiSystem()).isShowing(freeze));
  EXPECT_FALSE(ui().objectHolding);
}

TEST_F(HudActions, ControlIsOfferedOnlyForTheLimbOfAHuman) {
  select({plate}, C::Living);
  engine::Node& control = actionButton(C::Living, A::Controll);
  EXPECT_FALSE(control.activeSelf());
  ui().OnClickAction(C::Living, A::Controll, nullptr);  // taken only by limbs of a human
  EXPECT_TRUE(ui().node().activeSelf());
  EXPECT_FALSE(gameplay().humanSelected);
}

TEST_F(HudActions, AutoAttackShowsTheRangeWhileItsPanelIsOpenAndTakesItAwayWithIt) {
  engine::Node& human = spawn(ObjectID::TomatoMan2, {2, 1});
  auto& humanController = human.require<Bramwick::HumanController>();
  select({&humanController.rootPart()->node()}, C::Living);
  click(actionButton(C::Living, A::AutoAttack));
  EXPECT_TRUE(shows("panelChangeRangeAttack"));
  auto& slider =
      findDescendant(widget("panelChangeRangeAttack"), "SliderRangeAttack").require<engine::Slider>();
  slider.setValue(5);
  ASSERT_TRUE(humanController.goRangeAttack);
  EXPECT_TRUE(humanController.goRangeAttack->activeInHierarchy());
  click(actionButton(C::Living, A::AutoAttack));
  EXPECT_FALSE(shows("panelChangeRangeAttack"));
  EXPECT_FALSE(humanController.goRangeAttack->activeInHierarchy()) << "no circle left behind on the map";
}

TEST_F(HudActions, TheRangeCircleLeavesWithTheHudWhenThePadTakesTheHuman) {
  engine::Node& human = spawn(ObjectID::TomatoMan2, {2, 1});
  auto& humanController = human.require<Bramwick::HumanController>();
  select({&humanController.rootPart()->node()}, C::Living);
  click(actionButton(C::Living, A::AutoAttack));
  ASSERT_TRUE(humanController.goRangeAttack);
  ASSERT_TRUE(humanController.goRangeAttack->activeInHierarchy());
  click(actionButton(C::Living, A::Controll));
  ASSERT_TRUE(hub().uiMgr->uiControllHuman);
  EXPECT_FALSE(ui().node().activeSelf());
  EXPECT_FALSE(humanController.goRangeAttack->activeInHierarchy()) << "a circle drawn over the pad";
  EXPECT_TRUE(humanController.rootPart()->GetStateAction(A::AutoAttack)) << "the human still fights";
  click(findDescendant(hub().uiMgr->uiControllHuman->node(), "bt_close"));
  EXPECT_TRUE(ui().node().activeSelf());
  EXPECT_FALSE(humanController.goRangeAttack->activeInHierarchy());
}

TEST_F(HudActions, PuttingOnAnAccessoryClosesThePanelsAndTheMenuUnlessTheMenuPutItOn) {
  engine::Node& human = spawn(ObjectID::TomatoMan2, {2, 1.2f});
  auto& wearer = human.require<Bramwick::HumanController>();
  run(1.5f);
  engine::Node& middle = human.require("MiddleBody");
  engine::Node& chest = human.require("UpperBody");

  // The human's Active puts on the jetpack beside it: the panel closes, the menu stays for the next action.
  engine::Node& pack = spawn(ObjectID::JetPack, middle.position() + engine::Vec2{0.3f, 0});
  select({&wearer.rootPart()->node()}, C::Living);
  click(actionButton(C::Living, A::ChangeGravity));
  ASSERT_TRUE(shows("panelChangeGravity"));
  click(actionButton(C::Living, A::Active));
  EXPECT_EQ(pack.parent(), &middle) << "worn";
  EXPECT_FALSE(shows("panelChangeGravity"));
  EXPECT_TRUE(shows("barLiving"));

  // A parachute that a finger carries onto the chest: the menu goes too.
  engine::Node& chute = spawn(ObjectID::Parachute, {3.5f, 0.6f});
  run(1);
  click(actionButton(C::Living, A::Resize));
  ASSERT_TRUE(shows("panelResizeObject"));
  engine::Camera& camera = *hub().mainCamera;
  const engine::Vec2 finger = camera.worldToScreenPoint(chute.position());
  input.fingerDown(1, finger);
  frames(1);
  const engine::Vec2 to = camera.worldToScreenPoint(chest.position() + engine::Vec2{0, 0.05f});
  for (int i = 1; i <= 40 && chute.parent() != &chest; ++i) {
    input.fingerMove(1, engine::lerp(finger, to, std::min(1.0f, static_cast<float>(i) / 20)));
    frames(1);
  }
  input.fingerUp(1, to);
  frames(1);
  EXPECT_EQ(chute.parent(), &chest) << "worn";
  EXPECT_FALSE(shows("panelResizeObject"));
  EXPECT_FALSE(shows("barLiving"));
}

TEST_F(HudActions, TheQuickHoldNeverPutsALimbInAHand) {
  engine::Node& taker = spawn(ObjectID::TomatoMan2, {-0.5f, 1.2f});
  engine::Node& other = spawn(ObjectID::TomatoMan2, {0.5f, 1.2f});
  gameplay().livingObjects.emplace_back(taker);  // as a drop from the bar lists them
  gameplay().livingObjects.emplace_back(other);
  run(1.5f);
  engine::Node* limb = nullptr;
  for (const auto& child : other.children())
    if (child->get<Bramwick::BaseBodyPartController>()) limb = child.get();
  ASSERT_TRUE(limb);

  // The finger carries a human by a limb: the nearest human is its own, and nobody takes it in hand.
  gameplay().holdingObject = limb;
  ui().OnClickAction(C::FireArm, A::QuickHoldWeapon, nullptr);
  frames(2);
  EXPECT_FALSE(other.require<Bramwick::HumanController>().IsHoldingWeapon());
  EXPECT_FALSE(taker.require<Bramwick::HumanController>().IsHoldingWeapon());
}

TEST_F(HudActions, TheActivateOfAWornJetpacksOwnMenuFliesItsWearerAndLandsIt) {
  engine::Node& human = spawn(ObjectID::TomatoMan2, {2, 1.2f});
  auto& wearer = human.require<Bramwick::HumanController>();
  run(1.5f);
  engine::Node& pack =
      spawn(ObjectID::JetPack, human.require("MiddleBody").position() + engine::Vec2{0.3f, 0});
  select({&wearer.rootPart()->node()}, C::Living);
  click(actionButton(C::Living, A::Active));
  ASSERT_EQ(pack.parent(), &human.require("MiddleBody")) << "worn";
  run(1);
  const float standing = human.position().y;

  // A touch on the worn jetpack gives its own menu; its Activate takes the wearer up.
  select({&pack}, C::Mechanics);
  click(actionButton(C::Mechanics, A::Active));
  EXPECT_TRUE(wearer.isUsingJetpack);
  EXPECT_TRUE(actionsOf(pack).GetStateAction(A::Active));
  EXPECT_TRUE(marked(actionButton(C::Mechanics, A::Active)));
  run(3);
  EXPECT_GT(human.position().y, standing + 1.2f) << "the body's balance held it down";

  // Tapped again, it lands the wearer on its own balance, alive and on its feet.
  click(actionButton(C::Mechanics, A::Active));
  EXPECT_FALSE(wearer.isUsingJetpack);
  EXPECT_FALSE(actionsOf(pack).GetStateAction(A::Active));
  EXPECT_TRUE(wearer.tweenUpdateForceHead);
  run(4);
  EXPECT_FALSE(wearer.isDied);
  EXPECT_LT(human.position().y, standing + 0.3f);
}

TEST_F(HudActions, AutoAimHoldsAGunWhereItIsAndTurnsItsBarrelOntoTheNearestBody) {
  engine::Node& human = spawn(ObjectID::TomatoMan2, {3, 1.2f});
  gameplay().livingObjects.emplace_back(human);  // as the item bar's drop registers a human
  run(1.5f);
  engine::Node& gun = spawn(ObjectID::SmallGun, {0, 1.5f});
  select({&gun}, C::FireArm);
  click(actionButton(C::FireArm, A::AutoAim));
  ASSERT_TRUE(actionsOf(gun).GetStateAction(A::AutoAim));
  const engine::Vec2 held = gun.position();
  // The aim picks a point between the head and the hips: the barrel stays within that span. Held by
  // its origin, the gun's own weight turned it back towards level, a dozen degrees above the body.
  auto angleTo = [&](engine::Vec2 p) {
    const engine::Vec2 d = p - gun.require<engine::Rigidbody>().worldCenterOfMass();
    return std::atan2(d.y, d.x) * engine::kRadToDeg;
  };
  float worst = 0;
  run(1);
  for (int i = 0; i < 20; ++i) {
    run(0.1f);
    const float high = angleTo(human.position()), low = angleTo(human.require("LowerBody").position());
    const float a = std::remainder(gun.rotation(), 360.0f);
    worst = std::max(worst, std::max(a - high, low - a));
  }
  EXPECT_LT(worst, 3) << "the barrel strayed off the body by so many degrees";
  EXPECT_LT(engine::distance(gun.position(), held), 0.05f) << "held where it was";
}
