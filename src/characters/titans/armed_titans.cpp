/*
 * Each titan finds its weapons by node name or component type in OnCreate and lets AutoAttack
 * switch them, after forcing the switch off for a dead body. Death runs the base Dead and then
 * shuts the weapons down, mostly through AutoAttack(false). What differs is the timing: the saws
 * and mounted guns are simply held on, the camera titan alternates phases on two separate timers,
 * the fan titan adds endless spins, and the TV titan repeats a flash. The timers live in tween
 * members or are tagged with the part they turn, so that a later call can kill them.
 */
#include "characters/titans/armed_titans.h"

#include "characters/character_parts.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/utils/extensions.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using engine::Node;
using PyxenFramework::TransformExtension;

// ---- the chainsaw titan

void TitanChainSawRexController::OnCreate() {
  HumanController::OnCreate();
  chainSaws.clear();
  // The order of the names matters: sawHead, when present, takes slot 0, and that slot receives
  // the body's collisions below.
  for (const char* name : {"sawHead", "sawHandFront", "sawHandBack"})
    if (Node* n = TransformExtension::FindTransformRecursive(node(), name))
      if (auto* saw = n->get<BaseSawSeparate>()) {
        saw->SetSawPara(kSawDamage, kSawTick);
        chainSaws.emplace_back(saw);
      }
}

void TitanChainSawRexController::HandAttackAnim() {
  engine::Random& random = scene().random();
  // The torque is mirrored with the facing, so that the hands lift toward the front on either
  // side.
  const float sign = node().localScale().x > 0 ? 1.0f : -1.0f;
  for (bool front : {true, false})
    if (engine::ConstantForce* hand = force({BodyType::Hand, front}))
      hand->torque = sign * forceHandup * random.range(kRaiseMin, kRaiseMax);
}

void TitanChainSawRexController::AutoAttack(bool isActive) {
  if (isDied) isActive = false;
  HumanController::AutoAttack(isActive);
  isAutoAttack = isActive;
  for (auto& saw : chainSaws)
    if (saw) isActive ? saw->TurnOn() : saw->TurnOff();
  // Switching on ends here. The hands are lifted by HandAttackAnim or by a flip, and only
  // switching off has to lower them.
  if (isActive) return;
  tweenAttack.kill();
  CharacterParts::LowerHands(*this);
}

void TitanChainSawRexController::FlipAllPart(bool isRight) {
  HumanController::FlipAllPart(isRight);
  // The torque set for the old side would pull the wrong way after a turn, so it is applied again
  // for the new one.
  if (isAutoAttack) CharacterParts::RaiseHands(*this, forceHandup, isRight);
}

void TitanChainSawRexController::Dead() {
  if (isDied) return;
  HumanController::Dead();
  for (auto& saw : chainSaws)
    if (saw) saw->TurnOff();
  AutoAttack(false);
}

void TitanChainSawRexController::OnCollisionEnter(const engine::Collision& collision) {
  // The head saw has no collision callbacks of its own here; contacts reported to the titan are
  // passed on to it.
  if (!chainSaws.empty() && chainSaws[0]) chainSaws[0]->InheritOnCollisionEnter2D(collision);
}

void TitanChainSawRexController::OnCollisionExit(const engine::Collision& collision) {
  if (!chainSaws.empty() && chainSaws[0]) chainSaws[0]->InheritOnCollisionExit2D(collision);
}

// ---- the camera titan

void TitanCameraManController::OnCreate() {
  HumanController::OnCreate();
  if (Node* upper = TransformExtension::FindTransformRecursive(node(), "UpperBody"))
    if (Node* laser = upper->find("LaserFront/laser")) laserBody = laser->get<LaserController>();
  if (laserBody) laserBody->SetPara(kLaserDamage, kLaserTick, kLaserReach, kLaserPush);
  if (Node* hand = TransformExtension::FindTransformRecursive(node(), "HandFront"))
    if (Node* hammer = hand->find("Hammer")) constantForceHammer = hammer->get<engine::ConstantForce>();
}

