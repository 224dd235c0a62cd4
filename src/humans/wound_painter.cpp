/*
 * Walks the square around a centre pixel and tints or clears what lies within the radius, choosing
 * by hardness between a fading spot and a ragged hole.
 */
#include "humans/wound_painter.h"

#include <algorithm>
#include <cmath>

namespace Bramwick::WoundPainter {

namespace {
/// Alpha at or under which a pixel counts as empty, and is never painted.
constexpr float kPaintableAlpha = 0.1f;
/// Hardness above which a hole opens in the middle of a wound; and the rim's faint random tint.
constexpr float kHoleHardness = 0.4f;
constexpr float kRimTintMax = 0.15f;
constexpr int kRaggedHoleOdds = 50;  // per hundred

// Alpha is mixed like the other channels, so a target colour with alpha 0 makes the pixel fade
// out.
engine::Color32 mix(engine::Color32 from, engine::Color to, float t) {
  const engine::Color a = engine::toColor(from);
  return engine::toColor32(
      {a.r + (to.r - a.r) * t, a.g + (to.g - a.g) * t, a.b + (to.b - a.b) * t, a.a + (to.a - a.a) * t});
}
}  // namespace

void Paint(engine::Texture& texture, std::pair<int, int> centre, int radius, engine::Color colour,
           float hardness, engine::Random& random) {
  const auto [cx, cy] = centre;
  const int R = radius;
  // At hardness 0.4 or less this is zero or negative and no hole opens. At hardness 2 and radius 4
  // it is 6, beyond the square's corner at 5.66, so the whole square goes.
  const float hole = static_cast<float>(std::lrint((hardness - kHoleHardness) * static_cast<float>(R)));
  engine::Image& image = texture.editImage();
  for (int i = -R; i <= R; ++i) {
    for (int j = -R; j <= R; ++j) {
      const int x = cx + i, y = cy + j;
      if (x < 0 || y < 0 || x >= texture.width() || y >= texture.height()) continue;
      const engine::Color32 pixel = image.pixel(x, y);
      if (static_cast<float>(pixel.a) / 255.0f <= kPaintableAlpha) continue;
      const float d = std::sqrt(static_cast<float>(i * i + j * j));
      if (hardness < 1) {
        if (d < hole) {
          image.setPixel(x, y, {0, 0, 0, 0});
        } else if (d <= static_cast<float>(R)) {
          const float u = random.range(0, kRimTintMax);
          // Runs from hardness at the centre to u at the rim: hardness 0.9, u 0.1 and half the
          // radius give 0.5.
          const float t =
              std::clamp(hardness + (u - hardness) * engine::clamp01(d / static_cast<float>(R)), 0.0f, 1.0f);
          image.setPixel(x, y, mix(pixel, colour, t));
        }
      } else if (d < hole || (d <= static_cast<float>(R) && random.rangeInt(0, 100) < kRaggedHoleOdds)) {
        // At hardness 1 and radius 4 the hole is 2: nearer pixels always go, those from there to 4
        // go half the time.
        image.setPixel(x, y, {0, 0, 0, 0});
      }
    }
  }
  texture.markChanged();
}

}  // namespace Bramwick::WoundPainter
