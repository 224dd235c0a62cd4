#pragma once
// The paint panel's colour field: a press or a drag on it moves the knob there and picks the colour under
// it, as an offset from the field's centre in [-1, 1] on each axis.
#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace Bramwick {

class PanelColorController : public engine::Component {
  TB_COMPONENT(PanelColorController, engine::Component)
 public:
  engine::Ref<engine::RectTransform> Knob;
  TB_FIELDS(Knob)
  engine::Vec2 offsetInside;
  /// Hears each pick (x, y offsets); the editor sets it.
  std::function<void(float, float)> onPick;

  void OnStart() override;
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnDrag(const engine::PointerEvent& e) override;
  /// Picks the point at these offsets, as a touch there would.
  void Pick(engine::Vec2 offset);

 private:
  void pickAt(engine::Vec2 screen);
};

}  // namespace Bramwick
