#pragma once
// The main scene with the sandbox view open and its HUD over it, on the real assets and the local
// services. Buttons are pressed through the UI system, as a finger would.
#include <gtest/gtest.h>

#include "../framework/hub_fixture.h"
#include "engine/effects/effects_system.h"
#include "engine/ui/ui_query.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/button.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/hub/game_mgr.h"
#include "framework/hub/ui_mgr.h"
#include "framework/managers/prefabs_mgr.h"
#include "framework/prefs/prefs_mgr.h"
#include "framework/services/analytics_log_mgr.h"
#include "framework/views/find_descendant.h"
#include "framework/views/scene_mgr.h"
#include "humans/human_controller.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "sandbox/object_interfaces.h"
#include "ui/hud/ui_gameplay.h"

namespace testing_support {

class HudTest : public HubTest {
 protected:
  void SetUp() override {
    setScreen(1100, 600);
    scene.addSystem(&uiSystem_);
    scene.addSystem(&effects_);
    scene.addSystem(&services->ads);
    PyxenFramework::AnalyticsLogMgr::setServices(&services->analytics, &services->attribution);
  }
  void TearDown() override {
    PyxenFramework::AnalyticsLogMgr::setServices(nullptr, nullptr);
    scene.removeSystem(&services->ads);
    scene.removeSystem(&effects_);
    scene.removeSystem(&uiSystem_);
  }
  void setScreen(int width, int height) {
    screen.setPictureSize(width, height);
    uiSystem_.setScreenSize({static_cast<float>(width), static_cast<float>(height)});
  }

  /// Launches (unless the home view shows already), enters the sandbox and runs its first frames. A new
  /// player gets the tutorial over the HUD first; these tests have seen it unless they say otherwise.
  void openHud(bool tutorialSeen = true) {
    if (!hub_launched()) launchToHome();
    if (tutorialSeen) PyxenFramework::PrefsMgr::ShowTutDone(PyxenFramework::TutorialType::DropItem);
    PyxenFramework::GameMgr& h = hub();
    start.context.showToast = [this](std::string_view text) { toasts.emplace_back(text); };
    if (!h.gameplayMgr) h.gameplayMgr = &h.gameplayObject->add<Bramwick::GameplayMgr>();
    h.sceneMgr->LoadGameplay();
    frames(2);
    ASSERT_TRUE(h.uiMgr->uiGameplay);
  }
  /// An item as the sandbox spawns it: made, settled out of its drag, registered.
  engine::Node& spawn(PyxenFramework::ObjectID id, engine::Vec2 at) {
    const engine::Template* t = hub().prefabMgr->GetPrefab(id);
    engine::Node& item = templates->instantiate(*t, {nullptr, at, 0.0f, {}});
    if (auto* general = item.get<Bramwick::IGeneralObject>()) general->EndDrag();
    gameplay().AddObjectToList(item, id);
    return item;
  }
  /// Selects these objects, the first one's menu showing, as a touch on them would.
  void select(std::vector<engine::Node*> objects, PyxenFramework::CategoryItemType category) {
    gameplay().multilObjectSelected.clear();
    for (engine::Node* n : objects) gameplay().multilObjectSelected.emplace_back(n);
    gameplay().objectSelected = objects.front();
    ui().ShowMenuAction(category);
    frames(1);
  }
  Bramwick::IBaseActionObject& actionsOf(engine::Node& n) { return n.require<Bramwick::IBaseActionObject>(); }
  /// The button of an action in a category's bar.
  engine::Node& actionButton(PyxenFramework::CategoryItemType c, PyxenFramework::ActionObjectType a) {
    return *ui().dictButtonsActionUI.at({c, a});
  }
  bool hub_launched() const { return static_cast<bool>(PyxenFramework::GameMgr::instance); }
  Bramwick::UIGameplay& ui() { return dynamic_cast<Bramwick::UIGameplay&>(*hub().uiMgr->uiGameplay); }
  Bramwick::GameplayMgr& gameplay() { return *hub().gameplayMgr; }
  engine::Node& widget(std::string_view name) { return PyxenFramework::findDescendant(ui().node(), name); }
  bool shows(std::string_view name) {
    uiSystem().layout();
    return engine::UiQuery(uiSystem()).isShowing(widget(name));
  }
  engine::UiSystem& uiSystem() { return uiSystem_; }
  /// A tap on the widget's centre with the mouse, then a frame.
  void click(std::string_view name) { click(widget(name)); }
  void click(engine::Node& target) {
    engine::UiQuery query(uiSystem());
    uiSystem().layout();
    query.scrollIntoView(target);
    auto at = query.tapPoint(target);
    ASSERT_TRUE(at) << query.describe(target);
    ASSERT_FALSE(query.isCovered(target)) << query.describe(target);
    input.fingerDown(0, *at);
    frames(1);
    input.fingerUp(0, *at);
    frames(1);
  }
  bool marked(engine::Node& button) { return PyxenFramework::findDescendant(button, "active").activeSelf(); }
  bool analyticsHas(std::string_view text) const {
    auto log = engine::Files::readText(data / "analytics.jsonl").value_or("");
    return log.find(text) != std::string::npos;
  }

  std::vector<std::string> toasts;
  engine::UiSystem uiSystem_{scene};
  engine::EffectsSystem effects_{scene};
};

}  // namespace testing_support
