#pragma once
// The main scene as the game starts it, on a plain scene with the services the hub reaches: the game's
// assets, the local services (preferences among them) in a fresh data folder, sound, a screen, the
// application and the input.
#include <gtest/gtest.h>

#include <memory>

#include "app/game_start.h"
#include "engine/audio/audio.h"
#include "engine/core/resources.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/services/files.h"
#include "engine/services/local_services.h"
#include "engine/templates/templates.h"
#include "framework/hub/game_mgr.h"
#include "framework/pool/simple_pool.h"
#include "framework/prefs/prefs_mgr.h"
#include "framework/views/popup_mgr.h"
#include "framework/views/scene_mgr.h"
#include "support/temp_folder.h"

namespace testing_support {

/// A network that the test takes down and brings up.
struct SwitchedNetwork : engine::Network {
  bool up = true;
  bool reachable() const override { return up; }
};

class HubTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 90;

  explicit HubTest(uint64_t seed = 3)
      : scene(seed),
        services(engineServices()),
        start(scene),
        registry(start.registry),
        templates(start.templates.get()) {}
  ~HubTest() override {
    EXPECT_EQ(engine::Faults::count(), faultsBefore) << "faults the test did not expect";
  }

  void launch() { start.loadMainScene(); }
  /// Launches and runs until the loading overlay is gone (at once when an app-open ad is ready).
  void launchToHome() {
    launch();
    for (int i = 0; i < 400 && hub().popupMgr->ObjectLoading->activeSelf(); ++i) frames(1);
    ASSERT_FALSE(hub().popupMgr->ObjectLoading->activeSelf());
  }
  PyxenFramework::GameMgr& hub() { return PyxenFramework::GameMgr::Instance(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      input.beginFrame();
      scene.frame(kFrame);
    }
  }
  /// Frames for that many seconds of real time.
  void run(float seconds) { frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  TempFolder data;
  engine::Application application;
  engine::Screen screen;
  engine::Input input;
  engine::Audio audio;
  SwitchedNetwork network;
  engine::Scene scene;
  std::unique_ptr<engine::LocalServices> services;
  /// The game's start, as the game does it.
  tumblebox::GameStart start;
  engine::ComponentRegistry& registry;
  engine::Templates* templates;
  int64_t faultsBefore = engine::Faults::count();

 private:
  /// What the app registers on its scene, before the game starts.
  std::unique_ptr<engine::LocalServices> engineServices() {
    engine::Resources::setRoot(TUMBLEBOX_SOURCE_ASSETS);
    application.setDataDir(data.path());
    auto local = std::make_unique<engine::LocalServices>(scene, data.path());
    scene.setService<engine::Audio>(&audio);
    scene.setService<engine::Network>(&network);
    scene.setService<engine::Application>(&application);
    scene.setService<engine::Screen>(&screen);
    scene.setService<engine::Input>(&input);
    return local;
  }
};

}  // namespace testing_support
