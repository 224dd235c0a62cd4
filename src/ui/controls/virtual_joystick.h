#pragma once
// The pad's joystick: a press or drag on its base moves the knob and tells the steered human which way to
// face and whether to walk; a release or the finger leaving the base lets go.
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace Bramwick {

class VirtualJoystick : public engine::Component {
  TB_COMPONENT(VirtualJoystick, engine::Component)
 public:
  /// After start, on real time: the base is measured once it is laid out.
  static constexpr float kCalibrateSeconds = 0.1f;

  engine::Ref<engine::RectTransform> Background;
  engine::Ref<engine::RectTransform> Knob;
  /// The knob's travel, as a fraction of half the base's width.
  float offset = 1;
  TB_FIELDS(Background, Knob, offset)

  /// Direction of the deflection, length at most 1.
  engine::Vec2 PointPosition;
  /// Screen pixels of full deflection.
  float worldsizeJoyStick = 0;

  void OnStart() override;
  void OnPointerDown(const engine::PointerEvent& e) override { OnDrag(e); }
  void OnDrag(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent&) override { release(); }
  void OnPointerExit(const engine::PointerEvent&) override { release(); }

  void Calibrate();

 private:
  void release();
  float halfWidth() const { return Background->size().x / 2; }
};

}  // namespace Bramwick
