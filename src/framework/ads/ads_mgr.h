#pragma once
// What game code asks of ads: show one by network, type and placement, with an optional reward and close
// callback, and whether one is ready. Each network's adapter applies its own gates.
#include <map>
#include <memory>

#include "framework/ads/applovin.h"
#include "framework/ads/base_ads.h"

namespace PyxenFramework {

class AdsMgr {
 public:
  explicit AdsMgr(Applovin::Hooks hooks);

  /// Starts the network's service; the hub calls it once the network can be reached.
  void InitAds(AdsNetwork network);
  void ShowAds(AdsNetwork network, AdsType type, AdditionAdsType placement,
               BaseAds::Callback callbackReward = {}, BaseAds::Callback callbackInterClose = {});
  bool CheckAdsLoaded(AdsNetwork network, AdsType type, AdditionAdsType placement) const;
  /// Whether the network has a rewarded video loaded for the placement; when it has none, the hub's general
  /// popup canvas toasts GameConfig::TextNoVideo.
  bool RewardVideoReadyOrToast(AdsNetwork network, AdditionAdsType placement) const;
  void RequestAds(AdsNetwork network, AdsType type, AdditionAdsType placement);
  void HideBanner(AdsNetwork network, AdditionAdsType placement);
  void ReloadBanner(AdsNetwork, AdditionAdsType) {}

  BaseAds& adapter(AdsNetwork network) const;

  std::map<AdsNetwork, std::unique_ptr<BaseAds>> dictAdsNetwork;
};

}  // namespace PyxenFramework
