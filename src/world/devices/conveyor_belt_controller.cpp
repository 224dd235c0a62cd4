/*
 * Keeps the belt's state in two flags of dictStatusActions, Active and Freeze, and in the handle
 * of one wheel routine. Switching and pinning end in TurnOn or TurnOff, which change the animator,
 * the surface effector's node and the routine together, so a non-zero corouRotateWheel means that
 * the belt runs. TurnOn and Flip also set the direction in which the surface pushes.
 */
#include "world/devices/conveyor_belt_controller.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/csv_serializer.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/utils/extensions.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using PyxenFramework::TransformExtension;

void ConveyorBeltController::OnCreate() {
  BaseObjectController::OnCreate();
  trMainWheels = TransformExtension::FindTransformRecursive(node(), "mainWheel");
  trSmallWheels = TransformExtension::FindTransformRecursive(node(), "smallWheel");
  engine::Node& top = *TransformExtension::FindTransformRecursive(node(), "topEffector");
  goSurfaceEffector = &top.require<engine::SurfaceEffector>();
  animator = node().get<engine::Animator>();
  speedSurfaceEffector = game().catalogue().GetDataItem(objectID).Para(1, speedSurfaceEffector);
  if (animator) animator->setEnabled(false);
  // The belt starts at rest whatever the template shows; TurnOn wakes the effector's node and the
  // animator.
  top.setActive(false);
}

void ConveyorBeltController::Active() {
  dictStatusActions.set(ActionObjectType::Active, true);
  // A frozen belt only notes the order: Pin(false) later finds Active set and starts it.
  if (!dictStatusActions.at(ActionObjectType::Freeze)) TurnOn();
}

void ConveyorBeltController::Deactive() {
  dictStatusActions.set(ActionObjectType::Active, false);
  TurnOff();
}

void ConveyorBeltController::Pin(bool isPin) {
  BaseObjectController::Pin(isPin);
  if (isPin) {
    TurnOff();
  } else if (dictStatusActions.at(ActionObjectType::Active)) {
    TurnOn();
  }
}

void ConveyorBeltController::Flip() {
  BaseObjectController::Flip();
  // The sign is read from the node's scale, so this has to come after the base class has flipped.
  applySpeedSign();
}

void ConveyorBeltController::TurnOn() {
  if (animator) animator->setEnabled(true);
  if (goSurfaceEffector) goSurfaceEffector->node().setActive(true);
  // Without this stop, a second Active would leave two routines turning the same wheels at double
  // pace.
  if (corouRotateWheel) scene().routines().stop(corouRotateWheel);
  corouRotateWheel = scene().routines().start(this, ieRotateWheel());
  applySpeedSign();
}

void ConveyorBeltController::TurnOff() {
  if (animator) animator->setEnabled(false);
  if (goSurfaceEffector) goSurfaceEffector->node().setActive(false);
  if (corouRotateWheel) scene().routines().stop(corouRotateWheel);
  corouRotateWheel = 0;
}

void ConveyorBeltController::applySpeedSign() {
  if (!goSurfaceEffector) return;
  // Only the sign of the scale counts: a speed of 3 at scale -2 gives -3, not -6.
  goSurfaceEffector->speed = node().localScale().x > 0 ? speedSurfaceEffector : -speedSurfaceEffector;
}

engine::Routine ConveyorBeltController::ieRotateWheel() {
  for (;;) {
    // The steps are per frame, not per second: at 60 frames a second a main wheel turns -120
    // degrees a second, a small one -360.
    for (const auto& [wheels, step] :
         {std::pair{trMainWheels, kMainWheelStep}, {trSmallWheels, kSmallWheelStep}})
      if (wheels)
        for (const auto& wheel : wheels->children()) wheel->setLocalRotation(wheel->localRotation() + step);
    co_await engine::NextFrame();
  }
}

}  // namespace Bramwick
