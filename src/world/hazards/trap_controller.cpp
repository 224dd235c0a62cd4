/*
 * Turns a hard blow on the plate into a snap, and the snap into wounds. OnCollisionEnter calls
 * Active, which starts the closing animation; that animation's events then set and clear
 * isActiving, and only in between do spike contacts reach hurt. The Active status stays set after
 * the animation ends, so the plate does not answer again until Deactive clears it.
 */
#include "world/hazards/trap_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collision.h"
#include "engine/scene/node.h"
#include "framework/utils/extensions.h"
#include "framework/utils/ultils_funtion.h"
#include "sandbox/game_context.h"
#include "sandbox/highlight.h"

namespace Bramwick {

using engine::Node;
using PyxenFramework::TransformExtension;

namespace {
constexpr const char* kJaws[] = {"trap_left", "trap_right"};
}

void TrapController::OnCreate() {
  BaseObjectController::OnCreate();
  mAnimator = &node().require<engine::Animator>();
  for (const char* name : kJaws) {
    Node& jaw = node().require(name);
    // Spikes are looked for only under a jaw's first child; a jaw without children adds none.
    if (jaw.childCount() == 0) continue;
    for (engine::Collider* c : jaw.child(0).getAllInChildren<engine::Collider>(true))
      spikesCollider.emplace_back(c);
  }
  // The plate is optional: without its collider no blow snaps the trap, though Active still does.
  if (Node* plate = TransformExtension::FindTransformRecursive(node(), "collidertrap"))
    colliderTrap = plate->get<engine::Collider>();
}

void TrapController::CreateMainHighlightObject() {
  // One highlight on each jaw instead of one on the whole trap.
  for (const char* name : kJaws)
    if (auto* sprite = node().require(name).get<engine::SpriteRenderer>())
      hightLightObjects.emplace_back(&CreateHighLightSprite(*sprite));
}

void TrapController::OnStart() { HideHighLight(); }

void TrapController::ShowHighLight(engine::Color colorOverlay) {
  Highlight::ShowAll(hightLightObjects, colorOverlay);
}

void TrapController::HideHighLight() { Highlight::HideAll(hightLightObjects); }

void TrapController::Active() {
  BaseObjectController::Active();
  dictStatusActions.set(ActionObjectType::Active, true);
  mAnimator->play("Active", 0);
  game().PlaySound(node(), "Sounds/trapSnap");
}

void TrapController::Deactive() {
  BaseObjectController::Deactive();
  // Opening may cut the closing animation short before its end event, so the wounding window is
  // closed here as well.
  isActiving = false;
  dictStatusActions.set(ActionObjectType::Active, false);
  mAnimator->play("Open", 0);
  listObjectTakedamage.clear();
}

void TrapController::OnAnimationEvent(std::string_view name) {
  if (name == "StartActiveAnimEvent") {
    StartActiveAnimEvent();
  } else if (name == "EndActiveAnimEvent") {
    EndActiveAnimEvent();
  }
}

void TrapController::StartActiveAnimEvent() {
  // Each snap starts with an empty list, so a body wounded by the last one can be wounded again.
  listObjectTakedamage.clear();
  isActiving = true;
}

void TrapController::EndActiveAnimEvent() { isActiving = false; }

bool TrapController::isSpike(const engine::Collider* c) const {
  // The cast serves only to build a reference for the comparison; the collider is not changed.
  return c &&
         std::find(spikesCollider.begin(), spikesCollider.end(),
                   engine::Ref<engine::Collider>(const_cast<engine::Collider*>(c))) != spikesCollider.end();
}

void TrapController::OnCollisionEnter(const engine::Collision& collision) {
  // Spikes come first and return, so a contact on them while they wound is not also weighed as a
  // blow on the plate.
  if (isActiving && isSpike(collision.ownCollider)) {
    hurt(collision);
    return;
  }
  // Only something with a rigidbody, landing on the plate itself, can set off a trap that is not
  // yet shut.
  if (dictStatusActions.at(ActionObjectType::Active) || !collision.rigidbody || !colliderTrap ||
      collision.ownCollider != colliderTrap.get())
    return;
  const float blow = PyxenFramework::UltilsFuntion::ComputeTotalImpulse(collision).length();
  // The blow needed grows with size: at x scale 2 it must exceed 3 * 2 = 6, and exactly 6 does not
  // snap. The absolute value keeps the threshold positive for a mirrored trap.
  if (blow > kSnapImpulse * std::abs(node().localScale().x)) Active();
}

void TrapController::hurt(const engine::Collision& collision) {
  Node& other = collision.node();
  const engine::Ref<Node> ref(&other);
  // Victims are told apart by node, so two spikes or several contacts on one node wound it once,
  // while separate nodes are each wounded.
  if (std::find(listObjectTakedamage.begin(), listObjectTakedamage.end(), ref) != listObjectTakedamage.end())
    return;
  listObjectTakedamage.push_back(ref);
  const engine::Vec2 at = collision.contacts.empty() ? other.position() : collision.contacts.front().point;
  // A larger trap hurts more: damage 10 at scale 0.5 deals 5.
  if (auto* target = other.get<IDamage>())
    target->TakeDamage(damage * std::abs(node().localScale().x), at, SourceTakeDamage::Bullet);
  // The damage may have destroyed the node, so it is tested before the bleeding is applied.
  if (!ref) return;
  if (auto* limb = other.get<IEffectHuman>()) limb->BleedingEffect(at, kWoundRadius, kWoundHardness);
}

}  // namespace Bramwick
