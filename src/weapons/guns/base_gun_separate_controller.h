#pragma once
// A gun that is part of a character or machine rather than an item of its own: its template places it on
// the body that carries it (an arm, a turret's head), and the owner's attack routine holds and lets go of
// its trigger. It fires the owner's damage (the catalogue row of `ownerId`), lets its owner's own layer
// through, and its guns fall out of step by a random pause drawn at each hold. Nothing saves it: it lives
// and dies with its owner's template.
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/effects/particle_system.h"
#include "engine/motion/tween.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "framework/config/enums.h"

namespace Bramwick {

class BaseGunSeparateController : public engine::Component {
  TB_COMPONENT(BaseGunSeparateController, engine::Component)
 public:
  static constexpr double kNeverFired = -2147483648.0;
  /// Seconds: the longest random pause added to every period of a hold.
  static constexpr float kMaxStagger = 0.3f;

  engine::Ref<engine::Node> trPointSpawnBullet;
  engine::Ref<engine::Node> trPointSpawnShells;
  engine::Ref<engine::ParticleSystem> particleMuzzle;
  /// Seconds between shots.
  float delaySpawnBullet = 0.5f;
  double lastTimeAttack = kNeverFired;
  PyxenFramework::PrefabName bulletPrefab = PyxenFramework::PrefabName::BulletPistol;
  std::optional<PyxenFramework::PrefabName> shellsCasePrefab;
  /// Newtons of the kick on `mRigidbody2D`.
  float forceBack = 0;
  float defEulerZPointSpawnbullet = 0;
  bool isSpawnShellBullet = false;
  bool isMuzzleFlash = true;
  engine::Ref<engine::Node> bulletSpawnTemp;
  /// The body that takes the kick, and the shot's sound; either may be none.
  engine::Ref<engine::Rigidbody> mRigidbody2D;
  engine::Ref<engine::AudioSource> soundGunShot;
  /// The character whose catalogue damage each bullet deals.
  PyxenFramework::ObjectID ownerId = PyxenFramework::ObjectID::None;
  engine::Tween tweenHoldActive;
  /// Degrees: the flash's own turn at creation.
  float defEulerMuzzle = 0;
  TB_FIELDS(delaySpawnBullet, bulletPrefab, shellsCasePrefab, forceBack, isSpawnShellBullet, isMuzzleFlash,
            mRigidbody2D, soundGunShot, ownerId)

  void OnCreate() override;
  void OnDestroy() override;
  /// One shot once the cool-down has run out.
  virtual void Active();
  /// Flash, bullet, kick, casing, animation and sound; nothing while the game is paused.
  virtual void SpawnBullet();
  /// Fires every `delaySpawnBullet` plus a pause drawn for this hold, on real time, the first shot one
  /// such period after the hold begins. Nothing while the game is paused.
  virtual void HoldActive();
  virtual void Deactive() {}
  virtual void StopHoldActive();
  virtual void OnResumeGame() {}
  /// The owner turned round: the flash keeps its own turn and is mirrored with the gun.
  void UpdateMuzzleFlashRotation();

  /// Degrees of the way a shot leaves, which carries the sign of the gun's world scale however it was
  /// mirrored.
  float FireAngle() const;
  engine::Vec2 MuzzlePosition() const;

 protected:
  bool IsPaused() const;
  double Now() const;
};

}  // namespace Bramwick
