#include "weapons/turrets/turrets.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/utils/ultils_funtion.h"

namespace Bramwick {

// ---- the ceiling turret

void CeilingTurretController::OnStart() {
  BaseTurretController::OnStart();
  pinHere();
}

void CeilingTurretController::pinHere() {
  if (tornOff_) return;
  if (jointPinToWall) jointPinToWall->destroy();
  auto& joint = node().add<engine::FixedJoint>();  // no connected body: held to the world where it hangs
  joint.enableCollision = true;
  jointPinToWall = &joint;
}

void CeilingTurretController::HoldObject() {
  BaseTurretController::HoldObject();
  if (jointPinToWall) jointPinToWall->setEnabled(false);
}

void CeilingTurretController::DropObject() {
  BaseTurretController::DropObject();
  // A joint takes its anchors from where it first acts: a new one pins the turret where it was let go.
  if (jointPinToWall) pinHere();
}

void CeilingTurretController::DestroyJointPinWall() {
  tornOff_ = true;
  if (!jointPinToWall) return;
  jointPinToWall->destroy();
  jointPinToWall.reset();
}

float CeilingTurretController::SearchRadius() const {
  return radiusAutoAttack * std::abs(node().localScale().x);  // it looks farther the bigger it is
}

void CeilingTurretController::OnNoTarget() {
  cntTimeRotateRandom += kSearchSeconds;
  if (!(cntTimeRotateRandom > kSweepSeconds)) return;
  cntTimeRotateRandom = 0;
  // Below itself whichever way it faces: a mirrored gun points half a turn from its own angle.
  targetAngle = static_cast<float>(scene().random().rangeInt(-180, 0)) - (IsMirrored() ? 180.0f : 0.0f);
}

// ---- the naval turret

void NavalTurretController::UpdateLimitAngleGun() {
  if (IsMirrored()) {
    minAngle = -kHighest;
    maxAngle = -kLowest;
  } else {
    minAngle = kLowest;
    maxAngle = kHighest;
  }
}

float NavalTurretController::Reach(float angle) {
  // The arc follows the way the turret faces however it came to be mirrored (flipped, loaded, cleaned). A
  // target outside it is met by its nearer end: the angle is brought into the turn centred on the arc,
  // then held to the arc.
  UpdateLimitAngleGun();
  const float centred = (minAngle + maxAngle) / 2 - 180;
  return std::clamp(PyxenFramework::UltilsFuntion::NormalizeAngle(angle, centred), minAngle, maxAngle);
}

}  // namespace Bramwick
