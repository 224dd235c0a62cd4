#include "humans/base_clothes.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/utils/extensions.h"
#include "framework/utils/paras_reader.h"
#include "humans/base_body_part_controller.h"
#include "humans/clothes_part_controller.h"
#include "humans/human_controller.h"
#include "sandbox/game_context.h"

namespace Bramwick {

namespace {
// Loose, a piece collides with the outline of its drawing; worn, it takes its limb's own shape (in the
// piece's material), so that a hat's brim or a boot's shaft does not change how the body moves, and a
// hit there still finds the piece.
void wearLimbShape(engine::Node& piece, const BaseBodyPartController& limb) {
  std::optional<engine::PhysicsMaterial> material;
  for (engine::Collider* loose : piece.getAllInChildren<engine::Collider>(true)) {
    if (!material) material = loose->material;
    loose->setEnabled(false);
    loose->destroy();
  }
  if (!limb.defCollider2D) return;  // a custom limb keeps its own colliders
  engine::Collider* worn = engine::copyCollider(*limb.defCollider2D, piece);
  if (worn && material) worn->material = *material;
}
}  // namespace

void BaseClothes::OnCreate() {
  // Each piece is the child named after its limb.
  for (const auto& [name, key] : kRigLimbs) {
    engine::Node* piece = node().find(name);
    if (!piece) continue;
    dictPartClothes[key] = piece;
    if (auto* joint = piece->get<engine::Joint>()) defPartJoint2Ds[key] = joint;
  }
}

void BaseClothes::OnDestroy() {
  // Worn pieces live under the wearer's limbs: they go with the set.
  for (auto& [key, piece] : dictPartClothes)
    if (piece && !piece->destroying()) piece->destroy();
}

void BaseClothes::OnPieceGone() {
  for (auto& [key, piece] : dictPartClothes)
    if (piece && !piece->destroying()) return;
  if (!node().destroying()) node().destroy();
}

bool BaseClothes::IsHoldingPart() const {
  for (const auto& [key, piece] : dictPartClothes)
    if (piece)
      if (auto* part = piece->get<ClothesPartController>(); part && part->IsHolding()) return true;
  return false;
}

bool BaseClothes::HasPieceFor(BodyType type) const {
  for (bool front : {true, false})
    if (auto it = dictPartClothes.find({type, front}); it != dictPartClothes.end() && it->second) return true;
  return false;
}

void BaseClothes::ApplyToHuman(HumanController& human) {
  if (isApplyToHuman || human.node().get<IgnoreApplyClothes>()) return;
  targetApply = &human.node();
  GameContext& around = GameContext::of(node());
  around.gameplay().ForceDropObject();
  around.HideMenuAction();
  around.HideAllMenuControll();
  isApplyToHuman = true;
  GameContext::of(node()).PlaySound(human.node(), "Sounds/clothesOn");
  PyxenFramework::TransformExtension::ChangeLayerChilds(node(), human.node().layer());
  for (auto& [key, joint] : defPartJoint2Ds)
    if (joint) joint->destroy();
  defPartJoint2Ds.clear();
  for (auto& [key, pieceNode] : dictPartClothes) {
    if (!pieceNode) continue;
    engine::Node* limbNode =
        key.first == BodyType::Head
            ? &human.node()
            : PyxenFramework::TransformExtension::FindTransformRecursive(human.node(), pieceNode->name());
    auto* limb = limbNode ? limbNode->get<BaseBodyPartController>() : nullptr;
    auto* piece = pieceNode->get<ClothesPartController>();
    if (!limb || !piece || limb->isBreaked) {
      // A maimed body: the piece for a limb it no longer has is not worn.
      pieceNode->destroy();
      continue;
    }
    piece->HideHighLight();
    if (auto* own = pieceNode->get<engine::SpriteRenderer>())
      if (engine::SpriteRenderer* theirs = limb->mainRenderer()) {
        own->sortingLayer = theirs->sortingLayer;
        own->sortingOrder = theirs->sortingOrder + 1;
      }
    limb->ApplyArmor(*piece, clothesType);
    auto joints = pieceNode->getAll<engine::Joint>();
    for (auto it = joints.rbegin(); it != joints.rend(); ++it) (*it)->destroy();
    if (auto* body = pieceNode->get<engine::Rigidbody>()) body->destroy();
    pieceNode->setParent(limbNode, false);
    pieceNode->setLocalTransform({0, 0}, 0, {1, 1});
    wearLimbShape(*pieceNode, *limb);
  }
}

std::optional<std::vector<ParaValue>> BaseClothes::GetParasObject() {
  if (isApplyToHuman && targetApply && !targetApply->destroying())
    return std::vector<ParaValue>{true, targetApply->name()};
  return std::vector<ParaValue>{false};
}

void BaseClothes::SetParasObject(const std::vector<std::string>& paras,
                                 const PyxenFramework::ModelObjectData*) {
  const bool worn = !paras.empty() && PyxenFramework::ParasReader::parseBool(paras[0]).value_or(false);
  if (worn && paras.size() > 1) {
    if (engine::Node* wearer = GameContext::of(node()).gameplay().GetObjectInMap(paras[1]))
      if (auto* human = wearer->get<HumanController>()) ApplyToHuman(*human);
  }
  isApplyToHuman = worn && isApplyToHuman;
}

}  // namespace Bramwick
