#include "app/game.h"

#include <memory>

#include "app/game_components.h"
#include "app/settings.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/graphics/sorting_layers.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "engine/services/analytics.h"
#include "engine/services/files.h"
#include "engine/services/preferences.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/layer_settings.h"
#include "engine/templates/templates.h"
#include "framework/config/layermask_config.h"
#include "framework/hub/game_mgr.h"
#include "framework/pool/simple_pool.h"
#include "framework/prefs/prefs_mgr.h"
#include "framework/services/analytics_log_mgr.h"
#include "framework/views/popup_mgr.h"
#include "framework/views/scene_mgr.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "sandbox/object_services.h"

namespace tumblebox {

namespace {

/// The game: the engine's services wired to the framework, the templates with every component the game
/// may name, and the main scene, whose hub takes it from there.
class TumbleboxGame final : public engine::Game {
 public:
  ~TumbleboxGame() override {
    if (PyxenFramework::GameMgr::instance) PyxenFramework::GameMgr::instance->ReleaseServices();
    PyxenFramework::PrefsMgr::setStore(nullptr);
    PyxenFramework::AnalyticsLogMgr::setServices(nullptr, nullptr);
    if (!scene_) return;
    scene_->setService<Bramwick::ObjectServices>(nullptr);
    scene_->setService<engine::Templates>(nullptr);
  }

  void start(engine::Scene& scene) override {
    scene_ = &scene;
    engine::Files::setDataFolder(scene.require<engine::Application>().dataDir());
    PyxenFramework::PrefsMgr::setStore(&scene.require<engine::Preferences>());
    PyxenFramework::AnalyticsLogMgr::setServices(scene.service<engine::Analytics>(),
                                                 scene.service<engine::Attribution>());
    readSettings(engine::Files::dataPath("settings.json"));
    // Drawn back to front: the world's own things, the items, the humans, then effects over them all.
    using Sorting = PyxenFramework::SortingLayerConfig;
    engine::SortingLayers::define(
        {Sorting::Layer_Default, Sorting::Layer_Object, Sorting::Layer_Human, Sorting::Layer_Effect});

    engine::registerEngineComponents(registry_);
    registerGameComponents(registry_);
    templates_ = std::make_unique<engine::Templates>(scene, registry_);
    scene.setService<engine::Templates>(templates_.get());
    if (engine::Resources::exists(engine::LayerSettings::kDefaultPath, ".yaml")) {
      templates_->loadLayers();
      PyxenFramework::LayermaskConfig::init(scene.layers());
    }
    PyxenFramework::SimplePool::Use(scene);

    templates_->loadScene(PyxenFramework::SceneMgr::kMainScene);
    wireSpawnedObjects(scene);
    engine::logInfo("Tumblebox started");
  }

 private:
  /// What spawned items reach of the hub; the sandbox manager and the HUD add themselves when they exist.
  void wireSpawnedObjects(engine::Scene& scene) {
    auto& hub = PyxenFramework::GameMgr::Instance();
    objectServices_.gameData = hub.gameDataMgr.get();
    objectServices_.gameplay = hub.gameplayMgr;
    objectServices_.events = hub.gameEvents.get();
    objectServices_.sprites = hub.spriteMgr.get();
    objectServices_.showToast = [popups = hub.popupMgr](std::string_view text) {
      popups->ShowPopupText(std::string(text), PyxenFramework::CanvasType::CanvasPopupGeneral);
    };
    scene.setService<Bramwick::ObjectServices>(&objectServices_);
  }

  engine::Scene* scene_ = nullptr;
  Bramwick::ObjectServices objectServices_;
  engine::ComponentRegistry registry_;
  std::unique_ptr<engine::Templates> templates_;
};

}  // namespace

std::unique_ptr<engine::Game> makeGame() { return std::make_unique<TumbleboxGame>(); }

}  // namespace tumblebox
