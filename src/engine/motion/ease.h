#pragma once
// Easing curves: how a tween's progress maps to the share of the change applied.
#include <cstdint>

#include "engine/core/enum.h"

namespace engine {

TB_ENUM(Ease, uint8_t, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine,
        InOutSine, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
        InOutBounce, InExpo, OutExpo, InOutExpo)

/// The eased share for progress t in [0, 1]: 0 at 0 and 1 at 1; back and elastic curves overshoot between.
float applyEase(Ease ease, float t);

}  // namespace engine
