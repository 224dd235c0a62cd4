// The home view's screens, the tutorial pager and the pause popup, on the shipped templates.
#include <gtest/gtest.h>

#include "../framework/hub_fixture.h"
#include "engine/effects/effects_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "framework/config/game_config.h"
#include "framework/hub/game_mgr.h"
#include "framework/hub/general_variables.h"
#include "framework/hub/ui_mgr.h"
#include "framework/prefs/prefs_mgr.h"
#include "framework/views/find_descendant.h"
#include "framework/views/popup_mgr.h"
#include "ui/popups/popup_setting_gameplay.h"
#include "ui/screens/item_ui_tutorial_type.h"
#include "ui/screens/ui_choose_map.h"
#include "ui/screens/ui_tutorial.h"

using namespace PyxenFramework;
using Bramwick::UITutorial;

namespace {
// Tests the map choice, the tutorial pager and the pause popup without entering the sandbox. The
// constructor adds the effects system and launches to the home view; tests that need the sandbox's
// canvases switch to them with onSandboxCanvases before showing a view there. Views are opened
// through the popup manager or UITutorial::Show, and buttons are pressed by raising their click
// events. Several tests stop the scene's time first, to prove that the views keep moving while the
// game is paused.
struct Screens : testing_support::HubTest {
  Screens() : effects(scene) {
    scene.addSystem(&effects);  // the screens' animations
    launchToHome();
  }
  // The effects member is destroyed before the base class and its scene, so the system has to be
  // taken out of the scene here.
  ~Screens() override { scene.removeSystem(&effects); }
  engine::EffectsSystem effects;
  /// The sandbox's canvases, as entering the sandbox turns them on.
  void onSandboxCanvases() {
    popups().ActiveCanvasGameplay();
    popups().DeactiveCanvasHome();
  }
  PopupMgr& popups() { return *hub().popupMgr; }
  GeneralVariables& vars() { return *hub().generalVariables; }
  engine::Node& show(UIName name, CanvasType canvas) { return popups().ShowPopup(name, canvas); }
  static void tap(engine::Node& screen, const char* button) {
    // Raising onClick bypasses the pointer and any hit test, so a tap works here without a UI
    // system or a layout. It doesn't show that a finger could reach the button.
    findDescendant(screen, button).require<engine::Button>().onClick.raise();
  }
  float timeScale() { return scene.time().timeScale; }
};

/// The pages that show and the one the pager calls current.
struct TutorialState {
  std::vector<TutorialType> shown;
  TutorialType current;
};

TutorialState stateOf(const UITutorial& tut) {
  // DropItem only fills the field until the current page is read below.
  TutorialState s{{}, TutorialType::DropItem};
  const engine::Node& content = tut.rectContentTut->node();
  // The pages are collected in child order, not in the order they were opened. During a slide from
  // the last page to the first, the first would be listed first.
  for (size_t i = 0; i < content.childCount(); ++i)
    if (content.child(i).activeSelf())
      s.shown.push_back(content.child(i).require<Bramwick::ItemUITutorialType>().tutType);
  s.current =
      content.child(static_cast<size_t>(tut.currentIndexTut)).require<Bramwick::ItemUITutorialType>().tutType;
  return s;
}
}  // namespace

TEST_F(Screens, MapChoiceMarksOneTileAndPicksItsMap) {
  // A zoom of 4 is set beforehand, so the check below shows that opening the screen puts the
  // default zoom back.
  hub().mainCamera->orthographicSize = 4;
  engine::Node& screen = show(UIName::UIChooseMap, CanvasType::CanvasPopupHome);
  auto& choose = screen.require<Bramwick::UIChooseMap>();
  EXPECT_EQ(vars().mapSelected, 0) << "opening marks the first map";
  EXPECT_FLOAT_EQ(hub().mainCamera->orthographicSize, GameConfig::DEFAULT_ZOOM_CAM_GAMEPLAY);

  engine::Node& tiles = *choose.trContainMap;
  ASSERT_EQ(tiles.childCount(), 5u) << "one tile per map";
  tiles.child(3).require<engine::Button>().onClick.raise();
  EXPECT_EQ(vars().mapSelected, 3);
  // Going over all five tiles also proves that the mark on the first tile, set when the screen
  // opened, is cleared by the new choice.
  for (size_t i = 0; i < tiles.childCount(); ++i)
    EXPECT_EQ(findDescendant(tiles.child(i), "active").activeSelf(), i == 3) << "tile " << i;

  frames(2);  // the tiles are squared when the screen starts
  const engine::Vec2 side = tiles.child(4).require<engine::RectTransform>().size();
  EXPECT_FLOAT_EQ(side.x, side.y);

  tap(screen, Bramwick::UIChooseMap::kBackButton);
  EXPECT_FALSE(screen.activeSelf());
  EXPECT_TRUE(popups().CheckPopupActive(UIName::UIHome)) << "back leaves the home view under it";
}

