#pragma once
// The turning that a tracked or many-wheeled vehicle draws: two physical wheels carry it, and the drawn
// wheels and chains follow whichever of the two turned more in the last physics step.
#include <cmath>

#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"

namespace Bramwick {

struct TrackDisplay {
  engine::Ref<engine::Rigidbody> first, last;
  float cacheFirst = 0, cacheLast = 0;

  /// Remembers where both wheels stand now.
  void Cache() {
    if (first) cacheFirst = first->node().rotation();
    if (last) cacheLast = last->node().rotation();
  }
  /// Degrees the drawing turns this step: the larger turn of the two wheels (the last wheel's when they
  /// are equal), negated for a vehicle that faces left; 0 without both wheels.
  float Step(bool facingRight) {
    float delta = 0;
    if (first && last) {
      const float a = std::remainder(first->node().rotation() - cacheFirst, 360.0f);
      const float b = std::remainder(last->node().rotation() - cacheLast, 360.0f);
      delta = std::abs(a) > std::abs(b) ? a : b;
    }
    if (!facingRight) delta = -delta;
    Cache();
    return delta;
  }
  /// Turns a drawn wheel by that many degrees about its own centre.
  static void Turn(engine::Node& wheel, float degrees) {
    wheel.setLocalRotation(wheel.localRotation() + degrees);
  }
};

}  // namespace Bramwick
