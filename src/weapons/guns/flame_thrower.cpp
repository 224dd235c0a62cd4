/*
 * Switches a flame and its sound on and off together and records the state in dictStatusActions.
 * Each enable starts with the flame off, and a pickup decides which layers its particles can hit.
 * Without a fireParticle child the status and sound still work, but no flame appears.
 */
#include "weapons/guns/flame_thrower.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/config/layermask_config.h"

namespace Bramwick {

using PyxenFramework::LayermaskConfig;

namespace {
constexpr const char* kFlame = "fireParticle";
}

void FlameThrower::OnCreate() {
  BaseObjectController::OnCreate();
  for (const auto& child : node().children())
    if (child->name() == kFlame) fireParticle = child->get<engine::ParticleSystem>();
  soundActive = node().get<engine::AudioSource>();
}

void FlameThrower::OnEnable() {
  BaseObjectController::OnEnable();
  show(false);
  dictStatusActions.set(ActionObjectType::Active, false);
}

void FlameThrower::show(bool on) {
  if (!fireParticle) return;
  if (on) {
    fireParticle->play();
  } else {
    // The flame stops at the nozzle; what was thrown burns out.
    fireParticle->stop();
  }
}

// Turns false as soon as the nozzle stops, even while particles already thrown are still burning
// out.
bool FlameThrower::IsBurning() const { return fireParticle && fireParticle->isEmitting(); }

void FlameThrower::Active() {
  show(true);
  dictStatusActions.set(ActionObjectType::Active, true);
  if (soundActive) soundActive->play();
}

void FlameThrower::Deactive() {
  show(false);
  dictStatusActions.set(ActionObjectType::Active, false);
  if (soundActive) soundActive->stop();
}

void FlameThrower::HumanPickup(int layerHuman, HumanController* humanScript) {
  BaseObjectController::HumanPickup(layerHuman, humanScript);
  if (!fireParticle) return;
  std::vector<std::string> layers;
  const std::string holder = scene().layers().name(layerHuman);
  // Built afresh from all layer names at each pickup, so a former holder's layer is back in and
  // only the new holder's is left out.
  for (const std::string& name : LayermaskConfig::AllLayerNames())
    if (name != holder) layers.push_back(name);
  fireParticle->setCollisionLayers(std::move(layers));
}

}  // namespace Bramwick
