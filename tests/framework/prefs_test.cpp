/*
 * Checks the saved preferences from both sides: PrefsMgr for what the game reads and the raw store
 * for the key names and values it leaves there. Each test starts on an empty store with a file of
 * its own in the temporary folder. PrefsMgr reaches the store through a static pointer, so SetUp
 * must set it before any call and TearDown must clear it.
 */
#include "framework/prefs/prefs_mgr.h"

#include <gtest/gtest.h>

#include "engine/services/preferences.h"

using namespace PyxenFramework;

namespace {
struct Prefs : ::testing::Test {
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("tb-prefs-" + std::to_string(reinterpret_cast<uintptr_t>(this)) + ".json");
  std::unique_ptr<engine::Preferences> store;
  void SetUp() override {
    // A file left behind by an earlier run under the same address would spoil the fresh-install
    // defaults.
    std::filesystem::remove(file);
    store = std::make_unique<engine::Preferences>(file);
    PrefsMgr::setStore(store.get());
  }
  void TearDown() override {
    // The pointer goes first: the store dies with the fixture, and PrefsMgr would otherwise keep
    // pointing at it.
    PrefsMgr::setStore(nullptr);
    std::filesystem::remove(file);
  }
};
}  // namespace

TEST_F(Prefs, FreshInstallDefaultsAndKeys) {
  EXPECT_TRUE(PrefsMgr::IsNewItem(ObjectID::Knife));
  EXPECT_FALSE(PrefsMgr::IsRateGame());
  EXPECT_EQ(PrefsMgr::TotalTimePlay(), 0);
  EXPECT_FALSE(PrefsMgr::IsShowTutType(TutorialType::DropItem));
  EXPECT_EQ(PrefsMgr::GetValue<int>(CurrencyType::Gold), 5);

  EXPECT_TRUE(PrefsMgr::ClickNewItem(ObjectID::Knife));
  EXPECT_FALSE(PrefsMgr::ClickNewItem(ObjectID::Knife));  // only the first clears it
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(store->getInt("newitem_Knife", -1), 0);
  PrefsMgr::ShowTutDone(TutorialType::UsePower);
  EXPECT_EQ(store->getInt("showtutUsePower", -1), 1);
  PrefsMgr::AddValue<int>(PrefKeyDeclare::SessionPlay, 1);
  EXPECT_EQ(store->getInt("sessionPlay", -1), 1);
  store->setInt("rated", 2);  // another writer's flag of 2 reads as false
  EXPECT_FALSE(PrefsMgr::IsRateGame());
}

TEST_F(Prefs, TimeStampsUseOneFormatAndUnreadableOnesReadAsTheDefault) {
  auto stamp = TimeStamp::parse("2026-12-29 06:30:05");
  ASSERT_TRUE(stamp);
  EXPECT_EQ(stamp->text(), "2026-12-29 06:30:05");
  EXPECT_EQ(TimeStamp::earliest().text(), "0001-01-01 00:00:00");
  EXPECT_EQ(TimeStamp::parse("2026-12-29 06:30:15")->secondsSince(*stamp), 10);
  // The day-first text has the wrong shape, 30 February has the right shape but is no date, and
  // the trailing PM shows that nothing may follow the seconds.
  for (const char* bad : {"29/12/2026 06:30:05", "2026-02-30 00:00:00", "", "2026-12-29 06:30:05 PM"})
    EXPECT_FALSE(TimeStamp::parse(bad)) << bad;

  PrefsMgr::SetValue(PrefKeyDeclare::MarkTimeCountdownItem, *stamp, PrefsMgr::arg(ObjectID::TankT90));
  EXPECT_EQ(store->getString("countdownitem_TankT90"), "2026-12-29 06:30:05");
  store->setString("countdownitem_Knife", "12/29/2026 6:30 AM");
  EXPECT_EQ(PrefsMgr::GetValue<TimeStamp>(PrefKeyDeclare::MarkTimeCountdownItem, "Knife"),
            TimeStamp::earliest());
  EXPECT_GT(TimeStamp::now(), *TimeStamp::parse("2020-01-01 00:00:00"));
}
