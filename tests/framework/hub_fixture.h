#pragma once
// The main scene as the game starts it, on a plain scene with the services the hub reaches: the game's
// assets, the local services (preferences among them) in a fresh data folder, sound, a screen, the
// application and the input.
#include <gtest/gtest.h>

#include <memory>

#include "app/game_components.h"
#include "engine/audio/audio.h"
#include "engine/core/resources.h"
#include "engine/graphics/sorting_layers.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/services/files.h"
#include "engine/services/local_services.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/templates.h"
#include "framework/config/layermask_config.h"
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

  HubTest() {
    engine::Resources::setRoot(TUMBLEBOX_SOURCE_ASSETS);
    engine::Files::setDataFolder(data.path());
    application.setDataDir(data.path());
    services = std::make_unique<engine::LocalServices>(scene, data.path());
    PyxenFramework::PrefsMgr::setStore(&services->preferences);
    scene.setService<engine::Audio>(&audio);
    scene.setService<engine::Network>(&network);
    scene.setService<engine::Application>(&application);
    scene.setService<engine::Screen>(&screen);
    scene.setService<engine::Input>(&input);
    engine::registerEngineComponents(registry);
    tumblebox::registerGameComponents(registry);
    templates = std::make_unique<engine::Templates>(scene, registry);
    scene.setService<engine::Templates>(templates.get());
    // The layers and sorting layers, as the game sets them before the main scene.
    templates->loadLayers();
    PyxenFramework::LayermaskConfig::init(scene.layers());
    using Sorting = PyxenFramework::SortingLayerConfig;
    engine::SortingLayers::define(
        {Sorting::Layer_Default, Sorting::Layer_Object, Sorting::Layer_Human, Sorting::Layer_Effect});
    PyxenFramework::SimplePool::Use(scene);
  }
  ~HubTest() override {
    EXPECT_EQ(engine::Faults::count(), faultsBefore) << "faults the test did not expect";
    if (PyxenFramework::GameMgr::instance) PyxenFramework::GameMgr::instance->ReleaseServices();
    PyxenFramework::PrefsMgr::setStore(nullptr);
  }

  void launch() { templates->loadScene(PyxenFramework::SceneMgr::kMainScene); }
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
  engine::Scene scene{3};
  std::unique_ptr<engine::LocalServices> services;
  engine::ComponentRegistry registry;
  std::unique_ptr<engine::Templates> templates;
  int64_t faultsBefore = engine::Faults::count();
};

}  // namespace testing_support
