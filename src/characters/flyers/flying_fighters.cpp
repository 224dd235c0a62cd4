/*
 * AutoAttack drives everything here: it switches the weapons and starts a repeating draw that
 * calls either FLying or StopFlying. FLying measures the ground and starts the ieAutoBalance
 * routine, which rewrites the body's rotation and its constant force at every step until
 * StopFlying ends it. The routine's id doubles as the flying flag, so it must be zeroed whenever
 * the routine ends. Subclasses alter the weapons, the flip and the death through three hooks and
 * leave the flight alone.
 */
#include "characters/flyers/flying_fighters.h"

#include <algorithm>

#include "characters/character_parts.h"
#include "characters/droids/droid_weapons.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/utils/extensions.h"
#include "framework/utils/kelto_fuction.h"
#include "framework/utils/ultils_funtion.h"
#include "humans/base_body_part_controller.h"
#include "sandbox/game_context.h"
#include "sandbox/wall_ahead.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;
using PyxenFramework::TransformExtension;
using PyxenFramework::UltilsFuntion;

void FlyingFighterController::OnCreate() {
  HumanController::OnCreate();
  rigiBodyHeadHuman = node().get<engine::Rigidbody>();
  constantForceHead = node().get<engine::ConstantForce>();
  if (Node* engineNode = TransformExtension::FindTransformRecursive(node(), "ParticleEngine"))
    particleEngine = engineNode->get<engine::ParticleSystem>();
  handGuns.clear();
  for (auto* gun : node().getAllInChildren<BaseGunSeparateController>(true)) handGuns.emplace_back(gun);
}

void FlyingFighterController::OnStart() {
  HumanController::OnStart();
  // The forces scale with the catalogue's mass for this character type: 100 kg gives 1450 N below
  // the hover height and 1100 N above it. Both are 0 until this has run.
  const float mass = game().catalogue().GetMassCharacter(characterType);
  forceFlyingUp = mass * kLiftPerKg;
  forceFlyingDown = mass * kHoldPerKg;
}

void FlyingFighterController::OnDisable() {
  HumanController::OnDisable();
  tweenFrequeceFLy.kill();
  corouAutoBalance = 0;  // the human's disable stops every routine of the body
}

void FlyingFighterController::SwitchWeapons(bool on) {
  for (auto& gun : handGuns)
    if (gun) on ? gun->HoldActive() : gun->StopHoldActive();
}

void FlyingFighterController::AutoAttack(bool isActive) {
  if (isDied) isActive = false;  // a dead flier takes off no more
  HumanController::AutoAttack(isActive);
  isAutoAttack = isActive;
  tweenFrequeceFLy.kill();
  if (isActive) {
    SwitchWeapons(true);
    // The draw ignores the present state. A flier already in the air may draw FLying again, which
    // measures the ground anew and restarts the balance routine.
    tweenFrequeceFLy = scene().tweens().every(
        this, kFlightChoice, [this] { scene().random().rangeInt(0, 100) < 50 ? FLying() : StopFlying(); });
    CharacterParts::RaiseHands(*this, CharacterParts::kHandRaiseTorque, node().localScale().x > 0);
    return;
  }
  SwitchWeapons(false);
  StopFlying();
  CharacterParts::LowerHands(*this);
}

void FlyingFighterController::FLying() {
  StopUpdateContanceForce();
  isUsingJetpack = true;
  // A balance routine from an earlier take-off has to end first, or two would turn the body and
  // write its force at once.
  stopBalance();
  // This world height stands only if the ray meets no ground. A hit replaces it with the ground's
  // own height plus the offset: ground at y = -2 and an offset of 3 give 1.
  targetHeightFlying = kDefaultHover;
  const engine::RaycastHit ground = scene().physics().raycast(node().position(), {0, -1}, kRayLength,
                                                              PyxenFramework::LayermaskConfig::maskGround);
  if (ground) targetHeightFlying = ground.point.y + offsetHeightFlying;
  if (particleEngine) particleEngine->play();
  corouAutoBalance = scene().routines().start(this, ieAutoBalance());
}

void FlyingFighterController::stopBalance() {
  if (corouAutoBalance) scene().routines().stop(corouAutoBalance);
  // IsFlying() reads this id, so a stale one would report a flight that is over.
  corouAutoBalance = 0;
}

void FlyingFighterController::StopFlying() {
  stopBalance();
  if (particleEngine) particleEngine->stop();
  // The force stays on the component after the routine that wrote it has ended, so it is cleared
  // here or it would go on pushing the body.
  if (constantForceHead) constantForceHead->force = {};
  isUsingJetpack = false;
  StartUpdateConstanceForce();
}

