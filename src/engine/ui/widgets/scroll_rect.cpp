/*
 * Scrolls a content rectangle behind a viewport by drag, wheel or code. The handlers and setters
 * work out a wanted anchored position, calculateOffset tells how far it lies out of bounds, and
 * setContentPosition applies the result and raises the change event. OnUpdate springs back or
 * coasts from velocity_, and samples that velocity while a drag lasts. Bounds are measured in the
 * space of the content's parent, so pointer deltas, offsets and anchored positions can be added to
 * one another.
 */
#include "engine/ui/widgets/scroll_rect.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// Shrinks an overshoot so that it grows ever slower and stays under viewSize, keeping its sign: in
// a view of 100, an overshoot of 100 becomes about 35.5 and one of 1000 about 84.6.
float rubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign(overStretching);
}

// A damped spring step toward target. The caller keeps velocity between frames, since each step
// starts from the speed the last one left.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x) with a polynomial, which stays between 0 and 1 however long the frame is.
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // The two tests agree once the step has reached or passed the target: going from 0 to 10, an out
  // of 11 gives true twice. Landing there with no speed prevents swinging around it.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}

float& axisRef(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float axisOf(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

void ScrollRect::OnCreate() { ensureRectTransform(node()); }

// Clearing dragging_ matters because OnBeginDrag refuses a new drag while it is set.
void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

RectTransform* ScrollRect::view() const {
  if (RectTransform* v = viewport.get()) return v;
  return node().get<RectTransform>();
}

Node* ScrollRect::contentParent() const {
  RectTransform* c = content.get();
  return c ? c->node().parent() : nullptr;
}

Vec2 ScrollRect::toContentSpace(Vec2 screen) const {
  Node* p = contentParent();
  return p ? p->inverseTransformPoint(screen) : screen;
}

// The viewport may hang elsewhere in the tree, so its corners go through world space. Without a
// viewport transform or a content parent the result is an empty Rect.
Rect ScrollRect::viewBounds() const {
  RectTransform* v = view();
  Node* p = contentParent();
  if (!v || !p) return {};
  auto corners = v->worldCorners();
  for (Vec2& c : corners) c = p->inverseTransformPoint(c);
  return boundsOf(corners);
}

// The local transform alone leads to the parent's space. All four corners are needed, as rotation
// can make any of them the outermost.
Rect ScrollRect::contentBounds() const {
  RectTransform* c = content.get();
  if (!c) return {};
  Rect r = c->rect();
  Node& n = c->node();
  Affine local = Affine::trs(n.localPosition(), n.localRotation(), n.localScale());
  return boundsOf({local.apply({r.x, r.y}), local.apply({r.x, r.y + r.height}),
                   local.apply({r.x + r.width, r.y + r.height}), local.apply({r.x + r.width, r.y})});
}

// With a view of 0..100 and content of 0..300, a delta of 20 opens a gap at the low end and gives
// -20; a delta of -250 leaves the high end at 50 and gives 50.
Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
  Vec2 offset{};
  if (movementType == ScrollMovement::Unrestricted || !content) return offset;
  Rect view = viewBounds(), bounds = contentBounds();
  Vec2 pivot = content->pivot;
  Vec2 lo = bounds.min(), hi = bounds.max();
  bool axes[2] = {horizontal, vertical};
  for (int a : {0, 1}) {
    if (!axes[a]) continue;
    // Content smaller than the view counts as the view's size, grown about the content's pivot.
    float excess = axisOf(view.size(), a) - axisOf(bounds.size(), a);
    // Content of 60 in a view of 100 with pivot 1 has its low edge lowered by 40 and its high edge
    // kept, so it rests against the high end.
    if (excess > 0) {
      axisRef(lo, a) -= excess * axisOf(pivot, a);
      axisRef(hi, a) += excess * (1 - axisOf(pivot, a));
    }
    float minOffset = axisOf(view.min(), a) - (axisOf(lo, a) + axisOf(delta, a));
    float maxOffset = axisOf(view.max(), a) - (axisOf(hi, a) + axisOf(delta, a));
    // The tolerance keeps rounding noise from waking the spring in OnUpdate.
    if (minOffset < -0.001f) {
      axisRef(offset, a) = minOffset;
    } else if (maxOffset > 0.001f) {
      axisRef(offset, a) = maxOffset;
    }
  }
  return offset;
}

// A locked axis keeps its present value whatever the caller asks, and listeners hear only of real
// moves. The event comes after the move because normalizedPosition measures the content where it
// now is.
void ScrollRect::setContentPosition(Vec2 p) {
  RectTransform* c = content.get();
  if (!c) return;
  if (!horizontal) p.x = c->anchoredPosition->x;
  if (!vertical) p.y = c->anchoredPosition->y;
  if (p == c->anchoredPosition) return;
  c->setAnchoredPosition(p);
  onValueChanged.raise(normalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
  if (!content || dragging_) return;
  dragging_ = true;
  dragFinger_ = e.fingerId;
  velocity_ = {};
  pointerStart_ = toContentSpace(e.pressPosition);  // the content stays under the finger
  contentStart_ = content->anchoredPosition;
  previousPosition_ = contentStart_;
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  if (!dragging_ || e.fingerId != dragFinger_ || !content) return;
  // Counted from the start of the drag rather than added up per event, so limiting at an end
  // causes no drift and the content meets the finger again on the way back.
  Vec2 position = contentStart_ + (toContentSpace(e.position) - pointerStart_);
  Vec2 offset = calculateOffset(position - content->anchoredPosition);
  position += offset;
  // The offset has already put the content on its end; Elastic gives part of the overshoot back.
  // Dragged 50 too far in a view of 100, it ends up about 21.6 past the end.
  if (movementType == ScrollMovement::Elastic) {
    Vec2 viewSize = viewBounds().size();
    if (offset.x != 0) position.x -= rubberDelta(offset.x, viewSize.x);
    if (offset.y != 0) position.y -= rubberDelta(offset.y, viewSize.y);
  }
  setContentPosition(position);
}

// A normal release leaves velocity_ alone, and OnUpdate coasts on with it.
void ScrollRect::OnEndDrag(const PointerEvent& e) {
  if (e.fingerId != dragFinger_) return;
  dragging_ = false;
  dragFinger_ = -1;
  // A drag that was taken away was never the player's scroll: the content goes back where it was.
  if (e.canceled && content) {
    velocity_ = {};
    setContentPosition(contentStart_);
  }
}

void ScrollRect::OnUpdate() {
  RectTransform* c = content.get();
  float dt = scene().time().unscaledDeltaTime;
  // A zero time step would also divide by zero in the velocity sample below.
  if (!c || dt <= 0) return;
  // Measured on a layout that is not done yet (a list just filled, a screen just opened), the content
  // seems out of place, and the spring back would throw it off and leave it to slide home.
  if (auto* ui = scene().service<UiSystem>()) ui->layout();
  Vec2 offset = calculateOffset({});
  if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 position = c->anchoredPosition;
    for (int a : {0, 1}) {
      float& v = axisRef(velocity_, a);
      if (movementType == ScrollMovement::Elastic && axisOf(offset, a) != 0) {
        float p = axisOf(position, a);
        // The target is the nearest position within bounds. An axis out of bounds springs back
        // even when inertia is off.
        axisRef(position, a) = smoothDamp(p, p + axisOf(offset, a), v, elasticity, dt);
        if (std::abs(v) < 1) v = 0;
      } else if (inertia) {
        // The power makes coasting independent of frame rate: at a rate of 0.135, a speed of 1000
        // falls to 135 after one second, however many frames that took.
        v *= std::pow(decelerationRate, dt);
        if (std::abs(v) < 1) v = 0;
        axisRef(position, a) += v * dt;
      } else {
        v = 0;
      }
    }
    // The coasting step may have crossed an end, so the new position is checked again and the
    // speed on that axis dropped.
    if (movementType == ScrollMovement::Clamped) {
      Vec2 back = calculateOffset(position - c->anchoredPosition);
      position += back;
      if (back.x != 0) velocity_.x = 0;
      if (back.y != 0) velocity_.y = 0;
    }
    setContentPosition(position);
  }
  if (dragging_ && inertia) {
    Vec2 measured = (c->anchoredPosition - previousPosition_) / dt;
    // Blends toward the latest speed, about a sixth per frame at 60 frames a second, so a finger
    // that rests before lifting leaves little to coast on. The cap keeps frames over 0.1 seconds
    // from overshooting the measurement.
    velocity_ = lerp(velocity_, measured, std::min(1.0f, dt * 10));
  }
  previousPosition_ = c->anchoredPosition;
}

void ScrollRect::scrollBy(float steps) {
  RectTransform* c = content.get();
  if (!c || steps == 0) return;
  Vec2 position = c->anchoredPosition;
  if (vertical) {
    position.y -= steps * scrollSensitivity;
  } else if (horizontal) {
    position.x += steps * scrollSensitivity;
  }
  // Wheel steps stop at the ends in Elastic mode too, so they start no spring back.
  if (movementType != ScrollMovement::Unrestricted)
    position += calculateOffset(position - c->anchoredPosition);
  velocity_ = {};
  setContentPosition(position);
}

Vec2 ScrollRect::normalizedPosition() const {
  Rect view = viewBounds(), bounds = contentBounds();
  Vec2 out;
  for (int a : {0, 1}) {
    float room = axisOf(bounds.size(), a) - axisOf(view.size(), a);
    // A view of 0..100 over content of -50..250 has a room of 200 and gives 0.25. The fraction is
    // not clamped, so an elastic overshoot reads below 0 or above 1.
    axisRef(out, a) = room > 0 ? (axisOf(view.min(), a) - axisOf(bounds.min(), a)) / room : 0;
  }
  return out;
}

void ScrollRect::setNormalizedPosition(Vec2 f) {
  RectTransform* c = content.get();
  if (!c) return;
  Rect view = viewBounds(), bounds = contentBounds();
  Vec2 position = c->anchoredPosition;
  for (int a : {0, 1}) {
    float room = axisOf(bounds.size(), a) - axisOf(view.size(), a);
    // Content that fits the view has nowhere to scroll and stays put on this axis.
    if (room <= 0) continue;
    float wantMin = axisOf(view.min(), a) - clamp01(axisOf(f, a)) * room;
    axisRef(position, a) += wantMin - axisOf(bounds.min(), a);
  }
  velocity_ = {};
  setContentPosition(position);
}

bool ScrollRect::scrollToShow(const RectTransform& target) {
  RectTransform* c = content.get();
  Node* parent = contentParent();
  if (!c || !parent || !target.node().isChildOf(c->node())) return false;
  auto corners = target.worldCorners();
  for (Vec2& p : corners) p = parent->inverseTransformPoint(p);
  Rect t = boundsOf(corners), view = viewBounds();
  Vec2 move{};
  bool axes[2] = {horizontal, vertical};
  for (int a : {0, 1}) {
    if (!axes[a]) continue;
    float lo = axisOf(t.min(), a), hi = axisOf(t.max(), a);
    float vlo = axisOf(view.min(), a), vhi = axisOf(view.max(), a);
    if (hi - lo > vhi - vlo) {
      axisRef(move, a) = vhi - hi;  // too big: show its top or its left end
      if (a == 0) move.x = vlo - lo;
    } else if (lo < vlo) {
      axisRef(move, a) = vlo - lo;
    } else if (hi > vhi) {
      axisRef(move, a) = vhi - hi;
    }
  }
  if (move == Vec2{}) return false;
  Vec2 position = c->anchoredPosition + move;
  // A target near an end must not pull the content past it. This can cancel the whole move, hence
  // the comparison of positions at the end.
  if (movementType != ScrollMovement::Unrestricted)
    position += calculateOffset(position - c->anchoredPosition);
  velocity_ = {};
  Vec2 before = c->anchoredPosition;
  setContentPosition(position);
  return !(c->anchoredPosition == before);
}

}  // namespace engine
