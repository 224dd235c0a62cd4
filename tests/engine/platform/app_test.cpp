/*
 * Runs a whole App headless and drives it as a platform would: input events are handed in first,
 * then frames are stepped one by one. Small components and a small game record what reaches the
 * scene. The tests follow touches from the input to a component's update, a press from pixels to a
 * collider's node, and an ad from loading to its end. Those that use a data folder clear it before
 * and after.
 */
#include "engine/platform/app.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/graphics/camera.h"
#include "engine/physics/colliders.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/services/ads.h"
#include "engine/services/preferences.h"

using namespace engine;

namespace {

/// Records, in each frame's update, what the game would read.
struct TouchWatcher : Component {
  TB_COMPONENT(TouchWatcher, Component)
 public:
  std::vector<int> touchesPerFrame;
  void OnUpdate() override { touchesPerFrame.push_back(scene().require<Input>().touchCount()); }
};

struct PressCounter : Component {
  TB_COMPONENT(PressCounter, Component)
 public:
  int presses = 0;
  void OnPointerDown(const PointerEvent&) override { ++presses; }
};

// The pointer stays null until the app starts the game, which is when the node and its component
// are made.
struct WatcherGame : Game {
  TouchWatcher* watcher = nullptr;
  void start(Scene& scene) override { watcher = &scene.createNode("watcher").add<TouchWatcher>(); }
};

}  // namespace

TEST(App, HeadlessRunRegistersServicesAndFeedsInputEachFrame) {
  const auto dataDir = std::filesystem::path(testing::TempDir()) / "tumblebox-app-test" / "nested";
  // Leftovers of an earlier run would let the folder check below pass by themselves. Removing the
  // parent also means the app has to create both levels.
  std::filesystem::remove_all(dataDir.parent_path());
  AppOptions options;
  options.width = 800;
  options.height = 450;
  options.dataDir = dataDir;
  App app(options, App::Mode::Headless);
  EXPECT_TRUE(std::filesystem::is_directory(dataDir));

  Scene& scene = app.scene();
  EXPECT_EQ(scene.service<Input>(), &app.input());
  EXPECT_EQ(scene.require<Screen>().width(), 800);
  EXPECT_EQ(scene.require<Application>().dataDir(), dataDir);
  EXPECT_NE(scene.service<Preferences>(), nullptr);  // the local services keep their files there

  WatcherGame game;
  app.start(game);
  ASSERT_NE(game.watcher, nullptr);
  app.input().fingerDown(1, {10, 10});
  app.input().fingerUp(1, {10, 10});
  // Both events come before the first frame, yet the tap is spread out: the first update sees it
  // begin, the second sees it end and still counts it, the third sees nothing.
  for (int i = 0; i < 3; ++i) app.frame(App::kSimulatedFrame, false);
  EXPECT_EQ(game.watcher->touchesPerFrame, (std::vector<int>{1, 1, 0}));  // Began, then Ended
  EXPECT_NEAR(scene.time().realTime, 3 * App::kSimulatedFrame, 1e-6);

  int quits = 0;
  app.application().quitting.subscribe(nullptr, [&] { ++quits; });
  app.finish();
  // Finishing twice must raise the quitting event once.
  app.finish();
  EXPECT_EQ(quits, 1);
  std::filesystem::remove_all(dataDir.parent_path());
}

TEST(App, PictureWithoutPixelsIsRefused) {
  AppOptions options;
  options.width = 0;
  EXPECT_THROW(App(options, App::Mode::Headless), AppError);
}

TEST(App, PressOnAWorldColliderReachesItsNode) {
  AppOptions options;
  options.width = 800;
  options.height = 600;
  App app(options, App::Mode::Headless);
  Scene& scene = app.scene();
  // Half the picture's height is 3 units, so 600 pixels show 6 units and the middle, pixel (400,
  // 300), is the world's origin. The crate at (2, 1) is centred on pixel (600, 400) and covers 550
  // to 650 across and 350 to 450 up.
  scene.createNode("camera").add<Camera>().orthographicSize = 3;  // 100 pixels a unit
  Node& crate = scene.createNode("crate");
  crate.setPosition({2, 1});
  crate.add<BoxCollider>().size = {1, 1};
  auto& counter = crate.add<PressCounter>();
  app.input().fingerDown(1, {400 + 100, 300});  // a unit left of it
  app.input().fingerUp(1, {400 + 100, 300});
  app.frame(App::kSimulatedFrame, false);
  // The second frame lets the tap's end through, so the missed press is over before finger 1 goes
  // down again.
  app.frame(App::kSimulatedFrame, false);
  EXPECT_EQ(counter.presses, 0);
  app.input().fingerDown(1, {400 + 200, 300 + 100});  // on it
  app.frame(App::kSimulatedFrame, false);
  EXPECT_EQ(counter.presses, 1);
}

TEST(App, ARewardedCardShowsOverTheGameAndEndsOnItsOwn) {
  const auto dataDir = std::filesystem::path(testing::TempDir()) / "tumblebox-app-ads";
  std::filesystem::remove_all(dataDir);
  AppOptions options;
  options.width = 1100;
  options.height = 600;
  options.dataDir = dataDir;
  App app(options, App::Mode::Headless);
  WatcherGame game;
  app.start(game);
  Ads& ads = app.scene().require<Ads>();
  int rewards = 0, hidden = 0;
  // The counters are captured by reference, so they have to be alive whenever the event is raised.
  ads.rewardReceived.subscribe(nullptr, [&](const AdInfo&) { ++rewards; });
  ads.hidden.subscribe(nullptr, [&](const AdInfo&) { ++hidden; });
  ads.initialize("", [] {});
  const std::string unit = "reward";
  ads.load(AdFormat::Rewarded, unit);
  app.frame(App::kSimulatedFrame, false);
  ASSERT_TRUE(ads.isReady(AdFormat::Rewarded, unit));
  ads.show(AdFormat::Rewarded, unit);
  app.frame(App::kSimulatedFrame, true);
  EXPECT_TRUE(ads.isShowingFullScreen());
  // No input is fed here, so the card has to close without a tap. Running past its length also
  // shows that the reward and the hiding are each told once, not every frame.
  for (int i = 0; i < 4 * 90; ++i) app.frame(App::kSimulatedFrame, false);  // 4 s of the 3 s card
  EXPECT_FALSE(ads.isShowingFullScreen());
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(hidden, 1);
  std::filesystem::remove_all(dataDir);
}
