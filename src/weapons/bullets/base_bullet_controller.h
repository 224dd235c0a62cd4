#pragma once
// The straight bullet every gun, turret and armed machine fires: a pooled object that flies along its own
// x axis at a fixed speed as a tween on game time and looks ahead with a ray at every step. The first
// thing the ray meets that is not the shooter's decides: a liquid splashes, anything else is hit (damage,
// bleeding, a spark and a puff of smoke by its material, a push) and the bullet goes back to its pool.
#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/collision.h"
#include "sandbox/base_object_controller.h"

namespace Bramwick {

class BaseBulletController : public BaseObjectController, public IBullet {
  TB_COMPONENT(BaseBulletController, BaseObjectController)
 public:
  /// Units per second at scale 1, and the length of the ray cast ahead.
  float speedMove = 40;
  float distanceRaycast = 0.3f;
  bool isTriggerWater = false;
  /// Called on every accepted hit, after the built-in steps.
  std::function<void(const engine::RaycastHit&)> callBackBulletTrigger;
  /// Each switches one built-in hit step off.
  bool iGorneBleedingEffect = false, iGorneTakeDamage = false, iGorneSpawnEffect = false,
       iGorneTakeForce = false;
  TB_FIELDS(speedMove, distanceRaycast)

  /// How far a straight bullet flies before it gives up.
  static constexpr float kFlightLength = 1000;
  /// The push a hit gives, per unit of bullet speed.
  static constexpr float kForcePerSpeed = 80;
  static constexpr int kWoundRadius = 4;
  static constexpr float kWoundHardness = 0.9f;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  /// A bullet has no highlight and no hands take it.
  void CreateMainHighlightObject() override {}
  bool IsHumanCanHold() override { return false; }

  void StartMove(float damageBullet, float scale, int excludeLayer,
                 std::vector<engine::Ref<engine::Node>> excludeGameobjects) override;

  /// The node a hit stands for: the body's when the collider belongs to one.
  static engine::Node* HitObject(const engine::RaycastHit& hit);
  /// Back to the pool, its flight stopped.
  void Despawn();

 protected:
  /// One look ahead over the way flown since the last one: every hit that counts, nearest first (the
  /// first liquid surface splashes and is passed when `splashInLiquids`, else it counts).
  std::vector<engine::RaycastHit> LookAhead(bool splashInLiquids);
  /// The nearest of them, if any.
  std::optional<engine::RaycastHit> FindHit(bool splashInLiquids);
  bool IsExcluded(const engine::RaycastHit& hit) const;
  /// The way a look from `from` to the bullet now at `now` runs: its heading, for a straight bullet.
  virtual engine::Vec2 LookDirection(engine::Vec2 from, engine::Vec2 now) const;
  /// Takes on the shot's damage, size and what it leaves out, and grows to the shot's size.
  void TakeShot(float damageBullet, float scale, int excludeLayer,
                std::vector<engine::Ref<engine::Node>> excludeGameobjects);
  /// A straight flight of `length` units from here along the bullet's x axis at `speed`, testing with
  /// `test` at its start and every step; `onEnd` when nothing stopped it.
  void Fly(float speed, float length, std::function<void()> test, std::function<void()> onEnd);
  virtual void CheckHit();
  /// Damage, bleeding, effects and push of the built-in hit, each unless switched off.
  void ApplyHit(const engine::RaycastHit& hit);
  void SpawnSmoke(engine::Vec2 at);

  float damageBullet_ = 0;
  float scale_ = 1;
  int excludeLayer_ = -1;
  std::vector<engine::Ref<engine::Node>> excludeGameobjects_;
  /// Where the last look ahead started from: each look covers the way since, so that no frame, however
  /// long, lets the bullet pass through something thin.
  engine::Vec2 lastLook_{};
  engine::Tween tweenMove_;

 private:
  void splash(const engine::RaycastHit& hit);
};

}  // namespace Bramwick
