/*
 * Turns stored stamps into running countdowns and daily reward checks. The two public countdown
 * checks find a stamp and a length, then share countDown, which either finishes at once or starts
 * a timer for the rest. Clock, timer and unlock times come from sources_, which must be wired
 * before countdowns start.
 */
#include "framework/prefs/time_mgr.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/fault.h"
#include "framework/config/game_config.h"
#include "framework/prefs/prefs_mgr.h"

namespace PyxenFramework {

namespace {
constexpr int64_t kSecondsPerDay = 86400;
}

TimeMgr::Sources TimeMgr::sources_;
double TimeMgr::lastTimeShowInter = TimeMgr::kNever;
double TimeMgr::lastTimeShowReward = TimeMgr::kNever;
double TimeMgr::lastTimeShowOpenAd = TimeMgr::kNever;

void TimeMgr::resetStamps() { lastTimeShowInter = lastTimeShowReward = lastTimeShowOpenAd = kNever; }

std::optional<engine::RoutineId> TimeMgr::countDown(TimeStamp mark, double length, float step, StepFn onStep,
                                                    DoneFn onDone) {
  const double elapsed = sources_.now().secondsSince(mark);
  // An elapsed time equal to the length still starts a countdown, of zero seconds. An expired one
  // needs no timer, so the check for the starter comes later.
  if (elapsed > length) {
    if (onDone) onDone();
    return std::nullopt;
  }
  if (!sources_.startCountdown) engine::fault("countdown asked for before the hub wired its timer");
  // With a length of 60 and 45 seconds elapsed, the timer runs for 15.
  return sources_.startCountdown(static_cast<float>(length - elapsed), step, std::move(onStep),
                                 std::move(onDone));
}

std::optional<engine::RoutineId> TimeMgr::CheckCountDownItem(ObjectID item, float step, StepFn onStep,
                                                             DoneFn onDone) {
  if (!sources_.unlockTime) engine::fault("unlock countdown asked for before the catalogue was wired");
  // An item with no stored stamp reads as the earliest time.
  const TimeStamp mark =
      PrefsMgr::GetValue<TimeStamp>(PrefKeyDeclare::MarkTimeCountdownItem, PrefsMgr::arg(item));
  return countDown(mark, sources_.unlockTime(item), step, std::move(onStep), std::move(onDone));
}

std::optional<engine::RoutineId> TimeMgr::CheckCountDown(PrefKeyDeclare id, float step, StepFn onStep,
                                                         DoneFn onDone) {
  const auto& lengths = GameConfig::IntervalCountDowns();
  auto it = lengths.find(id);
  if (it == lengths.end()) engine::fault("{} has no countdown length", engine::enumName(id));
  return countDown(PrefsMgr::GetValue<TimeStamp>(id), it->second, step, std::move(onStep), std::move(onDone));
}

std::string TimeMgr::CountdownText(float secondsLeft) {
  const auto whole = static_cast<long long>(std::max(0.0f, secondsLeft));
  // 3725.9 seconds are cut to 3725 and read "02:05", the full hour being dropped.
  return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

// The id must belong to a row with a TimeStamp default, or reading it back faults.
void TimeMgr::SaveTimeClaimReward(PrefKeyDeclare id) { PrefsMgr::SetValue(id, sources_.now()); }

bool TimeMgr::IsDailyRewardAvailable() {
  const TimeStamp last = PrefsMgr::GetValue<TimeStamp>(PrefKeyDeclare::DailyReward);
  const TimeStamp now = sources_.now();
  // Compares day numbers, not a 24-hour gap: stamps of 86399 and 86400 seconds fall on different
  // days. The first test refuses the reward when the clock stands before the last claim.
  return now > last && now.seconds / kSecondsPerDay != last.seconds / kSecondsPerDay;
}

void TimeMgr::SaveTimeClaimDailyReward() {
  PrefsMgr::SetValue(PrefKeyDeclare::DailyReward, sources_.now());
  // Adds to the stored count, so the first claim makes it 1.
  PrefsMgr::AddValue(PrefKeyDeclare::CountDayClaimDailyReward, 1);
}

}  // namespace PyxenFramework
