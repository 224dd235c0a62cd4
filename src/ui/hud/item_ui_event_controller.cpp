/*
 * Passes the cell's press and release, keyed by its idItem, to the gameplay manager; the release
 * is reported to the sandbox first and the interstitial is asked for after it.
 */
#include "ui/hud/item_ui_event_controller.h"

#include "framework/ads/ads_mgr.h"
#include "framework/hub/game_mgr.h"
#include "sandbox/gameplay/gameplay_mgr.h"

namespace Bramwick {

using namespace PyxenFramework;

void ItemUIEventController::OnPointerDown(const engine::PointerEvent&) {
  GameMgr::Instance().gameplayMgr->OnPointerDownItem(idItem);
}

void ItemUIEventController::OnPointerUp(const engine::PointerEvent&) {
  GameMgr& hub = GameMgr::Instance();
  hub.gameplayMgr->OnPointerUpItem(idItem);
  hub.adsMgr->ShowAds(AdsNetwork::Applovin, AdsType::Interstitial, AdditionAdsType::General);
}

}  // namespace Bramwick
