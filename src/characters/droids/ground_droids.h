#pragma once
// The droids that fight on foot: ragdoll humans on metal limbs, each with a weapon of its own in place of
// a held one. The resize droid swings its swelling fists twice as hard as a human; the saber droid grows
// light blades from its hands and holds them up; the void droid leaps next to an enemy and sets off an
// electric blast there, again and again.
#include <vector>

#include "characters/droids/droid_parts.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/tween.h"
#include "humans/human_controller.h"

namespace KeltoGandry {

using Bramwick::HumanController;

class ResizeDroid : public HumanController {
  TB_COMPONENT(ResizeDroid, HumanController)
 public:
  void OnCreate() override;
  /// A dead droid swings no more.
  void AutoAttack(bool isActive) override { HumanController::AutoAttack(isActive && !isDied); }
};

class SaberDroid : public HumanController {
  TB_COMPONENT(SaberDroid, HumanController)
 public:
  std::vector<engine::Ref<Bramwick::SaberDroidSwordHand>> saberDroidSwordHand;
  bool isAutoAttack = false;

  void OnCreate() override;
  void AutoAttack(bool isActive) override;
  void FlipAllPart(bool isRight) override;
  void Dead() override;
  void HandAttackAnim() override {}
  void PickWeaponNearest(float) override {}
  bool ApplyAccessories(engine::Node&, engine::Node&, engine::Vec2, bool) override { return false; }
  void ActiveHandWeapon(bool value);
};

class VoidDroid : public HumanController {
  TB_COMPONENT(VoidDroid, HumanController)
 public:
  /// Seconds between leaps; how far beside the enemy it lands (units).
  static constexpr float kLeapMin = 1.2f, kLeapMax = 3;
  static constexpr float kLandSpread = 1, kLandRise = 0.1f, kClimb = 1;
  /// The blast at scale 1: radius (units), damage at the centre, push and lift (N).
  static constexpr float kBlastRadius = 1.5f, kBlastDamage = 150, kBlastForce = 1800, kBlastLift = 1500;

  engine::Ref<engine::Node> trail;
  engine::Tween tweenMove;
  engine::Ref<engine::AudioSource> soundHitExplosion;

  void OnCreate() override;
  void AutoAttack(bool isActive) override;
  void Dead() override;
  void MoveRandom();
  void ThunderAttack(engine::Vec2 targetPosition);
  void ElectrictExplode();
};

}  // namespace KeltoGandry
