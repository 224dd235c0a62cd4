#pragma once
// The bombs that go after their targets: the drone bomb (hovers a couple of units over the ground and
// flies at the nearest living thing), the robot bomb (walks toward the nearest living thing and blasts
// when it touches it, or when it has taken too many hits) and the bunny bomb (hops about and blasts a
// few seconds after it appears). Their searches take any side: they blow up their own team too.
#include "engine/effects/animator.h"
#include "engine/motion/routine.h"
#include "engine/physics/forces.h"
#include "weapons/explosives/base_explosive_object.h"

namespace engine {
struct Collision;
}

namespace Bramwick {

/// Keeps a status that a running bomb shows in its menu: a resume replays an Active made while paused,
/// and leaves the status of one that runs as it is.
class SeekingBombController : public BaseExplosiveObject {
  TB_COMPONENT(SeekingBombController, BaseExplosiveObject)
 public:
  void OnResumeGame() override;

 protected:
  /// Whether the other side of the contact is the target, or with `orLimb` one of the target's limbs.
  static bool Touches(const engine::Collision& collision, const engine::Ref<engine::Node>& target,
                      bool orLimb);
};

class DroneBombController final : public SeekingBombController {
  TB_COMPONENT(DroneBombController, SeekingBombController)
 public:
  static constexpr const char* kWingLeft = "wingLeft";
  static constexpr const char* kWingRight = "wingRight";
  /// Seconds between the flight's steps and between its searches; units it looks for a target.
  static constexpr float kStepSeconds = 0.06f;
  static constexpr float kSearchRadius = 5;
  /// The hover over the ground, the steering toward a target at most this far, and the lift on top of it.
  static constexpr float kMinHover = 1.8f, kMaxHover = 2.3f;
  static constexpr float kMaxReach = 8;
  static constexpr float kTargetLift = 6.1f;
  static constexpr float kClimbSpeed = 7.3f, kMinHoldSpeed = 6.15f, kMaxHoldSpeed = 6.4f;
  /// Share of the way to the wanted velocity each step takes; the share of the tilt each step keeps.
  static constexpr float kSteer = 0.1f;
  static constexpr float kLevel = 0.9f;
  /// A knock that sets it off, and how near a blast must be to set it off after it.
  static constexpr float kBlastImpulse = 80;
  static constexpr float kNearBlast = 2;
  static constexpr float kChainDelay = 0.5f;

  float targetHeightFlying = 0;
  float targetForceX = 0, targetForceY = 0;
  float deltaTimeFindTarget = 1.5f;

  void OnCreate() override;
  void OnEnable() override;
  void Active() override;
  void Deactive() override;
  void Pin(bool isPin) override;
  void Clear() override;
  void TakeDamage(float _damage, engine::Vec2 _posTrigger, SourceTakeDamage sourceTakeDamage) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  engine::Ref<engine::Node> target() const { return trTarget; }

 private:
  engine::Routine ieAutoBalance();
  void StepFlight();
  void Wings(bool on);

  engine::Ref<engine::Node> trTarget;
  engine::Ref<engine::Animator> wingLeft, wingRight;
  engine::RoutineId corouAutoBalance = 0;
  engine::Tween chain_;
};

class RobotBombController final : public SeekingBombController {
  TB_COMPONENT(RobotBombController, SeekingBombController)
 public:
  static constexpr const char* kLed = "led";
  static constexpr float kStepSeconds = 0.5f;
  static constexpr float kSearchRadius = 9;

  /// Newtons it walks with (para4) and the hits it takes before it blasts (para5).
  float forceMove = 0;
  float currentHealth = 0;

  MaterialType GetMaterialObject() override { return MaterialType::Metal; }
  void OnCreate() override;
  void OnEnable() override;
  void Active() override;
  void Deactive() override;
  void Flip() override;
  void Pin(bool isPin) override;
  void Clear() override;
  void TakeDamage(float _damage, engine::Vec2 _posTrigger, SourceTakeDamage sourceTakeDamage) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  /// Blasts it when it falls to 0 or below.
  void SetHealth(float value);
  engine::Ref<engine::Node> target() const { return trTarget; }

 private:
  engine::Routine ieAutoAttack();
  /// Walks the way the sign gives (+1 right).
  void WalkToward(float sign);

  engine::Ref<engine::ConstantForce> constanceForceMove;
  engine::Ref<engine::Animator> mAnimator, ledAnimator;
  engine::Ref<engine::Node> trTarget;
  engine::RoutineId corouAttack = 0;
  float fullHealth_ = 0;
};

class BunnyBombController final : public BaseExplosiveObject, public engine::IAnimationEvents {
  TB_COMPONENT(BunnyBombController, BaseExplosiveObject)
 public:
  static constexpr float kMinLife = 3, kMaxLife = 5;
  static constexpr float kMinWait = 0.02f, kMaxWait = 0.35f;
  static constexpr float kMinHop = 2.1f, kMaxHop = 3;

  void CreateMainHighlightObject() override {}
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  /// The hop: up and forward the way it faces, smaller for a small bunny.
  void Jump();
  /// The jump animation's end: back to sitting.
  void EndJumpAnimEvent();
  void OnAnimationEvent(std::string_view name) override;

 private:
  engine::Ref<engine::Animator> mAnimator;
  engine::Tween tweenDelayJump, tweenAutoExplosion;
};

}  // namespace Bramwick
