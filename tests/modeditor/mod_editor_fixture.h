#pragma once
// The home view launched on the real hub and screens, with the mod editor reached through its buttons, and
// the helpers its tests share: a template opened, a drawing's pixel on the screen, toasts, the mod folder.
#include <gtest/gtest.h>

#include "../ui/hud_fixture.h"
#include "engine/services/files.h"
#include "framework/config/game_config.h"
#include "framework/mods/mod_records.h"
#include "framework/views/popup_mgr.h"
#include "modeditor/ui_mod_editor.h"

namespace testing_support {

using namespace Bramwick;
using namespace PyxenFramework;
using engine::Vec2;

class ModEditor : public testing_support::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    launchToHome();
  }
  engine::Node* find(std::string_view name) {
    uiSystem().layout();
    return engine::UiQuery(uiSystem()).find(name);
  }
  void tap(std::string_view name) {
    engine::Node* n = find(name);
    ASSERT_TRUE(n) << name;
    click(*n);
  }
  bool showing(std::string_view name) {
    engine::Node* n = find(name);
    return n && engine::UiQuery(uiSystem()).isShowing(*n);
  }
  UIModEditor& editor() {
    return PyxenFramework::GameMgr::Instance().uiMgr->uiModEditor->node().require<UIModEditor>();
  }
  /// From the home view to a fresh editor on a template.
  UIModEditor& start(ObjectID id) {
    tap("bt_mod");
    tap("bt_create_new");
    tap(engine::enumName(id));
    frames(2);
    return editor();
  }
  void typeInto(engine::InputField& field, const std::string& text) {
    field.activate();
    field.setTextWithoutNotify(text);
    field.endEdit();
  }
  void name(const std::string& text) { editor().inputFieldName->setTextWithoutNotify(text); }
  std::filesystem::path modFile(const std::string& n) {
    return std::filesystem::path(GameConfig::PathSaveModFile) / (n + ".ragdollmob");
  }
  bool toasted(const std::string& text) { return hub().popupMgr->dictPopupTexts.count(text) > 0; }
  void forgetToasts() { hub().popupMgr->dictPopupTexts.clear(); }
  std::vector<std::shared_ptr<DataMobFile>>& records() { return hub().gameDataMgr->dataMob; }
  /// The screen point of a pixel of the selected part's drawing.
  Vec2 pixelOnScreen(int x, int y) {
    UIModEditor& e = editor();
    engine::Node* board = e.dictPartLinked.front().second.goDrawTexture.get();
    for (auto& [part, linked] : e.dictPartLinked)
      if (part.get() == e.selectedPart.get()) board = linked.goDrawTexture.get();
    const Vec2 local{(x - 32) / 100.0f, (y - 32) / 100.0f};
    return hub().mainCamera->worldToScreenPoint(board->transformPoint(local));
  }
  engine::Texture& drawing() {
    UIModEditor& e = editor();
    for (auto& [part, linked] : e.dictPartLinked)
      if (part.get() == e.selectedPart.get()) return *linked.textureDrawing;
    throw std::runtime_error("no part selected");
  }
  std::string fileText(const std::filesystem::path& p) { return engine::Files::readText(p).value_or(""); }
};

}  // namespace testing_support
