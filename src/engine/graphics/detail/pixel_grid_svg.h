#pragma once
// Internal to the graphics module's .cpp files: pixel-art SVG drawings, whole-pixel rectangles on the
// drawing's own grid. The maps' layers are thousands of one-row rectangles; the general rasteriser clears
// and scans a row of the whole width for every one of them, so such drawings are painted directly.
#include <optional>
#include <string_view>

#include "engine/graphics/image.h"

namespace engine::detail {

/// Whether the drawing is pixel art on its own grid: nothing but groups without transforms and rectangles
/// at whole-pixel places and sizes, in a root whose view box is its size. Drawn at its own size, such a
/// drawing covers every pixel fully or not at all, exactly as the finer sampling would.
bool isPixelGridSvg(std::string_view text, int w, int h);

/// A `w` by `h` pixel-grid drawing painted rectangle by rectangle, every pixel (clear ones included) as
/// the general rasteriser gives it at the drawing's own size. Nothing when the text holds anything but
/// the root, groups and rectangles with whole-pixel places and plain `#rrggbb` or `none` fills; such a
/// drawing takes the general path.
std::optional<Image> paintPixelGridSvg(std::string_view text, int w, int h);

}  // namespace engine::detail
