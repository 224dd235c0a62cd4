/*
 * Turns a body toward its target angle, answers hits on the dummy with a shake and an effect, and
 * spawns a weapon into a fighter's hand.
 */
#include "minigames/duel/duel_props.h"

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/utils/extensions.h"
#include "minigames/duel/duelist_pool.h"
#include "minigames/duel/duelist_prefabs.h"
#include "minigames/duel/ragdoll_control.h"
#include "minigames/duel/weapon_base.h"

namespace Jungle::Rumble {

void BalanceRagdoll::OnUpdate() {
  if (!rb) return;
  const float now = rb->rotation();
  const float toTarget = engine::deltaAngle(now, targetRotation);
  // The clamp stops the turn at the target instead of past it. Force 10 and a step of 0.02 give
  // 0.2, so a body 50 degrees off turns 10.
  const float share = engine::clamp01(force * scene().time().fixedDeltaTime);
  rb->moveRotation(now + share * toTarget);
}

void Doll::OnCreate() {
  axis = PyxenFramework::TransformExtension::FindTransformRecursive(node(), "axis");
  if (!axis) engine::fault("{} has no child 'axis'", node().path());
}

// The damage is ignored. A hit during a shake starts no second one, yet still shows its effect.
void Doll::IDame(float, engine::Vec2 _pos) {
  if (!scene().tweens().isTweening(axis.get()))
    scene().tweens().shakeScale(this, *axis, kShakeSeconds, {kShakeStrength, kShakeStrength});
  DuelistPool::Spawn(DuelistPrefabs::instance->GetPrefabs(EffectName::hitBody), _pos, 0);
}

void DuelistWeaponSelect::SetWeaponForRagdoll(WeaponName _weaponName, RagdollControl& _ragdollControl) {
  engine::Node& weapon = DuelistPool::Spawn(DuelistPrefabs::instance->GetPrefabs(_weaponName), {}, 0);
  _ragdollControl.ChangerWeaponHolding(weapon.require<WeaponBase>());
}

}  // namespace Jungle::Rumble
