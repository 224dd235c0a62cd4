// Revival and the infections, as the whole body sees them.
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "humans/base_body_part_controller.h"
#include "humans/human_controller.h"

namespace Bramwick {

void HumanController::StopRevive() {
  forEachLimb([](BaseBodyPartController& limb) { limb.StopAllCorouRevive(); });
}

void HumanController::StopErode() {
  forEachLimb([](BaseBodyPartController& limb) { limb.StopAllCorouErode(); });
}

void HumanController::StartRevive() {}

void HumanController::InjectZombieLiquid() {}

}  // namespace Bramwick
