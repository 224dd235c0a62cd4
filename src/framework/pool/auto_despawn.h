#pragma once
// Components with which pooled effects return themselves: after a delay, after their particles' lifetime,
// by switching themselves off, or when the sandbox is cleared.
#include "engine/core/event.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace PyxenFramework {

/// Despawns its object `timeDelay` ± `offsetDelay` seconds after each activation.
class AutoDeSpawn : public engine::Component {
  TB_COMPONENT(AutoDeSpawn, engine::Component)
 public:
  float timeDelay = 1;    // seconds
  float offsetDelay = 0;  // seconds either way, drawn anew on each activation
  bool ignoreTimescale = false;
  float probalityNoDespawn = -1;
  TB_FIELDS(timeDelay, offsetDelay, ignoreTimescale, probalityNoDespawn)

  void OnEnable() override;
  void OnDisable() override;

  engine::Tween tweenDelay;
};

/// Flies off along its own x axis and despawns once its particles have lived their start lifetime.
class MyParticle : public engine::Component {
  TB_COMPONENT(MyParticle, engine::Component)
 public:
  float minSpeed = 0, maxSpeed = 0;  // units per second
  TB_FIELDS(minSpeed, maxSpeed)

  static constexpr float kFlightDistance = 10;  // units

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::ParticleSystem> m_particle;
};

/// Deactivates its object `timeDelay` seconds after each activation; it stays out of the pool.
class AutoDisable : public engine::Component {
  TB_COMPONENT(AutoDisable, engine::Component)
 public:
  float timeDelay = 1;  // seconds
  bool ignoreTimescale = false;
  TB_FIELDS(timeDelay, ignoreTimescale)

  void OnEnable() override;
  void OnDisable() override;
};

/// Goes back to the pool when the sandbox is cleared; it listens while pooled too.
class AutoDespawnLeaveGame : public engine::Component {
  TB_COMPONENT(AutoDespawnLeaveGame, engine::Component)
 public:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::SubscriptionId subscription_ = 0;
};

}  // namespace PyxenFramework
