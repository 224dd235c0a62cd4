/*
 * Opens the unlock and rating popups in a launched game and presses their buttons. The fixture
 * joins three parts: the popup manager shows the node, the ad service runs the video as frames
 * pass, and analytics writes events to a file that the tests search. A reward must come after the
 * video has run, not at the tap. The wording of the unlock text is tested apart, without a scene.
 */
#include <gtest/gtest.h>

#include "engine/ui/widgets/button.h"
#include "framework/ads/ads_mgr.h"
#include "framework/config/game_config.h"
#include "framework/hub/general_variables.h"
#include "framework/hub/ui_mgr.h"
#include "framework/popups/popup_rate.h"
#include "framework/popups/popup_unlock_item.h"
#include "framework/services/analytics_log_mgr.h"
#include "framework/views/find_descendant.h"
#include "framework/views/popup_mgr.h"
#include "hub_fixture.h"

using namespace PyxenFramework;

namespace {
struct Popups : testing_support::HubTest {
  void SetUp() override {
    scene.addSystem(&services->ads);  // the rewarded card runs its time
    // The log manager keeps these pointers in static state, so TearDown clears them before the
    // fixture's services go away.
    AnalyticsLogMgr::setServices(&services->analytics, &services->attribution);
  }
  void TearDown() override {
    AnalyticsLogMgr::setServices(nullptr, nullptr);
    scene.removeSystem(&services->ads);
  }

  engine::Node& show(UIName name, CanvasType canvas) { return hub().popupMgr->ShowPopup(name, canvas); }
  static void tap(engine::Node& popup, const char* button) {
    // Raises the click directly, without a pointer or a layout, so it tests what the button does
    // and not whether it can be reached.
    findDescendant(popup, button).require<engine::Button>().onClick.raise();
  }
  // Searches the whole file for a piece of text, so a short name also matches inside a longer one.
  // A file that cannot be read counts as having no events.
  bool analyticsHas(std::string_view event) const {
    auto text = engine::Files::readText(data / "analytics.jsonl").value_or("");
    return text.find(event) != std::string::npos;
  }
};
}  // namespace

TEST(PopupUnlockItemText, SaysWhatTheVideoUnlocksAndForHowLong) {
  struct Case {
    UnlockItemMode mode;
    double duration;
    const char* text;
  };
  // Durations of 0 and -1 leave out the time. Halves go to the even number, so 120.5 gives 120 and
  // 121.5 gives 122. A mode outside the enum gives only the opening words.
  const std::vector<Case> cases = {
      {UnlockItemMode::group, -1, "Watch video to unlock all items of this category"},
      {UnlockItemMode::single, 0, "Watch video to unlock this item"},
      {UnlockItemMode::single, 120.5, "Watch video to unlock this item in 120 seconds"},
      {UnlockItemMode::all, 121.5, "Watch video to unlock all items in 122 seconds"},
      {static_cast<UnlockItemMode>(9), -1, "Watch video to unlock "},
  };
  for (const Case& c : cases) EXPECT_EQ(PopupUnlockItem::ContentText(c.mode, c.duration), c.text);
}

TEST_F(Popups, TheUnlockPaysOnlyAfterTheVideoAndSaysSoWhenThereIsNone) {
  launchToHome();
  engine::Node& popup = show(UIName::PopupUnlockItem, CanvasType::CanvasPopupGameplay);
  auto& unlock = popup.require<PopupUnlockItem>();
  EXPECT_EQ(hub().uiMgr->popupUnlockItem.get(), &unlock);
  int unlocked = 0;
  unlock.SetCallbackRewardDone(UnlockItemMode::group, [&] { ++unlocked; });
  EXPECT_EQ(unlock.txtContent->text, "Watch video to unlock all items of this category");

  // An ad must be ready at this point, or the tap would lead to the toast tested further down.
  ASSERT_TRUE(
      hub().adsMgr->CheckAdsLoaded(AdsNetwork::Applovin, AdsType::RewardVideo, AdditionAdsType::General));
  tap(popup, PopupUnlockItem::kWatchButton);
  EXPECT_FALSE(popup.activeSelf());  // back in the pool while the video plays
  EXPECT_EQ(unlocked, 0);
  // Half a second more than the ad card runs, so that the reward has arrived.
  run(engine::AdCard::kSeconds + 0.5f);
  EXPECT_EQ(unlocked, 1);

  // No video ready (another one plays): a toast, once, and the popup stays.
  engine::Node& again = show(UIName::PopupUnlockItem, CanvasType::CanvasPopupGameplay);
  // Starting a rewarded ad directly on the service keeps it busy, which is how the manager comes
  // to report that none is loaded.
  services->ads.show(engine::AdFormat::Rewarded, "");
  ASSERT_FALSE(
      hub().adsMgr->CheckAdsLoaded(AdsNetwork::Applovin, AdsType::RewardVideo, AdditionAdsType::General));
  tap(again, PopupUnlockItem::kWatchButton);
  tap(again, PopupUnlockItem::kWatchButton);
  EXPECT_TRUE(again.activeSelf());
  // Both taps ask for the same text, and it is held once.
  EXPECT_EQ(hub().popupMgr->dictPopupTexts.count(PopupUnlockItem::kNoVideo), 1u);
  tap(again, PopupUnlockItem::kCloseButton);
  EXPECT_FALSE(again.activeSelf());
  // Still 1: neither the refused taps nor closing the popup pays out.
  EXPECT_EQ(unlocked, 1);
}

TEST_F(Popups, RatingRemembersItAndOpensTheStorePage) {
  // The link is static and shared with other tests, so it is put back at the end.
  const std::string savedLink = GameConfig::storeLink;
  GameConfig::storeLink = "https://store.example/tumblebox";
  std::vector<std::string> opened;
  // Stands in for the system's browser: it records the address and reports success, so nothing is
  // really opened.
  application.setUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  launchToHome();
  engine::Node& popup = show(UIName::PopupRate, CanvasType::CanvasPopupHome);
  EXPECT_TRUE(analyticsHas("ShowPopupRate"));
  tap(popup, PopupRate::kRateButton);
  EXPECT_TRUE(PrefsMgr::IsRateGame());
  EXPECT_EQ(hub().generalVariables->causeLeaveGame, CauseLeaveGame::RateGame);
  EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/tumblebox"});
  EXPECT_TRUE(analyticsHas("ClickButtonRate"));
  EXPECT_TRUE(popup.activeSelf());  // it stays until the player comes back and closes it
  tap(popup, PopupRate::kLaterButton);
  EXPECT_FALSE(popup.activeSelf());
  GameConfig::storeLink = savedLink;
}
