/*
 * Passes engine callbacks and the player's switching on to a SawCutter, which holds the cutting
 * colliders and the live contacts; the classes here add the damage, the tick period, the animator
 * and the sound. Creation collects the colliders and leaves the saw off. Switching retags those
 * colliders, and the cutter ignores a collider without the running tag, so the collision callbacks
 * can be passed on unchecked. Disabling and destroying both end the live contacts.
 */
#include "weapons/melee/chainsaw_controller.h"

#include "engine/scene/node.h"
#include "framework/catalogue/game_data_mgr.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using engine::Vec2;

namespace {
/// Game seconds between ticks when the catalogue gives none that reads.
constexpr float kDefaultTick = 0.1f;
}  // namespace

// ---- chainsaw

void ChainSawController::OnCreate() {
  BaseObjectController::OnCreate();
  saw.Attach(*this);
  CollectSaws();
  mAnimator = node().get<engine::Animator>();
  soundActive = node().get<engine::AudioSource>();
  // Comes last because it needs the colliders and the animator found above. Unlike Deactive, it
  // leaves the status entry and the sound alone.
  TurnOff();
}

void ChainSawController::CollectSaws() {
  saw.CollectColliders(node(), {"saw", "saw_top", "saw_down"}, false);
}

void ChainSawController::OnDisable() {
  BaseObjectController::OnDisable();
  saw.EndAll();
}

void ChainSawController::OnDestroy() {
  saw.EndAll();
  BaseObjectController::OnDestroy();
}

void ChainSawController::Active() {
  dictStatusActions.set(ActionObjectType::Active, true);
  TurnOn();
  if (soundActive) soundActive->play();
}

void ChainSawController::Deactive() {
  dictStatusActions.set(ActionObjectType::Active, false);
  TurnOff();
  if (soundActive) soundActive->stop();
}

void ChainSawController::Clear() {
  BaseObjectController::Clear();
  Deactive();
}

void ChainSawController::TurnOn() { saw.TurnOn(mAnimator.get()); }
void ChainSawController::TurnOff() { saw.TurnOff(mAnimator.get()); }

// A missing para1 and one of 0 or less both give 0.1 s, so the period handed to the timer is above
// zero.
float ChainSawController::TickPeriod() {
  const float period = game().catalogue().GetDataItem(objectID).Para(1, kDefaultTick);
  return period > 0 ? period : kDefaultTick;
}

void ChainSawController::OnCollisionEnter(const engine::Collision& collision) {
  saw.Enter(collision, damage, TickPeriod());
}

void ChainSawController::OnCollisionExit(const engine::Collision& collision) { saw.Exit(collision); }

// ---- spike saw

void SpikeSawController::CollectSaws() { saw.CollectColliders(node(), {"saw"}, true); }

void SpikeSawController::FlipVerticle() {
  ChainSawController::FlipVerticle();
  // Read after the base flip, so that whatever it did to the scale is kept; a scale of {2, 1} here
  // becomes {2, -1}.
  const Vec2 s = node().localScale();
  node().setLocalScale({s.x, -s.y});
}

// ---- mounted saw

void BaseSawSeparate::OnCreate() {
  saw.Attach(*this);
  saw.CollectColliders(node(), {"saw", "saw_top", "saw_down", "saw_verticle"}, false);
  mAnimator = node().get<engine::Animator>();
  soundActive = node().get<engine::AudioSource>();
  TurnOff();
}

void BaseSawSeparate::OnDisable() { saw.EndAll(); }
void BaseSawSeparate::OnDestroy() { saw.EndAll(); }

// Reaches new contacts only: a timer already running keeps the damage and period it was started
// with.
void BaseSawSeparate::SetSawPara(float _damage, float delayTakedamage) {
  damage = _damage;
  delayTakeDamage = delayTakedamage;
}

void BaseSawSeparate::TurnOn() {
  saw.TurnOn(mAnimator.get());
  if (soundActive) soundActive->play();
}

void BaseSawSeparate::TurnOff() {
  saw.TurnOff(mAnimator.get());
  if (soundActive) soundActive->stop();
}

void BaseSawSeparate::InheritOnCollisionEnter2D(const engine::Collision& collision) {
  saw.Enter(collision, damage, delayTakeDamage);
}

void BaseSawSeparate::InheritOnCollisionExit2D(const engine::Collision& collision) { saw.Exit(collision); }

}  // namespace Bramwick
