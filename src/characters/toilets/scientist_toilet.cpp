/*
 * Walks a body on legs by a constant force and fights with a claw, a saw and volleys of sound
 * rings. Contacts of the feet keep a count, and push gives force only while that count is above
 * zero and the Active status is set. AutoAttack sets claw and saw going and starts a routine that
 * sends volley after volley until StopSoundAttack ends it. Dead and OnDisable stop the volleys as
 * well.
 */
#include "characters/toilets/scientist_toilet.h"

#include <algorithm>

#include "engine/physics/collision.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/utils/extensions.h"
#include "sandbox/game_context.h"
#include "weapons/bullets/guided_bullets.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;
using PyxenFramework::TransformExtension;

void ScientistSkibidiController::OnCreate() {
  ToiletBodyController::OnCreate();
  animatorMain = node().get<engine::Animator>();
  mConstanceForce2d = node().get<engine::ConstantForce>();
  const auto& row = game().catalogue().GetDataItem(objectID);
  forceMove = row.Para(1, 0);
  forceImpact = row.Para(2, 0);
  colliderLegs.clear();
  // Only a bone2 that has a collider counts as a foot. If none is found, the contact count never
  // rises and the body gets no push.
  if (Node* legs = TransformExtension::FindTransformRecursive(node(), "containLegs"))
    for (size_t i = 0; i < legs->childCount(); ++i)
      if (Node* bone = TransformExtension::FindTransformRecursive(legs->child(i), "bone2"))
        if (auto* foot = bone->get<engine::Collider>()) colliderLegs.emplace_back(foot);
  if (Node* claw = TransformExtension::FindTransformRecursive(node(), "containClaw")) {
    animatorClaw = claw->get<engine::Animator>();
    if (Node* arm = claw->find("claw"))
      if (Node* leaf = arm->find("leaf")) colliderClawSharp = leaf->get<engine::Collider>();
    if (Node* saw = claw->find("saw")) sawHand = saw->get<BaseSawSeparate>();
  }
  // One node serves as both the rings' starting point and the source of their sound; without it
  // ring does nothing.
  trPointSpawnBullet = TransformExtension::FindTransformRecursive(node(), "pointSpawnSound");
  soundGunShot = trPointSpawnBullet ? trPointSpawnBullet->get<engine::AudioSource>() : nullptr;
}

void ScientistSkibidiController::OnEnable() {
  ToiletBodyController::OnEnable();
  play(animatorClaw.get(), "Idle");
  play(animatorMain.get(), "Idle");
  lastTimeAttack = kNeverFired;
}

void ScientistSkibidiController::OnDisable() {
  ToiletBodyController::OnDisable();
  StopSoundAttack();
}

void ScientistSkibidiController::play(engine::Animator* animator, const char* state) {
  // A state the animator does not have is passed over, and what was playing goes on.
  if (animator && animator->hasState(state)) animator->play(state);
}

bool ScientistSkibidiController::isLeg(const engine::Collider* collider) const {
  return collider && std::ranges::any_of(colliderLegs, [&](auto& leg) { return leg.get() == collider; });
}

void ScientistSkibidiController::CountLegBone2Trigger(int count) {
  // The argument is the new total, not a change. It is stored even while the body is inactive, so
  // that Active knows at once whether a foot is down.
  _cntLeafLegTrigger = count;
  if (GetStateAction(ActionObjectType::Active)) push();
}

void ScientistSkibidiController::push() {
  if (!mConstanceForce2d) return;
  // One contact is enough: going from 2 to 1 keeps the push, and going from 1 to 0 ends it.
  const bool walking = GetStateAction(ActionObjectType::Active) && _cntLeafLegTrigger > 0;
  mConstanceForce2d->force = walking ? Vec2{node().localScale().x > 0 ? forceMove : -forceMove, 0} : Vec2{};
}

void ScientistSkibidiController::OnCollisionEnter(const engine::Collision& collision) {
  // Contacts are counted, not feet: one foot on two bodies counts 2, and leaving one of them still
  // leaves 1. Each enter therefore needs its matching exit.
  if (isLeg(collision.ownCollider)) CountLegBone2Trigger(_cntLeafLegTrigger + 1);
  if (colliderClawSharp && collision.ownCollider == colliderClawSharp.get() && collision.collider) {
    Node& other = collision.node();
    // With no contact point reported, the wound is put at the claw's own position.
    const Vec2 point =
        collision.contacts.empty() ? colliderClawSharp->node().position() : collision.contacts[0].point;
    // Damage and bleeding are asked for separately, so a thing that can be hurt but does not bleed
    // still takes the damage.
    if (auto* hurt = other.get<IDamage>()) hurt->TakeDamage(damage, point, SourceTakeDamage::Bullet);
    if (auto* flesh = other.get<IEffectHuman>()) flesh->BleedingEffect(point, kClawWound, kClawWoundHardness);
  }
  if (sawHand) sawHand->InheritOnCollisionEnter2D(collision);
}

