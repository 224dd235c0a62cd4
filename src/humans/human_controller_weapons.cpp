// The human's hands: picking up the nearest weapon or accessory, binding a weapon with joints, letting
// go, auto attack, drag aiming and sitting on a chair.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/motion/routine.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/utils/extensions.h"
#include "humans/base_body_part_controller.h"
#include "humans/human_controller.h"

#include <cmath>
#include <optional>
#include "sandbox/base_object_controller.h"
#include "sandbox/game_context.h"
#include "sandbox/wall_ahead.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;

namespace {
constexpr const char* kLockedToast = "Unlock the item before picking it up";
constexpr float kFarAway = 2147483648.0f;  // 2^31
/// Units a walker with nobody in reach must get on in one auto-attack step not to count as stuck.
constexpr float kStuckWalk = 0.05f;
/// Units from its enemy within which a fighter stands and strikes rather than walks.
constexpr float kMeleeReach = 1.5f;

bool isLocked(GameContext& game, ObjectID id) {
  if (!game.catalogue().IsItemLocked(id)) return false;
  game.ShowToast(kLockedToast);
  return true;
}
/// How far along the barrel, in units, a weapon aimed behind it is pulled.
constexpr float kMinAimReach = 0.15f;

/// The point of the weapon's own axis nearest the aim, in the weapon's coordinates.
Vec2 barrelFootOfAim(const Node& weapon, bool vertical, Vec2 posTarget) {
  // The pulled point is the foot of the aim on the barrel's line, so that the pull runs straight across
  // the barrel and only turns it, and ends on the aim with nothing left to drag the holder. Pulled from
  // further out, most of the pull would run back along the barrel toward the grip (the joint answers
  // with the weapon's whole mass along the barrel but only its small turning inertia across it) and
  // swing the arm backwards: an aim high above the head ended with the barrel pointing at the ground.
  // An aim off the barrel's back half pulls the weapon's middle, and so swings the hand toward it.
  const Vec2 local = vertical ? Vec2{0, 1} : Vec2{1, 0};
  const Vec2 axis = weapon.transformDirection(local);
  const float unit = axis.length();
  if (unit <= 0) return {0, 0};
  // Aimed behind the barrel, the foot would be the weapon's origin, which no pull can turn: a point a
  // little way along the barrel is pulled instead, and the pull turns the barrel round the short way.
  const float along = std::max(engine::dot(posTarget - weapon.position(), axis) / unit, kMinAimReach);
  return local * (along / unit);
}
}  // namespace

// ---- holding

void HumanController::HoldWeapon(engine::Rigidbody& rigiWeapon) {
  if (isDied || isHoldWeapon) return;
  Node& weaponNode = rigiWeapon.node();
  auto* weapon = weaponNode.get<IGeneralObject>();
  if (!weapon) return;
  if (isLocked(game(), weapon->GetObjectId())) return;
  weapon->HumanPickup(node().layer(), this);
  holdingWeapon = &weaponNode;
  const bool facingRight = node().localScale().x > 0;
  if (weapon->IsVerticleObject()) {
    weapon->ForceSetScale(true, facingRight);
  } else {
    weapon->ForceSetScale(facingRight, true);
  }
  gripWeapon(rigiWeapon);
  // Every kind of held item tells the hands when it is deleted, those that fly beside the hand too, so
  // that a deleted one never stays held.
  if (auto* item = weaponNode.get<BaseObjectController>()) {
    weaponWatched_ = item;
    weaponDestroySubscription_ = item->onDestroyThis.subscribe(
        engine::Ref<engine::Object>(this), [this](engine::Ref<Node> gone) { OnDestroyHoldWeapon(gone); });
  }
  setStatusAll(ActionObjectType::Active, true);
  isHoldWeapon = true;
}

