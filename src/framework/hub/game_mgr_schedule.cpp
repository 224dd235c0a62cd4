// The hub's helpers that run a callback later.
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "framework/hub/game_mgr.h"

namespace PyxenFramework {

namespace {
// Both parameters are taken by value, so the routine owns the callback for as long as it waits,
// after the caller has returned.
engine::Routine invokeAfter(engine::Wait wait, GameMgr::Callback callback) {
  co_await wait;
  if (callback) callback();
}

// Each pass reports first and waits afterwards. An interval of 1 with a step of 0.4 reports about
// 0.6, 0.2 and -0.2, and `onDone` runs after three waits, 1.2 seconds in all. The step must be
// above 0, or the remaining time never falls and the loop does not end.
engine::Routine countDown(float interval, float step, std::function<void(float)> onStep,
                          GameMgr::Callback onDone) {
  float remaining = interval;
  while (remaining > 0) {
    remaining -= step;
    if (onStep) onStep(remaining);
    co_await engine::Seconds(step);
  }
  if (onDone) onDone();
}
}  // namespace

void GameMgr::DelayAction(float seconds, Callback callback) {
  // A callback that fails is logged at the tween's fault boundary and goes no further.
  scene()
      .tweens()
      .after(this, seconds,
             [callback = std::move(callback)] {
               if (callback) callback();
             })
      .realTime();
}

engine::RoutineId GameMgr::DelayActionUseCoroutine(float seconds, Callback callback) {
  return scene().routines().start(this, invokeAfter(engine::Seconds(seconds), std::move(callback)));
}

void GameMgr::WaitEndOfFrame(Callback callback) {
  scene().routines().start(this, invokeAfter(engine::EndOfFrame(), std::move(callback)));
}

// Runs at the end of the frame, not in a fixed step.
void GameMgr::DelayActionFixedUpdate(Callback callback) { WaitEndOfFrame(std::move(callback)); }

engine::RoutineId GameMgr::StartCountDownt(float interval, float step, std::function<void(float)> onStep,
                                           Callback onDone) {
  return scene().routines().start(this, countDown(interval, step, std::move(onStep), std::move(onDone)));
}

void GameMgr::GameStopCoroutine(engine::RoutineId routine) { scene().routines().stop(routine); }

// This also ends the hub's start-up routines, running countdowns and callbacks waiting in
// DelayActionUseCoroutine. Callbacks from DelayAction are tweens, not routines.
void GameMgr::GameStopAllCoroutine(engine::RoutineId) { scene().routines().stopAll(this); }

}  // namespace PyxenFramework
