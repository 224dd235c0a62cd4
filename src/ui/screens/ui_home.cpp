/*
 * Registers the home with the UI manager and routes its buttons: two ask the scene manager for
 * another scene, one opens the map choice, one hands over to the mod library. The map for gameplay
 * travels through the general variables, not as an argument.
 */
#include "ui/screens/ui_home.h"

#include "framework/hub/game_mgr.h"
#include "framework/hub/general_variables.h"
#include "framework/hub/ui_mgr.h"
#include "framework/pool/simple_pool.h"
#include "framework/services/analytics_log_mgr.h"
#include "framework/views/find_descendant.h"
#include "framework/views/popup_mgr.h"
#include "framework/views/scene_mgr.h"

namespace Bramwick {

using namespace PyxenFramework;

void UIHome::OnCreate() {
  // Registered before the base class runs its creation, so code called from there can already find
  // the home.
  GameMgr::Instance().uiMgr->uiHome = this;
  BaseUI::OnCreate();
}

void UIHome::GetAllComponents() {
  btSandbox_ = findDescendant(node(), kSandboxButton).require<engine::Button>();
  btMaps_ = findDescendant(node(), kMapsButton).require<engine::Button>();
  btMod_ = findDescendant(node(), kModButton).require<engine::Button>();
  btMiniGame_ = findDescendant(node(), kMiniGameButton).require<engine::Button>();
}

void UIHome::SetUIEvents() {
  btSandbox_->onClick.subscribe(this, [this] { OnClickSandbox(); });
  btMaps_->onClick.subscribe(this, [this] { OnClickMaps(); });
  btMod_->onClick.subscribe(this, [this] { OpenModLibrary(node()); });
  btMiniGame_->onClick.subscribe(this, [this] { OnClickMiniGame(); });
}

void UIHome::OnClickSandbox() {
  GameMgr& hub = GameMgr::Instance();
  // Has to be set before LoadGameplay, which takes no map; it overrides any earlier tile choice.
  hub.generalVariables->mapSelected = kSandboxMap;
  hub.sceneMgr->LoadGameplay();
  SimplePool::Despawn(&node());
}

void UIHome::OnClickMaps() {
  GameMgr::Instance().popupMgr->ShowPopup(UIName::UIChooseMap, CanvasType::CanvasPopupHome);
}

void UIHome::OnClickMiniGame() { GameMgr::Instance().sceneMgr->LoadSceneMiniGame(); }

void UIHome::OpenModLibrary(engine::Node& screen) {
  // Logged here and not in the click handlers, so both ways in count as the same event.
  AnalyticsLogMgr::LogEvent("ModEditorEvent_Enter");
  PopupMgr& popups = *GameMgr::Instance().popupMgr;
  popups.ShowPopup(UIName::UIScreenMobData, CanvasType::CanvasPopupHome);
  // From the home this is the home's own node; from the map choice it is the chooser, and the home
  // still needs the call below.
  SimplePool::Despawn(&screen);
  // The library takes the home's place, also when the map chooser over the home opened it: a home left
  // standing showed through the editor, and its buttons left the editor open behind another scene.
  popups.HidePopUp(UIName::UIHome);
}

}  // namespace Bramwick