TEST(TutorialPageScale, WideScreensShrinkThePages) {
  // 2400 by 1080 has a ratio of about 2.22 and shrinks to 0.825. 1600 by 900 (1.78) and 1100 by
  // 600 (1.83) keep full size, so the shrinking starts somewhere above 1.83.
  EXPECT_FLOAT_EQ(UITutorial::PageScale(2400, 1080), 0.825f);
  EXPECT_FLOAT_EQ(UITutorial::PageScale(1600, 900), 1);
  EXPECT_FLOAT_EQ(UITutorial::PageScale(1100, 600), 1);
}

TEST_F(Screens, TutorialShowsTheAskedPageWithOrWithoutNavigation) {
  onSandboxCanvases();
  UITutorial& tut = UITutorial::Show(TutorialType::UsePower, false);
  EXPECT_EQ(hub().uiMgr->uiTutorial.get(), &tut);
  EXPECT_EQ(stateOf(tut).shown, std::vector{TutorialType::UsePower});
  // Showing a page marks that page as seen and leaves the others alone. DropItem stays unseen here
  // because this fixture, unlike the HUD's, marks nothing in advance.
  EXPECT_TRUE(PrefsMgr::IsShowTutType(TutorialType::UsePower));
  EXPECT_FALSE(PrefsMgr::IsShowTutType(TutorialType::DropItem));
  EXPECT_EQ(tut.txtDesciptionTut->text, GameConfig::DescriptionTutorials(TutorialType::UsePower));
  EXPECT_FALSE(tut.btNext->node().activeSelf());
  EXPECT_FALSE(tut.trContainDots->activeSelf());

  popups().HidePopUp(UIName::UITutorial);
  // The same pager comes back with other settings, so the buttons and dots hidden by the first
  // opening have to be turned on again.
  UITutorial& again = UITutorial::Show(TutorialType::DropItem, true);
  EXPECT_EQ(&again, &tut) << "one pager, reused";
  EXPECT_TRUE(tut.btNext->node().activeSelf());
  EXPECT_TRUE(tut.btPrev->node().activeSelf());
  ASSERT_TRUE(tut.trContainDots->activeSelf());
  ASSERT_EQ(tut.trContainDots->childCount(), 12u);
  // The first child of each dot is its highlight: lit for page 0, which is showing, and off for
  // page 10.
  EXPECT_TRUE(tut.trContainDots->child(0).child(0).activeSelf());
  EXPECT_FALSE(tut.trContainDots->child(10).child(0).activeSelf());
}

TEST_F(Screens, TutorialPagesWrapRoundAndSlideOnRealTime) {
  onSandboxCanvases();
  UITutorial& tut = UITutorial::Show(TutorialType::DropItem, true);
  // With the scale at 0 the scaled time stands still, so a slide that relied on it would never end
  // and the checks after each run would fail.
  scene.time().timeScale = 0;  // the pager works while the game is paused

  tut.PrevTut();  // from the first page to the last
  EXPECT_EQ(stateOf(tut).current, TutorialType::UseYonduArrow);
  EXPECT_EQ(stateOf(tut).shown.size(), 2u) << "both pages show while the slide runs";
  run(UITutorial::kSlideSeconds + 0.1f);
  EXPECT_EQ(stateOf(tut).shown, std::vector{TutorialType::UseYonduArrow});
  // Once the slide is over the content is back at its origin, so each slide starts from the same
  // place.
  EXPECT_EQ(tut.rectContentTut->anchoredPosition, engine::Vec2(0, 0));

  tut.NextTut();  // from the last page to the first
  EXPECT_EQ(stateOf(tut).current, TutorialType::DropItem);
  // No frame runs between the two presses. The first slide, from UseYonduArrow to DropItem, must
  // finish inside this call, which is why UseYonduArrow is missing from the shown pages below.
  tut.NextTut();  // a second press settles the first slide at once
  EXPECT_EQ(stateOf(tut).current, TutorialType::HoldAndUseMiniBar);
  EXPECT_EQ(stateOf(tut).shown, (std::vector{TutorialType::DropItem, TutorialType::HoldAndUseMiniBar}));
  run(UITutorial::kSlideSeconds + 0.1f);
  EXPECT_EQ(stateOf(tut).shown, std::vector{TutorialType::HoldAndUseMiniBar});

  // Twelve steps, one for each dot, go once round the pager. They are pressed with no frames
  // between, so each press has to settle the slide before it.
  for (int i = 0; i < 12; ++i) tut.NextTut();
  run(UITutorial::kSlideSeconds + 0.1f);
  for (TutorialType t : engine::enumValues<TutorialType>())
    EXPECT_TRUE(PrefsMgr::IsShowTutType(t)) << "paging through marks " << engine::enumName(t);
}

