#pragma once
// A flesh limb: the limbs of ordinary humans. Damage reaches the human's health, wounds bleed and leave
// drops and splashes, hard impacts kill, fire chars the texture in colour stages (the bone beneath
// darkening with it) and spreads along the body, frost lays an overlay on the limb, stiffens its joint
// and spreads too, saws cut, a torn limb bleeds at the joint and kills, and the syringes inject acid,
// poison, zombie rot or revival. The zombie's limb is the same flesh with a few rules of its own.
//
// Jobs, one file each:
//   body_part_tomato.cpp        damage, bleeding, impacts, saws, tearing off, injections
//   body_part_tomato_burn.cpp   burning and freezing
#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/sprite_renderer.h"
#include "humans/base_body_part_controller.h"

namespace Bramwick {

class BodyPartTomato : public BaseBodyPartController {
  TB_COMPONENT(BodyPartTomato, BaseBodyPartController)
 public:
  /// Impulses (N s) of a contact: above the first the limb and human are hurt by it, above the second the
  /// human dies.
  static constexpr float kImpactHurts = 55, kImpactKills = 80;
  /// Below this share of its health a limb's damage kills its human.
  static constexpr float kDeadlyLimbShare = 0.5f;
  static constexpr float kSawArmourWear = 10, kSawLimbDamage = 10000;
  static constexpr float kBurnHealthCost = 10;
  static constexpr float kFireSpreadSeconds = 0.2f, kFrostSpreadSeconds = 0.15f;
  static constexpr float kFrostFadeIn = 0.6f, kFrostFadeOut = 0.5f;
  static constexpr float kFrostAlpha = 150 / 255.0f;
  static constexpr int kFrostPixelsPerLimbPixel = 5;
  static constexpr float kFrostMaxForce = 2000, kFrostMaxTorque = 800;
  static constexpr float kFrozenBreakShare = 0.5f;
  static constexpr int kBurnStages = 4;
  static const std::array<engine::Color, kBurnStages> colorBurnFrequency;
  static const std::array<float, kBurnStages> alphaColorBurnLerp;

  // ---- fields, in their declaration order
  engine::Ref<engine::Node> goFireEffect;
  std::vector<engine::Ref<engine::Node>> poolBloods;
  int currentStageBurn = 0;
  engine::Ref<engine::SpriteRenderer> spriteBone;
  engine::TexturePtr textureBone;
  engine::Ref<engine::SpriteRenderer> spriteFreeze;
  engine::RoutineId corouBurn = 0;
  engine::Ref<engine::FrictionJoint> frictionJointFreeze;

  // ---- the limb's operations as flesh answers them
  void TakeDamage(float _damage, engine::Vec2 _posTrigger, SourceTakeDamage source) override;
  void BleedingEffect(engine::Vec2 _posTrigger, int radiusEffect, float hardness) override;
  void StartBurn(BaseBodyPartController* source) override;
  void Freeze(BaseBodyPartController* source) override;
  void UnFreeze() override;
  void StopBurn() override;
  void SawTrigger(engine::Vec2 posTrigger, engine::Node& source) override;
  bool IsCanPierce() override;
  void InjectAcid(engine::Vec2 posInject) override;
  void InjectDead(engine::Vec2 posInject) override;
  void InjectZombie(engine::Vec2 posInject) override;
  void InjectRevive(engine::Vec2 posInject) override;
  void OnRevivePartDone() override;
  void ApplyEffectToTexture(engine::Vec2 _posTrigger, engine::Color _colorEffect, int radiusEffect,
                            float hardness) override;
  void BreakJoint(engine::Joint* joint) override;
  void OnCreate() override;
  void OnStart() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  void CreateSpriteFreeze();
  void SpawnBloodEffectAtPos(engine::Vec2 _posTrigger);
  /// Cuts the frost overlay to the limb's silhouette now.
  void ApplyEffectToFreezeTexture();
  engine::Routine ieBurnTexture();

 protected:
  /// True while a worn piece still takes the limb's hits.
  bool armourHolds() const;
  /// A fresh infection identifier not in `taken`.
  int freshInfectionId(const std::vector<int>& taken);
  HumanController* human() const;

  // ---- where the zombie differs
  virtual bool BuildsFrostOnCreate() const { return false; }
  virtual bool SplashesWhenBleeding() const { return true; }
  /// After the damage has reached the limb and the human.
  virtual void DamageDeathRule();
  virtual void Impact(float impulse, engine::Vec2 point);
  /// The human's fate when this limb is torn off, before the base's tearing.
  virtual void TearOffRule();
  virtual void OnBurnStarts();
  virtual void OnBurnedAway() {}
  virtual bool PoisonKills() const { return true; }

 private:
  void spreadTo(float delay, BaseBodyPartController* source, bool fire);
  void setFrostJoint();
  engine::Node* findDescendant(const char* name) const;
};

}  // namespace Bramwick
