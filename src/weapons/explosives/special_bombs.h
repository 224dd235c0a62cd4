#pragma once
// The explosives with a way of their own: the petrol can (fire, bullets and nearby blasts set it off, so
// a row of cans goes up one after another), the electric bomb (a row of lamps lights up, then it shocks
// and blasts; it can be defused) and the smoke grenade (coloured smoke, no blast).
#include <vector>

#include "engine/effects/particle_system.h"
#include "engine/motion/tween.h"
#include "weapons/explosives/base_explosive_object.h"

namespace Bramwick {

class PetrolGasController : public BaseExplosiveObject {
  TB_COMPONENT(PetrolGasController, BaseExplosiveObject)
 public:
  /// Seconds at most between a nearby blast and the can's own.
  static constexpr float kChainDelay = 0.5f;

  void StartBurn() override;
  void Active() override;
  void TakeDamage(float _damage, engine::Vec2 _posTrigger, SourceTakeDamage sourceTakeDamage) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Tween tweenChain;
};

class EBombController : public BaseExplosiveObject {
  TB_COMPONENT(EBombController, BaseExplosiveObject)
 public:
  static constexpr const char* kLights = "lights";
  static constexpr float kSequenceSeconds = 3;

  void OnCreate() override;
  void OnDisable() override;
  void Active() override;
  void Deactive() override;
  void Explosion(engine::Vec2 posExplosion) override;

 private:
  void TurnOffLights();

  engine::Tween tweenActive;
  engine::Ref<engine::Node> lights;
};

class SmokeGrenadeController : public BaseExplosiveObject {
  TB_COMPONENT(SmokeGrenadeController, BaseExplosiveObject)
 public:
  static constexpr const char* kSmoke = "particleSmoke";

  std::vector<engine::Color> colorsSmoke;
  TB_FIELDS(colorsSmoke)

  bool isUsed = false;
  /// Seconds of smoke, the catalogue's para1.
  float timeActive = 0;

  void OnCreate() override;
  void Active() override;

 private:
  engine::Ref<engine::ParticleSystem> particleSmoke;
  engine::Tween tweenStop;
};

}  // namespace Bramwick
