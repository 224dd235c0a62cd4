#pragma once
// The blades that hurt whatever their edge meets and pierce only what can be pierced: the ice blade
// (which freezes) and its two-handed trident, and the energy blade, whose blade of light is out only
// while it is switched on.
#include "engine/audio/audio_source.h"
#include "weapons/blades/piercing_blade.h"

namespace Bramwick {

class IceSwordController : public PiercingBlade {
  TB_COMPONENT(IceSwordController, PiercingBlade)
 public:
  static constexpr int kBleedRadius = 5;
  static constexpr float kBleedHardness = 0.6f;

  void OnCollisionEnter(const engine::Collision& collision) override;
};

/// The ice trident, held with both hands: the front hand at "pointHandHold2".
class TridentController : public IceSwordController, public ITwoHandHoldWeapon {
  TB_COMPONENT(TridentController, IceSwordController)
 public:
  engine::Vec2 GetOffsetPoint2Connected() override;
};

class LightSaberController : public PiercingBlade {
  TB_COMPONENT(LightSaberController, PiercingBlade)
 public:
  static constexpr int kBleedRadius = 5;
  static constexpr float kBleedHardness = 0.6f;
  /// Seconds the blade takes to spring out.
  static constexpr float kIgniteSeconds = 0.1f;
  static constexpr const char* kIgniteSound = "Sounds/saberOn";

  engine::Ref<engine::Node> trBlade;
  engine::Ref<engine::AudioSource> soundActive;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Active() override;
  void Deactive() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void ResetConnectionJoint() { ResetConnectJoint(); }

 private:
  void OnResumeGame();
  bool paused();
  int resumeSubscription_ = 0;
};

}  // namespace Bramwick
