#pragma once
// Where content sits inside a larger rectangle: text in its box, children in a layout group.
#include <cstdint>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace engine {

TB_ENUM(Alignment, uint8_t, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft, LowerCenter, LowerRight)

/// The fraction of the free room that goes left of and below the content: UpperLeft is (0, 1).
constexpr Vec2 alignmentFraction(Alignment a) {
  int i = static_cast<int>(a);
  return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

}  // namespace engine
