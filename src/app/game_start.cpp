/*
 * Sets up the game's services on the app's scene, then loads the main scene and connects the
 * shared context to the hub found there. The constructor prepares what a scene load relies on, so
 * loadMainScene must come after it. The destructor takes everything down again while the members
 * the scene points to still exist.
 */
#include "app/game_start.h"

#include "app/game_components.h"
#include "engine/core/resources.h"
#include "engine/graphics/sorting_layers.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "engine/services/analytics.h"
#include "engine/services/files.h"
#include "engine/services/preferences.h"
#include "engine/templates/layer_settings.h"
#include "framework/config/layermask_config.h"
#include "framework/hub/game_mgr.h"
#include "framework/pool/simple_pool.h"
#include "framework/prefs/prefs_mgr.h"
#include "framework/services/analytics_log_mgr.h"
#include "framework/views/popup_mgr.h"
#include "framework/views/scene_mgr.h"
#include "sandbox/gameplay/gameplay_mgr.h"

namespace tumblebox {

using PyxenFramework::GameMgr;

GameStart::GameStart(engine::Scene& s) : scene(s), context(s) {
  engine::Files::setDataFolder(scene.require<engine::Application>().dataDir());
  PyxenFramework::PrefsMgr::setStore(&scene.require<engine::Preferences>());
  PyxenFramework::AnalyticsLogMgr::setServices(scene.service<engine::Analytics>(),
                                               scene.service<engine::Attribution>());
  // Drawn back to front: the world's own things, the items, the humans, then effects over them all.
  using Sorting = PyxenFramework::SortingLayerConfig;
  engine::SortingLayers::define(
      {Sorting::Layer_Default, Sorting::Layer_Object, Sorting::Layer_Human, Sorting::Layer_Effect});

  // Both registrations come before Templates is built on the registry and before anything is
  // loaded through it.
  engine::registerEngineComponents(registry);
  registerGameComponents(registry);
  templates = std::make_unique<engine::Templates>(scene, registry);
  scene.setService<engine::Templates>(templates.get());
  // Without a layer file both steps are skipped, so the masks are not set up from the scene's
  // layers.
  if (engine::Resources::exists(engine::LayerSettings::kDefaultPath, ".yaml")) {
    templates->loadLayers();
    PyxenFramework::LayermaskConfig::init(scene.layers());
  }
  PyxenFramework::SimplePool::Use(scene);
  scene.setService<Bramwick::GameContext>(&context);
}

GameStart::~GameStart() {
  // The hub may not exist if the main scene was never loaded, so the pointer is tested first.
  if (GameMgr::instance) GameMgr::instance->ReleaseServices();
  // Clearing the flag lets unloadAll take the roots that would otherwise stay across loads.
  for (const auto& root : scene.roots()) root->setKeepOnLoad(false);
  scene.unloadAll();
  // The scene outlives this object, so its pointers to the context and templates are cleared.
  scene.setService<Bramwick::GameContext>(nullptr);
  scene.setService<engine::Templates>(nullptr);
  PyxenFramework::PrefsMgr::setStore(nullptr);
  PyxenFramework::AnalyticsLogMgr::setServices(nullptr, nullptr);
}

void GameStart::loadMainScene() {
  templates->loadScene(PyxenFramework::SceneMgr::kMainScene);
  wireContext();
}

// Runs after the load because the hub's managers are read here. The context receives plain
// pointers and does not take ownership.
void GameStart::wireContext() {
  GameMgr& hub = GameMgr::Instance();
  context.Wire({.catalogue = hub.gameDataMgr.get(),
                .prefabs = hub.prefabMgr.get(),
                .sounds = hub.audioMgr.get(),
                .sprites = hub.spriteMgr.get(),
                .events = hub.gameEvents.get(),
                .flags = hub.generalVariables.get(),
                .popups = hub.popupMgr.get(),
                .views = hub.sceneMgr.get(),
                .ads = hub.adsMgr.get()});
  // Gameplay is passed on only if the hub already has a manager for it.
  if (hub.gameplayMgr) context.SetGameplay(hub.gameplayMgr.get());
}

}  // namespace tumblebox
