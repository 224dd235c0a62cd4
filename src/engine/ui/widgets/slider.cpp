/*
 * Maps a pointer position along a track to a value, and the value back to the anchors of the fill
 * and handle. Pointer input becomes a fraction, passes through setNormalizedValue and ends in set,
 * which clamps, stores, redraws and notifies in that order. Press tracking comes from Selectable.
 */
#include "engine/ui/widgets/slider.h"

#include "engine/scene/node.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Slider::OnCreate() {
  Selectable::OnCreate();
  value = clampValue(value);
  updateVisuals();
}

bool Slider::vertical() const {
  return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
}
bool Slider::reversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

// A value that is not finite becomes minValue. The bounds are sorted first because std::clamp
// needs them in order, and minValue may be the larger.
float Slider::clampValue(float v) const {
  if (!std::isfinite(v)) v = minValue;
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

void Slider::setMinValue(float v) {
  minValue = v;
  set(value, true);
  // set returns early when the value still fits, yet its fraction has changed: 5 in 0..10 is 0.5,
  // but in 4..10 about 0.17.
  updateVisuals();
}
void Slider::setMaxValue(float v) {
  maxValue = v;
  set(value, true);
  updateVisuals();
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // Swapped bounds work as well: 4 between a minimum of 10 and a maximum of 0 gives 0.6.
  return clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::setNormalizedValue(float f) { setValue(lerp(minValue, maxValue, clamp01(f))); }

void Slider::set(float v, bool notify) {
  v = clampValue(v);
  if (v == value) return;
  value = v;
  updateVisuals();
  if (notify) onValueChanged.raise(value);
}

void Slider::updateVisuals() {
  float f = normalizedValue();
  int axis = vertical() ? 1 : 0;
  // Changes one axis of a copy, so the anchors across the slider keep their values.
  auto setAxis = [axis](Vec2 v, float x) {
    (axis == 0 ? v.x : v.y) = x;
    return v;
  };
  if (RectTransform* fill = fillRect.get()) {
    // At a fraction of 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
    Vec2 lo = setAxis(fill->anchorMin, reversed() ? 1 - f : 0);
    Vec2 hi = setAxis(fill->anchorMax, reversed() ? 1 : f);
    fill->setAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    float at = reversed() ? 1 - f : f;
    handle->setAnchors(setAxis(handle->anchorMin, at), setAxis(handle->anchorMax, at));
  }
}

void Slider::setFromPointer(Vec2 screen) {
  // The track is the handle's or the fill's parent: the area they move in.
  RectTransform* track = nullptr;
  for (RectTransform* part : {handleRect.get(), fillRect.get()})
    if (part && part->parentTransform()) {
      track = part->parentTransform();
      break;
    }
  if (!track) track = node().get<RectTransform>();
  if (!track) return;
  Rect r = track->rect();
  Vec2 local = track->screenToLocal(screen);
  float f = vertical() ? (r.height > 0 ? (local.y - r.y) / r.height : 0)
                       : (r.width > 0 ? (local.x - r.x) / r.width : 0);
  f = clamp01(f);
  setNormalizedValue(reversed() ? 1 - f : f);
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (isInteractable()) setFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
  // Follows only the finger that Selectable recorded on the press, even when it leaves the slider.
  if (isInteractable() && e.fingerId == pressedBy_) setFromPointer(e.position);
}

}  // namespace engine
