/*
 * Fills in the rules that the shared flesh code leaves open, deciding when a zombie's limb kills
 * it, what an impact does and where the balance pulls after a leg is torn.
 */
#include "humans/body_part_zombie.h"

#include "engine/scene/node.h"
#include "humans/human_controller.h"

namespace Bramwick {

namespace {
constexpr engine::Color kImpactWound{1, 0, 0, 166 / 255.0f};
constexpr int kImpactWoundRadius = 5;
constexpr float kImpactWoundHardness = 0.8f;
}  // namespace

bool BodyPartZombie::IsVital() const {
  return bodyType == BodyType::Head || bodyType == BodyType::UpperBody || bodyType == BodyType::MiddleBody ||
         bodyType == BodyType::LowerBody;
}

void BodyPartZombie::DamageDeathRule() {
  if (IsVital() && currentHealth <= 0) human()->Dead();
}

void BodyPartZombie::Impact(float m, engine::Vec2 point) {
  // An impulse of 100 costs 50 health; exactly 80 costs nothing. The wound is tested separately,
  // so an impulse above 300 both hurts and marks the limb.
  if (m > kZombieImpactHurts) TakeDamage(m * kZombieImpactShare, point, SourceTakeDamage::Trigger);
  if (m > kZombieImpactWounds)
    ApplyEffectToTexture(point, kImpactWound, kImpactWoundRadius, kImpactWoundHardness);
}

void BodyPartZombie::TearOffRule() {
  if (!human()) return;
  if (IsVital()) {
    human()->Dead();
    return;
  }
  // A lost shin or foot: the balance pulls the stump down in its place.
  const bool front = node().name() == "LowerLegFront" || node().name() == "FootFront";
  // Losing FootFront makes the stump {LowerLeg, front}, which HumanController's balanceTick then
  // pulls with the foot's force. Other limbs that are not vital change nothing.
  PartKey stump;
  if (bodyType == BodyType::LowerLeg) {
    stump = {BodyType::UpperLeg, front};
  } else if (bodyType == BodyType::Foot) {
    stump = {BodyType::LowerLeg, front};
  } else {
    return;
  }
  (front ? human()->targetPullDown1 : human()->targetPullDown2) = stump;
}

void BodyPartZombie::OnBurnedAway() {
  if (human()) human()->Dead();
}

}  // namespace Bramwick
