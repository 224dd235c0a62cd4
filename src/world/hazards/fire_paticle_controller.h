#pragma once
// Fire that spreads by touch: on a particle effect whose particles collide, every particle that lands on
// something sets it alight. A limb catches fire through the human's own burning; any other sandbox item
// through its StartBurn. The flamethrower's jet, the fire power, the petrol bomb's flames and lava carry it.
#include "engine/core/event.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/component.h"

namespace Bramwick {

class FirePaticleController : public engine::Component {
  TB_COMPONENT(FirePaticleController, engine::Component)
 public:
  engine::Ref<engine::ParticleSystem> part;

  void OnCreate() override;
  void OnDestroy() override;

  /// One particle touched `hit`'s collider: the object it belongs to (the nearest node at or above the
  /// collider that is a sandbox object) is set alight. Something that is no sandbox object is left alone.
  static void Ignite(const engine::ParticleHit& hit);

 private:
  engine::SubscriptionId collisionSubscription_ = 0;
};

}  // namespace Bramwick
