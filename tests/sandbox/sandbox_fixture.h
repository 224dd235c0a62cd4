#pragma once
// The game as it starts, entered into a map: the real main scene, hub, catalogue, maps and item templates.
// Living items do not ship yet, so a test creature stands in for them: a material block that also lives
// (a team, death, the layer it was handed), registered under ids the test marks as living.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/effects/effects_system.h"
#include "engine/services/analytics.h"
#include "framework/config/game_config.h"
#include "framework/hub_fixture.h"
#include "framework/managers/prefabs_mgr.h"
#include "framework/services/analytics_log_mgr.h"
#include "framework/utils/extensions.h"
#include "framework/views/popup_mgr.h"
#include "sandbox/base_object_controller.h"
#include "sandbox/catalogue_items.h"
#include "sandbox/gameplay/gameplay_hud.h"
#include "sandbox/gameplay/gameplay_mgr.h"

namespace sandbox_testing {

using Bramwick::GameplayMgr;
using PyxenFramework::CategoryItemType;
using PyxenFramework::GameConfig;
using PyxenFramework::ObjectID;
using PyxenFramework::TeamLivingType;

/// A living test object: a small block that has a team, can die and wears the layer it was handed.
class TestCreature : public Bramwick::BaseObjectController, public Bramwick::ILiveObject {
  TB_COMPONENT(TestCreature, Bramwick::BaseObjectController)
 public:
  CategoryItemType category = CategoryItemType::Living;
  bool dead = false;
  TeamLivingType team = TeamLivingType::None;
  TB_FIELDS(category)

  CategoryItemType GetCategoryItem() override { return category; }
  bool IsDied() override { return dead; }
  TeamLivingType GetTeamType() override { return team; }
  void BeginDrag() override { BaseObjectController::BeginDrag(); }
  void EndDrag() override {
    if (handedLayer >= 0) initLayer = handedLayer;
    BaseObjectController::EndDrag();
  }
  void SetInitLayer(int _layer) override { handedLayer = _layer; }
  engine::Vec2 GetRandomPosBody() override { return node().position(); }
  void LostControll(float) override {}
  void Dead() override { dead = true; }
  /// Joins a team the way a human does: its whole body moves to the team's shared layer.
  void JoinTeamLayer(int teamLayer) {
    PyxenFramework::TransformExtension::ChangeLayerChilds(node(), teamLayer);
  }

  int handedLayer = -1;
};

/// Analytics that keeps the names of the events logged.
struct EventRecorder : engine::Analytics {
  void logEvent(std::string_view name, const std::vector<engine::AnalyticsParameter>& parameters) override {
    std::string line(name);
    for (const auto& p : parameters)
      if (const auto* text = std::get_if<std::string>(&p.value)) line += " " + p.key + "=" + *text;
    events.push_back(line);
  }
  std::vector<std::string> events;
};

/// The HUD as the sandbox sees it: records the menus it is asked for and mirrors the categories set.
class RecordingHud : public engine::Component, public Bramwick::IGameplayHud {
  TB_COMPONENT(RecordingHud, engine::Component)
 public:
  std::vector<CategoryItemType> menus;
  int hides = 0, itemGrids = 0;
  std::set<CategoryItemType> flipped;
  void ShowMenuMiniAction(CategoryItemType, Bramwick::IBaseActionObject&,
                          Bramwick::IGeneralObject&) override {}
  void HideMenuMiniAction() override {}
  bool IsShowingMenuAction() override { return false; }
  void ShowMenuAction(CategoryItemType category) override { menus.push_back(category); }
  void HideMenuAction() override { ++hides; }
  void ActiveMenuItem() override { ++itemGrids; }
  void HideAllMenuControll() override {}
  void HideMenuActionAndMenuItem() override {}
  void ForceShowMenuItem() override {}
  bool IsCategoryFlipped(CategoryItemType category) override { return flipped.count(category) > 0; }
  void PressMiniActive() override {}
  void ReleaseMiniActive() override {}
};

class SandboxTest : public testing_support::HubTest {
 protected:
  /// Stand-ins for a human (an id past every item's, so no catalogue row or template has it) and for the
  /// alien bug, a living creature that is not a human and has no template of its own yet.
  static constexpr ObjectID kHuman = static_cast<ObjectID>(100000);
  static constexpr ObjectID kCreature = ObjectID::AlienBug;

