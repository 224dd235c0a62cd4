/*
 * Ties delayed removal to the enable and disable cycle of pooled objects. Each activation starts a
 * fresh timer, and each deactivation cancels it, so a timer left from one use cannot cut short the
 * next. The reset listener differs: it lives from creation to destruction.
 */
#include "framework/pool/auto_despawn.h"

#include "engine/effects/particle_system.h"
#include "engine/motion/routine.h"
#include "engine/scene/scene.h"
#include "framework/events/game_events.h"
#include "framework/hub/game_mgr.h"
#include "framework/pool/simple_pool.h"

namespace PyxenFramework {

namespace {
engine::Routine despawnAfter(engine::Node& node, engine::Wait wait) {
  co_await wait;
  SimplePool::Despawn(&node);
}
engine::Routine deactivateAfter(engine::Node& node, engine::Wait wait) {
  co_await wait;
  node.setActive(false);
}
engine::Wait waitOn(double seconds, bool realTime) {
  return realTime ? engine::RealSeconds(seconds) : engine::Seconds(seconds);
}
}  // namespace

// ---- AutoDeSpawn

void AutoDeSpawn::OnEnable() {
  // With timeDelay 3 and offsetDelay 0.5 the delay lies between 2.5 and 3.5 seconds.
  const float delay = timeDelay + scene().random().range(-offsetDelay, offsetDelay);
  tweenDelay = scene().tweens().after(this, delay, [this] { SimplePool::Despawn(&node()); });
  tweenDelay.realTime(ignoreTimescale);
}

void AutoDeSpawn::OnDisable() { tweenDelay.kill(); }

// ---- MyParticle

void MyParticle::OnCreate() { m_particle = node().getInChildren<engine::ParticleSystem>(true); }

void MyParticle::OnEnable() {
  // Without a particle system the lifetime is 0, so the routine waits zero seconds before
  // despawning.
  const float lifetime = m_particle ? m_particle->startLifetime.max : 0;
  scene().routines().start(this, despawnAfter(node(), engine::Seconds(lifetime)));
  const engine::Vec2 to = node().position() + node().right() * kFlightDistance;
  const float speed = scene().random().range(minSpeed, maxSpeed);
  // The third value is a speed, not a duration: at 5 units per second the 10 units take 2 seconds.
  scene().tweens().move(this, node(), to, speed).speedBased();
}

void MyParticle::OnDisable() {
  // The despawn routine and the flight are stopped separately, since one belongs to the routines
  // and the other to the tweens.
  scene().routines().stopAll(this);
  scene().tweens().killAll(&node());
}

// ---- AutoDisable

void AutoDisable::OnEnable() {
  scene().routines().start(this, deactivateAfter(node(), waitOn(timeDelay, ignoreTimescale)));
}

void AutoDisable::OnDisable() { scene().routines().stopAll(this); }

// ---- AutoDespawnLeaveGame

void AutoDespawnLeaveGame::OnCreate() {
  subscription_ =
      GameMgr::Instance().gameEvents->onResetGame.subscribe(this, [this] { SimplePool::Despawn(&node()); });
}

void AutoDespawnLeaveGame::OnDestroy() {
  // Tests the static pointer instead of calling Instance(), because the hub may already be gone
  // when this object is destroyed.
  if (GameMgr::instance) GameMgr::instance->gameEvents->onResetGame.unsubscribe(subscription_);
}

}  // namespace PyxenFramework
