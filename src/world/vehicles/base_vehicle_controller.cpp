/*
 * Keeps the root's drive, sound and size in step with the menu's actions and passes those actions
 * on to the parts. Active, Flip and Resize all go through applyDriveForce, so the push follows the
 * current facing and strength, and a wrecked vehicle gets none. OnCreate records the template's
 * force, scale and joint torques, which Resize uses as its fixed base.
 */
#include "world/vehicles/base_vehicle_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/utils/paras_reader.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using PyxenFramework::ParasReader;

// ---- creation

void BaseVehicleController::OnCreate() {
  BaseObjectController::OnCreate();
  CollectParts(*this);
  forceActive = defForceActive = game().catalogue().GetDataItem(objectID).Para(1, 0);
  initScaleObject = node().localScale().x;
  constanceForce2D = node().get<engine::ConstantForce>();
  // The original torques are kept so that Resize works from them and not from values it has
  // already reduced.
  for (engine::FrictionJoint* joint : node().getAllInChildren<engine::FrictionJoint>())
    dictTorqueFrictionChild[engine::Ref<engine::FrictionJoint>(joint)] = joint->maxTorque;
}

// ---- driving

void BaseVehicleController::applyDriveForce() {
  if (!constanceForce2D) return;
  // Mirroring by a negative scale does not turn the body's own axes, so the sign is set by hand: a
  // force of 500 at x scale -1 becomes -500.
  constanceForce2D->relativeForce = {node().localScale().x >= 0 ? forceActive : -forceActive, 0};
}

void BaseVehicleController::Active() {
  BaseObjectController::Active();
  dictStatusActions.set(ActionObjectType::Active, true);
  SetPartsState(ActionObjectType::Active, true);
  // A wrecked vehicle still counts as switched on, and so do its parts, but it gets neither push
  // nor engine sound.
  if (isBreaked) return;
  applyDriveForce();
  startEngineSound();
}

void BaseVehicleController::Deactive() {
  BaseObjectController::Deactive();
  dictStatusActions.set(ActionObjectType::Active, false);
  SetPartsState(ActionObjectType::Active, false);
  if (constanceForce2D) constanceForce2D->relativeForce = {0, 0};
  stopEngineSound();
}

void BaseVehicleController::OnDisable() { stopEngineSound(); }

void BaseVehicleController::startEngineSound() {
  // A vehicle without a constant force has no drive, and so stays silent.
  if (!constanceForce2D) return;
  auto* engineSound = node().get<engine::AudioSource>();
  if (!engineSound) return;
  if (!soundHorn.empty()) engineSound->playOneShot(soundHorn);
  // An engine already sounding is left to run on rather than started over when Active is called
  // again.
  if (!engineSound->isPlaying()) engineSound->play();
}

void BaseVehicleController::stopEngineSound() {
  if (auto* engineSound = node().get<engine::AudioSource>(); engineSound && engineSound->isPlaying())
    engineSound->stop();
}

// ---- the menu's other actions, from the root to every part

void BaseVehicleController::Pin(bool isPin) {
  BaseObjectController::Pin(isPin);
  SetPartsState(ActionObjectType::Freeze, isPin);
}

void BaseVehicleController::ChangeGravity(float gravityScale) {
  BaseObjectController::ChangeGravity(gravityScale);
  ChangePartsGravity(gravityScale);
}

void BaseVehicleController::Flip() {
  BaseObjectController::Flip();
  // Flipping can change the sign of the x scale, so a running vehicle needs its push set again or
  // it would drive backwards.
  if (dictStatusActions.at(ActionObjectType::Active) && !isBreaked) applyDriveForce();
}

void BaseVehicleController::Clear() {
  BaseObjectController::Clear();
  ClearParts();
  // Clearing also switches the vehicle off, which ends the push and the sound.
  Deactive();
}

void BaseVehicleController::ShowHighLight(engine::Color colorOverlay) {
  BaseObjectController::ShowHighLight(colorOverlay);
  ShowPartsHighLight(colorOverlay);
}

void BaseVehicleController::HideHighLight() {
  BaseObjectController::HideHighLight();
  HidePartsHighLight();
}

void BaseVehicleController::TurnOffGravityAllPart() {
  TurnOffGravityScale();
  TurnOffPartsGravity();
}

void BaseVehicleController::TurnOnGravityAllPart() {
  TurnOnGravityScale();
  TurnOnPartsGravity();
}

// ---- size: a smaller vehicle pushes harder and brakes its wheels less, so it still drives

void BaseVehicleController::Resize(float scale) {
  BaseObjectController::Resize(scale);
  const float y = node().localScale().y;
  const float s0 = initScaleObject;
  const bool smaller = y < s0;
  // At half the template's scale a force of 100 becomes 100 + 100 * 0.5 = 150. Starting from
  // defForceActive keeps repeated resizing from adding up.
  if (smaller) forceActive = defForceActive + defForceActive * (s0 - y) / s0;
  // This has to follow the new force, or a running vehicle would keep its old push.
  if (dictStatusActions.at(ActionObjectType::Active) && !isBreaked) applyDriveForce();
  // Torque shrinks in proportion: at half scale a joint of 40 gets 20. Joints that no longer exist
  // are passed over.
  if (smaller)
    for (auto& [joint, torque] : dictTorqueFrictionChild)
      if (joint) joint->maxTorque = y * torque / s0;
  PutPartsBack(node().localScale().y / s0);
}

// ---- the map file

std::optional<std::vector<ParaValue>> BaseVehicleController::GetParasObject() {
  // The order is fixed: SetParasObject reads the wrecked flag at 0 and the size at 1.
  return std::vector<ParaValue>{isBreaked, node().localScale().y};
}

void BaseVehicleController::SetParasObject(const std::vector<std::string>& paras,
                                           const PyxenFramework::ModelObjectData*) {
  // Each value is taken only when it reads; otherwise the vehicle keeps what the template gave it.
  if (paras.size() > 0)
    if (const std::optional<bool> broken = ParasReader::parseBool(paras[0])) isBreaked = *broken;
  // The size comes after the flag because Resize may set the push again, and it must already know
  // whether the vehicle is wrecked. Zero and negative sizes are ignored.
  if (paras.size() > 1)
    if (const std::optional<float> size = ParasReader::parseFloat(paras[1]); size && *size > 0) Resize(*size);
}

}  // namespace Bramwick
