#pragma once
// The toilet creatures' heads: a small ragdoll head on a neck that pokes out of a toilet bowl. The head is
// what bleeds and dies; the bowl it sits on (its parent) walks, carries the weapons and answers for it in
// the sandbox. The plain head bobs and fires laser rounds at enemies near it; the police and scientist
// heads leave the fighting to their armed bodies and only pass the switch on.
#include "engine/motion/tween.h"
#include "humans/human_controller.h"

namespace Bramwick {

class ToiletmanController : public HumanController {
  TB_COMPONENT(ToiletmanController, HumanController)
 public:
  /// Newtons: the ranges of the bobbing head's push, sideways and up; seconds each push takes to reach.
  static constexpr float minForceX = -60, maxForceX = 60, minForceY = 150, maxForceY = 250;
  static constexpr float kIdleMinSeconds = 0.3f, kIdleMaxSeconds = 0.5f;
  /// Seconds between shots, drawn once per run of the loop; units of the search.
  static constexpr float kShotMinPeriod = 0.3f, kShotMaxPeriod = 0.6f;
  static constexpr float kHeadRadiusAttack = 3;
  static constexpr float kShotDamage = 80;

  engine::Ref<engine::ConstantForce> constantForceHead;
  engine::Tween tweenIdle;
  engine::Tween tweenAutoAttack;
  engine::Ref<engine::Node> trPointSpawnBullet;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void AnimWalkTween() override {}
  void RunAnimWalk() override;
  void RunAnimSit() override;
  /// A head has nothing to crawl with.
  void RunAnimCrawl() override {}
  void CleanAnim() override;
  void AutoAttack(bool isActive) override;
  void FlipAllPart(bool isRight) override;
  void Dead() override;
  void ChangeTeam(TeamLivingType team) override;
  void StartRevive() override;
  void HoldWeapon(engine::Rigidbody&) override {}
  void PickWeaponNearest(float) override {}
  /// A head dropped by the player takes back its layer, joints and bodies; it has no balance to restart.
  void EndDrag() override;

  void Idle();
  void SpawnBullet();

 protected:
  /// The bowl the head sits on, through its interfaces; null when the head is loose.
  IBaseActionObject* body() const;
  ILiveObject* bodyLife() const;
  /// The head's own death: the timers stop, the bowl stops walking, the bob ends.
  void HeadDead();
  /// The armed toilets' heads: the switch and the death go on to the bowl, which does the fighting.
  void ForwardAutoAttack(bool isActive);
  void ForwardDead();

 private:
  void attackStep();
  engine::SubscriptionId hideRange_ = 0;
};

/// The police head: its body (the jetpack toilet) does the fighting.
class ToiletPoliceController : public ToiletmanController {
  TB_COMPONENT(ToiletPoliceController, ToiletmanController)
 public:
  void AutoAttack(bool isActive) override { ForwardAutoAttack(isActive); }
  void Dead() override { ForwardDead(); }
};

/// The scientist head: its body (the scientist or the masked toilet) does the fighting.
class ToiletScientistController : public ToiletmanController {
  TB_COMPONENT(ToiletScientistController, ToiletmanController)
 public:
  void AutoAttack(bool isActive) override { ForwardAutoAttack(isActive); }
  void Dead() override { ForwardDead(); }
};

}  // namespace Bramwick
