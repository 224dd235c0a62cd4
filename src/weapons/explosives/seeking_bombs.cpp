/*
 * Moves three kinds of bomb and decides when they blast. Activating a drone or a robot sets its
 * Active status and starts a routine that stores the nearest living thing in trTarget; the drone
 * then steers its velocity at it, while the robot is pushed along the ground. The contact handlers
 * read the same trTarget to tell a touch of the target from a chance knock, so Deactive clears it
 * as it stops the routine. The bunny needs no activation: enabling it starts the timer of its
 * blast, and its contacts start its hops.
 */
#include "weapons/explosives/seeking_bombs.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/utils/extensions.h"
#include "framework/utils/ultils_funtion.h"
#include "humans/base_body_part_controller.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using engine::Vec2;
using PyxenFramework::TransformExtension;

namespace {

float impactOf(const engine::Collision& collision) {
  return PyxenFramework::UltilsFuntion::ComputeTotalImpulse(collision).length();
}

engine::Ref<engine::Animator> animatorAt(engine::Node& root, const char* name) {
  engine::Node* n = TransformExtension::FindTransformRecursive(root, name);
  return n ? engine::Ref<engine::Animator>(n->get<engine::Animator>()) : engine::Ref<engine::Animator>();
}

}  // namespace

// ---- what the seekers share

void SeekingBombController::OnResumeGame() {
  // Active records a pause's tap and also marks a running bomb: replaying it keeps that mark.
  if (!node().activeInHierarchy()) return;
  // The replay may reach a bomb that already runs, so an Active override has to bear a second
  // call: the drone's and the robot's stop their old routine before they start another.
  if (dictStatusActions.at(ActionObjectType::Active)) Active();
}

// An empty target matches nothing, so the drone can ask without testing trTarget first. A limb
// counts only when it hangs directly under the target's node, not deeper.
bool SeekingBombController::Touches(const engine::Collision& collision,
                                    const engine::Ref<engine::Node>& target, bool orLimb) {
  if (!target) return false;
  engine::Node& other = collision.node();
  if (&other == target.get()) return true;
  return orLimb && other.get<BaseBodyPartController>() && other.parent() == target.get();
}

// ---- drone bomb

void DroneBombController::OnCreate() {
  SeekingBombController::OnCreate();
  wingLeft = animatorAt(node(), kWingLeft);
  wingRight = animatorAt(node(), kWingRight);
}

void DroneBombController::OnEnable() {
  SeekingBombController::OnEnable();
  if (corouAutoBalance) scene().routines().stop(corouAutoBalance);
  corouAutoBalance = 0;
  Wings(false);
}

void DroneBombController::Wings(bool on) {
  if (wingLeft) wingLeft->setEnabled(on);
  if (wingRight) wingRight->setEnabled(on);
  if (auto* buzz = node().get<engine::AudioSource>()) {
    if (on && !buzz->isPlaying()) buzz->play();
    if (!on) buzz->stop();
  }
}

void DroneBombController::Active() {
  SeekingBombController::Active();
  dictStatusActions.set(ActionObjectType::Active, true);
  const engine::RaycastHit ground = scene().physics().raycast(node().position(), {0, -1}, 3000,
                                                              PyxenFramework::LayermaskConfig::maskGround);
  // The hover height is fixed at activation and does not follow the terrain later: ground at y = 3
  // gives a height of 4.8 to 5.3. With no ground found below, the former height stays.
  if (ground.collider) targetHeightFlying = ground.point.y + scene().random().range(kMinHover, kMaxHover);
  if (corouAutoBalance) scene().routines().stop(corouAutoBalance);
  corouAutoBalance = scene().routines().start(this, ieAutoBalance());
  if (!dictStatusActions.at(ActionObjectType::Freeze)) Wings(true);
}

void DroneBombController::Deactive() {
  SeekingBombController::Deactive();
  dictStatusActions.set(ActionObjectType::Active, false);
  if (corouAutoBalance) scene().routines().stop(corouAutoBalance);
  corouAutoBalance = 0;
  trTarget.reset();
  Wings(false);
}

void DroneBombController::Clear() {
  SeekingBombController::Clear();
  Deactive();
}

void DroneBombController::Pin(bool isPin) {
  SeekingBombController::Pin(isPin);
  if (dictStatusActions.at(ActionObjectType::Active)) Wings(!isPin);
}

// The flight steps first and searches later: at the default interval of 1.5 s a search comes about
// every 25 steps of 0.06 s. Its result replaces trTarget even when it is empty, which sends the
// drone back to its hover.
engine::Routine DroneBombController::ieAutoBalance() {
  float sinceSearch = 0;
  for (;;) {
    StepFlight();
    co_await engine::Seconds(kStepSeconds);
    sinceSearch += kStepSeconds;
    if (sinceSearch > deltaTimeFindTarget) {
      trTarget = game().gameplay().FindNearestLiveObject(node(), kSearchRadius, nullptr, true, false);
      sinceSearch = 0;
    }
  }
}

