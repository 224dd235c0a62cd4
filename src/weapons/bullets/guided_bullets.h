#pragma once
// What the special guns fire: the guided launcher's missile, which curves up and over onto the target
// its laser marked (or flies straight without one) and bursts on whatever it meets, water included; and
// the sonic gun's ring, a trigger that flies by physics and throws each limb it touches away from it.
#include <functional>

#include "engine/motion/tween.h"
#include "engine/physics/rigidbody.h"
#include "weapons/bullets/bullet_explosion_controller.h"

namespace Bramwick {

class BulletJavelinController final : public BaseBulletExplosionController {
  TB_COMPONENT(BulletJavelinController, BaseBulletExplosionController)
 public:
  /// How far above the straight line the curve's middle point lies, against the line's length.
  static constexpr float kArc = 0.125f;

  /// Straight on without a target; with one, a curve onto where it stands now, then straight on.
  void StartMove(engine::Node* trTarget, float damageBullet, float scale, int excludeLayer,
                 std::vector<engine::Ref<engine::Node>> excludeGameobjects);
  void StartMove(float damageBullet, float scale, int excludeLayer,
                 std::vector<engine::Ref<engine::Node>> excludeGameobjects) override {
    StartMove(nullptr, damageBullet, scale, excludeLayer, std::move(excludeGameobjects));
  }
  /// The middle point of the curve from `from` to `to`: halfway, lifted on the side that points up.
  static engine::Vec2 CurvePoint(engine::Vec2 from, engine::Vec2 to);

 protected:
  void CheckHit() override;
  /// Along the way actually flown, which on the curve is not the missile's heading.
  engine::Vec2 LookDirection(engine::Vec2 from, engine::Vec2 now) const override;
};

class SonicBulletController final : public engine::Component {
  TB_COMPONENT(SonicBulletController, engine::Component)
 public:
  /// Seconds it flies, and its speed in units a second at scale 1.
  float lifeTime = 0.6f;
  float baseSpeed = 7;
  engine::Ref<engine::Rigidbody> mrigidbody2D;
  engine::Tween tweenDelayKill;
  float forceImpactTarget = 0;
  float damageTarget = 0;
  TB_FIELDS(lifeTime, baseSpeed)

  void OnCreate() override;
  void OnDisable() override;
  /// Sent along the gun's barrel; a ring with `isOffCollider` is only seen. A limb on `excludeLayer`
  /// (the holder's) is passed.
  void StartMove(engine::Node& trGun, int excludeLayer, float damage, float forceImpact, bool isOffCollider);
  /// A volley of `count` rings, `gap` game seconds apart: `ring(0)` at once, the others on a timer of
  /// `owner` kept in `volley`, which stops a volley still running first.
  static void Volley(engine::Component& owner, engine::Tween& volley, int count, float gap,
                     std::function<void(int)> ring);
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  int excludeLayer_ = -1;
};

}  // namespace Bramwick
