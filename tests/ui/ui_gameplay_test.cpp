/*
 * Drives the HUD by taps and a dragged finger, then checks both what the screen shows and what the
 * game state holds. A test opens the HUD through the shared fixture, finds widgets by name and
 * runs some frames or seconds where a change needs time. The chosen item and category are read
 * from gameplay(), while marks and open menus are read from the widgets, so the two have to agree.
 * Some cases go beyond the HUD to the home screen, the slot panel, the tutorial and the object
 * pool.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/ui/widgets/scroll_rect.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/pool/simple_pool.h"
#include "framework/prefs/prefs_mgr.h"
#include "hud_fixture.h"

using namespace PyxenFramework;
using Bramwick::UIGameplay;

namespace {
struct Hud : testing_support::HudTest {};
}  // namespace

TEST_F(Hud, OpensOverTheSandboxWithTheLivingTabAndChoosesCellsByTaps) {
  openHud();
  EXPECT_TRUE(shows("tabLive"));
  EXPECT_FALSE(shows("tabClothes"));
  EXPECT_TRUE(marked(widget("tabLive")));
  EXPECT_TRUE(ui().dictMenuGroupItems.at(CategoryItemType::Living).menu->activeSelf());

  click("tabMaterial");
  EXPECT_EQ(findDescendant(*ui().dictMenuGroupItems.at(CategoryItemType::Material).menu, "txt_group")
                .require<engine::UiText>()
                .text,
            "Material")
      << "the grid's heading names its category";
  EXPECT_TRUE(marked(widget("tabMaterial")));
  EXPECT_FALSE(marked(widget("tabLive")));
  EXPECT_FALSE(ui().dictMenuGroupItems.at(CategoryItemType::Living).menu->activeSelf());
  engine::Node& steel = widget("Steel");
  EXPECT_TRUE(shows("Steel")) << engine::UiQuery(uiSystem()).describe(steel);

  click(steel);
  EXPECT_EQ(gameplay().itemSelected, ObjectID::Steel);
  EXPECT_EQ(gameplay().categorySelected, CategoryItemType::Material);
  EXPECT_TRUE(marked(steel));
  click(steel);  // a second tap clears the choice
  EXPECT_EQ(gameplay().itemSelected, ObjectID::None);
  // With no item chosen the category falls back to Living, although it was the Material tab that
  // was opened last.
  EXPECT_EQ(gameplay().categorySelected, CategoryItemType::Living);
  EXPECT_FALSE(marked(steel));
  // A third tap chooses the item again, which shows that clearing leaves the cell usable.
  click(steel);
  EXPECT_EQ(gameplay().itemSelected, ObjectID::Steel);
}

TEST_F(Hud, RainChosenInTheSandboxStopsWhenThePlayerGoesHome) {
  openHud();
  click("bt_wheather");
  click("Rain");
  run(0.5f);
  engine::Node& rain = *gameplay().dictWheatherObject.at(WheatherType::Rain);
  ASSERT_TRUE(rain.activeInHierarchy());
  click("bt_setting");
  engine::Node* quit = engine::UiQuery(uiSystem()).find("bt_quit");
  ASSERT_TRUE(quit) << "the pause popup opens";
  click(*quit);
  run(0.5f);
  ASSERT_TRUE(engine::UiQuery(uiSystem()).find("bt_sandbox")) << "the home screen shows";
  // activeSelf rather than activeInHierarchy: a hidden parent would satisfy the latter, while the
  // rain itself has to be switched off.
  EXPECT_FALSE(rain.activeSelf()) << "no rain over the home screen";
}

TEST_F(Hud, TheSlotPanelPutsAwayTheRightHandMenuOrWeatherListItWouldCover) {
  openHud();
  for (const char* opener : {"bt_power", "bt_tool", "bt_background", "bt_wheather"}) {
    click(opener);
    // Something has to be open before the slot panel is. Otherwise the checks that it was put away
    // would pass without testing anything.
    ASSERT_TRUE(ui().goMenuWheather->activeInHierarchy() ||
                std::ranges::any_of(ui().rectContainMenuRight->node().children(),
                                    [](const auto& menu) { return menu->activeInHierarchy(); }))
        << opener;
    click("bt_saveLoad");
    engine::Node* close = engine::UiQuery(uiSystem()).find("bt_close");
    ASSERT_TRUE(close) << opener << ": the slot panel opens";
    EXPECT_FALSE(ui().goMenuWheather->activeInHierarchy()) << opener;
    for (const auto& menu : ui().rectContainMenuRight->node().children())
      EXPECT_FALSE(menu->activeInHierarchy()) << opener << ": " << menu->name();
    click(*close);
    // Lets the slot panel go before the next opener is tapped, as the HUD has to be free to take
    // that tap.
    run(0.5f);
  }
}

TEST_F(Hud, ANewPlayerMeetsTheTutorialOverTheHudAndTheQuestionMarkBringsItBack) {
  // The other tests here open the HUD without this false; with it the tutorial comes up by itself,
  // as it does for a new player.
  openHud(false);
  ASSERT_TRUE(hub().uiMgr->uiTutorial);
  EXPECT_TRUE(hub().uiMgr->uiTutorial->node().activeInHierarchy());
  engine::Node& tutorial = hub().uiMgr->uiTutorial->node();
  EXPECT_FALSE(findDescendant(tutorial, "bt_next").activeInHierarchy()) << "the first page has no arrows";
  EXPECT_TRUE(PrefsMgr::IsShowTutType(TutorialType::DropItem));
  click(findDescendant(tutorial, "bt_close"));
  run(1.5f);
  EXPECT_FALSE(hub().uiMgr->uiTutorial->node().activeInHierarchy()) << "closed, it goes back to the pool";
  click("bt_tutorial");
  ASSERT_TRUE(hub().uiMgr->uiTutorial);
  EXPECT_TRUE(hub().uiMgr->uiTutorial->node().activeInHierarchy());
}

TEST_F(Hud, ALockedItemsCellShowsNoPadlockAndTheItemDropsWithItsBadge) {
  // Written before the HUD opens, so that the lock is in place when the catalogue is asked. The
  // first ASSERT below confirms that it was taken up, without which the missing padlock would mean
  // nothing.
  std::ofstream(data / "remote-config.json") << R"({"LockItems": "MetalMan"})";
  openHud();
  GameDataMgr& catalogue = *hub().gameDataMgr;
  ASSERT_TRUE(catalogue.IsItemLocked(ObjectID::MetalMan));
  for (const char* cell : {"MetalMan", "TomatoMan2"})
    EXPECT_FALSE(findDescendant(widget(cell), "lock").activeSelf()) << cell;

  click("MetalMan");  // a locked cell chooses its item: the placed copy carries the video's badge
  EXPECT_EQ(gameplay().itemSelected, ObjectID::MetalMan);
  gameplay().SpawnItemAtPos({0, 1});
  const engine::Template* badge = hub().prefabMgr->GetPrefab(PrefabName::LockItem);
  ASSERT_TRUE(badge);
  // The badge is looked for through its template: the pool has to hold a live copy of it once the
  // locked item has dropped.
  EXPECT_TRUE(PyxenFramework::SimplePool::GetLastActiveobj(*badge));
}

TEST_F(Hud, ChoosingAToolPutsItsMenuAwaySoTheMapIsFreeToUseIt) {
  openHud();
  click("bt_tool");
  EXPECT_TRUE(shows("menuTool"));
  click("Rope");
  EXPECT_EQ(gameplay().itemSelected, ObjectID::Rope);
  EXPECT_FALSE(shows("menuTool"));
  EXPECT_TRUE(shows("bt_tool"));
  click("bt_tool");  // the tab opens it again, the rope still chosen
  EXPECT_TRUE(shows("menuTool"));
  EXPECT_TRUE(marked(widget("Rope")));
  click("Rope");
  EXPECT_TRUE(marked(widget("bt_tool"))) << "the tab tells that a tool is chosen";

  click("tabMaterial");
  click("Steel");
  EXPECT_EQ(gameplay().itemSelected, ObjectID::Steel);
  EXPECT_FALSE(marked(widget("bt_tool"))) << "once the grid chooses, no tool is chosen";
  EXPECT_FALSE(marked(widget("Rope")));
}

TEST_F(Hud, PullingAnItemOutOfTheMaterialGridLeavesTheGridWhereItWas) {
  openHud();
  click("tabMaterial");
  engine::Node& menu = *ui().dictMenuGroupItems.at(CategoryItemType::Material).menu;
  auto* scroll = menu.getInChildren<engine::ScrollRect>();
  ASSERT_TRUE(scroll);
  // Scrolled to its end, the last row showing: the finger pulls the tree out and goes down the map.
  scroll->setNormalizedPosition({0, 0});
  frames(2);
  // The content's offset with the grid scrolled to its end is the mark that the drag is measured
  // against.
  const float endY = scroll->content->anchoredPosition->y;
  engine::UiQuery query(uiSystem());
  auto from = query.tapPoint(widget("Tree"));
  ASSERT_TRUE(from) << query.describe(widget("Tree"));
  input.fingerDown(1, *from);
  frames(1);
  // Thirty steps of (12, -8), one per frame, so the finger is seen to travel rather than jump. The
  // last step reaches (360, -240), the point where it is lifted. The path has a downward part that
  // the grid could take for scrolling.
  for (int i = 1; i <= 30; ++i) {
    input.fingerMove(1, *from + engine::Vec2{12.0f * i, -8.0f * i});
    frames(1);
  }
  // Checked with the finger still down and again a second after it is lifted, so that a late slide
  // of the grid is caught as well.
  EXPECT_NEAR(scroll->content->anchoredPosition->y, endY, 0.5);
  input.fingerUp(1, *from + engine::Vec2{360, -240});
  run(1);
  EXPECT_NEAR(scroll->content->anchoredPosition->y, endY, 0.5);
  EXPECT_NEAR(scroll->normalizedPosition().y, 0, 0.01);
}
