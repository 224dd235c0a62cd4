// Drawing the canvases: after the world, in sort order, each tree parents first, through the renderer.
#include "engine/graphics/renderer.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/visuals/graphic.h"
#include "engine/ui/visuals/ui_painter.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {

namespace {
constexpr float kInvisible = 0.001f;
}

void UiSystem::refreshScreenSize() {
  // The picture's size: the renderer's when there is one, else the screen's (a run without drawing).
  Vec2 picture{};
  if (Renderer* r = scene_.service<Renderer>()) {
    picture = r->pictureSize();
  } else if (Screen* s = scene_.service<Screen>()) {
    picture = s->size();
  }
  if (picture.x > 0 && picture.y > 0) screen_ = picture;
}

void UiSystem::draw() {
  Renderer* r = scene_.service<Renderer>();
  if (!r) return;
  refreshScreenSize();
  layout();
  UiPainter painter(*r);
  Affine saved = r->transform();
  InputField* f = focus();
  const Graphic* caretText = f && f->caretVisible() ? f->textComponent.get() : nullptr;
  for (Canvas* c : canvases()) drawNode(c->node(), painter, 1, caretText);
  r->setTransform(saved);
}

void UiSystem::drawNode(Node& n, UiPainter& painter, float alpha, const Graphic* caretText) {
  if (!n.activeInHierarchy()) return;
  for (auto& c : n.components())
    if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->isActiveAndEnabled())
      alpha *= clamp01(g->alpha);
  if (alpha <= kInvisible) return;
  Renderer& r = painter.renderer();
  // Graphics wholly outside the clip (rows scrolled out of a list) are not drawn; their children may
  // lie elsewhere and are looked at still.
  auto* rt = n.get<RectTransform>();
  bool visible = !rt || rt->screenRect().overlaps(r.clip());
  int clips = 0;
  for (auto& c : n.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* s = dynamic_cast<const Selectable*>(c.get())) s->refreshVisual();
  }
  for (auto& c : n.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* g = dynamic_cast<Graphic*>(c.get())) {
      if (!visible) continue;
      painter.alpha = alpha;
      painter.caret = g == caretText;
      painter.setNode(n, g->stateScale, g->rectTransform().rect().center());
      Scene::call(*g, "draw", [&] { g->draw(painter); });
    }
  }
  for (auto& c : n.components())
    if (auto* m = dynamic_cast<const RectMask*>(c.get()); m && m->isActiveAndEnabled()) {
      r.pushClip(m->screenClip());
      ++clips;
    }
  for (size_t i = 0; i < n.childCount(); ++i) drawNode(n.child(i), painter, alpha, caretText);
  while (clips-- > 0) r.popClip();
}

}  // namespace engine
