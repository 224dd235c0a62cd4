/*
 * Applies a positive fixedMass to the block's initial mass and its body.
 */
#include "sandbox/material_objects.h"

namespace Bramwick {

void BaseMaterialObject::OnCreate() {
  // The base runs first so that the fixed mass is written last.
  BaseObjectController::OnCreate();
  if (fixedMass <= 0) return;
  initMass = fixedMass;
  if (mRigidbody2D) mRigidbody2D->mass = fixedMass;
}

}  // namespace Bramwick
