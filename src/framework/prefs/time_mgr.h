#pragma once
// Time stamps: the stored ones behind unlock countdowns and daily rewards, and the in-memory ones of the
// last ads, on the game clock. Countdowns run on the hub, which the game wires in at start.
#include <functional>
#include <optional>
#include <string>

#include "engine/motion/routine.h"
#include "framework/config/enums.h"
#include "framework/prefs/time_stamp.h"

namespace PyxenFramework {

class TimeMgr {
 public:
  /// interval and step in seconds of game time; the step callback gets the time left after the step.
  using StepFn = std::function<void(float remaining)>;
  using DoneFn = std::function<void()>;
  using CountdownStarter = std::function<engine::RoutineId(float interval, float step, StepFn, DoneFn)>;

  struct Sources {
    CountdownStarter startCountdown;
    /// Seconds an item stays locked after its countdown starts: its catalogue row's unlock time.
    std::function<int(ObjectID)> unlockTime;
    std::function<TimeStamp()> now = [] { return TimeStamp::now(); };
  };
  static void setSources(Sources sources) { sources_ = std::move(sources); }

  /// The lowest float: the first gap test after launch always passes.
  static constexpr double kNever = -3.4028235e38;
  /// Seconds of the game clock. Kept for this run only.
  static double lastTimeShowInter, lastTimeShowReward, lastTimeShowOpenAd;
  /// Back to a fresh launch's values.
  static void resetStamps();

  /// A locked item's unlock countdown, started from its stored stamp; nothing (after calling onDone) when
  /// its time is already up.
  static std::optional<engine::RoutineId> CheckCountDownItem(ObjectID item, float step, StepFn onStep,
                                                             DoneFn onDone);
  /// The same for a stamp of GameConfig::IntervalCountDowns, over that table's length.
  static std::optional<engine::RoutineId> CheckCountDown(PrefKeyDeclare id, float step, StepFn onStep,
                                                         DoneFn onDone);
  /// A countdown's time left as the unlock marks show it, "mm:ss": the whole minutes within the hour and
  /// the whole seconds within the minute, two digits each; hours are not shown, and below zero reads 00:00.
  static std::string CountdownText(float secondsLeft);
  static void SaveTimeClaimReward(PrefKeyDeclare id);
  /// The last claim lies on an earlier day.
  static bool IsDailyRewardAvailable();
  static void SaveTimeClaimDailyReward();

 private:
  static std::optional<engine::RoutineId> countDown(TimeStamp mark, double length, float step, StepFn onStep,
                                                    DoneFn onDone);
  static Sources sources_;
};

}  // namespace PyxenFramework
