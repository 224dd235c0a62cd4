#pragma once
// The flying droids' weapons: the electric round that sets off a small electric blast on its first hit,
// the black-hole round that bursts and leaves a short-lived black hole that spares the shooter's side, and
// the ice droid's wavy beam that freezes and pushes what it touches.
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/effects/particle_system.h"
#include "engine/graphics/line_renderer.h"
#include "weapons/bullets/bullet_explosion_controller.h"
#include "weapons/explosives/black_hole.h"
#include "weapons/guns/base_gun_separate_controller.h"

namespace Bramwick {

/// The flying droids' hand guns: mounted guns whose rounds are templates of the droids' own.
class DroidRoundGun : public BaseGunSeparateController {
  TB_COMPONENT(DroidRoundGun, BaseGunSeparateController)
 public:
  /// The round's template path.
  std::string roundPath;
  TB_FIELDS(roundPath)

  void OnCreate() override;
  void SpawnBullet() override;
};

class ElectroDroidBullet : public BaseBulletController {
  TB_COMPONENT(ElectroDroidBullet, BaseBulletController)
 public:
  static constexpr int kRemnantBudget = 15;
  static constexpr int kWoundRadius = 4;
  static constexpr float kWoundHardness = 0.9f, kWoundSpread = 0.1f;

  /// Template values: the blast's radius and push at scale 1, its lift, its sound and effect.
  float radiusEffect = 0.6f;
  float maxForceExplosion = 1500;
  float upwardForce = 300;
  PyxenFramework::SoundID soundElectrictID = PyxenFramework::SoundID::LaserShot;
  std::optional<PyxenFramework::PrefabName> explosionPrefab;
  TB_FIELDS(radiusEffect, maxForceExplosion, upwardForce, soundElectrictID, explosionPrefab)

  void OnCreate() override;
  void OnDisable() override;
  void StartMove(float damageBullet, float scale, int excludeLayer,
                 std::vector<engine::Ref<engine::Node>> excludeGameobjects) override;
  void Explosion(engine::Vec2 posHit, int excludeLayer,
                 const std::vector<engine::Ref<engine::Node>>& excluded);

 protected:
  void CheckHit() override;
};

class BlackHoleDroidBullet : public BaseBulletExplosionController {
  TB_COMPONENT(BlackHoleDroidBullet, BaseBulletExplosionController)
 public:
  /// The black hole it leaves, by template path.
  std::string explosionPrefab2 = "Other/DroidBlackHole";
  TB_FIELDS(explosionPrefab2)

  void OnCreate() override;
  void OnDisable() override;
  void Explosion(engine::Vec2 posHit, int excludeLayer,
                 const std::vector<engine::Ref<engine::Node>>& excludeGameobjects) override;
};

}  // namespace Bramwick

namespace KeltoGandry {

class BlackHoleDroidExplode : public Bramwick::BlackholeController {
  TB_COMPONENT(BlackHoleDroidExplode, Bramwick::BlackholeController)
 public:
  static constexpr float kDroidLifeTime = 3;

  void OnCreate() override;
  /// Neither pulled nor swallowed: the shooter's layer.
  void IgnoreLayer(int layer);
  void OnTriggerEnter(engine::Collider& other) override;
};

class IceDroidHandGun : public engine::Component {
  TB_COMPONENT(IceDroidHandGun, engine::Component)
 public:
  static constexpr float force = 1500;
  static constexpr int pointsCount = 7;
  static constexpr float maxAmplitude = 0.3f, speed = 0.4f, frequency = 1.6f, maxLength = 4.5f;
  static constexpr float kFreezeGap = 0.1f;

  bool active = false;
  bool lookRight = true;
  uint32_t laserIgnoreLayer = 0;
  engine::Ref<engine::LineRenderer> lineRenderer;
  float StartW = 0, EndW = 0;
  engine::Ref<engine::Node> startPos, endPos;
  engine::Ref<engine::ParticleSystem> hitEffect;
  engine::Ref<engine::AudioSource> laserSound;
  double lastTimeFreeze = -1e30;

  void OnStart() override;
  void OnUpdate() override;
  void ActiveLaser(bool isActive);
  void Flip(bool isLookRight) { lookRight = isLookRight; }
};

}  // namespace KeltoGandry
