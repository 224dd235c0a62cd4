/*
 * Wires the two buttons of the rating popup and handles their clicks. The buttons must be found
 * before their events are subscribed.
 */
#include "framework/popups/popup_rate.h"

#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "framework/config/game_config.h"
#include "framework/hub/game_mgr.h"
#include "framework/hub/general_variables.h"
#include "framework/pool/simple_pool.h"
#include "framework/prefs/prefs_mgr.h"
#include "framework/services/analytics_log_mgr.h"
#include "framework/views/find_descendant.h"

namespace PyxenFramework {

// Logged on each activation, so a popup reused from the pool counts again.
void PopupRate::OnEnable() { AnalyticsLogMgr::LogEvent("ShowPopupRate"); }

void PopupRate::GetAllComponents() {
  btRate_ = findDescendant(node(), kRateButton).require<engine::Button>();
  btLater_ = findDescendant(node(), kLaterButton).require<engine::Button>();
}

void PopupRate::SetUIEvents() {
  btRate_->onClick.subscribe(this, [this] { OnClickRate(); });
  btLater_->onClick.subscribe(this, [this] { OnClickLater(); });
}

void PopupRate::OnClickRate() {
  // The flag is stored before the store page opens, and also when no Application service exists to
  // open it.
  PrefsMgr::SetRateGame(true);
  GameMgr::Instance().generalVariables->causeLeaveGame = CauseLeaveGame::RateGame;
  AnalyticsLogMgr::LogEvent("ClickButtonRate");
  if (auto* app = scene().service<engine::Application>()) app->openUrl(GameConfig::LinkRateGame());
}

// Leaves the rated flag untouched, so this choice does not rule out a later offer.
void PopupRate::OnClickLater() { SimplePool::Despawn(&node()); }

}  // namespace PyxenFramework
