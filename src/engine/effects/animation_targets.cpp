/*
 * Writes one sampled value to a node, choosing the component that receives it by the property and
 * by what the node carries. Position, colour and sprite depend on the components found, and the
 * first match in the if chain takes the value alone. Rotation, scale and the active flag go to the
 * node itself. The animator calls this for each track whenever it applies a pose, so the sprite
 * and active paths compare before they set.
 */
#include "engine/effects/animation_targets.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/visuals/graphic.h"
#include "engine/ui/visuals/ui_image.h"

namespace engine {

namespace {

void applyColor(Node& n, const Color& c) {
  // A canvas group takes the alpha alone, and only on a node with neither a sprite renderer nor a
  // graphic; the red, green and blue of the key then have no effect.
  if (auto* sr = n.get<SpriteRenderer>()) {
    sr->color = c;
  } else if (auto* g = n.get<Graphic>()) {
    g->setColor(c);
  } else if (auto* group = n.get<CanvasGroup>()) {
    group->alpha = c.a;
  }
}

void applySprite(Node& n, const AnimationKey& key) {
  if (auto* sr = n.get<SpriteRenderer>()) {
    // Uses the handle that Animator::loadSprites stored in the key, so no lookup by name happens
    // while playing.
    sr->sprite = key.loadedSprite;
  } else if (auto* image = n.get<UiImage>();
             image && (image->sprite != key.sprite || image->customSprite())) {
    image->setSprite(key.sprite);
  }
}

}  // namespace

void applyAnimatedValue(Node& n, AnimatedProperty property, const SampledValue& v) {
  switch (property) {
    case AnimatedProperty::Position:
      if (auto* rt = n.get<RectTransform>()) {
        rt->setAnchoredPosition(v.vector);
      } else {
        n.setLocalPosition(v.vector);
      }
      break;
    case AnimatedProperty::Rotation:
      n.setLocalRotation(v.number);
      break;
    case AnimatedProperty::Scale:
      n.setLocalScale(v.vector);
      break;
    case AnimatedProperty::Color:
      applyColor(n, v.color);
      break;
    case AnimatedProperty::Sprite:
      // Without a sprite key the node keeps the picture it has.
      if (v.spriteKey) applySprite(n, *v.spriteKey);
      break;
    case AnimatedProperty::Active:
      if (n.activeSelf() != v.active) n.setActive(v.active);
      break;
  }
}

}  // namespace engine