void TitanCameraManController::OnStart() {
  HumanController::OnStart();
  // The beam starts dark and waits for the first laser phase to light it.
  if (laserBody) laserBody->Deactive();
}

engine::Vec2 TitanCameraManController::facing(engine::Vec2 v) const {
  // The vectors are written for a titan facing right, and only x is mirrored: (3, 5) becomes (-3,
  // 5) when it faces left.
  return {node().localScale().x > 0 ? v.x : -v.x, v.y};
}

void TitanCameraManController::stopCycles() {
  tweenLaserAttack.kill();
  tweenHammerAttack.kill();
}

void TitanCameraManController::OnDisable() {
  HumanController::OnDisable();
  stopCycles();
}

void TitanCameraManController::AutoAttack(bool isActive) {
  // Dead() relies on this switch to stop both cycles, put out the beam and release the hammer.
  if (isDied) isActive = false;
  HumanController::AutoAttack(isActive);
  if (isActive) {
    FrequeceLaserAttack();
    FrequeceHammerAttack();
    return;
  }
  stopCycles();
  if (laserBody) laserBody->Deactive();
  // Killing the tween leaves the last force on the hammer, so it has to be cleared by hand.
  if (constantForceHammer) constantForceHammer->force = {};
}

void TitanCameraManController::FrequeceLaserAttack() {
  // The kill matters when AutoAttack(true) comes in mid-phase; without it, two chains would both
  // toggle the beam.
  tweenLaserAttack.kill();
  const bool wasOn = isFrequencyLaserActive;
  isFrequencyLaserActive = !isFrequencyLaserActive;
  if (laserBody) wasOn ? laserBody->Deactive() : laserBody->Active();
  // Lit and dark phases draw their lengths from the same range, and each call arms the next.
  tweenLaserAttack = scene().tweens().after(this, scene().random().range(kLaserPhaseMin, kLaserPhaseMax),
                                            [this] { FrequeceLaserAttack(); });
}

void TitanCameraManController::FrequeceHammerAttack() {
  tweenHammerAttack.kill();
  isFrequencyHammerAttack = !isFrequencyHammerAttack;
  // This ends the stomp of the swing just finished, so a rest begins with no force on the hammer.
  if (constantForceHammer) constantForceHammer->force = {};
  if (!isFrequencyHammerAttack) {
    tweenHammerAttack = scene().tweens().after(this, scene().random().range(kRestMin, kRestMax),
                                               [this] { FrequeceHammerAttack(); });
    return;
  }
  // The swing has two stages: the jump force acts for kRaiseSeconds, then the stomp force replaces
  // it for kStrikeSeconds, after which the next call starts a rest. The facing is read at the
  // start of each stage, so a turn takes effect from the next one.
  if (constantForceHammer) constantForceHammer->force = facing(forceJump);
  tweenHammerAttack = scene().tweens().after(this, kRaiseSeconds, [this] {
    if (constantForceHammer) constantForceHammer->force = facing(forceStomp);
    // The new stage goes into the same member, so one kill stops the swing whichever stage it is
    // in.
    tweenHammerAttack = scene().tweens().after(this, kStrikeSeconds, [this] { FrequeceHammerAttack(); });
  });
}

void TitanCameraManController::Dead() {
  if (isDied) return;
  HumanController::Dead();
  AutoAttack(false);
}

}  // namespace Bramwick

