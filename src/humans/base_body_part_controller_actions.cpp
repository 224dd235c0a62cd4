// How a limb answers the general operations and the action menu: most of it is its human's.
#include <algorithm>
#include <cmath>

#include "engine/effects/animator.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "humans/base_body_part_controller.h"
#include "humans/clothes_part_controller.h"
#include "humans/human_controller.h"
#include "sandbox/game_context.h"
#include "sandbox/highlight.h"

namespace Bramwick {

using engine::Vec2;

namespace {
// Has to match a name the range circle's animator knows, so a rename there needs the same change
// here.
constexpr const char* kRangeAttackShow = "Show";
}

// ---- held by a finger

void BaseBodyPartController::HoldObject() {
  isHolding = true;
  // A broken limb no longer speaks for its human: it can still be held, but the human's own flag
  // stays as it was.
  if (!isBreaked && humanController) humanController->isPlayerHolding = true;
  game().ShowMenuMiniAction(CategoryItemType::Living, *this, *this);
}

void BaseBodyPartController::DropObject() {
  isHolding = false;
  if (!isBreaked && humanController) {
    humanController->isPlayerHolding = false;
    // Comes after the flag is cleared, so the parachute check already sees a human that is no
    // longer held.
    humanController->CheckActiveParachute();
  }
  game().HideMenuMiniAction();
}

// Worn armour answers for the limb while it has health left; at zero the limb's own material
// counts again, even if the armour is still attached.
MaterialType BaseBodyPartController::GetMaterialObject() {
  if (armor && armor->Health() > 0) return armor->GetMaterialObject();
  return materialType;
}

float BaseBodyPartController::GetCurrentGravity() { return mRigidbody2D->gravityScale; }

void BaseBodyPartController::ShowHighLight(engine::Color colorOverlay) {
  Highlight::Show(goHighlight, colorOverlay);
}

void BaseBodyPartController::HideHighLight() { Highlight::Hide(goHighlight); }

Vec2 BaseBodyPartController::GetOffsetHumanHold() {
  // There is no value to return after this, so the function relies on fault not coming back.
  engine::fault("{}: a limb is never held by a human", node().path());
}

float BaseBodyPartController::GetAngleOffsetHumanHold() {
  engine::fault("{}: a limb is never held by a human", node().path());
}

float BaseBodyPartController::GetCurrentRadiusAttack() {
  return humanController ? humanController->currentRadiusAttack : 0;
}

// Weight as a force, not a mass: a limb of mass 2 with gravityScale 0.5 weighs exactly kGravity,
// and one with gravityScale 0 weighs nothing while GetMassObject still gives its mass.
float BaseBodyPartController::GetWeightObject() {
  return mRigidbody2D->mass * mRigidbody2D->gravityScale * engine::Physics::kGravity;
}

float BaseBodyPartController::GetMassObject() { return mRigidbody2D->mass; }

// The size comes from x alone and is used on both axes; the flags choose only the signs. A scale
// of (-0.8, 1) with true and false becomes (0.8, -0.8).
void BaseBodyPartController::ForceSetScale(bool pivotXGreaterZero, bool pivotYGreaterZero) {
  const float s = std::abs(node().localScale().x);
  node().setLocalScale({pivotXGreaterZero ? s : -s, pivotYGreaterZero ? s : -s});
}

ObjectID BaseBodyPartController::GetObjectId() {
  return humanController ? humanController->characterType : ObjectID::None;
}

// ---- the action menu

void BaseBodyPartController::Active() {
  if (!humanController) return;
  // The accessory goes first, and a weapon is tried only when that call returns false, so one
  // activation does not ask for both.
  if (!humanController->PickAccessoryNearest(1.15f)) humanController->PickWeaponNearest(1.15f);
}

void BaseBodyPartController::Deactive() {
  if (humanController) humanController->DropWeapon();
}

void BaseBodyPartController::Pin(bool isPin) {
  SetStatusAction(ActionObjectType::Freeze, isPin);
  // One pin at most: pinning again replaces the old one, so unpinning always frees the limb.
  if (fixedJointPin) {
    // Disabled before it is destroyed, so the release does not depend on when the engine removes
    // the component.
    fixedJointPin->setEnabled(false);
    fixedJointPin->destroy();
    fixedJointPin = nullptr;
  }
  if (!isPin) return;
  auto& pin = node().add<engine::FixedJoint>();
  pin.enableCollision = true;
  // Kept so that the next Pin or Clear can find this joint and remove it.
  fixedJointPin = &pin;
}

void BaseBodyPartController::ChangeGravity(float gravityScale) {
  // While isOffGravity is set the request is dropped, not stored, so the value has to be sent
  // again once the flag is cleared.
  if (!isOffGravity) mRigidbody2D->gravityScale = gravityScale;
}

void BaseBodyPartController::Resize(float _scale) {
  if (isRootPart()) {
    // The root part keeps the side it faces: with x at -1, a scale of 1.5 gives (-1.5, 1.5). Its
    // size is not limited here, unlike that of the other limbs.
    const float sx = node().localScale().x < 0 ? -_scale : _scale;
    node().setLocalScale({sx, _scale});
    return;
  }
  const float s = std::clamp(_scale, kMinLimbScale, kMaxLimbScale);
  node().setLocalScale({s, s});
}

void BaseBodyPartController::Flip() {
  // The direction is read from the human's node, not from this limb, so the result is the same
  // whichever limb was picked.
  if (humanController) humanController->FlipAllPart(humanController->node().localScale().x < 0);
}

// Puts the limb back to its starting state. Animation, auto attack and weapon belong to the human,
// so clearing one limb resets those for the whole body.
void BaseBodyPartController::Clear() {
  ClearAnim();
  dictStatusActions.setAll(false);
  node().setLocalScale(initScale);
  // Written directly and not through ChangeGravity, which would ignore the reset while
  // isOffGravity is set.
  mRigidbody2D->gravityScale = 1;
  // Without a data row the current mass is kept.
  if (const PyxenFramework::DataCharacter* row = bodyRow()) mRigidbody2D->mass = row->mass;
  if (fixedJointPin) {
    fixedJointPin->setEnabled(false);
    fixedJointPin->destroy();
    fixedJointPin = nullptr;
  }
  AutoAttack(false);
  if (humanController) humanController->DropWeapon();
}

void BaseBodyPartController::AutoAttack(bool isActive) {
  if (humanController) humanController->AutoAttack(isActive);
}

void BaseBodyPartController::CameraFollow(bool isFollow) {
  SetStatusAction(ActionObjectType::CameraFollow, isFollow);
  // Switching on only records the status here; switching off also has to tell the gameplay to let
  // go of the camera.
  if (isFollow) return;
  game().gameplay().DisableCamFollow();
}

void BaseBodyPartController::SetTeam(TeamLivingType) {
  engine::fault("{}: a limb's team is its human's (HumanTeam)", node().path());
}

// Without a human nothing is played and nothing is recorded, so GetStateAction does not report a
// walk that never began. Sitting and crawling follow the same pattern.
void BaseBodyPartController::RunAnimWalk(bool isActive) {
  if (!humanController) return;
  if (isActive) {
    humanController->RunAnimWalk();
  } else {
    // CleanAnim is not tied to walking: switching off any of the three poses goes through the same
    // call.
    humanController->CleanAnim();
  }
  SetStatusAction(ActionObjectType::Walk, isActive);
}

void BaseBodyPartController::RunAnimSit(bool isActive) {
  if (!humanController) return;
  if (isActive) {
    humanController->RunAnimSit();
  } else {
    humanController->CleanAnim();
  }
  SetStatusAction(ActionObjectType::Sit, isActive);
}

void BaseBodyPartController::RunAnimCrawl(bool isActive) {
  if (!humanController) return;
  if (isActive) {
    humanController->RunAnimCrawl();
  } else {
    humanController->CleanAnim();
  }
  SetStatusAction(ActionObjectType::Crawl, isActive);
}

void BaseBodyPartController::ClearAnim() {
  if (humanController) humanController->CleanAnim();
}

bool BaseBodyPartController::GetStateAction(ActionObjectType actionType) {
  // An action that was never recorded counts as off; contains is asked first so that at is reached
  // only for a key that exists.
  return dictStatusActions.contains(actionType) && dictStatusActions.at(actionType);
}

void BaseBodyPartController::ChangeRangeAttack(float radius) {
  if (!humanController) return;
  // Stored on the human, so each of its limbs reports the same radius through
  // GetCurrentRadiusAttack.
  humanController->currentRadiusAttack = radius;
  if (engine::Node* circle = humanController->goRangeAttack.get()) {
    // The radius is used directly as the scale, so a radius of 3 gives a scale of (3, 3).
    circle->setLocalScale({radius, radius});
    if (auto* animator = circle->get<engine::Animator>()) animator->play(kRangeAttackShow);
  }
}

void BaseBodyPartController::CheckAutoAttack() {
  if (!humanController) return;
  // The circle is the human's, but whether it shows is decided by the status recorded on this
  // limb.
  if (engine::Node* circle = humanController->goRangeAttack.get())
    circle->setActive(GetStateAction(ActionObjectType::AutoAttack));
}

// ---- properties reaching the human

bool BaseBodyPartController::IsInLiquid() const {
  // Tests a single point, the node's position: a limb that merely dips an edge into water does not
  // count as being in it.
  return static_cast<bool>(
      scene().physics().overlapPoint(node().position(), PyxenFramework::LayermaskConfig::maskWater));
}

TeamLivingType BaseBodyPartController::HumanTeam() const {
  return humanController ? humanController->currentTeam : TeamLivingType::None;
}

void BaseBodyPartController::SetHumanTeam(TeamLivingType team) {
  if (humanController) humanController->ChangeTeam(team);
}

}  // namespace Bramwick
