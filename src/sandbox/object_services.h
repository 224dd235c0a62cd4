#pragma once
// What a spawned object reaches of the game around it: the catalogue, the sandbox manager's queries, the
// HUD's mini action bar and the toasts. The hub fills one set and registers it on the scene
// (scene.setService<ObjectServices>); tests give their own. Parts that are missing are skipped, except
// the catalogue, without which an object cannot be made.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "framework/config/enums.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace PyxenFramework {
class GameDataMgr;
class GameEvents;
class SpriteMgr;
}  // namespace PyxenFramework

namespace Bramwick {

class IBaseActionObject;
class IGeneralObject;

/// The sandbox manager as spawned objects use it (the sandbox manager implements it).
class IGameplayQueries {
 public:
  virtual ~IGameplayQueries() = default;
  /// The nearest registered living object within `radius` of `centre`, skipping `excluded`, the dead ones
  /// when `isLiving` and, when `isFront`, those behind the way `centre` faces; null when none.
  virtual engine::Node* FindNearestLiveObject(const engine::Node& centre, float radius,
                                              const engine::Node* excluded, bool isLiving, bool isFront) = 0;
  /// The nearest registered human within `radius` of `centre` that lives, or when none lives the nearest
  /// corpse; null when there is neither. Creatures and other living things are not humans.
  virtual engine::Node* FindNearestHuman(const engine::Node& /*centre*/, float /*radius*/) { return nullptr; }
  virtual void DisableCamFollow() = 0;
  /// The nearest living object within `radius` of `centre` of another team than `originTeam` (of any
  /// team when it is None), skipping `excluded` and, when `isLiving`, the dead ones; null when none.
  virtual engine::Node* FindNearestLiveObject(const engine::Node& /*centre*/, float /*radius*/,
                                              const engine::Node* /*excluded*/,
                                              PyxenFramework::TeamLivingType /*originTeam*/,
                                              bool /*isLiving*/) {
    return nullptr;
  }
  /// A registered object, or a direct child of one, by the name a map file saved it under.
  virtual engine::Node* GetObjectInMap(const std::string& /*objName*/) { return nullptr; }
  /// The player's finger lets go of whatever it holds.
  virtual void ForceDropObject() {}
  /// Takes an object out of the registry (what is saved, undone and cleared with the map).
  virtual void RemoveObjectToList(engine::Node& /*object*/) {}
};

/// The HUD's bar of quick actions for the object a finger holds (the gameplay screen implements it).
class IMiniActionBar {
 public:
  virtual ~IMiniActionBar() = default;
  virtual void ShowMenuMiniAction(PyxenFramework::CategoryItemType category, IBaseActionObject& actions,
                                  IGeneralObject& object) = 0;
  virtual void HideMenuMiniAction() = 0;
};

struct ObjectServices {
  const PyxenFramework::GameDataMgr* gameData = nullptr;
  engine::Ref<IGameplayQueries> gameplay;
  engine::Ref<IMiniActionBar> miniActionBar;
  /// A short message on the general popup canvas.
  std::function<void(std::string_view)> showToast;
  /// The hub's events (pause and resume, the hide-the-attack-range call) and sprites by key (team flags).
  PyxenFramework::GameEvents* events = nullptr;
  PyxenFramework::SpriteMgr* sprites = nullptr;

  /// The scene's set; a fault when the scene has none.
  static ObjectServices& of(engine::Scene& scene);
  /// The sandbox manager's queries; null when the scene has no set or the set no sandbox manager.
  static IGameplayQueries* gameplayOf(engine::Scene& scene);
  const PyxenFramework::GameDataMgr& catalogue() const;
};

}  // namespace Bramwick
