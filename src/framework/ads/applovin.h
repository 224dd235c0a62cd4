#pragma once
// The live ad network, over the engine's ad service. It gates each show (a remote switch per type, and a
// least gap in seconds of game time for interstitials and app-open ads), keeps one ad of each full-screen
// type loading, retries a failed load after 2^n seconds (n the failures in a row, at most 6: 2 s to 64 s),
// and reports each ad's revenue.
#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "engine/services/ads.h"
#include "framework/ads/base_ads.h"

namespace PyxenFramework {

class RemoteConfigMgr;

class Applovin final : public BaseAds {
 public:
  /// What the adapter needs of the game; the hub wires it. The ad service must outlive the adapter; the
  /// remote values may come later (setRemote), but before Init.
  struct Hooks {
    engine::Ads* ads = nullptr;
    const RemoteConfigMgr* remote = nullptr;
    /// Seconds of game time since launch.
    std::function<double()> gameClock;
    /// Runs the action after seconds of game time (stands still while paused).
    std::function<void(float seconds, std::function<void()> action)> delayGameTime;
    /// A full-screen ad covers the game.
    std::function<void()> onAdOverlayShown;
    /// The app is about to send the player away to an ad.
    std::function<void()> onLeaveForAd;
  };

  static constexpr int kMaxRetryExponent = 6;

  explicit Applovin(Hooks hooks);
  /// For the hub, which makes the remote values after the ads.
  void setRemote(const RemoteConfigMgr* remote) { hooks_.remote = remote; }
  ~Applovin() override;

  void Init() override;
  void RequestBanner(AdditionAdsType) override {}
  void RequestInterstitial(AdditionAdsType placement) override;
  void RequestRewardvideo(AdditionAdsType placement) override;
  void ShowBanner(AdditionAdsType placement) override;
  void HideBanner(AdditionAdsType placement) override;
  void ShowInterstitial(AdditionAdsType placement, Callback callbackInterClose) override;
  void ShowRewardvideo(AdditionAdsType placement, Callback callbackrewardDone) override;
  void ShowOpenApp(AdditionAdsType placement) override;
  bool IsBannerLoaded(AdditionAdsType) const override { return isBannerRequested; }
  bool IsInterstitialLoaded(AdditionAdsType placement) const override;
  bool IsRewardVideoLoaded(AdditionAdsType placement) const override;
  bool IsOpenAppLoaded(AdditionAdsType placement) const override;

  /// Seconds before the next load after `failures` failed loads in a row.
  static float retryDelay(int failures);

  bool isBannerShowing = false, isBannerRequested = false, isMRecShowing = false;
  int interstitialRetryAttempt = 0, rewardedRetryAttempt = 0, rewardedInterstitialRetryAttempt = 0;
  bool isFirstLoadInterAmazon = true;

 private:
  void OnInitialized();
  void subscribe();
  void load(AdsType type);
  bool isReady(AdsType type) const;
  void show(AdsType type);
  /// The reported ad is this adapter's ad of that type.
  bool is(const engine::AdInfo& ad, AdsType type) const;
  void retry(AdsType type, int& attempt);
  void reportRevenue(const engine::AdInfo& ad, const char* what);
  double clock() const { return hooks_.gameClock ? hooks_.gameClock() : 0; }
  void leaveForAd() const;

  void OnLoaded(const engine::AdInfo& ad);
  void OnLoadFailed(const engine::AdInfo& ad, const engine::AdError& error);
  void OnDisplayFailed(const engine::AdInfo& ad, const engine::AdError& error);
  void OnDisplayed(const engine::AdInfo& ad);
  void OnHidden(const engine::AdInfo& ad);
  void OnReward(const engine::AdInfo& ad);

  Hooks hooks_;
  bool subscribed_ = false;
  engine::SubscriptionId loaded_ = 0, loadFailed_ = 0, displayed_ = 0, displayFailed_ = 0, hidden_ = 0,
                         reward_ = 0, revenue_ = 0;
  /// Dropped with the adapter, so that a retry that comes due afterwards does nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace PyxenFramework
