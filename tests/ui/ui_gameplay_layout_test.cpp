// The HUD at the screen shapes players have: nothing clipped by the screen's edge, nothing overlapping,
// every control big enough for a finger, with the grid, the docked bar and the right-hand menus open.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "engine/ui/visuals/ui_image.h"
#include "engine/ui/visuals/ui_text.h"
#include "framework/views/base_ui.h"
#include "framework/views/popup_mgr.h"
#include "hud_fixture.h"
#include "humans/base_body_part_controller.h"

using namespace PyxenFramework;
using C = PyxenFramework::CategoryItemType;

namespace {
struct Size {
  int width, height;
};
// GoogleTest runs the tests of this fixture once per Size in the list at the end of the file. A
// check that fails at one size therefore names that size in the test's own name.
struct HudLayout : testing_support::HudTest, testing::WithParamInterface<Size> {
  void SetUp() override {
    HudTest::SetUp();
    // The size is set before a test body runs, so the HUD is opened at that size rather than
    // opened first and resized afterwards.
    setScreen(GetParam().width, GetParam().height);
  }
  // Looks at the HUD's own screen. Widgets of the home screen, the popups and the tutorial are
  // reached through screenOf, and that screen goes to problemsOf instead.
  std::vector<std::string> problems() { return problemsOf(ui().node()); }
  std::vector<std::string> problemsOf(const engine::Node& screen) {
    // The frames let the effects of the last tap reach the tree, and the explicit layout() then
    // places the widgets again before they are measured. Without them the query could judge the
    // state from before the tap.
    frames(2);
    uiSystem().layout();
    // An empty list means the screen is whole. The tests compare it with an empty vector rather
    // than test empty(), so a failure prints the problems found.
    return engine::UiQuery(uiSystem()).layoutProblems(screen);
  }
  /// The screen that holds the showing widget of that name.
  engine::Node& screenOf(std::string_view name) {
    engine::Node* n = engine::UiQuery(uiSystem()).find(name);
    // EXPECT, since GoogleTest's ASSERT macros return without a value and cannot stand in a
    // function that returns a reference. A missing widget skips the climb below and ends at the
    // HUD's node, so the caller still gets a valid reference and the failure is on record.
    EXPECT_TRUE(n) << name;
    while (n && !n->get<PyxenFramework::BaseUI>()) n = n->parent();
    EXPECT_TRUE(n) << name << " lies on no screen";
    return n ? *n : ui().node();
  }
  /// A tap on a showing widget of any screen.
  void clickAnywhere(std::string_view name) {
    engine::Node* n = engine::UiQuery(uiSystem()).find(name);
    // ASSERT leaves this helper alone: after a missing widget the calling test carries on with its
    // next line, already marked as failed.
    ASSERT_TRUE(n) << name;
    click(*n);
  }
};
}  // namespace

TEST_P(HudLayout, NothingIsClippedOverlappingOrTooSmall) {
  openHud();
  EXPECT_EQ(problems(), std::vector<std::string>{}) << "the Living grid";
  // The grid and the power menu are opened one after the other and measured together, so that an
  // overlap between the two would show.
  click("tabMaterial");
  click("bt_power");
  EXPECT_EQ(problems(), std::vector<std::string>{}) << "the Material grid and the power menu";
  engine::Node& plate = spawn(ObjectID::Steel, {0, 1});
  select({&plate}, C::Material);
  click(actionButton(C::Material, PyxenFramework::ActionObjectType::ChangeGravity));
  EXPECT_EQ(problems(), std::vector<std::string>{}) << "the docked bar and its gravity panel";
}

