#pragma once
// The guns of the item bar that do more than fire a round: the gravity gun carries what its bolt catches,
// weightless, where it caught it, until it is fired again; the guided launcher marks what lies just ahead of
// its barrel with a laser and sends a missile curving onto it; the sonic gun fires three rings that throw
// limbs aside; the lightning gun strikes at once along a ray. Each is the pistol's frame (the lightning gun
// the bare frame) with the steps it changes.
#include <vector>

#include "engine/graphics/line_renderer.h"
#include "weapons/bullets/base_bullet_controller.h"
#include "weapons/guns/base_gun_controller.h"

namespace Bramwick {

class GravityGunController final : public PistolGunController, public ITwoHandHoldWeapon {
  TB_COMPONENT(GravityGunController, PistolGunController)
 public:
  /// The carry: newtons at most, and how briskly (hertz, critically damped) the caught body is drawn
  /// back to where it was caught in the gun's frame.
  float carryForce = 400;
  float carryFrequency = 2.5f;
  engine::Ref<engine::Rigidbody> rigiTarget;
  TB_FIELDS(carryForce, carryFrequency)

  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFixedUpdate() override;
  /// Empty: a shot. Carrying: lets go, with the gravity it took back.
  void Active() override;
  void SpawnBullet() override;
  /// No fire loop: each shot is a tap.
  void HoldActive() override {}
  void Flip() override;
  void ForceSetScale(bool pivotXGreaterZero, bool pivotYGreaterZero) override;
  /// Cleaned, it lets go first.
  void Clear() override;
  engine::Vec2 GetOffsetPoint2Connected() override { return GripOffset(kSecondGrip); }

  /// The bolt caught `body`: carry it where it is, weightless, unless something is carried already. A body
  /// another gravity gun carries is let go by that gun first.
  void TriggerTarget(engine::Rigidbody& body);
  /// The carried item is being destroyed.
  void OnTargetDestroy(engine::Ref<engine::Node> target);
  /// Something is carried and still there.
  bool IsCarrying() const { return static_cast<bool>(rigiTarget); }
  /// Lets go of what is carried, giving back the gravity and mass of everything the catch took them from.
  void Release();

 private:
  void carryFrom(engine::Rigidbody& body);
  engine::Vec2 carryOffset_{};
  /// Every object whose gravity the catch switched off, so that one release gives it all back, also
  /// to a part that broke off its vehicle meanwhile.
  std::vector<engine::Ref<engine::Node>> weightless_;
  engine::Ref<engine::Node> watched_;
  engine::SubscriptionId destroySubscription_ = 0;
};

/// The gravity gun's bolt: flies 6 units, and hands the first body it meets to its gun.
class BulletGravity final : public BaseBulletController {
  TB_COMPONENT(BulletGravity, BaseBulletController)
 public:
  /// Units the bolt flies before it gives up.
  static constexpr float kReach = 6;
  engine::Ref<GravityGunController> gunOwer;

  void StartMove(float damageBullet, float scale, int excludeLayer,
                 std::vector<engine::Ref<engine::Node>> excludeGameobjects) override;
  void SetParentControll(GravityGunController& gravityGun) { gunOwer = gravityGun; }

 protected:
  void CheckHit() override;
};

class JavelinController final : public PistolGunController, public ITwoHandHoldWeapon {
  TB_COMPONENT(JavelinController, PistolGunController)
 public:
  /// Seconds of game time between two sweeps of the laser.
  static constexpr float kScanPeriod = 0.06f;
  /// The wedge ahead of the barrel a target must stand in: below the axis down to this slope, above it
  /// up to that one.
  static constexpr float kWedgeBelow = -0.3f, kWedgeAbove = 0.0016f;

  engine::Ref<engine::Node> trLaser;
  engine::Tween corouScanTarget;
  engine::Ref<engine::Node> trTarget;
  /// Units from the launcher that the laser sweeps.
  float radiusScan = 8;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void SpawnBullet() override;
  engine::Vec2 GetOffsetPoint2Connected() override { return GripOffset(kSecondGrip); }

  /// One sweep: marks the first object in the wedge, or takes the mark away.
  void ScanTarget();
  /// A point in the launcher's own frame lies in the wedge.
  static bool InWedge(engine::Vec2 local);
};

class SonicGunController final : public PistolGunController, public ITwoHandHoldWeapon {
  TB_COMPONENT(SonicGunController, PistolGunController)
 public:
  static constexpr int kRings = 3;
  /// Seconds of game time between two rings of a volley.
  static constexpr float kRingGap = 0.1f;

  /// The push of the first ring on each limb it touches.
  float forceImpact = 1500;
  engine::Tween corouSpawnBullet;

  void OnCreate() override;
  void OnDisable() override;
  void SpawnBullet() override;
  engine::Vec2 GetOffsetPoint2Connected() override { return GripOffset(kSecondGrip); }

  /// The volley: `maxBullet` rings `delay2Bullet` seconds apart; only the first touches anything.
  void ieSpawnBullet(int maxBullet, float delay2Bullet);

 private:
  void ring(int index);
};

class TeslaGunController final : public BaseGunController, public ITwoHandHoldWeapon {
  TB_COMPONENT(TeslaGunController, BaseGunController)
 public:
  /// The push of a strike on what it hits, and how long the bolt shows.
  static constexpr float kStrikeForce = 300;
  static constexpr float kBoltShown = 0.12f;
  static constexpr int kWoundRadius = 4;
  static constexpr float kWoundHardness = 0.9f;

  engine::Tween tweenHoldActive;
  /// The bolt drawn from the muzzle (child "Lightning"), its crackle, and how far it reaches at scale 1.
  engine::Ref<engine::LineRenderer> particleLightning;
  engine::Ref<engine::ParticleSystem> crackle;
  float radiusAttack = 5;
  engine::RaycastHit hitResult;

  void OnCreate() override;
  void OnDisable() override;
  /// Every tap strikes, without a cool-down; during a pause it is only remembered.
  void Active() override;
  /// Strikes every fire delay of real time, also while paused (when it only remembers).
  void HoldActive() override;
  void StopHoldActive() override { tweenHoldActive.kill(); }
  engine::Vec2 GetOffsetPoint2Connected() override { return GripOffset(kSecondGrip); }

  /// The bolt's end: where it struck, or its full reach.
  engine::Vec2 BoltEnd() const { return boltEnd_; }
  int Strikes() const { return strikes_; }

 private:
  void strike();
  void drawBolt(float length);
  engine::Tween boltShown_;
  engine::Vec2 boltEnd_{};
  int strikes_ = 0;
};

}  // namespace Bramwick
