#pragma once
// The main scene as the game starts it, on a plain scene with the services the hub reaches: the game's
// assets, preferences in a fresh data folder, a screen, the application and the input.
#include <gtest/gtest.h>

#include <memory>

#include "app/game_components.h"
#include "engine/core/resources.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/services/files.h"
#include "engine/services/preferences.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/templates.h"
#include "framework/hub/game_mgr.h"
#include "framework/pool/simple_pool.h"
#include "framework/prefs/prefs_mgr.h"
#include "framework/views/scene_mgr.h"
#include "support/temp_folder.h"

namespace testing_support {

class HubTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 90;

  HubTest() {
    engine::Resources::setRoot(TUMBLEBOX_SOURCE_ASSETS);
    engine::Files::setDataFolder(data.path());
    application.setDataDir(data.path());
    preferences = std::make_unique<engine::Preferences>(data / "preferences.json");
    PyxenFramework::PrefsMgr::setStore(preferences.get());
    scene.setService<engine::Application>(&application);
    scene.setService<engine::Screen>(&screen);
    scene.setService<engine::Input>(&input);
    engine::registerEngineComponents(registry);
    tumblebox::registerGameComponents(registry);
    templates = std::make_unique<engine::Templates>(scene, registry);
    scene.setService<engine::Templates>(templates.get());
    PyxenFramework::SimplePool::Use(scene);
  }
  ~HubTest() override {
    EXPECT_EQ(engine::Faults::count(), faultsBefore) << "faults the test did not expect";
    PyxenFramework::PrefsMgr::setStore(nullptr);
  }

  void launch() { templates->loadScene(PyxenFramework::SceneMgr::kMainScene); }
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
  std::unique_ptr<engine::Preferences> preferences;
  engine::Scene scene{3};
  engine::ComponentRegistry registry;
  std::unique_ptr<engine::Templates> templates;
  int64_t faultsBefore = engine::Faults::count();
};

}  // namespace testing_support