TEST_P(HudLayout, EveryScreenMenuAndPanelIsWhole) {
  launchToHome();
  EXPECT_EQ(problemsOf(screenOf("bt_sandbox")), std::vector<std::string>{}) << "home";
  clickAnywhere("bt_maps");
  EXPECT_EQ(problemsOf(screenOf("bt_play")), std::vector<std::string>{}) << "the map choice";
  clickAnywhere("bt_back");
  // With false the tutorial is left open over the HUD, so its first page is measured here, and it
  // has to be closed before the tabs are tapped.
  openHud(false);
  EXPECT_EQ(problemsOf(screenOf("txtDesciptionTut")), std::vector<std::string>{})
      << "the first tutorial page";
  clickAnywhere("bt_close");
  // Time for the closing tutorial to go away; the taps that follow are meant for the HUD beneath
  // it.
  run(1.5f);
  for (const char* tab : {"tabLive", "tabStabbing", "tabGun", "tabExplosive", "tabMaterial", "tabChemical",
                          "tabVehicle", "tabMechanics", "bt_power", "bt_tool", "bt_background"}) {
    click(tab);
    EXPECT_EQ(problems(), std::vector<std::string>{}) << tab;
  }
  click("bt_wheather");
  EXPECT_EQ(problems(), std::vector<std::string>{}) << "the weather menu";
  click("bt_wheather");

  engine::Node& human = spawn(ObjectID::TomatoMan2, {1, 1});
  // The selection takes the node of the human's root body part, not the node that spawn returned.
  select({&human.require<Bramwick::HumanController>().rootPart()->node()}, C::Living);
  EXPECT_EQ(problems(), std::vector<std::string>{}) << "the Living bar";
  click(actionButton(C::Living, PyxenFramework::ActionObjectType::SetTeam));
  EXPECT_EQ(problems(), std::vector<std::string>{}) << "the team panel";
  click(actionButton(C::Living, PyxenFramework::ActionObjectType::AutoAttack));
  EXPECT_EQ(problems(), std::vector<std::string>{}) << "the range panel";
  engine::Node& plate = spawn(ObjectID::Steel, {-1, 1});
  select({&plate}, C::Material);
  click(actionButton(C::Material, PyxenFramework::ActionObjectType::Resize));
  EXPECT_EQ(problems(), std::vector<std::string>{}) << "the resize panel";

  click("bt_tutorial");
  EXPECT_EQ(problemsOf(screenOf("bt_next")), std::vector<std::string>{}) << "the tutorial with its pager";
  clickAnywhere("bt_close");
  run(1.5f);
  click("bt_saveLoad");
  EXPECT_EQ(problemsOf(screenOf("bt_save")), std::vector<std::string>{}) << "the slot panel";
  clickAnywhere("bt_close");
  click("bt_setting");
  EXPECT_EQ(problemsOf(screenOf("bt_continue")), std::vector<std::string>{}) << "the pause popup";
  clickAnywhere("bt_continue");
  // The plate was the last thing selected, so the human has to be selected again before a button
  // of the Living bar can be tapped.
  select({&human.require<Bramwick::HumanController>().rootPart()->node()}, C::Living);
  click(actionButton(C::Living, PyxenFramework::ActionObjectType::Controll));
  EXPECT_EQ(problemsOf(screenOf("bt_jump")), std::vector<std::string>{}) << "the control pad";
}

TEST_P(HudLayout, TheMiniMenuOfAHeldItemIsOneSolidBarAsTallAsItsButtonsBesideTheGrid) {
  openHud();
  click("tabGun");
  engine::Node& pistol = spawn(ObjectID::Pistol, {0, 1});
  engine::Node& plate = spawn(ObjectID::Steel, {1, 1});
  engine::UiQuery query(uiSystem());
  // Held item, its category and the number of active buttons expected in either half of the menu:
  // the pistol has to show 4 on the left and 4 on the right, the plate 1 and 1.
  for (auto [held, category, buttons] :
       {std::tuple{&pistol, C::FireArm, 4}, std::tuple{&plate, C::Material, 1}}) {
    ui().ShowMenuMiniAction(category, actionsOf(*held), held->require<Bramwick::IGeneralObject>());
    run(0.3f);
    const auto grid = query.screenRect(ui().rectContainMenuItem->node());
    ASSERT_TRUE(grid);
    const auto& halves = ui().dictMenuMiniActions.at(category);
    for (engine::Node* half : {halves.left.get(), halves.right.get()}) {
      const auto bar = query.screenRect(*half);
      ASSERT_TRUE(bar && query.isShowing(*half)) << half->name();
      EXPECT_TRUE(half->get<engine::UiImage>()) << "a panel of its own hides the tabs beneath";
      // Start values far outside the screen, so that the first active button replaces them. Here y
      // grows upwards: the top is the largest max().y and the bottom the smallest min().y.
      float top = -1e9f, bottom = 1e9f, tallest = 0;
      int shown = 0;
      for (const auto& button : half->children()) {
        // Inactive buttons take no part in the count or the measures, so a half may hold more
        // children than it shows.
        if (!button->activeSelf()) continue;
        ++shown;
        const auto r = query.screenRect(*button);
        ASSERT_TRUE(r);
        // The upper corner is drawn in by half a unit, so a button that ends flush with the bar's
        // edge still counts as inside it.
        EXPECT_TRUE(bar->contains(r->min()) && bar->contains(r->max() - engine::Vec2{0.5f, 0.5f}))
            << half->name();
        top = std::max(top, r->max().y);
        bottom = std::min(bottom, r->min().y);
        tallest = std::max(tallest, r->height);
      }
      EXPECT_EQ(shown, buttons) << half->name();
      // The bar may exceed the span of its buttons by less than half the tallest one. With buttons
      // 60 high that span 240 from lowest edge to highest, the bar has to stay under 270.
      EXPECT_LT(bar->height, top - bottom + tallest / 2) << half->name() << ": no stretch of empty panel";
      EXPECT_FALSE(bar->overlaps(*grid)) << half->name() << " covers the item grid";
    }
    // Put away before the next item's menu is shown, so that the second round does not measure
    // beside the first one's halves.
    ui().HideMenuMiniAction();
    frames(1);
  }
}

