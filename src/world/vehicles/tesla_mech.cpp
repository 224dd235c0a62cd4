/*
 * Moves a ridden two-legged walker through constant forces, hinge limits and tweens. OnCreate
 * gathers the legs, guns, seat and parts that later calls rely on, and OnEnable sets the mech
 * unbroken and at rest. Active starts a walk whose steps renew themselves, plus a search loop that
 * feeds a firing loop; Deactive, OnDisable and ShowWrecked stop them. Foot parts report contacts
 * to FootContact, which sets how hard the next step presses. Menu actions run on the root first,
 * then on the parts.
 */
#include "world/vehicles/tesla_mech.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/collision.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "sandbox/game_context.h"
#include "world/vehicles/vehicle_helpers.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;

// ---- a leg

void MechLeg::Find(Node& leg) {
  upperLeg = leg.get<engine::ConstantForce>();
  Node& shin = RequireChild(leg, "bone2");
  lowerLeg = shin.get<engine::ConstantForce>();
  foot = RequireChild(shin, "bone3").get<engine::ConstantForce>();
}

void MechLeg::Swing(float upperTorque, float lowerTorque) {
  for (auto [force, torque] :
       {std::pair{upperLeg.get(), upperTorque}, std::pair{lowerLeg.get(), lowerTorque}}) {
    if (!force) continue;
    force->force = {0, 0};
    force->relativeForce = {0, 0};
    force->torque = torque;
  }
}

void MechLeg::Press(float press) {
  if (!foot) return;
  foot->force = {0, -press};
  foot->relativeForce = {0, 0};
  foot->torque = 0;
}

void MechLeg::Release() {
  for (engine::ConstantForce* force : {upperLeg.get(), lowerLeg.get(), foot.get()}) {
    if (!force) continue;
    force->force = {0, 0};
    force->relativeForce = {0, 0};
    force->torque = 0;
  }
}

// ---- creation

void TeslaMechController::OnCreate() {
  BaseObjectController::OnCreate();
  constanceForceHead = &node().require<engine::ConstantForce>();
  legFront.Find(RequireChild(node(), "legFront"));
  legBack.Find(RequireChild(node(), "legBack"));
  // The back leg comes first because colliderFoots keeps that order. A foot without a collider is
  // a fault, since TeslaMechFoot::tell recognises feet by the nodes of these colliders.
  for (MechLeg* leg : {&legBack, &legFront}) {
    auto* foot = leg->foot ? leg->foot->node().get<engine::Collider>() : nullptr;
    if (!foot) engine::fault("{}: a foot has no collider", node().path());
    colliderFoots.emplace_back(foot);
  }
  seat.Find(node());
  breakEffect = &RequireChild(node(), "breakEffect");
  const auto& row = game().catalogue().GetDataItem(objectID);
  currentHealth = row.Para(2, 600);
  radiusAutoAttack = row.Para(3, radiusAutoAttack);
  fireRateBullet = row.Para(4, fireRateBullet);
  mAnimator = node().get<engine::Animator>();
  for (auto [gun, hand] : {std::pair{&gunFront, "handFront"}, std::pair{&gunBack, "handBack"}}) {
    gun->Find(RequireChild(RequireChild(node(), hand), "gun"));
    gun->bullet = PyxenFramework::PrefabName::BulletAk47;
    gun->forceImpulse = 0;
    gun->sound = "Sounds/teslaMechGun";
  }
  CollectParts(*this);
  // The size at creation is the divisor of Resize's mass share; abs keeps a mirrored x from making
  // it negative.
  initScaleObject = std::abs(node().localScale().x);
  trPointFront = &RequireChild(node(), "pointFront");
  // The limits are read here, before a flip can change them, so FlipHingeJointLimit can work from
  // the originals.
  for (engine::HingeJoint* joint : node().getAllInChildren<engine::HingeJoint>())
    dictHingeJoints[engine::Ref<engine::HingeJoint>(joint)] = {joint->lowerAngle, joint->upperAngle};
}

void TeslaMechController::OnEnable() {
  constanceForceHead->force = {0, targetForceHead};
  for (MechLeg* leg : {&legBack, &legFront}) {
    // At rest both feet share the press: with the default 2200 each gets 1100. A walking step
    // instead gives one foot all of it and the other 0.
    leg->Press(0.5f * targetForceFoot);
    leg->Swing(0, 0);
  }
  seat.isSitSlotAvailable = true;
  if (seat.colliderSit) seat.colliderSit->node().setActive(true);
  // Enabling undoes a wreck: the flag is cleared, the effect hidden and the animator runs again.
  isBreaked = false;
  if (breakEffect) breakEffect->setActive(false);
  if (mAnimator) mAnimator->setEnabled(true);
}

void TeslaMechController::OnDisable() {
  tweenWalk.kill();
  StopAutoAttack();
}

