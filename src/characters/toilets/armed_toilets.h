#pragma once
// The toilets that carry weapons on their bowls. Each lives while its head does (a police or scientist
// head, which passes its auto attack and its death on to the bowl); the bowl's own death only stops its
// weapons. The jetpack toilet hovers on a jet, flies to a spot beside and above its target and turns a row
// of rocket guns onto it.
#include <vector>

#include "characters/toilets/toilet_body.h"
#include "engine/effects/animator.h"
#include "engine/motion/routine.h"
#include "weapons/guns/base_gun_separate_controller.h"
#include "weapons/melee/chainsaw_controller.h"

namespace Bramwick {

class SkibidiPoliceJetpackController : public ToiletBodyController {
  TB_COMPONENT(SkibidiPoliceJetpackController, ToiletBodyController)
 public:
  /// Seconds between balance steps; the share of the tilt taken out at each; units of the hover.
  static constexpr float kBalanceStep = 0.06f, kUpright = 0.08f;
  static constexpr float kDefaultHover = 3, kRayLength = 3000;
  static constexpr float kChaseMaxSpeed = 1.5f, kChaseShare = 0.6f;
  static constexpr float kClimbSpeed = 7.5f, kSinkMin = 6, kSinkMax = 6.1f, kHoverShare = 0.1f;
  static constexpr float kGravityMin = 0.3f, kGravityMax = 1;
  /// Degrees within which a gun fires; the rockets' damage and the odds (per hundred) of each shot.
  static constexpr float kAimedWithin = 5, kRocketDamage = 80;
  static constexpr int kShotOdds = 80, kVolleyMin = 2, kVolleyMax = 5;
  static constexpr float kVolleyGapMin = 0.1f, kVolleyGapMax = 0.2f;

  engine::Ref<engine::Node> engineEffect;
  engine::Ref<engine::Node> trContainGun;
  /// Each gun's aim in degrees, in child order.
  std::vector<float> dictAngleGuns;
  std::vector<bool> isGunAttacking;
  engine::Ref<engine::Node> trTarget;
  float targetHeightFlying = 0;
  float offsetHeightFlying = 2.5f;
  engine::Vec2 offsetAttackTarget{1.6f, 2};
  /// Template values: seconds between target searches, and how far it looks.
  float deltaTimeFindTarget = 0.5f;
  float currentRadiusAttack = 6;
  engine::RoutineId corouAutoBalance = 0;
  bool isAutoAttack = false;
  TB_FIELDS(deltaTimeFindTarget, currentRadiusAttack)

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void AutoAttack(bool isActive) override;
  void Flip() override;
  void Dead() override;

  engine::Routine ieAutoBalance();
  engine::Routine ieGunAttack(size_t indexGun, int maxBullet, float delay2Bulltet);
  void SpawnBullet(engine::Node& trGun);

 private:
  std::vector<engine::Ref<engine::Node>> guns() const;
  void startBalance();
  void stopBalance();
  void showFlame(bool shown);
  void aimGuns(engine::Node& target);
};

/// The masked toilet: a hockey-masked head on a bowl that rolls forward on its own push, with claws,
/// chainsaws and a gun on its front that all run while it fights.
class JasonVoorheesToiletController : public ToiletBodyController {
  TB_COMPONENT(JasonVoorheesToiletController, ToiletBodyController)
 public:
  engine::Ref<engine::Animator> animatorClaw;
  engine::Ref<engine::ConstantForce> mConstanceForce2d;
  /// Newtons of its push forward (the row's para1).
  float forceMove = 0;
  std::vector<engine::Ref<BaseSawSeparate>> chainSaws;
  engine::Ref<BaseGunSeparateController> mainGun;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Active() override;
  void Deactive() override;
  void AutoAttack(bool isActive) override;
  void Dead() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

 private:
  void push(bool on);
  void weapons(bool on);
};

}  // namespace Bramwick
