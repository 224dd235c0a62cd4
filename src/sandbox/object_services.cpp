#include "sandbox/object_services.h"

#include "engine/scene/scene.h"

namespace Bramwick {

ObjectServices& ObjectServices::of(engine::Scene& scene) { return scene.require<ObjectServices>(); }

const PyxenFramework::GameDataMgr& ObjectServices::catalogue() const {
  if (!gameData) engine::fault("the sandbox has no catalogue");
  return *gameData;
}

}  // namespace Bramwick
