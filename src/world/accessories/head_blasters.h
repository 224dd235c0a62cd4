#pragma once
// The blasters worn over a human's head or chest: the camera that strikes with a lightning ray, the eye
// laser's beam, the speaker's volleys of sonic rings, the TV's flash that takes the wits of whoever it
// lights, and the octopus of TVs that flashes all its screens at once.
#include <vector>

#include "engine/effects/animator.h"
#include "engine/physics/collider.h"
#include "framework/config/enums.h"
#include "world/accessories/worn_blaster.h"

namespace Bramwick {

class LaserController;

/// The camera: each blast casts a ray from its lens the way it faces and strikes the first thing on it
/// with lightning, drawn along the ray.
class CameraBlastController : public WornBlaster {
  TB_COMPONENT(CameraBlastController, WornBlaster)
 public:
  /// World length of the lightning drawing at scale 1, and its height at full length.
  static constexpr float kLightningLength = 5.18f, kLightningHeight = 0.65f;
  /// Newtons that shove what the lightning strikes; pixels and strength of the wound it burns.
  static constexpr float kStrikeForce = 300;
  static constexpr int kWoundRadius = 4;
  static constexpr float kWoundHardness = 0.9f;

  /// The ray's reach at scale 1 (the catalogue's third number).
  float radiusAttack = 4;
  engine::Ref<engine::Animator> lightningAnim;

  void OnCreate() override;
  BodyType TargetBodyPartApply() override { return BodyType::Head; }

 protected:
  void Blast() override;
  bool CoolsDown() const override { return false; }
};

/// The eye laser: a beam from the eyes, on from Active to Deactive, that burns what it meets at the
/// catalogue's pace. Its emitter is the one the hazards use.
class OpticBlastController : public WornAccessory {
  TB_COMPONENT(OpticBlastController, WornAccessory)
 public:
  static constexpr float kBeamPush = 580;
  engine::Vec2 wornPosition{0, 0};
  TB_FIELDS(wornPosition)
  engine::Ref<LaserController> laser;

  void OnCreate() override;
  void OnDisable() override;
  BodyType TargetBodyPartApply() override { return BodyType::Head; }
  void Active() override;
  void Deactive() override;
  void Resize(float _scale) override;
  void Clear() override;
  MaterialType GetMaterialObject() override { return MaterialType::Metal; }

 protected:
  void OnPutOn(HumanController& wearer, engine::Node& limb) override;
  bool AcceptsLimb(BaseBodyPartController&) override { return !IsItemLocked(); }
};

/// The speaker: each blast sends a volley of three sonic rings out of its cone the way it faces; the first
/// throws every limb it passes away and hurts it, the two behind it are only seen and heard.
class SpeakerBlastController : public WornBlaster {
  TB_COMPONENT(SpeakerBlastController, WornBlaster)
 public:
  /// Rings in a volley, and game seconds between them.
  static constexpr int kRings = 3;
  static constexpr float kRingGap = 0.1f;

  /// How hard the first ring throws a limb (the catalogue's third number).
  float forceImpact = 1500;
  PyxenFramework::PrefabName bulletPrefab = PyxenFramework::PrefabName::BulletSonicGun;
  engine::Ref<engine::Node> trPointSpawnBullet;
  /// The volley on its way; a new one stops it.
  engine::Tween corouSpawnBullet;

  void OnCreate() override;
  void OnDisable() override;
  BodyType TargetBodyPartApply() override { return BodyType::Head; }

 protected:
  void Blast() override;

 private:
  void ieSpawnBullet(int maxBullet, float delay2Bullet);
  void ring(int index);
};

/// The TV: each blast flashes its screen's light cone, and every living thing whose core it lights loses
/// control and dies some seconds later (the catalogue's third number).
class TVBlastController : public WornBlaster {
  TB_COMPONENT(TVBlastController, WornBlaster)
 public:
  /// Colliders a flash looks at, at most; seconds the light stays on.
  static constexpr size_t kMaxLit = 60;
  static constexpr float kFlashSeconds = 0.1f;

  float timeEffectOpponent = 5;
  /// Each screen's light: its animator and its cone. The TV has one, the octopus several.
  std::vector<engine::Ref<engine::Animator>> animatorTVs;
  std::vector<engine::Ref<engine::Collider>> colliderLightTVs;
  engine::Tween tweenLightOff;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  BodyType TargetBodyPartApply() override { return BodyType::Head; }

 protected:
  void Blast() override;

 private:
  void lightsOff();
  std::vector<engine::Collider*> hitresults;
};

/// The octopus of TVs, worn on the chest: every screen flashes at once.
class TVOctopusController : public TVBlastController {
  TB_COMPONENT(TVOctopusController, TVBlastController)
 public:
  BodyType TargetBodyPartApply() override { return BodyType::UpperBody; }
};

}  // namespace Bramwick
