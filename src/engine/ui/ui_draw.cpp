// Drawing the canvases: after the world, in sort order, each tree parents first, through the renderer.
#include "engine/graphics/renderer.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_system.h"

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
  for (auto* g : n.getAll<CanvasGroup>())
    if (g->isActiveAndEnabled()) alpha *= clamp01(g->alpha);
  if (alpha <= kInvisible) return;
  for (auto* s : n.getAll<Selectable>())
    if (s->isActiveAndEnabled()) s->refreshVisual();
  for (auto* g : n.getAll<Graphic>()) {
    if (!g->isActiveAndEnabled()) continue;
    painter.alpha = alpha;
    painter.caret = g == caretText;
    painter.setNode(n, g->stateScale, g->rectTransform().rect().center());
    Scene::call(*g, "draw", [&] { g->draw(painter); });
  }
  int clips = 0;
  for (auto* m : n.getAll<RectMask>())
    if (m->isActiveAndEnabled()) {
      painter.renderer().pushClip(m->screenClip());
      ++clips;
    }
  for (size_t i = 0; i < n.childCount(); ++i) drawNode(n.child(i), painter, alpha, caretText);
  while (clips-- > 0) painter.renderer().popClip();
}

}  // namespace engine
