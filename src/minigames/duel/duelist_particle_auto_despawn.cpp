/*
 * Starts a polling routine at each enable, using the particle system found once at creation.
 */
#include "minigames/duel/duelist_particle_auto_despawn.h"

#include "engine/motion/routine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "minigames/duel/duelist_pool.h"

namespace Jungle::Rumble {

namespace {
engine::Routine returnWhenDone(DuelistParticleAutoDespawn& effect) {
  co_await engine::Seconds(effect.timeDelay);
  while (effect.ps && effect.ps->isAlive()) co_await engine::Seconds(effect.offsetDelay);
  DuelistPool::Despawn(&effect.node());
}
}  // namespace

void DuelistParticleAutoDespawn::OnCreate() { ps = node().getInChildren<engine::ParticleSystem>(true); }

void DuelistParticleAutoDespawn::OnEnable() { scene().routines().start(this, returnWhenDone(*this)); }

}  // namespace Jungle::Rumble
