#pragma once
// For tests that read the drawn picture: how far apart two colours are.
#include <cstdlib>

#include "engine/graphics/image.h"

namespace drawn {

/// The sum of the three channels' differences, 0 to 765.
inline int difference(engine::Color32 a, engine::Color32 b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

}  // namespace drawn
