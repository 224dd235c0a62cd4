#pragma once
// The physical arrow: launched along its up axis by whatever fires it, it pierces and holds like a
// sword, and no human picks it up. The candy is a heavier arrow that is gone two seconds after each
// launch; the hwacha's arrow goes back to its pool when it has hit nothing. A reset of the map destroys every
// arrow, pooled ones too.
#include "engine/motion/tween.h"
#include "weapons/blades/sword_controller.h"

namespace Bramwick {

class ArrowController : public SwordController, public IBullet {
  TB_COMPONENT(ArrowController, SwordController)
 public:
  /// Units a second at launch.
  float speed = 12;
  TB_FIELDS(speed)

  MaterialType GetMaterialObject() override { return MaterialType::Wood; }
  bool IsHumanCanHold() override { return false; }
  void OnCreate() override;
  void OnDestroy() override;
  /// Takes the layer to fly on (its own when negative), a signed size and the damage, and flies along
  /// its up direction times the size: a negative size fires it backwards.
  void StartMove(float damageBullet, float scale, int excludeLayer,
                 std::vector<engine::Ref<engine::Node>> excludeGameobjects) override;
  void DestroyThis();

 private:
  engine::SubscriptionId resetSubscription_ = 0;
};

class BulletCandy : public ArrowController {
  TB_COMPONENT(BulletCandy, ArrowController)
 public:
  static constexpr float kCandyMass = 3;
  /// Seconds a candy lasts after it was launched.
  static constexpr float kLifetime = 2;
  engine::Tween tweenDelayDestroy;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
};

/// The hwacha's fire arrow: the cart sets its flight itself. One that has stuck in nothing three seconds
/// after its launch goes back to the pool; one stuck in something stays until the map is reset.
class HwachaArrowController : public ArrowController {
  TB_COMPONENT(HwachaArrowController, ArrowController)
 public:
  static constexpr float kLifetime = 3;
  engine::Tween tweenDelayDestroy;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Bramwick