// ---- the seat and the feet

void TeslaMechController::OnTriggerEnter(engine::Collider& other) {
  if (mRigidbody2D) seat.TrySit(*mRigidbody2D, other);
}

void TeslaMechController::FootContact(int change) {
  // Contacts of both feet share one count, so from 2 a -1 leaves 1 and the mech still stands. The
  // floor at 0 absorbs an end that had no counted beginning.
  cntFootCollision = std::max(0, cntFootCollision + change);
  const bool standing = cntFootCollision > 0;
  targetForceHead = standing ? kForceHead : 0;
  targetForceFoot = standing ? kForceFoot : 0;
}

void TeslaMechFoot::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.ownCollider) tell(+1);
}

void TeslaMechFoot::OnCollisionExit(const engine::Collision& collision) {
  if (collision.ownCollider) tell(-1);
}

void TeslaMechFoot::tell(int change) {
  Node* owner = GetParentControll();
  auto* mech = owner ? owner->get<TeslaMechController>() : nullptr;
  if (!mech) return;
  for (const engine::Ref<engine::Collider>& foot : mech->colliderFoots)
    if (foot && &foot->node() == &node()) {
      mech->FootContact(change);
      return;
    }
}

// ---- walking

void TeslaMechController::RobotAnimWalk() {
  // The torque tables are for facing right and s mirrors them. It holds for the whole step, so a
  // flip in mid-step reaches the torques only with the next step.
  const float s = node().localScale().x > 0 ? 1.0f : -1.0f;
  const MechLegTorques& front = isLegFrontMove ? kTorqueMoveForward : kTorqueMoveBack;
  const MechLegTorques& back = isLegFrontMove ? kTorqueMoveBack : kTorqueMoveForward;
  legFront.Swing(s * front.upperLeg, s * front.lowerLeg);
  legFront.Press(isLegFrontMove ? targetForceFoot : 0);
  legBack.Swing(s * back.upperLeg, s * back.lowerLeg);
  legBack.Press(isLegFrontMove ? 0 : targetForceFoot);
  // Near its end a step jumps to the other table and blends back, which snaps the legs through.
  tweenWalk.kill();
  // After the hold, v runs from 1 to 0. For the thigh of a front leg moving forward with s = 1, v
  // = 1 gives 62000 - 90000 = -28000, v = 0.5 gives 17000 and v = 0 gives 62000 again. The tables
  // are static, so the captured references outlive this call.
  tweenWalk = scene()
                  .tweens()
                  .value(this, 1, 0, kStepBlend,
                         [this, s, &front, &back](float v) {
                           v = std::clamp(v, 0.0f, 1.0f);
                           legFront.Swing(s * (front.upperLeg + v * (back.upperLeg - front.upperLeg)),
                                          s * (front.lowerLeg + v * (back.lowerLeg - front.lowerLeg)));
                           legBack.Swing(s * (back.upperLeg + v * (front.upperLeg - back.upperLeg)),
                                         s * (back.lowerLeg + v * (front.lowerLeg - back.lowerLeg)));
                         })
                  .ease(engine::Ease::Linear)
                  .delay(kStepHold)
                  .onComplete([this] {
                    // The flag is swapped before the call, so the other leg takes the next step.
                    // One step lasts 0.8 + 0.25 = 1.05 seconds.
                    isLegFrontMove = !isLegFrontMove;
                    RobotAnimWalk();
                  });
}

void TeslaMechController::releaseLegs() {
  legBack.Release();
  legFront.Release();
}

// ---- the menu's actions

void TeslaMechController::Active() {
  BaseObjectController::Active();
  dictStatusActions.set(ActionObjectType::Active, true);
  RobotAnimWalk();
  SetPartsState(ActionObjectType::Active, true);
  if (!isBreaked) StartAutoAttack();
}

void TeslaMechController::Deactive() {
  BaseObjectController::Deactive();
  dictStatusActions.set(ActionObjectType::Active, false);
  // The tween must end before the legs are released, or a running blend would write torques back
  // into them.
  tweenWalk.kill();
  releaseLegs();
  SetPartsState(ActionObjectType::Active, false);
  StopAutoAttack();
}

void TeslaMechController::Pin(bool isPin) {
  BaseObjectController::Pin(isPin);
  // The parts get only the flag. Their own Pin would send the action back here, because a joined
  // part forwards it to its vehicle.
  SetPartsState(ActionObjectType::Freeze, isPin);
}

void TeslaMechController::ChangeGravity(float gravityScale) {
  BaseObjectController::ChangeGravity(gravityScale);
  ChangePartsGravity(gravityScale);
}

void TeslaMechController::Resize(float scale) {
  BaseObjectController::Resize(scale);
  // Part masses follow the size: a mech created at scale 0.5 and now at 1 passes a share of 2.
  PutPartsBack(std::abs(node().localScale().y) / initScaleObject);
}

