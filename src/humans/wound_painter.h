#pragma once
// The one wound painter of limbs and clothes: a spot as strong as its hardness in the middle that fades
// to a faint random tint at its rim, a hole in the middle above hardness 0.4, and at hardness 1 or more a
// ragged hole with no paint. Empty pixels are never painted, so a wound never leaves the silhouette.
#include <utility>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/graphics/texture.h"

namespace Bramwick::WoundPainter {

/// Paints around pixel `centre` (from the texture's bottom left) within `radius` pixels, then marks the
/// texture changed once.
void Paint(engine::Texture& texture, std::pair<int, int> centre, int radius, engine::Color colour,
           float hardness, engine::Random& random);

}  // namespace Bramwick::WoundPainter
