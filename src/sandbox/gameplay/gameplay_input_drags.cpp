// What the touch routine's drags make: the preview line of a tool drag, which follows the finger and marks
// the object it would join; the item pulled out of the bar, registered where it is let go; and the
// selection rectangle.
#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "engine/ui/ui_system.h"
#include "framework/config/game_config.h"
#include "framework/hub/game_mgr.h"
#include "framework/managers/prefabs_mgr.h"
#include "framework/pool/simple_pool.h"
#include "framework/utils/extensions.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "sandbox/gameplay/rect_multil_select_controller.h"
#include "sandbox/object_interfaces.h"

namespace Bramwick {

using PyxenFramework::GameConfig;
using PyxenFramework::GameMgr;
using PyxenFramework::TransformExtension;

// ---- the preview line of a tool drag

void GameplayMgr::startPreviewLine(engine::Node& object, engine::Vec2 at) {
  // The object the drag starts from is highlighted even when no line can be made: a missing hub or
  // template returns below and leaves lineConnectPreview null.
  highlight(&object, GameConfig::ColorHighlightBlue);
  // An earlier line goes back to the pool before lineConnectPreview, the member that tracks it, is
  // given the new one.
  despawnPreviewLine();
  if (!GameMgr::instance || !GameMgr::instance->prefabMgr) return;
  const engine::Template* prefab = GameMgr::instance->prefabMgr->GetPrefab(PrefabName::LineConnectPreview);
  if (!prefab) return;
  engine::Node& line = PyxenFramework::SimplePool::Spawn(*prefab, at, 0);
  TransformExtension::ChangeLocalScale(line, kPreviewLineMinLength, 1);
  lineConnectPreview = &line;
}

// Sets the line's x scale to the distance from its own position to the finger, then turns it that
// way. With the line at (1, 1) and the finger at (4, 5) the scale becomes 5. It dereferences
// lineConnectPreview unchecked, so a caller must know that startPreviewLine succeeded.
void GameplayMgr::stretchPreviewLine(engine::Vec2 to) {
  engine::Node& line = *lineConnectPreview;
  // With the finger back on the starting point the distance is 0; the floor keeps the scale at
  // 0.001.
  const float length = std::max(kPreviewLineMinLength, engine::distance(line.position(), to));
  TransformExtension::ChangeLocalScale(line, length, 1);
  TransformExtension::LookAtPivotX(line, to);
}

// Does nothing without a line. Clearing the reference keeps a second call from handing the same
// node to the pool twice.
void GameplayMgr::despawnPreviewLine() {
  if (lineConnectPreview) PyxenFramework::SimplePool::Despawn(lineConnectPreview.get());
  lineConnectPreview = nullptr;
}

// Compares the object under the finger now with the one found last time and moves the highlight
// between them. Sliding from the touched object A to B highlights B and leaves A lit; sliding on
// to empty space turns B off and clears the target, so a release there has no object to join.
void GameplayMgr::trackToolTarget(engine::Vec2 finger) {
  const engine::RaycastHit now = CheckCastObject(finger);
  engine::Node* touched = objectOf(touch_.hitResult);
  engine::Node* before = objectOf(touch_.hitTargetConnect);
  engine::Node* after = objectOf(now);
  // The touched object keeps its own highlight while the finger passes over it.
  if (before && before != after && before != touched) unhighlight(before);
  if (!now) {
    touch_.hitTargetConnect = {};
    return;
  }
  touch_.hitTargetConnect = now;
  // Highlights only on a change of object, and not when the finger is back on the collider where
  // the drag began, which is lit already.
  if (after != before && now.collider != touch_.hitResult.collider)
    highlight(after, GameConfig::ColorHighlightBlue);
}

// ---- the item bar

void GameplayMgr::barDragTest() {
  const engine::Input* input = scene().service<engine::Input>();
  // An id of -1 means that no finger is tracked, so the input is not searched.
  const engine::Touch* finger =
      input && touch_.fingerId1Touch != -1 ? input->findFinger(touch_.fingerId1Touch) : nullptr;
  if (!finger || finger->phase == engine::TouchPhase::Ended ||
      finger->phase == engine::TouchPhase::Canceled) {
    resultPointerDown = HandPointerDownResult::None;
    return;
  }
  // The drag counts as leaving the bar only when it goes far enough to the right and is sideways
  // enough compared with its vertical movement.
  const engine::Vec2 at = screenToWorld(finger->position);
  const float dx = at.x - touch_.worldTouchPos.x;
  const float dy = at.y - touch_.worldTouchPos.y;
  const float size = mainCam ? mainCam->orthographicSize : 5;
  // The distance needed grows with the zoom: at camera size 5 it is MinDistanceDragObject itself,
  // at size 10 twice that. A purely horizontal drag has dy 0, and the infinite quotient passes the
  // ratio test.
  const bool outOfBar = dx > size * GameConfig::MinDistanceDragObject / 5 &&
                        dx / std::abs(dy) > GameConfig::PercentXYDragObject;
  if (!outOfBar) {
    resultPointerDown = HandPointerDownResult::None;
    return;
  }
  const bool living = GameConfig::IsLiving(objectID);
  if (living && layerHumanAvailables.empty()) {
    showToast(kLimitHuman);
    return;
  }
  touch_.worldTouchPos = at;
  if (!GameMgr::instance || !GameMgr::instance->prefabMgr) return;
  const engine::Template* prefab = GameMgr::instance->prefabMgr->GetPrefab(objectID);
  if (!prefab) return;
  // The item exists in the scene from here on but is not in the registry; dropBarItem adds it or
  // destroys it.
  engine::Node& item = scene().require<engine::Templates>().instantiate(*prefab, {nullptr, at, 0.0f, {}});
  touch_.objectDrag = &item;
  // The finger now carries the item: the bar's grid must not scroll along with it.
  if (auto* ui = scene().service<engine::UiSystem>()) ui->releaseFinger(finger->fingerId);
  // A human is carried by its own drag, which holds every limb; the head limb's would hold none.
  if (auto* live = item.get<ILiveObject>(); live && living) {
    // The first free layer is only worn here, not taken off the list. A human destroyed on the
    // ground therefore has no layer to give back.
    live->SetInitLayer(layerHumanAvailables.front());
    live->BeginDrag();
    return;
  }
  for (IGeneralObject* part : dragParts(item)) part->BeginDrag();
}

std::vector<IGeneralObject*> GameplayMgr::dragParts(engine::Node& item) {
  // An item is dragged as one object; a holder of several (the pair of gates) through each of them.
  if (auto* general = item.get<IGeneralObject>()) return {general};
  // Only direct children are looked at; the result is empty when neither the item nor a child has
  // the interface.
  std::vector<IGeneralObject*> parts;
  for (const auto& child : item.children())
    if (auto* general = child->get<IGeneralObject>()) parts.push_back(general);
  return parts;
}

void GameplayMgr::dropBarItem(engine::Vec2 finger) {
  engine::Node& item = *touch_.objectDrag;
  // Cleared before the branches below, so that no path out of the drop leaves the gesture holding
  // the item.
  touch_.objectDrag = nullptr;
  if (auto* live = item.get<ILiveObject>()) {
    if (isOnGround(finger, 0)) {
      item.destroy();
      return;
    }
    live->EndDrag();
    // The layer must leave the free list before AddObjectToList runs: noteHumanLayer records a
    // layer only if it is no longer listed as free.
    if (GameConfig::IsHuman(objectID) && !layerHumanAvailables.empty())
      layerHumanAvailables.erase(layerHumanAvailables.begin());
    livingObjects.emplace_back(item);
    AddObjectToList(item, objectID);
    return;
  }
  const std::vector<IGeneralObject*> parts = dragParts(item);
  if (parts.empty()) return;
  if (isOnGround(touch_.worldTouchPos, 0)) {
    item.destroy();
    return;
  }
  for (IGeneralObject* part : parts) part->EndDrag();
  AddObjectToList(item, objectID);
}

// ---- the rectangle

void GameplayMgr::startRectangle() {
  // What the finger was doing ends first: the hold joint, the power item, and a tool drag's line
  // and target highlight. Only then does the gesture's state change to MultilSelect.
  destroyHoldJoint();
  if (categorySelected == CategoryItemType::Power) DespawnPowerItem();
  if (resultPointerDown == HandPointerDownResult::Object && categorySelected == CategoryItemType::Tool) {
    despawnPreviewLine();
    unhighlight(objectOf(touch_.hitTargetConnect));
  }
  ClearMultilSelected();
  resultPointerDown = HandPointerDownResult::MultilSelect;
  // Without the rectangle's template the state has still changed, but there is nothing to draw or
  // collect with.
  if (!rectangeMultilSelect) return;
  engine::Node& rect = rectangeMultilSelect->node();
  // The sprite is reset to zero size and moved to the touch-down point before the collider is
  // fitted to it, so the last selection's extent is not carried over.
  rectangeMultilSelect->size = {};
  rect.setPosition(touch_.startTouchDown);
  rect.setActive(true);
  if (auto* controller = rect.get<RectMultilSelectController>()) {
    controller->isIgnoreTrigger = false;
    controller->FitColliderToSprite();
  }
}

// Undoes the arming in startRectangle: triggers are ignored again before the node is switched off.
// The node itself is kept for the next selection.
void GameplayMgr::disarmRectangle() {
  if (!rectangeMultilSelect) return;
  engine::Node& rect = rectangeMultilSelect->node();
  if (auto* controller = rect.get<RectMultilSelectController>()) controller->isIgnoreTrigger = true;
  rect.setActive(false);
}

int GameplayMgr::rectangleCount() const {
  if (!rectangeMultilSelect) return 0;
  auto* controller = rectangeMultilSelect->node().get<RectMultilSelectController>();
  return controller ? controller->totalObjectSelected : 0;
}

}  // namespace Bramwick
