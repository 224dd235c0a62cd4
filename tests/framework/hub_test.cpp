/*
 * Launches the main scene through the real start code and follows the hub through its life: the
 * loading overlay, the services that wait for the network, a second load of the scene, quitting,
 * and leaving and returning to the app. Time passes only when a test runs frames, so delays are
 * checked to within a tenth of a second. What must hold at launch, such as the network state, the
 * preferences or the picture size, is set before launch() is called.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "framework/ads/ads_mgr.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/game_config.h"
#include "framework/hub/dont_destroy_on_load_object.h"
#include "framework/hub/general_variables.h"
#include "framework/prefs/time_mgr.h"
#include "framework/views/popup_mgr.h"
#include "hub_fixture.h"

using namespace PyxenFramework;

namespace {
struct HubLaunch : testing_support::HubTest {};

// Matches by prefix because the instance's name carries a suffix, as in "UIHome (1)". Gives null
// while no home view is active; CanvasHome itself has to exist, as the result of the search is
// used unchecked.
engine::Node* homeScreen(engine::Scene& scene) {
  engine::Node* canvas = scene.find("CanvasHome");
  for (const auto& c : canvas->children())
    if (c->name().starts_with("UIHome") && c->activeSelf()) return c.get();
  return nullptr;
}
}  // namespace

TEST_F(HubLaunch, OfflineTheOverlayWaitsItsDelayAndTheServicesStartOnceOnline) {
  // Must come before the launch: with the network up an app-open ad would be ready and end the
  // loading early.
  network.up = false;
  launch();
  ASSERT_TRUE(GameMgr::instance);
  EXPECT_EQ(PrefsMgr::GetValue<int>(PrefKeyDeclare::SessionPlay), 1);
  EXPECT_EQ(GameConfig::PathSaveModFile, data.path().string() + "/ModFiles/");
  EXPECT_TRUE(hub().popupMgr->ObjectLoading->activeInHierarchy());
  EXPECT_EQ(hub().ReportLoadAsyncDone(), 1);

  // Stops 0.1 s short of the delay, and the next run ends 0.1 s past it; both margins are wider
  // than a frame of 1/90 s, so rounding to whole frames cannot tip the result.
  run(GameConfig::DelayEnterGame - 0.1f);
  EXPECT_TRUE(hub().popupMgr->ObjectLoading->activeSelf());
  EXPECT_EQ(homeScreen(scene), nullptr);

  run(0.2f);
  EXPECT_FALSE(hub().popupMgr->ObjectLoading->activeSelf());
  EXPECT_EQ(hub().ReportLoadAsyncDone(), 0);
  engine::Node* home = homeScreen(scene);
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->name(), "UIHome (1)");
  EXPECT_FALSE(scene.find("Sandbox")->activeSelf()) << "the home view keeps the sandbox off";
  // The orthographic size is half the height of the view, hence the doubling; the width follows
  // from the 1280 x 720 picture.
  const float viewHeight = 2 * hub().mainCamera->orthographicSize;
  EXPECT_NEAR(hub().generalVariables->screenHeight, viewHeight, 1e-4);
  EXPECT_NEAR(hub().generalVariables->screenWidth, viewHeight * 1280.0f / 720, 1e-3);

  run(5);
  EXPECT_FALSE(
      hub().adsMgr->CheckAdsLoaded(AdsNetwork::Applovin, AdsType::RewardVideo, AdditionAdsType::General));
  EXPECT_TRUE(hub().gameDataMgr->newItems.empty()) << "the remote lists wait for the network";
  // One frame is enough for the ads and the remote lists to start, with no new launch.
  network.up = true;
  frames(1);
  EXPECT_TRUE(
      hub().adsMgr->CheckAdsLoaded(AdsNetwork::Applovin, AdsType::RewardVideo, AdditionAdsType::General));
  EXPECT_TRUE(hub().gameDataMgr->isLoadedItemNew);
}

TEST_F(HubLaunch, AnAppOpenAdReadyByTheSecondFrameEndsTheLoadingAtOnce) {
  // The fixture's network is up by default, which is what lets the ad be ready here.
  launch();
  frames(3);
  EXPECT_FALSE(hub().popupMgr->ObjectLoading->activeSelf());
  EXPECT_NE(homeScreen(scene), nullptr);
}

TEST_F(HubLaunch, ReloadingTheMainSceneKeepsOneOfEverything) {
  launchToHome();
  engine::Ref<GameMgr> first = GameMgr::instance;
  // Loads the scene a second time over the running one; the copies of the lasting objects must be
  // gone two frames later, when the roots are counted.
  launch();
  frames(2);
  EXPECT_TRUE(GameMgr::instance == first);
  int hubs = 0, cameras = 0, loadingCanvases = 0;
  for (const auto& root : scene.roots()) {
    hubs += root->get<GameMgr>() != nullptr;
    cameras += root->name() == "Main Camera";
    loadingCanvases += root->name() == "CanvasLoading";
  }
  EXPECT_EQ(hubs, 1);
  EXPECT_EQ(cameras, 1);
  EXPECT_EQ(loadingCanvases, 1);
  EXPECT_EQ(PrefsMgr::GetValue<int>(PrefKeyDeclare::SessionPlay), 1) << "the second hub counts no launch";
}

TEST_F(HubLaunch, TutorialFlagMarksTheFirstNinePagesDone) {
  // Set before the launch, which is when pages 0 to 8 get their own marks.
  PrefsMgr::SetShowTutorial(true);
  launch();
  for (int page = 0; page <= 8; ++page)
    EXPECT_TRUE(PrefsMgr::IsShowTutType(static_cast<TutorialType>(page))) << page;
  for (int page = 9; page <= 11; ++page)
    EXPECT_FALSE(PrefsMgr::IsShowTutType(static_cast<TutorialType>(page))) << page;
}

TEST_F(HubLaunch, QuitAddsThePlayTimeToTheTotal) {
  PrefsMgr::SetTotalTimePlay(10);
  launch();
  run(2);
  application.quitting.raise();
  // The stored 10 s plus 180 frames of 1/90 s make 12.
  EXPECT_NEAR(PrefsMgr::TotalTimePlay(), 12, 0.05);
}

TEST_F(HubLaunch, ReturningToTheAppAsksForAnAppOpenAdUnlessTheAppSentThePlayerAway) {
  launchToHome();
  TimeMgr::lastTimeShowOpenAd = TimeMgr::kNever;  // no gap in the way
  // The time of the last ad is the witness: asking for one stamps it with the scene's time, so
  // kNever afterwards means that none was asked for.
  for (CauseLeaveGame cause : {CauseLeaveGame::RateGame, CauseLeaveGame::ShowAds}) {
    hub().generalVariables->causeLeaveGame = cause;
    application.setPaused(true);
    application.setPaused(false);
    // The cause is used up by one return, so the next plain one asks for an ad again.
    EXPECT_EQ(hub().generalVariables->causeLeaveGame, CauseLeaveGame::None);
    EXPECT_EQ(TimeMgr::lastTimeShowOpenAd, TimeMgr::kNever) << "no ad after " << engine::enumName(cause);
  }
  application.setPaused(true);
  application.setPaused(false);
  EXPECT_EQ(TimeMgr::lastTimeShowOpenAd, scene.time().time) << "a plain return asks for one";
  EXPECT_EQ(hub().generalVariables->causeLeaveGame, CauseLeaveGame::None);
}

TEST_F(HubLaunch, RenderSizeAsksForAtMost1080PixelsWide) {
  struct Case {
    int width, height, expectWidth, expectHeight;
  };
  // 1440 x 3200 shrinks by 1080 / 1440 = 0.75 to 1080 x 2400. A width up to 1080 passes unchanged,
  // with an odd height such as 2001 too. Halves go to the even neighbour, so 2400.5 falls and
  // 2401.5 rises.
  const Case cases[] = {
      {1440, 3200, 1080, 2400}, {720, 1600, 720, 1600},   {1080, 2340, 1080, 2340},
      {1200, 2000, 1080, 1800}, {1000, 2001, 1000, 2001}, {2160, 4801, 1080, 2400},  // 2400.5
      {2160, 4803, 1080, 2402},                                                      // 2401.5
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameMgr::RenderSizeFor(c.width, c.height, 1), std::make_pair(c.expectWidth, c.expectHeight))
        << c.width << " x " << c.height;
  }
  // The factor applies before the limit: 1440 x 0.5 = 720 is already narrow enough. Limiting first
  // would give 540 x 1200.
  EXPECT_EQ(GameMgr::RenderSizeFor(1440, 3200, 0.5f), std::make_pair(720, 1600));

  screen.setPictureSize(1280, 720);
  launch();
  EXPECT_EQ(application.targetFrameRate(), GameMgr::kTargetFrameRate);
  EXPECT_EQ(screen.requestedWidth(), 1080);
  EXPECT_EQ(screen.requestedHeight(), 608);  // 607.5 to the even neighbour
  EXPECT_TRUE(screen.fullScreenRequested());
  EXPECT_EQ(screen.width(), 1280) << "the desktop only records the request";
}
