// The library, the template chooser, the file picker and every tab and panel of the mod editor at the
// screen shapes players have: nothing clipped by the screen's edge, nothing overlapping, every control big
// enough for a finger.
#include <gtest/gtest.h>

#include <fstream>

#include "../ui/hud_fixture.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "framework/hub/ui_mgr.h"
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

  Bramwick::UIModEditor& editor() {
    return hub().uiMgr->uiModEditor->node().require<Bramwick::UIModEditor>();
  }
  engine::Rect screenRectOf(std::string_view name) {
    uiSystem().layout();
    engine::UiQuery query(uiSystem());
    engine::Node* n = query.find(name);
    EXPECT_TRUE(n) << name;
    return n ? query.screenRect(*n).value_or(engine::Rect{}) : engine::Rect{};
  }
  /// Where the selected part's painting board lies on the screen (the camera drawing a picture of the
  /// screen's size, as the game's renderer does).
  engine::Rect boardOnScreen() {
    Bramwick::UIModEditor& e = editor();
    for (auto& [part, linked] : e.dictPartLinked) {
      if (part.get() != e.selectedPart.get()) continue;
      const engine::Node& board = *linked.goDrawTexture;
      const auto world = board.require<engine::SpriteRenderer>().worldBounds(board.worldMatrix());
      const engine::Camera& cam = *hub().mainCamera;
      const engine::Vec2 size{static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
      const engine::Vec2 a = cam.worldToScreenPoint(world->min(), size);
      const engine::Vec2 b = cam.worldToScreenPoint(world->max(), size);
      return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    ADD_FAILURE() << "no part is selected";
    return {};
  }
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
  // Before a tab is chosen the hint shows, clear of the painting board, which fills most of the height.
  frames(2);
  ASSERT_TRUE(engine::UiQuery(uiSystem()).isShowing(*editor().txtHint));
  EXPECT_FALSE(screenRectOf("txt_hint").overlaps(boardOnScreen())) << "the hint over the painting board";
  EXPECT_FALSE(screenRectOf("txt_hint").overlaps(screenRectOf("bt_save")));
  for (const char* tab :
       {"bt_set_item_setting", "bt_select_texture", "bt_set_collider", "bt_set_properties"}) {
    tap(tab);
    EXPECT_EQ(problemsAround(tab), None{}) << tab;
    // The open panel says what its tab does: the hint makes room for it, and Save stays clear of it.
    EXPECT_FALSE(editor().txtHint->activeInHierarchy()) << tab;
    for (engine::Node* panel : {editor().panelItemSetting.get(), editor().panelSelectTexture.get(),
                                editor().panelSetCollider.get(), editor().panelSetProperties.get()}) {
      if (!panel->activeInHierarchy()) continue;
      const engine::Rect area = engine::UiQuery(uiSystem()).screenRect(*panel).value_or(engine::Rect{});
      EXPECT_FALSE(screenRectOf("bt_save").overlaps(area)) << tab;
    }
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
                         testing::Values(Size{1100, 600}, Size{800, 600}, Size{1333, 600}, Size{1920, 864},
                                         Size{1600, 900}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
TEST_P(ModLayout, TheChoosersListOpensInPlace) {
  // The list was measured before its first layout and sprang back from there: for a second its first
  // category's name lay cut under the title, and the list slid home.
  tap("bt_mod");
  tap("bt_create_new");
  for (int frame = 0; frame < 30; ++frame) {
    const engine::Rect view = screenRectOf("Viewport"), content = screenRectOf("Content");
    ASSERT_NEAR(content.y + content.height, view.y + view.height, 0.5f) << "frame " << frame;
    frames(1);
  }
}