TEST_F(Screens, ClosingTheTutorialHandsItBackAtTheEndOfItsHideOnRealTime) {
  onSandboxCanvases();
  UITutorial& tut = UITutorial::Show(TutorialType::DropItem, false);
  scene.time().timeScale = 0;
  tap(tut.node(), "bt_close");
  EXPECT_TRUE(PrefsMgr::IsShowTutorial());
  EXPECT_TRUE(tut.node().activeSelf()) << "the hide animation plays first";
  // The 0.3 s is real time, since the scale is 0, and is enough for the hide to finish and hand
  // the view back.
  run(0.3f);
  EXPECT_FALSE(tut.node().activeSelf());
  EXPECT_FALSE(popups().CheckPopupActive(UIName::UITutorial));

  UITutorial& reopened = UITutorial::Show(TutorialType::ResizeObject, false);
  // Waiting as long as the hide took shows that nothing left over from it closes the new opening.
  run(0.3f);
  EXPECT_TRUE(reopened.node().activeSelf()) << "a new opening shows again";
  EXPECT_TRUE(findDescendant(reopened.node(), "card").activeSelf());
}

TEST_F(Screens, ContinueRestoresTheScaleThatPauseAndSlowMotionAskFor) {
  struct Case {
    bool paused, slow;
    float scale;
  };
  onSandboxCanvases();
  // Pausing wins over slow motion: with both set the scale returns to 0, and slow motion shows
  // only when the game isn't paused. The order of the cases matters little, as each opening stops
  // the time again.
  for (const Case& c : {Case{false, false, 1}, Case{false, true, GameConfig::TimeScaleSlowMotion},
                        Case{true, false, 0}, Case{true, true, 0}}) {
    vars().isPauseGame = c.paused;
    vars().isSlowMotion = c.slow;
    engine::Node& popup = show(UIName::PopupSettingGameplay, CanvasType::CanvasPopupGameplay);
    EXPECT_EQ(timeScale(), 0) << "open: the game stands still";
    tap(popup, Bramwick::PopupSettingGameplay::kContinueButton);
    EXPECT_FALSE(popup.activeSelf());
    EXPECT_FLOAT_EQ(timeScale(), c.scale) << "paused " << c.paused << ", slow " << c.slow;
  }
}

TEST_F(Screens, QuitGoesHomeAndAsksForARatingOnceASessionWhenPlayedLongEnough) {
  // One round trip: the pause popup opens over the sandbox's canvases and its quit button closes
  // it, returns the scale to 1 and shows the home view. Each call switches the canvases back
  // first, because the last quit ended at home.
  auto quit = [&] {
    onSandboxCanvases();
    engine::Node& popup = show(UIName::PopupSettingGameplay, CanvasType::CanvasPopupGameplay);
    tap(popup, Bramwick::PopupSettingGameplay::kQuitButton);
    EXPECT_FALSE(popup.activeSelf());
    EXPECT_EQ(timeScale(), 1);
    EXPECT_TRUE(popups().CheckPopupActive(UIName::UIHome));
  };
  quit();  // a few seconds into the session: too early
  EXPECT_FALSE(popups().CheckPopupActive(UIName::PopupRate));
  EXPECT_EQ(PrefsMgr::TotalShowRate(), 0);

  PrefsMgr::SetTotalTimePlay(1000);
  // The entry mark is moved back 61 s, one second past the limit, instead of running the scene for
  // a minute.
  vars().markTimeEnterGame = static_cast<float>(scene.time().time) - 61;  // the default limit is 60 s
  quit();
  EXPECT_TRUE(popups().CheckPopupActive(UIName::PopupRate));
  EXPECT_EQ(PrefsMgr::TotalShowRate(), 1);
  // The rating popup is hidden by hand, so if it is active after the third quit it must have been
  // opened again.
  popups().HidePopUp(UIName::PopupRate);

  quit();  // once a session
  EXPECT_FALSE(popups().CheckPopupActive(UIName::PopupRate));
  EXPECT_EQ(PrefsMgr::TotalShowRate(), 1);
}
