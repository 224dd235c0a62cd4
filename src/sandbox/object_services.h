#pragma once
// What a spawned object reaches of the game around it: the catalogue, the sandbox manager's queries, the
// HUD's mini action bar and the toasts. The hub fills one set and registers it on the scene
// (scene.setService<ObjectServices>); tests give their own. Parts that are missing are skipped, except
// the catalogue, without which an object cannot be made.
#include <functional>
#include <string_view>

#include "engine/core/object.h"
#include "framework/config/enums.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace PyxenFramework {
class GameDataMgr;
}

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
  virtual void DisableCamFollow() = 0;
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

  /// The scene's set; a fault when the scene has none.
  static ObjectServices& of(engine::Scene& scene);
  const PyxenFramework::GameDataMgr& catalogue() const;
};

}  // namespace Bramwick
