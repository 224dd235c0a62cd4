// Revival and the infections, as the whole body sees them.
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "humans/base_body_part_controller.h"
#include "humans/body_part_tomato.h"
#include "humans/human_controller.h"

namespace Bramwick {

namespace {
constexpr int kRotSpotOdds = 80;  // per hundred limbs
constexpr engine::Color kRot{0, 0, 0, 1};
constexpr int kRotMinRadius = 3, kRotMaxRadius = 5;
constexpr float kRotHardness = 0.6f;
}  // namespace

void HumanController::StopRevive() {
  forEachLimb([](BaseBodyPartController& limb) { limb.StopAllCorouRevive(); });
}

void HumanController::StopErode() {
  forEachLimb([](BaseBodyPartController& limb) { limb.StopAllCorouErode(); });
}

void HumanController::StartRevive() {
  engine::logInfo("human revive");
  // Only the head and the two feet get their constant forces back here; a part for which force()
  // gives null is skipped.
  for (PartKey key :
       {PartKey{BodyType::Head, true}, PartKey{BodyType::Foot, true}, PartKey{BodyType::Foot, false}})
    if (engine::ConstantForce* f = force(key)) {
      f->setEnabled(true);
      ResetConstanceForce(*f);
    }
  // Started after the loop, so the reset above cannot wipe out anything the updating sets on these
  // forces.
  StartUpdateConstanceForce();
  forEachLimb([](BaseBodyPartController& limb) { limb.UnFreeze(); });
}

void HumanController::InjectZombieLiquid() {
  engine::Random& random = scene().random();
  forEachLimb([&random](BaseBodyPartController& limb) {
    // Each limb draws for itself: 79 still marks it, 80 leaves it untouched, so one call may spot
    // every limb or none.
    if (random.rangeInt(0, 100) >= kRotSpotOdds) return;
    const engine::Vec2 at = limb.GetRandomPosInTexture();
    // The upper bound is exclusive, hence the + 1: the radius comes out as 3, 4 or 5.
    limb.ApplyEffectToTexture(at, kRot, random.rangeInt(kRotMinRadius, kRotMaxRadius + 1), kRotHardness);
    // Blood appears at the same point as the spot, and only on limbs of this type; the cast gives
    // null for others.
    if (auto* flesh = dynamic_cast<BodyPartTomato*>(&limb)) flesh->SpawnBloodEffectAtPos(at);
  });
}

}  // namespace Bramwick
