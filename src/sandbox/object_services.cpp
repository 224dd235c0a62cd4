/*
 * Two ways to reach a scene's services: a strict lookup that faults when something is absent, and
 * a tolerant one whose result callers must check for null.
 */
#include "sandbox/object_services.h"

#include "engine/scene/scene.h"

namespace Bramwick {

ObjectServices& ObjectServices::of(engine::Scene& scene) { return scene.require<ObjectServices>(); }

IGameplayQueries* ObjectServices::gameplayOf(engine::Scene& scene) {
  auto* services = scene.service<ObjectServices>();
  return services ? services->gameplay.get() : nullptr;
}

const PyxenFramework::GameDataMgr& ObjectServices::catalogue() const {
  if (!gameData) engine::fault("the sandbox has no catalogue");
  return *gameData;
}

}  // namespace Bramwick