void TeslaMechController::Flip() {
  BaseObjectController::Flip();
  const bool right = node().localScale().x > 0;
  for (auto& [joint, limits] : dictHingeJoints)
    if (joint) FlipHingeJointLimit(*joint, right);
}

// Facing left swaps and negates the limits: -30 to 60 becomes -60 to 30, which keeps the lower one
// below the upper. Working from the stored pair means repeated flips do not add up. A joint that
// was not recorded is left alone.
void TeslaMechController::FlipHingeJointLimit(engine::HingeJoint& joint, bool facingRight) {
  const auto found = dictHingeJoints.find(engine::Ref<engine::HingeJoint>(&joint));
  if (found == dictHingeJoints.end()) return;
  const auto [lo, hi] = found->second;
  joint.lowerAngle = facingRight ? lo : -hi;
  joint.upperAngle = facingRight ? hi : -lo;
}

void TeslaMechController::Clear() {
  BaseObjectController::Clear();
  ClearParts();
  // Clean puts it back facing right, so its joints take their own limits again.
  for (auto& [joint, limits] : dictHingeJoints)
    if (joint) FlipHingeJointLimit(*joint, node().localScale().x > 0);
  Deactive();
}

void TeslaMechController::ShowHighLight(engine::Color colorOverlay) {
  BaseObjectController::ShowHighLight(colorOverlay);
  ShowPartsHighLight(colorOverlay);
}

void TeslaMechController::HideHighLight() {
  BaseObjectController::HideHighLight();
  HidePartsHighLight();
}

void TeslaMechController::TurnOffGravityAllPart() {
  TurnOffGravityScale();
  TurnOffPartsGravity();
}

void TeslaMechController::TurnOnGravityAllPart() {
  TurnOnGravityScale();
  TurnOnPartsGravity();
}

// ---- fighting

void TeslaMechController::StartAutoAttack() {
  if (isBreaked) return;
  target = nullptr;
  // Ending the old loops first keeps a repeated Active from running two sets of them.
  StopAutoAttack();
  tweenAutoAttack = scene().tweens().every(this, kSearchPeriod, [this] { search(); });
  // The period of 0 leaves the pace to fireStep, which compares the time with fireRateBullet.
  fireLoop_ = scene().tweens().every(this, 0, [this] { fireStep(); });
}

void TeslaMechController::StopAutoAttack() {
  tweenAutoAttack.kill();
  fireLoop_.kill();
  for (AimedGun* gun : {&gunFront, &gunBack})
    if (gun->animator && gun->animator->hasState("Default")) gun->animator->play("Default");
}

void TeslaMechController::search() {
  // Any living thing but its own rider, who sits within reach and would always be the nearest.
  target = game().gameplay().FindNearestLiveObject(*trPointFront, radiusAutoAttack, seat.rider.get(),
                                                   PyxenFramework::TeamLivingType::None, true);
}

void TeslaMechController::fireStep() {
  Node* t = target.get();
  if (!t) return;
  const bool right = node().localScale().x > 0;
  const float front = trPointFront->position().x;
  // The target must be strictly ahead of pointFront: with that at x = 4, facing right needs an x
  // above 4 and facing left one below 4.
  if (right ? t->position().x <= front : t->position().x >= front) return;
  const float now = static_cast<float>(scene().time().time);
  // The wait is checked once for both guns, because GunHandAttack updates the shared
  // lastTimeAttack and a check per gun could hold back the second. At 0.5, a shot at 10.0 allows
  // the next after 10.5.
  if (now - lastTimeAttack <= fireRateBullet) return;
  GunHandAttack(gunBack);
  GunHandAttack(gunFront);
}

void TeslaMechController::GunHandAttack(AimedGun& gun) {
  if (isBreaked) return;
  gun.Fire(*this, {engine::Ref<Node>(node())});
  lastTimeAttack = gun.lastTimeAttack;
}

// ---- health and wrecking

void TeslaMechController::BreakPart(VehiclePart&) { Wreck(); }

// The walk ends before the legs are released, as in Deactive. The hull's lift stays at zero until
// OnEnable sets it again.
void TeslaMechController::ShowWrecked() {
  tweenWalk.kill();
  if (mAnimator) mAnimator->setEnabled(false);
  constanceForceHead->force = {0, 0};
  releaseLegs();
  StopAutoAttack();
}

// ---- the map file

std::optional<std::vector<ParaValue>> TeslaMechController::GetParasObject() { return WreckRecord(); }

void TeslaMechController::SetParasObject(const std::vector<std::string>& paras,
                                         const PyxenFramework::ModelObjectData*) {
  // A saved wreck comes back slumped and smoking, without a second crash; its replayed Active fires nothing.
  ReadWreckRecord(paras);
}

}  // namespace Bramwick
