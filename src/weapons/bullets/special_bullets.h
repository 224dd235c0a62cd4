#pragma once
// Bullets that do something else on the way or where they land: the sniper round that goes through flesh
// and wood and stops at steel, the acid drop that dissolves what it touches, the bolt that shrinks or
// grows what it hits, and the orb that rides a wave about its line.
#include <vector>

#include "weapons/bullets/base_bullet_controller.h"

namespace Bramwick {

/// Goes through `minThrough` (or one more) soft things before it stops; steel, stone and snow stop it.
class BulletSniperController : public BaseBulletController {
  TB_COMPONENT(BulletSniperController, BaseBulletController)
 public:
  int minThrough = 2;
  int remainThrough = 0;
  std::vector<engine::Ref<engine::Node>> objectsTrigged;
  TB_FIELDS(minThrough)

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void CheckHit() override;
};

/// A short-lived drop of acid: a living thing it touches dies at once, a limb is eaten from that point.
class BulletAcidController : public BaseBulletController {
  TB_COMPONENT(BulletAcidController, BaseBulletController)
 public:
  /// Seconds of game time it flies before it falls apart; degrees of spread either way.
  static constexpr float kLifeTime = 0.5f;
  static constexpr float kSpread = 3;
  static constexpr int kMarkRadius = 6;
  static constexpr float kMarkHardness = 0.8f;

  engine::Tween tweenDelayDespawn;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void StartMove(float damageBullet, float scale, int excludeLayer,
                 std::vector<engine::Ref<engine::Node>> excludeGameobjects) override;

 private:
  void dissolve(const engine::RaycastHit& hit);
};

/// Shrinks (`isScaleDown`) or grows what it hits by a step, within the sizes the sandbox allows; a vehicle
/// hit on any of its parts changes as a whole.
class BulletResizeObject : public BaseBulletController {
  TB_COMPONENT(BulletResizeObject, BaseBulletController)
 public:
  static constexpr float kStep = 0.3f;

  bool isScaleDown = false;
  TB_FIELDS(isScaleDown)

  void OnCreate() override;

 private:
  void resize(const engine::RaycastHit& hit);
  /// What a hit on this object resizes.
  static engine::Node& resizedBy(engine::Node& hit);
};

/// Flies a sine wave about the line it was fired along, looking ahead along the wave itself, so that it
/// strikes what its drawing touches.
class BulletSineController : public BaseBulletController {
  TB_COMPONENT(BulletSineController, BaseBulletController)
 public:
  /// Units at scale 1: how far the wave swings to either side, and the length of one whole wave.
  float waveAmplitude = 0.12f;
  float waveLength = 1.2f;
  TB_FIELDS(waveAmplitude, waveLength)

  void StartMove(float damageBullet, float scale, int excludeLayer,
                 std::vector<engine::Ref<engine::Node>> excludeGameobjects) override;

  /// How far off the line the wave is after `along` units of flight at scale 1.
  float WaveOffset(float along) const;

 protected:
  /// Along the way flown since the last look, which on a wave is not the orb's heading.
  engine::Vec2 LookDirection(engine::Vec2 from, engine::Vec2 now) const override;
};

}  // namespace Bramwick
