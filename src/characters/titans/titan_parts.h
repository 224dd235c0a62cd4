#pragma once
// The parts of the titans' bodies that are weapons of their own: a hand that passes its contacts to its
// saw, the camera titan's hammer, which blasts when it lands hard, and the TV titan's swords, which stay
// in its hands.
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "sandbox/base_object_controller.h"
#include "weapons/blades/sword_controller.h"
#include "weapons/guns/base_gun_separate_controller.h"
#include "weapons/melee/chainsaw_controller.h"

namespace Bramwick {

class HandChainSawRexController : public engine::Component {
  TB_COMPONENT(HandChainSawRexController, engine::Component)
 public:
  engine::Ref<BaseSawSeparate> sawControll;

  void OnCreate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
};

class HammerTitanCameraManController : public BaseObjectController {
  TB_COMPONENT(HammerTitanCameraManController, BaseObjectController)
 public:
  static constexpr float kHammerMass = 0.1f;
  static constexpr float kLift = 1500;

  /// Template values: seconds between two blasts, the blast's radius and push at scale 1, and the speed
  /// of the blow that sets one off.
  float delayExplosion = 0.5f;
  double lastTimeExplosion = -1e30;
  float radiusEffect = 1.2f;
  float forceExplosionScale = 2500;
  float markForceExplosion = 3;
  engine::Ref<engine::AudioSource> soundHitExplosion;
  TB_FIELDS(delayExplosion, radiusEffect, forceExplosionScale, markForceExplosion)

  void OnCreate() override;
  void CreateMainHighlightObject() override {}
  MaterialType GetMaterialObject() override { return MaterialType::Metal; }
  bool IsHumanCanHold() override { return false; }
  bool IsVerticleObject() override { return false; }
  void OnCollisionEnter(const engine::Collision& collision) override;
};

/// The fan titan's front gun: each shot a spread of one to three rounds, without a kick.
class GunTitanFanManController : public BaseGunSeparateController {
  TB_COMPONENT(GunTitanFanManController, BaseGunSeparateController)
 public:
  static constexpr float kSpread = 5;  // degrees either way
  static constexpr int kExtraTries = 2, kExtraOdds = 50;

  void SpawnBullet() override;
};

class SwordTitianTvMan : public SwordController {
  TB_COMPONENT(SwordTitianTvMan, SwordController)
 public:
  bool IsHumanCanHold() override { return false; }
  bool IsVerticleObject() override { return false; }
  void HumanDrop() override {}
};

}  // namespace Bramwick