void HumanController::gripWeapon(engine::Rigidbody& rigiWeapon) {
  Node& weaponNode = rigiWeapon.node();
  auto* weapon = weaponNode.get<IGeneralObject>();
  if (!weapon) return;
  const bool autoItem = weaponNode.get<IActiveWhileAutoAttack>() != nullptr;
  const auto* item = weaponNode.get<BaseObjectController>();
  const bool hangs = item && item->hangsFromHand;
  if ((!autoItem || hangs) && trHandBackHoldWeapon && trPointBackHoldWeapon) {
    const Vec2 offset = weapon->GetOffsetHumanHold();
    // The grip in the weapon's own coordinates: anchors follow the weapon's scale, mirror included, so
    // the signs that the grip offset takes from the scale come off again.
    const Vec2 scale = weaponNode.localScale();
    const Vec2 gripLocal{scale.x < 0 ? -offset.x : offset.x, scale.y < 0 ? -offset.y : offset.y};
    // Turned to the hand, then placed so that its grip sits in the hand: the joints start at rest. A
    // world angle is that of the node's own up axis, mirror or not, so a human facing left turns the
    // weapon the other way from its hand: it holds it as the mirror image of a human facing right.
    const float turn = weapon->GetAngleOffsetHumanHold();
    rigiWeapon.setRotation(trHandBackHoldWeapon->node().rotation() +
                           (node().localScale().x < 0 ? -turn : turn));
    const Vec2 gripOffset = weaponNode.transformPoint(gripLocal) - weaponNode.position();
    rigiWeapon.setPosition(trPointBackHoldWeapon->position() - gripOffset);
    auto* handBody = trHandBackHoldWeapon->mRigidbody2D.get();
    const Vec2 grip = trHandBackHoldWeapon->node().inverseTransformPoint(trPointBackHoldWeapon->position());
    if (!autoItem) {
      auto& fixed = weaponNode.add<engine::FixedJoint>();
      fixed.connectedBody = handBody;
      fixed.enableCollision = true;
      fixed.autoConfigureConnectedAnchor = false;
      fixed.connectedAnchor = grip;
      fixed.anchor = gripLocal;
      jointConnectWeapons.emplace_back(&fixed);
      if (auto* twoHand = weaponNode.get<ITwoHandHoldWeapon>(); twoHand && trHandFrontHoldWeapon) {
        auto& hinge = weaponNode.add<engine::HingeJoint>();
        hinge.connectedBody = trHandFrontHoldWeapon->mRigidbody2D.get();
        hinge.enableCollision = true;
        hinge.autoConfigureConnectedAnchor = false;
        // The hands share one grip point, at the same place on each hand: the front hand's anchor is a
        // point of that hand, whatever its pose. Taken from where the back hand's grip happened to be, a
        // weapon gripped again as its holder turned pulled the front arm a little further out each time.
        hinge.connectedAnchor = grip;
        const Vec2 second = twoHand->GetOffsetPoint2Connected();
        hinge.anchor = {scale.x < 0 ? -second.x : second.x, scale.y < 0 ? -second.y : second.y};
        jointConnectWeapons.emplace_back(&hinge);
      }
    } else {
      auto& relative = weaponNode.add<engine::RelativeJoint>();
      relative.connectedBody = handBody;
      relative.enableCollision = true;
      // The offset runs from the hand's grip, so that the staff turns about the hand's grip, not the
      // hand's middle.
      relative.autoConfigureConnectedAnchor = false;
      relative.connectedAnchor = grip;
      relative.autoConfigureOffset = false;
      relative.linearOffset = {0, 0};
      relative.maxTorque = kStaffMaxTorque;
      relative.maxForce = kStaffMaxForce;
      jointConnectWeapons.emplace_back(&relative);
    }
  }
}

void HumanController::releaseGrip() {
  for (auto& joint : jointConnectWeapons)
    if (joint) {
      joint->setEnabled(false);
      joint->destroy();
    }
  jointConnectWeapons.clear();
}

void HumanController::unbindWeapon() {
  if (weaponWatched_ && weaponDestroySubscription_ != 0)
    weaponWatched_->onDestroyThis.unsubscribe(weaponDestroySubscription_);
  weaponWatched_ = nullptr;
  weaponDestroySubscription_ = 0;
  releaseGrip();
}

void HumanController::DropWeapon() {
  if (isHoldWeapon) {
    StopAimTarget();
    if (holdingWeapon) {
      if (auto* weapon = holdingWeapon->get<IGeneralObject>()) {
        weapon->HumanDrop();
        weapon->StopHoldActive();
      }
    }
    holdingWeapon = nullptr;
    unbindWeapon();
    isHoldWeapon = false;
    setStatusAll(ActionObjectType::Active, false);
    StopAutoAttack();
  }
  LandJetpack();
}

