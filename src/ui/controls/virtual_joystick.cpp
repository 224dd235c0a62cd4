/*
 * Turns a finger's position into a deflection for the knob and the steered human. Calibrate has to
 * measure the base first; until then drags are ignored.
 */
#include "ui/controls/virtual_joystick.h"

#include <cmath>

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer_event.h"
#include "humans/human_controller.h"
#include "ui/controls/ui_controll_human.h"

namespace Bramwick {

void VirtualJoystick::OnStart() {
  scene().tweens().after(this, kCalibrateSeconds, [this] { Calibrate(); }).realTime();
}

void VirtualJoystick::Calibrate() {
  engine::Node& knob = Knob->node();
  knob.setActive(false);
  Knob->setAnchoredPosition({});
  // Moves the knob by half the base's width and measures the shift in world units. With a width of
  // 200 drawn at double scale, a move of 100 gives 200.
  const float centreX = knob.position().x;
  Knob->setAnchoredPosition({halfWidth(), 0});
  worldsizeJoyStick = std::abs(knob.position().x - centreX);
  Knob->setAnchoredPosition({});
  knob.setActive(true);
}

void VirtualJoystick::OnDrag(const engine::PointerEvent& e) {
  if (worldsizeJoyStick <= 0) return;  // not measured yet
  PointPosition = (e.position - Background->node().position()) / worldsizeJoyStick;
  // With a full deflection of 50, a finger 100 to the right gives (2, 0), cut to (1, 0); one 25 to
  // the right stays (0.5, 0).
  if (PointPosition.length() > 1) PointPosition = PointPosition.normalized();
  Knob->setAnchoredPosition(PointPosition * (offset * halfWidth()));
  if (HumanController* human = UIControllHuman::Human())
    human->OnJoystickHold(PointPosition, PointPosition.length());
}

void VirtualJoystick::release() {
  PointPosition = {};
  Knob->setAnchoredPosition({});
  // The human is told zero as well, since it last heard the deflection of the final drag.
  if (HumanController* human = UIControllHuman::Human()) human->OnJoystickHold({}, 0);
}

}  // namespace Bramwick
