/*
 * Loads ads ahead of time, shows them when the remote switches and minimum gaps allow, and loads
 * the next after one closes or fails to display. Init comes first: it checks hooks_.remote, which
 * most gates read, and its callback subscribes to the service's events and starts the first loads.
 * The Show methods store the caller's callback, and the event handlers run it later. Show times
 * live in TimeMgr, where an app-open ad also delays the next interstitial.
 */
#include "framework/ads/applovin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "framework/ads/ads_config.h"
#include "framework/prefs/time_mgr.h"
#include "framework/services/analytics_log_mgr.h"
#include "framework/services/remote_config_mgr.h"

namespace PyxenFramework {

namespace {
// The one placement used for unit lookups and shows; the placement arguments of the methods below
// are ignored.
constexpr AdditionAdsType kPlacement = AdditionAdsType::General;

engine::AdFormat formatOf(AdsType type) {
  switch (type) {
    case AdsType::Banner:
      return engine::AdFormat::Banner;
    case AdsType::Interstitial:
      return engine::AdFormat::Interstitial;
    case AdsType::RewardVideo:
      return engine::AdFormat::Rewarded;
    case AdsType::OpenApp:
      return engine::AdFormat::AppOpen;
  }
  engine::fault("no ad format for type {}", static_cast<int>(type));
}

const std::string& unitOf(AdsType type) { return AdsConfig::unitId(AdsNetwork::Applovin, type, kPlacement); }
}  // namespace

Applovin::Applovin(Hooks hooks) : BaseAds(AdsNetwork::Applovin), hooks_(std::move(hooks)) {
  if (!hooks_.ads) engine::fault("the ad network needs the ad service");
}

// Callbacks still waiting in the service or the delay hook see the cleared flag, or an expired
// pointer, and do nothing. The event handlers capture this without such a check, so they must be
// unsubscribed.
Applovin::~Applovin() {
  *alive_ = false;
  if (!subscribed_) return;
  engine::Ads& ads = *hooks_.ads;
  ads.loaded.unsubscribe(loaded_);
  ads.loadFailed.unsubscribe(loadFailed_);
  ads.displayed.unsubscribe(displayed_);
  ads.displayFailed.unsubscribe(displayFailed_);
  ads.hidden.unsubscribe(hidden_);
  ads.rewardReceived.unsubscribe(reward_);
  ads.revenuePaid.unsubscribe(revenue_);
}

// Doubles the wait with each failure until the exponent reaches kMaxRetryExponent: 1 failure gives
// 2 and 2 give 4, if the cap allows.
float Applovin::retryDelay(int failures) {
  return std::pow(2.0f, static_cast<float>(std::min(kMaxRetryExponent, failures)));
}

// ---- start-up

void Applovin::Init() {
  if (!hooks_.remote) engine::fault("the ad network needs the remote values");
  isBannerRequested = true;
  // The service may answer after this object is gone. A weak pointer lets the callback find that
  // out before it touches this.
  std::weak_ptr<bool> alive = alive_;
  hooks_.ads->initialize(AdsConfig::SdkKey, [this, alive] {
    if (auto a = alive.lock(); a && *a) OnInitialized();
  });
}

void Applovin::OnInitialized() {
  engine::logInfo("ad service initialised");
  // Comes before the loads, so that none of their results is missed.
  subscribe();
  for (AdsType type : {AdsType::OpenApp, AdsType::RewardVideo, AdsType::Interstitial}) load(type);
}

void Applovin::subscribe() {
  // Subscribing twice would run each handler twice, and with it the reward callback.
  if (subscribed_) return;
  subscribed_ = true;
  engine::Ads& ads = *hooks_.ads;
  loaded_ = ads.loaded.subscribe(nullptr, [this](const engine::AdInfo& ad) { OnLoaded(ad); });
  loadFailed_ = ads.loadFailed.subscribe(
      nullptr, [this](const engine::AdInfo& ad, const engine::AdError& e) { OnLoadFailed(ad, e); });
  displayed_ = ads.displayed.subscribe(nullptr, [this](const engine::AdInfo& ad) { OnDisplayed(ad); });
  displayFailed_ = ads.displayFailed.subscribe(
      nullptr, [this](const engine::AdInfo& ad, const engine::AdError& e) { OnDisplayFailed(ad, e); });
  hidden_ = ads.hidden.subscribe(nullptr, [this](const engine::AdInfo& ad) { OnHidden(ad); });
  reward_ = ads.rewardReceived.subscribe(nullptr, [this](const engine::AdInfo& ad) { OnReward(ad); });
  // Revenue from banners is not reported.
  revenue_ = ads.revenuePaid.subscribe(nullptr, [this](const engine::AdInfo& ad) {
    if (is(ad, AdsType::Interstitial)) reportRevenue(ad, "Interstitial revenue paid");
    if (is(ad, AdsType::RewardVideo)) reportRevenue(ad, "Rewarded ad revenue paid");
    if (is(ad, AdsType::OpenApp)) reportRevenue(ad, "Open ad revenue paid");
  });
}

// ---- the service

void Applovin::load(AdsType type) { hooks_.ads->load(formatOf(type), unitOf(type)); }

bool Applovin::isReady(AdsType type) const { return hooks_.ads->isReady(formatOf(type), unitOf(type)); }

void Applovin::show(AdsType type) {
  hooks_.ads->show(formatOf(type), unitOf(type), engine::enumName(kPlacement));
}

bool Applovin::is(const engine::AdInfo& ad, AdsType type) const {
  // The format as well as the unit: unconfigured units are all empty and would match each other.
  return ad.format == formatOf(type) && ad.unitId == unitOf(type);
}

void Applovin::leaveForAd() const {
  if (hooks_.onLeaveForAd) hooks_.onLeaveForAd();
}

// The count goes up before the delay is taken, so the first retry already waits 2. OnLoaded sets
// it back to 0.
void Applovin::retry(AdsType type, int& attempt) {
  ++attempt;
  if (!hooks_.delayGameTime) engine::fault("ad retries need the hub's game-time delay");
  std::weak_ptr<bool> alive = alive_;
  hooks_.delayGameTime(retryDelay(attempt), [this, alive, type] {
    if (auto a = alive.lock(); a && *a) load(type);
  });
}

void Applovin::reportRevenue(const engine::AdInfo& ad, const char* what) {
  engine::logInfo("{}", what);
  AnalyticsLogMgr::TrackRevenue(ad);
  AnalyticsLogMgr::AttributionTrackRevenue(ad);
}

// ---- what the service reports

void Applovin::OnLoaded(const engine::AdInfo& ad) {
  if (is(ad, AdsType::Interstitial)) {
    engine::logInfo("Interstitial loaded");
    interstitialRetryAttempt = 0;
  } else if (is(ad, AdsType::RewardVideo)) {
    engine::logInfo("Rewarded ad loaded");
    rewardedRetryAttempt = 0;
  }
}

// App-open ads get no timed retry; ShowOpenApp loads again when it finds none ready.
void Applovin::OnLoadFailed(const engine::AdInfo& ad, const engine::AdError& error) {
  if (is(ad, AdsType::Interstitial)) {
    retry(AdsType::Interstitial, interstitialRetryAttempt);
    engine::logInfo("Interstitial failed to load with error code: {}", engine::enumName(error.code));
  } else if (is(ad, AdsType::RewardVideo)) {
    retry(AdsType::RewardVideo, rewardedRetryAttempt);
    engine::logInfo("Rewarded ad failed to load with error code: {}", engine::enumName(error.code));
  }
}

// Loads again at once, without the growing delay of a failed load.
void Applovin::OnDisplayFailed(const engine::AdInfo& ad, const engine::AdError& error) {
  if (is(ad, AdsType::Interstitial)) {
    load(AdsType::Interstitial);
  } else if (is(ad, AdsType::RewardVideo)) {
    engine::logInfo("Rewarded ad failed to display with error code: {}", engine::enumName(error.code));
    load(AdsType::RewardVideo);
  }
}

void Applovin::OnDisplayed(const engine::AdInfo& ad) {
  // App-open ads and banners do not trigger the overlay hook.
  const bool fullScreen =
      ad.format == engine::AdFormat::Interstitial || ad.format == engine::AdFormat::Rewarded;
  if (fullScreen && hooks_.onAdOverlayShown) hooks_.onAdOverlayShown();
}

void Applovin::OnHidden(const engine::AdInfo& ad) {
  if (is(ad, AdsType::Interstitial)) {
    // The callback stays stored after it runs, until a later ShowInterstitial replaces it. It runs
    // before the next load starts.
    if (callbackInterstitialClose) callbackInterstitialClose();
    load(AdsType::Interstitial);
  } else if (is(ad, AdsType::RewardVideo)) {
    engine::logInfo("Rewarded ad dismissed");
    load(AdsType::RewardVideo);
  } else if (ad.format == engine::AdFormat::AppOpen) {
    load(AdsType::OpenApp);
  }
}

// The reward hangs on this event alone; closing the video in OnHidden grants nothing.
void Applovin::OnReward(const engine::AdInfo& ad) {
  if (!is(ad, AdsType::RewardVideo)) return;
  if (callbackRewardvideoDone) callbackRewardvideoDone();
  engine::logInfo("Rewarded ad received reward");
}

// ---- gates

void Applovin::RequestInterstitial(AdditionAdsType) {
  // Only the value 1 switches a format on; any other makes the request a silent no-op.
  if (hooks_.remote->GetConfigPlatform().admob_show_inter == 1) load(AdsType::Interstitial);
}

void Applovin::RequestRewardvideo(AdditionAdsType) {
  if (hooks_.remote->GetConfigPlatform().admob_show_reward == 1) load(AdsType::RewardVideo);
}

void Applovin::ShowBanner(AdditionAdsType) {
  if (hooks_.remote->GetConfigPlatform().admob_show_banner == 1)
    hooks_.ads->showBanner(unitOf(AdsType::Banner));
}

void Applovin::HideBanner(AdditionAdsType) { hooks_.ads->hideBanner(unitOf(AdsType::Banner)); }

// Callers can't count on callbackInterClose: when the switch, the gap or a missing ad stops the
// show, this call returns without running it.
void Applovin::ShowInterstitial(AdditionAdsType, Callback callbackInterClose) {
  if (hooks_.remote->GetConfigPlatform().admob_show_inter != 1) return;
  const double now = clock();
  // With a gap of 60 and a last show at 100, a call at 130 is refused and one at 160 passes.
  if (hooks_.remote->GetValueRemoteConfig<double>(RemoteKey::InterDelay) > now - TimeMgr::lastTimeShowInter)
    return;
  callbackInterstitialClose = std::move(callbackInterClose);
  if (!isReady(AdsType::Interstitial)) return;
  leaveForAd();
  // The gap runs from the moment of showing, not from when the ad closes.
  TimeMgr::lastTimeShowInter = now;
  show(AdsType::Interstitial);
}

void Applovin::ShowRewardvideo(AdditionAdsType, Callback callbackrewardDone) {
  if (hooks_.remote->GetConfigPlatform().admob_show_reward != 1) return;
  const double now = clock();
  // RewardVideo_Delay is 0, so this refuses only when the clock reads earlier than the last show.
  if (now - TimeMgr::lastTimeShowReward < AdsConfig::RewardVideo_Delay) return;
  callbackRewardvideoDone = std::move(callbackrewardDone);
  if (!isReady(AdsType::RewardVideo)) return;
  leaveForAd();
  show(AdsType::RewardVideo);
  TimeMgr::lastTimeShowReward = now;
}

// No remote switch is read here, only the gap.
void Applovin::ShowOpenApp(AdditionAdsType) {
  const double now = clock();
  if (hooks_.remote->GetValueRemoteConfig<double>(RemoteKey::OpenAdDelay) > now - TimeMgr::lastTimeShowOpenAd)
    return;
  if (!isReady(AdsType::OpenApp)) {
    // The show time is left alone, so a later call can show the ad as soon as it has loaded.
    load(AdsType::OpenApp);
    return;
  }
  TimeMgr::lastTimeShowOpenAd = now;
  leaveForAd();
  show(AdsType::OpenApp);
  // No interstitial right after an app-open ad.
  TimeMgr::lastTimeShowInter = now;
}

// These answers cover loading only. The switches and gaps are checked in the Show methods, which
// may still decline after a true here.
bool Applovin::IsInterstitialLoaded(AdditionAdsType) const { return isReady(AdsType::Interstitial); }
bool Applovin::IsRewardVideoLoaded(AdditionAdsType) const { return isReady(AdsType::RewardVideo); }
bool Applovin::IsOpenAppLoaded(AdditionAdsType) const { return isReady(AdsType::OpenApp); }

}  // namespace PyxenFramework
