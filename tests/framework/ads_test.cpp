/*
 * Runs AdsMgr and its Applovin adapter against a scripted ad service, with a clock and a delay
 * queue that the tests control. The fixture passes these in as hooks, starts initialisation and
 * completes it, so every test begins with one load of each full-screen format already recorded. A
 * test then raises service events such as loaded, hidden or rewardReceived and checks which loads,
 * shows, delays and callbacks follow. Nothing waits for real time: tests set clock directly, and a
 * delayed action runs only through runDelays(). TimeMgr's stamps are static and outlive a test, so
 * they are reset before and after each one.
 */
#include "framework/ads/ads_mgr.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/services/local_remote_config.h"
#include "framework/prefs/time_mgr.h"
#include "framework/services/analytics_log_mgr.h"
#include "framework/services/remote_config_mgr.h"
#include "support/temp_folder.h"

using namespace PyxenFramework;
using engine::AdFormat;

namespace {

/// An ad service whose every answer the test gives: it records what the adapter asks for, and the test
/// raises the service's events by hand.
class ScriptedAds : public engine::Ads {
 public:
  // The callback is kept, not called, so initialisation stays pending until finishInit().
  void initialize(std::string_view, std::function<void()> done) override { onInitialized = std::move(done); }
  bool isInitialized() const override { return initialized; }
  // Only records the request. An ad becomes ready through loadOk() alone, so a test can hold a
  // load open or let it fail.
  void load(AdFormat format, std::string_view) override { loads.push_back(format); }
  bool isReady(AdFormat format, std::string_view) const override { return ready.count(format) > 0; }
  // Showing uses the ad up: the format is no longer ready until the next loadOk(). The placement
  // is copied because a string_view may not outlive the call.
  void show(AdFormat format, std::string_view, std::string_view placement) override {
    shows.push_back(format);
    lastPlacement = std::string(placement);
    ready.erase(format);
  }
  bool isShowingFullScreen() const override { return false; }
  void createBanner(std::string_view) override {}
  void showBanner(std::string_view) override { ++bannerShows; }
  void hideBanner(std::string_view) override {}

  void finishInit() {
    // Set before the callback, so code that runs inside it already sees an initialised service.
    initialized = true;
    onInitialized();
  }
  static engine::AdInfo ad(AdFormat format) {
    engine::AdInfo info;
    info.format = format;
    info.networkName = "scripted";
    info.placement = "General";
    return info;
  }
  void loadOk(AdFormat format) {
    // Ready comes before the event, so a listener that asks isReady() at once gets true.
    ready.insert(format);
    loaded.raise(ad(format));
  }
  void loadFails(AdFormat format) { loadFailed.raise(ad(format), {engine::AdErrorCode::NoFill, "none"}); }
  // Counts since the service was created, so the load made at initialisation is always included.
  int loadsOf(AdFormat format) const {
    return static_cast<int>(std::count(loads.begin(), loads.end(), format));
  }

  std::function<void()> onInitialized;
  bool initialized = false;
  std::vector<AdFormat> loads, shows;
  std::set<AdFormat> ready;
  std::string lastPlacement;
  int bannerShows = 0;
};

struct RecordingAnalytics : engine::Analytics {
  void logEvent(std::string_view name, const std::vector<engine::AnalyticsParameter>& parameters) override {
    events.emplace_back(std::string(name), parameters);
  }
  std::vector<std::pair<std::string, std::vector<engine::AnalyticsParameter>>> events;
};

struct RecordingAttribution : engine::Attribution {
  void trackAdRevenue(const engine::AdRevenueRecord& record) override { records.push_back(record); }
  std::vector<engine::AdRevenueRecord> records;
};

// Member order matters here. remote is built on remoteService, which is built on data's path. ads
// comes last and is therefore destroyed first, while the service, remote settings, clock and queue
// that its hooks point to still exist.
struct Ads : ::testing::Test {
  testing_support::TempFolder data;
  engine::LocalRemoteConfig remoteService{data.path()};
  RemoteConfigMgr remote{remoteService};
  ScriptedAds service;
  double clock = 0;
  std::vector<std::pair<float, std::function<void()>>> delays;
  int overlays = 0, leaves = 0;
  std::unique_ptr<AdsMgr> ads;

  void SetUp() override {
    TimeMgr::resetStamps();
    Applovin::Hooks hooks;
    hooks.ads = &service;
    hooks.remote = &remote;
    hooks.gameClock = [this] { return clock; };
    // Holds the action with its wait in seconds, so a test can check the length of the wait before
    // deciding to run it.
    hooks.delayGameTime = [this](float s, std::function<void()> action) { delays.emplace_back(s, action); };
    hooks.onAdOverlayShown = [this] { ++overlays; };
    hooks.onLeaveForAd = [this] { ++leaves; };
    ads = std::make_unique<AdsMgr>(hooks);
    // InitAds only registers the callback with the scripted service; the first loads are requested
    // once finishInit() calls it.
    ads->InitAds(AdsNetwork::Applovin);
    service.finishInit();
  }
  void TearDown() override { TimeMgr::resetStamps(); }

