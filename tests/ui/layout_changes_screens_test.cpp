// Every screen, menu and panel of the game, laid out only where something changed, stands as a whole
// layout of every canvas would place it; and a steady sandbox lays out nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "hud_fixture.h"
#include "humans/base_body_part_controller.h"

using namespace PyxenFramework;
using C = PyxenFramework::CategoryItemType;

namespace {

// Walks the game through its screens, menus and panels and checks at each stop that laying out
// only what changed gives the same result as laying out everything. settled records the numbers of
// each visible widget, and expectAsAWholeLayout compares two such records with one whole layout
// between them. The stops build on each other: each starts from the state the last one left, so a
// popup is closed before the next widget beneath it is tapped. The second test checks that a
// sandbox at rest causes no layout work.
struct LayoutChangesScreens : testing_support::HudTest {
  /// Every widget of the canvases that are not waiting for a layout: its rectangle and values.
  std::map<const engine::Node*, std::vector<float>> settled() {
    std::map<const engine::Node*, std::vector<float>> out;
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
      // An inactive node ends the walk for its whole subtree. An active node without a
      // RectTransform records nothing, but its children are still visited.
      if (!n.activeInHierarchy()) return;
      if (auto* rt = n.get<engine::RectTransform>()) {
        engine::Rect r = rt->screenRect();
        out[&n] = {r.x,
                   r.y,
                   r.width,
                   r.height,
                   rt->sizeDelta->x,
                   rt->sizeDelta->y,
                   rt->anchoredPosition->x,
                   rt->anchoredPosition->y};
      }
      for (auto& c : n.children()) walk(*c);
    };
    // A canvas still waiting for its layout holds old rectangles, which would differ from a whole
    // layout for a good reason, so it stays out of the record.
    for (engine::Canvas* c : uiSystem().canvases())
      if (!c->layoutDirty()) walk(c->node());
    return out;
  }
  /// A few frames of the game, then every canvas laid out whole: nothing that had settled moves.
  void expectAsAWholeLayout(const std::string& what) {
    frames(3);
    // The record has to be taken before layoutEverything, which overwrites the rectangles it is
    // compared with.
    auto before = settled();
    ASSERT_FALSE(before.empty()) << what;
    uiSystem().layoutEverything();
    auto after = settled();
    int shown = 0;
    for (auto& [node, values] : before) {
      auto it = after.find(node);
      // The floats are compared exactly, with no tolerance. A widget missing from the second
      // record counts as moved too.
      if (it != after.end() && it->second == values) continue;
      // Five widgets at most are named per stop, while the count goes on, so one shifted panel
      // doesn't flood the log.
      if (++shown <= 5) ADD_FAILURE() << what << ": " << node->path() << " moves in a whole layout";
    }
    EXPECT_EQ(shown, 0) << what;
    ++checked;
  }
  void clickAnywhere(std::string_view name) {
    engine::Node* n = engine::UiQuery(uiSystem()).find(name);
    ASSERT_TRUE(n) << name;
    click(*n);
  }
  int checked = 0;
};

}  // namespace

TEST_F(LayoutChangesScreens, EveryScreenMenuAndPanelStandsAsAWholeLayoutPlacesIt) {
  launchToHome();
  expectAsAWholeLayout("home");
  setScreen(800, 600);
  expectAsAWholeLayout("home at 4:3");
  // 1920 / 864 is 2.22, which is 20:9, while 800 / 600 is 4:3. Between them they try the home view
  // narrower and wider than the usual 1100 by 600.
  setScreen(1920, 864);
  expectAsAWholeLayout("home at 20:9");
  setScreen(1100, 600);
  clickAnywhere("bt_maps");
  expectAsAWholeLayout("the map choice");
  clickAnywhere("bt_back");
  // Passing false leaves the tutorial unseen, so its first page opens over the HUD and can be
  // checked before it is closed.
  openHud(false);
  expectAsAWholeLayout("the first tutorial page");
  clickAnywhere("bt_close");
  run(1.5f);
  for (const char* tab : {"tabLive", "tabStabbing", "tabGun", "tabExplosive", "tabMaterial", "tabChemical",
                          "tabVehicle", "tabMechanics", "bt_power", "bt_tool", "bt_background"}) {
    click(tab);
    expectAsAWholeLayout(tab);
  }
  click("bt_wheather");
  expectAsAWholeLayout("the weather menu");
  // The same button closes the weather menu again, so it is gone before the next stop.
  click("bt_wheather");
  engine::Node& human = spawn(ObjectID::TomatoMan2, {1, 1});
  // The selection takes the node of the root body part, not the human's own node.
  select({&human.require<Bramwick::HumanController>().rootPart()->node()}, C::Living);
  expectAsAWholeLayout("the Living bar");
  click(actionButton(C::Living, PyxenFramework::ActionObjectType::SetTeam));
  expectAsAWholeLayout("the team panel");
  click(actionButton(C::Living, PyxenFramework::ActionObjectType::AutoAttack));
  expectAsAWholeLayout("the range panel");
  engine::Node& plate = spawn(ObjectID::Steel, {-1, 1});
  select({&plate}, C::Material);
  click(actionButton(C::Material, PyxenFramework::ActionObjectType::Resize));
  expectAsAWholeLayout("the resize panel");
  setScreen(800, 600);
  expectAsAWholeLayout("the resize panel at 4:3");
  setScreen(1100, 600);
  click("bt_tutorial");
  expectAsAWholeLayout("the tutorial with its pager");
  clickAnywhere("bt_next");
  expectAsAWholeLayout("the tutorial's second page");
  clickAnywhere("bt_close");
  run(1.5f);
  click("bt_saveLoad");
  expectAsAWholeLayout("the slot panel");
  clickAnywhere("bt_close");
  click("bt_setting");
  expectAsAWholeLayout("the pause popup");
  clickAnywhere("bt_continue");
  select({&human.require<Bramwick::HumanController>().rootPart()->node()}, C::Living);
  click(actionButton(C::Living, PyxenFramework::ActionObjectType::Controll));
  expectAsAWholeLayout("the control pad");
  // Three home sizes, the map choice, the first tutorial page, eleven tabs and eleven later stops
  // make 27. An ASSERT that fails inside a helper leaves that helper alone, so a stop cut short
  // also shows up here as a lower count.
  EXPECT_EQ(checked, 27);
}

TEST_F(LayoutChangesScreens, ASteadySandboxLaysOutNothing) {
  openHud();
  // The wait lets the movement of the opening HUD finish, since anything still animating could
  // cause layouts in the frames counted below.
  run(1.5f);
  for (int i = 0; i < 30; ++i) {
    frames(1);
    EXPECT_EQ(uiSystem().frameLayout().nodes, 0u) << "frame " << i;
  }
  // A toast is a change: its canvas is laid out, and then nothing again.
  ui().ShowToast("a toast");
  frames(1);
  EXPECT_GT(uiSystem().frameLayout().nodes, 0u);
}
