#include "characters/titans/armed_titans.h"

#include "characters/character_parts.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/utils/extensions.h"

namespace Bramwick {

using engine::Node;
using PyxenFramework::TransformExtension;

// ---- the chainsaw titan

void TitanChainSawRexController::OnCreate() {
  HumanController::OnCreate();
  chainSaws.clear();
  for (const char* name : {"sawHead", "sawHandFront", "sawHandBack"})
    if (Node* n = TransformExtension::FindTransformRecursive(node(), name))
      if (auto* saw = n->get<BaseSawSeparate>()) {
        saw->SetSawPara(kSawDamage, kSawTick);
        chainSaws.emplace_back(saw);
      }
}

void TitanChainSawRexController::HandAttackAnim() {
  engine::Random& random = scene().random();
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
  if (isActive) return;
  tweenAttack.kill();
  CharacterParts::LowerHands(*this);
}

void TitanChainSawRexController::FlipAllPart(bool isRight) {
  HumanController::FlipAllPart(isRight);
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
  if (laserBody) laserBody->Deactive();
}

engine::Vec2 TitanCameraManController::facing(engine::Vec2 v) const {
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
  if (isDied) isActive = false;
  HumanController::AutoAttack(isActive);
  if (isActive) {
    FrequeceLaserAttack();
    FrequeceHammerAttack();
    return;
  }
  stopCycles();
  if (laserBody) laserBody->Deactive();
  if (constantForceHammer) constantForceHammer->force = {};
}

void TitanCameraManController::FrequeceLaserAttack() {
  tweenLaserAttack.kill();
  const bool wasOn = isFrequencyLaserActive;
  isFrequencyLaserActive = !isFrequencyLaserActive;
  if (laserBody) wasOn ? laserBody->Deactive() : laserBody->Active();
  tweenLaserAttack = scene().tweens().after(this, scene().random().range(kLaserPhaseMin, kLaserPhaseMax),
                                            [this] { FrequeceLaserAttack(); });
}

void TitanCameraManController::FrequeceHammerAttack() {
  tweenHammerAttack.kill();
  isFrequencyHammerAttack = !isFrequencyHammerAttack;
  if (constantForceHammer) constantForceHammer->force = {};
  if (!isFrequencyHammerAttack) {
    tweenHammerAttack = scene().tweens().after(this, scene().random().range(kRestMin, kRestMax),
                                               [this] { FrequeceHammerAttack(); });
    return;
  }
  if (constantForceHammer) constantForceHammer->force = facing(forceJump);
  tweenHammerAttack = scene().tweens().after(this, kRaiseSeconds, [this] {
    if (constantForceHammer) constantForceHammer->force = facing(forceStomp);
    tweenHammerAttack = scene().tweens().after(this, kStrikeSeconds, [this] { FrequeceHammerAttack(); });
  });
}

void TitanCameraManController::Dead() {
  if (isDied) return;
  HumanController::Dead();
  AutoAttack(false);
}

}  // namespace Bramwick
