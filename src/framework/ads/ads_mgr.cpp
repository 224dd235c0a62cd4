/*
 * Routes ad calls to the adapter of the requested network and picks the adapter's method by ad
 * type. The constructor creates the adapters, and the calls here find theirs through adapter(),
 * which faults for a network without one. Whether an ad is really shown is left to the adapter.
 */
#include "framework/ads/ads_mgr.h"

#include "engine/core/fault.h"
#include "framework/config/game_config.h"
#include "framework/hub/game_mgr.h"
#include "framework/views/popup_mgr.h"

namespace PyxenFramework {

// Only the Applovin adapter receives the hooks, which are moved into it.
AdsMgr::AdsMgr(Applovin::Hooks hooks) {
  dictAdsNetwork[AdsNetwork::Admob] = std::make_unique<Admob>();
  dictAdsNetwork[AdsNetwork::Applovin] = std::make_unique<Applovin>(std::move(hooks));
}

BaseAds& AdsMgr::adapter(AdsNetwork network) const {
  auto it = dictAdsNetwork.find(network);
  if (it == dictAdsNetwork.end()) engine::fault("no ad network {}", static_cast<int>(network));
  return *it->second;
}

void AdsMgr::InitAds(AdsNetwork network) { adapter(network).Init(); }

// Each callback serves one type: callbackReward goes to rewarded videos and callbackInterClose to
// interstitials. With other types they are dropped without being run.
void AdsMgr::ShowAds(AdsNetwork network, AdsType type, AdditionAdsType placement,
                     BaseAds::Callback callbackReward, BaseAds::Callback callbackInterClose) {
  BaseAds& ads = adapter(network);
  switch (type) {
    case AdsType::Banner:
      ads.ShowBanner(placement);
      break;
    case AdsType::Interstitial:
      ads.ShowInterstitial(placement, std::move(callbackInterClose));
      break;
    case AdsType::RewardVideo:
      ads.ShowRewardvideo(placement, std::move(callbackReward));
      break;
    case AdsType::OpenApp:
      ads.ShowOpenApp(placement);
      break;
  }
}

bool AdsMgr::CheckAdsLoaded(AdsNetwork network, AdsType type, AdditionAdsType placement) const {
  const BaseAds& ads = adapter(network);
  switch (type) {
    case AdsType::Banner:
      return ads.IsBannerLoaded(placement);
    case AdsType::Interstitial:
      return ads.IsInterstitialLoaded(placement);
    case AdsType::RewardVideo:
      return ads.IsRewardVideoLoaded(placement);
    case AdsType::OpenApp:
      return ads.IsOpenAppLoaded(placement);
  }
  // Reached only by a value outside the enum's cases.
  return false;
}

// A false result has already told the player, so callers need no message of their own. It needs
// the hub's popupMgr to be in place.
bool AdsMgr::RewardVideoReadyOrToast(AdsNetwork network, AdditionAdsType placement) const {
  if (CheckAdsLoaded(network, AdsType::RewardVideo, placement)) return true;
  GameMgr::Instance().popupMgr->ShowPopupText(GameConfig::TextNoVideo, CanvasType::CanvasPopupGeneral);
  return false;
}

// OpenApp requests do nothing here, though an unknown network still faults.
void AdsMgr::RequestAds(AdsNetwork network, AdsType type, AdditionAdsType placement) {
  BaseAds& ads = adapter(network);
  if (type == AdsType::Banner) ads.RequestBanner(placement);
  if (type == AdsType::Interstitial) ads.RequestInterstitial(placement);
  if (type == AdsType::RewardVideo) ads.RequestRewardvideo(placement);
}

void AdsMgr::HideBanner(AdsNetwork network, AdditionAdsType placement) {
  adapter(network).HideBanner(placement);
}

}  // namespace PyxenFramework