Node* HumanController::firstWornJetpackNode() const {
  for (const auto& [limb, accessory] : dictAccessoriesBody)
    if (accessory && accessory->get<IFlyingAccessory>()) return accessory.get();
  return nullptr;
}

IFlyingAccessory* HumanController::firstWornJetpack() const {
  Node* jetpack = firstWornJetpackNode();
  return jetpack ? jetpack->get<IFlyingAccessory>() : nullptr;
}

void HumanController::LaunchJetpack() {
  Node* jetpack = firstWornJetpackNode();
  if (!jetpack || isUsingJetpack) return;
  // Flying before the jetpack starts: switched on from its own menu, a worn jetpack hands its start to
  // its wearer unless the wearer already flies it.
  isUsingJetpack = true;
  StopUpdateContanceForce();
  if (auto* actions = jetpack->get<IBaseActionObject>()) {
    actions->Active();
    actions->HoldActive();
  }
  setStatusAll(ActionObjectType::Active, true);
}

void HumanController::LandJetpack() {
  // Landed before the jetpack stops, for the same reason.
  isUsingJetpack = false;
  if (Node* jetpack = firstWornJetpackNode())
    if (auto* actions = jetpack->get<IBaseActionObject>()) actions->Deactive();
  StartUpdateConstanceForce();
  setStatusAll(ActionObjectType::Active, false);
}

void HumanController::OnDestroyHoldWeapon(engine::Ref<Node>) {
  // The weapon is going: its joints go with it, and the hands are free again.
  weaponDestroySubscription_ = 0;
  weaponWatched_ = nullptr;
  DropWeapon();
}

void HumanController::PickWeaponNearest(float radius) {
  if (isHoldWeapon || scene().time().timeScale == 0) return;
  const Node& centre = trLowerBody ? trLowerBody->node() : node();
  const auto hits = scene().physics().boxCastAll(centre.position(), {radius, radius}, 0, {0, 0}, 0,
                                                 PyxenFramework::LayermaskConfig::maskCanSelect);
  float best = kFarAway;
  engine::Rigidbody* chosen = nullptr;
  for (const engine::RaycastHit& hit : hits) {
    if (!hit.collider) continue;
    engine::Rigidbody* body = hit.collider->attachedRigidbody();
    if (!body) continue;
    auto* item = body->node().get<IGeneralObject>();
    if (!item || !item->IsHumanCanHold()) continue;
    if (auto* actions = body->node().get<IBaseActionObject>();
        actions && actions->GetStateAction(ActionObjectType::Freeze))
      continue;
    const float d = engine::distance(hit.point, node().position());
    if (d < best) {
      best = d;
      chosen = body;
    }
  }
  if (chosen) HoldWeapon(*chosen);
  LaunchJetpack();
}

bool HumanController::PickAccessoryNearest(float radius) {
  const Node& centre = trLowerBody ? trLowerBody->node() : node();
  const auto hits = scene().physics().boxCastAll(centre.position(), {radius, radius}, 0, {0, 0}, 0,
                                                 PyxenFramework::LayermaskConfig::maskCanSelect);
  float best = kFarAway;
  IAccessoryObject* chosen = nullptr;
  Node* chosenNode = nullptr;
  for (const engine::RaycastHit& hit : hits) {
    if (!hit.collider) continue;
    engine::Rigidbody* body = hit.collider->attachedRigidbody();
    Node& n = body ? body->node() : hit.collider->node();
    auto* accessory = n.get<IAccessoryObject>();
    if (!accessory) continue;
    const float d = engine::distance(hit.point, node().position());
    if (d < best) {
      best = d;
      chosen = accessory;
      chosenNode = &n;
    }
  }
  if (!chosen) return false;
  if (auto* item = chosenNode->get<IGeneralObject>(); item && isLocked(game(), item->GetObjectId()))
    return false;
  for (auto& part : bodyParts) {
    if (!part || part->bodyType != chosen->TargetBodyPartApply()) continue;
    const bool taken = std::any_of(dictAccessoriesBody.begin(), dictAccessoriesBody.end(),
                                   [&](const auto& e) { return e.first.get() == &part->node() && e.second; });
    if (taken) continue;
    chosen->ApplyAccessoryToHuman(*chosenNode, part->node(), true);
    return true;
  }
  return false;
}

