// Every engine component that templates may name, one line each, grouped by module.
#include "engine/audio/audio_source.h"
#include "engine/effects/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/trail_renderer.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/templates/component_registry.h"

namespace engine {

void registerEngineComponents(ComponentRegistry& registry) {
  // audio
  registry.add<AudioSource>();
  // effects
  registry.add<Animator>();
  registry.add<ParticleSystem>();
  registry.add<TrailRenderer>();
  // graphics
  registry.add<Camera>();
  registry.add<SpriteRenderer>();
  registry.add<LineRenderer>();
  registry.add<MeshRenderer>();
  registry.add<TextMesh>();
}

}  // namespace engine
