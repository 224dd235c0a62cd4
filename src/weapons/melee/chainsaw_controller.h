#pragma once
// The saws: the chainsaw and the spike saw, items a player switches on and off, and the saw a character
// wears as part of its body and drives itself. All three cut by the same rules (SawCutter).
#include "engine/audio/audio_source.h"
#include "engine/effects/animator.h"
#include "sandbox/base_object_controller.h"
#include "weapons/melee/saw_cutter.h"

namespace Bramwick {

class ChainSawController : public BaseObjectController {
  TB_COMPONENT(ChainSawController, BaseObjectController)
 public:
  SawCutter saw;
  engine::Ref<engine::Animator> mAnimator;
  engine::Ref<engine::AudioSource> soundActive;

  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Active() override;
  void Deactive() override;
  MaterialType GetMaterialObject() override { return MaterialType::Metal; }
  void Clear() override;
  bool IsHumanCanHold() override { return !isHumanHolding; }
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

  void TurnOn();
  void TurnOff();
  /// Game seconds between two ticks of damage: the catalogue's para1, read at every contact.
  float TickPeriod();

 protected:
  /// The cutting colliders of this saw.
  virtual void CollectSaws();
};

/// A round saw on a handle, held upright like a blade: its only cutting collider is "saw".
class SpikeSawController : public ChainSawController {
  TB_COMPONENT(SpikeSawController, ChainSawController)
 public:
  bool IsVerticleObject() override { return true; }
  void FlipVerticle() override;

 protected:
  void CollectSaws() override;
};

/// A saw mounted on a character, which calls the contact rules from its own contact steps and switches
/// the saw itself.
class BaseSawSeparate : public engine::Component {
  TB_COMPONENT(BaseSawSeparate, engine::Component)
 public:
  SawCutter saw;
  engine::Ref<engine::Animator> mAnimator;
  engine::Ref<engine::AudioSource> soundActive;
  float damage = 10;
  float delayTakeDamage = 0.05f;
  TB_FIELDS(damage, delayTakeDamage)

  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void SetSawPara(float _damage, float delayTakedamage);
  void TurnOn();
  void TurnOff();
  void InheritOnCollisionEnter2D(const engine::Collision& collision);
  void InheritOnCollisionExit2D(const engine::Collision& collision);
};

}  // namespace Bramwick