bool HumanController::ApplyAccessories(Node& _accessory, Node& bodyPart, Vec2 offsetLocalPos,
                                       bool applyUseMenuAction) {
  auto worn = std::find_if(dictAccessoriesBody.begin(), dictAccessoriesBody.end(),
                           [&](const auto& e) { return e.first.get() == &bodyPart; });
  if (worn != dictAccessoriesBody.end()) {
    // An accessory deleted from the map frees its limb.
    if (worn->second) return false;
    dictAccessoriesBody.erase(worn);
  }
  auto* accessoryRenderer = _accessory.get<engine::SpriteRenderer>();
  auto* limbRenderer = bodyPart.get<BaseBodyPartController>()
                           ? bodyPart.get<BaseBodyPartController>()->mainRenderer()
                           : bodyPart.get<engine::SpriteRenderer>();
  if (accessoryRenderer && limbRenderer) {
    accessoryRenderer->sortingLayer = limbRenderer->sortingLayer;
    accessoryRenderer->sortingOrder = limbRenderer->sortingOrder + 2;
  }
  game().gameplay().ForceDropObject();
  // Put on from the human's own menu, that menu stays for the next action; its panels close either way.
  if (!applyUseMenuAction) game().HideMenuAction();
  game().HideAllMenuControll();
  _accessory.setLayer(node().layer());
  dictAccessoriesBody.emplace_back(engine::Ref<Node>(bodyPart), engine::Ref<Node>(_accessory));
  if (auto* body = _accessory.get<engine::Rigidbody>()) body->destroy();
  _accessory.setParent(&bodyPart, false);
  _accessory.setLocalTransform(offsetLocalPos, 0, {1, 1});
  return true;
}

// ---- auto attack

void HumanController::AutoAttack(bool isActive) {
  if (auto* thrown = holdingWeapon ? holdingWeapon->get<IThrowWeapon>() : nullptr) {
    // A throwing weapon is thrown whichever way the switch goes: the hand swings it off.
    thrown->Throw(node().localScale().x);
    if (trHandBackHoldWeapon && trHandBackHoldWeapon->mRigidbody2D)
      trHandBackHoldWeapon->mRigidbody2D->setVelocity({facingScale() * kAxeHandSpeed, 0});
    DropWeapon();
    return;
  }
  setStatusAll(ActionObjectType::AutoAttack, isActive);
  if (!isActive) {
    // A worn jetpack stops chasing too, so that its next flight is a plain hover.
    if (Node* jetpack = firstWornJetpackNode())
      if (auto* actions = jetpack->get<IBaseActionObject>()) actions->AutoAttack(false);
    StopAutoAttack();
    return;
  }
  if (isDied) return;
  if (goRangeAttack) {
    goRangeAttack->setActive(true);
    goRangeAttack->setLocalScale({currentRadiusAttack, currentRadiusAttack});
  }
  for (auto& [limb, accessory] : dictAccessoriesBody) {
    auto* actions = accessory ? accessory->get<IBaseActionObject>() : nullptr;
    if (!actions) continue;
    if (accessory->get<IFlyingAccessory>()) {
      actions->AutoAttack(true);
    } else {
      actions->Active();
      actions->HoldActive();
    }
  }
  if (!isUsingJetpack) RunAnimWalk();
  if (holdingWeapon)
    if (auto* actions = holdingWeapon->get<IBaseActionObject>()) {
      if (holdingWeapon->get<IActiveWhileAutoAttack>()) {
        actions->AutoAttack(true);
      } else {
        actions->Active();
      }
    }
  if (corouAutoAttack) scene().routines().stop(corouAutoAttack);
  corouAutoAttack = scene().routines().start(this, ieAutoAttack());
}