TEST_P(HudLayout, AToastSitsBetweenTheBottomBarsAndItsLongestLineFitsIt) {
  openHud();
  hub().popupMgr->ShowPopupText("Unlock the item before picking it up", CanvasType::CanvasPopupGeneral);
  run(0.3f);
  engine::UiQuery query(uiSystem());
  engine::Node* card = query.find("card");
  ASSERT_TRUE(card && query.isShowing(*card));
  const auto cardRect = query.screenRect(*card);
  for (const char* bar : {"bottomLeft", "newItems"}) {
    const auto barRect = query.screenRect(widget(bar));
    ASSERT_TRUE(cardRect && barRect);
    EXPECT_FALSE(cardRect->overlaps(*barRect)) << "the toast covers " << bar;
  }
  engine::Node& content = findDescendant(*card, "txt_content");
  auto& text = content.require<engine::UiText>();
  const auto box = query.screenRect(content);
  ASSERT_TRUE(box);
  // Screen units per layout unit. A box laid out 300 wide and drawn 600 wide gives 2, so a fitted
  // font size of 20 is measured as 40 below, in the same units as the box.
  const float scale = box->width / content.require<engine::RectTransform>().size().x;
  const auto lines = text.breakLines(static_cast<int>(text.fittedFontSize() * scale), box->width);
  EXPECT_LE(lines.widest(), box->width);
  // The lines' total height may pass the box by one unit at most: two lines with an advance of 40
  // need a box at least 79 high.
  EXPECT_LE(lines.lineAdvance * static_cast<float>(lines.lines.size()), box->height + 1)
      << lines.lines.size();
}

// Every button of every docked action bar shows whole, its label too, without scrolling: on wide
// screens the Living bar's last row (Walk, Sit, Stand) lay under the fold and "Reset" was cut in half.
TEST_P(HudLayout, EveryButtonOfEveryActionBarShowsWithoutScrolling) {
  openHud();
  engine::Node& human = spawn(ObjectID::TomatoMan2, {1, 1});
  engine::Node& plate = spawn(ObjectID::Steel, {-1, 1});
  run(0.5f);
  engine::UiQuery query(uiSystem());
  // Categories and actions are read from GameConfig, so one added there is checked here without a
  // change to this test.
  for (C category : GameConfig::categoriesWithActions()) {
    SCOPED_TRACE(engine::enumName(category));
    // The Living bar gets a human's body part; the steel plate serves for the other categories, as
    // select is told the category outright.
    engine::Node& target =
        category == C::Living ? human.require<Bramwick::HumanController>().rootPart()->node() : plate;
    select({&target}, category);
    frames(1);
    uiSystem().layout();
    int buttons = 0;
    for (PyxenFramework::ActionObjectType action : GameConfig::actionsOf(category)) {
      engine::Node& button = actionButton(category, action);
      if (!button.activeSelf()) continue;
      ++buttons;
      // The label is measured apart from its button, because a button can be whole while its text
      // is cut.
      for (engine::Node* part : {&button, &PyxenFramework::findDescendant(button, "txt_item")}) {
        const auto whole = query.screenRect(*part);
        ASSERT_TRUE(whole);
        const engine::Rect shown = query.visibleRect(*part);
        // Areas are compared with one square unit to spare. A button of 100 x 40 that loses 10 of
        // its height shows 3000 against the 3999 required, and fails.
        EXPECT_GE(shown.width * shown.height, whole->width * whole->height - 1)
            << engine::enumName(action) << (part == &button ? "" : "'s label") << " is cut off";
      }
    }
    // The loop passes over inactive buttons, so this count is what catches a listed action whose
    // button is hidden.
    EXPECT_EQ(buttons, static_cast<int>(GameConfig::actionsOf(category).size()));
  }
  // The shrunk buttons still take their taps where they are drawn.
  select({&human.require<Bramwick::HumanController>().rootPart()->node()}, C::Living);
  click(actionButton(C::Living, PyxenFramework::ActionObjectType::Walk));
  EXPECT_TRUE(human.require<Bramwick::HumanController>().isWalking);
}