  void show(AdsType type, BaseAds::Callback reward = {}, BaseAds::Callback close = {}) {
    ads->ShowAds(AdsNetwork::Applovin, type, AdditionAdsType::General, std::move(reward), std::move(close));
  }
  bool loaded(AdsType type) const {
    return ads->CheckAdsLoaded(AdsNetwork::Applovin, type, AdditionAdsType::General);
  }
  void runDelays() {
    // The queue is moved out first because an action may schedule another delay, and growing the
    // vector during the loop would invalidate its iterators. The new entry then waits for the next
    // call. A moved-from vector has no promised content, hence the clear().
    auto due = std::move(delays);
    delays.clear();
    for (auto& [s, action] : due) action();
  }
};

}  // namespace

TEST_F(Ads, InitialisationLoadsAppOpenThenRewardedThenInterstitial) {
  EXPECT_EQ(service.loads,
            (std::vector<AdFormat>{AdFormat::AppOpen, AdFormat::Rewarded, AdFormat::Interstitial}));
  EXPECT_FALSE(loaded(AdsType::Interstitial));
  service.loadOk(AdFormat::Interstitial);
  EXPECT_TRUE(loaded(AdsType::Interstitial));
  EXPECT_TRUE(loaded(AdsType::Banner));  // asked for at initialisation, never shown
  // Only the Applovin network was initialised, so asking another one gives false.
  EXPECT_FALSE(ads->CheckAdsLoaded(AdsNetwork::Admob, AdsType::RewardVideo, AdditionAdsType::General));
}

TEST_F(Ads, FailedLoadsBackOffByPowersOfTwoAndALoadStartsAgainAtTwo) {
  std::vector<float> waits;
  for (int i = 0; i < 3; ++i) {
    service.loadFails(AdFormat::Interstitial);
    // Exactly one retry per failure: the previous one has been run and removed by runDelays().
    ASSERT_EQ(delays.size(), 1u);
    waits.push_back(delays[0].first);
    runDelays();
  }
  EXPECT_EQ(waits, (std::vector<float>{2, 4, 8}));
  EXPECT_EQ(service.loadsOf(AdFormat::Interstitial), 4);  // the first load and three retries
  service.loadOk(AdFormat::Interstitial);
  service.loadFails(AdFormat::Interstitial);
  EXPECT_EQ(delays.back().first, 2);

  // Each type counts its own failures.
  delays.clear();
  service.loadFails(AdFormat::Rewarded);
  EXPECT_EQ(delays.back().first, 2);
  EXPECT_EQ(ads->adapter(AdsNetwork::Applovin).adsNetwork, AdsNetwork::Applovin);

  // The wait is 2 to the power of the failure count, and the count stops mattering at 6: five
  // failures give 32 s, six give 64 s, and thirty still give 64 s.
  for (auto [failures, seconds] :
       std::vector<std::pair<int, float>>{{1, 2}, {5, 32}, {6, 64}, {7, 64}, {30, 64}})
    EXPECT_EQ(Applovin::retryDelay(failures), seconds) << failures;
}

TEST_F(Ads, InterstitialsKeepTheirGapAndCallTheLatestCloseCallback) {
  int firstClosed = 0, secondClosed = 0;
  service.loadOk(AdFormat::Interstitial);
  clock = 5;
  show(AdsType::Interstitial, {}, [&] { ++firstClosed; });  // the first test after launch always passes
  ASSERT_EQ(service.shows.size(), 1u);
  EXPECT_EQ(service.lastPlacement, "General");
  // Leaving is reported by the show request itself, before the service confirms display; the
  // overlay hook waits for the displayed event.
  EXPECT_EQ(leaves, 1);
  service.displayed.raise(ScriptedAds::ad(AdFormat::Interstitial));
  EXPECT_EQ(overlays, 1);
  service.hidden.raise(ScriptedAds::ad(AdFormat::Interstitial));
  EXPECT_EQ(firstClosed, 1);
  EXPECT_EQ(service.loadsOf(AdFormat::Interstitial), 2);  // the next one loads at once

  service.loadOk(AdFormat::Interstitial);
  clock = 64;  // 59 s after the last: too soon, and the stored callback stays
  show(AdsType::Interstitial, {}, [&] { ++secondClosed; });
  EXPECT_EQ(service.shows.size(), 1u);
  // 61 s after the show at 5, so the gap no longer stands in the way.
  clock = 66;
  // The refused show did not use up the loaded ad, so it has to be removed by hand.
  service.ready.clear();  // past the gap but none ready: the callback is replaced all the same
  show(AdsType::Interstitial, {}, [&] { ++secondClosed; });
  EXPECT_EQ(service.shows.size(), 1u);
  // No second ad was shown. Raising hidden by hand reveals which close callback is stored.
  service.hidden.raise(ScriptedAds::ad(AdFormat::Interstitial));
  EXPECT_EQ(firstClosed, 1);
  EXPECT_EQ(secondClosed, 1);

  // An ad is ready and the gap is long past at 500, so only this setting can hold the show back.
  remote.Android_config.admob_show_inter = 0;
  service.loadOk(AdFormat::Interstitial);
  clock = 500;
  show(AdsType::Interstitial);
  EXPECT_EQ(service.shows.size(), 1u);  // switched off
}

