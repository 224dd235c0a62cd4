#include "sandbox/gameplay/rect_multil_select_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/colliders.h"
#include "framework/config/game_config.h"
#include "framework/hub/game_mgr.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "sandbox/object_interfaces.h"

namespace Bramwick {

namespace {
GameplayMgr* sandbox() {
  auto* hub = PyxenFramework::GameMgr::instance.get();
  return hub ? hub->gameplayMgr.get() : nullptr;
}
}  // namespace

void RectMultilSelectController::OnCreate() {
  sprite_ = get<engine::SpriteRenderer>();
  box_ = get<engine::BoxCollider>();
}

void RectMultilSelectController::OnEnable() {
  isIgnoreTrigger = false;
  totalObjectSelected = 0;
  collidersInside_.clear();
}

void RectMultilSelectController::OnDisable() {
  totalObjectSelected = 0;
  collidersInside_.clear();
}

void RectMultilSelectController::OnUpdate() {
  if (!sprite_ || !box_) return;
  const engine::Vec2 size = sprite_->size;
  box_->size = {std::abs(size.x), std::abs(size.y)};
  box_->offset = size * 0.5f;
}

engine::Node* RectMultilSelectController::selectable(engine::Collider& collider) {
  for (engine::Node* n = &collider.node(); n; n = n->parent())
    if (n->get<IGeneralObject>()) return n;
  return nullptr;
}

void RectMultilSelectController::OnTriggerEnter(engine::Collider& other) {
  if (isIgnoreTrigger) return;
  GameplayMgr* gameplay = sandbox();
  engine::Node* object = selectable(other);
  if (!gameplay || !object) return;
  engine::Ref<engine::Node> key(*object);
  if (collidersInside_[key]++ > 0) return;  // already listed by another of its colliders
  ++totalObjectSelected;
  object->require<IGeneralObject>().ShowHighLight(PyxenFramework::GameConfig::ColorHighlightYellow);
  gameplay->multilObjectSelected.push_back(key);
}

void RectMultilSelectController::OnTriggerExit(engine::Collider& other) {
  if (isIgnoreTrigger) return;
  GameplayMgr* gameplay = sandbox();
  engine::Node* object = selectable(other);
  if (!gameplay || !object) return;
  auto it = collidersInside_.find(engine::Ref<engine::Node>(*object));
  if (it == collidersInside_.end()) return;
  if (--it->second > 0) return;  // another of its colliders is still inside
  collidersInside_.erase(it);
  --totalObjectSelected;
  object->require<IGeneralObject>().HideHighLight();
  auto& selection = gameplay->multilObjectSelected;
  if (auto at = std::find(selection.begin(), selection.end(), engine::Ref<engine::Node>(*object));
      at != selection.end())
    selection.erase(at);
}

}  // namespace Bramwick
