/*
 * Reads the height of the table top at each physics step and shapes the spring and the struts to
 * match; the joints do the actual bouncing. OnCreate stores the resting height and the slider's
 * template limits, which the later steps and Resize measure against.
 */
#include "world/devices/spring_table_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fault.h"
#include "engine/scene/node.h"
#include "framework/catalogue/csv_serializer.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/utils/extensions.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using PyxenFramework::TransformExtension;

void SpringTableController::OnCreate() {
  BaseObjectController::OnCreate();
  trRoof = TransformExtension::FindTransformRecursive(node(), "roof");
  if (!trRoof) engine::fault("{} has no table top \"roof\"", node().path());
  sliderJointSpring = &trRoof->require<engine::SliderJoint>();
  relativeJoint = &trRoof->require<engine::RelativeJoint>();
  relativeJoint->maxForce = game().catalogue().GetDataItem(objectID).Para(1, relativeJoint->maxForce);
  // Resize scales these template values, never its own last result, so sizes do not compound: a
  // lower limit of -0.4 becomes -0.8 at scale 2 and -0.4 again at scale 1.
  defLowerLimit = sliderJointSpring->lowerTranslation;
  defUpperLimit = sliderJointSpring->upperTranslation;
  trContainSpring = TransformExtension::FindTransformRecursive(node(), "containSping");
  trContainDiagonal = TransformExtension::FindTransformRecursive(node(), "containDiagonal");
  if (trContainDiagonal && trContainDiagonal->childCount() >= 2) {
    trDiagonal1 = &trContainDiagonal->child(0);
    trDiagonal2 = &trContainDiagonal->child(1);
  }
  defLocalHeight = trRoof->localPosition().y;
}

void SpringTableController::OnFixedUpdate() {
  // A zero resting height would be a division by zero below.
  if (!trRoof || defLocalHeight == 0) return;
  const float y = trRoof->localPosition().y;
  // With a resting height of 0.5 and the top at 0.4 this is 0.8: the spring shrinks to 80 percent,
  // the struts' centre sits at 0.2 and the struts tilt by 9 degrees.
  percentSizeToDef = y / defLocalHeight;
  if (trContainSpring) trContainSpring->setLocalScale({trContainSpring->localScale().x, percentSizeToDef});
  if (trContainDiagonal)
    trContainDiagonal->setLocalPosition({trContainDiagonal->localPosition().x, y * 0.5f});
  // A top above its resting height gives a share over 1; the clamp then keeps the struts at 0
  // instead of tilting them the other way.
  const float open = maxAngleDiagonal * (1 - std::clamp(percentSizeToDef, 0.0f, 1.0f));
  if (trDiagonal1) trDiagonal1->setLocalRotation(open);
  if (trDiagonal2) trDiagonal2->setLocalRotation(-open);
  // A top that was pushed well down and springs back home boings.
  if (percentSizeToDef < kSquashedShare) squashed_ = true;
  // The gap between the two shares keeps a top that trembles around one of them from repeating the
  // sound: each boing needs a fresh push below 0.85.
  if (squashed_ && percentSizeToDef > kHomeShare) {
    squashed_ = false;
    game().PlaySound(node(), "Sounds/springBoing");
  }
}

void SpringTableController::Resize(float _scale) {
  BaseObjectController::Resize(_scale);
  if (!sliderJointSpring) return;
  // A mirrored table may come with a negative scale, which must not turn the lower limit into an
  // upper one.
  currentLowerLimit = std::abs(_scale) * defLowerLimit;
  currentUpperLimit = 0;
  sliderJointSpring->lowerTranslation = currentLowerLimit;
  sliderJointSpring->upperTranslation = currentUpperLimit;
}

}  // namespace Bramwick
