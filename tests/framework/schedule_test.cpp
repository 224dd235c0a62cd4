// The hub's helpers that run callbacks later, and the toasts that rest on them.
#include <gtest/gtest.h>

#include <vector>

#include "framework/config/game_config.h"
#include "framework/utils/ultils_funtion.h"
#include "framework/views/popup_mgr.h"
#include "hub_fixture.h"

using namespace PyxenFramework;

namespace {

// The launch happens in the constructor, so the hub and its canvases stand before a test body
// starts.
struct HubSchedule : testing_support::HubTest {
  HubSchedule() { launchToHome(); }
  // Counts toasts by name and by their own active flag, so a hidden one that is still a child of
  // the canvas does not count.
  int activeToasts() {
    int n = 0;
    for (const auto& c : scene.find("CanvasPopupGeneral")->children())
      n += c->name().starts_with("PopupText") && c->activeSelf();
    return n;
  }
};

}  // namespace

TEST_F(HubSchedule, CountdownStepsGiveTheTimeLeftAfterEachStep) {
  std::vector<float> steps;
  std::vector<double> stepTimes;
  double doneAt = -1;
  // The callback gets what is left after its step: 2.5 - 1 = 1.5 at once, 0.5 a second later and
  // -0.5 after two. The last step may go below zero, and the done callback follows one more second
  // on, three seconds after the first step.
  hub().StartCountDownt(
      2.5f, 1,
      [&](float left) {
        steps.push_back(left);
        stepTimes.push_back(scene.time().time);
      },
      [&] { doneAt = scene.time().time; });
  EXPECT_EQ(steps, std::vector<float>{1.5f}) << "the first step runs at once";
  run(3.1f);
  EXPECT_EQ(steps, (std::vector<float>{1.5f, 0.5f, -0.5f}));
  ASSERT_EQ(stepTimes.size(), 3u);
  EXPECT_NEAR(stepTimes[2] - stepTimes[0], 2, 0.03);
  EXPECT_NEAR(doneAt - stepTimes[0], 3, 0.03);
}

TEST_F(HubSchedule, CountdownOfNothingIsDoneBeforeItReturns) {
  // Zero and a negative length behave alike: the done callback runs inside the call itself, with
  // no step before it.
  for (float interval : {0.0f, -1.0f}) {
    int steps = 0, done = 0;
    hub().StartCountDownt(
        interval, 1, [&](float) { ++steps; }, [&] { ++done; });
    EXPECT_EQ(done, 1) << interval;
    EXPECT_EQ(steps, 0) << interval;
  }
}

TEST_F(HubSchedule, DelayActionCountsRealTimeAndTheCoroutineCountsGameTime) {
  // With the scale at 0 only real time moves. The coroutine's 0.5 s start to pass when the scale
  // returns to 1, so it is the second run of 0.6 s that completes it.
  UltilsFuntion::ChangeTimeScale(scene, 0);
  bool real = false, game = false;
  hub().DelayAction(0.5f, [&] { real = true; });
  hub().DelayActionUseCoroutine(0.5f, [&] { game = true; });
  run(0.6f);
  EXPECT_TRUE(real);
  EXPECT_FALSE(game) << "game time stands still while paused";
  UltilsFuntion::ChangeTimeScale(scene, 1);
  run(0.6f);
  EXPECT_TRUE(game);
}

TEST_F(HubSchedule, StoppedRoutinesNeverCallBack) {
  bool called = false;
  engine::RoutineId id = hub().DelayActionUseCoroutine(0.2f, [&] { called = true; });
  hub().GameStopCoroutine(id);
  int ended = 0;
  hub().WaitEndOfFrame([&] { ++ended; });
  hub().DelayActionFixedUpdate([&] { ++ended; });
  // A single frame is enough for both the end-of-frame and the fixed-update callback.
  frames(1);
  EXPECT_EQ(ended, 2);
  run(0.3f);
  EXPECT_FALSE(called);
}

TEST_F(HubSchedule, ToastShowsOnceForThreeSecondsOfRealTime) {
  PopupMgr& popups = *hub().popupMgr;
  UltilsFuntion::ChangeTimeScale(scene, 0);
  // Three calls with one text leave a single toast, and the other text adds its own: two in all.
  for (int i = 0; i < 3; ++i) popups.ShowPopupText("Video not available!", CanvasType::CanvasPopupGeneral);
  popups.ShowPopupText("Save Done!", CanvasType::CanvasPopupGeneral);
  EXPECT_EQ(activeToasts(), 2);
  // The two runs stop 0.1 s short of the limit and then 0.1 s past it, with the time scale still
  // 0.
  run(GameConfig::TIME_HIDE_POPUP_TEXT - 0.1f);
  EXPECT_EQ(activeToasts(), 2);
  run(0.2f);
  EXPECT_EQ(activeToasts(), 0);
  popups.ShowPopupText("Video not available!", CanvasType::CanvasPopupGeneral);
  EXPECT_EQ(activeToasts(), 1) << "the same text shows again once the first is gone";
}
