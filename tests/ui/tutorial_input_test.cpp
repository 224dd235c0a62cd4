// The tutorial card under a real pointer, at the window sizes players have: a press where the close
// cross is drawn closes it, one on the drawn arrow pages on, and taps on the world above the card drop
// nothing while it shows.
#include <gtest/gtest.h>

#include "hud_fixture.h"
#include "ui/screens/item_ui_tutorial_type.h"
#include "ui/screens/ui_tutorial.h"

using namespace PyxenFramework;

namespace {
struct Size {
  int width, height;
};
struct TutorialInput : testing_support::HudTest, testing::WithParamInterface<Size> {
  void SetUp() override {
    HudTest::SetUp();
    setScreen(GetParam().width, GetParam().height);
  }
  Bramwick::UITutorial& tutorial() {
    return *dynamic_cast<Bramwick::UITutorial*>(hub().uiMgr->uiTutorial.get());
  }
  bool tutorialShows() {
    Bramwick::UITutorial* t = hub().uiMgr->uiTutorial.get() ? &tutorial() : nullptr;
    return t && t->node().activeInHierarchy();
  }
  TutorialType currentPage() {
    Bramwick::UITutorial& t = tutorial();
    return t.rectContentTut->node()
        .child(static_cast<size_t>(t.currentIndexTut))
        .require<Bramwick::ItemUITutorialType>()
        .tutType;
  }
  /// Where the player sees the button: the centre of its drawn icon, in picture pixels.
  engine::Vec2 drawnAt(std::string_view button) {
    uiSystem().layout();
    engine::Node& icon = findDescendant(findDescendant(tutorial().node(), button), "icon");
    auto rect = engine::UiQuery(uiSystem()).screenRect(icon);
    EXPECT_TRUE(rect) << button;
    return rect ? rect->center() : engine::Vec2{};
  }
  /// A press and release at a picture pixel, as the window hands a mouse click on.
  void pressAt(engine::Vec2 at) {
    input.fingerDown(0, at);
    frames(1);
    input.fingerUp(0, at);
    frames(1);
  }
};
}  // namespace

TEST_P(TutorialInput, TheDrawnCrossClosesAndTheDrawnArrowPagesOn) {
  openHud(false);
  ASSERT_TRUE(tutorialShows()) << "a new player meets the first page";
  pressAt(drawnAt("bt_close"));
  EXPECT_EQ(currentPage(), TutorialType::DropItem) << "the cross does not page on";
  run(0.5f);
  EXPECT_FALSE(tutorialShows()) << "the cross closes the card";
  EXPECT_TRUE(PrefsMgr::IsShowTutorial());

  click("bt_tutorial");
  ASSERT_TRUE(tutorialShows());
  run(0.3f);
  pressAt(drawnAt("bt_next"));
  run(0.5f);
  EXPECT_EQ(currentPage(), TutorialType::HoldAndUseMiniBar);
  pressAt(drawnAt("bt_prev"));
  run(0.5f);
  EXPECT_EQ(currentPage(), TutorialType::DropItem);
  pressAt(drawnAt("bt_close"));
  run(0.5f);
  EXPECT_FALSE(tutorialShows()) << "the cross closes the card with its pager showing too";
}

TEST_P(TutorialInput, TapsOnTheWorldDropNothingWhileTheCardShows) {
  openHud(false);
  ASSERT_TRUE(tutorialShows());
  gameplay().ClickItem(CategoryItemType::Material, ObjectID::Steel);
  const engine::Vec2 picture{static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
  const engine::Vec2 aboveTheCard{picture.x * 0.5f, picture.y * 0.97f};
  const engine::Vec2 onTheCard{picture.x * 0.5f, picture.y * 0.5f};
  for (engine::Vec2 at : {aboveTheCard, onTheCard}) {
    pressAt(at);
    run(0.5f);
  }
  EXPECT_EQ(gameplay().allObjects.size(), 0u) << "the card's backdrop takes the taps";

  pressAt(drawnAt("bt_close"));
  run(0.5f);
  ASSERT_FALSE(tutorialShows());
  gameplay().ClickItem(CategoryItemType::Material, ObjectID::Steel);
  pressAt(onTheCard);
  run(0.5f);
  EXPECT_EQ(gameplay().allObjects.size(), 1u) << "once it is closed the same tap drops the item";
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialInput,
                         testing::Values(Size{1280, 720}, Size{2400, 1080}, Size{1024, 768}),
                         [](const testing::TestParamInfo<Size>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
