#pragma once
// The alien bug: a small creature on two pairs of legs that hunts humans and leaps at them to bite. One
// body, not a ragdoll: it is held, hit, painted, eroded and saved like a limb, and counts as a living
// thing for the target queries, but it has no human and answers everything a limb would pass on itself.
// It has no health: bullets, blasts and any bleeding wound kill it.
#include <vector>

#include "engine/effects/animator.h"
#include "engine/motion/tween.h"
#include "engine/physics/forces.h"
#include "humans/base_body_part_controller.h"

namespace Bramwick {

class AlienBugController : public BaseBodyPartController, public ILiveObject {
  TB_COMPONENT(AlienBugController, BaseBodyPartController)
 public:
  static constexpr float kDefaultSearchRadius = 3;
  /// Seconds between hunt ticks (real time) and balance ticks (game time); the leap speed (units/s).
  static constexpr float kHuntPeriod = 0.5f, kBalancePeriod = 0.06f, kLeapSpeed = 7;
  static constexpr float kBalanceMinShare = 0.05f, kBalanceMaxShare = 0.12f;
  static constexpr float kBiteHardness = 0.6f;
  static constexpr int kBiteMinRadius = 2, kBiteMaxRadius = 3;

  // ---- fields, in their declaration order
  float radiusAttack = 1;
  float forceImpactTarget = 0;
  float damage = 0;
  engine::Ref<engine::Node> headCollider;
  engine::Ref<engine::ConstantForce> constantForceMove;
  /// Newtons: the walk's push, its x sign following the facing; a template value.
  engine::Vec2 defForceMove{6, 0};
  engine::Ref<engine::Animator> mAnimator;
  engine::Tween tweenAutoAttack;
  int totalLegTrigger = 0;
  std::vector<engine::Ref<engine::Node>> trLegs;
  bool isDied = false;
  std::vector<engine::Ref<engine::Node>> bloodEffects;
  bool isAttacking = false;
  float currentRadiusAutoAttack = kDefaultSearchRadius;
  engine::Ref<engine::Node> goRangeAttack;
  bool isFirstTrigger = false;
  engine::Tween corouAutoBalance;
  float initMass = 1;
  int initLayer = 0;
  engine::Tween tweenDelayDead;
  bool isLostControll = false;
  TB_FIELDS(bodyType, defForceMove)

  // ---- the limb's operations as the bug answers them
  void TakeDamage(float damage, engine::Vec2 point, SourceTakeDamage source) override;
  void BleedingEffect(engine::Vec2 point, int radiusEffect, float hardness) override;
  void InjectAcid(engine::Vec2 point) override;
  void HoldObject() override {}
  void DropObject() override {}
  MaterialType GetMaterialObject() override { return MaterialType::Meat; }
  float GetCurrentRadiusAttack() override { return currentRadiusAutoAttack; }
  ObjectID GetObjectId() override { return ObjectID::AlienBug; }
  bool IsCanPierce() override { return true; }
  void TurnOffGravityScale() override;
  void TurnOnGravityScale() override;
  void Active() override {}
  void Deactive() override {}
  void Pin(bool isPin) override;
  void Resize(float scale) override;
  void Flip() override;
  void Clear() override;
  void AutoAttack(bool isActive) override;
  void RunAnimWalk(bool isActive) override;
  void RunAnimSit(bool) override {}
  /// Nothing to crawl with: the bug stays as it is.
  void RunAnimCrawl(bool) override {}
  void ClearAnim() override { RunAnimWalk(false); }
  void ChangeRangeAttack(float radius) override;
  void CheckAutoAttack() override;
  bool IsParentDied() const override { return isDied; }
  void OnCreate() override;
  void OnStart() override {}
  void OnEnable() override {}
  void OnDisable() override;
  void OnDestroy() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

  // ---- ILiveObject
  bool IsDied() override { return isDied; }
  TeamLivingType GetTeamType() override { return TeamLivingType::None; }
  /// A limb's drag: nothing, so the bug is carried as it is and lands on its legs.
  void BeginDrag() override {}
  void EndDrag() override {}
  void SetInitLayer(int) override {}
  engine::Vec2 GetRandomPosBody() override;
  void LostControll(float timeDelayDead) override;
  void Dead() override;

  void StartMove();
  void StopMove();

 private:
  void huntTick();
  void balanceTick();
  bool isLeg(const engine::Collider* collider) const;
  void attachGreenBlood(engine::Vec2 point);
  /// Every shown range circle hides when the player opens another object's menu; the bug's too.
  engine::SubscriptionId hideRangeSubscription_ = 0;
  engine::Ref<engine::Node> target_;
};

}  // namespace Bramwick
