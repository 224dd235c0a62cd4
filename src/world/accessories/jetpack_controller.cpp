/*
 * Flies the wearer by writing a constant force to its body at short, regular steps. OnPutOn
 * fetches that body and works out the lift, Active picks the hover height and starts the balance
 * routine, and the routine turns the body upright, looks for targets and sets the force until
 * stopBalance ends it. Switching is shared with the wearer through isUsingJetpack: Active and
 * Deactive first hand over to LaunchJetpack or LandJetpack when that flag doesn't fit yet, and do
 * their own part once it does.
 */
#include "world/accessories/jetpack_controller.h"

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/utils/extensions.h"
#include "framework/utils/ultils_funtion.h"
#include "humans/base_body_part_controller.h"
#include "humans/human_controller.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using engine::Vec2;
using PyxenFramework::UltilsFuntion;

namespace {
/// The character whose weight the jetpack is tuned for, by the wearer's material; None for others.
ObjectID referenceCharacter(MaterialType material) {
  switch (material) {
    case MaterialType::Meat:
      return ObjectID::TomatoMan2;
    case MaterialType::Plastic:
      return ObjectID::PlasticMan2;
    case MaterialType::Wood:
      return ObjectID::WoodMan;
    case MaterialType::Metal:
      return ObjectID::MetalMan;
    default:
      return ObjectID::None;
  }
}

/// The signed shortest turn from `from` to `to`, in (-180, 180].
float shortestTurn(float from, float to) {
  // fmod keeps the sign of the difference, so the result may still be the long way round. From 270
  // to 0 the difference is -270, which becomes 90; exactly -180 becomes 180.
  float d = std::fmod(to - from, 360.0f);
  if (d <= -180) d += 360;
  if (d > 180) d -= 360;
  return d;
}
}  // namespace

void JetpackController::OnCreate() {
  WornAccessory::OnCreate();
  dictStatusActions.add(ActionObjectType::AutoAttack);
  engineEffect = PyxenFramework::TransformExtension::FindTransformRecursive(node(), "engineEffect");
}

void JetpackController::OnEnable() {
  WornAccessory::OnEnable();
  if (engineEffect) engineEffect->setActive(false);
}

void JetpackController::OnDestroy() {
  // A jetpack deleted in flight lets its wearer down onto its own feet again.
  if (HumanController* wearer = Wearer(); wearer && wearer->isUsingJetpack) wearer->LandJetpack();
  WornAccessory::OnDestroy();
}

void JetpackController::OnPutOn(HumanController& wearer, engine::Node& limb) {
  rigiBodyHeadHuman = wearer.node().get<engine::Rigidbody>();
  constantForceHead = wearer.node().get<engine::ConstantForce>();
  node().setLocalScale({kWornScale, kWornScale});
  node().setLocalPosition(kWornPosition);
  (void)limb;
  const ObjectID reference = referenceCharacter(wearer.bodyMaterial);
  // A wearer of another material leaves both forces as they were, which is 0 on a new jetpack.
  if (reference == ObjectID::None) return;
  // The mass is that of the reference character, not the sum of this wearer's limbs. For 10 kg the
  // lift is 145 and the sink force 85; the weight of 98.1 lies between them, so the body rises
  // under one and falls under the other.
  const float mass = game().catalogue().GetMassCharacter(reference);
  forceFlyingUp = mass * kLiftPerKg;
  forceFlyingDown = mass * kSinkPerKg;
}

void JetpackController::Active() {
  if (!targetApply || GetStateAction(ActionObjectType::Active)) return;
  // Switched on from its own menu, it flies its wearer as the wearer's Activate does: with the wearer's
  // balance still holding the head and pulling the feet down, its lift never raised the body.
  if (HumanController* wearer = Wearer(); wearer && !wearer->isDied && !wearer->isUsingJetpack) {
    wearer->LaunchJetpack();
    return;
  }
  const engine::RaycastHit ground = scene().physics().raycast(node().position(), {0, -1}, kGroundRay,
                                                              PyxenFramework::LayermaskConfig::maskGround);
  // With no ground under it, the jetpack keeps its last hover height. Ground at y = 1 gives a
  // height between 3.5 and 4.
  if (ground) targetHeightFlying = ground.point.y + scene().random().range(kHoverMin, kHoverMax);
  dictStatusActions.set(ActionObjectType::Active, true);
  // Any routine still running is stopped first, since only one id is kept and a second routine
  // would write to the same force.
  stopBalance();
  corouAutoBalance = scene().routines().start(this, ieAutoBalance());
  if (engineEffect) engineEffect->setActive(true);
}