// The new-item strip shows whole cells and, where more follow, a good part of the next, so that it reads
// as a strip to swipe: the fifth cell lay 4 units past the edge and showed with its star cut, as if clipped.
TEST_P(HudLayout, TheNewItemStripEndsOnAWholeCellOrAPlainPartOfOne) {
  openHud();
  frames(1);
  uiSystem().layout();
  engine::UiQuery query(uiSystem());
  const auto& cells = ui().rectContentNewItem->node().children();
  ASSERT_GT(cells.size(), 5u) << "the shipped strip holds more cells than it shows";
  int whole = 0, part = 0;
  for (const auto& cell : cells) {
    const auto rect = query.screenRect(*cell);
    ASSERT_TRUE(rect);
    const float shown = query.visibleRect(*cell).width / rect->width;
    // Above 0.99 a cell counts as whole and up to 0.01 as hidden; what lies between is a part and
    // has to show 0.3 to 0.7 of its width. A cell showing 0.96 thus fails, as it looks clipped
    // rather than continued.
    if (shown > 0.99f) {
      ++whole;
    } else if (shown > 0.01f) {
      ++part;
      EXPECT_TRUE(shown > 0.3f && shown < 0.7f) << cell->name() << " shows " << shown << " of its width";
    }
  }
  EXPECT_GE(whole, 4);
  EXPECT_EQ(part, 1) << "the cell after the last whole one shows in part";
}

// A grid longer than the room ends on half a line of cells, so that the cut reads as more to scroll to:
// at 1024 x 768 the Living grid's last line showed as a sliver of its top edge, like something left over.
TEST_P(HudLayout, AGridThatScrollsEndsOnHalfALineOfCells) {
  openHud();
  engine::UiQuery query(uiSystem());
  int scrolling = 0;
  for (const char* tab :
       {"tabLive", "tabStabbing", "tabGun", "tabExplosive", "tabMaterial", "tabVehicle", "tabMechanics"}) {
    click(tab);
    uiSystem().layout();
    int cut = 0;
    for (auto& [category, group] : ui().dictMenuGroupItems) {
      // The dictionary holds the groups of the other tabs too; those not showing are passed over,
      // so that the grid of the tapped tab is what gets measured.
      if (!group.menu->activeInHierarchy()) continue;
      for (const auto& cell : findDescendant(*group.menu, "GroupItem").children()) {
        const auto rect = query.screenRect(*cell);
        if (!cell->activeSelf() || !rect) continue;
        const float shown = query.visibleRect(*cell).height / rect->height;
        if (shown > 0.01f && shown < 0.99f) {
          ++cut;
          EXPECT_TRUE(shown > 0.3f && shown < 0.7f) << tab << ": " << cell->name() << " shows " << shown;
        }
      }
    }
    // Several cells of one line are cut together, so the count is reduced to one per tab. The
    // check after the loop fails if no grid scrolls, since the test would then have proved
    // nothing.
    scrolling += cut > 0;
  }
  EXPECT_GT(scrolling, 0) << "no grid is long enough to scroll";
}

// Three shapes of screen, with width to height about 1.83, 2.22 and 1.33. The sizes are joined by
// an "x" because GoogleTest takes letters, digits and underscores in a parameter's name.
INSTANTIATE_TEST_SUITE_P(Screens, HudLayout,
                         testing::Values(Size{1100, 600}, Size{2400, 1080}, Size{1024, 768}),
                         [](const testing::TestParamInfo<Size>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