  SandboxTest() : savedLiving(GameConfig::itemsLiving), savedHumans(GameConfig::humansId) {
    testing_support::UseAssetsWithTemplate(assets, "TestItems/creature",
                                           "layer: Weapon\n"
                                           "components:\n"
                                           "  Rigidbody: {}\n"
                                           "  BoxCollider: {size: [0.3, 0.9]}\n"
                                           "  SpriteRenderer: {sprite: Sprites/Materials/Steel}\n"
                                           "  TestCreature: {objectID: Steel}\n");
    registry.add<TestCreature>();
    PyxenFramework::AnalyticsLogMgr::setServices(&analytics, nullptr);
    scene.addSystem(&effects);
  }
  ~SandboxTest() override {
    // The scene outlives these members: what it tears down must not reach them.
    PyxenFramework::AnalyticsLogMgr::setServices(nullptr, nullptr);
    GameConfig::itemsLiving = savedLiving;
    GameConfig::humansId = savedHumans;
  }

  /// Launches to the home screen and enters the map, as the home screen's play button does.
  void enter(int map = 1) {
    launchToHome();
    // Beside the catalogue's own, the test creature plays a human and a creature.
    GameConfig::itemsLiving.insert(GameConfig::itemsLiving.end(), {kHuman, kCreature});
    GameConfig::humansId.push_back(kHuman);
    for (ObjectID id : {kHuman, kCreature})
      hub().prefabMgr->dictPrefabs.insert_or_assign(
          id, PyxenFramework::PrefabsMgr::PrefabInfo{nullptr, "TestItems/creature"});
    // What the view switch does for the sandbox (the gameplay screen it also opens is not needed here).
    hub().gameplayObject->setActive(true);
    gameplay().EnterGame(map);
    frames(2);
  }
  GameplayMgr& gameplay() { return *hub().gameplayMgr; }

  /// A tap with the item chosen, at exactly that world point.
  /// The object the tap created, or null.
  engine::Node* tap(ObjectID id, engine::Vec2 at) {
    const auto before = gameplay().allObjects.entries();
    gameplay().ClickItem(category(id), id);
    gameplay().SpawnItemAtPos(at);
    for (const auto& entry : gameplay().allObjects.entries())
      if (std::none_of(before.begin(), before.end(), [&](const auto& b) { return b.object == entry.object; }))
        return entry.object.get();
    return nullptr;
  }
  CategoryItemType category(ObjectID id) {
    if (std::count(GameConfig::itemsLiving.begin(), GameConfig::itemsLiving.end(), id))
      return CategoryItemType::Living;
    return hub().gameDataMgr->GetCategoryWeapon(id);
  }
  /// The items of a tab of the item bar whose template carries a T (catalogue_items.h).
  template <class T, class R>
  std::vector<std::pair<ObjectID, R>> itemsWith(CategoryItemType tab, const std::function<R(T&)>& read) {
    return CatalogueItemsWith(scene, *templates, hub().gameDataMgr->dataWeapons, tab, read);
  }
  template <class T>
  std::vector<ObjectID> itemsWith(CategoryItemType tab) {
    return CatalogueItemsWith<T>(scene, *templates, hub().gameDataMgr->dataWeapons, tab);
  }
  /// What `read` takes from a template's root, made under a node that stays inactive and let go at once.
  template <class R>
  R fromTemplate(const std::string& path, const std::function<R(engine::Node*)>& read) {
    engine::Node& shelf = scene.createNode("shelf");
    shelf.setActive(false);
    R out = read(&templates->instantiate(path, &shelf));
    shelf.destroy();
    return out;
  }
  std::vector<std::string> registeredIds() {
    std::vector<std::string> out;
    for (const auto& e : gameplay().allObjects.existing()) out.push_back(Bramwick::registryIdText(e.id));
    return out;
  }
  int layer(const char* name) { return scene.layers().require(name); }

  testing_support::TempFolder assets;
  EventRecorder analytics;
  engine::EffectsSystem effects{scene};
  std::vector<ObjectID> savedLiving, savedHumans;
};

}  // namespace sandbox_testing
