// Walking, sitting and crawling, and the arm swings of auto attack: each sets the forces and torques of
// the limbs' constant forces and lets the physics do the rest. Every leg torque carries the facing, so a
// body facing left makes the same motion mirrored.
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "humans/base_body_part_controller.h"
#include "humans/human_controller.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;

namespace {
constexpr PartKey kBackUpperLeg{BodyType::UpperLeg, false}, kFrontUpperLeg{BodyType::UpperLeg, true};
constexpr PartKey kBackLowerLeg{BodyType::LowerLeg, false}, kFrontLowerLeg{BodyType::LowerLeg, true};
constexpr PartKey kBackFoot{BodyType::Foot, false}, kFrontFoot{BodyType::Foot, true};
constexpr PartKey kHead{BodyType::Head, true}, kUpperBody{BodyType::UpperBody, true};
constexpr PartKey kMiddleBody{BodyType::MiddleBody, true};
constexpr PartKey kBackArm{BodyType::Arm, false}, kFrontArm{BodyType::Arm, true};
constexpr PartKey kBackHand{BodyType::Hand, false}, kFrontHand{BodyType::Hand, true};
/// Units between the feet, at scale 1, beyond which a body stands with one foot ahead.
constexpr float kSplitStance = 0.1f;
constexpr PartKey kLegs[] = {kBackUpperLeg, kBackLowerLeg, kFrontUpperLeg, kFrontLowerLeg};
}  // namespace

// ---- walking

void HumanController::RunAnimWalk() {
  if (isDied) return;
  CleanAnim();
  // Set off straight from a seat, it walks without the sit's lift: with it on, a stride barely gets
  // anywhere.
  takeOffSitLift();
  if (isUsingJetpack) {
    // On a jetpack walking is flying forward; no leg steps.
    if (auto* jetpack = firstWornJetpack()) jetpack->CommandWalk(true);
  } else {
    isWalkLegRight = trailingLegIsBack();
    AnimWalkTween();
    const float r = healthRatio();
    for (BodyType part : {BodyType::Head, BodyType::Foot})
      if (dictTargetForceParts.count(part)) dictTargetForceParts[part] = defaultForce(part) * r;
  }
  isWalking = true;
  setStatusAll(ActionObjectType::Walk, true);
}

bool HumanController::trailingLegIsBack() const {
  // A stride that starts by swinging the leg already in front forward again only shuffles the feet; the
  // first step swings the one behind.
  const Node* back = GetPart(kBackFoot);
  const Node* front = GetPart(kFrontFoot);
  if (!back || !front) return isWalkLegRight;
  const float ahead = (back->position().x - front->position().x) * facingScale();
  if (std::abs(ahead) < kSplitStance * std::abs(node().localScale().x)) return isWalkLegRight;
  return ahead < 0;
}

void HumanController::AnimWalkTween() {
  if (isConnectedChair) return;
  tweenAnimation.kill();
  const bool L = isWalkLegRight;
  const float s = node().localScale().x;
  const float m = massLeg, w = scaleForceWalk;
  const float swing = m * s * engine::Physics::kGravity * w;
  // The stepping thigh is lifted up whichever way the body faces: with the facing's sign on it, a body
  // facing left pressed its stepping leg down and strode unlike its mirror image.
  const float lift = kFootLiftFactor * w * m * std::abs(s) * engine::Physics::kGravity;
  if (!isUsingJetpack)
    setForces(kBackUpperLeg, {0, 0}, {0, L ? lift : 0}, (L ? swing : -swing) * kUpperLegFactor);
  setForces(kBackLowerLeg, {0, 0}, {0, 0}, (L ? -swing : swing) * kLowerLegFactor);
  if (!isUsingJetpack)
    setForces(kFrontUpperLeg, {0, 0}, {0, L ? 0 : lift}, (L ? -swing : swing) * kUpperLegFactor);
  setForces(kFrontLowerLeg, {0, 0}, {0, 0}, (L ? swing : -swing) * kLowerLegFactor);
  if (!isUsingJetpack) {
    const float foot = targetForce(BodyType::Foot);
    setForces(targetPullDown2, {0, !L && IsOnGround() ? foot : 0}, {0, 0}, 0);
    setForces(targetPullDown1, {0, L && IsOnGround() ? foot : 0}, {0, 0}, 0);
  }
  tweenAnimation = scene()
                       .tweens()
                       .value(this, 1, -1, kWalkSweep,
                              [this, L, swing](float v) {
                                const float back = L ? v : -v;
                                setForces(kBackUpperLeg, {0, 0}, {0, 0}, back * swing * kUpperLegFactor);
                                setForces(kBackLowerLeg, {0, 0}, {0, 0}, back * swing * kLowerLegFactor);
                                setForces(kFrontUpperLeg, {0, 0}, {0, 0}, -back * swing * kUpperLegFactor);
                                setForces(kFrontLowerLeg, {0, 0}, {0, 0}, -back * swing * kLowerLegFactor);
                                OnChangeLegWalk();
                              })
                       .delay(kWalkHold)
                       .onComplete([this] {
                         isWalkLegRight = !isWalkLegRight;
                         AnimWalkTween();
                       });
  if (isLostControll) {
    if (engine::ConstantForce* head = force(kHead)) {
      const float b = static_cast<float>(scene().random().rangeInt(0, kLostControlPushRange));
      head->relativeForce = IsOnGround() ? Vec2{s > 0 ? b : -b, kLostControlPushDown} : Vec2{0, 0};
    }
  }
}

