#pragma once
// The zombie man: a ragdoll human on zombie flesh that walks hunched forward, starts hunting by itself
// once it has landed, and bites: its mouth makes flesh bleed and now and then hurts it.
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "humans/human_controller.h"

namespace Bramwick {

class ZombieManController : public HumanController {
  TB_COMPONENT(ZombieManController, HumanController)
 public:
  static constexpr float kLandingCheckPeriod = 0.2f;
  static constexpr int kBiteRadius = 4;
  static constexpr float kBiteHardness = 0.9f;
  static constexpr int kBiteHurtOdds = 15;  // per hundred bites
  static constexpr float kBiteDamage = 15;
  /// The head's shove at each step: forward by up to this, and down (N).
  static constexpr int kHunchForwardRange = 100;
  static constexpr float kHunchDown = -160;

  engine::Ref<engine::Collider> colliderMouth;
  engine::Tween tweenCheckTriggerGround;

  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void AnimWalkTween() override;
  void OnChangeLegWalk() override;
  /// A zombie bites: punching three times as hard as the animation, as an empty-handed human does, it
  /// knocked its victim away before its mouth got there (docs/architecture.md).
  bool SwingsBareFists() const override { return false; }
  /// The mouth is a trigger on the head's body, a little ahead of the face, so that biting never props
  /// the body up: a bite lands where the mouth is.
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Bramwick
