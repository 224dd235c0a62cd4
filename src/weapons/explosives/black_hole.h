#pragma once
// The black hole and the bomb that makes it. The bomb does not blast: activated, it leaves a black hole
// in its place, a pooled effect object that grows in, pulls every selectable body within its radius
// toward its centre (hurting what it pulls), swallows whatever touches its core and shrinks away after
// its life. It is registered while it lives, so that undo and clear take it too, and leaves the
// registry before it goes back to its pool.
#include <optional>

#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "weapons/explosives/base_explosive_object.h"

namespace Bramwick {

class BlackholeController : public engine::Component {
  TB_COMPONENT(BlackholeController, engine::Component)
 public:
  /// Seconds from its coming to its shrinking away.
  static constexpr float kLifeTime = 20;
  /// What a swallow deals: far beyond any health, and read by an explosive as being swallowed.
  static constexpr float kSwallowDamage = 500000;
  /// The pull's damage is this over the distance (units) from the centre, once a physics step...
  static constexpr float kPullDamage = 5;
  /// ...measured no nearer than this, so that a body at the very centre takes a finite blow.
  static constexpr float kNearestPull = 0.1f;
  /// Bodies above this mass (kg) are pulled as if they weighed a third, so that a heavy one still comes.
  static constexpr float kHeavyMass = 100;
  static constexpr float kHeavyShare = 1.0f / 3;
  /// Seconds of growing to twice its size, settling back, and shrinking away at the end.
  static constexpr float kGrowSeconds = 0.3f, kSettleSeconds = 0.2f, kShrinkSeconds = 0.3f;

  /// The pull at the centre (newtons per kilogram; two thirds of it at the edge) and its radius in units,
  /// whatever the black hole's size: the black-hole bomb's para2 and para3.
  float forceAttract = 0;
  float radiusEffect = 0;
  engine::Vec2 initScale{1, 1};
  float lifeTime = kLifeTime;
  /// The layers pulled; none set yet means the selectable ones.
  std::optional<uint32_t> suckLayer;
  engine::Tween tweenAttract;
  engine::Tween tweenDelayDestroy;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Swallows what touches the core.
  void OnTriggerEnter(engine::Collider& other) override;

  virtual void StartAttrack();
  void StopAttrack() { tweenAttract.kill(); }
  virtual void SetSuckLayer();
  /// One step of the pull over everything in reach.
  void Pull();

 private:
  void swallow(engine::Node& object);
  void expire();

  engine::Tween tweenScale_;
};

/// A bomb of the item bar that turns into a black hole where it stands when set off, or when a black
/// hole swallows it.
class BlackholeBombController : public BaseExplosiveObject {
  TB_COMPONENT(BlackholeBombController, BaseExplosiveObject)
 public:
  void Active() override;
  void TakeDamage(float _damage, engine::Vec2 _posTrigger, SourceTakeDamage sourceTakeDamage) override;
  /// No blast: the bomb leaves the map and a black hole takes its place. Once per life, however many
  /// blows come in a frame.
  void Explosion(engine::Vec2 posExplosion) override;
};

}  // namespace Bramwick
