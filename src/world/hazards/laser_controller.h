#pragma once
// A beam emitter that its owner places, configures and switches: while it is on, its beam runs from the
// muzzle along the emitter's facing to the first thing it meets, and at a steady tick it hurts, wounds,
// sparks and shoves what it hits. Things on the emitter's own layer (its owner) are passed over.
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/motion/tween.h"
#include "engine/physics/collision.h"
#include "engine/scene/component.h"

namespace Bramwick {

class LaserController : public engine::Component {
  TB_COMPONENT(LaserController, engine::Component)
 public:
  static constexpr int kWoundRadius = 4;
  static constexpr float kWoundHardness = 0.9f;

  engine::Ref<engine::Node> trLaser, particleHead, particleEnd;
  engine::Ref<engine::AudioSource> soundLaserLoop;
  float damage = 0;
  float delayTakeDamage = 0.1f;  // seconds between two hurts
  float maxDistance = 10;        // units
  float forcePush = 600;         // newtons at the hit point
  TB_FIELDS(damage, delayTakeDamage, maxDistance, forcePush)
  engine::Tween tweenTakeDamage;
  engine::RaycastHit hitResult;

  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SetPara(float _damage, float _delayTakedamage, float _maxdistanceAttack, float _forcePush);
  void Active();
  void Deactive();
  void Resize(float _scale);

 private:
  /// +1 while the emitter faces right in the world, else -1. Directions are taken from the turn alone
  /// and then given this sign, so that a mirrored owner fires the way it faces.
  float facing() const;
  /// The first thing on the beam's line within reach, on the given layers; triggers let it through.
  engine::RaycastHit castBeam(uint32_t layers);
  void TakeDamageTick();
  void StretchBeam();
};

}  // namespace Bramwick
