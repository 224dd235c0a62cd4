/*
 * Turns the finger's position into a stick direction and places the knob to match.
 */
#include "engine/ui/widgets/joystick.h"

#include "engine/scene/node.h"
#include "engine/ui/pointer_event.h"

namespace engine {

void Joystick::setDirection(Vec2 d) {
  direction_ = d.length() > 1 ? d.normalized() : d;
  if (!knob) return;
  const RectTransform* base = get<RectTransform>();
  const float half = base ? base->size().x / 2 : 0;
  knob->setAnchoredPosition(direction_ * (travel * half));
}

void Joystick::OnDrag(const PointerEvent& e) {
  const RectTransform* base = get<RectTransform>();
  if (!base) return;
  const Rect screen = base->screenRect();
  const float half = screen.size().x / 2;
  if (half <= 0) return;
  // Measured in screen units: on a base 200 wide, a finger 50 right of the centre gives x = 0.5.
  setDirection((e.position - screen.center()) / half);
}

}  // namespace engine
