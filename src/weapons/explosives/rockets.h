#pragma once
// The explosives that fly by themselves before they blast: the firework (a short climb on a fuse), the
// cruise missile (thrust until its nose strikes), the ballistic missile (a boost, then it steers onto
// the nearest human) and the cluster bomb (climbs, splits into its casing and twenty bomblets), with the
// bomblet it drops.
#include "engine/audio/audio_source.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "weapons/explosives/base_explosive_object.h"

namespace engine {
struct Collision;
}

namespace Bramwick {

/// What the rockets share: the flame of the tail that burns while they fly, the sound of their flight
/// (the root's sound source), the nose that sets them off, and the thrust.
class BaseRocketController : public BaseExplosiveObject {
  TB_COMPONENT(BaseRocketController, BaseExplosiveObject)
 public:
  static constexpr const char* kTail = "effectTail";
  static constexpr const char* kHeadCollider = "headCollider";
  /// The thrusts are pushes of each frame of a game that runs at 90 frames a second, and a frame's
  /// pushes all reach the next physics step: at 50 steps a second a step takes 1.8 frames' push. Given
  /// once per step, the push is the same at any frame rate.
  static constexpr float kFramesPerStep = 90 * 0.02f;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// The tail's flame and the flight's sound on (true) or off.
  void Fly(bool on);
  /// Every physics step from now until the blast (or for `seconds`, then `done`), `push` runs: the
  /// thrust. Replaces an earlier thrust.
  void StartThrust(std::function<void()> push, float seconds = 0, std::function<void()> done = {});
  void StopThrust() { thrust_.kill(); }
  /// The blow on the nose in a contact of it (newton seconds), 0 for a contact of another collider. A
  /// rocket comes in fast enough for its nose to meet the ground within a step and be stopped only at
  /// the next: judged by how fast it came in as well as by the blow already taken.
  float NoseImpact(const engine::Collision& collision) const;
  /// The push of one step for a push given per frame.
  static engine::Vec2 PerStep(engine::Vec2 perFrame) { return perFrame * kFramesPerStep; }
  /// The unit vector of the rocket's own up axis, along which it flies.
  engine::Vec2 Axis() const;

  engine::Ref<engine::Node> goTail;
  engine::Ref<engine::Collider> headCollider;
  engine::Ref<engine::AudioSource> soundFly;

 private:
  engine::Tween thrust_;
};

/// Lit, it shoots up along its stick for 1.1 to 1.6 s and bursts into sparks.
class FireworkController final : public BaseRocketController {
  TB_COMPONENT(FireworkController, BaseRocketController)
 public:
  /// Push per frame along its axis, in its weights.
  static constexpr float kThrust = 10;
  static constexpr float kMinFlight = 1.1f, kMaxFlight = 1.6f;

  void Active() override;
};

/// Flies along its axis from Active on until its nose strikes something.
class TomahawkController final : public BaseRocketController {
  TB_COMPONENT(TomahawkController, BaseRocketController)
 public:
  static constexpr float kThrust = 8.78f;
  /// Impulse on the nose that sets it off.
  static constexpr float kNoseImpulse = 10;

  void Active() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

/// Boosts straight up along its axis for 3.6 s, then flies at `speed` and steers onto the nearest human
/// within 150 units (or a point far to the right) until its nose strikes.
class BallisticMissileController final : public BaseRocketController {
  TB_COMPONENT(BallisticMissileController, BaseRocketController)
 public:
  static constexpr float kBoostThrust = 13;
  static constexpr float kBoostSeconds = 3.6f;
  static constexpr float kSearchRadius = 150;
  /// Without a human the missile heads for the point this far to the right of where its boost ended.
  static constexpr float kFallbackDistance = 200;
  static constexpr float kNoseImpulse = 10;

  /// Units a second once it steers; degrees a second it turns at a right angle to its aim.
  float speed = 9;
  float rotateSpeed = 240;
  TB_FIELDS(speed, rotateSpeed)

  void OnDisable() override;
  void Active() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  /// Picks its target and starts steering: the end of the boost.
  void FollowTarget();

  /// What it steers for; the last aim point once the target is gone.
  engine::Ref<engine::Node> target() const { return target_; }
  engine::Vec2 aimPoint() const { return aimPoint_; }

 private:
  void Steer();

  engine::Tween tweenFollowTarget;
  engine::Ref<engine::Node> target_;
  engine::Vec2 aimPoint_;
};

/// Climbs 4 to 5 units upright, then splits: its casing flies apart, it blasts, and twenty bomblets
/// fall from where it was. A hard knock on its nose splits it at once.
class ClusterBombController final : public BaseRocketController {
  TB_COMPONENT(ClusterBombController, BaseRocketController)
 public:
  static constexpr const char* kParts = "containPartBreak";
  static constexpr const char* kPointExplosion = "pointExplosion";
  static constexpr float kThrust = 9.5f;
  static constexpr float kMinClimb = 4, kMaxClimb = 5;
  /// Share of the way back to upright it turns each frame.
  static constexpr float kUpright = 0.03f;
  static constexpr float kNoseImpulse = 100;
  static constexpr int kBomblets = 20;
  /// The casing parts' fling: impulse at the centre and reach.
  static constexpr float kPartsImpulse = 500, kPartsRadius = 5;
  /// The bomblets fall from within this share of its size around the split point.
  static constexpr float kSpread = 0.3f;

  float targetHeightExplosion = 0;

  void OnCreate() override;
  void Active() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  /// The split: the casing, the blast, the bomblets, once.
  void Explosion(engine::Vec2 posExplosion) override;

 private:
  void Climb();

  engine::Ref<engine::Node> trContainPartBreak;
  engine::Ref<engine::Node> pointExplosion;
};

/// A bomblet of the cluster bomb: stays upright and blasts when its nose lands, but not within its
/// first second, so that the bomblets do not set each other off as they leave the bomb.
class MiniClusterBomb final : public BaseExplosiveObject {
  TB_COMPONENT(MiniClusterBomb, BaseExplosiveObject)
 public:
  static constexpr float kArmingSeconds = 1;
  static constexpr float kNoseImpulse = 0.5f;
  static constexpr float kUpright = 0.1f;

  bool immortal = true;

  void OnCreate() override;
  void OnFixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Ref<engine::Collider> headCollider;
  engine::Tween arming_;
};

}  // namespace Bramwick
