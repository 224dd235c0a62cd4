/*
 * Turns the stick into hand velocity, leg torques, jumps and skill use, and gathers the limbs'
 * damage into one health value. OnCreate finds the named parts and links each limb to the fighter,
 * so limbs can report hits and feet their contacts. OnUpdate steers a living fighter, then
 * compares the stick with the previous frame's to notice its release. The leg routine starts when
 * isMove is set and is stopped when it is cleared, by centring x or by death.
 */
#include "minigames/duel/ragdoll_control.h"

#include "engine/motion/routine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/utils/extensions.h"
#include "minigames/duel/duelist_pool.h"
#include "minigames/duel/duelist_prefabs.h"
#include "minigames/duel/weapon_base.h"

namespace Jungle::Rumble {

namespace {
engine::Node& part(const engine::Node& fighter, std::string_view name) {
  engine::Node* n = PyxenFramework::TransformExtension::FindTransformRecursive(fighter, name);
  // Failing here at creation lets the rest of the class use the parts without null checks.
  if (!n) engine::fault("{} has no part '{}'", fighter.path(), name);
  return *n;
}

/// The legs kick in turn, each phase `kLegPhaseSeconds` long, until the stick comes back to the middle.
engine::Routine kickLegs(RagdollControl& f) {
  for (;;) {
    f.upLeg1->torque = f.upLegForce1 * static_cast<float>(f.direction);
    f.midLeg1->torque = f.midLegForce1 * static_cast<float>(f.direction);
    f.upLeg2->torque = f.upLegForce2 * static_cast<float>(f.direction);
    f.midLeg2->torque = f.midLegForce2 * static_cast<float>(f.direction);
    co_await engine::Seconds(RagdollControl::kLegPhaseSeconds);
    // The legs trade forces: with upLegForce1 at 100, upLegForce2 at -40 and direction 1, upLeg1
    // gets 100 then -40 while upLeg2 gets -40 then 100. A direction of -1 flips the signs.
    f.upLeg1->torque = f.upLegForce2 * static_cast<float>(f.direction);
    f.midLeg1->torque = f.midLegForce2 * static_cast<float>(f.direction);
    f.upLeg2->torque = f.upLegForce1 * static_cast<float>(f.direction);
    f.midLeg2->torque = f.midLegForce1 * static_cast<float>(f.direction);
    co_await engine::Seconds(RagdollControl::kLegPhaseSeconds);
  }
}
}  // namespace

// ---- limbs

void DuelistRagdollPart::IDame(float _damage, engine::Vec2 _pos) {
  if (ragdollControl) ragdollControl->DamagerInBodyPart(_damage);
  DuelistPool::Spawn(DuelistPrefabs::instance->GetPrefabs(EffectName::hitBody), _pos, 0);
}

void DuelistRagdollFoot::OnCollisionEnter(const engine::Collision&) {
  // Both feet add to one count, so standing on two contacts gives 2 and lifting one foot leaves 1,
  // which still allows a jump.
  if (ragdollControl) ++ragdollControl->footTouchGround;
}

void DuelistRagdollFoot::OnCollisionExit(const engine::Collision&) {
  if (ragdollControl) --ragdollControl->footTouchGround;
}

// ---- the fighter

void RagdollControl::OnCreate() {
  // This reaches only what hangs below the fighter now; a weapon taken later gets the layer in
  // ChangerWeaponHolding.
  PyxenFramework::TransformExtension::ChangeLayerChilds(node(), scene().layers().require(bodyLayer));
  upLeg1 = &part(node(), "upLeg1").require<engine::ConstantForce>();
  upLeg2 = &part(node(), "upLeg2").require<engine::ConstantForce>();
  midLeg1 = &part(node(), "midLeg1").require<engine::ConstantForce>();
  midLeg2 = &part(node(), "midLeg2").require<engine::ConstantForce>();
  handRb2 = &part(node(), "lowArm1").require<engine::Rigidbody>();
  upBodyRb2 = &part(node(), "body1").require<engine::Rigidbody>();
  weaponParent = &part(node(), "weaponParent");
  for (DuelistRagdollPart* p : node().getAllInChildren<DuelistRagdollPart>(true)) {
    p->ragdollControl = this;
    duelistRagdollParts.emplace_back(p);
  }
}

void RagdollControl::OnUpdate() {
  const engine::Vec2 stick = joystick ? joystick->direction() : engine::Vec2{};
  if (!IsDead()) {
    joystickDirection = stick;
    if (joystickDirection.x != 0) {
      // isMove makes the routine start once per push; without it each frame would start another.
      if (!isMove) {
        isMove = true;
        scene().routines().start(this, kickLegs(*this));
      }
      handRb2->setVelocity(joystickDirection * forceToWeapon);
      if (JumpTest()) Jump();
    } else if (isMove) {
      isMove = false;
      scene().routines().stopAll(this);
    }
  }
  // Letting go of the stick fires the skill; a dead fighter fires nothing.
  if (stick.lengthSquared() < kStill && lastJoystickDirection.lengthSquared() >= kStill && !IsDead())
    if (WeaponBase* weapon = weaponHolding.get()) weapon->UseSkill();
  // Stored last, and for a dead fighter too, so the comparison above sees a release in one frame
  // only and the skill fires once.
  lastJoystickDirection = stick;
}

bool RagdollControl::JumpTest() {
  if (footTouchGround <= 0) return false;
  if (joystickDirection.y <= kJumpStickY) {
    timeWailJump = 0;
    return false;
  }
  timeWailJump += scene().time().deltaTime;
  const double now = scene().time().time;
  if (timeWailJump <= kJumpHoldSeconds || now <= lastTimeJump + kJumpEverySeconds) return false;
  lastTimeJump = now;
  timeWailJump = 0;
  return true;
}

// Replaces the vertical speed and keeps the horizontal one.
void RagdollControl::Jump() { upBodyRb2->setVelocity({upBodyRb2->velocity().x, kJumpSpeed}); }

void RagdollControl::Dead() {
  heath = 0;
  isMove = false;
  scene().routines().stopAll(this);
  if (WeaponBase* weapon = weaponHolding.get()) weapon->StopSkill();
}

void RagdollControl::DamagerInBodyPart(float _damager) {
  heath -= _damager;
  // Dead sets health back to 0, so 10 minus 25 does not stay at -15. Later hits come through here
  // again, so StopSkill must bear repeated calls.
  if (heath <= 0) Dead();
}

void RagdollControl::ChangerWeaponHolding(WeaponBase& _weaponBase) {
  // Taking the weapon already held must not send it to the pool.
  if (WeaponBase* held = weaponHolding.get(); held && held != &_weaponBase)
    DuelistPool::Despawn(&held->node());
  weaponHolding = &_weaponBase;
  engine::Node& w = _weaponBase.node();
  w.setParent(weaponParent.get(), false);
  w.setLocalPosition({});
  w.setLocalRotation(0);
  w.setActive(true);
  _weaponBase.SetLayer(scene().layers().require(bodyLayer));
}

}  // namespace Jungle::Rumble
