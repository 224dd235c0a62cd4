/*
 * Remembers the sorting order a part's sprite renderer starts with, before the editor changes it,
 * and passes later order and sprite changes on; a part without a renderer ignores them and reports
 * 0.
 */
#include "modeditor/base_part_mod.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"

namespace Bramwick {

void BasePartMod::OnCreate() {
  if (auto* renderer = node().get<engine::SpriteRenderer>()) templateOrder_ = renderer->sortingOrder;
}

void BasePartMod::ChangeSortingOrder(int order) {
  if (auto* renderer = node().get<engine::SpriteRenderer>()) renderer->sortingOrder = order;
}

void BasePartMod::ChangeSprite(engine::SpritePtr newSprite) {
  if (auto* renderer = node().get<engine::SpriteRenderer>()) renderer->sprite = std::move(newSprite);
}

}  // namespace Bramwick
