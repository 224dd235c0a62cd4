// Acid and revival crossing a limb's joints into its neighbours.
#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/utils/ultils_funtion.h"
#include "humans/base_body_part_controller.h"

namespace Bramwick {

using engine::Vec2;

void BaseBodyPartController::GetAllConnectPoint() {}

bool BaseBodyPartController::IsPartTargetConnected(const engine::Rigidbody& rigiRoot) const {
  return !hingeJoint2d || hingeJoint2d->connectedBody.get() != &rigiRoot;
}

PixelPos BaseBodyPartController::GetLocalPosInMatrix(Vec2 localPos) const {
  const int x = pivotMatrixTexture.first + static_cast<int>(std::lrint(localPos.x * kPaintPixelsPerUnit));
  const int y = pivotMatrixTexture.second + static_cast<int>(std::lrint(localPos.y * kPaintPixelsPerUnit));
  return PyxenFramework::UltilsFuntion::ClaimInsideMaxtrix(x, y, texWidth, texHeight);
}

PixelPos BaseBodyPartController::GetWorldPosInMatrix(Vec2 worldPos) const {
  return GetLocalPosInMatrix(toLocal(worldPos));
}

Vec2 BaseBodyPartController::GetRandomPosInTexture() {
  const int x = scene().random().rangeInt(0, texWidth), y = scene().random().rangeInt(0, texHeight);
  return toWorld({static_cast<float>(x - pivotMatrixTexture.first) / kPaintPixelsPerUnit,
                  static_cast<float>(y - pivotMatrixTexture.second) / kPaintPixelsPerUnit});
}

bool BaseBodyPartController::IsTextureCleared() const {
  if (texWidth <= 0 || !textureSprite) return true;
  for (int x = 0; x < texWidth; ++x)
    for (int y = 0; y < texHeight; ++y)
      if (textureSprite->getPixel(x, y).a / 255.0f > 0.05f) return false;
  return true;
}

engine::Routine BaseBodyPartController::ieErode(PixelPos, std::function<void()> callbackErodeDone) {
  if (callbackErodeDone) callbackErodeDone();
  co_return;
}

void BaseBodyPartController::StartErodeInfection(PixelPos, int) {}

engine::Routine BaseBodyPartController::ieRevive(PixelPos) { co_return; }

void BaseBodyPartController::StartReviveInfection(PixelPos, int) {}

void BaseBodyPartController::StopAllCorouRevive() {
  for (engine::RoutineId id : corouRevives) scene().routines().stop(id);
  corouRevives.clear();
  sourceInjectRevives.clear();
}

void BaseBodyPartController::StopAllCorouErode() {
  for (engine::RoutineId id : corouErodes) scene().routines().stop(id);
  corouErodes.clear();
  sourceInjectAcids.clear();
}

Vec2 BaseBodyPartController::GetHingeJointAnchor() const {
  return hingeJoint2d ? hingeJoint2d->anchor : Vec2{};
}

Vec2 BaseBodyPartController::GetHingeJointConnectAnchor() const {
  return hingeJoint2d ? hingeJoint2d->connectedAnchor : Vec2{};
}

}  // namespace Bramwick
