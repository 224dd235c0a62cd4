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
#include "ui/popups/ui_save_load.h"

namespace Bramwick {

using namespace PyxenFramework;

namespace {
std::vector<engine::Ref<engine::Node>>& selection() {
  return GameMgr::Instance().gameplayMgr->multilObjectSelected;
}

/// Its world x changes; y stays.
void moveToX(engine::Node& object, float x) { object.setPosition({x, object.position().y}); }
}  // namespace

void UISaveLoad::AlignVertical() {
  engine::Node* lowest = nullptr;
  for (const auto& object : selection())
    if (object && (!lowest || object->position().y < lowest->position().y)) lowest = object.get();
  if (!lowest) return;
  engine::Physics& physics = scene().physics();
  for (const auto& object : selection()) {
    if (!object || object.get() == lowest) continue;
    // Standing on something: the ray meets the object itself and what lies under it.
    const auto hits =
        physics.raycastAll(object->position(), {0, -1}, kAlignDownDistance, LayermaskConfig::maskCanSelect);
    if (hits.size() >= 2) moveToX(*object, lowest->position().x);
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
  for (const Place& place : order) {
    const engine::Ref<engine::Node> object = objects[place.index];
    if (!object || object.get() == &anchor) continue;
    engine::Collider* collider = object->getInChildren<engine::Collider>(true);
    engine::SpriteRenderer* sprite = object->getInChildren<engine::SpriteRenderer>(true);
    if (!collider || !sprite) continue;
    collider->setEnabled(false);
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
    collider->setEnabled(true);
  }
}

}  // namespace Bramwick
