/*
 * Moves a walking mech by its animation and seats a rider on it. The Move animation raises an
 * event, and the handler sets a constant force along the facing if the collision callbacks have
 * counted a foot contact. The seat works apart from the walking: its trigger passes colliders to
 * TrySit, which accepts one living human and then closes until the next enable.
 */
#include "world/vehicles/mechs.h"

#include <algorithm>

#include "engine/physics/collision.h"
#include "engine/scene/node.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/utils/extensions.h"
#include "humans/base_body_part_controller.h"
#include "humans/human_controller.h"
#include "sandbox/game_context.h"
#include "world/vehicles/vehicle_helpers.h"

namespace Bramwick {

using engine::Node;
using PyxenFramework::TransformExtension;

// ---- the seat

void MechSeat::Find(Node& root) {
  trPointSit = &RequireChild(root, "pointSit");
  colliderSit = RequireChild(root, "colliderSit").get<engine::Collider>();
  if (!colliderSit) engine::fault("{}: the seat has no trigger", root.path());
}

bool MechSeat::TrySit(engine::Rigidbody& mech, engine::Collider& other) {
  if (!isSitSlotAvailable || !trPointSit || !colliderSit || other.isTrigger) return false;
  BaseBodyPartController* limb = other.node().get<BaseBodyPartController>();
  // The limb may sit on the collider's own node or on the body the collider belongs to, so both
  // are tried.
  if (!limb && other.attachedRigidbody())
    limb = other.attachedRigidbody()->node().get<BaseBodyPartController>();
  // Limbs without a human (the alien bug) have nobody to seat, and the dead do not climb on.
  if (!limb || !limb->humanController || limb->IsParentDied()) return false;
  // Closed before the human is attached, so the same human's other limbs cannot seat them a second
  // time.
  isSitSlotAvailable = false;
  rider = &limb->humanController->node();
  colliderSit->node().setActive(false);
  limb->humanController->ApplyToChair(mech, *trPointSit, kScaleHuman);
  return true;
}

// ---- the scout mech

void QuadmechScoutController::OnCreate() {
  BaseObjectController::OnCreate();
  mAnimator = &node().require<engine::Animator>();
  constanceForceBody = &node().require<engine::ConstantForce>();
  for (const char* leg : kLegs) {
    auto* foot = RequireChild(RequireChild(node(), leg), "foot").get<engine::Collider>();
    if (!foot) engine::fault("{}: {} has no foot collider", node().path(), leg);
    colliderFoots.emplace_back(foot);
  }
  seat.Find(node());
  breakEffect = &RequireChild(node(), "breakEffect");
  const auto& row = game().catalogue().GetDataItem(objectID);
  forceMove = row.Para(1, forceMove);
  currentHealth = row.Para(2, 300);
}

void QuadmechScoutController::OnEnable() {
  mAnimator->play("Idle");
  // Contacts counted before a disable must not carry over, or the mech would push with no foot
  // down.
  cntFootCollision = 0;
  constanceForceBody->relativeForce = {0, 0};
  seat.isSitSlotAvailable = true;
  if (seat.colliderSit) seat.colliderSit->node().setActive(true);
}

bool QuadmechScoutController::isFoot(const engine::Collider* c) const {
  return c && std::any_of(colliderFoots.begin(), colliderFoots.end(),
                          [c](const engine::Ref<engine::Collider>& f) { return f.get() == c; });
}

void QuadmechScoutController::OnCollisionEnter(const engine::Collision& collision) {
  // This counts contacts, not feet: one foot touching two bodies counts 2, and both must end
  // before the push stops.
  if (isFoot(collision.ownCollider)) ++cntFootCollision;
}

void QuadmechScoutController::OnCollisionExit(const engine::Collision& collision) {
  // The floor at 0 covers an exit that arrives after the count was reset; at -1 the next real
  // contact would go unnoticed.
  if (isFoot(collision.ownCollider)) cntFootCollision = std::max(0, cntFootCollision - 1);
}

void QuadmechScoutController::OnTriggerEnter(engine::Collider& other) {
  if (mRigidbody2D) seat.TrySit(*mRigidbody2D, other);
}

void QuadmechScoutController::OnAnimationEvent(std::string_view name) {
  if (name == "TurnOnConstanceForceBody") TurnOnConstanceForceBody();
}

void QuadmechScoutController::Active() {
  if (isBreaked) return;
  BaseObjectController::Active();
  dictStatusActions.set(ActionObjectType::Active, true);
  mAnimator->play("Move");
}

void QuadmechScoutController::Deactive() {
  if (isBreaked) return;
  BaseObjectController::Deactive();
  dictStatusActions.set(ActionObjectType::Active, false);
  mAnimator->play("Idle");
  constanceForceBody->relativeForce = {0, 0};
}

void QuadmechScoutController::Clear() {
  BaseObjectController::Clear();
  Deactive();
}

void QuadmechScoutController::TurnOnConstanceForceBody() {
  const float push = node().localScale().x > 0 ? forceMove : -forceMove;
  // Contact is read only when the event fires, so the force holds until the next step even if the
  // feet leave the ground meanwhile. Facing left with the default force gives -2000.
  constanceForceBody->relativeForce = {cntFootCollision > 0 ? push : 0, 0};
  game().PlaySound(node(), "Sounds/mechStep");
}

void QuadmechScoutController::ShowWrecked() {
  mAnimator->play("Dead");
  // A constant force keeps acting until it is changed, so the wreck would go on sliding without
  // this.
  constanceForceBody->relativeForce = {0, 0};
}

}  // namespace Bramwick