engine::Routine HumanController::ieAutoAttack() {
  if (holdingWeapon)
    if (auto* weapon = holdingWeapon->get<IGeneralObject>()) weapon->HoldActive();
  std::optional<float> lastX;  // where it stood at the last step
  for (;;) {
    Node* target = nullptr;
    target = game().gameplay().FindNearestLiveObject(node(), currentRadiusAttack, &node(), currentTeam, true);
    IGeneralObject* weapon = holdingWeapon ? holdingWeapon->get<IGeneralObject>() : nullptr;
    // An enemy it is making its way to: out of its arms' reach, in its own reach or beyond.
    bool enemyAway = target && std::abs(target->position().x - node().position().x) > kMeleeReach;
    if (target) {
      const float tx = target->position().x, x = node().position().x;
      const bool facingRight = node().localScale().x > 0;
      if ((!facingRight && tx > x) || (facingRight && !(tx > x))) FlipAllPart(tx > x);
      if (weapon) weapon->HoldActive();
      if (weapon && weapon->GetCategoryItem() == CategoryItemType::FireArm) {
        auto* living = target->get<ILiveObject>();
        AimHeldGunAt(living ? living->GetRandomPosBody() : target->position());
      }
    } else {
      if (weapon) weapon->StopHoldActive();
      // Nothing in reach: it heads for the nearest enemy beyond its reach (wall_ahead.h).
      const bool facingRight = node().localScale().x > 0;
      const std::optional<bool> enemyRight = NearestEnemyIsRight(node(), &node(), currentTeam);
      const bool right =
          enemyRight ? *enemyRight : FaceRightWithNothingInReach(node(), &node(), currentTeam, facingRight);
      if (right != facingRight) FlipAllPart(right);
      enemyAway = enemyRight.has_value();
      // A gun is held level ahead, at the ready, until an enemy comes into reach. Let go, the arm
      // animation's torques, which carry the gun's mass, swing it over its holder's head: the swing
      // throws the holder forward and the barrel hangs behind him when the next enemy comes.
      if (weapon && weapon->GetCategoryItem() == CategoryItemType::FireArm)
        AimHeldGunAt(holdingWeapon->position() + Vec2{facingScale() * currentRadiusAttack, 0});
    }
    const float x = node().position().x;
    if (enemyAway && lastX && std::abs(x - *lastX) < kStuckWalk && !isUsingJetpack && IsOnGround() &&
        isWalking)
      GetPastWhatStopsIt();
    lastX = x;
    if (!weapon) {
      HandAttackAnim();
    } else if (weapon->GetCategoryItem() == CategoryItemType::Stabbing) {
      HandAttackAnim();
    } else if (weapon->GetCategoryItem() == CategoryItemType::FireArm) {
      HandHoldGunAttackAnim();
    } else {
      ResetHandAnim();
    }
    co_await engine::Seconds(kAutoAttackPeriod);
  }
}

void HumanController::StopAutoAttack() {
  if (holdingWeapon) {
    if (auto* weapon = holdingWeapon->get<IGeneralObject>()) weapon->StopHoldActive();
    if (holdingWeapon->get<IActiveWhileAutoAttack>())
      if (auto* actions = holdingWeapon->get<IBaseActionObject>()) actions->AutoAttack(false);
  }
  if (corouAutoAttack) scene().routines().stop(corouAutoAttack);
  corouAutoAttack = 0;
  ReleaseGunAim();
  ResetHandAnim();
  for (auto& [limb, accessory] : dictAccessoriesBody)
    if (auto* actions = accessory ? accessory->get<IBaseActionObject>() : nullptr) {
      actions->Deactive();
      actions->StopHoldActive();
    }
  // The jetpack was just switched off: its wearer comes down on its own feet and balance.
  if (isUsingJetpack) LandJetpack();
}

// ---- aiming

void HumanController::StartAimTarget() {
  if (isDied || !holdingWeapon) return;
  if (auto* actions = holdingWeapon->get<IBaseActionObject>()) {
    actions->Active();
    actions->HoldActive();
  }
  if (!heldTurnsToAim()) return;
  // Strong enough to swing the arms and the weapon round, too weak to drag the holder off its feet.
  addAimJoint(GetTotalMassHandHoldWeapon() * engine::Physics::kGravity * kAimForcePerWeight, false);
}

bool HumanController::heldTurnsToAim() const {
  const auto* item = holdingWeapon ? holdingWeapon->get<BaseObjectController>() : nullptr;
  return !item || item->turnsToAim;
}

void HumanController::addAimJoint(float force, bool automatic) {
  // One aim at a time: the player's takes over from auto attack's.
  destroyAimJoint();
  auto& joint = holdingWeapon->add<engine::TargetJoint>();
  joint.autoConfigureTarget = false;
  joint.target = holdingWeapon->position();
  joint.maxForce = force;
  targetJointAim = &joint;
  autoAim_ = automatic;
}

void HumanController::destroyAimJoint() {
  if (!targetJointAim) return;
  targetJointAim->setEnabled(false);
  targetJointAim->destroy();
  targetJointAim = nullptr;
}

