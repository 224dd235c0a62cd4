/*
 * Shows the unlock offer and passes the stored callback to the ad service when the player chooses
 * to watch. SetCallbackRewardDone must run before the watch button is used, since it supplies both
 * the callback and the text.
 */
#include "framework/popups/popup_unlock_item.h"

#include <fmt/format.h>

#include <cmath>

#include "framework/ads/ads_mgr.h"
#include "framework/hub/game_mgr.h"
#include "framework/hub/ui_mgr.h"
#include "framework/pool/simple_pool.h"
#include "framework/services/remote_config_mgr.h"
#include "framework/views/find_descendant.h"

namespace PyxenFramework {

namespace {
// The readiness check and the show call share these two values, so both ask about the same ad.
constexpr AdsNetwork kNetwork = AdsNetwork::Applovin;
constexpr AdditionAdsType kPlacement = AdditionAdsType::General;

std::string objectText(UnlockItemMode mode) {
  switch (mode) {
    case UnlockItemMode::single:
      return "this item";
    case UnlockItemMode::group:
      return "all items of this category";
    case UnlockItemMode::all:
      return "all items";
  }
  // Reached only by a value outside the three modes; the text then ends without an object.
  return {};
}
}  // namespace

void PopupUnlockItem::OnCreate() {
  // Registered before the base creation hooks run, so the hub already holds this popup during
  // them.
  GameMgr::Instance().uiMgr->popupUnlockItem = this;
  BaseUI::OnCreate();
}

void PopupUnlockItem::GetAllComponents() {
  txtContent = findDescendant(node(), kContentText).require<engine::UiText>();
  btWatch_ = findDescendant(node(), kWatchButton).require<engine::Button>();
  btClose_ = findDescendant(node(), kCloseButton).require<engine::Button>();
}

void PopupUnlockItem::SetUIEvents() {
  btWatch_->onClick.subscribe(this, [this] { OnClickWatch(); });
  btClose_->onClick.subscribe(this, [this] { OnClickClose(); });
}

std::string PopupUnlockItem::ContentText(UnlockItemMode unlockItemMode, double unlockDuration) {
  const std::string what = objectText(unlockItemMode);
  // A duration of zero or less means no time limit, so the text names none.
  if (unlockDuration <= 0) return "Watch video to unlock " + what;
  // Halves go to the even neighbour: 120.5 s reads as 120.
  const auto seconds = static_cast<long long>(std::nearbyint(static_cast<float>(unlockDuration)));
  return fmt::format("Watch video to unlock {0} in {1} seconds", what, seconds);
}

void PopupUnlockItem::SetCallbackRewardDone(UnlockItemMode unlockItemMode, std::function<void()> callback) {
  callBackRewardDone = std::move(callback);
  // The duration is read at each offer, so the text follows the current remote value.
  const double duration =
      GameMgr::Instance().remoteConfigMgr->GetValueRemoteConfig<double>(RemoteKey::UnlockDuration);
  txtContent->setText(ContentText(unlockItemMode, duration));
}

void PopupUnlockItem::OnClickWatch() {
  GameMgr& hub = GameMgr::Instance();
  // With no video ready the popup stays open and the player can try again.
  if (!hub.adsMgr->RewardVideoReadyOrToast(kNetwork, kPlacement)) return;
  // A pooled popup is only deactivated here, so its callback member is still there for the next
  // line.
  SimplePool::Despawn(&node());
  hub.adsMgr->ShowAds(kNetwork, AdsType::RewardVideo, kPlacement, callBackRewardDone);
}

// Closing does not run the stored unlock.
void PopupUnlockItem::OnClickClose() { SimplePool::Despawn(&node()); }

}  // namespace PyxenFramework
