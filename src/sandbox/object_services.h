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
#include "sandbox/game_context.h"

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