void HumanController::AimTarget(Vec2 posTarget) {
  if (isDied || !holdingWeapon || !targetJointAim) return;
  auto* weapon = holdingWeapon->get<IGeneralObject>();
  if (!weapon || !heldTurnsToAim()) return;
  const Node& centre = trLowerBody ? trLowerBody->node() : node();
  targetJointAim->target = posTarget;
  const bool vertical = weapon->IsVerticleObject();
  if (autoAim_) {
    // Auto attack draws a point near the target's distance along the barrel onto it. A barrel kicked well
    // off its target by its own shots is turned back by the pull across the barrel instead: pulled from
    // so far out, it would be dragged on down and hang behind its holder.
    const Vec2 foot = barrelFootOfAim(*holdingWeapon, vertical, posTarget);
    const float along = engine::distance(holdingWeapon->transformPoint(foot), holdingWeapon->position());
    if (along < engine::distance(holdingWeapon->position(), posTarget) * kAutoAimOnTargetCos) {
      targetJointAim->anchor = foot;
      return;
    }
    const float d = std::abs(engine::distance(centre.position(), posTarget) - kAimAnchorOffset);
    targetJointAim->anchor = vertical ? Vec2{0, d} : Vec2{d, 0};
    return;
  }
  // The player's aim. Aimed behind, the human turns round first: its arms cannot swing a weapon over
  // its back.
  if ((posTarget.x - centre.position().x) * facingScale() < -kAimTurnMargin) FlipAllPart(facingScale() < 0);
  targetJointAim->anchor = barrelFootOfAim(*holdingWeapon, vertical, posTarget);
}

void HumanController::StopAimTarget() {
  destroyAimJoint();
  if (!holdingWeapon) return;
  auto* actions = holdingWeapon->get<IBaseActionObject>();
  if (!actions) return;
  const auto* item = holdingWeapon->get<BaseObjectController>();
  if (!item || !item->staysOnAfterAim) actions->Deactive();
  actions->StopHoldActive();
}

void HumanController::AimHeldGunAt(Vec2 point) {
  if (isDied || !holdingWeapon) return;
  if (targetJointAim && !autoAim_) return;  // the player is aiming it
  if (!targetJointAim) addAimJoint(kAutoAimForce, true);
  AimTarget(point);
}

void HumanController::ReleaseGunAim() {
  if (autoAim_) destroyAimJoint();  // the player's aim stays
}

// ---- chairs

void HumanController::ApplyToChair(engine::Rigidbody& rigiChair, Node& trPointSit, float scaleHuman) {
  if (isConnectedChair) return;
  tweenCheckOnGround.kill();
  tweenUpdateForceHead.kill();
  for (PartKey key :
       {PartKey{BodyType::Head, true}, PartKey{BodyType::Foot, true}, PartKey{BodyType::Foot, false}})
    if (engine::ConstantForce* f = force(key)) ResetConstanceForce(*f);
  isConnectedChair = true;
  trChairObject = &rigiChair.node().root();
  const Vec2 chairScale = rigiChair.node().lossyScale();
  // Seated facing the chair's way: turned round as a whole, joint limits and held weapon included, so
  // that a rider of a chair facing left is the mirror image of one facing right.
  const bool chairRight = chairScale.x * scaleHuman > 0;
  if (chairRight != (node().localScale().x > 0)) FlipAllPart(chairRight);
  node().setLocalScale({chairScale.x * scaleHuman, chairScale.y * scaleHuman});
  if (auto* body = node().get<engine::Rigidbody>()) {
    body->setRotation(rigiChair.rotation());
    body->setPosition(trPointSit.position());
  }
  if (trLowerBody) {
    const float M = game().catalogue().GetMassCharacter(characterType);
    auto& seat = trLowerBody->node().add<engine::FixedJoint>();
    seat.connectedBody = &rigiChair;
    seat.autoConfigureConnectedAnchor = false;
    seat.connectedAnchor = rigiChair.node().inverseTransformPoint(trPointSit.position());
    seat.anchor = {0, 0};
    seat.breakForce = kSeatBreakPerKg * M;
    seat.breakTorque = kSeatBreakPerKg * M;
  }
  if (engine::ConstantForce* head = force({BodyType::Head, true}))
    head->force = {0, kSeatedHeadShare * defaultForce(BodyType::Head)};
}

}  // namespace Bramwick