void DroneBombController::StepFlight() {
  engine::Rigidbody& b = body();
  b.setAngularVelocity(0);
  b.setRotation(b.rotation() * kLevel);
  Vec2 desired;
  if (trTarget) {
    Vec2 d = trTarget->position() - b.position();
    // Caps the pull of a distant target: an offset of (6, 8), length 10, becomes (4.8, 6.4), and
    // the lift makes it (4.8, 12.5).
    if (d.length() > kMaxReach) d = d.normalized() * kMaxReach;
    desired = d + Vec2{0, kTargetLift};
  } else {
    targetForceX = 0;
    targetForceY = b.position().y < targetHeightFlying ? kClimbSpeed
                                                       : scene().random().range(kMinHoldSpeed, kMaxHoldSpeed);
    desired = {targetForceX, targetForceY};
  }
  // A lighter drone needs less lift, so the wanted velocity shrinks with its gravity scale. The
  // floor of 0.3 lets a weightless one still move.
  const float k = std::clamp<float>(b.gravityScale, 0.3f, 1.0f);
  const Vec2 v = b.velocity();
  // Closes a tenth of the gap to the wanted velocity. From rest a wanted climb of 6.1 adds 0.61,
  // about what a gravity of 9.81 takes back in 0.06 s (0.59), so the hold speeds must be well
  // above zero just to stay up.
  b.setVelocity(v + (desired * k - v) * kSteer);
}

void DroneBombController::OnCollisionEnter(const engine::Collision& collision) {
  if (impactOf(collision) > kBlastImpulse || Touches(collision, trTarget, false))
    Explosion(node().position());
}

// There is no health to wear down here; the source decides. A bullet blasts the drone at once, a
// blast within 2 units does so after up to half a second, and the test on chain_ keeps the first
// timer when more blasts follow.
void DroneBombController::TakeDamage(float _damage, Vec2 _posTrigger, SourceTakeDamage sourceTakeDamage) {
  if (isSpent) return;
  // Swallowed by the black hole, it is spent like any bomb; no blast nearby sets it off.
  if (sourceTakeDamage == SourceTakeDamage::Explosion && _damage > kSwallowDamage) {
    SeekingBombController::TakeDamage(_damage, _posTrigger, sourceTakeDamage);
    return;
  }
  if (sourceTakeDamage == SourceTakeDamage::Bullet) {
    Explosion(node().position());
  } else if (sourceTakeDamage == SourceTakeDamage::Explosion &&
             engine::distance(_posTrigger, node().position()) <= kNearBlast && !chain_) {
    chain_ = scene().tweens().after(this, scene().random().range(0.0f, kChainDelay),
                                    [this] { Explosion(node().position()); });
  }
}

// ---- robot bomb

void RobotBombController::OnCreate() {
  SeekingBombController::OnCreate();
  constanceForceMove = node().get<engine::ConstantForce>();
  mAnimator = node().get<engine::Animator>();
  ledAnimator = animatorAt(node(), kLed);
  const PyxenFramework::DataItem& row = game().catalogue().GetDataItem(objectID);
  forceMove = row.Para(4, forceMove);
  fullHealth_ = row.Para(5, fullHealth_);
  currentHealth = fullHealth_;
  if (mAnimator) mAnimator->play("Idle");
  if (constanceForceMove) constanceForceMove->force = {0, 0};
}

void RobotBombController::OnEnable() {
  SeekingBombController::OnEnable();
  currentHealth = fullHealth_;  // a robot taken again from a pool starts whole
}

// The force lasts until the next call, so the robot keeps walking between searches, also when one
// finds nothing. A sign of 0 ends the push.
void RobotBombController::WalkToward(float sign) {
  if (constanceForceMove) constanceForceMove->force = {sign * forceMove, 0};
}

void RobotBombController::Active() {
  SeekingBombController::Active();
  if (isSpent) return;
  dictStatusActions.set(ActionObjectType::Active, true);
  if (ledAnimator) ledAnimator->play("Active");
  if (mAnimator) mAnimator->play("Walk");
  WalkToward(node().localScale().x > 0 ? 1 : -1);
  if (corouAttack) scene().routines().stop(corouAttack);
  corouAttack = scene().routines().start(this, ieAutoAttack());
  if (auto* whirr = node().get<engine::AudioSource>()) whirr->play();
}

