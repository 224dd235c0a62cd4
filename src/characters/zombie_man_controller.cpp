#include "characters/zombie_man_controller.h"

#include "engine/physics/collision.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/utils/extensions.h"
#include "humans/base_body_part_controller.h"

namespace Bramwick {

void ZombieManController::OnCreate() {
  HumanController::OnCreate();
  if (engine::Node* mouth =
          PyxenFramework::TransformExtension::FindTransformRecursive(node(), "colliderMouth"))
    colliderMouth = mouth->get<engine::Collider>();
}

void ZombieManController::OnStart() {
  HumanController::OnStart();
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
  head->relativeForce = {node().localScale().x > 0 ? r : -r, kHunchDown};
  if (!IsOnGround()) head->relativeForce = {};
}

void ZombieManController::OnChangeLegWalk() {
  HumanController::OnChangeLegWalk();
  if (engine::ConstantForce* head = force({BodyType::Head, true})) head->relativeForce = {};
}

void ZombieManController::OnCollisionEnter(const engine::Collision& collision) {
  if (isDied || !colliderMouth || collision.ownCollider != colliderMouth.get() || collision.contacts.empty())
    return;
  engine::Node& other = collision.node();
  auto* limb = other.get<BaseBodyPartController>();
  auto* effect = other.get<IEffectHuman>();
  if (!limb || !effect || limb->GetMaterialObject() != MaterialType::Meat) return;
  const engine::Vec2 at = collision.contacts[0].point;
  effect->BleedingEffect(at, kBiteRadius, kBiteHardness);
  if (scene().random().rangeInt(0, 100) < kBiteHurtOdds)
    if (auto* hurt = other.get<IDamage>()) hurt->TakeDamage(kBiteDamage, at, SourceTakeDamage::Trigger);
}

}  // namespace Bramwick
