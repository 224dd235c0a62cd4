/*
 * Lets a jointed part act for its whole vehicle while attached and for itself once torn off. Most
 * overrides ask joinedVehicle and either forward the action or fall back to the base behaviour.
 * The vehicle reaches its parts through VehicleParts, which uses the Base calls and direct flags
 * so that an action does not bounce back. Both a broken joint and a saved break end in breakOff,
 * which tells the vehicle and cuts the remaining ties. The bus seat adds seating on contact to
 * such a part.
 */
#include "world/vehicles/vehicle_part.h"

#include <cmath>

#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "framework/utils/paras_reader.h"
#include "humans/base_body_part_controller.h"
#include "humans/human_controller.h"

namespace Bramwick {

using PyxenFramework::ParasReader;

namespace {
constexpr const char* kPointSit = "pointSit";
}

// ---- creation

void VehiclePart::OnCreate() {
  BaseObjectController::OnCreate();
  if (fixedMass > 0) initMass = fixedMass;
  if (mRigidbody2D) mRigidbody2D->mass = initMass;
  // A joint named by the template wins; the node's own joint is only the fallback.
  if (!jointConnectOtherPart) jointConnectOtherPart = node().get<engine::Joint>();
  if (connectCollider) connectCollider->setEnabled(true);
  if (breakCollider) breakCollider->setEnabled(false);
}

void VehiclePart::OnEnable() {
  if (fixedMass > 0) initMass = fixedMass;
  // Enabling returns the body to its unscaled mass, dropping what ChangeMass or Resize had set.
  if (mRigidbody2D) mRigidbody2D->mass = initMass;
}

void VehiclePart::SetParaObject(BaseObjectController& owner, float) {
  vehicleController = &owner;
  if (fixedMass > 0) initMass = fixedMass;
}

// The factor applies to initMass, not to the current mass, so calls do not compound: with 20, a
// factor of 2 gives 40 and a later 1 gives 20 again.
void VehiclePart::ChangeMass(float percentChange) { body().mass = initMass * percentChange; }

// ---- joined or not

bool VehiclePart::IsConnectedMainVehicle() {
  // A joint already being destroyed counts as gone, so the part stops forwarding before the joint
  // has disappeared.
  return jointConnectOtherPart && !jointConnectOtherPart->destroying();
}

// Unlike joinedVehicle, this still returns the owner after the part has come off; breakOff and the
// saved place below the root depend on that link.
engine::Node* VehiclePart::GetParentControll() {
  return vehicleController ? &vehicleController->node() : nullptr;
}

BaseObjectController* VehiclePart::joinedVehicle() {
  return IsConnectedMainVehicle() ? vehicleController.get() : nullptr;
}

void VehiclePart::OnJointBreak(engine::Joint& joint) {
  // The part may carry further joints, such as a brake; their breaking does not tear it off.
  if (jointConnectOtherPart.get() != &joint) return;
  breakOff();
}

void VehiclePart::breakOff() {
  isBreaked = true;
  if (connectCollider) connectCollider->setEnabled(false);
  if (breakCollider) breakCollider->setEnabled(true);
  if (engine::Node* owner = GetParentControll())
    if (auto* vehicle = owner->get<IVehicleController>()) vehicle->BreakPart(*this);
  // When a saved break is loaded the joint is still whole and has to be destroyed here; after a
  // real break it may already be on its way out.
  if (jointConnectOtherPart && !jointConnectOtherPart->destroying()) jointConnectOtherPart->destroy();
  // Off its vehicle the part is an object of its own: no other joint of it (a wheel's brake) may keep
  // holding it to the vehicle's bodies.
  if (engine::Node* owner = GetParentControll())
    for (engine::Joint* other : node().getAll<engine::Joint>()) {
      engine::Rigidbody* connected = other->connectedBody.get();
      if (other->destroying() || !connected) continue;
      // Joints to the vehicle's root or anything below it go; a joint to some other object stays.
      if (&connected->node() == owner || connected->node().isChildOf(*owner)) other->destroy();
    }
  BaseHideHightLight();
}

// ---- forwarded while joined

void VehiclePart::Active() {
  // A loose part ignores Active and Deactive, while Pin, gravity and Flip then act on the part
  // itself.
  if (BaseObjectController* vehicle = joinedVehicle()) vehicle->Active();
}

void VehiclePart::Deactive() {
  if (BaseObjectController* vehicle = joinedVehicle()) vehicle->Deactive();
}

void VehiclePart::Pin(bool isPin) {
  if (BaseObjectController* vehicle = joinedVehicle()) {
    vehicle->Pin(isPin);
  } else {
    BaseObjectController::Pin(isPin);
  }
}

void VehiclePart::ChangeGravity(float gravityScale) {
  if (BaseObjectController* vehicle = joinedVehicle()) {
    vehicle->ChangeGravity(gravityScale);
  } else {
    BaseObjectController::ChangeGravity(gravityScale);
  }
}

void VehiclePart::Flip() {
  if (BaseObjectController* vehicle = joinedVehicle()) {
    vehicle->Flip();
  } else {
    BaseObjectController::Flip();
  }
}

void VehiclePart::CameraFollow(bool isFollow) {
  if (BaseObjectController* vehicle = joinedVehicle()) {
    vehicle->CameraFollow(isFollow);
  } else {
    BaseObjectController::CameraFollow(isFollow);
  }
}

CategoryItemType VehiclePart::GetCategoryItem() {
  if (BaseObjectController* vehicle = joinedVehicle()) return vehicle->GetCategoryItem();
  return BaseObjectController::GetCategoryItem();
}

void VehiclePart::ShowHighLight(engine::Color colorOverlay) {
  BaseShowHightLight(colorOverlay);
  // No loop arises: the vehicle highlights its parts through BaseShowHightLight, which does not
  // forward.
  if (BaseObjectController* vehicle = joinedVehicle()) vehicle->ShowHighLight(colorOverlay);
}

void VehiclePart::HideHighLight() {
  BaseHideHightLight();
  if (!goHighlight) return;
  if (BaseObjectController* vehicle = joinedVehicle()) vehicle->HideHighLight();
}

void VehiclePart::Resize(float scale) {
  BaseObjectController::Resize(scale);
  // While joined, mass follows the size of the scale, not its sign: -1.5 with an initMass of 10
  // gives 15. An infinite or NaN scale never reaches the mass.
  if (joinedVehicle() && std::isfinite(scale)) body().mass = std::abs(scale) * initMass;
}

void VehiclePart::BaseShowHightLight(engine::Color colorOverlay) {
  BaseObjectController::ShowHighLight(colorOverlay);
}

void VehiclePart::BaseHideHightLight() { BaseObjectController::HideHighLight(); }

void VehiclePart::BaseChangeGravity(float gravityScale) { BaseObjectController::ChangeGravity(gravityScale); }

// ---- the map file

std::optional<std::vector<ParaValue>> VehiclePart::GetParasObject() {
  return std::vector<ParaValue>{isBreaked};
}

void VehiclePart::SetParasObject(const std::vector<std::string>& paras,
                                 const PyxenFramework::ModelObjectData*) {
  // Anything but a readable "True" leaves the part as the template made it.
  if (paras.empty()) return;
  const std::optional<bool> broken = ParasReader::parseBool(paras.front());
  // The joint check keeps a second reading from reporting the same break to the vehicle again.
  if (broken && *broken && IsConnectedMainVehicle()) breakOff();
}

// ---- the list a machine keeps of its parts

std::vector<VehiclePart*> VehicleParts::existingParts() const {
  // The callers loop over this separate list, so a change to parts during their calls does not
  // disturb the loop.
  std::vector<VehiclePart*> out;
  for (const engine::Ref<VehiclePart>& part : parts)
    if (VehiclePart* p = part.get(); p && !p->destroying()) out.push_back(p);
  return out;
}

void VehicleParts::CollectParts(BaseObjectController& owner) {
  for (VehiclePart* part : owner.node().getAllInChildren<VehiclePart>(true)) {
    // The search can return the root itself, which must not become its own part.
    if (&part->node() == &owner.node()) continue;
    // Entries are appended without clearing, so a second call for the same owner would list its
    // parts twice.
    parts.emplace_back(part);
    part->SetParaObject(owner, -1);
    defLocalPosPart[engine::Ref<VehiclePart>(part)] = part->node().localPosition();
  }
}

void VehicleParts::SetPartsState(ActionObjectType actionType, bool isActive) {
  for (VehiclePart* part : existingParts()) part->SetStateAction(actionType, isActive);
}

void VehicleParts::ChangePartsGravity(float gravityScale) {
  // The virtual ChangeGravity would send a joined part's call back to the vehicle, which would
  // call its parts again without end.
  for (VehiclePart* part : existingParts()) part->BaseChangeGravity(gravityScale);
}

void VehicleParts::ShowPartsHighLight(engine::Color colorOverlay) {
  for (VehiclePart* part : existingParts()) part->BaseShowHightLight(colorOverlay);
}

void VehicleParts::HidePartsHighLight() {
  for (VehiclePart* part : existingParts()) part->BaseHideHightLight();
}

void VehicleParts::TurnOffPartsGravity() {
  for (VehiclePart* part : existingParts()) part->TurnOffGravityScale();
}

void VehicleParts::TurnOnPartsGravity() {
  for (VehiclePart* part : existingParts()) part->TurnOnGravityScale();
}

void VehicleParts::ClearParts() {
  for (VehiclePart* part : existingParts()) part->BaseObjectController::Clear();
}

void VehicleParts::PutPartsBack(float massShare) {
  for (VehiclePart* part : existingParts()) {
    // Torn-off parts are moved home too, since the list does not look at joints. A part with no
    // recorded place stays where it is but still gets its mass.
    if (auto home = defLocalPosPart.find(engine::Ref<VehiclePart>(part)); home != defLocalPosPart.end())
      part->node().setLocalPosition(home->second);
    part->ChangeMass(massShare);
  }
}

// ---- the bus seat

void ChairBusController::OnEnable() {
  VehiclePart::OnEnable();
  isCanSit = true;
}

void ChairBusController::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.collider || collision.collider->isTrigger) return;
  auto* limb = collision.collider->node().get<BaseBodyPartController>();
  // The touched collider may sit on a child of the limb, so the body it belongs to is tried next.
  if (!limb && collision.rigidbody) limb = collision.rigidbody->node().get<BaseBodyPartController>();
  // Limbs without a human (the alien bug) have nobody to seat.
  if (!limb || !limb->humanController || limb->IsParentDied()) return;
  ApplyHumanSit(*limb);
}

void ChairBusController::ApplyHumanSit(BaseBodyPartController& partTrigger) {
  if (!isCanSit || !partTrigger.humanController || !mRigidbody2D) return;
  engine::Node* pointSit = node().find(kPointSit);
  if (!pointSit) return;
  // The seat is taken only after every check has passed, so a failed attempt leaves it free. Once
  // taken, it refuses others until OnEnable frees it.
  isCanSit = false;
  partTrigger.humanController->ApplyToChair(*mRigidbody2D, *pointSit, kScaleHuman);
}

}  // namespace Bramwick
