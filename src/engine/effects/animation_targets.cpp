#include "engine/effects/animation_targets.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace engine {

namespace {

void applyColor(Node& n, const Color& c) {
  if (auto* g = n.get<Graphic>()) {
    g->setColor(c);
  } else if (auto* group = n.get<CanvasGroup>()) {
    group->alpha = c.a;
  }
}

void applySprite(Node& n, const std::string& sprite) {
  if (auto* image = n.get<UiImage>(); image && (image->sprite != sprite || image->customSprite()))
    image->setSprite(sprite);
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
      if (v.sprite) applySprite(n, *v.sprite);
      break;
    case AnimatedProperty::Active:
      if (n.activeSelf() != v.active) n.setActive(v.active);
      break;
  }
}

}  // namespace engine
