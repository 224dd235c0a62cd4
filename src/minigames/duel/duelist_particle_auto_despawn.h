#pragma once
// A pooled particle effect of the duel that goes back to the duel's pool once its particles are gone:
// first looked at `timeDelay` seconds after each activation, then every `offsetDelay` seconds.
#include "engine/effects/particle_system.h"
#include "engine/scene/component.h"

namespace Jungle::Rumble {

class DuelistParticleAutoDespawn : public engine::Component {
  TB_COMPONENT(DuelistParticleAutoDespawn, engine::Component)
 public:
  float timeDelay = 0.5f;    // seconds
  float offsetDelay = 0.1f;  // seconds
  TB_FIELDS(timeDelay, offsetDelay)

  engine::Ref<engine::ParticleSystem> ps;

  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace Jungle::Rumble
