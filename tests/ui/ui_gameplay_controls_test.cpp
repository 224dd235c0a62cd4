// The HUD's controls over the whole sandbox, the new-item strip with its video lock, and the faults the
// HUD mends: the reset leaving pause or slow motion behind, an empty menu after hiding all, and strip or
// mod entries without a cell of their own.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/services/ad_card.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/events/game_events.h"
#include "framework/hub/general_variables.h"
#include "framework/mods/mod_records.h"
#include "framework/prefs/prefs_mgr.h"
#include "framework/views/popup_mgr.h"
#include "hud_fixture.h"

using namespace PyxenFramework;
using A = PyxenFramework::ActionObjectType;
using C = PyxenFramework::CategoryItemType;
using Bramwick::UIGameplay;

namespace {
struct HudControls : testing_support::HudTest {
  GeneralVariables& flags() { return *hub().generalVariables; }
  float timeScale() { return scene.time().timeScale; }
};
}  // namespace

TEST(HudNumbers, RowsMenusRingsAndLabels) {
  EXPECT_EQ(UIGameplay::BarRowHeight(7), 388);
  EXPECT_EQ(UIGameplay::BarRowHeight(3), 156);
  EXPECT_EQ(UIGameplay::GroupMenuHeight(8), 399);
  EXPECT_EQ(UIGameplay::GroupMenuHeight(0), 150);
  const engine::Vec2 top = UIGameplay::InnerRingPosition(0, 5), next = UIGameplay::InnerRingPosition(1, 5);
  EXPECT_NEAR(top.x, 0, 1e-4);
  EXPECT_NEAR(top.y, 130, 1e-4);
  EXPECT_NEAR(next.x, 130 * std::sin(72 * 3.14159265f / 180), 1e-3);  // clockwise from the top
  EXPECT_EQ(UIGameplay::GravityLabel(0.125f), "12%");
  EXPECT_EQ(UIGameplay::GravityLabel(-1), "-100%");
}

TEST_F(HudControls, PauseAndSlowMotionCombineAndClearAllRunsTheWorldLeavingTheirFlags) {
  openHud();
  click("bt_SlowMotion");
  EXPECT_FLOAT_EQ(timeScale(), 0.2f);
  click("bt_PauseResume");
  EXPECT_TRUE(flags().isPauseGame);
  EXPECT_FLOAT_EQ(timeScale(), 0);
  EXPECT_TRUE(shows("icon_resume"));
  click("bt_PauseResume");
  EXPECT_FLOAT_EQ(timeScale(), 0.2f);  // resuming keeps slow motion
  click("bt_PauseResume");
  click("bt_SlowMotion");  // while paused only the flag and the icon change
  EXPECT_FLOAT_EQ(timeScale(), 0);
  EXPECT_FALSE(flags().isSlowMotion);
  click("bt_SlowMotion");

  click("bt_clearAll");  // while paused, in slow motion
  EXPECT_FLOAT_EQ(timeScale(), 1);
  EXPECT_TRUE(flags().isPauseGame);
  EXPECT_TRUE(flags().isSlowMotion);
  EXPECT_TRUE(shows("icon_pause"));
  click("bt_PauseResume");  // the next press resumes, into the slow motion still chosen
  EXPECT_FALSE(flags().isPauseGame);
  EXPECT_FLOAT_EQ(timeScale(), 0.2f);
  click("bt_PauseResume");
  EXPECT_TRUE(flags().isPauseGame);
}

TEST_F(HudControls, HidingAllAndShowingAgainRestoresWhatWasShowing) {
  openHud();
  engine::Node& grid = ui().rectContainMenuItem->node();
  engine::Node& menu = ui().rectContainMenuAction->node();
  struct Case {
    const char* what;
    bool grid, menu;
  };
  for (const Case& c :
       {Case{"grid", true, false}, Case{"menu", false, true}, Case{"neither", false, false}}) {
    grid.setActive(c.grid);
    menu.setActive(c.menu);
    click("bt_ShowHideAll");
    EXPECT_FALSE(shows("tabLive")) << c.what;
    EXPECT_TRUE(ui().IsShowingMenuAction()) << c.what;  // nothing drops while the HUD is hidden
    EXPECT_TRUE(shows("bt_tutorial")) << c.what;
    click("bt_ShowHideAll");
    EXPECT_TRUE(shows("tabLive")) << c.what;
    EXPECT_EQ(grid.activeSelf(), c.grid) << c.what;
    EXPECT_EQ(menu.activeSelf(), c.menu) << c.what;
    EXPECT_EQ(ui().IsShowingMenuAction(), c.menu) << c.what;
  }
}

TEST_F(HudControls, TheMirrorButtonTurnsTheOpenCategorysCellsAndItsSpawns) {
  openHud();
  click("tabMaterial");
  click("bt_flip");
  run(0.3f);
  EXPECT_TRUE(ui().IsCategoryFlipped(C::Material));
  EXPECT_FALSE(ui().IsCategoryFlipped(C::Living));
  EXPECT_FLOAT_EQ(widget("Steel").localScale().x, -1);
  click("bt_flip");
  run(0.3f);
  EXPECT_FALSE(ui().IsCategoryFlipped(C::Material));
  EXPECT_FLOAT_EQ(widget("Steel").localScale().x, 1);
}

