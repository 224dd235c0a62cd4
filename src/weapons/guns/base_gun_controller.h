#pragma once
// The firearm frame every hand gun and turret is built on: the muzzle, ejection port and flash found in
// the template, the cool-down and recoil from the catalogue row, a tap remembered through a pause and
// fired on resume, and a hold that repeats fire on real time. What a gun fires, ejects and flashes are
// template values, so the pistol's family differs only in its templates; the shotgun fans pellets and
// takes custom guns from mod files.
#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/effects/particle_system.h"
#include "sandbox/base_object_controller.h"

namespace Bramwick {

class BaseGunController : public BaseObjectController {
  TB_COMPONENT(BaseGunController, BaseObjectController)
 public:
  static constexpr double kNeverFired = -2147483648.0;
  /// The child whose particles flash at the muzzle.
  static constexpr const char* kMuzzleParticle = "MuzzleParticle";

  engine::Ref<engine::Node> trPointSpawnBullet;
  engine::Ref<engine::Node> trPointSpawnShells;
  engine::Ref<engine::ParticleSystem> particleMuzzle;
  /// Seconds between shots, and the recoil's push.
  float delaySpawnBullet = 0.2f;
  double lastTimeAttack = kNeverFired;
  /// What it fires and what it ejects (none: no casing), by name in the template; the pistol's by default.
  PyxenFramework::PrefabName bulletPrefab = PyxenFramework::PrefabName::BulletPistol;
  std::optional<PyxenFramework::PrefabName> shellsCasePrefab = PyxenFramework::PrefabName::ShellsCasingPistol;
  float forceBack = 0;
  float defEulerZPointSpawnbullet = 0;
  bool isSpawnShellBullet = false;
  bool isMuzzleFlash = true;
  /// Degrees from the barrel to the fired round's own x axis: a round that flies along its y axis (the
  /// candy) is turned a quarter back so that it still leaves along the barrel.
  float bulletTurn = 0;
  TB_FIELDS(bulletPrefab, shellsCasePrefab, isSpawnShellBullet, isMuzzleFlash, bulletTurn)

  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// While paused a press is only remembered (the resume fires it); a release during the pause forgets it.
  void Active() override;
  void Deactive() override;
  MaterialType GetMaterialObject() override { return MaterialType::Metal; }
  void Flip() override;
  void AutoAttack(bool) override {}
  bool IsHumanCanHold() override { return !isHumanHolding; }
  void HumanPickup(int layerHuman, HumanController* humanScript) override;
  void HumanDrop() override;
  void ForceSetScale(bool pivotXGreaterZero, bool pivotYGreaterZero) override;
  virtual void OnResumeGame();

  /// Degrees of the way a shot leaves the muzzle. It follows the sign of the gun's scale however the
  /// gun came to be mirrored: flipped, turned by a holder, loaded from a map or cleaned.
  float FireAngle() const;
  /// Where shots leave.
  engine::Vec2 MuzzlePosition() const;
  /// The shot's sound source on the gun, if it has one.
  engine::AudioSource* ShotSound() const { return soundGunShot_.get(); }

  /// The kick of a shot fired at `angle` degrees from `muzzle`: back along the barrel.
  static void Kick(engine::Rigidbody& body, float angle, float force, engine::Vec2 muzzle);
  /// A casing from the pool at the port, mirrored with the gun, thrown up and back off it, spinning.
  static void ThrowCasing(engine::Node& gun, engine::Node& port, PyxenFramework::PrefabName casing);

 protected:
  bool IsPaused() const;
  /// Game time in seconds.
  double Now() const;
  /// The cool-down has run out.
  bool IsReady() const { return Now() - lastTimeAttack > delaySpawnBullet; }
  /// The muzzle flash: the effect alone, or with the effects of its direct children.
  void PlayMuzzle(bool withChildren);
  /// A bullet from the pool at the muzzle, turned by `turn` degrees off the barrel, started through
  /// its IBullet; null when the scene has no templates.
  engine::Node* Fire(float turn, int excludeLayer);
  /// The push back along the barrel.
  void Recoil();
  void EjectCasing();
  /// The layer a bullet must not hit: the holder's while held, none while lying free.
  int HolderLayer() const;
  void PlayShotSound();

  engine::Ref<engine::AudioSource> soundGunShot_;
  /// Who holds it, while someone does.
  engine::Ref<HumanController> holder_;

 private:
  void fixMuzzle();
};

/// The plain gun: one bullet a shot, fired at once when its cool-down has run out, and a fire loop on real
/// time while the trigger is held.
class PistolGunController : public BaseGunController {
  TB_COMPONENT(PistolGunController, BaseGunController)
 public:
  engine::Tween tweenHoldActive;
  engine::Ref<engine::Node> bulletSpawnTemp;

  void OnDisable() override;
  void Active() override;
  void Deactive() override { BaseGunController::Deactive(); }
  void HoldActive() override;
  void StopHoldActive() override;
  /// One shot now: flash, bullet, recoil, casing, sound. Nothing while paused.
  virtual void SpawnBullet();
};

/// A pistol that a holder grips with both hands: every gun of the family but the pistol.
class TwoHandGunController : public PistolGunController, public ITwoHandHoldWeapon {
  TB_COMPONENT(TwoHandGunController, PistolGunController)
 public:
  engine::Vec2 GetOffsetPoint2Connected() override;
};

}  // namespace Bramwick
