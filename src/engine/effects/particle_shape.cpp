/*
 * Picks a random birth place and leaving direction for one particle. sampleShape first works in
 * the shape's own axes, with +x as the default direction. It then turns both results by the
 * shape's rotation and shifts the position by its offset.
 */
#include "engine/effects/particle_shape.h"

#include <cmath>

namespace engine {

namespace {

/// Uniform over the area of a ring between inner and outer radius.
float ringRadius(float radius, float thickness, Random& rng) {
  const float inner = radius * (1 - std::clamp(thickness, 0.0f, 1.0f));
  const float i2 = inner * inner, o2 = radius * radius;
  // The square root evens out the density, as outer rings hold more area: for radius 2 and
  // thickness 0.5 a draw of 0.5 gives sqrt(1 + 3 * 0.5) = 1.58, not the midpoint 1.5.
  return std::sqrt(i2 + (o2 - i2) * rng.value());
}

float halfSpread(float degrees, Random& rng) { return rng.range(-degrees / 2, degrees / 2); }

}  // namespace

ShapePoint sampleShape(const ParticleShape& shape, Random& rng) {
  ShapePoint p{{0, 0}, {1, 0}};
  switch (shape.type) {
    case ParticleShapeType::Point:
      p.direction = directionOf(halfSpread(shape.arc, rng));
      break;
    case ParticleShapeType::Circle: {
      p.direction = directionOf(halfSpread(shape.arc, rng));
      p.position = p.direction * ringRadius(shape.radius, shape.radiusThickness, rng);
      break;
    }
    case ParticleShapeType::Edge:
      p.position = {0, rng.range(-shape.radius, shape.radius)};
      break;
    case ParticleShapeType::Cone:
      p.position = {0, rng.range(-shape.radius, shape.radius)};
      p.direction = directionOf(rng.range(-shape.angle, shape.angle));
      break;
    case ParticleShapeType::Box:
      p.position = {(rng.value() - 0.5f) * shape.size.x, (rng.value() - 0.5f) * shape.size.y};
      break;
  }
  // Turned before the offset is added, so the offset itself stays unturned.
  if (shape.rotation != 0) {
    p.position = rotate(p.position, shape.rotation);
    p.direction = rotate(p.direction, shape.rotation);
  }
  p.position += shape.offset;
  return p;
}

}  // namespace engine
