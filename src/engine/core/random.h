#pragma once
// The one seeded random source. One build, seed and input give one result.
#include <cstdint>
#include <random>

#include "engine/core/math.h"

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : rng_(seed) {}
  void seed(uint64_t s) { rng_.seed(s); }

  /// Uniform in [min, max] for floats.
  float range(float min, float max) { return min + (max - min) * value(); }
  /// Uniform in [min, max) for integers; min when the range is empty.
  int rangeInt(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return min + static_cast<int>(rng_() % static_cast<uint64_t>(maxExclusive - min));
  }
  /// Uniform in [0, 1].
  float value() { return static_cast<float>(rng_() >> 40) / static_cast<float>((1ull << 24) - 1); }
  bool chance(float probability) { return value() < probability; }
  Vec2 insideUnitCircle() {
    for (;;) {
      Vec2 p{range(-1, 1), range(-1, 1)};
      if (p.lengthSquared() <= 1) return p;
    }
  }
  Vec2 onUnitCircle() { return directionOf(range(0, 360)); }
  uint64_t next() { return rng_(); }

 private:
  std::mt19937_64 rng_;
};

}  // namespace engine
