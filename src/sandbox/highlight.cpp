/*
 * Creates the overlay child that marks a selected object and switches it on and off. Make returns
 * the node active, so the caller has to hide it until it is needed. Show and Hide act only when
 * the active state changes, while ShowAll and HideAll set the state every time.
 */
#include "sandbox/highlight.h"

#include "engine/graphics/sorting_layers.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/config/game_config.h"
#include "framework/utils/ultils_funtion.h"

namespace Bramwick::Highlight {

namespace {
constexpr const char* kSortingLayer = "Effect";
}  // namespace

engine::Node& Make(engine::Scene& scene, engine::Node& parent, const engine::Sprite& sprite, float scale,
                   float pixelsPerUnit, int sortingOrder) {
  engine::Node& highlight = scene.createNode(kName, &parent);
  // Placed at the parent's origin without rotation of its own, so it follows the parent.
  highlight.setLocalTransform({0, 0}, 0, {scale, scale});
  auto& r = highlight.add<engine::SpriteRenderer>();
  r.sprite =
      PyxenFramework::UltilsFuntion::CreateSpriteOverlay(sprite, engine::Color::white(), pixelsPerUnit);
  // The overlay sprite is made white and the tint sits on the renderer, where Show and ShowAll can
  // replace it without making a new sprite.
  r.color = PyxenFramework::GameConfig::ColorHighlightYellow;
  r.sortingLayer = engine::SortingLayer::named(kSortingLayer);
  r.sortingOrder = sortingOrder;
  return highlight;
}

void Show(const engine::Ref<engine::Node>& highlight, engine::Color colour) {
  if (!highlight || highlight->activeSelf()) return;
  highlight->setActive(true);
  highlight->require<engine::SpriteRenderer>().color = colour;
}

void Hide(const engine::Ref<engine::Node>& highlight) {
  if (highlight && highlight->activeSelf()) highlight->setActive(false);
}

void ShowAll(const std::vector<engine::Ref<engine::Node>>& highlights, engine::Color colour) {
  for (const auto& h : highlights) {
    if (!h) continue;
    h->setActive(true);
    // A part without a sprite renderer is still activated, only not coloured; Show requires the
    // renderer instead.
    if (auto* r = h->get<engine::SpriteRenderer>()) r->color = colour;
  }
}

void HideAll(const std::vector<engine::Ref<engine::Node>>& highlights) {
  for (const auto& h : highlights)
    if (h) h->setActive(false);
}

}  // namespace Bramwick::Highlight