engine::Routine RobotBombController::ieAutoAttack() {
  for (;;) {
    trTarget = game().gameplay().FindNearestLiveObject(node(), kSearchRadius, nullptr, true, false);
    if (trTarget) {
      const float sign = trTarget->position().x > node().position().x ? 1.0f : -1.0f;
      WalkToward(sign);
      const Vec2 s = node().localScale();
      // Only the facing changes, not the size: a scale of (-1.2, 1.2) with the target on the right
      // becomes (1.2, 1.2). A target at the same x counts as left.
      node().setLocalScale({sign * std::abs(s.x), s.y});
    }
    co_await engine::Seconds(kStepSeconds);
  }
}

void RobotBombController::Deactive() {
  SeekingBombController::Deactive();
  dictStatusActions.set(ActionObjectType::Active, false);
  if (ledAnimator) {
    ledAnimator->play("Default");
    if (ledAnimator->node().childCount() > 0) ledAnimator->node().child(0).setActive(false);
  }
  if (mAnimator) mAnimator->play("Idle");
  if (corouAttack) scene().routines().stop(corouAttack);
  corouAttack = 0;
  trTarget.reset();
  WalkToward(0);
  if (auto* whirr = node().get<engine::AudioSource>()) whirr->stop();
}

void RobotBombController::Clear() {
  SeekingBombController::Clear();
  Deactive();
}

void RobotBombController::Flip() {
  SeekingBombController::Flip();
  // The push has to follow the new facing, but a search that finds a target, at most half a second
  // later, overrules it.
  if (dictStatusActions.at(ActionObjectType::Active)) WalkToward(node().localScale().x > 0 ? 1 : -1);
}

void RobotBombController::Pin(bool isPin) {
  SeekingBombController::Pin(isPin);
  if (mAnimator) mAnimator->setEnabled(!isPin);
  if (ledAnimator) ledAnimator->setEnabled(!isPin);
}

void RobotBombController::OnCollisionEnter(const engine::Collision& collision) {
  if (!dictStatusActions.at(ActionObjectType::Active) || !trTarget) return;
  if (Touches(collision, trTarget, true)) Explosion(node().position());
}

// Damage of any source that leaves the robot unspent wears its health down: from 25, two hits of
// 10 leave 5 and a third gives -5, which blasts it.
void RobotBombController::TakeDamage(float _damage, Vec2 _posTrigger, SourceTakeDamage sourceTakeDamage) {
  SeekingBombController::TakeDamage(_damage, _posTrigger, sourceTakeDamage);
  if (isSpent) return;  // swallowed, or gone up already: one blast only
  SetHealth(currentHealth - _damage);
}

void RobotBombController::SetHealth(float value) {
  currentHealth = value;
  if (currentHealth <= 0) Explosion(node().position());
}

// ---- bunny bomb

void BunnyBombController::OnCreate() {
  BaseExplosiveObject::OnCreate();
  mAnimator = node().get<engine::Animator>();
}

void BunnyBombController::OnEnable() {
  BaseExplosiveObject::OnEnable();
  tweenAutoExplosion.kill();
  tweenAutoExplosion = scene().tweens().after(this, scene().random().range(kMinLife, kMaxLife),
                                              [this] { Explosion(node().position()); });
  if (mAnimator) mAnimator->play("Idle");
}

void BunnyBombController::OnDisable() {
  BaseExplosiveObject::OnDisable();
  // Both timers must end here, or a bunny that has been disabled could still hop or blast.
  tweenDelayJump.kill();
  tweenAutoExplosion.kill();
}

// Each new contact restarts the wait, so the hop comes 0.02 to 0.35 s after the latest one.
// Landing is itself a contact, and that keeps the bunny hopping.
void BunnyBombController::OnCollisionEnter(const engine::Collision&) {
  tweenDelayJump.kill();
  tweenDelayJump =
      scene().tweens().after(this, scene().random().range(kMinWait, kMaxWait), [this] { Jump(); });
}

void BunnyBombController::Jump() {
  const float r = scene().random().range(kMinHop, kMaxHop);
  const float a = std::abs(node().localScale().x);
  // Works out to 0.8 + 0.2a, so size changes the hop only mildly: a scale of 0.5 gives 0.9 and a
  // scale of 2 gives 1.2.
  const float k = a + (1 - a) * 0.8f;
  const Vec2 dir = Vec2{4, 5}.normalized();
  body().setVelocity(Vec2{node().localScale().x > 0 ? dir.x : -dir.x, dir.y} * (r * k));
  if (mAnimator) mAnimator->play("Jump");
  if (auto* hop = node().get<engine::AudioSource>()) hop->play();
}

void BunnyBombController::EndJumpAnimEvent() {
  if (mAnimator) mAnimator->play("Idle");
}

void BunnyBombController::OnAnimationEvent(std::string_view name) {
  if (name == "EndJumpAnimEvent") EndJumpAnimEvent();
}

}  // namespace Bramwick
