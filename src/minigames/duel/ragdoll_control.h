#pragma once
// The duel's fighter: a ragdoll of jointed bodies steered by an on-screen stick. Pushing the stick swings
// the weapon hand that way and kicks the legs in turn; holding it up while a foot is down jumps; letting
// go fires the held weapon's skill. Its limbs share one health. The host scene judges the duel.
#include <string>
#include <vector>

#include "engine/physics/forces.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/ui/widgets/joystick.h"
#include "minigames/duel/iduelist_damager.h"

namespace Jungle::Rumble {

class WeaponBase;
class RagdollControl;

/// A limb that weapons and bullets hurt; the damage comes off its fighter's health.
class DuelistRagdollPart : public engine::Component, public IDuelistDamager {
  TB_COMPONENT(DuelistRagdollPart, engine::Component)
 public:
  engine::Ref<RagdollControl> ragdollControl;

  void IDame(float _damage, engine::Vec2 _pos) override;
  void IDead() override {}
  void IApplyForce(engine::Vec2, engine::Vec2) override {}
};

/// A foot: it also counts the contacts its fighter stands on (any contact counts).
class DuelistRagdollFoot : public DuelistRagdollPart {
  TB_COMPONENT(DuelistRagdollFoot, DuelistRagdollPart)
 public:
  void OnCollisionEnter(const engine::Collision&) override;
  void OnCollisionExit(const engine::Collision&) override;
};

class RagdollControl : public engine::Component {
  TB_COMPONENT(RagdollControl, engine::Component)
 public:
  static constexpr float kLegPhaseSeconds = 0.35f;
  static constexpr float kJumpStickY = 0.6f;       // the stick counts as held up above this
  static constexpr float kJumpHoldSeconds = 0.2f;  // held up that long before a jump
  static constexpr float kJumpEverySeconds = 1;    // at most one jump a second
  static constexpr float kJumpSpeed = 50;          // the torso's upward speed, units a second
  static constexpr float kStill = 1e-10f;          // squared length of a stick let go

  engine::Ref<engine::Joystick> joystick;
  /// Leg torques (newton metres) of the two legs' upper and lower parts.
  float upLegForce1 = 0, upLegForce2 = 0, midLegForce1 = 0, midLegForce2 = 0;
  /// The weapon hand's speed (units a second) at full deflection.
  float forceToWeapon = 0;
  /// The fighter's layer, given to its weapon.
  std::string bodyLayer = "Default";
  /// The facing sign of the leg torques.
  int direction = 1;
  float maxHeath = 100;
  TB_FIELDS(joystick, upLegForce1, upLegForce2, midLegForce1, midLegForce2, forceToWeapon, bodyLayer,
            direction, maxHeath)

  engine::Ref<engine::ConstantForce> upLeg1, upLeg2, midLeg1, midLeg2;
  engine::Ref<engine::Rigidbody> handRb2;    // "lowArm1", the weapon hand
  engine::Ref<engine::Rigidbody> upBodyRb2;  // "body1", the torso that jumps
  engine::Ref<engine::Node> weaponParent;
  engine::Ref<WeaponBase> weaponHolding;
  std::vector<engine::Ref<DuelistRagdollPart>> duelistRagdollParts;

  float heath = 100;
  int footTouchGround = 0;
  bool isMove = false;
  engine::Vec2 joystickDirection, lastJoystickDirection;
  float timeWailJump = 0;  // seconds the stick has been held up
  double lastTimeJump = 0;

  void OnCreate() override;
  void OnEnable() override { SetStart(); }
  void OnUpdate() override;

  void SetStart() { heath = maxHeath; }
  void Dead();
  bool IsDead() const { return heath <= 0; }
  /// Health -= damage, never below 0; at 0 the fighter dies.
  void DamagerInBodyPart(float _damager);
  WeaponBase* GetWeaponHolding() const { return weaponHolding.get(); }
  /// Returns the held weapon to the duel's pool and takes this one into the hand, on the fighter's layer.
  void ChangerWeaponHolding(WeaponBase& _weaponBase);

 private:
  bool JumpTest();
  void Jump();
};

}  // namespace Jungle::Rumble
