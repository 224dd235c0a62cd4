// The map slots panel on the real sandbox: save with its overwrite question, load, and the two tools that
// line up the selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/services/files.h"
#include "framework/maps/save_load_map_mgr.h"
#include "framework/prefs/prefs_mgr.h"
#include "framework/views/popup_mgr.h"
#include "hud_fixture.h"
#include "humans/base_body_part_controller.h"
#include "humans/human_controller.h"
#include "ui/popups/ui_save_load.h"

using namespace PyxenFramework;
using Bramwick::HumanController;
using Bramwick::UISaveLoad;

namespace {
// Works the map slots panel with clicks on the real sandbox, covering saving, loading and the two
// align tools. SetUp marks the tutorials as seen, opens the HUD and then the panel, and keeps a
// pointer to the panel for the helpers. place spawns a material through the sandbox, slot types
// into the index field and press clicks a button of the panel. Results are read from the slot
// files on disk, the list of placed objects and their positions.
class SlotPanel : public testing_support::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    for (TutorialType t : engine::enumValues<TutorialType>()) PrefsMgr::ShowTutDone(t);
    openHud();
    click("bt_saveLoad");
    panel = &findPanel();
  }
  UISaveLoad& findPanel() {
    engine::UiQuery query(uiSystem());
    engine::Node* n = query.find("popupOverride");
    EXPECT_TRUE(n);
    // The panel is reached from a widget inside it, by climbing to the parent that holds the
    // UISaveLoad.
    return *n->getInParent<UISaveLoad>();
  }
  engine::Node& place(ObjectID id, engine::Vec2 at) {
    gameplay().ClickItem(CategoryItemType::Material, id);
    gameplay().SpawnItemAtPos(at);
    return *gameplay().allObjects.last()->object;
  }
  void press(const char* button) { click(findDescendant(panel->node(), button)); }
  void slot(const std::string& text) { panel->inputFieldIndexMap->setText(text); }
  // A slot that was never saved reads as an empty string, so a test has to check that its first
  // save isn't empty before comparing later ones with it.
  std::string file(int slot) { return engine::Files::readText(SaveLoadMapMgr::MapPath(slot)).value_or(""); }
  bool asking() { return panel->goPopupConfirm->activeSelf(); }
  bool toasted(const std::string& text) { return hub().popupMgr->dictPopupTexts.count(text) > 0; }

  UISaveLoad* panel = nullptr;
};
}  // namespace

TEST_F(SlotPanel, ReplacingASlotAsksFirstAndSavesToTheSlotThatWasConfirmed) {
  place(ObjectID::IronBlock, {0, 2});
  slot("2");
  press("bt_save");
  EXPECT_TRUE(toasted(UISaveLoad::kSaveDone));
  // This copy of the first save, holding one block, is what the later checks compare slot 2 with.
  const std::string first = file(2);
  ASSERT_FALSE(first.empty());

  place(ObjectID::BrickCube, {2, 2});
  // A second object is in the scene by now, so a save that went through would change the file.
  // That is what gives the comparisons below their meaning.
  press("bt_save");
  EXPECT_TRUE(asking());
  EXPECT_EQ(file(2), first) << "nothing written before the answer";
  press("bt_no");
  EXPECT_FALSE(asking());
  EXPECT_EQ(file(2), first);

  press("bt_save");
  // The question was asked about slot 2. The answer must go to that slot even though the field now
  // says 5, or the confirmed slot would stay old and another one would be written.
  slot("5");  // the field changes while the question shows
  press("bt_yes");
  EXPECT_FALSE(asking());
  EXPECT_NE(file(2), first) << "the confirmed slot is replaced";
  EXPECT_FALSE(engine::Files::exists(SaveLoadMapMgr::MapPath(5))) << "and no other";

  gameplay().ClearEverything();
  slot("two");  // not a number: the slot stays 5
  EXPECT_EQ(panel->indexMap, 5);
  slot("2");
  press("bt_load");
  frames(2);
  // The scene was emptied before loading, so the two objects are the iron block and the brick cube
  // from the confirmed save.
  EXPECT_EQ(gameplay().allObjects.size(), 2u);
}

