/*
 * Gives graphics and masks their rectangle, and works out what canvas groups and mask padding do
 * to a node. The group functions walk from the node to the root, so a group acts on its whole
 * subtree.
 */
#include "engine/ui/visuals/graphic.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::OnCreate() { ensureRectTransform(node()); }

RectTransform& Graphic::rectTransform() const { return node().require<RectTransform>(); }

Vec2 Graphic::preferredSize() const {
  auto* rt = node().get<RectTransform>();
  return rt ? rt->size() : Vec2{};
}

// Alphas multiply: 0.5 on the node and 0.5 on its parent give 0.25. Inactive or disabled groups
// don't count.
float groupAlpha(const Node& node) {
  float a = 1;
  for (const Node* n = &node; n; n = n->parent())
    for (auto* g : n->getAll<CanvasGroup>())
      if (g->isActiveAndEnabled()) a *= clamp01(g->alpha);
  return a;
}

// One non-interactable group anywhere above is enough; a group nearer the node can't switch input
// back on.
bool groupInteractable(const Node& node) {
  for (const Node* n = &node; n; n = n->parent())
    for (auto* g : n->getAll<CanvasGroup>())
      if (g->isActiveAndEnabled() && !g->interactable) return false;
  return true;
}

void RectMask::OnCreate() { ensureRectTransform(node()); }

Rect RectMask::screenClip() const {
  auto& rt = node().require<RectTransform>();
  Rect r = rt.screenRect();
  // Padding is scaled to match the screen rectangle. Negative padding shrinks the clip, which
  // stops at zero size.
  float pad = padding * node().lossyScale().y;
  return {r.x - pad, r.y - pad, std::max(0.0f, r.width + 2 * pad), std::max(0.0f, r.height + 2 * pad)};
}

}  // namespace engine
