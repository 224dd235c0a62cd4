// Every engine component that templates may name, one line each, grouped by module.
#include "engine/audio/audio_source.h"
#include "engine/effects/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/trail_renderer.h"
#include "engine/physics/colliders.h"
#include "engine/physics/forces.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/templates/component_registry.h"

namespace engine {

void registerEngineComponents(ComponentRegistry& registry) {
  // audio
  registry.add<AudioSource>();
  // effects
  registry.add<Animator>();
  registry.add<ParticleSystem>();
  registry.add<TrailRenderer>();
  // physics
  registry.add<Rigidbody>();
  registry.add<BoxCollider>();
  registry.add<CircleCollider>();
  registry.add<CapsuleCollider>();
  registry.add<PolygonCollider>();
  registry.add<HingeJoint>();
  registry.add<SliderJoint>();
  registry.add<DistanceJoint>();
  registry.add<SpringJoint>();
  registry.add<FixedJoint>();
  registry.add<RelativeJoint>();
  registry.add<TargetJoint>();
  registry.add<FrictionJoint>();
  registry.add<ConstantForce>();
  registry.add<SurfaceEffector>();
}

}  // namespace engine
