#pragma once
// What the gauntlet and the throwing star throw: a pooled bullet that flies straight along its right axis
// for its life, then breaks; touching anything ends its flight, and what can be hurt is hurt and pulled.
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "minigames/duel/duel_records.h"

namespace engine {
class Collider;
}

namespace Jungle::Rumble {

class DuelistBulletBase : public engine::Component {
  TB_COMPONENT(DuelistBulletBase, engine::Component)
 public:
  engine::Ref<engine::Rigidbody> rb2;
  DLDataBullet dLDataBullet;

  void OnCreate() override { InitInAwake(); }
  void OnTriggerEnter(engine::Collider& other) override { OnHit(other); }

  virtual void InitInAwake();
  /// Takes the row and flies: `speed` units a second, whatever the frame rate, for `lifeTime` seconds.
  virtual void SetStart(const DLDataBullet& _dLDataBullet);
  /// Hurts and pulls what it touched when that can be hurt, then goes back to the pool.
  virtual void OnHit(engine::Collider& collision);
  /// The bullet's break effect where it is.
  void SpawnBreak();
};

class InfinityGauntletPowerBall : public DuelistBulletBase {
  TB_COMPONENT(InfinityGauntletPowerBall, DuelistBulletBase)
 public:
  void OnHit(engine::Collider& collision) override;
};

class ShurikenBullet : public DuelistBulletBase {
  TB_COMPONENT(ShurikenBullet, DuelistBulletBase)
 public:
  static constexpr float rotationSpeed = 1000;  // degrees a second
  engine::Ref<engine::Node> mainSprite;

  void InitInAwake() override;
  void OnHit(engine::Collider& collision) override;
  void OnUpdate() override;
};

}  // namespace Jungle::Rumble