TEST_F(HudControls, ALockedStripItemUnlocksThroughItsVideoAndSaysSoWhenThereIsNone) {
  launchToHome();
  GameDataMgr& data = *hub().gameDataMgr;
  data.newItems = {ObjectID::Steel};
  data.lockItems[ObjectID::Steel] = static_cast<float>(scene.time().time);
  data.dictDataWeapons[ObjectID::Steel].timeUnlock = 600;
  PrefsMgr::SetValue(PrefKeyDeclare::MarkTimeCountdownItem, TimeStamp::now(), PrefsMgr::arg(ObjectID::Steel));
  openHud();
  engine::Node& cell = *ui().dictNewItems.at(ObjectID::Steel);
  auto shown = [&](const char* child) { return findDescendant(cell, child).activeSelf(); };
  EXPECT_TRUE(shown("lock"));
  run(1.5f);
  EXPECT_EQ(findDescendant(cell, "txt_timeCountdown").require<engine::UiText>().text->substr(0, 3), "09:");

  services->ads.show(engine::AdFormat::Rewarded, "");  // another video plays: none is ready
  click(cell);
  EXPECT_EQ(hub().popupMgr->dictPopupTexts.count(UIGameplay::kNoVideo), 1u);
  run(engine::AdCard::kSeconds + 0.5f);

  click(cell);
  EXPECT_TRUE(shown("lock"));  // the video plays first
  EXPECT_NE(gameplay().itemSelected, ObjectID::Steel);
  run(engine::AdCard::kSeconds + 0.5f);
  EXPECT_FALSE(shown("lock"));
  EXPECT_TRUE(shown("tagnew"));
  EXPECT_FALSE(data.IsItemLocked(ObjectID::Steel));
  click(cell);  // now the strip chooses it
  EXPECT_EQ(gameplay().itemSelected, ObjectID::Steel);
  EXPECT_TRUE(marked(widget("Steel")));
}

TEST_F(HudControls, AStripItemChosenWhileAnObjectsMenuShowsDropsAtTheNextTapOnTheMap) {
  launchToHome();
  hub().gameDataMgr->newItems = {ObjectID::WoodChair};
  openHud();
  engine::Node& plate = spawn(ObjectID::Steel, {-2, 1});
  select({&plate}, C::Material);
  ASSERT_TRUE(ui().IsShowingMenuAction());

  click(*ui().dictNewItems.at(ObjectID::WoodChair));
  EXPECT_EQ(gameplay().itemSelected, ObjectID::WoodChair);
  EXPECT_FALSE(ui().IsShowingMenuAction()) << "the menu gives way to the chair's grid";
  EXPECT_TRUE(marked(widget("WoodChair")));
  const size_t before = gameplay().allObjects.size();
  const engine::Vec2 at = hub().mainCamera->worldToScreenPoint({2, 1.5f});
  input.fingerDown(0, at);
  frames(1);
  input.fingerUp(0, at);
  frames(2);
  EXPECT_EQ(gameplay().allObjects.size(), before + 1) << "the first tap drops the chair";
}

TEST_F(HudControls, StripEntriesWithoutACellAndModsWhoseCellIsTakenAreLeftOut) {
  launchToHome();
  GameDataMgr& data = *hub().gameDataMgr;
  data.newItems = {ObjectID::Bullet, ObjectID::Steel};  // a round has no cell
  auto mod = [](const char* name) {
    auto r = std::make_shared<Bramwick::DataMobFile>();
    r->idItem = ObjectID::Steel;
    r->category = C::Material;
    r->itemName = name;
    return r;
  };
  data.dataMob = {mod("Shiny"), mod("Shiny"), mod("Dull")};
  openHud();
  EXPECT_EQ(ui().dictNewItems.count(ObjectID::Bullet), 0u);
  EXPECT_EQ(ui().dictNewItems.count(ObjectID::Steel), 1u);
  EXPECT_EQ(ui().dictMobItems.size(), 2u);
  EXPECT_EQ(ui().dictButtonWeapons.count({ObjectID::Steel, "Shiny"}), 1u);

  click("tabMaterial");
  click(*ui().dictButtonWeapons.at({ObjectID::Steel, "Dull"}));
  EXPECT_EQ(gameplay().itemSelected, ObjectID::Steel);
  EXPECT_EQ(gameplay().mobFileSelected, data.dataMob[2]);
  hub().gameEvents->onDeleteMobFile.raise(data.dataMob[2]);
  EXPECT_EQ(ui().lastWeaponSelected, UIGameplay::CellKey(ObjectID::None, ""));
  EXPECT_EQ(ui().dictButtonWeapons.count({ObjectID::Steel, "Dull"}), 0u);
}