void HumanController::OnChangeLegWalk() {
  if (!isLostControll) return;
  if (engine::ConstantForce* head = force(kHead)) head->relativeForce = {0, 0};
}

// ---- sitting and crawling

void HumanController::RunAnimSit() {
  if (isDied) return;
  CleanAnim();
  if (isUsingJetpack) return;
  const float M = game().catalogue().GetMassCharacter(characterType);
  // The thighs swing forward, the way the body faces (unmirrored, a body facing left would be thrown onto
  // its face), and the hips open to their sitting range so that the legs can go out in front.
  for (PartKey leg : {kBackUpperLeg, kFrontUpperLeg}) addTorque(leg, facingScale() * M);
  for (PartKey leg : {kBackLowerLeg, kFrontLowerLeg}) addTorque(leg, 0);
  setStatusAll(ActionObjectType::Sit, true);
  forEachLimb([](BaseBodyPartController& limb) { limb.SetSitting(true); });
  if (IsOnGround()) {
    settleSit();
  } else {
    for (BodyType part : {BodyType::Head, BodyType::Foot})
      if (dictTargetForceParts.count(part)) dictTargetForceParts[part] = 0;
  }
}

void HumanController::settleSit() {
  dictTargetForceParts[BodyType::Head] = defaultForce(BodyType::Head) / kSitHeadDivisor;
  // A material without a torso default (snow) sits without the lift.
  if (engine::ConstantForce* middle = force(kMiddleBody))
    middle->relativeForce = {0, defaultForce(BodyType::MiddleBody)};
}

bool HumanController::isSitting() const {
  const BaseBodyPartController* root = rootPart();
  return root && root->dictStatusActions.contains(ActionObjectType::Sit) &&
         root->dictStatusActions.at(ActionObjectType::Sit);
}

void HumanController::RunAnimCrawl() {
  if (isDied) return;
  CleanAnim();
  takeOffSitLift();
  isCrawling = true;
  setStatusAll(ActionObjectType::Crawl, true);
  CrawlAnimTween();
}

void HumanController::CrawlAnimTween() {
  // The head is pulled the way the body faces, and the arms' pushes, in their own axes, are mirrored with
  // it: pushed toward +x whichever way it faced, a body facing left crept backwards on its knees.
  const float sgn = facingScale();
  if (engine::ConstantForce* head = force(kHead)) head->force = {kCrawlHeadForce.x * sgn, kCrawlHeadForce.y};
  if (engine::ConstantForce* upper = force(kUpperBody))
    upper->force = {0, isCrawlDown ? 0 : kCrawlUpperBodyForce};
  for (PartKey arm : {kBackArm, kFrontArm})
    if (engine::ConstantForce* f = force(arm)) {
      f->relativeForce = {kCrawlArmForce * sgn, 0};
      f->torque = 0;
    }
  for (PartKey hand : {kBackHand, kFrontHand})
    if (engine::ConstantForce* f = force(hand)) f->relativeForce = {kCrawlHandForce * sgn, 0};
  if (engine::ConstantForce* middle = force(kMiddleBody)) middle->force = {0, kCrawlMiddleBodyForce};
  const float from = isCrawlDown ? 0 : kCrawlUpperBodyForce, to = isCrawlDown ? kCrawlUpperBodyForce : 0;
  tweenAnimation = scene()
                       .tweens()
                       .value(this, from, to, kCrawlSweep,
                              [this](float v) {
                                if (engine::ConstantForce* upper = force(kUpperBody)) upper->force = {0, v};
                              })
                       .delay(kCrawlHold)
                       .onComplete([this] {
                         isCrawlDown = !isCrawlDown;
                         CrawlAnimTween();
                       });
}

