/*
 * Switches a constant force and the flame together. The physics applies the force by itself from
 * then on, so nothing here runs per frame.
 */
#include "world/devices/jetengine_controller.h"

#include "engine/scene/node.h"
#include "framework/catalogue/csv_serializer.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/utils/extensions.h"
#include "sandbox/game_context.h"

namespace Bramwick {

void JetengineController::OnCreate() {
  BaseMechanicObject::OnCreate();
  engineEffect = PyxenFramework::TransformExtension::FindTransformRecursive(node(), "engineEffect");
  forceEngine = game().catalogue().GetDataItem(objectID).Para(1, forceEngine);
  // Active and Deactive use this component unchecked, so the node must carry one.
  constantForce = &node().require<engine::ConstantForce>();
  if (engineEffect) engineEffect->setActive(false);
}

void JetengineController::Active() {
  dictStatusActions.set(ActionObjectType::Active, true);
  // The force is given in the engine's own frame: an engine lying on its side pushes sideways.
  constantForce->relativeForce = {0, forceEngine};
  if (engineEffect) engineEffect->setActive(true);
}

void JetengineController::Deactive() {
  dictStatusActions.set(ActionObjectType::Active, false);
  constantForce->relativeForce = {0, 0};
  if (engineEffect) engineEffect->setActive(false);
}

}  // namespace Bramwick
