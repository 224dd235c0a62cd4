/*
 * Adds three things to the human: an auto attack that starts on landing, a shove on the head while
 * walking, and a bite when the mouth touches flesh. The shove is set in `AnimWalkTween` and
 * cleared in `OnChangeLegWalk`, so it lasts for part of a step only.
 */
#include "characters/zombie_man_controller.h"

#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/utils/extensions.h"
#include "humans/base_body_part_controller.h"
#include "sandbox/game_context.h"

namespace Bramwick {

void ZombieManController::OnCreate() {
  HumanController::OnCreate();
  if (engine::Node* mouth =
          PyxenFramework::TransformExtension::FindTransformRecursive(node(), "colliderMouth"))
    colliderMouth = mouth->get<engine::Collider>();
}

void ZombieManController::OnStart() {
  HumanController::OnStart();
  // The check repeats until the first contact with the ground, switches the attack on once and
  // then kills itself.
  tweenCheckTriggerGround = scene().tweens().every(this, kLandingCheckPeriod, [this] {
    if (!IsOnGround()) return;
    AutoAttack(true);
    tweenCheckTriggerGround.kill();
  });
}

void ZombieManController::OnDisable() {
  HumanController::OnDisable();
  tweenCheckTriggerGround.kill();
}

void ZombieManController::AnimWalkTween() {
  HumanController::AnimWalkTween();
  engine::ConstantForce* head = force({BodyType::Head, true});
  if (!head) return;
  const float r = static_cast<float>(scene().random().rangeInt(0, kHunchForwardRange));
  // The forward part follows the facing: with r at 40, a zombie facing left gets {-40, -160}. In
  // the air the line below drops the shove again.
  head->relativeForce = {node().localScale().x > 0 ? r : -r, kHunchDown};
  if (!IsOnGround()) head->relativeForce = {};
}

void ZombieManController::OnChangeLegWalk() {
  HumanController::OnChangeLegWalk();
  if (engine::ConstantForce* head = force({BodyType::Head, true})) head->relativeForce = {};
}

void ZombieManController::OnTriggerEnter(engine::Collider& other) {
  if (isDied || !colliderMouth || !colliderMouth->enabled()) return;
  // A collider may sit on a child of the limb, so the parts are looked up on the node of its body,
  // or on its own node when it has none.
  engine::Node& target = other.attachedRigidbody() ? other.attachedRigidbody()->node() : other.node();
  auto* limb = target.get<BaseBodyPartController>();
  auto* effect = target.get<IEffectHuman>();
  if (!limb || !effect || limb->GetHumanControll() == this || limb->GetMaterialObject() != MaterialType::Meat)
    return;
  const engine::Vec2 at = colliderMouth->node().position();
  effect->BleedingEffect(at, kBiteRadius, kBiteHardness);
  game().PlaySound(node(), "Sounds/zombieBite");
  // The wound above comes with each bite, the damage only with some: a draw of 14 hurts, 15 does
  // not.
  if (scene().random().rangeInt(0, 100) < kBiteHurtOdds)
    if (auto* hurt = target.get<IDamage>()) hurt->TakeDamage(kBiteDamage, at, SourceTakeDamage::Trigger);
}

}  // namespace Bramwick