void HumanController::CleanAnim() {
  const bool wasCrawling = isCrawling;
  const bool wasSitting = isSitting();
  isWalking = false;
  isCrawling = false;
  tweenAnimation.kill();
  if (isUsingJetpack)
    if (auto* jetpack = firstWornJetpack()) jetpack->CommandWalk(false);
  for (ActionObjectType a : {ActionObjectType::Walk, ActionObjectType::Sit, ActionObjectType::Crawl})
    setStatusAll(a, false);
  if (isDied) return;
  const float r = healthRatio();
  float foot = defaultForce(BodyType::Foot) * r;
  if (dictTargetForceParts.count(BodyType::Foot)) dictTargetForceParts[BodyType::Foot] = foot;
  if (!IsOnGround()) {
    foot = 0;
    for (BodyType part : {BodyType::Head, BodyType::Foot})
      if (dictTargetForceParts.count(part)) dictTargetForceParts[part] = 0;
  }
  if (!isUsingJetpack) setFootForces(foot);
  if (engine::ConstantForce* head = force(kHead)) head->force = {0, defaultForce(BodyType::Head) * r};
  for (PartKey leg : kLegs)
    if (engine::ConstantForce* f = force(leg)) ResetConstanceForce(*f);
  for (BodyType part : {BodyType::Head, BodyType::Foot})
    if (dictTargetForceParts.count(part)) dictTargetForceParts[part] = defaultForce(part) * r;
  // What a crawl or a sit pushed on the torso and arms goes with it: left on, those pushes fling a
  // standing body about.
  if (wasCrawling) {
    for (PartKey torso : {kUpperBody, kMiddleBody})
      if (engine::ConstantForce* f = force(torso)) ResetConstanceForce(*f);
    for (PartKey arm : {kBackArm, kFrontArm, kBackHand, kFrontHand})
      if (engine::ConstantForce* f = force(arm)) f->relativeForce = {0, 0};
  }
  // Getting up from a seat, the lift that the sit put on the torso stays on: the head's pull alone is
  // less than the weight it must raise from the ground (head, torso, both arms and half the legs) for
  // the materials held up more weakly than flesh. The next animation takes it off.
  if (wasSitting)
    forEachLimb([](BaseBodyPartController& limb) { limb.SetSitting(false); });
  else
    takeOffSitLift();
}

void HumanController::takeOffSitLift() const {
  if (engine::ConstantForce* middle = force(kMiddleBody)) middle->relativeForce = {0, 0};
}

// ---- the arms

float HumanController::GetTotalMassHand() const { return game().catalogue().GetTotalMassHand(characterType); }

float HumanController::GetTotalMassHandHoldWeapon() const {
  float mass = GetTotalMassHand();
  if (holdingWeapon)
    if (auto* weapon = holdingWeapon->get<IGeneralObject>()) mass += weapon->GetMassObject();
  return mass;
}

void HumanController::HandAttackAnim() {
  tweenAttack.kill();
  const bool p = isAddForceBackToHand;
  isAddForceBackToHand = !isAddForceBackToHand;
  const float sgn = facingScale(), mh = GetTotalMassHand(), mw = GetTotalMassHandHoldWeapon();
  const float k = scaleForceHandAnim * (SwingsBareFists() ? kBareFistSwing : 1);
  if (p) {
    addTorque(kBackHand, sgn * mw * 8 * k);
    addTorque(kBackArm, sgn * mw * -8 * k);
    addTorque(kFrontHand, sgn * mh * 15 * k);
    addTorque(kFrontArm, sgn * mh * 40 * k);
  } else {
    addTorque(kFrontHand, sgn * mh * 8 * k);
    addTorque(kFrontArm, sgn * mh * -8 * k);
    addTorque(kBackHand, sgn * mw * 15 * k);
    addTorque(kBackArm, sgn * mw * 40 * k);
  }
  releaseBlockedArms();
  tweenAttack = scene().tweens().after(this, kFistSwingRepeat, [this] { HandAttackAnim(); });
}

void HumanController::HandHoldGunAttackAnim() {
  tweenAttack.kill();
  const bool p = isAddForceBackToHand;
  isAddForceBackToHand = !isAddForceBackToHand;
  const float sgn = facingScale(), mh = GetTotalMassHand(), mw = GetTotalMassHandHoldWeapon();
  float delay = kGunSwingRepeatBack;
  if (p) {
    addTorque(kBackHand, sgn * mw * 6);
    addTorque(kBackArm, sgn * mw * -6);
    addTorque(kFrontHand, sgn * mh * 8);
    addTorque(kFrontArm, sgn * mh * 8);
  } else {
    addTorque(kFrontHand, sgn * mh * 6);
    addTorque(kFrontArm, sgn * mh * -6);
    addTorque(kBackHand, sgn * mw * 8);
    addTorque(kBackArm, sgn * mw * 8);
    delay = kGunSwingRepeatFront;
  }
  releaseBlockedArms();
  tweenAttack = scene().tweens().after(this, delay, [this] { HandAttackAnim(); });
}

void HumanController::OnArmBlocked(const BaseBodyPartController& limb) {
  for (bool front : {true, false})
    if (GetPart({BodyType::Arm, front}) == &limb.node() || GetPart({BodyType::Hand, front}) == &limb.node())
      releaseArm(front);
}

void HumanController::releaseArm(bool front) const {
  for (PartKey part : {PartKey{BodyType::Arm, front}, PartKey{BodyType::Hand, front}})
    if (engine::ConstantForce* f = force(part)) f->torque = 0;
}

void HumanController::releaseBlockedArms() const {
  for (bool front : {true, false})
    for (BodyType type : {BodyType::Arm, BodyType::Hand}) {
      Node* part = GetPart({type, front});
      auto* limb = part ? part->get<BaseBodyPartController>() : nullptr;
      if (limb && limb->touching > 0) {
        releaseArm(front);
        break;
      }
    }
}

void HumanController::ResetHandAnim() {
  tweenAttack.kill();
  for (PartKey part : {kFrontHand, kFrontArm, kBackHand, kBackArm})
    if (engine::ConstantForce* f = force(part)) ResetConstanceForce(*f);
}

}  // namespace Bramwick
