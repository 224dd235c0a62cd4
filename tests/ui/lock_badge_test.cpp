// The lock badge over a placed item that is still locked, on the real sandbox and the local ad card.
#include <gtest/gtest.h>

#include "engine/services/ad_card.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/prefs/prefs_mgr.h"
#include "framework/prefs/time_mgr.h"
#include "framework/views/popup_mgr.h"
#include "hud_fixture.h"
#include "ui/badges/lock_item_controller.h"

using namespace PyxenFramework;
using Bramwick::LockItemController;

namespace {
// Checks the badge that covers a locked item: its countdown, how it follows the item, and the
// video that unlocks it. SetUp opens the sandbox and locks Steel, placeSteel puts copies of it
// into the scene, and badges finds the active badges again on each call. The tests tap a badge
// through its pointer handlers, let the ad card run or close it early, then check the lock and the
// badges that remain.
class LockBadge : public testing_support::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    openHud();
    // Steel stands in for a premium item: locked behind a video for this run.
    hub().gameDataMgr->lockItems[ObjectID::Steel] = -2147483648.0f;
  }
  engine::Node& placeSteel(engine::Vec2 at) {
    gameplay().ClickItem(CategoryItemType::Material, ObjectID::Steel);
    const size_t before = gameplay().allObjects.size();
    gameplay().SpawnItemAtPos(at);
    // The size must grow by one, otherwise last() below would return an older item as if it had
    // just been placed.
    EXPECT_EQ(gameplay().allObjects.size(), before + 1);
    frames(1);
    return *gameplay().allObjects.last()->object;
  }
  std::vector<LockItemController*> badges() {
    std::vector<LockItemController*> out;
    // Badges are roots of the scene, not children of their items, so the search covers the roots
    // and skips inactive ones.
    for (const auto& root : scene.roots())
      if (auto* badge = root->get<LockItemController>(); badge && root->activeSelf()) out.push_back(badge);
    return out;
  }
  bool locked() { return hub().gameDataMgr->IsItemLocked(ObjectID::Steel); }
  void tap(LockItemController& badge, float holdSeconds = 0) {
    // The handlers are called directly with empty event data, so the time run between them is what
    // separates a tap from a long press.
    badge.OnPointerDown({});
    if (holdSeconds > 0) run(holdSeconds);
    badge.OnPointerUp({});
  }
  void closeCardEarly() {
    const engine::Rect close = services->ads.card().layout().closeButton;
    services->ads.pointerDown(close.center());
    services->ads.pointerUp(close.center());
  }
};
}  // namespace

TEST(LockBadgeText, CountsDownInMinutesAndSecondsWithinTheHour) {
  struct Case {
    float seconds;
    const char* text;
  };
  // The text drops whole hours: 3725 s is 62 min 5 s, which shows as 02:05, just as 125 s does.
  // Fractions are cut off, so 59.2 gives 00:59, and a negative time shows as 00:00.
  for (const Case& c :
       {Case{125, "02:05"}, Case{3725, "02:05"}, Case{59.2f, "00:59"}, Case{0, "00:00"}, Case{-1, "00:00"}})
    EXPECT_EQ(TimeMgr::CountdownText(c.seconds), c.text) << c.seconds;
}

TEST_F(LockBadge, ACountdownOfOverAnHourShowsItsMinutesWithinTheHour) {
  hub().gameDataMgr->dictDataWeapons[ObjectID::Steel].timeUnlock = 3725;  // 1 h 2 min 5 s
  // The countdown is measured from this mark, so setting it to now leaves nearly the full 3725 s
  // to run.
  PrefsMgr::SetValue(PrefKeyDeclare::MarkTimeCountdownItem, TimeStamp::now(), PrefsMgr::arg(ObjectID::Steel));
  placeSteel({0, 3});
  ASSERT_EQ(badges().size(), 1u);
  run(1.5f);
  ASSERT_TRUE(badges().front()->txt_countdown);
  const std::string text = badges().front()->txt_countdown->text;
  // Some seconds pass before the text is read, so the last digit is left open: 02:05 may have
  // become 02:03 and still match.
  EXPECT_EQ(text.substr(0, 4), "02:0") << text;
}

TEST_F(LockBadge, FollowsItsItemAndLeavesWithIt) {
  engine::Node& steel = placeSteel({2, 3});
  ASSERT_EQ(badges().size(), 1u);
  LockItemController& badge = *badges().front();
  steel.setPosition({-3, 4});
  frames(1);
  // The item was moved by hand, and one frame is enough for the badge to catch up with it.
  EXPECT_EQ(badge.node().position(), steel.position());
  EXPECT_EQ(badge.node().rotation(), 0);

  gameplay().ClearEverything();
  frames(2);
  EXPECT_TRUE(badges().empty()) << "an item gone takes its badge along";
  EXPECT_TRUE(locked());
}

TEST_F(LockBadge, AVideoWatchedToItsEndUnlocksEveryCopyAndOneClosedEarlyDoesNot) {
  placeSteel({-2, 3});
  placeSteel({2, 3});
  ASSERT_EQ(badges().size(), 2u);

  tap(*badges().front());
  ASSERT_TRUE(services->ads.isShowingFullScreen());
  run(1);
  closeCardEarly();
  // Running the card's full length after the early close would bring out a reward that was still
  // on its way.
  run(engine::AdCard::kSeconds);
  EXPECT_TRUE(locked()) << "closed before its end: no reward";
  EXPECT_EQ(badges().size(), 2u);

  // The press is held 0.05 s beyond the longest tap, just far enough to fall on the other side of
  // the limit.
  tap(*badges().front(), LockItemController::kMaxTapSeconds + 0.05f);
  EXPECT_FALSE(services->ads.isShowingFullScreen()) << "a long press is no tap";

  run(1);  // the next video loads
  // The first video was started from the front badge and this one from the back. The lock belongs
  // to the item type, so either badge frees both copies.
  tap(*badges().back());
  run(engine::AdCard::kSeconds + 0.5f);
  EXPECT_FALSE(locked());
  frames(1);
  EXPECT_TRUE(badges().empty()) << "both copies' badges leave";
}

TEST_F(LockBadge, WithNoVideoReadyItSaysSo) {
  placeSteel({0, 3});
  services->ads.show(engine::AdFormat::Rewarded, "");  // another video takes the loaded one
  tap(*badges().front());
  EXPECT_EQ(hub().popupMgr->dictPopupTexts.count(LockItemController::kNoVideo), 1u);
  EXPECT_TRUE(locked());
}