namespace Bramwick {

// ---- the titans with mounted guns

void TitanGunsController::OnCreate() {
  HumanController::OnCreate();
  handGuns.clear();
  // The true argument is passed so that guns on inactive children are gathered as well.
  for (auto* gun : node().getAllInChildren<BaseGunSeparateController>(true)) handGuns.emplace_back(gun);
}

void TitanGunsController::holdGuns(bool on) {
  for (auto& gun : handGuns)
    if (gun) on ? gun->HoldActive() : gun->StopHoldActive();
}

void TitanGunsController::AutoAttack(bool isActive) {
  if (isDied) isActive = false;  // a dead titan fires no more
  HumanController::AutoAttack(isActive);
  isAutoAttack = isActive;
  holdGuns(isActive);
  // A HandRaise() of zero or less marks a titan whose hands are left alone, neither raised nor
  // lowered.
  if (HandRaise() <= 0) return;
  if (isActive) {
    CharacterParts::RaiseHands(*this, HandRaise(), node().localScale().x > 0);
  } else {
    CharacterParts::LowerHands(*this);
  }
}

void TitanGunsController::FlipAllPart(bool isRight) {
  HumanController::FlipAllPart(isRight);
  if (isAutoAttack && HandRaise() > 0) CharacterParts::RaiseHands(*this, HandRaise(), isRight);
}

void TitanGunsController::Dead() {
  if (isDied) return;
  HumanController::Dead();
  holdGuns(false);
  // The virtual call reaches a subclass's AutoAttack too, which is how the fan titan's sword stops
  // on death. It also clears isAutoAttack, so that later flips raise no hands.
  AutoAttack(false);
}

void TitanClockManController::FlipAllPart(bool isRight) {
  TitanGunsController::FlipAllPart(isRight);
  // The muzzle flashes are corrected after the base flip, once the guns have been turned with the
  // body.
  for (auto& gun : handGuns)
    if (gun) gun->UpdateMuzzleFlashRotation();
}

void TitanGunManController::OnCreate() {
  TitanGunsController::OnCreate();
  // The five guns by name, held in this order.
  handGuns.clear();
  // The two arrays run in parallel, so a name and its member must keep the same index. A gun that
  // is not found leaves its member null and is left out of handGuns.
  engine::Ref<BaseGunSeparateController>* slots[] = {&gunHead1, &gunHead2, &gunBody, &gunHand1, &gunHand2};
  const char* names[] = {"gunHead1", "gunHead2", "gunBody", "gunHand1", "gunHand2"};
  for (size_t i = 0; i < 5; ++i) {
    Node* n = TransformExtension::FindTransformRecursive(node(), names[i]);
    *slots[i] = n ? n->get<BaseGunSeparateController>() : nullptr;
    if (*slots[i]) handGuns.push_back(*slots[i]);
  }
}

// ---- the fan titan

void TitanFanManController::OnCreate() {
  TitanGunsController::OnCreate();
  if (Node* n = TransformExtension::FindTransformRecursive(node(), "gunFront"))
    gunFront = n->get<BaseGunSeparateController>();
  // The list the base gathered is replaced, so only gunFront answers the attack switch.
  handGuns.clear();
  if (gunFront) handGuns.push_back(gunFront);
  fan = TransformExtension::FindTransformRecursive(node(), "fan");
  // The sword's grip is welded into the fist; what spins is its drawing, which carries the edge.
  if (Node* grip = TransformExtension::FindTransformRecursive(node(), "sword"))
    sword = TransformExtension::FindTransformRecursive(*grip, "mainSprite");
}

void TitanFanManController::spin(Node& part, float seconds) {
  // Spins already on this part are removed first, since two would add up to a faster turn.
  scene().tweens().killAll(&part);
  part.setLocalRotation(0);
  // The turn repeats without end, each loop going on from the angle where the last one stopped.
  // The target tag is what lets killAll find this tween by its part.
  scene()
      .tweens()
      .rotateLocal(this, part, -360, seconds)
      .loops(-1, engine::LoopType::Incremental)
      .target(&part);
}

void TitanFanManController::stopParts() {
  if (fan) scene().tweens().killAll(fan.get());
  if (sword) scene().tweens().killAll(sword.get());
}

void TitanFanManController::OnEnable() {
  TitanGunsController::OnEnable();
  // The fan turns for as long as the titan is enabled, attacking or not; only the sword waits for
  // AutoAttack.
  if (fan) spin(*fan, kFanTurn);
}

void TitanFanManController::OnDisable() {
  TitanGunsController::OnDisable();
  if (gunFront) gunFront->StopHoldActive();
  stopParts();
}

void TitanFanManController::AutoAttack(bool isActive) {
  TitanGunsController::AutoAttack(isActive);
  if (!sword) return;
  // isAutoAttack is read instead of the argument because the base has already turned a dead
  // titan's request into false.
  if (isAutoAttack) {
    spin(*sword, kSwordTurn);
  } else {
    scene().tweens().killAll(sword.get());
  }
}

void TitanFanManController::Dead() {
  if (isDied) return;
  TitanGunsController::Dead();
  // The base Dead has stopped the sword through AutoAttack, but the fan has no other stop on this
  // path.
  stopParts();
}

// ---- the TV titan

void TitanTiviManController::OnCreate() {
  HumanController::OnCreate();
  if (Node* light = TransformExtension::FindTransformRecursive(node(), "lightTV")) {
    animatorLightTV = light->get<engine::Animator>();
    colliderLight = light->get<engine::Collider>();
  }
  swordHands.clear();
  // Each sword is sought inside its own hand, because both go by the same name.
  for (const char* hand : {"HandFront", "HandBack"})
    if (Node* h = TransformExtension::FindTransformRecursive(node(), hand))
      if (Node* s = TransformExtension::FindTransformRecursive(*h, "violetSword")) swordHands.emplace_back(s);
}

void TitanTiviManController::OnEnable() {
  HumanController::OnEnable();
  if (animatorLightTV) animatorLightTV->play("Active", 1);
  if (colliderLight) colliderLight->setEnabled(false);
  // With the last flash placed this far in the past, the elapsed time exceeds the delay and the
  // first wait comes out as 0.
  lastTimeAttack = -2147483648.0;
}

void TitanTiviManController::AutoAttack(bool isActive) {
  if (isDied) isActive = false;
  HumanController::AutoAttack(isActive);
  if (isActive) {
    StartLightAutoAttack();
  } else {
    tweenLightAttack.kill();
  }
}

void TitanTiviManController::StartLightAutoAttack() {
  // A paused game starts no flashes, and because this comes before the kill, a repeat already
  // running is left as it is.
  if (game().IsPauseGame()) return;
  tweenLightAttack.kill();
  const double since = scene().time().time - lastTimeAttack;
  const float first = since > delaySpawnBullet ? 0.0f : static_cast<float>(since);
  tweenLightAttack =
      scene().tweens().repeatHeld(this, delaySpawnBullet, first, [this] { LightTiviAttack(); });
}

void TitanTiviManController::LightTiviAttack() {
  lastTimeAttack = scene().time().time;
  if (animatorLightTV) animatorLightTV->play("Active", 0);
  if (!colliderLight) return;
  colliderLight->setEnabled(true);
  int hits = 0;
  for (const engine::Ref<engine::Collider>& c : scene().physics().overlapColliderAll(*colliderLight)) {
    // The count covers every collider looked at, the titan's own and lifeless ones included, so
    // fewer than kMaxHits living things may be affected.
    if (!c || hits++ >= kMaxHits) break;
    Node& object = c->node();
    if (&object == &node()) continue;
    if (auto* live = object.get<ILiveObject>()) live->LostControll(timeEffectOpponent);
  }
  // The callback holds its own reference and tests it, in case the collider is gone by the time
  // the light goes out.
  engine::Ref<engine::Collider> light = colliderLight;
  tweenLightOff_ = scene().tweens().after(this, kLightOn, [light] {
    if (light) light->setEnabled(false);
  });
}

void TitanTiviManController::FlipAllPart(bool isRight) {
  HumanController::FlipAllPart(isRight);
  for (auto& s : swordHands) {
    if (!s) continue;
    auto* general = s->get<IGeneralObject>();
    if (!general) continue;
    // A sword that is not vertical gets Flip as well as FlipVerticle, a vertical one only the
    // latter.
    if (!general->IsVerticleObject())
      if (auto* actions = s->get<IBaseActionObject>()) actions->Flip();
    general->FlipVerticle();
  }
}

void TitanTiviManController::Dead() {
  if (isDied) return;
  HumanController::Dead();
  // Only the repeat is killed. tweenLightOff_ is left to run, so a flash lit just before death
  // still has its collider switched off.
  tweenLightAttack.kill();
}

}  // namespace Bramwick
