/*
 * Keeps the gameplay manager's shared selection in step with what the rectangle's trigger touches.
 * Both trigger callbacks resolve a collider to its selectable node, and a count of colliders per
 * node lets only the first entry and the last exit change the selection and the highlight.
 * Enabling and disabling reset the counts but leave the shared selection as it is.
 */
#include "sandbox/gameplay/rect_multil_select_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigidbody.h"
#include "framework/config/game_config.h"
#include "framework/hub/game_mgr.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "sandbox/object_interfaces.h"

namespace Bramwick {

void RectMultilSelectController::OnCreate() {
  // Looks up only what was not assigned beforehand.
  if (!boxCollider2D) boxCollider2D = node().get<engine::BoxCollider>();
  if (!spriteRenderer) spriteRenderer = node().get<engine::SpriteRenderer>();
}

void RectMultilSelectController::OnEnable() {
  isIgnoreTrigger = false;
  totalObjectSelected = 0;
  inside_.clear();
}

void RectMultilSelectController::OnDisable() {
  totalObjectSelected = 0;
  inside_.clear();
}

void RectMultilSelectController::OnUpdate() { FitColliderToSprite(); }

void RectMultilSelectController::FitColliderToSprite() {
  if (!boxCollider2D || !spriteRenderer) return;
  const engine::Vec2 size = spriteRenderer->size;
  boxCollider2D->size = {std::abs(size.x), std::abs(size.y)};
  // The offset keeps the sign that the box size drops: a sprite size of (-4, 2) gives a 4 by 2 box
  // centred at (-2, 1), which spans from the node to (-4, 2).
  boxCollider2D->offset = size * 0.5f;
}

GameplayMgr* RectMultilSelectController::gameplay() const {
  if (!PyxenFramework::GameMgr::instance) return nullptr;
  return PyxenFramework::GameMgr::instance->gameplayMgr.get();
}

engine::Node* RectMultilSelectController::objectOf(engine::Collider& collider) {
  engine::Node* n = &collider.node();
  // A collider attached to a body stands for the body's node, so colliders on several nodes of one
  // body lead to the same object.
  if (engine::Rigidbody* body = collider.attachedRigidbody()) n = &body->node();
  if (!n->get<IGeneralObject>()) return nullptr;
  // The parts of a vehicle count as the vehicle, once however many of them lie inside.
  return &GameplayMgr::SelectionTargetOf(*n);
}

void RectMultilSelectController::OnTriggerEnter(engine::Collider& other) {
  if (isIgnoreTrigger) return;
  engine::Node* object = objectOf(other);
  GameplayMgr* mgr = gameplay();
  if (!object || !mgr) return;
  // The old count is tested: the first collider sees 0 and goes on, a second sees 1 and stops,
  // having still been counted for the exit.
  if (inside_[object]++ > 0) return;  // another collider of an object already listed
  auto& selection = mgr->multilObjectSelected;
  // An object that is in the selection already gets no second entry.
  if (std::find(selection.begin(), selection.end(), engine::Ref<engine::Node>(object)) != selection.end())
    return;
  ++totalObjectSelected;
  object->require<IGeneralObject>().ShowHighLight(PyxenFramework::GameConfig::ColorHighlightYellow);
  selection.emplace_back(object);
}

void RectMultilSelectController::OnTriggerExit(engine::Collider& other) {
  if (isIgnoreTrigger) return;
  engine::Node* object = objectOf(other);
  GameplayMgr* mgr = gameplay();
  if (!object || !mgr) return;
  auto it = inside_.find(object);
  // With two colliders inside, the first exit leaves 1 and stops here, and the second reaches 0
  // and goes on. An exit with no counted entry, as after a reset, is ignored.
  if (it == inside_.end() || --it->second > 0) return;  // still inside by another collider
  inside_.erase(it);
  auto& selection = mgr->multilObjectSelected;
  auto listed = std::find(selection.begin(), selection.end(), engine::Ref<engine::Node>(object));
  // The selection is shared, so the object may have been taken out of it elsewhere; then there is
  // nothing to undo.
  if (listed == selection.end()) return;
  --totalObjectSelected;
  object->require<IGeneralObject>().HideHighLight();
  selection.erase(listed);
}

}  // namespace Bramwick
