#pragma once
// The flamethrower: switched on, its nozzle throws a flame whose particles set alight what they touch
// (the fire's own component on the flame does that), until it is switched off. In a holder's hands the
// flame passes the holder's own layer, so it never burns the one who holds it.
#include "engine/audio/audio_source.h"
#include "engine/effects/particle_system.h"
#include "sandbox/base_object_controller.h"

namespace Bramwick {

class FlameThrower final : public BaseObjectController, public ITwoHandHoldWeapon {
  TB_COMPONENT(FlameThrower, BaseObjectController)
 public:
  /// The direct child "fireParticle": the flame.
  engine::Ref<engine::ParticleSystem> fireParticle;
  engine::Ref<engine::AudioSource> soundActive;

  void OnCreate() override;
  void OnEnable() override;
  void Active() override;
  void Deactive() override;
  void HumanPickup(int layerHuman, HumanController* humanScript) override;
  bool IsHumanCanHold() override { return !isHumanHolding; }
  engine::Vec2 GetOffsetPoint2Connected() override { return GripOffset(kSecondGrip); }

  bool IsBurning() const;

 private:
  void show(bool on);
};

}  // namespace Bramwick
