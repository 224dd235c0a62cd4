// The library, the template chooser, the file picker and every tab and panel of the mod editor at the
// screen shapes players have: nothing clipped by the screen's edge, nothing overlapping, every control big
// enough for a finger.
#include <gtest/gtest.h>

#include <fstream>

#include "../ui/hud_fixture.h"
#include "modeditor/ui_mod_editor.h"

using namespace PyxenFramework;

namespace {
struct Size {
  int width, height;
};
struct ModLayout : testing_support::HudTest, testing::WithParamInterface<Size> {
  void SetUp() override {
    HudTest::SetUp();
    setScreen(GetParam().width, GetParam().height);
    launchToHome();
  }
  void tap(std::string_view name) {
    engine::Node* n = engine::UiQuery(uiSystem()).find(name);
    ASSERT_TRUE(n) << name;
    click(*n);
  }
  /// The layout problems of the screen that holds the showing widget of that name.
  std::vector<std::string> problemsAround(std::string_view name) {
    frames(2);
    uiSystem().layout();
    engine::Node* n = engine::UiQuery(uiSystem()).find(name);
    EXPECT_TRUE(n) << name;
    while (n && !n->get<BaseUI>()) n = n->parent();
    if (!n) return {"no screen holds " + std::string(name)};
    return engine::UiQuery(uiSystem()).layoutProblems(*n);
  }
  using None = std::vector<std::string>;
};
}  // namespace

TEST_P(ModLayout, EveryScreenAndPanelFits) {
  std::filesystem::create_directories(data.path() / "import");
  std::ofstream(data.path() / "import" / "a rather long name for a mod file of mine.ragdollmob") << "{}";
  tap("bt_mod");
  EXPECT_EQ(problemsAround("bt_create_new"), None{}) << "the empty library";
  tap("bt_load");
  EXPECT_EQ(problemsAround("txt_folder"), None{}) << "the file picker";
  tap("bt_cancel");
  tap("bt_create_new");
  EXPECT_EQ(problemsAround("Shotgun"), None{}) << "the template chooser";
  tap("Shotgun");
  for (const char* tab :
       {"bt_set_item_setting", "bt_select_texture", "bt_set_collider", "bt_set_properties"}) {
    tap(tab);
    EXPECT_EQ(problemsAround(tab), None{}) << tab;
  }
  tap("bt_set_collider");
  tap("bt_add_collider");
  tap("bt_add_collider");
  EXPECT_EQ(problemsAround("bt_add_collider"), None{}) << "three collider rows";
  tap("bt_select_texture");
  tap("bt_edit");
  EXPECT_EQ(problemsAround("bt_undo_draw"), None{}) << "the paint panel";
  tap("bt_save");
  tap("bt_back");
  EXPECT_EQ(problemsAround("bt_create_new"), None{}) << "the library with a row";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ModLayout,
                         testing::Values(Size{1100, 600}, Size{800, 600}, Size{1333, 600}, Size{1920, 864}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
