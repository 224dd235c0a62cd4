#pragma once
// A conveyor belt: while it runs, its top surface carries what lies on it toward the way the belt faces,
// its wheels turn and its tread rolls. A pinned belt stands still and starts again when let go.
#include "engine/effects/animator.h"
#include "engine/motion/routine.h"
#include "engine/physics/forces.h"
#include "sandbox/base_object_controller.h"

namespace Bramwick {

class ConveyorBeltController : public BaseObjectController {
  TB_COMPONENT(ConveyorBeltController, BaseObjectController)
 public:
  /// Degrees a main wheel and a small wheel turn each rendered frame.
  static constexpr float kMainWheelStep = -2, kSmallWheelStep = -6;

  engine::Ref<engine::Node> trMainWheels, trSmallWheels;
  engine::Ref<engine::SurfaceEffector> goSurfaceEffector;
  engine::Ref<engine::Animator> animator;
  float speedSurfaceEffector = 0;  // units per second, from the catalogue
  engine::RoutineId corouRotateWheel = 0;

  void OnCreate() override;
  void Active() override;
  void Deactive() override;
  void Pin(bool isPin) override;
  void Flip() override;

  bool IsRunning() const { return corouRotateWheel != 0; }

 private:
  void TurnOn();
  void TurnOff();
  void applySpeedSign();
  engine::Routine ieRotateWheel();
};

}  // namespace Bramwick