TEST_F(SlotPanel, CloseKeepsTheSelectionForTheTools) {
  engine::Node& block = place(ObjectID::IronBlock, {0, 2});
  // The selection is set by hand after the panel has opened, so the check covers closing alone.
  gameplay().multilObjectSelected = {block};
  press("bt_close");
  EXPECT_FALSE(panel->node().activeSelf());
  ASSERT_EQ(gameplay().multilObjectSelected.size(), 1u);
  EXPECT_EQ(gameplay().multilObjectSelected.front().get(), &block);
}

TEST_F(SlotPanel, AlignHorizontallyPushesEachBoxTowardsTheLastOneNearestFirst) {
  engine::Node& anchor = place(ObjectID::IronBlock, {-2, 0.6f});
  engine::Node& far = place(ObjectID::IronBlock, {4, 0.6f});
  engine::Node& near = place(ObjectID::IronBlock, {1, 0.6f});
  run(1);  // they settle on the meadow
  // The anchor has to be last, as the tool pushes towards the last one selected. The far block is
  // listed before the near one, so pushing in list order would fail: the nearer must go first to
  // leave room for the farther.
  gameplay().multilObjectSelected = {far, near, anchor};
  press("bt_align_horizontal");
  // This is twice the gap between the centres of the near block and the anchor, and it is halved
  // again below. If those centres end up 1 apart, the far block must stop 1 beyond the near one,
  // give or take 0.05.
  const float width = 2 * (near.position().x - anchor.position().x);
  EXPECT_GT(near.position().x, anchor.position().x);
  EXPECT_LT(near.position().x - anchor.position().x, 1.2f) << "the nearer comes to rest against the anchor";
  EXPECT_NEAR(far.position().x - near.position().x, width / 2, 0.05f) << "the farther against the nearer";
}

// The tools line up whole objects: two humans selected limb by limb, as the rectangle takes them, are
// moved (or left) each in one piece; a human standing on the meadow stands on nothing it could be
// stacked over, as a box does.
TEST_F(SlotPanel, TheToolsMoveHumansWholeAndTearNone) {
  auto human = [&](float x) -> HumanController& {
    gameplay().ClickItem(CategoryItemType::Living, ObjectID::TomatoMan2);
    gameplay().SpawnItemAtPos({x, 1.1f});
    return gameplay().allObjects.last()->object->require<HumanController>();
  };
  HumanController& left = human(-2);
  HumanController& right = human(1.5f);
  gameplay().ClickItem(CategoryItemType::Living, ObjectID::None);
  run(1.5f);
  // The list is rebuilt from both humans' limbs before each tool, the left human's first, so the
  // right one's last limb ends the selection.
  auto selectAll = [&] {
    gameplay().multilObjectSelected.clear();
    for (HumanController* h : {&left, &right})
      for (auto& limb : h->bodyParts) gameplay().multilObjectSelected.emplace_back(&limb->node());
  };
  auto whole = [](HumanController& h) {
    // A limb counts as whole when its reference still holds and it hasn't been marked as broken.
    return std::ranges::all_of(h.bodyParts, [](const auto& limb) { return limb && !limb->isBreaked; });
  };
  selectAll();
  const float rightX = right.node().position().x;
  press("bt_align_verticle");
  // The physics runs for a second before the check, so a pull on the joints would have time to
  // show as movement or a torn limb.
  run(1);
  EXPECT_NEAR(right.node().position().x, rightX, 0.1f) << "standing on the ground, nothing to stack over";
  selectAll();
  press("bt_align_horizontal");
  run(1);
  for (HumanController* h : {&left, &right}) {
    EXPECT_TRUE(whole(*h)) << "torn apart";
    EXPECT_FALSE(h->isDied);
  }
  // The humans were placed 3.5 apart, at -2 and 1.5, so a gap under 1.2 means that the tool really
  // brought them together.
  EXPECT_LT(std::abs(right.node().position().x - left.node().position().x), 1.2f) << "side by side";
}