void ScientistSkibidiController::OnCollisionExit(const engine::Collision& collision) {
  if (isLeg(collision.ownCollider)) CountLegBone2Trigger(_cntLeafLegTrigger - 1);
  if (sawHand) sawHand->InheritOnCollisionExit2D(collision);
}

void ScientistSkibidiController::Active() {
  if (IsDied()) return;
  ToiletBodyController::Active();
  // Set before push, which reads this status; the other way round, the walk would not start until
  // the next foot contact.
  dictStatusActions.set(ActionObjectType::Active, true);
  play(animatorMain.get(), "Walk");
  // Switched on in the air, it waits for a foot to land before it pushes.
  push();
}

void ScientistSkibidiController::Deactive() {
  if (IsDied()) return;
  ToiletBodyController::Deactive();
  dictStatusActions.set(ActionObjectType::Active, false);
  play(animatorMain.get(), "Idle");
  push();
}

void ScientistSkibidiController::AutoAttack(bool isActive) {
  // While it cannot fight, both on and off are ignored here; Dead does its own switching off.
  if (!CanFight()) return;
  ToiletBodyController::AutoAttack(isActive);
  isAutoAttack = isActive;
  dictStatusActions.set(ActionObjectType::AutoAttack, isActive);
  // When the attack starts, Active below brings the push back if a foot is down.
  if (mConstanceForce2d) mConstanceForce2d->force = {};
  if (isActive) {
    play(animatorClaw.get(), "Attack");
    Active();
    StartSoundAttack();
    if (sawHand) sawHand->TurnOn();
  } else {
    // It keeps walking: the next foot that lands pushes it on.
    play(animatorClaw.get(), "Idle");
    StopSoundAttack();
    if (sawHand) sawHand->TurnOff();
  }
}

void ScientistSkibidiController::StartSoundAttack() {
  // Ends any loop already running, so two volleys never overlap after a repeated call.
  StopSoundAttack();
  corouSpawnBullet = scene().routines().start(this, ieSpawnBullet(kVolleyRings, kRingGap, kVolleyRest));
}

void ScientistSkibidiController::StopSoundAttack() {
  if (corouSpawnBullet) scene().routines().stop(corouSpawnBullet);
  corouSpawnBullet = 0;
  // Stopping the routine only prevents the next volley; the rings still due in the current one
  // hang on this tween.
  tweenVolley.kill();
}

engine::Routine ScientistSkibidiController::ieSpawnBullet(int maxBullet, float delay2Bullet, float fireRate) {
  for (;;) {
    SonicBulletController::Volley(*this, tweenVolley, maxBullet, delay2Bullet, [this](int i) { ring(i); });
    // The wait covers the volley itself and then the rest: 3 rings 0.2 s apart with a rest of 1 s
    // would make 1.6 s from one volley to the next.
    co_await engine::Seconds(static_cast<float>(maxBullet) * delay2Bullet + fireRate);
  }
}

void ScientistSkibidiController::ring(int index) {
  if (!trPointSpawnBullet) return;
  Node* spawned = game().SpawnEffect(bulletPrefab, trPointSpawnBullet->position());
  if (spawned)
    if (auto* sonic = spawned->get<SonicBulletController>())
      sonic->StartMove(node(), node().layer(), damage, forceImpact, index > 0);
  // Only the first ring of a volley, index 0, sets the attack time and plays the sound; the later
  // ones just spread.
  if (index > 0) return;
  lastTimeAttack = scene().time().time;
  if (soundGunShot) soundGunShot->play();
}

void ScientistSkibidiController::Dead() {
  play(animatorClaw.get(), "Dead");
  StopSoundAttack();
  if (sawHand) sawHand->TurnOff();
  if (animatorMain && animatorMain->hasState("Dead")) animatorMain->play("Dead", 0);
  // Dead, it walks and fights no more: no push is left to slide it about.
  isAutoAttack = false;
  // CountLegBone2Trigger looks at this status, so feet that touch down after death do not start
  // the push again.
  dictStatusActions.set(ActionObjectType::Active, false);
  dictStatusActions.set(ActionObjectType::AutoAttack, false);
  if (mConstanceForce2d) mConstanceForce2d->force = {};
}

}  // namespace Bramwick
