// The slot panel's two tools that line up the selected objects.
#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/log.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "framework/config/layermask_config.h"
#include "framework/hub/game_mgr.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "sandbox/object_interfaces.h"
#include "ui/popups/ui_save_load.h"

namespace Bramwick {

using namespace PyxenFramework;

namespace {
std::vector<engine::Ref<engine::Node>>& selection() {
  return GameMgr::Instance().gameplayMgr->multilObjectSelected;
}

/// What moves when a selected object is lined up: a limb moves its whole human and a part still on its
/// vehicle the whole vehicle, so that nothing is torn from its joints.
engine::Node& wholeOf(engine::Node& object) {
  if (auto* limb = object.get<IBodyPart>()) return limb->GetParentObject();
  return GameplayMgr::SelectionTargetOf(object);
}

/// The object's world x becomes `x`, its whole moving with it; y stays.
void moveToX(engine::Node& object, float x) {
  engine::Node& whole = wholeOf(object);
  whole.setPosition(whole.position() + engine::Vec2{x - object.position().x, 0});
}
}  // namespace

void UISaveLoad::AlignVertical() {
  engine::Node* lowest = nullptr;
  for (const auto& object : selection())
    if (object && (!lowest || object->position().y < lowest->position().y)) lowest = object.get();
  if (!lowest) return;
  engine::Physics& physics = scene().physics();
  // Each whole moves once, by the first of its objects in the selection, and the lowest one's stays.
  std::vector<const engine::Node*> moved{&wholeOf(*lowest)};
  for (const auto& object : selection()) {
    if (!object || std::ranges::find(moved, &wholeOf(*object)) != moved.end()) continue;
    moved.push_back(&wholeOf(*object));
    // Standing on something: the ray meets the object itself and what lies under it. A human's or a
    // vehicle's own other parts are not something under it.
    const auto hits =
        physics.raycastAll(object->position(), {0, -1}, kAlignDownDistance, LayermaskConfig::maskCanSelect);
    const engine::Node& whole = wholeOf(*object);
    if (std::ranges::any_of(hits, [&](const engine::RaycastHit& hit) {
          return hit.node() && &wholeOf(*hit.node()) != &whole;
        }))
      moveToX(*object, lowest->position().x);
  }
}

void UISaveLoad::AlignHorizontal() {
  const auto& objects = selection();
  auto last = std::find_if(objects.rbegin(), objects.rend(), [](const auto& o) { return bool(o); });
  if (last == objects.rend()) return;
  engine::Node& anchor = **last;

  struct Place {
    size_t index;
    float distance;
  };
  std::vector<Place> order;
  for (size_t i = 0; i < objects.size(); ++i)
    order.push_back(
        {i, objects[i] ? engine::distance(objects[i]->position(), anchor.position()) : kGoneDistance});
  std::stable_sort(order.begin(), order.end(),
                   [](const Place& a, const Place& b) { return a.distance < b.distance; });

  engine::Physics& physics = scene().physics();
  std::vector<const engine::Node*> moved{&wholeOf(anchor)};
  for (const Place& place : order) {
    const engine::Ref<engine::Node> object = objects[place.index];
    if (!object || std::ranges::find(moved, &wholeOf(*object)) != moved.end()) continue;
    moved.push_back(&wholeOf(*object));
    engine::SpriteRenderer* sprite = object->getInChildren<engine::SpriteRenderer>(true);
    if (!sprite || !object->getInChildren<engine::Collider>(true)) continue;
    // The cast looks past the object's own whole: a limb would meet its own body.
    std::vector<engine::Collider*> own;
    for (engine::Collider* c : wholeOf(*object).getAllInChildren<engine::Collider>())
      if (c->enabled()) own.push_back(c);
    for (engine::Collider* c : own) c->setEnabled(false);
    const auto bounds = sprite->worldBounds(sprite->node().worldMatrix());
    const engine::Vec2 box = bounds ? bounds->size() : engine::Vec2{};
    engine::logInfo("align: box {} x {}", box.x, box.y);
    const bool rightOfAnchor = object->position().x > anchor.position().x;
    const engine::Vec2 direction = rightOfAnchor ? engine::Vec2{-1, 0} : engine::Vec2{1, 0};
    if (const engine::RaycastHit hit = physics.boxCast(object->position(), box, object->rotation(), direction,
                                                       kAlignSideDistance, LayermaskConfig::maskCanSelect)) {
      engine::logInfo("align: rests against x {}", hit.point.x);
      moveToX(*object, rightOfAnchor ? hit.point.x + box.x / 2 : hit.point.x - box.x / 2);
    }
    for (engine::Collider* c : own) c->setEnabled(true);
  }
}

}  // namespace Bramwick