TEST_F(HudControls, PickingANewItemClearsItsMarkAndTheTabsWithTheLastOne) {
  openHud();
  click("tabMaterial");
  std::vector<ObjectID> fresh;
  for (ObjectID id : hub().gameDataMgr->GetWeaponsGroup(C::Material))
    if (UIGameplay::IsNewItem(id)) fresh.push_back(id);
  ASSERT_FALSE(fresh.empty());
  engine::Node& tab = widget("tabMaterial");
  for (ObjectID id : fresh) {
    EXPECT_TRUE(findDescendant(tab, "tagnew").activeSelf());
    engine::Node& cell = widget(engine::enumName(id));
    click(cell);
    EXPECT_FALSE(findDescendant(cell, "tagnew").activeSelf());
    EXPECT_EQ(toasts.size(), 0u);
    EXPECT_EQ(ui().txt_contentToast->text, hub().gameDataMgr->GetDataItem(id).name);
  }
  EXPECT_FALSE(findDescendant(tab, "tagnew").activeSelf());
}

TEST_F(HudControls, BackgroundsAreBuiltOncePerOpeningForTheMapAndDefaultHidesThem) {
  openHud();
  click("bt_background");
  click("Space");
  ASSERT_EQ(ui().dictGameobjectBackground.count(BackgroundType::Space), 1u);
  engine::Ref<engine::Node> space = ui().dictGameobjectBackground.at(BackgroundType::Space);
  EXPECT_EQ(space->name(), "bgSpace1");  // the map index 0 draws the first map's backdrop
  EXPECT_TRUE(marked(widget("Space")));
  click("City");
  click("Space");
  EXPECT_EQ(ui().dictGameobjectBackground.at(BackgroundType::Space), space);  // the same object again
  EXPECT_FALSE(ui().dictGameobjectBackground.at(BackgroundType::City)->activeSelf());
  click("Default");
  EXPECT_FALSE(space->activeSelf());
  EXPECT_FALSE(marked(widget("Space")));
  hub().sceneMgr->LoadSceneHome();  // closing the HUD destroys them
  frames(1);
  EXPECT_FALSE(space);
}

// The liquid's level panel shows exactly while its liquid is chosen and the HUD shows: the clear-all
// button, hiding everything and a trip home each put it away, and showing everything again brings it
// back at the level it was left at.
TEST_F(HudControls, TheLiquidLevelPanelGoesWithItsLiquid) {
  openHud();
  engine::Node& panel = *ui().panelChangeLevelLiquid;
  auto chooseWater = [&] {
    click("bt_power");
    click("LevelWater");
    ASSERT_TRUE(panel.activeInHierarchy());
  };
  chooseWater();
  click("bt_clearAll");
  EXPECT_FALSE(panel.activeInHierarchy()) << "cleared";

  chooseWater();
  ui().sliderChangeLevelLiquid->setValue(0.5f);
  click("bt_ShowHideAll");
  EXPECT_FALSE(panel.activeInHierarchy()) << "everything hidden";
  click("bt_ShowHideAll");
  EXPECT_TRUE(panel.activeInHierarchy()) << "everything back";
  EXPECT_FLOAT_EQ(ui().sliderChangeLevelLiquid->value, 0.5f);

  click("bt_setting");
  engine::Node* quit = engine::UiQuery(uiSystem()).find("bt_quit");
  ASSERT_TRUE(quit);
  click(*quit);
  run(0.5f);
  openHud();
  EXPECT_FALSE(panel.activeInHierarchy()) << "back from home";
}

// The strip's mark follows the choice: an item chosen in the grid, or no item, takes it off.
TEST_F(HudControls, TheStripsMarkGoesWhenTheChoiceIsMadeInTheGrid) {
  launchToHome();
  hub().gameDataMgr->newItems = {ObjectID::WoodChair};
  openHud();
  engine::Node& strip = *ui().dictNewItems.at(ObjectID::WoodChair);
  click(strip);
  ASSERT_TRUE(PyxenFramework::findDescendant(strip, "active").activeSelf());
  click("tabMaterial");
  click("Steel");
  EXPECT_EQ(gameplay().itemSelected, ObjectID::Steel);
  EXPECT_FALSE(PyxenFramework::findDescendant(strip, "active").activeSelf())
      << "the steel is chosen, not the chair";
  click(strip);
  click("bt_clearAll");
  EXPECT_FALSE(PyxenFramework::findDescendant(strip, "active").activeSelf()) << "nothing is chosen";
}

// The arrow that puts away the right-hand column takes the menu opened from it along, power, tool or
// backdrop, instead of leaving it floating beside the empty edge.
TEST_F(HudControls, HidingTheRightHandColumnClosesTheMenuOpenedFromIt) {
  openHud();
  for (const char* tab : {"bt_power", "bt_tool", "bt_background"}) {
    click(tab);
    const auto open = [&] {
      return std::ranges::any_of(ui().rectContainMenuRight->node().children(),
                                 [](const auto& menu) { return menu->activeInHierarchy(); });
    };
    ASSERT_TRUE(open()) << tab;
    click("bt_ShowHideTabRight");
    EXPECT_FALSE(open()) << tab;
    click("bt_ShowHideTabRight");
    EXPECT_TRUE(shows(tab));
  }
}