engine::Routine FlyingFighterController::ieAutoBalance() {
  float counter = 0;
  node().setRotation(UltilsFuntion::NormalizeAngle(node().rotation(), 0));
  for (bool first = true;; first = false) {
    // The first pass does no search, so trTarget may still be the one from an earlier flight. With
    // the default of 0.5 s, later searches come on every ninth step, when the counter reaches
    // 0.54.
    if (!first) {
      counter += kBalanceStep;
      if (counter > deltaTimeFindTarget) {
        trTarget = game().gameplay().FindNearestLiveObject(node(), currentRadiusAttack, &node(), true, false);
        counter = 0;
      }
    }
    // Spin picked up from physics is cancelled, leaving the turn below to set the angle.
    if (rigiBodyHeadHuman) rigiBodyHeadHuman->setAngularVelocity(0);
    const float r = UltilsFuntion::NormalizeAngle(node().rotation(), -90);
    // Each step closes 8% of the angle left to upright: at r = 50 the remainder is -50, and the
    // body goes to 46.
    node().setRotation(r + kUpright * UltilsFuntion::NormalizeAngle(0 - r, -180));
    const Vec2 h = rigiBodyHeadHuman ? rigiBodyHeadHuman->position() : node().position();
    float fy = h.y > targetHeightFlying ? forceFlyingDown : forceFlyingUp;
    Vec2 f{0, fy};
    if (isAutoAttack && trTarget) {
      const Vec2 t = trTarget->position();
      // A negative product means the target is behind: facing right with the target 2 units to the
      // left gives a negative value, so the body turns round.
      if ((t.x - h.x) * node().localScale().x < 0)
        if (auto* root = rootPart()) root->Flip();
      // Under the hover height but more than 0.2 units above the target, it takes the weaker
      // force, so that it climbs less hard away from what it is fighting.
      if (h.y <= targetHeightFlying && h.y > t.y + kBelowTarget) fy = forceFlyingDown;
      // The sideways push grows with distance: a target 2 units to the right gives 510 N.
      f = {(t.x - h.x) * kSteer, fy};
    } else if (isAutoAttack) {
      // Nothing in reach: it flies toward the nearest enemy beyond its reach (wall_ahead.h).
      const bool facingRight = node().localScale().x > 0;
      if (FaceRightWithNothingInReach(node(), &node(), currentTeam, facingRight) != facingRight)
        if (auto* root = rootPart()) root->Flip();
      // There is no distance to scale by, so the push is a constant 255 N. The scale is read again
      // because the line above may have just flipped the body.
      f = {node().localScale().x > 0 ? kSteer : -kSteer, fy};
    }
    if (constantForceHead) constantForceHead->force = f;
    co_await engine::Seconds(kBalanceStep);
  }
}

void FlyingFighterController::FlipAllPart(bool isRight) {
  HumanController::FlipAllPart(isRight);
  if (isAutoAttack) CharacterParts::RaiseHands(*this, CharacterParts::kHandRaiseTorque, isRight);
  AfterFlip(isRight);
}

void FlyingFighterController::Dead() {
  if (isDied) return;
  HumanController::Dead();
  SwitchWeapons(false);
  // This kills the take-off draw and runs StopFlying, so AfterDeath finds no balance routine or
  // flight force left.
  AutoAttack(false);
  AfterDeath();
}

void BlackHoleDroid::AfterDeath() { CharacterParts::HideTotalGlow(*this, node()); }

}  // namespace Bramwick

namespace KeltoGandry {

void IceDroid::OnCreate() {
  FlyingFighterController::OnCreate();
  if (engine::Node* gun =
          ZezUder::Vozavevurire::KeltoFuction::FindFirstChildWithName(node(), "IceDroidHandGun"))
    iceDroidHandGun = gun->get<IceDroidHandGun>();
}

void IceDroid::SwitchWeapons(bool on) {
  // The beam takes the place of the base's loop over handGuns, which is not called for this droid.
  if (iceDroidHandGun) iceDroidHandGun->ActiveLaser(on);
}

void IceDroid::AfterDeath() { Bramwick::CharacterParts::HideTotalGlow(*this, node()); }

void IceDroid::AfterFlip(bool isRight) {
  if (iceDroidHandGun) iceDroidHandGun->lookRight = isRight;
}

}  // namespace KeltoGandry
