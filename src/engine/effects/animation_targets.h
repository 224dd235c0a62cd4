#pragma once
// Where an animated value goes on a node: the transform (a widget's anchored position when it has a
// RectTransform, which owns its local position), the colour of its sprite or widget (or the alpha of
// its canvas group), the picture, the active flag.
#include "engine/effects/animation_clip.h"

namespace engine {

class Node;

void applyAnimatedValue(Node& target, AnimatedProperty property, const SampledValue& value);

}  // namespace engine
