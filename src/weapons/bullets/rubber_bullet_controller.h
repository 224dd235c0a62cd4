#pragma once
// Bullets that fly by the physics rather than by a tween: the rubber ball that bounces off everything
// and hurts on each of its first bounces, and the spent casing a gun throws out, which goes back to its
// pool when it first lands.
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "sandbox/object_interfaces.h"

namespace Bramwick {

class RubberBulletController : public engine::Component, public IBullet {
  TB_COMPONENT(RubberBulletController, engine::Component)
 public:
  static constexpr float kDamage = 60;

  int maxReflection = 10;
  int cntReflection = 0;
  /// Units per second, whatever the shooter's size.
  float speedMove = 10;
  engine::Ref<engine::Rigidbody> mRigidbody2D;
  TB_FIELDS(maxReflection, speedMove)

  void OnCreate() override;
  void OnEnable() override { cntReflection = 0; }
  void OnCollisionEnter(const engine::Collision& collision) override;

  void StartMove(float damageBullet, float scale, int excludeLayer,
                 std::vector<engine::Ref<engine::Node>> excludeGameobjects) override;
};

class ShellsCasingController : public engine::Component {
  TB_COMPONENT(ShellsCasingController, engine::Component)
 public:
  /// The gun that threw it out: knocking against it on the way out is no landing.
  engine::Ref<engine::Node> ejectedBy;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Bramwick
