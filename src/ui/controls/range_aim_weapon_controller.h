#pragma once
// The pad's aim area: while a finger is held on it, the steered human holds its weapon active and points
// it at the finger, every frame, whether the finger moves or not.
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace Bramwick {

class RangeAimWeaponController : public engine::Component {
  TB_COMPONENT(RangeAimWeaponController, engine::Component)
 public:
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnDrag(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;
  void OnDisable() override;

  /// The per-frame aim while a finger is down.
  engine::Tween tweenAim;

 private:
  void aimAt(engine::Vec2 screen) const;
  void stopLoop();
  int finger_ = -1;
};

}  // namespace Bramwick
