#include "humans/clothes_part_controller.h"

namespace Bramwick {

void ClothesPartController::SetHealth(float value) {
  currentHealth = value;
  if (currentHealth <= 0) materialType = MaterialType::Fabric;
}

void ClothesPartController::OnCreate() { BaseObjectController::OnCreate(); }

void ClothesPartController::ApplyEffectToTexture(engine::Vec2, engine::Color, int, float) {}

}  // namespace Bramwick
