/*
 * Aims the steered human's weapon at a held finger. A press starts the aim and a repeating tween,
 * the tween and drags both go through aimAt, and release or disabling ends it. finger_ is -1 while
 * nothing is held, which is how OnDisable knows whether an aim needs stopping.
 */
#include "ui/controls/range_aim_weapon_controller.h"

#include "engine/graphics/camera.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer_event.h"
#include "humans/human_controller.h"
#include "ui/controls/ui_controll_human.h"

namespace Bramwick {

void RangeAimWeaponController::aimAt(engine::Vec2 screen) const {
  // Looked up on each call, since the selected human can change or vanish while the finger is
  // down.
  HumanController* human = UIControllHuman::Human();
  const engine::Camera* camera = engine::Camera::main(scene());
  if (human && camera) human->AimTarget(camera->screenToWorldPoint(screen));
}

void RangeAimWeaponController::stopLoop() {
  tweenAim.kill();
  finger_ = -1;
}

void RangeAimWeaponController::OnPointerDown(const engine::PointerEvent& e) {
  // A second press without a release replaces the running tween, so just one runs and follows the
  // newest finger.
  stopLoop();
  if (HumanController* human = UIControllHuman::Human()) human->StartAimTarget();
  finger_ = e.fingerId;
  // Each frame, wherever the finger stands now.
  tweenAim = scene().tweens().every(this, 0, [this] {
    const engine::Input* input = scene().service<engine::Input>();
    // A frame in which the finger is not found leaves the aim where it was.
    if (const engine::Touch* touch = input ? input->findFinger(finger_) : nullptr) aimAt(touch->position);
  });
}

void RangeAimWeaponController::OnDrag(const engine::PointerEvent& e) { aimAt(e.position); }

void RangeAimWeaponController::OnPointerUp(const engine::PointerEvent&) {
  stopLoop();
  if (HumanController* human = UIControllHuman::Human()) human->StopAimTarget();
}

void RangeAimWeaponController::OnDisable() {
  // The pad closed under a held finger: the weapon stops too.
  const bool aiming = finger_ >= 0;
  // This resets finger_, so aiming had to be read before it.
  stopLoop();
  if (HumanController* human = UIControllHuman::Human(); human && aiming) human->StopAimTarget();
}

}  // namespace Bramwick
