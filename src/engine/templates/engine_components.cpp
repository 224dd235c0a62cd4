// Every engine component that templates may name, one line each, grouped by module.
#include "engine/audio/audio_source.h"
#include "engine/effects/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/trail_renderer.h"
#include "engine/templates/component_registry.h"

namespace engine {

void registerEngineComponents(ComponentRegistry& registry) {
  // audio
  registry.add<AudioSource>();
  // effects
  registry.add<Animator>();
  registry.add<ParticleSystem>();
  registry.add<TrailRenderer>();
}

}  // namespace engine