void JetpackController::Deactive() {
  if (!targetApply || !GetStateAction(ActionObjectType::Active)) return;
  // Switched off from its own menu, it lands its wearer on the wearer's own balance.
  if (HumanController* wearer = Wearer(); wearer && wearer->isUsingJetpack) {
    wearer->LandJetpack();
    return;
  }
  dictStatusActions.set(ActionObjectType::Active, false);
  stopBalance();
  if (engineEffect) engineEffect->setActive(false);
}

void JetpackController::AutoAttack(bool isActive) {
  WornAccessory::AutoAttack(isActive);
  dictStatusActions.set(ActionObjectType::AutoAttack, isActive);
}

void JetpackController::Flip() {
  // A worn jetpack does not flip by itself.
  if (!targetApply) WornAccessory::Flip();
}

void JetpackController::stopBalance() {
  if (corouAutoBalance) scene().routines().stop(corouAutoBalance);
  // Zero stands for no routine, so calling this twice does no harm.
  corouAutoBalance = 0;
}

engine::Routine JetpackController::ieAutoBalance() {
  float counter = 0;
  if (rigiBodyHeadHuman)
    rigiBodyHeadHuman->setRotation(UltilsFuntion::NormalizeAngle(rigiBodyHeadHuman->rotation(), 0));
  // The first pass balances at once and adds no time. The loop has no end of its own; it runs
  // until stopBalance.
  for (bool first = true;; first = false) {
    if (!first) {
      counter += kBalancePeriod;
      // A new search comes about every 1.5 seconds, or some 25 steps, so a target is not looked
      // for right after take-off. The old target is dropped first, so without a wearer there is
      // nothing left to chase.
      if (counter > deltaTimeFindTarget) {
        trTarget = nullptr;
        HumanController* wearer = Wearer();
        if (wearer)
          trTarget = game().gameplay().FindNearestLiveObject(node(), wearer->currentRadiusAttack,
                                                             &wearer->node(), true, false);
        counter = 0;
      }
    }
    balanceStep(counter);
    co_await engine::Seconds(kBalancePeriod);
  }
}

void JetpackController::balanceStep(float&) {
  // Either reference may be empty, and then the step is skipped while the routine goes on.
  if (!rigiBodyHeadHuman || !constantForceHead) return;
  engine::Rigidbody& head = *rigiBodyHeadHuman;
  head.setAngularVelocity(0);
  const float rotation = UltilsFuntion::NormalizeAngle(head.rotation(), -90, 270);
  // Each step takes back 8% of the remaining tilt: 50 degrees becomes 46, then 42.3. The spin is
  // cleared above so that it doesn't work against this.
  head.setRotation(rotation + kUprightShare * shortestTurn(rotation, 0));
  const Vec2 at = head.position();
  const float facing = head.node().localScale().x;
  float y = at.y > targetHeightFlying ? forceFlyingDown : forceFlyingUp;
  float x = 0;
  if (!GetStateAction(ActionObjectType::AutoAttack)) {
    // With a lift of 145 the forward push is 7.25, its sign taken from the side the body faces.
    // Under auto attack without a target x stays 0, and the wearer hovers on the spot.
    if (isFlyingForward) x = forceFlyingUp * (facing > 0 ? kForwardShare : -kForwardShare);
  } else if (trTarget) {
    const Vec2 target = trTarget->position();
    // The product is negative when the target lies behind the wearer, who is then turned to face
    // it.
    if ((target.x - at.x) * facing < 0)
      if (auto* limb = head.node().get<IBaseActionObject>()) limb->Flip();
    // Being above either limit is enough to sink, so a high target does not draw the wearer past
    // the hover height. With a hover height of 3 and a target at y = 1, it sinks from anywhere
    // above 1.2.
    y = at.y > targetHeightFlying || at.y > target.y + kChaseAbove ? forceFlyingDown : forceFlyingUp;
    // The pull grows with distance and fades on arrival: a target 4 units to the right gives 60,
    // one 4 units to the left gives -60.
    x = (target.x - at.x) * kChasePerUnit;
  }
  constantForceHead->force = {x, y};
}

}  // namespace Bramwick
