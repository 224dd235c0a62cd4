#include "ui/hud/hud_limbs.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "humans/base_body_part_controller.h"
#include "humans/human_controller.h"
#include "sandbox/gameplay/gameplay_mgr.h"

namespace Bramwick::hud {

namespace {
// A limb that belongs to a human; a creature's parts (the alien bug's) belong to none.
const BaseBodyPartController* limbOf(const engine::Node& object) {
  const auto* part = object.get<BaseBodyPartController>();
  return part && part->GetHumanControll() ? part : nullptr;
}
}  // namespace

engine::Node* humanOfLimb(const engine::Node& object) {
  const BaseBodyPartController* part = limbOf(object);
  return part ? &part->GetHumanControll()->node() : nullptr;
}

std::optional<PyxenFramework::TeamLivingType> limbTeam(const engine::Node& object) {
  const BaseBodyPartController* part = limbOf(object);
  if (!part) return std::nullopt;
  return part->HumanTeam();
}

void setLimbTeam(const engine::Node& object, PyxenFramework::TeamLivingType team) {
  if (const BaseBodyPartController* part = limbOf(object)) part->GetHumanControll()->ChangeTeam(team);
}

void holdWeapon(engine::Node& human, engine::Rigidbody& body, GameplayMgr& gameplay) {
  auto* controller = human.get<HumanController>();
  if (!controller || controller->IsHoldingWeapon()) return;
  if (body.node().get<BaseBodyPartController>()) return;  // a body is carried by the finger, not in a hand
  gameplay.ForceDropObject();
  controller->HoldWeapon(body);
}

void takeControl(engine::Node& human, GameplayMgr& gameplay) {
  gameplay.humanSelected = human.get<HumanController>();
}

}  // namespace Bramwick::hud
