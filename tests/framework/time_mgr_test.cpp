/*
 * Checks TimeMgr's countdowns and the daily reward against a clock that the test moves by hand.
 * The fixture hands TimeMgr its own clock, unlock time and countdown starter, while the stamps
 * pass through PrefsMgr into a store in a temporary folder. With the clock standing still, the
 * time left comes out exact.
 */
#include "framework/prefs/time_mgr.h"

#include <gtest/gtest.h>

#include "engine/services/preferences.h"
#include "framework/prefs/prefs_mgr.h"
#include "support/temp_folder.h"

using namespace PyxenFramework;

namespace {
struct Countdowns : ::testing::Test {
  testing_support::TempFolder data;
  engine::Preferences prefs{data / "preferences.json"};
  TimeStamp now = *TimeStamp::parse("2026-12-29 08:00:00");
  std::vector<float> started;
  int done = 0;

  void SetUp() override {
    PrefsMgr::setStore(&prefs);
    TimeMgr::Sources s;
    // Notes the length and runs nothing, so `done` counts only the calls that TimeMgr makes
    // itself. The id 7 is arbitrary; the test looks for it to come back unchanged.
    s.startCountdown = [this](float interval, float, TimeMgr::StepFn, TimeMgr::DoneFn) {
      started.push_back(interval);
      return engine::RoutineId{7};
    };
    s.unlockTime = [](ObjectID) { return 60; };
    s.now = [this] { return now; };
    TimeMgr::setSources(s);
  }
  void TearDown() override {
    // The sources capture this fixture and the store is its member, so both statics must let go
    // before it is destroyed.
    TimeMgr::setSources({});
    PrefsMgr::setStore(nullptr);
  }
  void stamp(ObjectID item, int secondsAgo) {
    PrefsMgr::SetValue(PrefKeyDeclare::MarkTimeCountdownItem, TimeStamp{now.seconds - secondsAgo},
                       PrefsMgr::arg(item));
  }
  std::optional<engine::RoutineId> check(ObjectID item) {
    return TimeMgr::CheckCountDownItem(item, 1, {}, [this] { ++done; });
  }
};
}  // namespace

TEST_F(Countdowns, AnItemCountsDownWhatIsLeftOfItsUnlockTime) {
  EXPECT_FALSE(check(ObjectID::Knife));  // never stamped
  EXPECT_EQ(done, 1);
  stamp(ObjectID::Knife, 61);
  EXPECT_FALSE(check(ObjectID::Knife));
  EXPECT_EQ(done, 2);
  // 10 of the 60 seconds have passed, so a countdown of 50 starts; at 61 seconds nothing was left.
  stamp(ObjectID::Knife, 10);
  EXPECT_EQ(check(ObjectID::Knife), engine::RoutineId{7});
  EXPECT_EQ(started, std::vector<float>{50});
  EXPECT_EQ(done, 2);  // the countdown calls it when it ends

  EXPECT_FALSE(TimeMgr::CheckCountDown(PrefKeyDeclare::FreeGoldWathReward, 1, {}, {}));
  TimeMgr::SaveTimeClaimReward(PrefKeyDeclare::FreeGoldWathReward);
  // The claim was stamped at the same instant as this check, so the whole wait of 30 is still to
  // run.
  EXPECT_TRUE(TimeMgr::CheckCountDown(PrefKeyDeclare::FreeGoldWathReward, 1, {}, {}));
  EXPECT_EQ(started.back(), 30);
  EXPECT_THROW(TimeMgr::CheckCountDown(PrefKeyDeclare::SessionPlay, 1, {}, {}), engine::Fault);
}

TEST_F(Countdowns, TheDailyRewardComesBackOnTheNextDay) {
  EXPECT_TRUE(TimeMgr::IsDailyRewardAvailable());
  now = *TimeStamp::parse("2026-12-29 23:59:00");
  TimeMgr::SaveTimeClaimDailyReward();
  EXPECT_EQ(PrefsMgr::GetValue<int>(PrefKeyDeclare::CountDayClaimDailyReward), 1);
  now = *TimeStamp::parse("2026-12-29 23:59:59");
  EXPECT_FALSE(TimeMgr::IsDailyRewardAvailable());
  // Only 61 seconds after the claim: what counts is the change of calendar day, not 24 hours gone
  // by.
  now = *TimeStamp::parse("2026-12-30 00:00:01");
  EXPECT_TRUE(TimeMgr::IsDailyRewardAvailable());
}
