#pragma once
// One ad network behind the ads facade. The base does nothing and has nothing ready; the showing calls
// keep their callback, which the next show of that type replaces.
#include <functional>

#include "framework/config/enums.h"

namespace PyxenFramework {

class BaseAds {
 public:
  using Callback = std::function<void()>;

  explicit BaseAds(AdsNetwork network) : adsNetwork(network) {}
  virtual ~BaseAds() = default;
  BaseAds(const BaseAds&) = delete;
  BaseAds& operator=(const BaseAds&) = delete;

  virtual void Init() {}
  virtual void RequestBanner(AdditionAdsType) {}
  virtual void RequestInterstitial(AdditionAdsType) {}
  virtual void RequestRewardvideo(AdditionAdsType) {}
  virtual void ShowBanner(AdditionAdsType) {}
  virtual void HideBanner(AdditionAdsType) {}
  virtual void ShowInterstitial(AdditionAdsType, Callback callbackInterClose) {
    callbackInterstitialClose = std::move(callbackInterClose);
  }
  virtual void ShowRewardvideo(AdditionAdsType, Callback callbackrewardDone) {
    callbackRewardvideoDone = std::move(callbackrewardDone);
  }
  virtual void ShowOpenApp(AdditionAdsType) {}
  virtual bool IsBannerLoaded(AdditionAdsType) const { return false; }
  virtual bool IsInterstitialLoaded(AdditionAdsType) const { return false; }
  virtual bool IsRewardVideoLoaded(AdditionAdsType) const { return false; }
  virtual bool IsOpenAppLoaded(AdditionAdsType) const { return false; }

  Callback callbackRewardvideoDone;
  Callback callbackInterstitialClose;
  AdsNetwork adsNetwork;
};

/// The second network: present so that callers may name it, and does nothing.
class Admob final : public BaseAds {
 public:
  Admob() : BaseAds(AdsNetwork::Admob) {}
};

}  // namespace PyxenFramework
