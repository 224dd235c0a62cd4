#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the slider. Setting the value
// from code counts as a change too, whenever it differs from the last one.
#include "engine/core/event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {

TB_ENUM(SliderDirection, uint8_t, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

class Slider : public Selectable {
  TB_COMPONENT(Slider, Selectable)
 public:
  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  /// Stretched from the start to the value.
  Ref<RectTransform> fillRect;
  /// Placed at the value.
  Ref<RectTransform> handleRect;
  TB_FIELDS(minValue, maxValue, value, wholeNumbers, direction, fillRect, handleRect)

  Event<float> onValueChanged{"Slider.onValueChanged"};

  void OnCreate() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

  void setValue(float v);
  void setValueWithoutNotify(float v);
  void setMinValue(float v);
  void setMaxValue(float v);
  /// The value as a fraction from minimum to maximum.
  float normalizedValue() const;
  void setNormalizedValue(float f);

 private:
  void set(float v, bool notify);
  float clampValue(float v) const;
  void updateVisuals();
  void setFromPointer(Vec2 screen);
  bool vertical() const;
  bool reversed() const;
};

}  // namespace engine
