#pragma once
// The rest of the duel's scene pieces: a body that keeps itself upright, the training dummy, and the
// hand-out of the registry's weapons.
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "minigames/duel/duel_enums.h"
#include "minigames/duel/iduelist_damager.h"

namespace Jungle::Rumble {

class RagdollControl;

/// Turns its body toward `targetRotation` every frame, by clamp01(force × physics step) of the way.
class BalanceRagdoll : public engine::Component {
  TB_COMPONENT(BalanceRagdoll, engine::Component)
 public:
  engine::Ref<engine::Rigidbody> rb;
  float targetRotation = 0;  // degrees
  float force = 0;
  TB_FIELDS(rb, targetRotation, force)

  void OnUpdate() override;
};

/// A training dummy: it shakes and shows the hit, and never dies.
class Doll : public engine::Component, public IDuelistDamager {
  TB_COMPONENT(Doll, engine::Component)
 public:
  static constexpr float kShakeSeconds = 0.4f;
  static constexpr float kShakeStrength = 5;

  engine::Ref<engine::Node> axis;  // the child "axis", which shakes

  void OnCreate() override;
  void IDame(float _damage, engine::Vec2 _pos) override;
  void IDead() override {}
  void IApplyForce(engine::Vec2, engine::Vec2) override {}
};

/// Hands the registry's weapons to fighters.
class DuelistWeaponSelect : public engine::Component {
  TB_COMPONENT(DuelistWeaponSelect, engine::Component)
 public:
  static inline engine::Ref<DuelistWeaponSelect> instance;

  void OnCreate() override { instance = this; }
  void SetWeaponForRagdoll(WeaponName _weaponName, RagdollControl& _ragdollControl);
};

}  // namespace Jungle::Rumble
