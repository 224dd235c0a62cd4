#pragma once
// An on-screen stick: pressing or dragging on its base gives a direction of length at most 1, the knob
// follows the finger, and letting go or leaving the base centres it. Whoever steers something reads
// `direction()` each frame; a script or a computer player may set it instead.
#include "engine/ui/rect_transform.h"

namespace engine {

class Joystick : public Component {
  TB_COMPONENT(Joystick, Component)
 public:
  /// Drawn at the deflection, within the base; optional.
  Ref<RectTransform> knob;
  /// The knob's travel, as a fraction of half the base's width.
  float travel = 1;
  TB_FIELDS(knob, travel)

  Vec2 direction() const { return direction_; }
  /// Clamped to length 1; moves the knob.
  void setDirection(Vec2 d);

  void OnPointerDown(const PointerEvent& e) override { OnDrag(e); }
  void OnDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent&) override { setDirection({}); }
  void OnPointerExit(const PointerEvent&) override { setDirection({}); }

 private:
  Vec2 direction_;
};

}  // namespace engine
