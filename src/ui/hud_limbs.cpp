#include "ui/hud_limbs.h"

#include "engine/scene/node.h"

namespace Bramwick::hud {

// Humans answer here once their limbs exist; until then nothing selected is a limb.
engine::Node* humanOfLimb(const engine::Node&) { return nullptr; }

std::optional<PyxenFramework::TeamLivingType> limbTeam(const engine::Node& object) {
  if (!humanOfLimb(object)) return std::nullopt;
  return std::nullopt;
}

void setLimbTeam(const engine::Node&, PyxenFramework::TeamLivingType) {}

void holdWeapon(engine::Node&, engine::Rigidbody&, GameplayMgr&) {}

void takeControl(engine::Node&, GameplayMgr&) {}

}  // namespace Bramwick::hud
