#pragma once
// The jetpack, worn on the middle of the body: lifts its wearer to a hover height above the ground,
// keeps it upright, flies it forward while it walks and, under auto attack, after the nearest living
// thing. The wearer switches it (its Active and Deactive actions).
#include "engine/motion/routine.h"
#include "engine/physics/forces.h"
#include "engine/physics/rigidbody.h"
#include "world/accessories/worn_accessory.h"

namespace Bramwick {

class JetpackController : public WornAccessory, public IFlyingAccessory {
  TB_COMPONENT(JetpackController, WornAccessory)
 public:
  static constexpr float kBalancePeriod = 0.06f;
  static constexpr float kGroundRay = 3000;
  /// The hover height above the ground below: a random value in this range.
  static constexpr float kHoverMin = 2.5f, kHoverMax = 3;
  /// Lift per kilogram of the wearer's kind below and above the hover height (n/kg; gravity is 9.81).
  static constexpr float kLiftPerKg = 14.5f, kSinkPerKg = 8.5f;
  /// Share of the lift that pushes a walking wearer forward; share of the tilt taken back each step.
  static constexpr float kForwardShare = 0.05f, kUprightShare = 0.08f;
  /// Newtons per unit of horizontal distance to a chased target; units it keeps above it.
  static constexpr float kChasePerUnit = 15, kChaseAbove = 0.2f;
  static constexpr float kWornScale = 0.95f;
  static constexpr engine::Vec2 kWornPosition{-0.025f, 0};

  engine::Ref<engine::Node> engineEffect;
  float targetHeightFlying = 0;
  engine::RoutineId corouAutoBalance = 0;
  float deltaTimeFindTarget = 1.5f;
  engine::Ref<engine::Rigidbody> rigiBodyHeadHuman;
  engine::Ref<engine::ConstantForce> constantForceHead;
  engine::Ref<engine::Node> trTarget;
  float forceFlyingUp = 0, forceFlyingDown = 0;
  bool isFlyingForward = false;

  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;
  BodyType TargetBodyPartApply() override { return BodyType::MiddleBody; }
  void Active() override;
  void Deactive() override;
  void AutoAttack(bool isActive) override;
  void Flip() override;
  void CommandWalk(bool isWalk) override { isFlyingForward = isWalk; }

 protected:
  void OnPutOn(HumanController& wearer, engine::Node& limb) override;

 private:
  engine::Routine ieAutoBalance();
  void balanceStep(float& counter);
  void stopBalance();
};

}  // namespace Bramwick
