#pragma once
// Where on its shape a particle is born, and the way it leaves.
#include "engine/core/random.h"
#include "engine/effects/particle_system.h"

namespace engine {

struct ShapePoint {
  Vec2 position;   // in the node's space
  Vec2 direction;  // unit
};

ShapePoint sampleShape(const ParticleShape& shape, Random& rng);

}  // namespace engine
