/*
 * Registers a canvas with the scene's UiSystem while it is enabled and maps canvas units to screen
 * pixels. fitScreen does the mapping: scaleFor picks the pixels per unit, the node's transform
 * takes the screen centre and that scale, and the rectangle takes the screen size divided by it.
 * scale_ and screen_ hold the last fit, which size() reads.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

void Canvas::OnCreate() {
  // Must come first, because fitScreen requires the RectTransform.
  RectTransform& rt = ensureRectTransform(node());
  rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 0.5f};
  rt.anchoredPosition = {};
  if (auto* ui = scene().service<UiSystem>()) fitScreen(ui->screenSize());
}

void Canvas::OnEnable() {
  if (auto* ui = scene().service<UiSystem>()) ui->addCanvas(*this);
}

void Canvas::OnDisable() {
  if (auto* ui = scene().service<UiSystem>()) ui->removeCanvas(*this);
}

float Canvas::scaleFor(Vec2 screen) const {
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return constantScale > 0 ? constantScale : 1;
  // Written as negated comparisons so that NaN also falls back to 1.
  if (!(referenceResolution.x > 0 && referenceResolution.y > 0) || !(screen.x > 0 && screen.y > 0)) return 1;
  float sx = screen.x / referenceResolution.x, sy = screen.y / referenceResolution.y;
  switch (screenMatch) {
    case ScreenMatchMode::Expand:
      // With the 1100 x 600 reference, a 2200 x 900 screen gives sx 2 and sy 1.5. Expand takes
      // 1.5, for a canvas about 1467 x 600; Shrink takes 2, for 1100 x 450.
      return std::min(sx, sy);
    case ScreenMatchMode::Shrink:
      return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight:
      // Blending logarithms treats doubling and halving as equal and opposite: 2 and 0.5 at a half
      // blend give 1, not 1.25.
      return std::exp2(lerp(std::log2(sx), std::log2(sy), clamp01(matchWidthOrHeight)));
  }
  return 1;
}

Vec2 Canvas::size() const { return screen_ / scale_; }

bool Canvas::isRoot() const {
  Node* p = node().parent();
  return !p || !p->getInParent<Canvas>();
}

RectTransform& Canvas::rectTransform() const { return node().require<RectTransform>(); }

void Canvas::fitScreen(Vec2 screen) {
  if (!isRoot()) return;
  float s = scaleFor(screen);
  bool changed = s != scale_ || !(screen == screen_);
  scale_ = s;
  screen_ = screen;
  Node& n = node();
  Vec2 centre = screen / 2;
  if (Node* p = n.parent()) {
    Vec2 ps = p->lossyScale();
    n.setPosition(centre);
    n.setRotation(0);
    // Cancels the parent's scale: s = 2 under a parent scaled by 4 needs a local 0.5. A zero
    // parent scale cannot be divided out, so s is used as it is.
    n.setLocalScale({ps.x != 0 ? s / ps.x : s, ps.y != 0 ? s / ps.y : s});
  } else if (!(n.localPosition() == centre) || n.localRotation() != 0 || !(n.localScale() == Vec2{s, s})) {
    n.setLocalTransform(centre, 0, {s, s});
  }
  if (changed) {
    RectTransform& rt = rectTransform();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 0.5f};
    rt.anchoredPosition = {};
    rt.sizeDelta = size();
  }
}

Vec2 Canvas::canvasToScreen(Vec2 p) const { return node().transformPoint(p); }

}  // namespace engine
