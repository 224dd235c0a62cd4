#include "world/accessories/worn_accessory.h"

#include "engine/physics/collision.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/events/game_events.h"
#include "framework/utils/paras_reader.h"
#include "humans/base_body_part_controller.h"
#include "humans/human_controller.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using engine::Node;

void WornAccessory::OnCreate() {
  BaseObjectController::OnCreate();
  PyxenFramework::GameEvents& events = game().events();
  events.onPauseGame.subscribe(this, [] {});
  events.onResumeGame.subscribe(this, [this] { OnResumeGame(); });
}

void WornAccessory::OnResumeGame() {
  if (GetStateAction(ActionObjectType::Active)) {
    Active();
  } else {
    Deactive();
  }
}

void WornAccessory::Resize(float _scale) {
  if (!targetApply) BaseObjectController::Resize(_scale);
}

void WornAccessory::Flip() {
  if (!targetApply) BaseObjectController::Flip();
}

void WornAccessory::Pin(bool isPin) {
  if (!targetApply) BaseObjectController::Pin(isPin);
}

void WornAccessory::AutoAim(bool isActive, float rangeAttack, float offsetAngleAim) {
  if (!targetApply) BaseObjectController::AutoAim(isActive, rangeAttack, offsetAngleAim);
}

void WornAccessory::ChangeGravity(float gravityScale) {
  if (!targetApply) BaseObjectController::ChangeGravity(gravityScale);
}

void WornAccessory::Clear() {
  if (!targetApply) {
    BaseObjectController::Clear();
    return;
  }
  dictStatusActions.setAll(false);
}

HumanController* WornAccessory::Wearer() const {
  if (!targetApply) return nullptr;
  auto* limb = targetApply->get<BaseBodyPartController>();
  return limb ? limb->humanController.get() : nullptr;
}

void WornAccessory::ApplyAccessoryToHuman(Node&, Node& _bodyPart, bool isApplyUsingMenu) {
  if (IsItemLocked()) return;
  auto* limb = _bodyPart.get<BaseBodyPartController>();
  HumanController* wearer = limb ? limb->humanController.get() : nullptr;
  if (!wearer) return;
  // A refused accessory stays as it was: loose, where it lies, at its own size.
  if (!wearer->ApplyAccessories(node(), _bodyPart, {0, 0}, isApplyUsingMenu)) return;
  // Its aim held and turned the body it has given up: the limb carries it from here.
  BaseObjectController::AutoAim(false, 0, 0);
  isHumanHolding = true;
  mRigidbody2D = nullptr;
  targetApply = &_bodyPart;
  OnPutOn(*wearer, _bodyPart);
}

void WornAccessory::OnCollisionEnter(const engine::Collision& collision) {
  if (!isHolding || isHumanHolding) return;
  auto* limb = collision.node().get<BaseBodyPartController>();
  // Only a living human's limb of the right kind: the alien bug's body is a limb with no human behind
  // it, so neither accessory goes on a bug.
  if (!limb || !limb->humanController || limb->humanController->isDied) return;
  if (limb->bodyType != TargetBodyPartApply() || !AcceptsLimb(*limb)) return;
  ApplyAccessoryToHuman(node(), limb->node(), false);
}

std::optional<std::vector<ParaValue>> WornAccessory::GetParasObject() {
  HumanController* wearer = Wearer();
  if (!wearer) return std::vector<ParaValue>{std::string()};
  return std::vector<ParaValue>{wearer->node().name(), targetApply->name()};
}

void WornAccessory::SetParasObject(const std::vector<std::string>& paras,
                                   const PyxenFramework::ModelObjectData*) {
  if (paras.empty() || paras[0].empty() || isHumanHolding) return;
  // The names come from a file: the first must be a human of this map, the second one of its limbs of
  // the kind this accessory goes on; anything else leaves the accessory loose.
  Node* root = paras[0].find('/') == std::string::npos ? game().gameplay().GetObjectInMap(paras[0]) : nullptr;
  auto* human = root ? root->get<HumanController>() : nullptr;
  if (!human) return;
  Node* limbNode = paras.size() > 1 ? root->find(paras[1]) : nullptr;
  if (paras.size() > 1 && paras[1].find('/') != std::string::npos) limbNode = nullptr;
  if (!limbNode) limbNode = root;
  auto* limb = limbNode->get<BaseBodyPartController>();
  if (!limb || limb->humanController.get() != human || limb->bodyType != TargetBodyPartApply()) return;
  ApplyAccessoryToHuman(node(), *limbNode, false);
}

}  // namespace Bramwick
