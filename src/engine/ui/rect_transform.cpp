/*
 * Turns anchors, pivot, anchored position and size delta into a local rectangle and a node
 * position. rect() and computedLocalPosition() read the parent's rectangle, which is worked out
 * the same way up the tree, so a change to an ancestor shows in the next read. The setters store
 * values and then call write(), while apply() first takes in moves made from outside, using the
 * position remembered by the last write. Changes the layout must know about climb to the topmost
 * canvas and mark it dirty.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace engine {

void RectTransform::OnCreate() {
  // Each offset setter keeps the opposite corner, so a template may give one or both.
  if (!std::isnan(offsetMin.x)) setOffsetMin(offsetMin);
  if (!std::isnan(offsetMax.x)) setOffsetMax(offsetMax);
  write();
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  write();
}
// With a size delta of 100, moving the pivot from 0.5 to 0 shifts the anchored position by -50,
// and the lower-left offset stays -50.
void RectTransform::setPivot(Vec2 v) {
  // The rectangle stays where it is (its offsets from the anchors keep their values).
  anchoredPosition += scale(v - pivot, sizeDelta);
  pivot = v;
  write();
}
void RectTransform::setAnchoredPosition(Vec2 v) {
  anchoredPosition = v;
  write();
}
void RectTransform::setSizeDelta(Vec2 v) {
  sizeDelta = v;
  write();
}
void RectTransform::stretch(Vec2 lowerLeftOffset, Vec2 upperRightOffset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  // The upper-right offset counts inwards: offsets 10 and 30 give a size delta of -40 and, with a
  // pivot of 0.5, an anchored position of -10.
  Vec2 lo = lowerLeftOffset, hi = -upperRightOffset;
  sizeDelta = hi - lo;
  anchoredPosition = lo + scale(sizeDelta, pivot);
  write();
}
void RectTransform::setOffsetMin(Vec2 v) {
  Vec2 hi = getOffsetMax();
  sizeDelta = hi - v;
  anchoredPosition = v + scale(sizeDelta, pivot);
  write();
}
void RectTransform::setOffsetMax(Vec2 v) {
  Vec2 lo = getOffsetMin();
  sizeDelta = v - lo;
  anchoredPosition = lo + scale(sizeDelta, pivot);
  write();
}
void RectTransform::setSize(int axis, float s) {
  // The anchors' span already supplies part of the size: for 300 across a 400 wide parent with
  // anchors 0 and 1, the delta is -100.
  Vec2 span = scale(parentRect().size(), anchorMax - anchorMin);
  if (axis == 0) {
    sizeDelta.edit().x = s - span.x;
  } else {
    sizeDelta.edit().y = s - span.y;
  }
  write();
}
void RectTransform::setSize(Vec2 s) {
  Vec2 span = scale(parentRect().size(), anchorMax - anchorMin);
  sizeDelta = s - span;
  write();
}

RectTransform* RectTransform::parentTransform() const {
  Node* p = node().parent();
  return p ? p->get<RectTransform>() : nullptr;
}

Rect RectTransform::parentRect() const {
  RectTransform* p = parentTransform();
  return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
  Vec2 s = scale(parentRect().size(), anchorMax - anchorMin) + sizeDelta;
  return {-pivot->x * s.x, -pivot->y * s.y, s.x, s.y};
}

Vec2 RectTransform::computedLocalPosition() const {
  Rect pr = parentRect();
  Vec2 ref = anchorMin + scale(anchorMax - anchorMin, pivot);
  return pr.min() + scale(pr.size(), ref) + anchoredPosition;
}

void RectTransform::apply() {
  // A NaN in written_ means no write has happened yet, so there is no outside move to take in.
  Vec2 current = node().localPosition();
  if (!std::isnan(written_.x) && !(current == written_))
    anchoredPosition += current - computedLocalPosition();
  write();
}

void RectTransform::write() {
  if (Canvas* c = node().get<Canvas>(); c && c->isRoot()) return;  // a root canvas places itself
  Vec2 p = computedLocalPosition();
  // Remembered even when the node is already in place, as apply() compares against it.
  written_ = p;
  if (!(node().localPosition() == p)) node().setLocalPosition(p);
}

std::array<Vec2, 4> RectTransform::worldCorners() const {
  Rect r = rect();
  const Affine& m = node().worldMatrix();
  return {m.apply({r.x, r.y}), m.apply({r.x, r.y + r.height}), m.apply({r.x + r.width, r.y + r.height}),
          m.apply({r.x + r.width, r.y})};
}

Rect RectTransform::screenRect() const { return boundsOf(worldCorners()); }

Vec2 RectTransform::screenToLocal(Vec2 screen) const { return node().inverseTransformPoint(screen); }
bool RectTransform::containsScreenPoint(Vec2 screen) const {
  // A node scaled to zero has no inverse matrix and cannot contain a point.
  if (node().worldMatrix().determinant() == 0) return false;
  return rect().contains(screenToLocal(screen));
}

Canvas* RectTransform::canvas() const { return node().getInParent<Canvas>(); }

void RectTransform::valueChanged() { layoutValueChanged(*this); }

void layoutChanged(Node& node) {
  // The climb goes on past nested canvases, so the last one found is the topmost.
  Canvas* top = nullptr;
  for (Node* n = &node; n; n = n->parent())
    if (auto* c = n->get<Canvas>()) top = c;
  if (top) top->markLayoutDirty();
}

void layoutValueChanged(const Component& c) {
  // A node that is not shown is laid out when it shows.
  if (Node& n = c.node(); n.activeInHierarchy()) layoutChanged(n);
}

RectTransform& ensureRectTransform(Node& node) {
  if (auto* rt = node.get<RectTransform>()) return *rt;
  return node.add<RectTransform>();
}

}  // namespace engine