TEST_F(Ads, AnAppOpenAdHoldsBackInterstitialsForTheirGap) {
  clock = 1;
  show(AdsType::OpenApp);  // none ready: a load starts, nothing shows
  EXPECT_EQ(service.loadsOf(AdFormat::AppOpen), 2);
  EXPECT_TRUE(service.shows.empty());
  service.loadOk(AdFormat::AppOpen);
  service.loadOk(AdFormat::Interstitial);
  show(AdsType::OpenApp);
  EXPECT_EQ(service.shows, std::vector<AdFormat>{AdFormat::AppOpen});
  service.hidden.raise(ScriptedAds::ad(AdFormat::AppOpen));
  EXPECT_EQ(service.loadsOf(AdFormat::AppOpen), 3);

  service.loadOk(AdFormat::AppOpen);
  clock = 40;  // within the app-open gap: nothing shows, and no load is asked for either
  show(AdsType::OpenApp);
  EXPECT_EQ(service.shows.size(), 1u);
  EXPECT_EQ(service.loadsOf(AdFormat::AppOpen), 3);

  // 59 s after the app-open ad at 1. No interstitial has been shown yet, so the refusal can only
  // come from the app-open ad's time; at 61.5 the distance is 60.5 s and the show passes.
  clock = 60;
  show(AdsType::Interstitial);
  EXPECT_EQ(service.shows.size(), 1u);
  clock = 61.5;
  show(AdsType::Interstitial);
  EXPECT_EQ(service.shows.back(), AdFormat::Interstitial);
}

TEST_F(Ads, TheRewardIsPaidOnlyWhenTheServiceReportsIt) {
  int paid = 0, stale = 0;
  show(AdsType::RewardVideo, [&] { ++stale; });  // none ready: stored, not shown
  EXPECT_TRUE(service.shows.empty());
  service.loadOk(AdFormat::Rewarded);
  // Replaces the callback stored by the call above, so stale must stay at 0.
  show(AdsType::RewardVideo, [&] { ++paid; });
  EXPECT_EQ(service.shows, std::vector<AdFormat>{AdFormat::Rewarded});
  service.displayed.raise(ScriptedAds::ad(AdFormat::Rewarded));
  service.hidden.raise(ScriptedAds::ad(AdFormat::Rewarded));  // closed early: no reward
  EXPECT_EQ(paid, 0);
  // The reward may arrive after hidden and still has to be paid, so closing the ad must not
  // discard the stored callback.
  service.rewardReceived.raise(ScriptedAds::ad(AdFormat::Rewarded));
  service.rewardReceived.raise(ScriptedAds::ad(AdFormat::Interstitial));  // not a rewarded ad
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(stale, 0);
  EXPECT_EQ(overlays, 1);
  EXPECT_EQ(service.loadsOf(AdFormat::Rewarded), 2);

  // A rewarded failure does not reset the interstitial's back-off.
  service.loadFails(AdFormat::Interstitial);
  service.loadOk(AdFormat::Rewarded);
  service.loadFails(AdFormat::Interstitial);
  // The second interstitial failure in a row waits 4 s; had the rewarded load cleared its count,
  // this would be 2.
  EXPECT_EQ(delays.back().first, 4);
}

TEST_F(Ads, RevenueGoesToAnalyticsAndAttribution) {
  RecordingAnalytics analytics;
  RecordingAttribution attribution;
  AnalyticsLogMgr::setServices(&analytics, &attribution);
  engine::AdInfo info = ScriptedAds::ad(AdFormat::Rewarded);
  info.revenue = 0.0125;
  service.revenuePaid.raise(info);
  // The services are locals behind static pointers. They are detached before the first ASSERT,
  // which returns from the test on failure and would otherwise leave the pointers dangling.
  AnalyticsLogMgr::setServices(nullptr, nullptr);

  ASSERT_EQ(analytics.events.size(), 1u);
  EXPECT_EQ(analytics.events[0].first, "ad_impression");
  std::vector<std::string> keys;
  for (auto& p : analytics.events[0].second) keys.push_back(p.key);
  // Comparing whole vectors pins the order too, and the indices used below depend on it.
  EXPECT_EQ(keys, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value",
                                            "currency"}));
  const auto& params = analytics.events[0].second;
  // std::get throws when the variant holds another type, so these lines check the type of each
  // value as well.
  EXPECT_EQ(std::get<std::string>(params[0].value), "AppLovin");
  EXPECT_EQ(std::get<std::string>(params[1].value), "scripted");
  EXPECT_EQ(std::get<double>(params[4].value), 0.0125);
  EXPECT_EQ(std::get<std::string>(params[5].value), "USD");
  ASSERT_EQ(attribution.records.size(), 1u);
  EXPECT_EQ(attribution.records[0].currency, "USD");
  EXPECT_EQ(attribution.records[0].placement, "General");
}
